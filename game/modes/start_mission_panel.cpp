/*
 * Fills a trial's start panel from its MissionController and passes the button presses on.
 * ShowStartMissionPanel remembers the controller, writes the rewards, hides the rows of those
 * already earned and then writes the title and limits, in one form for normal play and another for
 * the tutorial. StartMissionButton acts on the remembered controller, so it has an effect only
 * after the panel was shown for a trial. PreStartMission goes through MissionCanvas instead and
 * needs no controller.
 */
#include "game/modes/start_mission_panel.h"

#include <cstdio>

#include "game/modes/mission_canvas.h"
#include "game/modes/mission_controller.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/services.h"

namespace crumple {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A reward's row: the object its text sits in.
void ShowRow(const Ref<Text>& reward, bool show) {
    if (!reward) return;
    // The whole row is switched, so whatever sits beside the text goes with it; a text without a
    // parent is switched alone.
    Transform* row = reward->transform().parent();
    (row ? row->gameObject() : reward->gameObject()).SetActive(show);
}

std::string Word(std::string_view id) { return Services::localization().Get(id); }

}  // namespace

std::string StartMissionPanel::LimitText(int seconds) {
    char text[32];
    // The last pair is a fixed 00, not a measured part. Minutes never roll over into hours: 3600 s
    // reads "60:00:00".
    std::snprintf(text, sizeof text, "%02d:%02d:00", seconds / 60, seconds % 60);
    return text;
}

void StartMissionPanel::ShowStartMissionPanel(MissionController& mc) {
    controller_ = &mc;
    gameObject().SetActive(true);
    if (_animator) _animator->Play("Show");
    // The stored stars decide which rewards are left: with 1 star the first row goes and the other
    // two stay, with 3 all are hidden. This holds for the tutorial's trial as well, as the rows
    // are set before the two cases part.
    int stored = mc.StoredStars();
    SetText(Reward1, RoundedText(mc.Mission_Reward1));
    SetText(Reward2, RoundedText(mc.Mission_Reward2));
    SetText(Reward3, RoundedText(mc.Mission_Reward3));
    ShowRow(Reward1, stored <= 0);
    ShowRow(Reward2, stored < 2);
    ShowRow(Reward3, stored < 3);
    if (GameData::IsPreTutorialCompleted()) {
        SetText(Title, Format(Word("mission_trialnum"), mc.MissionId));
        // The first star's text is a phrase, not a time; only the second and third have limits.
        SetText(Time1, Word("mission_end"));
        SetText(Time2, LimitText(mc.Mission_Time2));
        SetText(Time3, LimitText(mc.Mission_Time3));
        return;
    }
    // The tutorial's trial: one reward, no limits.
    SetText(Title, Word("start"));
    SetText(Time1, "");
    SetText(Time3, "");
    // The middle time text has no limit to show here, so it carries the reward's wording.
    SetText(Time2, Format(Word("reward"), mc.MissionId));
    SetActive(Star3, false);
    SetActive(Star1, false);
    SetActive(SpObject, false);
}

void StartMissionPanel::HideStartMissionPanel() { gameObject().SetActive(false); }

// Does nothing until a trial has been shown, as there is no controller before that.
void StartMissionPanel::StartMissionButton() {
    if (controller_) controller_->StartMission();
}

void StartMissionPanel::PreStartMission() {
    if (MissionCanvas::Instance) MissionCanvas::Instance->PreStartMission();
}

void StartMissionPanel::Describe(ComponentClass<StartMissionPanel>& c) {
    c.Field("Title", &StartMissionPanel::Title)
        .Field("Time1", &StartMissionPanel::Time1)
        .Field("Time2", &StartMissionPanel::Time2)
        .Field("Time3", &StartMissionPanel::Time3)
        .Field("Reward1", &StartMissionPanel::Reward1)
        .Field("Reward2", &StartMissionPanel::Reward2)
        .Field("Reward3", &StartMissionPanel::Reward3)
        .Field("_animator", &StartMissionPanel::_animator)
        .Field("Star1", &StartMissionPanel::Star1)
        .Field("Star3", &StartMissionPanel::Star3)
        .Field("SpObject", &StartMissionPanel::SpObject)
        .Operation("StartMissionButton", &StartMissionPanel::StartMissionButton)
        .Operation("PreStartMission", &StartMissionPanel::PreStartMission);
}

}  // namespace crumple
