/*
 * Feeds touches and mouse moves into the input system, steps frames and checks which widgets
 * receive which events, in what order. One fixture stacks a small panel on a larger one and logs
 * the events of both by name, so a whole exchange is compared as one list. The remaining tests
 * build their own canvas and query the topmost hit directly or watch a button's state and
 * callbacks. Input is queued first and takes effect when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/ui/ui_fixture.h"

namespace crumple::test {
namespace {

// Records every event an object takes, as "name:event".
PointerListener* Record(GameObject& go, std::vector<std::string>& log) {
    auto* l = go.AddComponent<PointerListener>();
    // The name is copied into every handler, but the log is held by reference and must outlive the
    // listener.
    std::string n = go.name;
    l->onEnter = [&log, n](const PointerEventData&) { log.push_back(n + ":enter"); };
    l->onExit = [&log, n](const PointerEventData&) { log.push_back(n + ":exit"); };
    l->onDown = [&log, n](const PointerEventData&) { log.push_back(n + ":down"); };
    l->onUp = [&log, n](const PointerEventData&) { log.push_back(n + ":up"); };
    l->onClick = [&log, n](const PointerEventData&) { log.push_back(n + ":click"); };
    l->onBeginDrag = [&log, n](const PointerEventData&) { log.push_back(n + ":begindrag"); };
    l->onDrag = [&log, n](const PointerEventData&) { log.push_back(n + ":drag"); };
    l->onEndDrag = [&log, n](const PointerEventData&) { log.push_back(n + ":enddrag"); };
    return l;
}

using Log = std::vector<std::string>;

// Back covers 440..840 and Front 590..690 horizontally, so x = 640 hits both panels and x = 790
// only Back.
class PointerEventsTest : public UiTest {
protected:
    void SetUp() override {
        BuildCanvas([&](GameObject& root) {
            back = Panel("Back", root, {0.5f, 0.5f}, {}, {400, 400});
            front = Panel("Front", root, {0.5f, 0.5f}, {}, {100, 100});  // later sibling: on top
            GameObject* label = GameObject::Create("Label", &front->transform());
            // The label covers all of Front, so a tap there lands on the text first and reaches
            // Front only by bubbling up.
            label->AddComponent<RectTransform>()->Stretch();
            labelText = label->AddComponent<Text>();
            labelText->raycastTarget = true;  // hit, but has no handler: events bubble to Front
            Record(back->gameObject(), log);
            Record(front->gameObject(), log);
        });
    }
    Image* back = nullptr;
    Image* front = nullptr;
    Text* labelText = nullptr;
    Log log;
};

TEST_F(PointerEventsTest, ATapGoesToTheTopmostTargetInOrder) {
    Tap({640, 360});
    // A finger does not hover: it enters when it touches down and leaves after the click, once it
    // is lifted.
    EXPECT_EQ(log, (Log{"Front:enter", "Front:down", "Front:up", "Front:click", "Front:exit"}));
    log.clear();
    Tap({640 + 150, 360});  // only the back panel there
    EXPECT_EQ(log, (Log{"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}));
}

TEST_F(PointerEventsTest, TheMouseHoversEntersAndLeaves) {
    // Moves without a press, so only enter and exit may appear. The old widget is left before the
    // new one is entered, and (10, 10) is off both panels.
    InputSystem::MoveMouse({640 + 150, 360});
    Frames(1);
    InputSystem::MoveMouse({640, 360});
    Frames(1);
    InputSystem::MoveMouse({10, 10});
    Frames(1);
    EXPECT_EQ(log, (Log{"Back:enter", "Back:exit", "Front:enter", "Front:exit"}));
    EXPECT_EQ(EventSystem::Hovered(0), nullptr);
}

TEST_F(PointerEventsTest, ReleasingElsewhereIsNoClick) {
    InputSystem::TouchDown(1, {640, 360});
    Frames(1);
    // Five pixels produce no drag events and the release is still over Front, so it remains a
    // click.
    InputSystem::TouchMove(1, {640 + 5, 360});  // under the drag threshold
    InputSystem::TouchUp(1);
    Frames(1);
    EXPECT_EQ(log, (Log{"Front:enter", "Front:down", "Front:up", "Front:click", "Front:exit"}));
    log.clear();
    InputSystem::TouchDown(1, {640, 360});
    Frames(1);
    // 150 pixels is enough to start a drag and also leaves Front for Back. Front keeps the drag
    // because it was pressed; Back only sees the pointer enter and exit.
    InputSystem::TouchMove(1, {640 + 150, 360});
    Frames(1);
    InputSystem::TouchUp(1);
    Frames(1);
    // Down and up go to the object pressed; no click; the drag began past the threshold.
    EXPECT_EQ(log, (Log{"Front:enter", "Front:down", "Front:begindrag", "Front:drag", "Front:exit", "Back:enter",
                        "Front:up", "Front:enddrag", "Back:exit"}));
}

TEST_F(PointerEventsTest, WidgetsThatDoNotTakeThePointerLetItThrough) {
    // Both flags have to go off: with the label still a target, its events would bubble up to
    // Front.
    front->raycastTarget = false;
    labelText->raycastTarget = false;
    Tap({640, 360});
    EXPECT_EQ(log.front(), "Back:enter");
    log.clear();
    front->gameObject().SetActive(false);
    // Front takes the pointer again but is inactive, so only its being hidden can explain the tap
    // reaching Back.
    front->raycastTarget = true;
    Tap({640, 360});
    EXPECT_EQ(log.front(), "Back:enter");
}

// The second finger is lifted first, while the first still holds Front. Each release must click
// the widget its own finger pressed.
TEST_F(PointerEventsTest, TwoFingersAreTwoPointers) {
    InputSystem::TouchDown(1, {640, 360});
    InputSystem::TouchDown(2, {640 + 150, 360});
    Frames(1);
    InputSystem::TouchUp(2);
    Frames(1);
    InputSystem::TouchUp(1);
    Frames(1);
    EXPECT_EQ(log, (Log{"Front:enter", "Front:down", "Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit",
                        "Front:up", "Front:click", "Front:exit"}));
}

TEST_F(UiTest, LaterCanvasesAndHigherSortingOrdersAreOnTop) {
    Image *low = nullptr, *high = nullptr;
    BuildCanvas([&](GameObject& root) {
        GameObject* second = GameObject::Create("Overlay");
        // The negative order puts this canvas below the first one, although it was created later.
        second->AddComponent<Canvas>()->sortingOrder = -1;
        high = Panel("InFirst", root, {0.5f, 0.5f}, {}, {100, 100});
        low = Panel("InSecond", *second, {0.5f, 0.5f}, {}, {100, 100});
    });
    EXPECT_EQ(EventSystem::RaycastTop({640, 360}), &high->gameObject());
    // Raising the order flips the result with no frame stepped in between.
    low->gameObject().GetComponentInParent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(EventSystem::RaycastTop({640, 360}), &low->gameObject());
}

TEST_F(UiTest, MasksClipWhatThePointerCanHit) {
    Image* item = nullptr;
    BuildCanvas([&](GameObject& root) {
        Image* view = Panel("View", root, {0.5f, 0.5f}, {}, {200, 100});
        view->gameObject().AddComponent<RectMask>();
        // The view takes no pointer itself, which leaves the item as the only possible hit.
        view->raycastTarget = false;
        item = Panel("Item", view->gameObject(), {0.5f, 0.5f}, {}, {400, 50});  // wider than the view
    });
    // The item spans 440..840 but the view only 540..740, so 690 lies in both and 790 only on the
    // item.
    EXPECT_EQ(EventSystem::RaycastTop({640 + 50, 360}), &item->gameObject());
    EXPECT_EQ(EventSystem::RaycastTop({640 + 150, 360}), nullptr);  // on the item, outside the mask
}

TEST_F(UiTest, ButtonsClickOnlyWhenInteractableAndTintWhileHeld) {
    Button* button = nullptr;
    int clicks = 0, presses = 0, releases = 0;
    BuildCanvas([&](GameObject& root) {
        Image* image = Panel("Button", root, {0.5f, 0.5f}, {}, {200, 80});
        button = image->gameObject().AddComponent<Button>();
        button->AddListener([&] { ++clicks; });
        button->onPress.push_back([&] { ++presses; });
        button->onRelease.push_back([&] { ++releases; });
    });
    Vector2 at = CentreOf(*button);
    InputSystem::MoveMouse(at);
    InputSystem::PressMouse(0);
    Frames(1);
    EXPECT_TRUE(button->isHeld());
    EXPECT_EQ(button->tint(), button->pressedColor);
    InputSystem::ReleaseMouse(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);

    // A disabled button ignores a real click and also refuses Press(), which reports this by
    // returning false.
    button->interactable = false;
    Click(at);
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->tint(), button->disabledColor);

    // Interactable again but hidden, so the second refusal can only come from the object being
    // inactive.
    button->interactable = true;
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->Press());
}

TEST_F(UiTest, AHeldButtonLetsGoWhenHidden) {
    Button* button = nullptr;
    int releases = 0;
    BuildCanvas([&](GameObject& root) {
        button = Panel("Hold", root, {0.5f, 0.5f}, {}, {200, 80})->gameObject().AddComponent<Button>();
        button->onRelease.push_back([&] { ++releases; });
    });
    InputSystem::TouchDown(1, CentreOf(*button));
    Frames(1);
    ASSERT_TRUE(button->isHeld());
    // The finger is still down and no frame follows, so hiding the button must itself end the hold
    // and fire onRelease once. Otherwise whatever the button controls would stay on.
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->isHeld());
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace crumple::test
