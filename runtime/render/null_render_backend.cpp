#include "runtime/render/render_backend.h"

#include "platform/camera.h"
#include "platform/render/screen.h"

namespace crumple {
namespace {

constexpr const char* kNoPicture =
    "no picture in a headless run (--headless): screen capture needs the game's window";

}  // namespace

void NullRenderBackend::RenderFrame(float) {
    // The main camera's aspect follows the screen, as it does with a window.
    if (Camera* camera = Camera::main()) {
        camera->aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    }
    // Nothing shows a headless frame, so its interface is not drawn: no hooks, no draw lists.
    // (The pointer lays the widgets out itself when it needs them.)
    ++stats_.frames;
}

std::shared_ptr<Texture> NullRenderBackend::LastFrame(std::string* error) {
    if (error) *error = kNoPicture;
    return nullptr;
}

std::shared_ptr<Texture> NullRenderBackend::RenderCamera(Camera&, int, int, std::string* error) {
    if (error) *error = kNoPicture;
    return nullptr;
}

}  // namespace crumple
