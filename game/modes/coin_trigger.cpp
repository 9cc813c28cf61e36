#include "game/modes/coin_trigger.h"

#include "game/modes/coins_container.h"
#include "platform/engine/component_class.h"

namespace crumple {

void CoinTrigger::OnTriggerEnter(Collider& other) {
    Rigidbody* rb = other.attachedRigidbody();
    GameObject& toucher = rb ? rb->gameObject() : other.gameObject();
    if (collected_ || !toucher.CompareTag("Player")) return;
    collected_ = true;  // several colliders of one car may enter in the same step
    if (CoinsContainer::Instance) CoinsContainer::Instance->CoinCollected(CoinNumber);
    Destroy(&gameObject());
}

void CoinTrigger::Describe(ComponentClass<CoinTrigger>& c) { c.Field("CoinNumber", &CoinTrigger::CoinNumber); }

}  // namespace crumple
