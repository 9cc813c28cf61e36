#include "game/services/disable_if_graphic_lower_than.h"

#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"

namespace crumple {

void DisableIfGraphicLowerThan::Awake() { Apply(); }

void DisableIfGraphicLowerThan::Apply() { gameObject().SetActive(GameData::GraphicQuality() >= graphicSetting); }

void DisableIfGraphicLowerThan::ApplyAll() {
    // Hidden ones included: their objects are inactive, so only a visit of every component
    // reaches them.
    VisitAllComponents([](Component* c) {
        if (auto* optional = dynamic_cast<DisableIfGraphicLowerThan*>(c)) optional->Apply();
        return false;
    });
}

void DisableIfGraphicLowerThan::Describe(ComponentClass<DisableIfGraphicLowerThan>& c) {
    c.Field("graphicSetting", &DisableIfGraphicLowerThan::graphicSetting);
}

}  // namespace crumple
