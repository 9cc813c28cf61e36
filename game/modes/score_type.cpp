/*
 * Maps a stunt kind to the words its popup shows, partly through the localization service and
 * partly as fixed English text.
 */
#include "game/modes/score_type.h"

#include "platform/services.h"

namespace crumple {

std::string PopupTitle(scoretype type) {
    switch (type) {
        case scoretype::drift: return Services::localization().Get("scores_drift");
        case scoretype::crash: return Services::localization().Get("scores_crash");
        case scoretype::airtime: return Services::localization().Get("scores_airtime");
        case scoretype::barrelroll: return "BARREL ROLL!";
        case scoretype::flip: return "FLIP!";
        case scoretype::launchspeed: return Services::localization().Get("scores_launch");
    }
    // Reached by a number that names no kind; the title is then empty.
    return {};
}

}  // namespace crumple
