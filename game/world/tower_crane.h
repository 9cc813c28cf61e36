#pragma once
// A tower crane: a lattice mast `height` tall on a concrete footing at the object's origin,
// and on a child "Jib" at the mast's top (made if the object has none; a CraneRotate there
// turns it) the jib reaching `jibLength` along +x with its trolley and hook, the counter-jib
// with its weights along -x, the cab and the apex with its ties. Built on waking, in a painted
// steel of `color`; box colliders round the mast and along the jibs.
#include "platform/engine.h"

namespace crumple {

class TowerCrane : public Component {
public:
    static void Describe(ComponentClass<TowerCrane>& c);

    float height = 24;
    float jibLength = 22;
    float counterJibLength = 8;
    float mastWidth = 1.6f;
    float hookDrop = 8;  // how far the hook hangs below the jib
    Color color{0.93f, 0.72f, 0.12f, 1};

    void Prepare() override;

private:
    void BuildMast();
    void BuildJib(GameObject& jib);
};

}  // namespace crumple
