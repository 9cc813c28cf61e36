/*
 * Turns the last frame or one camera's view into a texture, or the frame into a PNG, through the
 * open render backend. Failure returns null or false.
 */
#include "platform/render/screen_capture.h"

#include "runtime/render/graphics.h"

namespace crumple {
namespace {

RenderBackend* BackendOrError(std::string* error) {
    RenderBackend* backend = Graphics::IsOpen() ? Graphics::Backend() : nullptr;
    if (!backend && error) *error = "no picture: the graphics are not open";
    return backend;
}

}  // namespace

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture(std::string* error) {
    RenderBackend* backend = BackendOrError(error);
    // Must come before LastFrame, so that any redraw is in the picture returned.
    if (backend) Graphics::DrawIfStale();
    return backend ? backend->LastFrame(error) : nullptr;
}

bool ScreenCapture::CaptureToFile(const std::string& path, std::string* error) {
    std::shared_ptr<Texture> picture = CaptureScreenshotAsTexture(error);
    // A failed capture stops here, which keeps its error text and writes no file.
    return picture && picture->WritePng(path, error);
}

std::shared_ptr<Texture> ScreenCapture::RenderToTexture(Camera& camera, int width, int height, std::string* error) {
    // Checked first, so a bad size is reported even with the graphics closed.
    if (width <= 0 || height <= 0) {
        if (error) *error = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive";
        return nullptr;
    }
    RenderBackend* backend = BackendOrError(error);
    return backend ? backend->RenderCamera(camera, width, height, error) : nullptr;
}

}  // namespace crumple
