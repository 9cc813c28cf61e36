/*
 * Drives UI widgets with simulated touches, keys and typed text, then checks their state and the
 * callbacks they fire. Each test builds its canvas in a BuildCanvas callback, which hands widget
 * pointers out to the test's locals or the fixture's fields. Input goes to InputSystem and takes
 * effect when Frames steps the engine, so a press, a move and a release each get a frame of their
 * own. The callbacks append to vectors, which shows both the values reported and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/runtime/ui/ui_fixture.h"

namespace crumple::test {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, SliderFollowsThePointerWithinItsRange) {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
    BuildCanvas([&](GameObject& root) {
        Image* bar = Panel("Volume", root, {0.5f, 0.5f}, {}, {400, 40});  // x 440..840 on screen
        fill = Widget("Fill", bar->gameObject(), {0, 0}, {}, {});
        // Stretched over the whole bar with no extra size, the fill's rect depends on its anchors
        // alone, so the slider can show its value by moving anchorMax.x.
        fill->SetAnchors({0, 0}, {1, 1});
        fill->sizeDelta = {};
        slider = bar->gameObject().AddComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 100;
        slider->wholeNumbers = true;
        slider->fillRect = fill;
        slider->onValueChanged.push_back([&](float v) { changes.push_back(v); });
    });
    Click({440 + 140, 360});  // 35 % along
    EXPECT_EQ(slider->value(), 35);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.35f);

    // The press alone sets 200 / 400 of the range, 50. The move ends 160 px beyond the right edge
    // at 840 and is held at 100. The log gains exactly these two values, so the release must not
    // notify again.
    InputSystem::TouchDown(1, {440 + 200, 360});
    Frames(1);
    InputSystem::TouchMove(1, {1000, 360});  // dragged past the end
    Frames(1);
    InputSystem::TouchUp(1);
    Frames(1);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(changes, (std::vector<float>{35, 50, 100}));

    // Held at the minimum, -5 becomes 0 and is logged as the fourth change. The silent setter
    // still rounds 20.4 to 20 for wholeNumbers, but leaves the count at four.
    slider->SetValue(-5);
    EXPECT_EQ(slider->value(), 0);
    slider->SetValueWithoutNotify(20.4f);
    EXPECT_EQ(slider->value(), 20);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(WidgetsTest, ToggleFlipsAndShowsItsCheckmark) {
    Toggle* toggle = nullptr;
    GameObject* mark = nullptr;
    std::vector<bool> changes;
    BuildCanvas([&](GameObject& root) {
        Image* box = Panel("Toggle", root, {0.5f, 0.5f}, {}, {60, 60});
        mark = GameObject::Create("Checkmark", &box->transform());
        toggle = box->gameObject().AddComponent<Toggle>();
        toggle->checkmark = mark;
        toggle->onValueChanged.push_back([&](bool on) { changes.push_back(on); });
    });
    // Nothing in the setup hides the checkmark, so the toggle has to switch it off itself to match
    // its initial state.
    EXPECT_FALSE(mark->activeSelf());
    Click({640, 360});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->activeSelf());
    // Press flips the toggle without a pointer and returns whether it did. Once interactable is
    // false it returns false and adds nothing to the log.
    EXPECT_TRUE(toggle->Press());
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Press());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Gives each test one input field limited to six characters, with separate logs for submitting and
// for ending an edit, since an edit can end without a submit.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        BuildCanvas([&](GameObject& root) {
            Image* box = Panel("Name", root, {0.5f, 0.5f}, {}, {300, 50});
            GameObject* t = GameObject::Create("Text", &box->transform());
            GameObject* p = GameObject::Create("Placeholder", &box->transform());
            field = box->gameObject().AddComponent<InputField>();
            field->textComponent = t->AddComponent<Text>();
            field->placeholder = p->AddComponent<Text>();
            field->characterLimit = 6;
            field->onSubmit.push_back([&](const std::string& s) { submitted.push_back(s); });
            field->onEndEdit.push_back([&](const std::string& s) { ended.push_back(s); });
        });
    }
    // Holds the key for one frame and lets go for another, so a following Key call is a new press.
    // The parameter type is qualified because this method's name hides the enum; in Key::Enter,
    // lookup before the :: ignores functions, so that works unqualified.
    void Key(crumple::Key k) {
        InputSystem::PressKey(k);
        Frames(1);
        InputSystem::ReleaseKey(k);
        Frames(1);
    }
    InputField* field = nullptr;
    std::vector<std::string> submitted, ended;
};

TEST_F(InputFieldTest, TypesWhileFocusedAndSubmitsOnEnter) {
    InputSystem::TypeText("ignored");  // not focused yet
    Frames(1);
    EXPECT_EQ(field->text(), "");
    Click({640, 360});
    EXPECT_TRUE(field->isFocused());
    InputSystem::TypeText("Дима");
    Frames(1);
    EXPECT_EQ(field->text(), "Дима");
    EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
    EXPECT_EQ(field->textComponent->text, "Дима");
    Key(Key::Backspace);  // removes a whole two-byte letter
    EXPECT_EQ(field->text(), "Дим");
    // Three letters are left after the backspace, so three more fit: a, b and c. The tab takes up
    // no place, and d, e and f are cut off. The limit counts characters, not bytes: the result is
    // 6 letters in 9 bytes.
    InputSystem::TypeText("a\tbcdef");  // control characters dropped, the limit holds
    Frames(1);
    EXPECT_EQ(field->text(), "Димabc");
    Key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"Димabc"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Димabc"}));
}

TEST_F(InputFieldTest, EscapeOrAClickElsewhereEndsWithoutSubmitting) {
    Click({640, 360});
    InputSystem::TypeText("x");
    Frames(1);
    Key(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    // A second edit, with nothing typed, ended by a click far outside the 300 by 50 box. It still
    // reports its end, hence two entries in `ended`, one for each edit.
    Click({640, 360});
    Click({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetsTest, ScrollListDragsWithinItsContent) {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    BuildCanvas([&](GameObject& root) {
        Image* view = Panel("Cars", root, {0.5f, 0.5f}, {}, {300, 200});
        view->gameObject().AddComponent<RectMask>();
        content = Widget("Content", view->gameObject(), {0, 1}, {}, {0, 0});
        // Anchored along the view's top edge with a top pivot, the content takes the view's width
        // and grows downwards as rows are added.
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        ListLayout* list = content->gameObject().AddComponent<ListLayout>();
        for (int i = 0; i < 10; ++i) Panel("Car" + std::to_string(i), content->gameObject(), {}, {}, {0, 50});
        list->Arrange();  // 500 high in a 200 high view
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    });
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // at the top
    InputSystem::TouchDown(1, {640, 300});
    Frames(1);
    // The travel is the content's height less the view's, 500 - 200 = 300. The position counts
    // down from 1 at the top, so 150 px leaves 0.5.
    InputSystem::TouchMove(1, {640, 450});  // drag up by 150 px: 150 of 300 travel
    Frames(1);
    InputSystem::TouchUp(1);
    Frames(1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 0.01f);  // the content follows the finger
    InputSystem::TouchDown(1, {640, 300});
    Frames(1);
    // Asks for 600 px when only about 150 of travel are left, so the position must be held at 0.
    InputSystem::TouchMove(1, {640, 900});
    Frames(1);
    InputSystem::TouchUp(1);
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);  // stops at the bottom
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->canvasRect().yMax(), scroll->GetComponent<RectTransform>()->canvasRect().yMax(), 0.01f);
}

TEST_F(WidgetsTest, AnimatorPlaysNamedStatesOneAtATime) {
    Animator* animator = nullptr;
    BuildCanvas([&](GameObject& root) {
        RectTransform* icon = Widget("Icon", root, {0.5f, 0.5f}, {}, {50, 50});
        animator = icon->gameObject().AddComponent<Animator>();
        animator->AddState("Pulse", [](GameObject& go) {
            // Loops forever, so this tween never ends by itself and Play has to stop it when
            // another state starts.
            return Tweens::Scale(go.transform(), 0.8f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        });
        animator->AddState("Pop", [](GameObject& go) { return Tweens::Scale(go.transform(), 1.5f, 0.25f); });
    });
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->Play("Pulse"));
    Frames(15);
    EXPECT_LT(animator->transform().localScale.x, 1.0f);
    EXPECT_TRUE(animator->Play("Pop"));
    EXPECT_EQ(animator->currentState(), "Pop");
    // Twice the 15 frames that Pop needs for its 0.25 s. The scale must then rest at exactly 1.5,
    // and a count of 0 shows that the endless pulse is gone too.
    Frames(30);
    EXPECT_FLOAT_EQ(animator->transform().localScale.x, 1.5f);  // the pulse no longer pulls it back
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace crumple::test
