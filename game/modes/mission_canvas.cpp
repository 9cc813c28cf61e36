#include "game/modes/mission_canvas.h"

#include "platform/engine/component_class.h"

#include <cmath>
#include <cstdio>

namespace crumple {
namespace {

void SetAll(const std::vector<Ref<GameObject>>& list, bool active) {
    for (const auto& go : list) {
        if (go) go->SetActive(active);
    }
}

}  // namespace

std::string MissionCanvas::RaceTimeText(float seconds) {
    // Hours are not shown; the hundredths are cut, not rounded, as a clock shows them.
    long long hundredths = seconds > 0 ? static_cast<long long>(std::floor(static_cast<double>(seconds) * 100)) : 0;
    int ff = static_cast<int>(hundredths % 100);
    int ss = static_cast<int>(hundredths / 100 % 60);
    int mm = static_cast<int>(hundredths / 6000 % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", mm, ss, ff);
    return text;
}

void MissionCanvas::UpdateTimerText(float time) {
    if (Instance && Instance->MissionTimer) Instance->MissionTimer->text = RaceTimeText(time);
}

void MissionCanvas::ShowThings2Hide() {
    if (Instance) SetAll(Instance->Things2Hide, true);
}

void MissionCanvas::HideThings2Hide() {
    if (Instance) SetAll(Instance->Things2Hide, false);
}

void MissionCanvas::ShowGameOverThings() {
    if (Instance) SetAll(Instance->Things2HideAtGameOver, true);
}

void MissionCanvas::HideGameOverThings() {
    if (Instance) SetAll(Instance->Things2HideAtGameOver, false);
}

void MissionCanvas::Describe(ComponentClass<MissionCanvas>& c) {
    c.Field("MissionTimer", &MissionCanvas::MissionTimer)
        .Field("Things2Hide", &MissionCanvas::Things2Hide)
        .Field("Things2HideAtGameOver", &MissionCanvas::Things2HideAtGameOver);
}

}  // namespace crumple
