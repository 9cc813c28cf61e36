#pragma once
// Small enumerations and constants of the physics engine.
namespace crumple {

enum class ForceMode {
    Force,           // newtons, applied over the next step (mass matters)
    Acceleration,    // metres per second squared over the next step (mass ignored)
    Impulse,         // newton-seconds, at once (mass matters)
    VelocityChange,  // metres per second, at once (mass ignored)
};

enum class RigidbodyInterpolation {
    None,         // the transform jumps from step to step
    Interpolate,  // between steps the transform shows a blend of the last two steps
};

enum class CollisionDetectionMode {
    Discrete,               // small bodies still get swept tests (see Rigidbody)
    Continuous,             // swept tests whenever the body moves far in a step
    ContinuousDynamic,
    ContinuousSpeculative,
};

// Layers with a fixed meaning in this game.
struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kCarParts = 8;    // parts still attached to a car
    static constexpr int kObstacle = 9;    // the ramp arena's obstacles (C_Obstable)
    static constexpr int kLooseParts = 15;  // parts that came off
    static constexpr int kCount = 32;
    static constexpr int Mask(int layer) { return 1 << layer; }
};

}  // namespace crumple
