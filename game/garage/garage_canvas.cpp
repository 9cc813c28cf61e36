#include "game/garage/garage_canvas.h"

#include "game/progression/session_data.h"
#include "game/services/anaytics.h"
#include "game/services/scene_loader.h"
#include "platform/engine/component_class.h"
#include "platform/prefs.h"

namespace crumple {

void GarageCanvas::Start() {
    if (!PrefsArray::GetBool("FirstGarageLoad")) {
        PrefsArray::SetBool("FirstGarageLoad", true);
        Anaytics::FirstSuccessfulGarageLoad();
    }
    if (SessionData* session = SessionData::Instance) {
        ++session->GarageSceneLoads;
        session->MultiplayerMode = false;
        session->IsDerbyMultiplayerMode = false;
        session->IsDerbyMode = false;
        session->StartMission = false;
        session->IsStartDerbyTrial = false;
        session->IsTestDrive = false;
    }
}

void GarageCanvas::TestDrive() {
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("TestTrack");
}

void GarageCanvas::StartFreeRide(const std::string& map) {
    if (SessionData* session = SessionData::Instance) {
        session->StartMission = false;
        session->LastMap = SessionData::LastMapChoosePosition::Garage;
    }
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(map);
}

void GarageCanvas::Describe(ComponentClass<GarageCanvas>& c) {
    c.Operation("TestDrive", &GarageCanvas::TestDrive).Operation("StartFreeRide", &GarageCanvas::StartFreeRide);
}

}  // namespace crumple
