/*
 * Fills the bar with money, level, experience, fuel and the player's name from GameData. Refresh
 * writes these values and is reached through the static UpdateTopBar, called by Start and by the
 * damage hook that Awake adds and OnDestroy removes. The numbers are not watched, so a change
 * shows only once an update is asked for. The static methods work on Instance and do nothing while
 * there is none. Pause and Unpause swap two buttons and open or close the pause panel.
 */
#include "game/modes/top_bar.h"

#include "game/modes/pause_panel.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/damage_events.h"
#include "platform/engine/component_class.h"
#include "platform/services.h"
#include "platform/tween.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// The car's damage pays police wrecks and refreshes the bar through its hook.
void TopBar::Awake() { damageListener_ = DamageEvents::UpdateTopBar.Add([] { UpdateTopBar(); }); }

void TopBar::OnDestroy() { DamageEvents::UpdateTopBar.Remove(damageListener_); }

void TopBar::Start() {
    UpdateTopBar();
    bool online = SessionData::Online();
    SetActive(MultiplayerData, online);
}

void TopBar::ShowTopBar() {
    if (Instance) Instance->gameObject().SetActive(true);
}

void TopBar::HideTopBar() {
    if (Instance) Instance->gameObject().SetActive(false);
}

void TopBar::UpdateTopBar() {
    if (Instance) Instance->Refresh();
}

// Both texts are written straight to the bar and kept nowhere else, so a call made while there is
// no bar is lost.
void TopBar::UpdateMultiplayer(const std::string& playersCount, const std::string& roomName) {
    if (!Instance) return;
    if (Instance->PlayersCount) Instance->PlayersCount->text = playersCount;
    if (Instance->RoomName) Instance->RoomName->text = roomName;
}

void TopBar::HideShop() {
    if (Instance) SetActive(Instance->ShopPanel, false);
}

void TopBar::Refresh() {
    // Money shows whole units only: a fraction earned is kept but not shown.
    if (MoneyValue) MoneyValue->text = std::to_string(TruncateToInt(GameData::Money()));
    // Experience is shown rounded, but the slider below uses the exact values, so the two can
    // differ slightly.
    float current = GameData::CurrentLevelExp();
    float next = GameData::ExpForNextLevel();
    if (LevelNumText) LevelNumText->text = std::to_string(GameData::Level());
    if (ExpText) ExpText->text = RoundedText(current) + "/" + RoundedText(next);
    // A level without a bar (the last one) reads as full rather than dividing by zero.
    if (LevelProgressSlider) LevelProgressSlider->SetValue(next > 0 ? current / next : 1);
    RefreshFuel();
    if (PlayerNameText) RefreshPlayer();
}

// Bar i stands for unit i + 1: with 2 units, bars 0 and 1 are full and the others empty. An empty
// slot in the list is skipped but keeps its place in the count.
void TopBar::RefreshFuel() {
    int fuel = GameData::Fuel();
    for (std::size_t i = 0; i < FuelBars.size(); ++i) {
        Image* bar = FuelBars[i].get();
        if (!bar) continue;
        // The blink from an earlier refresh never ends by itself. It has to be stopped before the
        // colour is reset, or it would go on fading the bar and a second blink would be added to
        // it.
        Tweens::Kill(*bar);
        bar->sprite = EmptyFuelBar;
        bar->color = Color::white();
        // An empty bar stays white and still, so at 0 fuel nothing blinks.
        if (static_cast<int>(i) >= fuel) continue;
        bar->sprite = FullFuelBar;
        // At or below LowFuel every full bar takes the warning colour and blinks, not just the
        // last one.
        if (fuel <= LowFuel) {
            bar->color = LowFuelColor;
            // Blinks in real time, so a paused game still shows the warning.
            Tweens::Fade(*bar, 0.5f, 1).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
        }
    }
}

// Relies on Refresh having checked PlayerNameText; only the id text is optional here.
void TopBar::RefreshPlayer() {
    PlayerNameText->text = GameData::PlayerName();
    if (PlayerID) {
        PlayerID->text = "(" + Services::localization().Get("friend_id") + ": " + GameData::UserID() + ")";
    }
}

// The buttons swap even when there is no PausePanel, and Unpause swaps them back in the same way.
void TopBar::Pause() {
    SetActive(PauseButton, false);
    SetActive(BackButton, true);
    if (PausePanel::Instance) PausePanel::Instance->Show();
}

void TopBar::Unpause() {
    SetActive(PauseButton, true);
    SetActive(BackButton, false);
    if (PausePanel::Instance) PausePanel::Instance->Hide();
}

void TopBar::Describe(ComponentClass<TopBar>& c) {
    c.Field("PauseButton", &TopBar::PauseButton)
        .Field("BackButton", &TopBar::BackButton)
        .Field("PlayerNameText", &TopBar::PlayerNameText)
        .Field("PlayerID", &TopBar::PlayerID)
        .Field("AvatarImage", &TopBar::AvatarImage)
        .Field("LevelNumText", &TopBar::LevelNumText)
        .Field("ExpText", &TopBar::ExpText)
        .Field("LevelProgressSlider", &TopBar::LevelProgressSlider)
        .Field("FullFuelBar", &TopBar::FullFuelBar)
        .Field("EmptyFuelBar", &TopBar::EmptyFuelBar)
        .Field("FuelBars", &TopBar::FuelBars)
        .Field("MoneyValue", &TopBar::MoneyValue)
        .Field("ShopPanel", &TopBar::ShopPanel)
        .Field("MultiplayerData", &TopBar::MultiplayerData)
        .Field("PlayersCount", &TopBar::PlayersCount)
        .Field("RoomName", &TopBar::RoomName)
        .Operation("Pause", &TopBar::Pause)
        .Operation("Unpause", &TopBar::Unpause);
}

}  // namespace crumple
