/*
 * Runs the upgrade screen for the car on display: it shows the levels of four categories, previews
 * the next one and sells it for money or a rewarded ad. Garage events open and reset it; opening
 * leads to ShowUpgradeWindow, which draws the chosen category, stages the car and records the
 * choice in _upgradeType for BuyUpgrade. A purchase installs the level and then redraws through
 * ShowInstalled. Shared code serves the four categories by looking up a Category entry, whose
 * member pointers name the widgets and calls that differ. Wheels and paint have their own lists in
 * place of the upgrade window.
 */
#include "game/garage/upgrade_panel.h"

#include <cmath>

#include "game/garage/car_stats_panel.h"
#include "game/garage/garage_canvas.h"
#include "game/garage/garage_events.h"
#include "game/garage/sprite_image.h"
#include "game/garage/tuning_cam_config.h"
#include "game/garage/tuning_camera_move.h"
#include "game/garage/upgrade_stats.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_data.h"
#include "game/progression/player_stats.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "game/vehicle/car_stats.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/services.h"
#include "platform/tween.h"

namespace crumple {

using Type = UpgradePanel::UpgradeType;
using Window = GarageCanvas::OpenedWindow;

// What differs between the categories: the stat, the words and pictures, the category button,
// the close-up and the stats panel's row.
struct UpgradePanel::Category {
    // Held by reference, so the stat must outlive the static entries built in CategoryOf.
    const UpgradeStat& stat;
    // A localization key, not the text shown.
    const char* titleWord;
    // Points to the member, not to its value, so a picture name or widget assigned after the
    // static entries were built is still picked up.
    std::string UpgradePanel::*smallIcon;
    std::string UpgradePanel::*bigIcon;
    Ref<Image> UpgradePanel::*back;
    Ref<Text> UpgradePanel::*levelText;
    Ref<GameObject> UpgradePanel::*arrow;
    Ref<GameObject> UpgradePanel::*levelBack;
    Ref<GameObject> UpgradePanel::*checkmark;
    // More than a lookup: the call also stages the car for the window before it returns the
    // anchor.
    GameObject* (TuningCamConfig::*closeUp)();
    // Used while a next level is on offer; refresh below is used once a level has been installed.
    void (CarStatsPanel::*preview)();
    void (CarStatsPanel::*refresh)();
};

namespace {

// UpdateScrollBar walks this list, so a new category needs a place here as well as an entry in
// CategoryOf.
constexpr Type kTypes[] = {Type::durability, Type::engine, Type::control, Type::nitro};

// Null without a garage canvas or a current car, so callers check before use.
CarStats* DisplayedCar() { return GarageCanvas::Instance ? GarageCanvas::Instance->CurrentCar() : nullptr; }

// The 1 is TutorialHighlighter's kUpgradeStep, and the two have to change together.
bool TutorialFreeStep() { return !GameData::IsTutorialCompleted() && GameData::TutorialStep() == 1; }

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void ShowSprite(const Ref<Image>& image, const std::string& sprite) {
    if (image) SpriteImage::Apply(*image, sprite);
}

void HideRecords() {
    if (PlayerStats::Instance) PlayerStats::Instance->Hide();
}

}  // namespace

// The entries are static and hold no pointer to a panel, so they are built on the first call and
// shared by any panel that asks.
const UpgradePanel::Category& UpgradePanel::CategoryOf(Type type) const {
    using P = UpgradePanel;
    using T = TuningCamConfig;
    using S = CarStatsPanel;
    // Values follow the field order of Category. Several neighbours have the same type, such as
    // small and big icon or arrow, level back and checkmark, so a swapped pair would compile and
    // show up only on screen.
    static const Category engine{UpgradeStats::Engine, "engine", &P::EngineUpgradeSmallIcon, &P::EngineUpgradeBigIcon,
                                 &P::EngineBackImage, &P::EngineUpgradeLevelText, &P::EngineUpgradeAvailableArrow,
                                 &P::EngineUpgradeLevelBack, &P::EngineUpgradeCheckmark, &T::GetEngineCam,
                                 &S::ShowUpgradedEngineImage, &S::UpdateEngineStat};
    static const Category nitro{UpgradeStats::Nitro, "nitro", &P::NitroUpgradeSmallIcon, &P::NitroUpgradeBigIcon,
                                &P::NitroBackImage, &P::NitroUpgradeLevelText, &P::NitroUpgradeAvailableArrow,
                                &P::NitroUpgradeLevelBack, &P::NitroUpgradeCheckmark, &T::GetNitroCam,
                                &S::ShowUpgradedNitroImage, &S::UpdateNitroStat};
    static const Category control{UpgradeStats::Control, "control", &P::ControlUpgradeSmallIcon, &P::ControlUpgradeBigIcon,
                                  &P::ControlBackImage, &P::ControlUpgradeLevelText, &P::ControlUpgradeAvailableArrow,
                                  &P::ControlUpgradeLevelBack, &P::ControlUpgradeCheckmark, &T::GetControlCam,
                                  &S::ShowUpgradedControlImage, &S::UpdateControlStat};
    static const Category durability{
        UpgradeStats::Durability, "durability", &P::DurabilityUpgradeSmallIcon, &P::DurabilityUpgradeBigIcon,
        &P::DurabilityBackImage, &P::DurabilityUpgradeLevelText, &P::DurabilityUpgradeAvailableArrow,
        &P::DurabilityUpgradeLevelBack, &P::DurabilityUpgradeCheckmark, &T::GetDurabilityCam,
        &S::ShowUpgradedDurabilityImage, &S::UpdateDurabilityStat};
    switch (type) {
        case Type::engine: return engine;
        case Type::nitro: return nitro;
        case Type::control: return control;
        case Type::durability: break;
    }
    // Durability doubles as the fallback, so a reference is returned for any value.
    return durability;
}

void UpgradePanel::Awake() {
    // The listeners hold a Ref and test it, so a call that comes after the panel is gone does
    // nothing.
    Ref<UpgradePanel> self(this);
    openedListener_ = GarageEvents::UpgradePanelOpened.Add([self](CarStats& car) {
        if (self) self->Opened(car);
    });
    closedListener_ = GarageEvents::UpgradeWindowClosed.Add([self](CarStats& car, int window) {
        if (!self) return;
        self->ResetPanels();
        self->UpdateScrollBar();
        // This window is the one ShowWheelUpgrades sets as the menu state, so wheel choices are
        // saved on leaving the wheel list and not on closing the others.
        if (window == static_cast<int>(Window::upgradesitems)) {
            car.SaveWheelsUpgrades();
            car.SetStats();
        }
    });
}

// Uses the handles kept by Awake, so the events do not go on holding listeners of a destroyed
// panel.
void UpgradePanel::OnDestroy() {
    GarageEvents::UpgradePanelOpened.Remove(openedListener_);
    GarageEvents::UpgradeWindowClosed.Remove(closedListener_);
}

// Opening the panel always opens the engine's window first.
void UpgradePanel::Opened(CarStats& car) {
    SetActivePaint(car.CanBePainted);
    // Leaves the wheel or paint list and hides the window; ShowUpgradeWindow then switches the
    // window on again for the engine.
    ResetPanels();
    UpdateScrollBar();
    ShowUpgradeWindow(Type::engine);
}

// A car without the staging component gives null, and callers then leave the camera where it is.
TuningCamConfig* UpgradePanel::Tuning(CarStats* car) { return car ? car->GetComponent<TuningCamConfig>() : nullptr; }

// Prices the level to be reached, not the present one, and rises in proportion to it. A car cost
// of 9800 gives 2450, then 50 per level, so level 3 costs 150. The float steps are kept apart
// because merging them could tip a tie and move a price by 10.
int UpgradePanel::UpgradeCost(float carCost, int upgradeLevel) {
    float x = carCost * 0.25f;
    x = x / 49;
    x = x * static_cast<float>(upgradeLevel);
    x = x / 10;
    // Rounds to tens, with ties going to the even ten: for a car cost of 980, level 5 comes to 2.5
    // and costs 20, while level 7 comes to 3.5 and costs 40.
    return static_cast<int>(std::nearbyint(x)) * 10;  // the default rounding: half to even
}

// Both the label and the purchase take their price from here, so what is shown is what is charged.
// Without a car the answer is 0.
int UpgradePanel::GetUpgradeCost(int upgradeLevel) const {
    if (TutorialFreeStep()) return 0;
    CarStats* car = DisplayedCar();
    return car ? UpgradeCost(car->CarCost, upgradeLevel) : 0;
}

void UpgradePanel::ResetPanels() {
    SetActive(UpgradeWindow, false);
    ShowUpgradesList();
}

void UpgradePanel::ShowUpgradesList() {
    SetActive(UpgradesScrollbar, true);
    if (UpgradesScrollbar) {
        if (auto* scroll = UpgradesScrollbar->GetComponent<ScrollRect>()) {
            // Glides the list back to its horizontal start and keeps its vertical position.
            Tweens::ScrollPosition(*scroll, {0, scroll->normalizedPosition().y}, 0.5f);
        }
    }
    SetActive(WheelUpgradesScrollbar, false);
    SetActive(PaintUpgradesScrollbar, false);
    bool statsHidden = !CarStatsPanel::Instance || !CarStatsPanel::Instance->Shown();
    // A missing canvas counts as the main menu, so the stats panel is not brought up without a
    // garage around it.
    bool home = !GarageCanvas::Instance || GarageCanvas::Instance->MenuState == Window::main;
    // Brings the stats back after the wheel or paint list hid them.
    if (statsHidden && !home) {
        CarStatsPanel::Show();
        HideRecords();
    }
}

void UpgradePanel::UpdateScrollBar() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    for (Type type : kTypes) {
        const Category& c = CategoryOf(type);
        // This clears the chosen look from the whole row, so the highlight has to be applied after
        // this method, as ShowUpgradeWindow does.
        ShowSprite(this->*c.back, NormalUpgradeBack);
        int level = c.stat.Level(*car);
        // A full category trades its arrow and level badge for the checkmark; its level text is
        // left alone, since the badge is hidden.
        bool full = level >= UpgradeStats::MaxLevel;
        SetActive(this->*c.arrow, !full);
        SetActive(this->*c.levelBack, !full);
        SetActive(this->*c.checkmark, full);
        if (!full && this->*c.levelText) (this->*c.levelText)->text = std::to_string(level);
    }
}

