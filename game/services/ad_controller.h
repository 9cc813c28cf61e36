#pragma once
// The game's side of advertising: it starts the ad service and switches return-to-app ads.
namespace crumple {

class AdController {
public:
    static void Init();
    static void EnableReturnAds();
    static void DisableReturnAds();
};

}  // namespace crumple
