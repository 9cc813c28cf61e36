// The small interface components of the play screens: buttons that give under the finger,
// elements that grow on wide screens, the drag area that turns the camera and delayed replays.
#include <gtest/gtest.h>

#include "game/modes/camera_drag_event_trigger.h"
#include "game/modes/change_scale_on_pointer_down.h"
#include "game/modes/delay_tween_loop.h"
#include "game/modes/scale_controller.h"
#include "platform/camera.h"
#include "platform/render/screen.h"
#include "platform/ui.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// Works the widgets mostly by calling their pointer and replay methods directly, then steps frames
// and reads the scale, camera or animator state. The screen size and the time scale are global, so
// both have to be put back: the destructor restores the size, even when an assertion ends a test
// early, and the tests that pause set the time scale back to 1 after each pass.
class PropWidgetTest : public EngineTest {
protected:
    ~PropWidgetTest() override { Screen::SetHeadlessSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight); }
};

TEST_F(PropWidgetTest, APressedButtonScalesAndComesBackToOneOrToItsOwnScale) {
    for (bool toOne : {true, false}) {
        ChangeScaleOnPointerDown* button = nullptr;
        LoadSceneNow("Play", [&] {
            GameObject* go = GameObject::Create("Button");
            // A scale of its own other than 1 lets the release tell the two modes apart: back to 1
            // or back to 2.
            go->transform().localScale = {2, 2, 2};
            button = go->AddComponent<ChangeScaleOnPointerDown>();
            // This is the scale to reach, not a factor: the button goes from 2 to 1.5, not to 3.
            button->ScaleChange = {1.5f, 1.5f, 1.5f};
            button->UseOriginal111Scale = toOne;
        });
        Time::setTimeScale(0);  // paused: the button still gives
        button->OnPointerDown({});
        Frames(8);
        Vector3 pressed = button->transform().localScale;
        EXPECT_GT(pressed.x, 1.5f);
        EXPECT_LT(pressed.x, 2) << "on its way";
        Frames(10);
        EXPECT_NEAR(button->transform().localScale.x, 1.5f, 1e-4);
        button->OnPointerUp({});
        Frames(18);
        EXPECT_NEAR(button->transform().localScale.y, toOne ? 1 : 2, 1e-4);
        Time::setTimeScale(1);
    }
}

TEST_F(PropWidgetTest, WideScreensGetTheExpandedScale) {
    struct Case {
        int width, height;
        float scale;
    };
    // The limit is an aspect ratio of 1.7: 1224 / 720 is exactly that and counts as wide, while
    // 1223 / 720 is about 1.699 and does not.
    const Case cases[] = {{1224, 720, 1.2f}, {1280, 720, 1.2f}, {1223, 720, 1}, {1024, 768, 1}};
    for (const Case& c : cases) {
        Screen::SetHeadlessSize(c.width, c.height);
        ScaleController* element = nullptr;
        LoadSceneNow("Play", [&] { element = GameObject::Create("Panel")->AddComponent<ScaleController>(); });
        Frames(1);
        EXPECT_FLOAT_EQ(element->transform().localScale.x, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(element->transform().localScale.z, c.scale);
    }
    // The last case left the panel at scale 1 and no scene is loaded here, so 1.2 can only come
    // from the living element noticing the new size.
    Screen::SetHeadlessSize(1280, 720);
    Frames(1);
    EXPECT_FLOAT_EQ(FindObjectOfType<ScaleController>()->transform().localScale.x, 1.2f) << "follows a resize";
}

TEST_F(PropWidgetTest, DraggingTheAreaTurnsTheCameraAndKeepsEarlierListeners) {
    FollowCamera* camera = nullptr;
    PointerListener* area = nullptr;
    int earlierDrags = 0;
    LoadSceneNow("Play", [&] {
        camera = GameObject::Create("Camera")->AddComponent<FollowCamera>();
        GameObject* go = GameObject::Create("DragArea");
        area = go->AddComponent<PointerListener>();
        // Set before the trigger is added, so the trigger has to chain to this handler and not
        // replace it.
        area->onDrag = [&](const PointerEventData&) { ++earlierDrags; };
        go->AddComponent<CameraDragEventTrigger>();
    });
    // The test sets no begin or end handler, so the calls below rely on the trigger having hooked
    // in by the end of this frame.
    Frames(1);
    camera->SetMode(FollowCamera::Mode::Orbit);
    float yaw = camera->orbitYaw;
    PointerEventData drag;
    drag.position = {600, 300};
    drag.delta = {40, 0};
    area->onBeginDrag(drag);
    EXPECT_TRUE(camera->dragging());
    area->onDrag(drag);
    EXPECT_EQ(earlierDrags, 1);
    EXPECT_NE(camera->orbitYaw, yaw);
    area->onEndDrag(drag);
    EXPECT_FALSE(camera->dragging());
}

TEST_F(PropWidgetTest, ADelayedReplayWaitsRealTimeAndIsDroppedWhenSwitchedOff) {
    for (bool switchedOff : {false, true}) {
        DelayTweenLoop* loop = nullptr;
        Animator* animator = nullptr;
        LoadSceneNow("Play", [&] {
            GameObject* go = GameObject::Create("Arrow");
            animator = go->AddComponent<Animator>();
            animator->AddState("pulse", [](GameObject& g) { return Tweens::Scale(g.transform(), 1.3f, 0.5f); });
            loop = go->AddComponent<DelayTweenLoop>();
            loop->state = "pulse";
        });
        Time::setTimeScale(0);  // real time: it runs on in a pause
        loop->RestartWithDelay(1);
        Frames(30);
        if (switchedOff) {
            loop->gameObject().SetActive(false);
            Frames(1);
            loop->gameObject().SetActive(true);
        }
        // The delay is 60 frames. Left on, the loop has had 57 here and 63 after the next step.
        // Switched off for a frame it has had 58 and then 64, so a missing replay means it was
        // dropped, not that it is late.
        Frames(27);
        EXPECT_EQ(animator->currentState(), "");
        Frames(6);
        EXPECT_EQ(animator->currentState(), switchedOff ? "" : "pulse") << (switchedOff ? "switched off" : "left on");
        Time::setTimeScale(1);
    }
}

}  // namespace
}  // namespace crumple::test