// Draws in layers: first the widgets go back to neutral, then the chosen category and its filled
// bars are drawn, then the next level on top. Without a car nothing changes, not even the recorded
// category.
void UpgradePanel::ShowUpgradeWindow(Type upgradeType) {
    CarStats* car = DisplayedCar();
    if (!car) return;
    UpdateScrollBar();
    if (GarageCanvas::Instance) GarageCanvas::Instance->ShowHomeSideButtons(false);
    // Drops the preview of the category shown before, ahead of PreviewStat adding the new one.
    if (CarStatsPanel::Instance) CarStatsPanel::Instance->ResetUpgradedImages(false);
    // Hides the big arrow by its alpha, in case an earlier upgrade animation left it showing.
    if (BigArrow) BigArrow->color.a = 0;
    _upgradeType = upgradeType;
    if (UpgradeWindow && !UpgradeWindow->activeSelf()) UpgradeWindow->SetActive(true);
    for (const Ref<Image>& bar : UpgradeLevelBars) {
        if (!bar) continue;
        // The bar of the next level fades in an endless loop, so that tween must be killed before
        // white restores the full alpha.
        Tweens::Kill(*bar);
        ShowSprite(bar, EmptyBar);
        bar->color = Color::white();
    }
    const Category& c = CategoryOf(upgradeType);
    int level = c.stat.Level(*car);
    ShowCategoryLevel(upgradeType, level);
    // The body's close-up comes before the level's texts, the others after.
    if (upgradeType == Type::durability) StageCar(upgradeType);
    ShowNextLevel(upgradeType, level);
    if (upgradeType != Type::durability) StageCar(upgradeType);
}

