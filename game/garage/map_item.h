#pragma once
// One map button of the selection chain (a free ride, a ramp-jump arena or a derby arena):
// the coins found on the map and its best jump and launch speed, and the start of the map.
#include <string>

#include "game/progression/session_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class OpenMapItem : public Component {
public:
    static void Describe(ComponentClass<OpenMapItem>& c);

    std::string MapName;  // the scene to load
    // Where the garage returns to after the play; Derby makes the start a free derby.
    SessionData::LastMapChoosePosition MapPosition = SessionData::LastMapChoosePosition::MainPage;
    Ref<Text> CurrentCoinsCollectedText;
    Ref<Text> TotalCoinsText;
    Ref<Text> bestJumpDistanceText;
    Ref<Text> bestLaunchSpeedText;

    void Awake() override;  // when the button first shows
    void LoadMap();  // its button

    static float BestJumpDistance(const std::string& map);
    static float BestLaunchSpeed(const std::string& map);
};

}  // namespace crumple
