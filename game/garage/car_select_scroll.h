#pragma once
// The garage's car list: a horizontal scroll list of car buttons, one per display car, in the
// order of its content's children. It marks the chosen car, locks the cars not owned, keeps
// the new-car badges and the "n/N" counter, and scrolls to the car on display.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarSelectItem;

class CarSelectScroll : public Component {
public:
    static void Describe(ComponentClass<CarSelectScroll>& c);
    static inline CarSelectScroll* Instance = nullptr;

    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> contentPanel;
    std::vector<Ref<CarSelectItem>> _carSelectItems;

    void OnEnable() override;

    void SelectCar(CarSelectItem& item);
    void ResetCarItems();
    void SetCarNum();
    void MoveCarSliderToSelectedCarIndex(const std::string& selectedCarName);
    void CheckCarNewBadge();
    void CheckCarLock();

    // Shared with the first-car list: the buttons under a content panel in order, the owned
    // and locked frames, and the scroll to one button (the first one when none has the name).
    static std::vector<Ref<CarSelectItem>> CollectItems(const Ref<RectTransform>& content);
    static void ResetItems(const std::vector<Ref<CarSelectItem>>& items);
    static CarSelectItem* ScrollTo(const Ref<ScrollRect>& scroll, const std::vector<Ref<CarSelectItem>>& items,
                                   const std::string& carName);

private:
    std::string CountText(const CarSelectItem& item) const;
};

}  // namespace crumple
