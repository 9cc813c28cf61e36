#include "game/garage/garage_canvas.h"

#include "game/progression/session_data.h"
#include "game/services/anaytics.h"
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

}  // namespace crumple
