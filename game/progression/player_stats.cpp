#include "game/progression/player_stats.h"

#include <algorithm>
#include <cmath>

#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"
#include "platform/tween.h"

namespace crumple {
namespace {

constexpr float kRollSeconds = 1.0f;

// A float shown as a whole number, truncated toward zero; a value out of the integer range
// (only a damaged store holds one) shows as the nearest end of that range.
std::string TruncatedText(float value) {
    if (std::isnan(value)) return "0";
    double whole = std::clamp(std::trunc(static_cast<double>(value)), -2147483648.0, 2147483647.0);
    return std::to_string(static_cast<long long>(whole));
}

}  // namespace

void PlayerStats::OnEnable() { Refresh(); }

void PlayerStats::Show() {
    gameObject().SetActive(true);
    Refresh();
}

void PlayerStats::Hide() { gameObject().SetActive(false); }

std::array<std::string, 7> PlayerStats::Values() {
    return {
        TruncatedText(GameData::DrivenRecord()),
        std::to_string(GameData::BestCombo()),
        std::to_string(GameData::BestCrash()),
        std::to_string(GameData::BestDrift()),
        std::to_string(GameData::BestJump()),
        std::to_string(GameData::PlayersDestroyed()),
        std::to_string(GameData::QuestsCompleted()),
    };
}

void PlayerStats::Refresh() {
    const std::array<Ref<Text>*, 7> texts = {&_drivenStat,   &_bestComboStat,        &_bestCrashStat,
                                             &_bestDriftStat, &_bestJumpStat,        &_playersDestroyedStat,
                                             &_questsCompletedStat};
    std::array<std::string, 7> values = Values();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Text* text = texts[i]->get();
        if (!text) continue;
        Tweens::Kill(*text);
        // Unscaled, so the panel rolls its numbers whatever the game's time scale.
        Tweens::TypeText(*text, values[i], kRollSeconds, true).SetUpdate(true);
    }
}

void PlayerStats::Describe(ComponentClass<PlayerStats>& c) {
    c.Field("_drivenStat", &PlayerStats::_drivenStat)
        .Field("_bestComboStat", &PlayerStats::_bestComboStat)
        .Field("_bestCrashStat", &PlayerStats::_bestCrashStat)
        .Field("_bestDriftStat", &PlayerStats::_bestDriftStat)
        .Field("_bestJumpStat", &PlayerStats::_bestJumpStat)
        .Field("_playersDestroyedStat", &PlayerStats::_playersDestroyedStat)
        .Field("_questsCompletedStat", &PlayerStats::_questsCompletedStat)
        .Operation("Show", &PlayerStats::Show)
        .Operation("Hide", &PlayerStats::Hide);
}

}  // namespace crumple
