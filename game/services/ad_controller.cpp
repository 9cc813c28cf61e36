#include "game/services/ad_controller.h"

#include "platform/services.h"

namespace crumple {

void AdController::Init() { Services::ads().Initialize(); }
void AdController::EnableReturnAds() { Services::ads().SetReturnAdsEnabled(true); }
void AdController::DisableReturnAds() { Services::ads().SetReturnAdsEnabled(false); }

}  // namespace crumple
