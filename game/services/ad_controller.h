#pragma once
// The game's side of advertising. For now it starts the ad service and switches
// return-to-app ads; banners, interstitials and rewarded ads come with the advertising work.
namespace crumple {

class AdController {
public:
    static void Init();
    static void EnableReturnAds();
    static void DisableReturnAds();
};

}  // namespace crumple
