#include "runtime/ui/ui_layout.h"

#include <algorithm>

namespace crumple {
namespace {

struct Frame {
    Rect local;         // the object's rectangle in its parent's local space
    UiAffine parent;    // parent's local space to canvas
    UiAffine self;      // this object's local space (own scale about the pivot) to canvas
    Vector2 pivotLocal;
};

// Places an object inside its parent's rectangle (both in the parent's local space).
Frame Place(const GameObject& object, Rect parentRect, const UiAffine& parent) {
    Frame f;
    f.parent = parent;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) {
        f.local = parentRect;
        f.pivotLocal = parentRect.center();
    } else {
        Vector2 a0{parentRect.x + parentRect.width * rt->anchorMin.x, parentRect.y + parentRect.height * rt->anchorMin.y};
        Vector2 a1{parentRect.x + parentRect.width * rt->anchorMax.x, parentRect.y + parentRect.height * rt->anchorMax.y};
        Vector2 size = (a1 - a0) + rt->sizeDelta;
        f.pivotLocal = Vector2{a0.x + (a1.x - a0.x) * rt->pivot.x, a0.y + (a1.y - a0.y) * rt->pivot.y} + rt->anchoredPosition;
        f.local = {f.pivotLocal.x - size.x * rt->pivot.x, f.pivotLocal.y - size.y * rt->pivot.y, size.x, size.y};
    }
    // Own scale about the pivot: self(p) = parent(c + s (p - c)).
    Vector3 s = object.transform().localScale;
    Vector2 c = f.pivotLocal;
    f.self.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    f.self.offset = {parent.offset.x + parent.scale.x * c.x * (1 - s.x), parent.offset.y + parent.scale.y * c.y * (1 - s.y)};
    return f;
}

float RotationZ(const GameObject& object) {
    const Quaternion& q = object.transform().localRotation;
    if (q.x == 0 && q.y == 0 && q.z == 0) return 0;
    return q.eulerAngles().z;
}

// The canvas's own area: the whole screen in canvas units, whatever its RectTransform says.
Rect CanvasArea(const Canvas& canvas) {
    Vector2 size = canvas.size();
    return {0, 0, size.x, size.y};
}

void Visit(GameObject& object, Canvas& canvas, Rect parentRect, const UiAffine& parent, Rect clip, float rotation,
           std::vector<UiNode>& out) {
    if (!object.activeSelf()) return;
    Frame f = Place(object, parentRect, parent);
    float rot = rotation + RotationZ(object);
    UiNode node{&object, &canvas, f.self.Apply(f.local), clip, rot, parent.Apply(f.pivotLocal), f.self.scale};
    out.push_back(node);
    Rect childClip = object.GetComponent<RectMask>() ? Rect::Intersect(clip, node.rect) : clip;
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject(), canvas, f.local, f.self, childClip, rot, out);
    }
}

void ArrangeLists(GameObject& object) {
    if (!object.activeSelf()) return;
    // Children first: a nested list's size feeds its parent's arrangement.
    for (Transform* child : object.transform().children()) ArrangeLists(child->gameObject());
    if (ListLayout* list = object.GetComponent<ListLayout>()) list->Arrange();
}

}  // namespace

bool ResolveGeometry(const GameObject& object, UiGeometry& out) {
    std::vector<const GameObject*> chain;
    Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (Canvas* c = go.GetComponent<Canvas>()) {
            canvas = c;
            break;
        }
        chain.push_back(&go);
    }
    if (!canvas) return false;
    Rect rect = CanvasArea(*canvas);
    UiAffine affine;
    out.local = rect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Frame f = Place(**it, rect, affine);
        rect = f.local;
        affine = f.self;
        out.local = f.local;
    }
    out.toCanvas = affine;
    out.canvas = canvas;
    return true;
}

std::vector<Canvas*> UiLayout::Canvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        // A canvas inside another canvas's tree is drawn as part of that tree.
        Transform* parent = c->transform().parent();
        if (!parent || !parent->gameObject().GetComponentInParent<Canvas>()) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void UiLayout::Build(std::vector<UiNode>& out) {
    out.clear();
    for (Canvas* canvas : Canvases()) {
        GameObject& root = canvas->gameObject();
        ArrangeLists(root);
        Rect area = CanvasArea(*canvas);
        out.push_back(UiNode{&root, canvas, area, area, 0, area.center()});
        for (Transform* child : root.transform().children()) {
            Visit(child->gameObject(), *canvas, area, UiAffine{}, area, 0, out);
        }
    }
}

}  // namespace crumple
