#pragma once
// Frame and physics time. Scaled time ("game time") stops when timeScale is 0;
// unscaled and real time always run. In headless runs the clock advances by a fixed step
// per frame, so runs are repeatable.
namespace crumple {

class Time {
public:
    static float deltaTime();           // scaled; inside a fixed step it is fixedDeltaTime
    static float unscaledDeltaTime();
    static float fixedDeltaTime();      // 1/60 s
    static float timeScale();
    static void setTimeScale(float scale);
    static double time();               // scaled time since start
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double fixedTime();
    static long frameCount();
    static bool inFixedTimeStep();
};

}  // namespace crumple