void UpgradePanel::ShowCategoryLevel(Type type, int level) {
    const Category& c = CategoryOf(type);
    ShowSprite(this->*c.back, ChosenUpgradeBack);
    ShowSprite(UpgradeSmallIcon, this->*c.smallIcon);
    if (UpgradeNameText) UpgradeNameText->text = Services::localization().Get(c.titleWord);
    ShowSprite(UpgradeBigIcon, this->*c.bigIcon);
    // Level 3 fills bars 0 to 2; the second bound covers a panel with fewer bars than levels.
    for (int i = 0; i < level && i < static_cast<int>(UpgradeLevelBars.size()); ++i) ShowSprite(UpgradeLevelBars[i], FullBar);
}

void UpgradePanel::ShowNextLevel(Type type, int level) {
    // At the top level there is nothing to sell, so the button and price go, and no bar blinks and
    // no stat is previewed.
    if (level >= UpgradeStats::MaxLevel) {
        SetActive(UpgradeWindowButton, false);
        if (UpgradeLevelText) UpgradeLevelText->text = std::to_string(UpgradeStats::MaxLevel);
        if (UpgradeCostText) UpgradeCostText->gameObject().SetActive(false);
        return;
    }
    int cost = GetUpgradeCost(level + 1);
    if (UpgradeCostText) {
        UpgradeCostText->gameObject().SetActive(true);
        UpgradeCostText->text = std::to_string(cost);
    }
    if (UpgradeLevelText) UpgradeLevelText->text = std::to_string(level + 1);
    SetActive(UpgradeWindowButton, true);
    // Mirrors the choice in BuyUpgrade, so the video icon shows when a tap would lead to an ad. A
    // price beyond both the balance and the ad limit keeps the normal icon, and the tap then leads
    // to the shop.
    bool forAd = static_cast<float>(cost) > GameData::Money() && cost <= RewardedUpgradeMaxCost;
    SetActive(UpgradeButtonVideoIcon, forAd);
    SetActive(UpgradeButtonIcon, !forAd);
    // The level doubles as the index of the first unfilled bar: at level 2, bars 0 and 1 are full
    // and bar 2 blinks.
    if (level < static_cast<int>(UpgradeLevelBars.size())) {
        if (Image* next = UpgradeLevelBars[level].get()) {
            ShowSprite(UpgradeLevelBars[level], PingingBar);
            Tweens::Fade(*next, 0.5f, 1).SetLoops(-1, LoopType::Restart);
        }
    }
    if (UpgradeButtonLevelText) {
        UpgradeButtonLevelText->text = Services::localization().Get("level") + " " + std::to_string(level + 1);
    }
    PreviewStat(type);
}

