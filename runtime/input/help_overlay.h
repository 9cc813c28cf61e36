#pragma once
// The controls overlay: F1 shows and hides a window listing every control.
namespace crumple {

class HelpOverlay {
public:
    // Adds the overlay to the interface pass (once per run; interface hooks outlive resets).
    static void Install();
    static bool visible();
};

}  // namespace crumple
