#pragma once
// Runs the timed routines of components at the points of the frame their waits name.
#include <memory>
#include <vector>

#include "platform/engine/routine.h"

namespace crumple {

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t running() const;

    void ResumeFrame();       // after Update: time waits, next frame, Until
    void ResumeFixedStep();   // after each physics step
    void ResumeEndOfFrame();  // after rendering
    void Reset();

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Sweep();
    bool Due(const RoutineState& state) const;

    std::vector<std::unique_ptr<RoutineState>> states_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace crumple
