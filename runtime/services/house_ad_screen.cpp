/*
 * Takes a house ad through its life on screen: Create builds both views hidden, Open fills the
 * card and starts its count, Update runs the count down in unscaled time, and Close hides the card
 * and reports back. The state of the open ad is ad_, left_ and watched_, which Update, Close and
 * ShowCount all read. The banner has its own age counter and goes on changing pictures while a
 * card is open.
 */
#include "runtime/services/house_ad_screen.h"

#include <cmath>
#include <string>

#include "platform/assets.h"
#include "platform/log.h"

namespace crumple {
namespace {

// Gives nullptr when the root, the path or the component is missing, so callers can probe for
// parts a template may lack.
template <class T>
T* Part(GameObject* root, const char* path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

GameObject* Build(const char* path, Transform* parent) {
    GameObject* view = Assets::Instantiate(path);
    if (!view) return nullptr;
    view->transform().SetParent(parent, false);
    view->SetActive(false);
    return view;
}

}  // namespace

HouseAdScreen* HouseAdScreen::Create() {
    GameObject* root = GameObject::Create("HouseAds");
    // Above the loading panel and every popup of the game.
    root->AddComponent<Canvas>()->sortingOrder = 500;
    auto* screen = root->AddComponent<HouseAdScreen>();
    screen->banner_ = Build("Ads/Banner", &root->transform());
    screen->card_ = Build("Ads/HouseAd", &root->transform());
    Button* close = Part<Button>(screen->card_, "Card/CloseButton");
    if (!screen->banner_ || !screen->card_ || !close) {
        Log::Error("ads: the house ad templates \"Ads/Banner\" and \"Ads/HouseAd\" (with Card/CloseButton) are "
                   "missing; no ads can be shown");
        // Whatever was built hangs under the root, so a half-made screen goes with it.
        Destroy(root);
        return nullptr;
    }
    // Once whole: the tree moves to the persistent set together.
    DontDestroyOnLoad(root);
    // The listener checks this reference, as the button's click may come when the screen is gone.
    Ref<HouseAdScreen> self(screen);
    close->AddListener([self] {
        if (self) self->Close();
    });
    return screen;
}

// Serves both templates by trying the paths with and without "Card/"; a part that is not found is
// skipped.
void HouseAdScreen::Fill(GameObject* view, const HouseAdCreative& creative) {
    if (auto* picture = Part<Image>(view, "Card/Picture")) picture->texture = creative.picture;
    if (auto* picture = Part<Image>(view, "Picture")) picture->texture = creative.picture;
    for (const char* path : {"Card/Title", "Title"}) {
        if (auto* title = Part<Text>(view, path)) {
            title->text = creative.title;
            title->color = creative.accent;
        }
    }
    for (const char* path : {"Card/Tagline", "Tagline"}) {
        if (auto* tagline = Part<Text>(view, path)) tagline->text = creative.tagline;
    }
}

void HouseAdScreen::Open(Ad ad, const HouseAdCreative& creative) {
    ad_ = std::move(ad);
    // The count must be set before ShowCount, which draws from it. An ad of 0 seconds counts as
    // watched at the next Update.
    left_ = ad_.seconds;
    watched_ = false;
    Fill(card_, creative);
    if (auto* fill = Part<Image>(card_, "Card/Progress/Fill")) fill->color = creative.accent;
    card_->SetActive(true);
    ShowCount();
}

bool HouseAdScreen::isOpen() const { return card_ && card_->activeSelf(); }

bool HouseAdScreen::Close() {
    if (!isOpen()) return false;
    if (ad_.format != AdFormat::Rewarded && !watched_) return false;
    card_->SetActive(false);
    // The callback is taken out and ad_ cleared before the call, so a callback that opens the next
    // ad does not have it wiped afterwards.
    auto closed = std::move(ad_.onClosed);
    ad_ = {};
    if (closed) closed();
    return true;
}

void HouseAdScreen::ShowBanner() {
    const auto& creatives = HouseAdCreatives();
    // The index only grows and is wrapped here: with three creatives, index 3 shows the first
    // again. Showing a hidden banner again keeps its creative and restarts its age.
    Fill(banner_, creatives[bannerCreative_ % creatives.size()]);
    bannerAge_ = 0;
    banner_->SetActive(true);
}

void HouseAdScreen::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

bool HouseAdScreen::bannerShown() const { return banner_ && banner_->activeSelf(); }

void HouseAdScreen::Update() {
    // A refresh time of 0 or less keeps the same creative up.
    if (bannerShown() && bannerRefreshSeconds > 0) {
        bannerAge_ += Time::unscaledDeltaTime();
        if (bannerAge_ >= bannerRefreshSeconds) {
            ++bannerCreative_;
            ShowBanner();
        }
    }
    if (!isOpen() || watched_) return;
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) {
        left_ = 0;
        // Set before the callback; the check above then returns early, so onWatched runs once per
        // ad.
        watched_ = true;
        if (ad_.onWatched) ad_.onWatched();
    }
    ShowCount();
}

void HouseAdScreen::ShowCount() {
    bool rewarded = ad_.format == AdFormat::Rewarded;
    // Rounded up, so 4.2 seconds left reads as 5.
    int seconds = static_cast<int>(std::ceil(left_));
    if (auto* count = Part<Text>(card_, "Card/Countdown")) {
        if (watched_) {
            count->text = rewarded ? "Reward earned" : "";
        } else {
            count->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds) + " s";
        }
    }
    if (auto* fill = Part<Image>(card_, "Card/Progress/Fill")) {
        // Grows from 0 to 1: with 2 of 5 seconds left it is 0.6. An ad without a length shows a
        // full bar instead of dividing by zero.
        fill->fillAmount = ad_.seconds > 0 ? 1 - left_ / ad_.seconds : 1;
    }
    if (Transform* close = card_->transform().Find("Card/CloseButton")) {
        close->gameObject().SetActive(rewarded || watched_);
        if (auto* label = Part<Text>(&close->gameObject(), "Label")) label->text = watched_ ? "CLOSE" : "SKIP";
    }
}

}  // namespace crumple
