#include "game/scenes/car_hud.h"

#include "game/scenes/ui_builders.h"
#include "game/vehicle/animated_nos_button.h"
#include "game/vehicle/broken_glass_effect.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/car_health_ui.h"
#include "game/vehicle/change_camera_button.h"
#include "game/vehicle/repair_button.h"
#include "game/vehicle/reset_car_button.h"
#include "game/vehicle/slow_mo_button.h"
#include "game/vehicle/speedometer.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace crumple {
namespace {

// The four buttons share the grid of the on-screen driving controls: a row above them.
constexpr float kButtonRowY = 200;

const Color kBarBack(0.12f, 0.12f, 0.15f, 0.85f);
const Color kHealthFill(0.3f, 0.85f, 0.35f);
const Color kDamageTrail(1, 0.85f, 0.45f);
const Color kNitroFill(0.3f, 0.65f, 1);
const Color kDarkLabel(0.1f, 0.1f, 0.12f);  // as on the orange buttons

Image* Decoration(GameObject& go, Color color) {
    Image* image = AddImage(go, color);
    image->raycastTarget = false;
    return image;
}

// The cracked screen over the whole view, clear until a hard hit flashes it. First on the
// canvas, so every widget draws over it; it never takes the pointer.
void BuildBrokenGlass(GameObject& canvas) {
    GameObject* go = GameObject::Create("BrokenGlass", &canvas.transform());
    StretchRect(*go);
    go->transform().SetAsFirstSibling();
    Decoration(*go, Color::white())->texture = ProceduralTextures::CrackedGlass();
    go->AddComponent<BrokenGlassEffect>();
}

// A bar that shows a value from 0 to 1 and does not take the pointer.
Slider* BuildBar(GameObject& parent, const char* name, Vector2 offset, Vector2 size, Color fillColor) {
    GameObject* bar = GameObject::Create(name, &parent.transform());
    PlaceRect(*bar, {0, 1}, offset, size);
    Decoration(*bar, kBarBack);
    GameObject* fill = GameObject::Create("Fill", &bar->transform());
    StretchRect(*fill);
    Decoration(*fill, fillColor);
    auto* slider = bar->AddComponent<Slider>();
    slider->interactable = false;
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->SetValueWithoutNotify(1);  // a car starts whole and with a full tank
    return slider;
}

// The hit-point bar with the damage fill behind it that catches up a moment after a hit.
Slider* BuildHealthBar(GameObject& panel, CarHealthUI& ui) {
    Slider* bar = BuildBar(panel, "HealthSlider", {84, -16}, {150, 20}, kHealthFill);
    GameObject* trail = GameObject::Create("DamageFill", &bar->transform());
    StretchRect(*trail);
    ui._damageImage = Decoration(*trail, kDamageTrail);
    bar->fillRect->transform().SetAsLastSibling();
    return bar;
}

// A top-down outline of the car, front up: one image per side.
void BuildDiagram(GameObject& panel, CarHealthUI& ui) {
    GameObject* diagram = GameObject::Create("Diagram", &panel.transform());
    PlaceRect(*diagram, {0, 0.5f}, {16, 0}, {52, 104});
    auto side = [&](const char* name, Vector2 anchor, Vector2 size) {
        GameObject* go = GameObject::Create(name, &diagram->transform());
        PlaceRect(*go, anchor, {0, 0}, size);
        return Decoration(*go, ui.color_default);
    };
    ui.front = side("Front", {0.5f, 1}, {36, 14});
    ui.back = side("Back", {0.5f, 0}, {36, 14});
    ui.left = side("Left", {0, 0.5f}, {12, 68});
    ui.right = side("Right", {1, 0.5f}, {12, 68});
}

// Pulses (swells and fades, over and over) while the car is at half health or less.
Animator* BuildRepairIcon(GameObject& panel) {
    GameObject* icon = GameObject::Create("RepairIcon", &panel.transform());
    PlaceRect(*icon, {1, 1}, {-10, -12}, {28, 28});
    Decoration(*icon, Color(1, 0.78f, 0.2f))->sprite = "circle";
    Text* plus = BuildText(*icon, "Label", "+", {0.5f, 0.5f}, {0, 0}, {28, 28}, 24);
    plus->bold = true;
    plus->color = kDarkLabel;
    icon->transform().localScale = Vector3::one() * CarHealthUI::kIconRestScale;
    auto* animator = icon->AddComponent<Animator>();
    animator->AddState("pulse", [](GameObject& go) -> Tween {
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Scale(go.transform(), 1, 0.4f));
        if (auto* image = go.GetComponent<Image>()) s.Join(Tweens::Fade(*image, 0.5f, 0.4f));
        s.SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
        return s;
    });
    return animator;
}

void BuildSpeedometer(GameObject& panel) {
    Text* digits = BuildText(panel, "Speedometer", Speedometer::Format(0), {0, 0}, {84, 10}, {110, 58}, 48);
    digits->bold = true;
    digits->alignment = Text::Alignment::Left;
    digits->gameObject().AddComponent<Speedometer>()->speedText = digits;
    Text* unit = BuildText(panel, "Unit", Word("hud_kmh"), {0, 0}, {176, 18}, {80, 30}, 22);
    unit->alignment = Text::Alignment::Left;
}

