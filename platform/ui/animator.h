#pragma once
// Named animation states of a widget. Each state makes a tween (or sequence) when played;
// playing a state stops the one before it. A state's tween that loops for ever plays until
// another state is played or the animator is stopped.
#include <functional>
#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/tween.h"

namespace crumple {

class Animator : public Component {
public:
    static void Describe(ComponentClass<Animator>& c);  // the fields scene files set
    using StateMaker = std::function<Tween(GameObject&)>;

    void AddState(const std::string& name, StateMaker make);
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }
    // False (and nothing changes) for an unknown state.
    bool Play(const std::string& name);
    void Stop();
    void SetPaused(bool paused);
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_.IsPlaying(); }

    void OnDisable() override { Stop(); }

private:
    std::map<std::string, StateMaker> states_;
    std::string current_;
    Tween playing_;
};

}  // namespace crumple