void UpgradePanel::StageCar(Type type) {
    TuningCamConfig* tuning = Tuning(DisplayedCar());
    if (!tuning) return;
    // The closeUp call poses the car first, and the anchor it returns is where the camera flies.
    TuningCameraMove::MoveTo((tuning->*CategoryOf(type).closeUp)());
}

void UpgradePanel::PreviewStat(Type type) {
    if (CarStatsPanel::Instance) (CarStatsPanel::Instance->*CategoryOf(type).preview)();
}

void UpgradePanel::RefreshStat(Type type) {
    if (CarStatsPanel::Instance) {
        // The arrows are updated before the category's own row is refreshed.
        CarStatsPanel::Instance->UpdateArrows();
        (CarStatsPanel::Instance->*CategoryOf(type).refresh)();
    }
}

// Tries three ways to pay, in this order: the balance, a rewarded ad for prices up to the limit,
// then the money shop. The last two are offered after the connection check.
void UpgradePanel::BuyUpgrade() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    // Copied along with the next level, so the ad's reward goes to the category that was asked for
    // even if another window is open by then.
    Type type = _upgradeType;
    int next = CategoryOf(type).stat.Level(*car) + 1;
    if (next > UpgradeStats::MaxLevel) return;
    int cost = GetUpgradeCost(next);
    // A price of 0 in the tutorial's free step passes with an empty balance.
    if (GameData::Money() >= static_cast<float>(cost)) {
        car->InstallCarUpgradeLevel(CategoryOf(type).stat.storedName, next);
        GameData::setMoney(GameData::Money() - static_cast<float>(cost));
        // Saved after the price is taken, so the stored balance includes the purchase.
        GameData::Save(false);
        ShowInstalled(type);
        Audio::PlayUISound(UpgradeSound, UpgradeSoundVolume);
        return;
    }
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    if (cost <= RewardedUpgradeMaxCost) {
        // The reward arrives later, when the panel or the car may be gone, so both are held as
        // Refs and tested before use.
        Ref<UpgradePanel> self(this);
        Ref<CarStats> target(car);
        AdController::ShowRewarded(BuyUpgradePlacement, [self, target, type, next] {
            if (self) self->InstallRewarded(target, type, next);
        });
        return;
    }
    if (GarageCanvas::Instance) GarageCanvas::Instance->OpenShopPanelMoney();
}

