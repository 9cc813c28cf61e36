/*
 * Builds skid tracks from joined pieces in a ring of at most maxPieces. The caller passes each
 * returned index back as lastIndex to continue a track, and -1 means nothing was laid.
 */
#include "platform/render/skid_marks.h"

#include <algorithm>

#include "platform/render/quality.h"

namespace crumple {

int SkidMarks::AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex) {
    if (!Quality::skidMarks() || maxPieces <= 0) return -1;
    if (pieces_.size() > static_cast<std::size_t>(maxPieces)) {  // the ring was made smaller
        pieces_.resize(static_cast<std::size_t>(maxPieces));
        // Wraps the write position into the smaller ring: 70 becomes 20 for 50 pieces.
        next_ %= maxPieces;
    }
    // Marks lie a little above the ground so they never flicker into it.
    Vector3 n = normal.normalized();
    if (n.sqrMagnitude() == 0) n = Vector3::up();
    Vector3 point = position + n * 0.02f;

    Piece piece;
    piece.intensity = Mathf::Clamp01(intensity);
    // An unjoined piece has no area and only marks where a track starts.
    piece.left = piece.right = piece.prevLeft = piece.prevRight = point;
    bool known = lastIndex >= 0 && lastIndex < static_cast<int>(pieces_.size());
    if (known) {
        const Piece& prev = pieces_[static_cast<std::size_t>(lastIndex)];
        Vector3 prevCentre = (prev.left + prev.right) * 0.5f;
        float gap = Vector3::Distance(prevCentre, point);
        // Storing nothing lets short moves add up until they reach the spacing.
        if (gap < kMinSpacing) return lastIndex;
        if (gap <= kMaxJoinDistance) {
            Vector3 side = Vector3::Cross(n, point - prevCentre).normalized() * (width * 0.5f);
            piece.left = point - side;
            piece.right = point + side;
            // A starting piece has no width, so its edge is made here; later pieces share the
            // previous edge, leaving no gap.
            bool prevIsStart = !prev.joined;
            piece.prevLeft = prevIsStart ? prevCentre - side : prev.left;
            piece.prevRight = prevIsStart ? prevCentre + side : prev.right;
            piece.joined = true;
        }
    }
    int index = next_;
    if (index < static_cast<int>(pieces_.size())) {
        pieces_[static_cast<std::size_t>(index)] = piece;
    } else {
        pieces_.push_back(piece);
    }
    next_ = (next_ + 1) % maxPieces;
    ++version_;
    return index;
}

void SkidMarks::Clear() {
    pieces_.clear();
    next_ = 0;
    ++version_;
}

}  // namespace crumple
