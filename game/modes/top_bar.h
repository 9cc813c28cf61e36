#pragma once
// The play screen's top bar: money, level and experience, the fuel gauge, the player's name
// and id, the pause button (and its counterpart while paused) and, online, the room's name
// and player count. Everything that changes money, experience or fuel during play calls
// UpdateTopBar; the static operations act on the scene's bar and do nothing without one.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class TopBar : public Component {
public:
    static void Describe(ComponentClass<TopBar>& c);
    static inline TopBar* Instance = nullptr;

    // Scene-configured.
    Ref<GameObject> PauseButton;
    Ref<GameObject> BackButton;
    Ref<Text> PlayerNameText;  // absent in some scenes: the player block is skipped
    Ref<Text> PlayerID;
    Ref<Image> AvatarImage;
    Ref<Text> LevelNumText;
    Ref<Text> ExpText;
    Ref<Slider> LevelProgressSlider;
    std::string FullFuelBar = "fuel_full";
    std::string EmptyFuelBar = "fuel_empty";
    std::vector<Ref<Image>> FuelBars;  // one per fuel unit
    Ref<Text> MoneyValue;
    Ref<GameObject> ShopPanel;
    Ref<GameObject> MultiplayerData;
    Ref<Text> PlayersCount;
    Ref<Text> RoomName;

    // Fuel at or below this makes the full bars blink red.
    static constexpr int LowFuel = 2;
    static inline const Color LowFuelColor{1, 0.15f, 0.1f, 1};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ShowTopBar();
    static void HideTopBar();
    static void UpdateTopBar();
    static void UpdateMultiplayer(const std::string& playersCount, const std::string& roomName);
    static void HideShop();

    // Buttons.
    void Pause();
    void Unpause();

private:
    int damageListener_ = 0;
    void Refresh();
    void RefreshFuel();
    void RefreshPlayer();
};

}  // namespace crumple
