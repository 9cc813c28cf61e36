#pragma once
// The garage's records panel: driven distance, best combo, crash, drift and jump, players
// destroyed and quests completed. It refreshes whenever it is shown or enabled.
#include <array>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class PlayerStats : public Component {
public:
    static void Describe(ComponentClass<PlayerStats>& c);
    static inline PlayerStats* Instance = nullptr;

    // Scene-configured; a text left unset is skipped.
    Ref<Text> _drivenStat;
    Ref<Text> _bestComboStat;
    Ref<Text> _bestCrashStat;
    Ref<Text> _bestDriftStat;
    Ref<Text> _bestJumpStat;
    Ref<Text> _playersDestroyedStat;
    Ref<Text> _questsCompletedStat;

    void OnEnable() override;
    void Show();
    void Hide();

    // The texts of the seven records, in the order of the fields above.
    static std::array<std::string, 7> Values();

private:
    // Rolls each configured text to its value over a second, in scrambled upper-case letters.
    void Refresh();
};

}  // namespace crumple
