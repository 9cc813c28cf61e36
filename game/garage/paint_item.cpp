/*
 * Turns a paint record into a swatch and passes a press on to PaintUpgrades, which previews the
 * colour and clears the other frames.
 */
#include "game/garage/paint_item.h"

#include "game/garage/paint_upgrades.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void PaintItem::Init(const PaintData& paintData) {
    _paintData = paintData;
    Id = paintData.id;
    PaintColor = paintData.color;
    // Despite its name this is a divisor: TuningPrice::ItemPrice divides the car's price by it, so
    // a larger value makes a cheaper paint.
    ItemPrice = static_cast<float>(paintData.price);
    if (ItemBack) ItemBack->color = PaintColor;
    gameObject().name = "Paint" + std::to_string(Id);
}

void PaintItem::SelectItem() {
    // PreviewPaint hides the frame of each swatch in the row, this one included, so the frame goes
    // on afterwards.
    if (PaintUpgrades::Instance) PaintUpgrades::Instance->PreviewPaint(*this);
    ShowInstalledBack();
}

void PaintItem::ResetItem() {
    SetActive(ClosedItemBack, false);
    HideInstalledBack();
}

void PaintItem::ShowInstalledBack() { SetActive(InstalledItemBack, true); }
void PaintItem::HideInstalledBack() { SetActive(InstalledItemBack, false); }

void PaintItem::Describe(ComponentClass<PaintItem>& c) {
    c.Field("ItemBack", &PaintItem::ItemBack)
        .Field("InstalledItemBack", &PaintItem::InstalledItemBack)
        .Field("ClosedItemBack", &PaintItem::ClosedItemBack)
        .Operation("SelectItem", &PaintItem::SelectItem);
}

}  // namespace crumple
