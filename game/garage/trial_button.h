#pragma once
// What a trial button of a series window shows: its number, up to three stars, a green number
// back at three stars, and the lock of a trial the series' stars do not open yet. The mission
// and derby buttons (NEWFREEMODETrialItem, DerbyTrialItem) differ in their ids, their stars
// key, their lock requirement and their start.
#include "platform/engine.h"
#include "platform/engine/component_class.h"
#include "platform/ui.h"

namespace crumple {

class TrialButton : public Component {
public:
    int TrialId = 1;
    Color StarOn{1, 0.78f, 0.1f, 1};
    Color StarOff{0.22f, 0.23f, 0.28f, 1};
    Ref<Image> Star1, Star2, Star3;
    Ref<Text> TrialIdText;
    Ref<Image> NumBackImage;
    Color NumBackBlack{0.08f, 0.09f, 0.11f, 1};
    Color NumBackGreen{0.16f, 0.62f, 0.2f, 1};
    Ref<GameObject> LockItem;
    Ref<Text> LockStarsValue;

    void SetTrialId(int id) { TrialId = id; }
    // Locks the trial when it has no star of its own and `overallStarsCount` (the whole
    // series' stars) is below its requirement.
    void SetTrialAvailability(int overallStarsCount);
    void SetAvailability(int starsCount, int overallStarsCount);
    void ResetStars();  // shows the trial's stars as stored now
    bool Locked() const { return LockItem && LockItem->activeSelf(); }

    virtual int StarsCount() const = 0;
    virtual int ShownNumber() const = 0;  // the number on the button
    virtual int RequiredStars() const = 0;

    void OnEnable() override;  // shows the stars as stored

protected:
    void ShowStars(int stars);
    template <typename T>
    static void DescribeFace(ComponentClass<T>& c) {
        c.Field("TrialId", &TrialButton::TrialId)
            .Field("StarOn", &TrialButton::StarOn)
            .Field("StarOff", &TrialButton::StarOff)
            .Field("Star1", &TrialButton::Star1)
            .Field("Star2", &TrialButton::Star2)
            .Field("Star3", &TrialButton::Star3)
            .Field("TrialIdText", &TrialButton::TrialIdText)
            .Field("NumBackImage", &TrialButton::NumBackImage)
            .Field("NumBackBlack", &TrialButton::NumBackBlack)
            .Field("NumBackGreen", &TrialButton::NumBackGreen)
            .Field("LockItem", &TrialButton::LockItem)
            .Field("LockStarsValue", &TrialButton::LockStarsValue)
            .Operation("ResetStars", &TrialButton::ResetStars);
    }
};

}  // namespace crumple
