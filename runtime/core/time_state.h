#pragma once
// The clock behind Time; advanced by the frame loop.
namespace crumple {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 1.0f / 60.0f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    long frameCount = 0;
    bool inFixedStep = false;
};

TimeState& TheTime();

}  // namespace crumple
