#pragma once
// One colour swatch of the paint window, made from a paint record. Pressing it previews the
// colour on the displayed car; its frame marks the swatch being previewed.
#include "game/vehicle/paint_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class PaintItem : public Component {
public:
    static void Describe(ComponentClass<PaintItem>& c);

    int Id = 0;
    float ItemPrice = 5000;
    Color PaintColor = Color::white();
    Ref<Image> ItemBack;                // tinted with the colour
    Ref<GameObject> InstalledItemBack;  // the selection frame
    Ref<GameObject> ClosedItemBack;
    PaintData _paintData;

    void Init(const PaintData& paintData);
    void SelectItem();
    void DeselectItem() { HideInstalledBack(); }
    void ResetItem();
    void ShowInstalledBack();
    void HideInstalledBack();
};

}  // namespace crumple