// The ad's reward: the level asked for, free and without a save. A second reward for the same
// level (two taps, two ads) finds it installed and leaves it.
void UpgradePanel::InstallRewarded(Ref<CarStats> car, Type type, int level) {
    if (!car || CategoryOf(type).stat.Level(*car) >= level) return;
    car->InstallCarUpgradeLevel(CategoryOf(type).stat.storedName, level);
    ShowInstalled(type);
}

// Takes the type as an argument, so after an ad it returns to the window of the upgraded category.
// The animation has to come last, because ShowUpgradeWindow sets the big arrow's alpha to 0.
void UpgradePanel::ShowInstalled(Type type) {
    TopBar::UpdateTopBar();
    UpdateScrollBar();
    ShowUpgradeWindow(type);
    RefreshStat(type);
    PlayUpgradeAnim();
}

void UpgradePanel::ShowWheelUpgrades() {
    // The closing listener compares against this value to decide whether wheels need saving.
    if (GarageCanvas::Instance) GarageCanvas::Instance->MenuState = Window::upgradesitems;
    SetActive(UpgradeWindow, false);
    SetActive(UpgradesScrollbar, false);
    SetActive(WheelUpgradesScrollbar, true);
    if (TuningCamConfig* tuning = Tuning(DisplayedCar())) TuningCameraMove::MoveTo(tuning->GetDisksCam());
    // The stats panel stays hidden until ShowUpgradesList brings it back.
    CarStatsPanel::Hide();
    HideRecords();
}

void UpgradePanel::ShowPaintUpgrades() {
    // Differs from the wheel list's state, so closing the paint list saves no wheels.
    if (GarageCanvas::Instance) GarageCanvas::Instance->MenuState = Window::upgrade_paint;
    SetActive(UpgradeWindow, false);
    SetActive(UpgradesScrollbar, false);
    SetActive(PaintUpgradesScrollbar, true);
    if (TuningCamConfig* tuning = Tuning(DisplayedCar())) TuningCameraMove::MoveTo(tuning->GetPaintCam());
    CarStatsPanel::Hide();
    HideRecords();
}

void UpgradePanel::SetActivePaint(bool flag) {
    // The button stays visible but cannot be pressed, and the notice is shown in its place.
    if (ShowPaintButton) ShowPaintButton->interactable = flag;
    SetActive(PaintNotAvailable, !flag);
}

void UpgradePanel::SetActiveUpgradeWindow(bool flag) { SetActive(UpgradeWindow, flag); }

