#include "runtime/ui/ui_system.h"

#include "platform/ui/canvas.h"
#include "runtime/core/engine_loop.h"
#include "runtime/input/input_system.h"

namespace crumple {
namespace {

bool gHooked = false;

}  // namespace

void UiSystem::Install() {
    if (gHooked) return;
    gHooked = true;
    InputSystem::Install();  // the input state first, so events see this frame's pointers
    Engine::hooks().input.push_back(ProcessPointers);
    Engine::hooks().reset.push_back([] {
        ResetEvents();
        gHooked = false;
    });
}

}  // namespace crumple
