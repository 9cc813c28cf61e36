#pragma once
// A series window: one trial button per trial of the series, made once from its template and
// laid out in columns of `gridRows`, locked by the series' stars; the series' percent and
// stars. Each time the window shows, the series picture slides in and the buttons appear one
// by one.
#include <string>
#include <vector>

#include "game/garage/series.h"
#include "game/garage/trial_button.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class InfoSerieTrialsPage : public Component {
public:
    static void Describe(ComponentClass<InfoSerieTrialsPage>& c);

    std::string TrialsPrefab;
    Ref<RectTransform> Content;
    Ref<RectTransform> SeriePreview;
    crumple::TrialMap TrialMap = crumple::TrialMap::NEWFREEMODE;
    std::vector<Ref<TrialButton>> TrialsItems;
    Ref<Text> completedPercentText;
    Ref<Text> currentStarsCount;
    Ref<Text> totalStarsCount;
    bool _mustSpawnContent = true;
    // The buttons' grid (top to bottom, then left to right) and the picture's slide.
    int gridRows = 2;
    Vector2 cellSize{120, 120};
    float cellSpacing = 14;
    float previewSlide = 350;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn(int overallStars);
    void Place(RectTransform& button, int index) const;
    Routine Reveal();
    Vector2 previewRest_{};
};

}  // namespace crumple
