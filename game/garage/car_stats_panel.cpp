/*
 * Turns the displayed car's stats into tweened bars, numbers and a name. A change event or the
 * panel's activation leads to UpdateCarStats, which redraws all four stats. The ShowUpgraded calls
 * then stretch one stat's upper bar and type its gain, until ResetUpgradedImages takes the preview
 * back. StatOf and RowOf map a Stat to its upgrade rules and its widgets, so the per-stat methods
 * share one body. Each animation first kills the one running on its widget, as two would write
 * over each other.
 */
#include "game/garage/car_stats_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <string>

#include "game/garage/garage_canvas.h"
#include "game/garage/garage_events.h"
#include "game/garage/upgrade_stats.h"
#include "game/vehicle/car_stats.h"
#include "platform/engine/component_class.h"
#include "platform/tween.h"

namespace crumple {
namespace {

using Stat = CarStatsPanel::Stat;
// The loops over the rows visit just these, so a new Stat needs an entry here as well as a case in
// StatOf and RowOf.
constexpr Stat kStats[] = {Stat::engine, Stat::control, Stat::durability, Stat::nitro};

UpgradeStat StatOf(Stat stat) {
    switch (stat) {
        case Stat::engine: return UpgradeStats::Engine;
        case Stat::control: return UpgradeStats::Control;
        case Stat::durability: return UpgradeStats::Durability;
        case Stat::nitro: return UpgradeStats::Nitro;
    }
    return UpgradeStats::Engine;
}

// Null when there is no garage; each caller tests the result before it reads a stat.
CarStats* DisplayedCar() { return GarageCanvas::Instance ? GarageCanvas::Instance->CurrentCar() : nullptr; }

// Without a garage this answers true, which keeps UpdateCarStats from trying to show the panel.
bool HomeWindow() {
    return !GarageCanvas::Instance || GarageCanvas::Instance->MenuState == GarageCanvas::OpenedWindow::main;
}

std::string Whole(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

// Writes the number in from the left over the duration; the digits not yet written run
// through random digits. They come from a generator of their own: a look must not move the
// game's random sequence, which plays and tests repeat by their seed.
void ScrambleDigits(Text& text, std::string end, float seconds) {
    static std::minstd_rand digits;
    Tweens::Kill(text);
    Text* t = &text;
    Tweens::Value(0, 1, seconds, [t, end](float s) {
        // The cast rounds down: for "400" at s = 0.5, 1.5 becomes 1, so the 4 stands and two
        // digits are random. At s = 1 all three are written and the loop adds nothing.
        std::size_t shown = static_cast<std::size_t>(s * static_cast<float>(end.size()));
        std::string now = end.substr(0, shown);
        for (std::size_t i = shown; i < end.size(); ++i) now += static_cast<char>('0' + digits() % 10);
        t->text = now;
    }).SetTarget(text);
}

}  // namespace

void CarStatsPanel::Awake() {
    // The listener stays from Awake to OnDestroy, not just while the panel is active, so a change
    // can bring up a hidden panel. It ignores the car passed in and reads the displayed one.
    Ref<CarStatsPanel> self(this);
    carListener_ = GarageEvents::CarStatsChanged.Add([self](CarStats&) {
        if (self) self->UpdateCarStats();
    });
}

void CarStatsPanel::OnDestroy() { GarageEvents::CarStatsChanged.Remove(carListener_); }

// The garage shows the panel by activating it; it then shows the car on display.
void CarStatsPanel::OnEnable() { UpdateCarStats(); }

// Picks the object that Show and Hide switch. The garage's stats window counts only if it is this
// panel's object or an ancestor of it; a panel placed elsewhere switches itself and leaves that
// window alone.
GameObject& CarStatsPanel::Window() {
    GameObject* window = GarageCanvas::Instance ? GarageCanvas::Instance->CarStatsPanel.get() : nullptr;
    bool mine = window && (window == &gameObject() || transform().IsChildOf(window->transform()));
    return mine ? *window : gameObject();
}

bool CarStatsPanel::Shown() { return gameObject().activeInHierarchy(); }

void CarStatsPanel::Show() {
    if (!Instance) return;
    Instance->gameObject().SetActive(true);
    Instance->Window().SetActive(true);
    Instance->UpdateCarStats();
}

void CarStatsPanel::Hide() {
    if (Instance) Instance->Window().SetActive(false);
}

// The row refers to the panel's own fields, so it must not outlive the panel, and each list must
// keep the member order of Row.
CarStatsPanel::Row CarStatsPanel::RowOf(Stat stat) {
    switch (stat) {
        case Stat::engine:
            return {engineValueImage, engineUpgradedValueImage, engineStatTextValue, engineUpgradedStatTextValue,
                    engineUpgradeArrow};
        case Stat::control:
            return {controlValueImage, controlUpgradedValueImage, controlStatTextValue, controlUpgradedStatTextValue,
                    controlUpgradeArrow};
        case Stat::durability:
            return {durabilityValueImage, durabilityUpgradedValueImage, durabilityStatTextValue,
                    durabilityUpgradedStatTextValue, durabilityUpgradeArrow};
        case Stat::nitro:
            break;
    }
    return {nitroValueImage, nitroUpgradedValueImage, nitroStatTextValue, nitroUpgradedStatTextValue, nitroUpgradeArrow};
}

void CarStatsPanel::UpdateCarStats() {
    // Outside the main window a hidden panel is shown first, and the call made by Show does the
    // drawing. In the main window it stays hidden, but its widgets are still brought up to date.
    if (!Shown() && !HomeWindow()) {
        Show();  // shows it and comes back here
        return;
    }
    UpdateArrows();
    ResetUpgradedImages(true);
    UpdateEngineStat();
    UpdateControlStat();
    UpdateDurabilityStat();
    UpdateNitroStat();
    UpdateCarModelText();
}

void CarStatsPanel::UpdateArrows() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    for (Stat stat : kStats) {
        if (GameObject* arrow = RowOf(stat).arrow.get()) arrow->SetActive(StatOf(stat).Level(*car) < UpgradeStats::MaxLevel);
    }
}

// Ends a preview: the upper bars return to the bought value and the gains are hidden. With false
// the bars move from where they stand; with true they start empty, and stay so when there is no
// car.
void CarStatsPanel::ResetUpgradedImages(bool withFillAmountReset) {
    if (withFillAmountReset) ResetUpgradedValueImageFillAmount();
    CarStats* car = DisplayedCar();
    for (Stat stat : kStats) {
        Row row = RowOf(stat);
        if (Image* upgraded = row.upgraded.get(); upgraded && car) {
            upgraded->gameObject().SetActive(true);
            const UpgradeStat& s = StatOf(stat);
            DoFillAmount(*upgraded, s.Current(*car) / s.maximum);
        }
        if (row.gain) row.gain->gameObject().SetActive(false);
    }
}

void CarStatsPanel::ResetUpgradedValueImageFillAmount() {
    for (Stat stat : kStats) {
        if (Image* upgraded = RowOf(stat).upgraded.get()) {
            // A fill still running would write over the zero on its next step.
            Tweens::Kill(*upgraded);
            upgraded->fillAmount = 0;
        }
    }
}

void CarStatsPanel::DoFillAmount(Image& image, float fillamount) {
    Tweens::Kill(image);
    // The upper bar waits 0.25 s and fills in another 0.25 s. The image is the target of the whole
    // sequence, so Kill also stops it during the wait.
    Tweens::NewSequence().AppendInterval(0.25f).Append(Tweens::Fill(image, fillamount, 0.25f)).SetTarget(image);
}

void CarStatsPanel::UpdateStat(Stat stat, float fillSeconds, float textSeconds) {
    CarStats* car = DisplayedCar();
    if (!car) return;
    Row row = RowOf(stat);
    const UpgradeStat& s = StatOf(stat);
    if (Image* value = row.value.get()) {
        Tweens::Kill(*value);
        // The lower bar ignores the levels bought. Both bars are shares of the same maximum, so
        // the part of the upper one that sticks out is what the upgrades added.
        Tweens::Fill(*value, CarStats::StatAtLevel(s.Full(*car), 0) / s.maximum, fillSeconds);
    }
    if (Text* text = row.stat.get()) ScrambleDigits(*text, Whole(s.Current(*car) * 10), textSeconds);
}

void CarStatsPanel::UpdateEngineStat() { UpdateStat(Stat::engine, 0.25f, 0.5f); }
void CarStatsPanel::UpdateControlStat() { UpdateStat(Stat::control, 0.25f, 0.5f); }
void CarStatsPanel::UpdateDurabilityStat() { UpdateStat(Stat::durability, 0.5f, 0.25f); }
void CarStatsPanel::UpdateNitroStat() { UpdateStat(Stat::nitro, 0.25f, 0.5f); }

void CarStatsPanel::UpdateCarModelText() {
    CarStats* car = DisplayedCar();
    if (!car || !Model) return;
    std::string name = car->CarModel;
    // The parameter is unsigned char because toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    Tweens::Kill(*Model);
    Tweens::TypeText(*Model, name, 0.5f, true);
}

// Previews one more step: with a current value of 20, a step of 4 and a maximum of 50, the bar
// grows from 0.4 to 0.48 and the gain reads "40+".
void CarStatsPanel::ShowUpgraded(Stat stat) {
    CarStats* car = DisplayedCar();
    if (!car) return;
    Row row = RowOf(stat);
    const UpgradeStat& s = StatOf(stat);
    float step = UpgradeStats::StepOf(s.Full(*car));
    if (Image* upgraded = row.upgraded.get()) {
        // This also stops a delayed fill from DoFillAmount, which would pull the bar back to the
        // current value.
        Tweens::Kill(*upgraded);
        Tweens::Fill(*upgraded, (s.Current(*car) + step) / s.maximum, PreviewSeconds);
    }
    if (Text* gain = row.gain.get()) {
        gain->gameObject().SetActive(true);
        gain->richText = true;
        Tweens::Kill(*gain);
        Tweens::TypeText(*gain, Whole(step * 10) + "+", PreviewSeconds);
    }
}

void CarStatsPanel::ShowUpgradedEngineImage() { ShowUpgraded(Stat::engine); }
void CarStatsPanel::ShowUpgradedControlImage() { ShowUpgraded(Stat::control); }
void CarStatsPanel::ShowUpgradedDurabilityImage() { ShowUpgraded(Stat::durability); }
void CarStatsPanel::ShowUpgradedNitroImage() { ShowUpgraded(Stat::nitro); }

// Widgets left unset are skipped by the null checks in the methods above.
void CarStatsPanel::Describe(ComponentClass<CarStatsPanel>& c) {
    c.Field("Model", &CarStatsPanel::Model)
        .Field("engineValueImage", &CarStatsPanel::engineValueImage)
        .Field("engineUpgradedValueImage", &CarStatsPanel::engineUpgradedValueImage)
        .Field("engineStatTextValue", &CarStatsPanel::engineStatTextValue)
        .Field("engineUpgradedStatTextValue", &CarStatsPanel::engineUpgradedStatTextValue)
        .Field("engineUpgradeArrow", &CarStatsPanel::engineUpgradeArrow)
        .Field("controlValueImage", &CarStatsPanel::controlValueImage)
        .Field("controlUpgradedValueImage", &CarStatsPanel::controlUpgradedValueImage)
        .Field("controlStatTextValue", &CarStatsPanel::controlStatTextValue)
        .Field("controlUpgradedStatTextValue", &CarStatsPanel::controlUpgradedStatTextValue)
        .Field("controlUpgradeArrow", &CarStatsPanel::controlUpgradeArrow)
        .Field("durabilityValueImage", &CarStatsPanel::durabilityValueImage)
        .Field("durabilityUpgradedValueImage", &CarStatsPanel::durabilityUpgradedValueImage)
        .Field("durabilityStatTextValue", &CarStatsPanel::durabilityStatTextValue)
        .Field("durabilityUpgradedStatTextValue", &CarStatsPanel::durabilityUpgradedStatTextValue)
        .Field("durabilityUpgradeArrow", &CarStatsPanel::durabilityUpgradeArrow)
        .Field("nitroValueImage", &CarStatsPanel::nitroValueImage)
        .Field("nitroUpgradedValueImage", &CarStatsPanel::nitroUpgradedValueImage)
        .Field("nitroStatTextValue", &CarStatsPanel::nitroStatTextValue)
        .Field("nitroUpgradedStatTextValue", &CarStatsPanel::nitroUpgradedStatTextValue)
        .Field("nitroUpgradeArrow", &CarStatsPanel::nitroUpgradeArrow);
}

}  // namespace crumple
