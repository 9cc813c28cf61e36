/*
 * Keeps a maker function per state name and runs one state's tween at a time, bound to the
 * animator; an unknown name leaves the running state untouched.
 */
#include "platform/ui/animator.h"

namespace crumple {

void Animator::AddState(const std::string& name, StateMaker make) { states_[name] = std::move(make); }

bool Animator::Play(const std::string& name) {
    auto it = states_.find(name);
    if (it == states_.end()) return false;
    // Killed before the maker runs, so an OnKill that puts values back does so before the new
    // state reads them.
    playing_.Kill();
    current_ = name;
    playing_ = it->second(gameObject());
    playing_.SetTarget(*this);
    return true;
}

void Animator::Stop() {
    playing_.Kill();
    current_.clear();
}

void Animator::SetPaused(bool paused) {
    if (paused) {
        playing_.Pause();
    } else {
        playing_.Play();
    }
}

}  // namespace crumple
