#pragma once
// The frame loop's side of MainThread.
namespace crumple {

void RunMainThreadQueue();    // runs the work that is due, in the order it was posted
void ClearMainThreadQueue();  // drops everything (Engine::Reset)

}  // namespace crumple
