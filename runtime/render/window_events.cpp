/*
 * Keeps one process-wide event list; frame() returns a reference to it, so later Push and Clear
 * calls show through.
 */
#include "runtime/render/window_events.h"

namespace crumple {
namespace {

std::vector<SDL_Event>& Events() {
    static std::vector<SDL_Event> events;
    return events;
}

}  // namespace

const std::vector<SDL_Event>& WindowEvents::frame() { return Events(); }
void WindowEvents::Push(const SDL_Event& event) { Events().push_back(event); }
void WindowEvents::Clear() { Events().clear(); }

}  // namespace crumple
