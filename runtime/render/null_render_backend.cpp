#include "runtime/render/render_backend.h"
#include "runtime/render/ui_layer.h"

namespace crumple {
namespace {

constexpr const char* kNoPicture =
    "no picture in a headless run (--headless): screen capture needs the game's window";

}  // namespace

void NullRenderBackend::RenderFrame(float deltaSeconds) {
    UiLayer::RunFrame(deltaSeconds);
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