GameObject* BuildCarPanel(GameObject& canvas) {
    GameObject* panel = GameObject::Create("CarPanel", &canvas.transform());
    PlaceRect(*panel, {0, 1}, {20, -130}, {280, 140});
    Decoration(*panel, Color(0, 0, 0, 0.35f))->sprite = "rounded";
    auto* ui = panel->AddComponent<CarHealthUI>();
    ui->CarHealthSlider = BuildHealthBar(*panel, *ui);
    ui->CarNitroSlider = BuildBar(*panel, "NitroSlider", {84, -46}, {150, 12}, kNitroFill);
    BuildDiagram(*panel, *ui);
    ui->RepairIcon = BuildRepairIcon(*panel);
    BuildSpeedometer(*panel);
    return panel;
}

// The gauge fills the on-screen nitro button from below; the button glows while held.
void FitNitroGauge(Button& nitro) {
    GameObject& button = nitro.gameObject();
    GameObject* fill = GameObject::Create("NosFill", &button.transform());
    StretchRect(*fill);
    Image* gauge = Decoration(*fill, Color(kNitroFill.r, kNitroFill.g, kNitroFill.b, 0.5f));
    gauge->sprite = "rounded";
    gauge->fillMethod = Image::FillMethod::Vertical;
    if (Transform* label = button.transform().Find("Label")) label->SetAsLastSibling();
    auto* animator = button.AddComponent<Animator>();
    Ref<Image> glow(gauge);
    animator->AddState("pressing", [glow](GameObject&) -> Tween {
        float rest = glow->color.a;
        return Tweens::Fade(*glow, 0.9f, 0.2f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true).OnKill([glow, rest] {
            if (glow) glow->color.a = rest;
        });
    });
    auto* nos = button.AddComponent<AnimatedNosButton>();
    nos->NoSFILLImage = gauge;
    nos->animator = animator;
}

GameObject* BuildResetButton(GameObject& canvas) {
    GameObject* go = BuildButton(canvas, "ResetButton", Word("hud_reset"), {0, 0}, {30, kButtonRowY}, {150, 100});
    go->AddComponent<ResetCarButton>();
    return go;
}

// "Repair" over the price: the money it costs, or an advert when money is short.
GameObject* BuildRepairButton(GameObject& canvas) {
    GameObject* go = BuildButton(canvas, "RepairButton", Word("hud_repair"), {0, 0}, {200, kButtonRowY}, {150, 100});
    PlaceRect(go->transform().Find("Label")->gameObject(), {0.5f, 1}, {0, -10}, {150, 40});
    Text* cash = BuildText(*go, "CashPrice", "", {0.5f, 0}, {0, 12}, {150, 36}, 26);
    cash->bold = true;
    cash->color = kDarkLabel;
    Text* ad = BuildText(*go, "AdsPrice", Word("hud_repair_ad"), {0.5f, 0}, {0, 12}, {150, 36}, 20);
    ad->color = kDarkLabel;
    ad->gameObject().SetActive(false);
    auto* repair = go->AddComponent<RepairButton>();
    repair->cashPrice = &cash->gameObject();
    repair->adsPrice = &ad->gameObject();
    repair->repairCostText = cash;
    return go;
}

GameObject* BuildCameraButton(GameObject& canvas) {
    GameObject* go = BuildButton(canvas, "CameraButton", Word("hud_camera"), {1, 0}, {-170, kButtonRowY + 120}, {120, 100});
    go->AddComponent<ChangeCameraButton>();
    return go;
}

void StartSlowMotion() {
    if (!SlowMoButton::Instance) return;
    Time::setTimeScale(CarHealth::kWreckTimeScale);  // the game's slow motion, as after a wreck
    SlowMoButton::Instance->ShowSlowMoButtonEffect();
}

// The ring over the button empties as slow motion runs out; a note above it says it runs.
GameObject* BuildSlowMoButton(GameObject& canvas) {
    GameObject* go = BuildButton(canvas, "SlowMoButton", Word("hud_slowmo"), {1, 0}, {-30, kButtonRowY + 120}, {120, 100},
                                 StartSlowMotion);
    go->transform().Find("Label")->gameObject().GetComponent<Text>()->fontSize = 20;
    GameObject* ring = GameObject::Create("SlowMoImageActive", &go->transform());
    StretchRect(*ring);
    Image* fill = Decoration(*ring, Color(1, 1, 1, 0.45f));
    fill->fillMethod = Image::FillMethod::Radial360;
    ring->SetActive(false);
    Text* note = BuildText(*go, "SlowMoTextActive", Word("hud_slowmo_active"), {1, 1}, {0, 34}, {260, 30}, 24);
    note->bold = true;
    note->alignment = Text::Alignment::Right;
    note->gameObject().SetActive(false);
    auto* slowMo = go->AddComponent<SlowMoButton>();
    slowMo->SlowMoImageActive = fill;
    slowMo->SlowMoTextActive = &note->gameObject();
    return go;
}

}  // namespace

CarHudObjects BuildCarHud(GameObject& canvas, TouchDriveControls& controls) {
    CarHudObjects hud;
    BuildBrokenGlass(canvas);
    hud.panel = BuildCarPanel(canvas);
    if (controls.nitro) FitNitroGauge(*controls.nitro);
    hud.resetButton = BuildResetButton(canvas);
    hud.repairButton = BuildRepairButton(canvas);
    hud.cameraButton = BuildCameraButton(canvas);
    hud.slowMoButton = BuildSlowMoButton(canvas);
    return hud;
}

}  // namespace crumple
