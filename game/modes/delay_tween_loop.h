#pragma once
// Replays an animation after a pause: RestartWithDelay(delay) plays the animator's state
// again `delay` seconds of real time later, if the object is active. Switching the object
// off drops every restart still waiting.
#include <string>

#include "platform/engine.h"

namespace crumple {

class Animator;

class DelayTweenLoop : public Component {
public:
    static void Describe(ComponentClass<DelayTweenLoop>& c);
    Ref<Animator> animation;  // the animator on its own object when not set
    std::string state;        // the animator's state to play again

    void RestartWithDelay(float delay);

    void Awake() override;
    void OnDisable() override;

private:
    Routine RestartLater(float delay);
};

}  // namespace crumple
