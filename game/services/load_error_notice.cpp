/*
 * Shows the scene loader's last refused map when the garage starts, and clears that record when
 * the player closes the notice. Until then the record stays with the loader, so a later start
 * shows it again.
 */
#include "game/services/load_error_notice.h"

#include "game/services/scene_loader.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/services.h"

namespace crumple {

void LoadErrorNotice::Start() {
    const std::optional<RefusedScene>& refused = SceneLoader::LastRefused();
    // Set both ways, so a panel left visible in the scene is hidden when there is nothing to tell.
    if (panel) panel->SetActive(refused.has_value());
    if (!refused) return;
    if (title) title->text = Format(Services::localization().Get("map_load_failed"), refused->scene);
    if (details) {
        // Only the first fault is spelled out; with three, the added line counts the other 2.
        details->text = refused->problems.front();
        if (refused->problems.size() > 1) {
            details->text += "\n" + Format(Services::localization().Get("map_load_more_faults"),
                                           static_cast<int>(refused->problems.size() - 1));
        }
    }
}

void LoadErrorNotice::Close() {
    SceneLoader::ForgetRefused();
    if (panel) panel->SetActive(false);
}

void LoadErrorNotice::Describe(ComponentClass<LoadErrorNotice>& c) {
    c.Field("panel", &LoadErrorNotice::panel)
        .Field("title", &LoadErrorNotice::title)
        .Field("details", &LoadErrorNotice::details)
        .Operation("Close", &LoadErrorNotice::Close);
}

}  // namespace crumple