void UpgradePanel::PlayUpgradeAnim() {
    if (!BigArrow) return;
    Image& arrow = *BigArrow;
    auto* rt = arrow.GetComponent<RectTransform>();
    // A quick second upgrade may find the first animation running, so it is killed and the arrow's
    // alpha and height are reset to their starting values.
    Tweens::Kill(arrow);
    arrow.color.a = 0;
    if (rt) rt->sizeDelta.y = 150;
    // Lasts one second: in the first half the arrow fades in while the icon grows to 1.1, and in
    // the second both go back.
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Fade(arrow, 1, 0.5f));
    if (UpgradeBigIcon) s.Join(Tweens::Scale(UpgradeBigIcon->transform(), 1.1f, 0.5f));
    s.Append(Tweens::Fade(arrow, 0, 0.5f));
    if (UpgradeBigIcon) s.Join(Tweens::Scale(UpgradeBigIcon->transform(), 1.0f, 0.5f));
    // Inserted at 0 rather than appended, so the arrow stretches from 150 to 300 across both
    // halves.
    if (rt) s.Insert(0, Tweens::SizeDelta(*rt, {rt->sizeDelta.x, 300}, 1));
    // Ties the sequence to the arrow, which is what lets the Kill above find it on the next run.
    s.SetTarget(arrow);
}

