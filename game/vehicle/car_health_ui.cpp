/*
 * Shows the player's hit points, damage and nitro on the play screen. Hit points and damage stages
 * are pushed in through the static UpdateCarHealthUI, which forwards them to the live panel held
 * in UIManager and does nothing when there is none. Nitro is pulled instead, read from the
 * player's controller in each LateUpdate. UseColors replaces the five stage colours that later
 * diagram updates pick from.
 */
#include "game/vehicle/car_health_ui.h"

#include <algorithm>

#include "game/services/color_blind.h"
#include "game/vehicle/car_container.h"
#include "platform/engine/component_class.h"

namespace crumple {
void CarHealthUI::Awake() {
    UIManager = this;
    Instance = &gameObject();
}

void CarHealthUI::OnDestroy() {
    // Only the registered panel clears the statics, so destroying an old panel after a new one has
    // awakened leaves the new one in place.
    if (UIManager == this) {
        UIManager = nullptr;
        Instance = nullptr;
    }
}

void CarHealthUI::Start() {
    controllerV3 = CarContainer::PlayerController();
    if (ColorBlind::Enabled()) UseColors(ColorBlind::Safe());
}

void CarHealthUI::UseColors(const HealthColors& colors) {
    color_default = colors.damageStages[0];
    color_1 = colors.damageStages[1];
    color_2 = colors.damageStages[2];
    color_3 = colors.damageStages[3];
    color_4 = colors.damageStages[4];
    // All four sides go back to the undamaged colour until the next diagram update paints their
    // stages.
    for (Image* part : {front.get(), back.get(), left.get(), right.get()}) {
        if (part) part->color = color_default;
    }
    RectTransform* fill = CarHealthSlider ? CarHealthSlider->fillRect.get() : nullptr;
    if (Image* bar = fill ? fill->GetComponent<Image>() : nullptr) bar->color = colors.hitPoints;
    if (_damageImage) _damageImage->color = colors.hitPointsLost;
}

void CarHealthUI::UpdateCarHealthUI(float carHp, float maxHp, int front_stage, int back_stage, int left_stage,
                                    int right_stage) {
    if (!UIManager) return;
    UIManager->UpdateCarHPSlider(carHp, maxHp);
    UIManager->UpdateCarDamageDiagram(front_stage, back_stage, left_stage, right_stage);
}

void CarHealthUI::UpdateCarHPSlider(float _carHp, float _maxHp) {
    if (CarHealthSlider) {
        CarHealthSlider->maxValue = _maxHp;
        CarHealthSlider->SetValueWithoutNotify(_carHp);
    }
    float share = _maxHp > 0 ? _carHp / _maxHp : 0;
    if (_damageImage) {
        // The previous trail is stopped so that two tweens don't drive the same fill. Each update
        // starts the delay anew, so during quick hits the trail waits until one second after the
        // last.
        trail_.Kill();
        trail_ = Tweens::Fill(*_damageImage, share, kTrailDuration).SetDelay(kTrailDelay);
    }
    if (!RepairIcon) return;
    if (share * 100 <= kRepairIconPercent) {
        // The pulse is started only if it isn't already playing; otherwise each update would throw
        // it back to its beginning.
        if (RepairIcon->currentState().empty() || !RepairIcon->isPlaying()) RepairIcon->Play("pulse");
        RepairIcon->SetPaused(false);
    } else {
        // A pause can catch the pulse at any point, so scale and opacity are set to their resting
        // values by hand.
        RepairIcon->SetPaused(true);
        Transform& t = RepairIcon->transform();
        t.localScale = {kIconRestScale, kIconRestScale, kIconRestScale};
        if (auto* g = RepairIcon->GetComponent<Graphic>()) g->color.a = 1;
    }
}

void CarHealthUI::UpdateCarDamageDiagram(int front_stage, int back_stage, int left_stage, int right_stage) {
    UpdateDiagramPartColor(front.get(), front_stage);
    UpdateDiagramPartColor(back.get(), back_stage);
    UpdateDiagramPartColor(left.get(), left_stage);
    UpdateDiagramPartColor(right.get(), right_stage);
}

void CarHealthUI::UpdateDiagramPartColor(Image* img, int stage) {
    if (!img) return;
    const Color* colours[] = {&color_default, &color_1, &color_2, &color_3, &color_4};
    // A stage outside 0 to 4 leaves the side's colour unchanged and keeps the index within the
    // table.
    if (stage >= 0 && stage <= 4) img->color = *colours[stage];
}

// The reserve counts as empty. With a capacity of 105 and 30 left, the gauge shows (30 - 5) / 100
// = 0.25; at 5 or less it shows 0, as it does when the capacity doesn't exceed the reserve.
float CarHealthUI::NitroFill(const VehicleController& car) {
    float span = car.nitroCapacity - kNitroReserve;
    return span > 0 ? std::clamp((car.nitroAmount - kNitroReserve) / span, 0.0f, 1.0f) : 0;
}

void CarHealthUI::UpdateCarNitroSlider() {
    // The lookup is repeated while no controller is held, which covers a panel that started before
    // the player's car existed.
    if (!controllerV3) controllerV3 = CarContainer::PlayerController();
    if (controllerV3 && CarNitroSlider) CarNitroSlider->SetValueWithoutNotify(NitroFill(*controllerV3));
}

void CarHealthUI::LateUpdate() { UpdateCarNitroSlider(); }

void CarHealthUI::Describe(ComponentClass<CarHealthUI>& c) {
    c.Field("CarHealthSlider", &CarHealthUI::CarHealthSlider)
        .Field("CarNitroSlider", &CarHealthUI::CarNitroSlider)
        .Field("_damageImage", &CarHealthUI::_damageImage)
        .Field("front", &CarHealthUI::front)
        .Field("back", &CarHealthUI::back)
        .Field("left", &CarHealthUI::left)
        .Field("right", &CarHealthUI::right)
        .Field("RepairIcon", &CarHealthUI::RepairIcon)
        .Field("color_1", &CarHealthUI::color_1)
        .Field("color_2", &CarHealthUI::color_2)
        .Field("color_3", &CarHealthUI::color_3)
        .Field("color_4", &CarHealthUI::color_4)
        .Field("color_default", &CarHealthUI::color_default);
}

}  // namespace crumple
