#pragma once
// What the movers of the maps share: a blend from a start to a finish over Duration seconds of
// game time, applied every frame (or every physics step). Looping, it goes there, waits
// DelayAtFinishPosition, comes back, waits again, for ever; one-way, each Play blends once to
// the finish unless a move is still running. It starts when the object first becomes active.
#include "platform/engine.h"

namespace crumple {

class PingPongMover : public Component {
public:
    float Duration = 1;
    bool Loop = true;
    float DelayAtFinishPosition = 1;
    bool isMoving = false;

    // One-way: blends once from start to finish; does nothing while a move runs.
    void Play();

    void Start() override;

protected:
    // Shows the blend: 0 is the start, 1 the finish.
    virtual void Apply(float blend) = 0;
    // Blends once a physics step rather than once a frame.
    virtual bool StepsWithPhysics() const { return false; }

    template <typename T>
    static void DescribeTiming(ComponentClass<T>& c);

private:
    Routine Blend(bool towardsFinish);
    Routine PingPong();
    Routine Once();
};

}  // namespace crumple
