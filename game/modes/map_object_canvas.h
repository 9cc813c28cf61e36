#pragma once
// An icon on the map view for the object it hangs under (the player's car, another
// player's car, the online bonus coin). Its own canvas covers the screen; each frame the icon
// goes where the map camera sees the object, inside the map view's panel, and hides while the
// map view is off or the object is outside it.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MapObjectCanvas : public Component {
public:
    enum class MapObjectType { Player = 0, OtherPlayer = 1, Bonus = 2 };

    static void Describe(ComponentClass<MapObjectCanvas>& c);

    // Scene-configured (the template's).
    Ref<RectTransform> icon;  // empty: the first child
    Ref<Image> outline;       // the ring in the type's colour; empty: the icon's own image
    Ref<Image> iconImage;     // the picture inside the ring
    std::string iconSprite = "circle";
    MapObjectType mapObjectType = MapObjectType::Bonus;
    int sortingBase = 10;     // the canvas draws at this order plus the type's own

    Ref<GameObject> target;   // its parent object, taken on first activation

    void SetIconImage(const std::string& sprite);

    static Color OutlineColor(MapObjectType type);
    static int SortingOrder(MapObjectType type);
    // Where the icon's centre goes for a target at `viewport` of the map camera, inside a
    // panel at `panel` (screen pixels); false when the target is outside the view.
    static bool IconPosition(Vector3 viewport, const Rect& panel, Vector2& pixels);
    // The player's icon grows to 1.2 times its size and back once a second.
    static float PulseScale(float seconds);

    void Start() override;
    void LateUpdate() override;

private:
    void ShowIcon(bool shown);
    float pulseTime_ = 0;
};

}  // namespace crumple
