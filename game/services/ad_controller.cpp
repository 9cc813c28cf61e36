#include "game/services/ad_controller.h"

#include "game/progression/game_data.h"
#include "game/services/no_internet_popup.h"
#include "platform/services.h"

namespace crumple {

void AdController::Init() { Services::ads().Initialize(); }
void AdController::EnableReturnAds() { Services::ads().SetReturnAdsEnabled(true); }
void AdController::DisableReturnAds() { Services::ads().SetReturnAdsEnabled(false); }

bool AdController::ShowRewarded(const std::string& placement, std::function<void()> onReward) {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return false;
    }
    Services::ads().ShowRewarded(placement, std::move(onReward));
    return true;
}

}  // namespace crumple
