#include "game/services/ads_label.h"

#include "game/progression/game_data.h"

namespace crumple {

void AdsLabel::Start() { StartCoroutine(Probe()); }

// The answer comes a frame later, as a web probe's would; the device's own check stands in
// for the request, since the game talks to nothing outside this machine.
Routine AdsLabel::Probe() {
    co_await NextFrame();
    if (!GameData::CheckInternetAvailability()) gameObject().SetActive(false);
}

}  // namespace crumple
