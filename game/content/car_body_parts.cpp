/*
 * Lays panels and boxes over the body surface and hangs them on the car as hinged parts, windows
 * and lamps. Each panel samples BodyShape over a patch (a, b) from 0 to 1, and the same patch
 * coordinates name the hinge point. Every part goes through AddPart, which records it in CarBody;
 * panes and lamps are also tied to the part that carries them. This has to run before the levels
 * of detail are set up, because those gather the renderers already under the car.
 */
#include "game/content/car_body_parts.h"

#include <algorithm>
#include <string>

#include "game/content/mesh_builder.h"
#include "game/content/panel_mesh.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kPanelLift = 0.025f;  // panels stand this far off the body so they show
constexpr float kPanelThickness = 0.04f;

float Lerp(float a, float b, float s) { return a + (b - a) * s; }

// The material is shared, not copied, so repainting the car's body material changes every piece
// made with it.
GameObject* Piece(const std::string& name, Transform& parent, Vector3 localPosition, std::shared_ptr<Mesh> mesh,
                  const std::shared_ptr<Material>& look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = localPosition;
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

struct Builder {
    const BodyShape& s;
    GameObject& car;
    const CarMaterials& looks;
    CarBody& body;

    // A part from a panel: object at the panel's centre; hinge anchor at patch point (a, b).
    CarBodyPart& AddPart(const std::string& slot, const Panel& panel, Vector2 hingeAt, Vector3 axis, float min,
                         float max, bool colliderOnSway) {
        return AddPart(slot, panel.mesh, panel.centre, panel.local(hingeAt.x, hingeAt.y), axis, min, max,
                       colliderOnSway);
    }

    // Anchor is measured from the part's centre, and min and max are degrees about axis from the
    // closed pose. Callers finish with the returned reference before adding another part, because
    // growth of body.parts may move its elements.
    CarBodyPart& AddPart(const std::string& slot, std::shared_ptr<Mesh> mesh, Vector3 centre, Vector3 anchor,
                         Vector3 axis, float min, float max, bool colliderOnSway) {
        // Read before the mesh is moved into Piece.
        Bounds bounds = mesh->bounds();
        GameObject* go = Piece(slot, car.transform(), centre, std::move(mesh), looks.body);
        go->layer = Layers::kCarParts;
        auto* box = go->AddComponent<BoxCollider>();
        box->center = bounds.center;
        box->size = bounds.size();
        box->setEnabled(false);
        body.meshes.push_back(go->GetComponent<MeshFilter>());
        CarBodyPart part;
        part.slot = slot;
        part.object = go;
        part.Anchor = anchor;
        part.Axis = axis;
        part.MinLimit = min;
        part.MaxLimit = max;
        part.useColliderOnSway = colliderOnSway;
        body.parts.push_back(std::move(part));
        return body.parts.back();
    }

    GameObject* Window(const std::string& name, Transform& parent, const Panel& pane) {
        // Pane centres are in car coordinates, but the parent may be a door or hatch with its own
        // origin, so the point goes through world space: a pane at height 1.2 on a door centred at
        // 0.7 gets local height 0.5.
        Vector3 local = parent.InverseTransformPoint(car.transform().TransformPoint(pane.centre));
        GameObject* go = Piece(name, parent, local, pane.mesh, looks.glass);
        body.windows.push_back(go);
        return go;
    }

    // Here a runs from t0 forward to t1 and b from left to right, so a = 0 is the rear edge and a
    // = 1 the front edge when a hinge is chosen.
    Panel TopPanel(const std::string& name, float t0, float t1, float widthShare, float lift) const {
        return BuildPanel(name, [this, t0, t1, widthShare](float a, float b) {
            float t = Lerp(t0, t1, a);
            float x = Lerp(-widthShare, widthShare, b) * s.HalfWidth(t, s.Top(t));
            Vector3 p = s.TopAt(t, x);
            return SurfaceSample{p, s.Outward(t, p)};
        }, 12, 10, lift, kPanelThickness);
    }

    // With above set, the panel covers the window band from just over the belt to just under the
    // roof line; otherwise it runs from the underside, raised by y0Lift, up to the belt.
    Panel SidePanel(const std::string& name, float t0, float t1, float side, float y0Lift, bool above, float lift) const {
        return BuildPanel(name, [this, t0, t1, side, y0Lift, above](float a, float b) {
            float t = Lerp(t0, t1, a);
            float lo = above ? s.Belt() + 0.03f : s.Bottom(t) + y0Lift;
            float hi = above ? s.Top(t) - 0.05f : s.Belt();
            // On the right b runs downwards, on the left upwards. That keeps the cross product of
            // the a and b directions pointing out of the body on both sides, as it does for the
            // top and rear panels.
            float y = Lerp(lo, hi, side > 0 ? 1 - b : b);
            Vector3 p = s.SideAt(t, y, side);
            return SurfaceSample{p, s.Outward(t, p)};
        }, 10, 8, lift, above ? 0.01f : kPanelThickness);
    }

    // A flat panel in the plane of the rear end, facing straight back. Here a runs upwards, so a
    // hinge at a = 0 is the bottom edge and at a = 1 the top edge.
    Panel RearPanel(const std::string& name, float y0, float y1, float widthShare) const {
        return BuildPanel(name, [this, y0, y1, widthShare](float a, float b) {
            float y = Lerp(y0, y1, a);
            float x = Lerp(-widthShare, widthShare, b) * s.HalfWidth(0, y);
            return SurfaceSample{{x, y, s.Z(0)}, {0, 0, -1}};
        }, 8, 10, kPanelLift, kPanelThickness);
    }

    void Bumpers() {
        const float depth = 0.32f, high = 0.3f;
        for (bool front : {true, false}) {
            float t = front ? 0.985f : 0.015f;
            float w = 2 * s.HalfWidth(t, s.Bottom(t)) * 1.02f;
            MeshBuilder mb(front ? "FrontBumper" : "BackBumper");
            mb.Box({}, {w, high, depth}, 6);
            // The outer face stands 5 cm beyond the body: on a 4.4 m car the front bumper's centre
            // is at 2.2 - 0.16 + 0.05 = 2.09 and its face at 2.25.
            float z = front ? 0.5f * s.length - 0.5f * depth + 0.05f : -0.5f * s.length + 0.5f * depth - 0.05f;
            Vector3 centre{0, s.profile.clearance + 0.5f * high + 0.02f, z};
            // A loose bumper hangs from one end and drops at the other.
            Vector3 anchor{front ? -0.5f * w : 0.5f * w, 0, 0};
            // Seen from the front anchor the free end lies towards +x, so a negative turn about z
            // lowers it; the back bumper is anchored at the other end and mirrors the limits.
            CarBodyPart& part = AddPart(front ? "frontBamper" : "backBamper", mb.Finish(), centre, anchor, {0, 0, 1},
                                        front ? -30.0f : 0.0f, front ? 0.0f : 30.0f, false);
            Lamps(*part.object, front, w, high, depth, part);
        }
    }

    // Lamps are children of the bumper, so they move with it when it swings. Each is listed both
    // on the car and on the part.
    void Lamps(GameObject& bumper, bool front, float w, float high, float depth, CarBodyPart& part) {
        for (float side : {-1.0f, 1.0f}) {
            MeshBuilder mb(front ? "HeadLamp" : "TailLamp");
            mb.Box({}, {0.28f, 0.1f, 0.05f}, 1);
            // Lifted 7 cm above the bumper's top edge; half the lamp's height is 5 cm, which
            // leaves a 2 cm gap.
            Vector3 at{side * (0.5f * w - 0.22f), 0.5f * high + 0.07f, (front ? 0.5f : -0.5f) * depth};
            GameObject* lamp = Piece(std::string(front ? "HeadLight" : "TailLight") + (side < 0 ? "L" : "R"),
                                     bumper.transform(), at, mb.Finish(), front ? looks.headLamp : looks.tailLamp);
            if (front) {
                auto* light = lamp->AddComponent<Light>();
                light->type = Light::Type::Spot;
                light->range = 30;
                light->spotAngle = 50;
                light->intensity = 1.5f;
                // Tips the beam 8 degrees down towards the road.
                lamp->transform().localRotation = Quaternion::Euler(8, 0, 0);
            }
            body.lights.push_back(lamp);
            part.connectedLights.push_back(lamp);
        }
    }

    void Hood() {
        const BodyProfile& p = s.profile;
        Panel hood = TopPanel("Hood", p.windscreenBase + 0.01f, 0.95f, 0.86f, kPanelLift);
        // Hinged at the windscreen; the front edge lifts.
        AddPart("frontHood", hood, {0, 0.5f}, {1, 0, 0}, -45, 0, true);
        Panel screen = TopPanel("Windscreen", p.roofFront, p.windscreenBase, 0.8f, 0.012f);
        // Parented to the car, not to the hood, so the screen stays put when the hood opens.
        Window("Windscreen", car.transform(), screen);
    }

    void Rear() {
        const BodyProfile& p = s.profile;
        // Sampled before the cases split because all three use it; they differ in which object the
        // pane is attached to.
        Panel rearWindow = TopPanel("RearWindow", p.rearWindowBase + 0.005f, p.roofRear, 0.8f, 0.012f);
        if (p.openBed) {
            // A tailgate hinged at its bottom edge falls open backwards.
            Panel gate = RearPanel("Tailgate", s.profile.clearance + 0.2f, s.Top(0.02f) - 0.02f, 0.86f);
            AddPart("backHood", gate, {0, 0.5f}, {1, 0, 0}, -80, 0, true);
            Window("RearWindow", car.transform(), rearWindow);
        } else if (p.hatchback) {
            // A hatch hinged at its top edge swings up, carrying the rear window.
            Panel hatch = RearPanel("Hatch", s.profile.clearance + 0.3f, s.Top(0.0f) - 0.02f, 0.8f);
            CarBodyPart& part = AddPart("backHood", hatch, {1, 0.5f}, {1, 0, 0}, 0, 70, true);
            part.connectedWindows.push_back(Window("RearWindow", part.object->transform(), rearWindow));
        } else {
            // A trunk lid hinged at the rear window lifts at the back.
            Panel lid = TopPanel("TrunkLid", 0.03f, p.rearWindowBase - 0.01f, 0.86f, kPanelLift);
            AddPart("backHood", lid, {1, 0.5f}, {1, 0, 0}, 0, 60, true);
            Window("RearWindow", car.transform(), rearWindow);
        }
    }

    // Doors: hinged at their front edge, the rear edge swings out.
    void Doors() {
        const BodyProfile& p = s.profile;
        // Spans are shares of the car's length. A sedan's windscreen base of 0.74 puts the front
        // doors at 0.53 to 0.72 and the back doors at about 0.344 to 0.524.
        float frontEnd = p.windscreenBase - 0.02f;
        float len = p.fourDoors ? 0.19f : 0.25f;
        struct Span { const char* slot; float t0, t1; float side; };
        std::vector<Span> spans = {{"rightDoor", frontEnd - len, frontEnd, 1}, {"leftDoor", frontEnd - len, frontEnd, -1}};
        if (p.fourDoors) {
            float back = frontEnd - len - 0.006f;
            spans.push_back({"leftBackDoor", back - len * 0.95f, back, -1});
            spans.push_back({"rightBackDoor", back - len * 0.95f, back, 1});
        }
        for (const Span& d : spans) {
            Panel door = SidePanel(d.slot, d.t0, d.t1, d.side, 0.05f, false, kPanelLift);
            // Mirrored signs make both sides open outwards: the rear edge lies behind the hinge,
            // so a negative turn about y carries it right and a positive one left.
            float min = d.side > 0 ? -70.0f : 0.0f, max = d.side > 0 ? 0.0f : 70.0f;
            CarBodyPart& part = AddPart(d.slot, door, {1, 0.5f}, {0, 1, 0}, min, max, true);
            // The door's window, where the cabin stands over it.
            float mid = 0.5f * (d.t0 + d.t1);
            // The pane loses 3 cm at the belt and 5 cm at the roof, so this leaves more than 7 cm
            // of glass at mid-door.
            if (s.Top(mid) - s.Belt() > 0.15f) {
                Panel pane = SidePanel(std::string(d.slot) + "Window", d.t0 + 0.01f, d.t1 - 0.01f, d.side, 0, true, 0.005f);
                part.connectedWindows.push_back(Window(std::string(d.slot) + "Window", part.object->transform(), pane));
            }
        }
        if (!p.fourDoors) QuarterWindows(frontEnd - len);
    }

    // Two-door bodies: fixed windows behind the doors, where the cabin reaches.
    void QuarterWindows(float doorStart) {
        // Starts where the full roof does, or just past the rear window's base if that is further
        // forward. A coupe gets max(0.36, 0.18) = 0.36 and a door start of 0.45, so its pane runs
        // from 0.36 to 0.44.
        float t0 = std::max(s.profile.roofRear, s.profile.rearWindowBase + 0.02f);
        if (doorStart - t0 < 0.04f) return;
        for (float side : {1.0f, -1.0f}) {
            Panel pane = SidePanel("QuarterWindow", t0, doorStart - 0.01f, side, 0, true, 0.005f);
            Window(side > 0 ? "QuarterWindowR" : "QuarterWindowL", car.transform(), pane);
        }
    }
};

}  // namespace

// The builder only borrows its arguments and lives for this call; what it makes stays in the car's
// object tree and in body.
void BuildBodyParts(const BodyShape& shape, GameObject& car, const CarMaterials& looks, CarBody& body) {
    Builder b{shape, car, looks, body};
    b.Bumpers();
    b.Hood();
    b.Rear();
    b.Doors();
}

}  // namespace crumple
