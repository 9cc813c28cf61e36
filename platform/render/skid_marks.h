#pragma once
// Skid marks: dark strips left on the ground by sliding wheels, one component per scene
// holding a ring of the latest pieces. A wheel adds a point each step it slides and passes
// back the index it was given, so its strip continues; -1 starts a new strip.
// With Quality::skidMarks() off nothing is added (the answer is -1).
#include <vector>

#include "platform/engine.h"

namespace crumple {

class SkidMarks : public Component {
public:
    static inline SkidMarks* Instance = nullptr;

    struct Piece {
        Vector3 left, right;          // this end of the piece
        Vector3 prevLeft, prevRight;  // the end it joins (same as this end for a strip start)
        float intensity = 1;          // 0..1, drawn as opacity
        bool joined = false;          // has a previous end: drawn as a quad
    };

    float width = 0.28f;
    int maxPieces = 2048;
    Color color{0.08f, 0.08f, 0.08f, 1};

    // A point of the strip at `position` on ground with `normal`; intensity 0..1. Returns
    // the index to pass as lastIndex next time (or -1 when skid marks are off).
    int AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex);
    void Clear();
    const std::vector<Piece>& pieces() const { return pieces_; }
    // Counts every change, so the renderer rebuilds its strip mesh only when needed.
    std::uint64_t version() const { return version_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kMinSpacing = 0.1f;
    static constexpr float kMaxJoinDistance = 2.0f;
    std::vector<Piece> pieces_;
    int next_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace crumple
