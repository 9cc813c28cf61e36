/*
 * Builds the trial buttons of one series and reveals them in sequence each time the window shows.
 * Awake sums the stored stars, spawns the buttons hidden and writes the totals; OnEnable then
 * slides the picture in and starts Reveal, and OnDisable hides the buttons so that the next
 * showing starts afresh. TrialsItems links these steps: Spawn fills it, Reveal and OnDisable walk
 * it. Awake must come before OnEnable, which needs the picture's recorded rest position.
 */
#include "game/garage/series_page.h"

#include <algorithm>

#include "game/garage/newfreemode_trial_item.h"
#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace crumple {
namespace {

constexpr float kPreviewSeconds = 0.5f;
constexpr float kFirstButtonDelay = 0.5f;
constexpr float kButtonInterval = 0.05f;

}  // namespace

void InfoSerieTrialsPage::Awake() {
    TrialsItems.clear();
    const TrialSeries& series = TrialSeries::Of(TrialMap);
    SeriesProgress progress = ProgressOf(series);
    if (_mustSpawnContent) Spawn(progress.stars);
    if (completedPercentText) completedPercentText->text = PercentText(progress.stars, series.count);
    if (currentStarsCount) currentStarsCount->text = std::to_string(progress.stars);
    if (totalStarsCount) totalStarsCount->text = "/" + std::to_string(series.count * 3);
    // Taken before OnEnable first shifts the picture; a position read during a slide would become
    // a wrong end point.
    if (SeriePreview) previewRest_ = SeriePreview->anchoredPosition;
}

void InfoSerieTrialsPage::Spawn(int overallStars) {
    if (!Content) return;
    const TrialSeries& series = TrialSeries::Of(TrialMap);
    for (int i = 0; i < series.count; ++i) {
        GameObject* go = Assets::Instantiate(TrialsPrefab);
        if (!go) return;  // the catalogue has logged the missing template
        go->transform().SetParent(&Content->transform(), false);
        TrialButton* button = go->GetComponent<TrialButton>();
        // Further copies of the same template would fail alike, so the first failure ends the
        // spawning and leaves the content's width as it was.
        if (!button) {
            Log::Error(TrialsPrefab + ": no trial button on the template");
            Destroy(go);
            return;
        }
        // The id, and the map of a mission button, go in before the name and the lock, which are
        // worked out through the button's own virtual methods.
        button->SetTrialId(series.firstId + i);
        if (auto* mission = dynamic_cast<NEWFREEMODETrialItem*>(button)) mission->SetTrialMap(TrialMap);
        go->name = "Trial" + std::to_string(button->ShownNumber());
        button->SetTrialAvailability(overallStars);
        if (auto* rt = go->GetComponent<RectTransform>()) Place(*rt, i);
        TrialsItems.emplace_back(button);
        go->SetActive(false);
    }
    // Rounds up so that a part-filled column still gets its width: 15 trials in 2 rows make 16 / 2
    // = 8 columns, and with the default cells 8 * 134 + 14 = 1086.
    int columns = (series.count + gridRows - 1) / std::max(gridRows, 1);
    Content->sizeDelta.x = static_cast<float>(columns) * (cellSize.x + cellSpacing) + cellSpacing;
}

void InfoSerieTrialsPage::Place(RectTransform& button, int index) const {
    int rows = std::max(gridRows, 1);
    // Columns fill first: with 2 rows and the default cells, index 5 is column 2, row 1, so x = 14
    // + 2 * 134 = 282 and y = -14 - 134 = -148.
    float x = cellSpacing + static_cast<float>(index / rows) * (cellSize.x + cellSpacing);
    float y = -cellSpacing - static_cast<float>(index % rows) * (cellSize.y + cellSpacing);
    button.Place({0, 1}, {x, y}, cellSize);
}

void InfoSerieTrialsPage::OnEnable() {
    if (RectTransform* preview = SeriePreview.get()) {
        // A slide left over from an earlier showing would pull at the same position as the new
        // one.
        Tweens::Kill(*preview);
        preview->anchoredPosition = {previewRest_.x - previewSlide, previewRest_.y};
        Tweens::AnchorPos(*preview, previewRest_, kPreviewSeconds);
    }
    StartCoroutine(Reveal());
}

Routine InfoSerieTrialsPage::Reveal() {
    co_await RealSeconds{kFirstButtonDelay};
    for (const Ref<TrialButton>& button : TrialsItems) {
        // A button destroyed since Spawn is passed over without using up an interval.
        if (!button) continue;
        button->gameObject().SetActive(true);
        co_await RealSeconds{kButtonInterval};
    }
}

void InfoSerieTrialsPage::OnDisable() {
    for (const Ref<TrialButton>& button : TrialsItems) {
        if (button) button->gameObject().SetActive(false);
    }
}

void InfoSerieTrialsPage::Describe(ComponentClass<InfoSerieTrialsPage>& c) {
    c.Template("TrialsPrefab", &InfoSerieTrialsPage::TrialsPrefab)
        .Field("Content", &InfoSerieTrialsPage::Content)
        .Field("SeriePreview", &InfoSerieTrialsPage::SeriePreview)
        .Enum("TrialMap", &InfoSerieTrialsPage::TrialMap, kTrialMapNames)
        .Field("completedPercentText", &InfoSerieTrialsPage::completedPercentText)
        .Field("currentStarsCount", &InfoSerieTrialsPage::currentStarsCount)
        .Field("totalStarsCount", &InfoSerieTrialsPage::totalStarsCount)
        .Field("_mustSpawnContent", &InfoSerieTrialsPage::_mustSpawnContent)
        .Field("gridRows", &InfoSerieTrialsPage::gridRows)
        .Field("cellSize", &InfoSerieTrialsPage::cellSize)
        .Field("cellSpacing", &InfoSerieTrialsPage::cellSpacing)
        .Field("previewSlide", &InfoSerieTrialsPage::previewSlide);
}

}  // namespace crumple
