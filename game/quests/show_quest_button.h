#pragma once
// The garage's button that opens the quest window; it pulses between its own colour and
// green while a reward waits.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ShowQuestButton : public Component {
public:
    static void Describe(ComponentClass<ShowQuestButton>& c);
    static inline const Color kWaiting{0, 1, 0, 1};

    Ref<Image> btnImage;  // scene-configured

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetActive(bool hasUncollQuests);
    void ShowQuestsWindow();

private:
    int listener_ = 0;
    Color restColor_ = Color::white();
};

}  // namespace crumple
