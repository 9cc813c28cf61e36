/*
 * Works out a phase from a running clock, and the distance from a car to the stop line from its
 * position and heading. Update advances clock_ each frame and calls ShowPhase only when the phase
 * changes, which swaps materials on the lamps. Awake builds the lamps before Start shows the first
 * phase on them. DistanceToLine ignores the phase, so callers ask for that separately.
 */
#include "game/modes/traffic_light.h"

#include <cmath>

#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {
namespace {

constexpr float kPoleHeight = 4.2f, kPoleThickness = 0.16f;
constexpr Vector3 kHeadSize{0.42f, 1.15f, 0.34f};
constexpr float kLampSize = 0.27f, kLampPitch = 0.34f;
// About 45 degrees: cos 45 is 0.707, just above the limit.
constexpr float kSameWay = 0.7f;  // cosine of the largest heading difference that counts

std::shared_ptr<Material> Look(const char* name, Color color, Material::Shading shading) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->shading = shading;
    return m;
}

GameObject* Box(const char* name, Transform& parent, Vector3 at, Vector3 size, std::shared_ptr<Material> look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = at;
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(look);
    return go;
}

}  // namespace

// With the default times the cycle is 26 s. An offset of 13 starts at t = 13, past green and
// yellow, so red; 13 s later t wraps to 0 and green begins.
TrafficLight::Phase TrafficLight::PhaseAt(double time) const {
    double cycle = CycleLength();
    // A cycle of zero would make fmod return NaN, which fails both comparisons below and would
    // read as red.
    if (cycle <= 0) return Phase::Green;
    double t = std::fmod(time + phaseOffset, cycle);
    // fmod keeps the sign of its first argument, so a negative offset needs lifting into the
    // cycle; otherwise it would count as green.
    if (t < 0) t += cycle;
    if (t < greenTime) return Phase::Green;
    if (t < greenTime + yellowTime) return Phase::Yellow;
    return Phase::Red;
}

float TrafficLight::DistanceToLine(Vector3 position, Vector3 forward) const {
    Vector3 way = transform().forward();
    if (Vector3::Dot(Vector3{forward.x, 0, forward.z}.normalized(), Vector3{way.x, 0, way.z}.normalized()) < kSameWay) {
        return -1;
    }
    Vector3 offset = position - transform().position();
    Vector3 right = transform().right();
    float along = Vector3::Dot(offset, way), across = Vector3::Dot(offset, right);
    // For a line at the origin facing +z and a lane 8 wide, a car at x = 3, z = -20 gets 20; at x
    // = 5 it is outside the 4 m half width and gets -1.
    if (along >= 0 || along < -kLookAhead || std::fabs(across) > 0.5f * laneWidth) return -1;
    return -along;
}

void TrafficLight::Awake() { BuildHead(); }

void TrafficLight::Start() {
    clock_ = 0;
    ShowPhase(PhaseAt(0));
}

void TrafficLight::Update() {
    clock_ += Time::deltaTime();
    Phase now = PhaseAt(clock_);
    if (now != phase_) ShowPhase(now);
}

void TrafficLight::ShowPhase(Phase p) {
    phase_ = p;
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        if (MeshRenderer* lamp = lamps_[i].get()) lamp->sharedMaterial = i == static_cast<std::size_t>(p) ? lit_[i] : dark_[i];
    }
}

// A pole beside the road with the head on top, its lamps facing the traffic that comes on:
// red at the top, yellow, green at the bottom.
void TrafficLight::BuildHead() {
    auto metal = Look("TrafficLightPole", {0.25f, 0.26f, 0.28f, 1}, Material::Shading::Lit);
    auto housing = Look("TrafficLightHead", {0.08f, 0.08f, 0.09f, 1}, Material::Shading::Lit);
    // Both material arrays and lamps_ follow the order of Phase, because ShowPhase uses the phase
    // as an index.
    lit_ = {Look("LampGreen", {0.15f, 1, 0.35f, 1}, Material::Shading::Unlit),
            Look("LampYellow", {1, 0.8f, 0.1f, 1}, Material::Shading::Unlit),
            Look("LampRed", {1, 0.12f, 0.08f, 1}, Material::Shading::Unlit)};
    dark_ = {Look("LampGreenOff", {0.05f, 0.16f, 0.08f, 1}, Material::Shading::Lit),
             Look("LampYellowOff", {0.18f, 0.14f, 0.04f, 1}, Material::Shading::Lit),
             Look("LampRedOff", {0.2f, 0.05f, 0.04f, 1}, Material::Shading::Lit)};
    GameObject* pole = Box("Pole", transform(), headOffset + Vector3{0, 0.5f * kPoleHeight, 0},
                           {kPoleThickness, kPoleHeight, kPoleThickness}, metal);
    pole->AddComponent<BoxCollider>()->size = {kPoleThickness, kPoleHeight, kPoleThickness};
    Vector3 headAt = headOffset + Vector3{0, kPoleHeight + 0.5f * kHeadSize.y, 0};
    GameObject* head = Box("Head", transform(), headAt, kHeadSize, housing);
    const char* names[] = {"GreenLamp", "YellowLamp", "RedLamp"};
    for (int i = 0; i < 3; ++i) {
        // Green sits at -0.34, yellow at 0 and red at +0.34. The lamps go on the -z face, as
        // oncoming traffic looks along +z, and 0.01 proud of it so the housing doesn't hide them.
        Vector3 at{0, (static_cast<float>(i) - 1) * kLampPitch, -0.5f * kHeadSize.z - 0.01f};
        GameObject* lamp = Box(names[i], head->transform(), at, {kLampSize, kLampSize, 0.04f}, dark_[static_cast<std::size_t>(i)]);
        lamps_[static_cast<std::size_t>(i)] = lamp->GetComponent<MeshRenderer>();
    }
}

void TrafficLight::Describe(ComponentClass<TrafficLight>& c) {
    c.Field("greenTime", &TrafficLight::greenTime)
        .Field("yellowTime", &TrafficLight::yellowTime)
        .Field("redTime", &TrafficLight::redTime)
        .Field("phaseOffset", &TrafficLight::phaseOffset)
        .Field("laneWidth", &TrafficLight::laneWidth)
        .Field("headOffset", &TrafficLight::headOffset);
}

}  // namespace crumple
