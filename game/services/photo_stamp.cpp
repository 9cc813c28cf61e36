#include "game/services/photo_stamp.h"

#include <algorithm>

namespace crumple {

void PhotoStamp::StampLogo(Texture& photo, const Texture& logo) {
    const int w = std::min(photo.width(), logo.width()), h = std::min(photo.height(), logo.height());
    // Rows run from the top, so the bottom rows of both line up.
    for (int y = 0; y < h; ++y) {
        const int logoRow = logo.height() - 1 - y, photoRow = photo.height() - 1 - y;
        for (int x = 0; x < w; ++x) {
            Color l = logo.GetPixel(x, logoRow), p = photo.GetPixel(x, photoRow);
            float t = l.a > 0.5f ? 1 : std::clamp(l.a, 0.0f, 1.0f);
            photo.SetPixel(x, photoRow, {p.r + (l.r - p.r) * t, p.g + (l.g - p.g) * t, p.b + (l.b - p.b) * t, p.a});
        }
    }
    photo.Apply();
}

}  // namespace crumple
