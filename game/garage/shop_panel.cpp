/*
 * Opens and hides the shop row and restarts its slide, and gives fuel in return for a rewarded ad.
 * The slide and the ad both finish in callbacks, which hold a Ref and check it before touching the
 * component.
 */
#include "game/garage/shop_panel.h"

#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "platform/engine/component_class.h"
#include "platform/tween.h"

namespace crumple {

void ShopPanel::OpenShop() {
    gameObject().SetActive(true);
    // A panel that is already active need not get another OnEnable, so the row is reset here too;
    // a second reset just replaces the running slide.
    ResetShopScroll();
}

void ShopPanel::HideShop() { gameObject().SetActive(false); }

// The row slides in from the left; the spacing changes and back so the list lays out anew.
void ShopPanel::ResetShopScroll() {
    if (!contentPanel) return;
    ListLayout& layout = *contentPanel;
    auto* rt = layout.GetComponent<RectTransform>();
    if (!rt) return;
    // Scrolling stays off until the slide completes, so a drag cannot compete with the tween for
    // the row's position.
    if (scrollRect) scrollRect->setEnabled(false);
    layout.spacing = 19;
    Tweens::Kill(*rt);
    rt->anchoredPosition.x = SlideFrom;
    Ref<ShopPanel> self(this);
    Ref<ListLayout> list(&layout);
    Tweens::AnchorPosX(*rt, 0, SlideTime).SetUpdate(true).OnComplete([self, list] {
        if (list) list->spacing = 20;
        if (self && self->scrollRect) self->scrollRect->setEnabled(true);
    });
}

void ShopItem::FreeFuel() {
    // Without a connection the popup takes the ad's place and no fuel is given.
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    Ref<ShopItem> self(this);
    // Fuel is given only from this callback, not when the ad is requested.
    AdController::ShowRewarded("[ShopItem].FreeFuel()", [self] {
        if (self) self->CompleteMethodFreeFuel();
    });
}

void ShopItem::CompleteMethodFreeFuel() {
    GameData::setFuel(GameConstants::FreeFuelReward + 10);
    TopBar::UpdateTopBar();
}

void ShopPanel::Describe(ComponentClass<ShopPanel>& c) {
    c.Field("scrollRect", &ShopPanel::scrollRect)
        .Field("contentPanel", &ShopPanel::contentPanel)
        .Field("Divider", &ShopPanel::Divider)
        .Operation("OpenShop", &ShopPanel::OpenShop)
        .Operation("HideShop", &ShopPanel::HideShop);
}

void ShopItem::Describe(ComponentClass<ShopItem>& c) {
    c.Operation("FreeFuel", &ShopItem::FreeFuel);
}

}  // namespace crumple
