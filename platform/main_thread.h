#pragma once
// Work handed back to the main thread. Service callbacks arrive through here, at the start
// of a later frame, never inside the call that started the work. Safe to call from any thread.
#include <functional>

namespace crumple {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs the work once this many seconds of real time have passed.
    static void PostDelayed(double seconds, std::function<void()> work);
};

}  // namespace crumple
