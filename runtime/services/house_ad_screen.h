#pragma once
// The simulated ad network's screen: a persistent canvas "HouseAds" above every other one,
// with the bottom banner and the full-screen card of an interstitial, return-to-app or
// rewarded house ad (templates "Ads/Banner" and "Ads/HouseAd"). A card counts down in real
// time; an interstitial can be closed once its count ends, a rewarded one at any time, and it
// pays only when its count has run out.
#include <functional>

#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "runtime/services/house_ad_pictures.h"

namespace crumple {

class HouseAdScreen : public Component {
public:
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        float seconds = 5;
        std::function<void()> onWatched;  // the count ran out
        std::function<void()> onClosed;
    };

    // The screen with its banner and card built and hidden; nullptr (logged) when a template
    // is missing from the content.
    static HouseAdScreen* Create();

    void Open(Ad ad, const HouseAdCreative& creative);
    bool isOpen() const;
    // The card's close button: refused (false) while an interstitial still counts down.
    bool Close();

    // The banner, serving the creatives in turn, a new one every bannerRefreshSeconds.
    void ShowBanner();
    void HideBanner();
    bool bannerShown() const;

    void Update() override;

    float bannerRefreshSeconds = 20;

private:
    void ShowCount();
    static void Fill(GameObject* view, const HouseAdCreative& creative);

    GameObject* banner_ = nullptr;
    GameObject* card_ = nullptr;
    Ad ad_;
    float left_ = 0;
    bool watched_ = false;
    float bannerAge_ = 0;
    std::size_t bannerCreative_ = 0;
};

}  // namespace crumple
