#pragma once
// Pictures of what the game shows.
//
// CaptureToFile writes the last finished frame, interface included, as a PNG. RenderToTexture
// draws one camera's view (no interface) into a picture of the given size, whatever the
// screen's size (photo mode's 1280x720 shots). In a headless run there is no picture: both
// fail with a message saying so.
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace crumple {

class Camera;

class ScreenCapture {
public:
    // False with the reason in `error` (headless, no frame drawn yet, file not writable).
    static bool CaptureToFile(const std::string& path, std::string* error = nullptr);
    // The last finished frame as a picture; nullptr with the reason in `error`.
    static std::shared_ptr<Texture> CaptureScreenshotAsTexture(std::string* error = nullptr);
    static std::shared_ptr<Texture> RenderToTexture(Camera& camera, int width, int height,
                                                    std::string* error = nullptr);
};

}  // namespace crumple
