#include "game/services/check_admix.h"

#include "game/progression/session_data.h"

namespace crumple {

// Billboards here carry no sound of their own, so there is nothing to mute when they stay.
void CheckAdmix::Start() {
    if (!SessionData::Instance || !SessionData::Instance->ShowAdmixAds) Destroy(&gameObject());
}

}  // namespace crumple
