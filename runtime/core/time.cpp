/*
 * Answers time queries from the one TimeState that TheTime holds and the frame loop advances.
 */
#include "platform/engine/time.h"

#include "runtime/core/time_state.h"

namespace crumple {

TimeState& TheTime() {
    static TimeState state;
    return state;
}

float Time::deltaTime() {
    const TimeState& t = TheTime();
    // Code called from a fixed step gets the fixed length here, so the same movement code works in
    // both kinds of step.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return TheTime().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return TheTime().fixedDeltaTime; }
float Time::timeScale() { return TheTime().timeScale; }
// A negative scale is stored as 0: setting -2 reads back as 0.
void Time::setTimeScale(float scale) { TheTime().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return TheTime().time; }
double Time::unscaledTime() { return TheTime().unscaledTime; }
double Time::realtimeSinceStartup() { return TheTime().realtime; }
double Time::fixedTime() { return TheTime().fixedTime; }
long Time::frameCount() { return TheTime().frameCount; }
bool Time::inFixedTimeStep() { return TheTime().inFixedStep; }

}  // namespace crumple