void UpgradePanel::Describe(ComponentClass<UpgradePanel>& c) {
    // Makes a setter for one picture member, which passes the incoming value through
    // SpriteImage::Checked before storing it; a plain Field would skip that step.
    auto sprite = [](std::string UpgradePanel::*member) {
        return [member](UpgradePanel& p, const FieldValue& v) { p.*member = SpriteImage::Checked(v); };
    };
    // Data reaches the members by these strings, so a renamed member keeps its old entry until the
    // string changes too.
    c.Field("UpgradesScrollbar", &UpgradePanel::UpgradesScrollbar)
        .Field("WheelUpgradesScrollbar", &UpgradePanel::WheelUpgradesScrollbar)
        .Field("PaintUpgradesScrollbar", &UpgradePanel::PaintUpgradesScrollbar)
        .Setter("ChosenUpgradeBack", "garage picture name", sprite(&UpgradePanel::ChosenUpgradeBack))
        .Setter("NormalUpgradeBack", "garage picture name", sprite(&UpgradePanel::NormalUpgradeBack))
        .Field("DurabilityBackImage", &UpgradePanel::DurabilityBackImage)
        .Field("DurabilityUpgradeLevelText", &UpgradePanel::DurabilityUpgradeLevelText)
        .Field("DurabilityUpgradeAvailableArrow", &UpgradePanel::DurabilityUpgradeAvailableArrow)
        .Field("DurabilityUpgradeLevelBack", &UpgradePanel::DurabilityUpgradeLevelBack)
        .Field("DurabilityUpgradeCheckmark", &UpgradePanel::DurabilityUpgradeCheckmark)
        .Field("EngineBackImage", &UpgradePanel::EngineBackImage)
        .Field("EngineUpgradeLevelText", &UpgradePanel::EngineUpgradeLevelText)
        .Field("EngineUpgradeAvailableArrow", &UpgradePanel::EngineUpgradeAvailableArrow)
        .Field("EngineUpgradeLevelBack", &UpgradePanel::EngineUpgradeLevelBack)
        .Field("EngineUpgradeCheckmark", &UpgradePanel::EngineUpgradeCheckmark)
        .Field("ControlBackImage", &UpgradePanel::ControlBackImage)
        .Field("ControlUpgradeLevelText", &UpgradePanel::ControlUpgradeLevelText)
        .Field("ControlUpgradeAvailableArrow", &UpgradePanel::ControlUpgradeAvailableArrow)
        .Field("ControlUpgradeLevelBack", &UpgradePanel::ControlUpgradeLevelBack)
        .Field("ControlUpgradeCheckmark", &UpgradePanel::ControlUpgradeCheckmark)
        .Field("NitroBackImage", &UpgradePanel::NitroBackImage)
        .Field("NitroUpgradeLevelText", &UpgradePanel::NitroUpgradeLevelText)
        .Field("NitroUpgradeAvailableArrow", &UpgradePanel::NitroUpgradeAvailableArrow)
        .Field("NitroUpgradeLevelBack", &UpgradePanel::NitroUpgradeLevelBack)
        .Field("NitroUpgradeCheckmark", &UpgradePanel::NitroUpgradeCheckmark)
        .Field("UpgradeWindow", &UpgradePanel::UpgradeWindow)
        .Field("UpgradeSmallIcon", &UpgradePanel::UpgradeSmallIcon)
        .Field("UpgradeNameText", &UpgradePanel::UpgradeNameText)
        .Field("UpgradeCostText", &UpgradePanel::UpgradeCostText)
        .Field("UpgradeBigIcon", &UpgradePanel::UpgradeBigIcon)
        .Field("UpgradeLevelText", &UpgradePanel::UpgradeLevelText)
        .Field("UpgradeLevelBars", &UpgradePanel::UpgradeLevelBars)
        .Field("UpgradeButtonLevelText", &UpgradePanel::UpgradeButtonLevelText)
        .Field("UpgradeWindowButton", &UpgradePanel::UpgradeWindowButton)
        .Field("UpgradeButtonIcon", &UpgradePanel::UpgradeButtonIcon)
        .Field("UpgradeButtonVideoIcon", &UpgradePanel::UpgradeButtonVideoIcon)
        .Field("BigArrow", &UpgradePanel::BigArrow)
        .Setter("EmptyBar", "garage picture name", sprite(&UpgradePanel::EmptyBar))
        .Setter("FullBar", "garage picture name", sprite(&UpgradePanel::FullBar))
        .Setter("PingingBar", "garage picture name", sprite(&UpgradePanel::PingingBar))
        .Setter("EngineUpgradeSmallIcon", "garage picture name", sprite(&UpgradePanel::EngineUpgradeSmallIcon))
        .Setter("DurabilityUpgradeSmallIcon", "garage picture name", sprite(&UpgradePanel::DurabilityUpgradeSmallIcon))
        .Setter("ControlUpgradeSmallIcon", "garage picture name", sprite(&UpgradePanel::ControlUpgradeSmallIcon))
        .Setter("NitroUpgradeSmallIcon", "garage picture name", sprite(&UpgradePanel::NitroUpgradeSmallIcon))
        .Setter("EngineUpgradeBigIcon", "garage picture name", sprite(&UpgradePanel::EngineUpgradeBigIcon))
        .Setter("DurabilityUpgradeBigIcon", "garage picture name", sprite(&UpgradePanel::DurabilityUpgradeBigIcon))
        .Setter("ControlUpgradeBigIcon", "garage picture name", sprite(&UpgradePanel::ControlUpgradeBigIcon))
        .Setter("NitroUpgradeBigIcon", "garage picture name", sprite(&UpgradePanel::NitroUpgradeBigIcon))
        .Field("ShowPaintButton", &UpgradePanel::ShowPaintButton)
        .Field("PaintNotAvailable", &UpgradePanel::PaintNotAvailable)
        .Operation("ShowEngineUpgradeWindow", &UpgradePanel::ShowEngineUpgradeWindow)
        .Operation("ShowNitroUpgradeWindow", &UpgradePanel::ShowNitroUpgradeWindow)
        .Operation("ShowControlUpgradeWindow", &UpgradePanel::ShowControlUpgradeWindow)
        .Operation("ShowDurabilityUpgradeWindow", &UpgradePanel::ShowDurabilityUpgradeWindow)
        .Operation("BuyUpgrade", &UpgradePanel::BuyUpgrade)
        .Operation("ShowWheelUpgrades", &UpgradePanel::ShowWheelUpgrades)
        .Operation("ShowPaintUpgrades", &UpgradePanel::ShowPaintUpgrades);
}

}  // namespace crumple
