/*
 * Keeps a table of named looks and carries one atmosphere's values from the map's fields to the
 * renderer. The setters fill the component first, with a whole preset or single values; Awake then
 * copies the look into the current render settings and makes the sun from the rest. A static
 * pointer shared by the atmospheres remembers which of them applied its look last, and OnDestroy
 * consults it before resetting anything.
 */
#include "game/world/map_atmosphere.h"

#include "platform/engine/component_class.h"
#include "platform/render.h"

namespace crumple {
namespace {

// Filled by position, so the table's values follow the member order here and in RenderSettings; a
// member added in the middle would shift those after it. The sun's azimuth and shadows are not
// part of a preset.
struct Preset {
    const char* name;
    RenderSettings look;
    Color sunColor;
    float sunIntensity, sunElevation;
};

// Each preset's sky, ambient and fog belong together: the fog's colour is the horizon's, so
// far ground melts into the sky, and the ambient is the sky's tint at about half its strength.
const Preset kPresets[] = {
    {"day",
     {{0.30f, 0.56f, 0.90f, 1}, {0.78f, 0.87f, 0.96f, 1}, {0.55f, 0.60f, 0.55f, 1}, {0.48f, 0.54f, 0.64f, 1},
      {0.32f, 0.30f, 0.26f, 1}, true, {0.78f, 0.86f, 0.95f, 1}, 150, 900},
     {1, 0.96f, 0.88f, 1}, 1.2f, 50},
    {"evening",
     {{0.22f, 0.30f, 0.55f, 1}, {0.98f, 0.66f, 0.40f, 1}, {0.40f, 0.32f, 0.28f, 1}, {0.42f, 0.38f, 0.46f, 1},
      {0.30f, 0.22f, 0.18f, 1}, true, {0.90f, 0.62f, 0.44f, 1}, 120, 800},
     {1, 0.70f, 0.42f, 1}, 1.1f, 12},
    {"overcast",
     {{0.58f, 0.62f, 0.67f, 1}, {0.76f, 0.78f, 0.80f, 1}, {0.50f, 0.51f, 0.50f, 1}, {0.62f, 0.64f, 0.68f, 1},
      {0.38f, 0.37f, 0.35f, 1}, true, {0.74f, 0.76f, 0.78f, 1}, 60, 600},
     {0.92f, 0.93f, 0.95f, 1}, 0.55f, 60},
    {"night",
     {{0.02f, 0.03f, 0.08f, 1}, {0.10f, 0.12f, 0.20f, 1}, {0.05f, 0.05f, 0.06f, 1}, {0.14f, 0.16f, 0.24f, 1},
      {0.06f, 0.06f, 0.07f, 1}, true, {0.08f, 0.09f, 0.14f, 1}, 40, 450},
     {0.55f, 0.62f, 0.85f, 1}, 0.25f, 35},
};

// Built from the table, so a new preset shows up in the field's description and its error message
// without further edits.
std::string PresetNames() {
    std::string text;
    for (const Preset& p : kPresets) text += (text.empty() ? "\"" : " \"") + std::string(p.name) + "\"";
    return text;
}

}  // namespace

// An unknown name changes nothing. A known one replaces the whole look, so a preset has to come
// before the fields that adjust it: "night" applied after a fogEnd of 300 puts it back to 450.
bool MapAtmosphere::ApplyPreset(const std::string& name) {
    for (const Preset& p : kPresets) {
        if (name != p.name) continue;
        look = p.look;
        sunColor = p.sunColor;
        sunIntensity = p.sunIntensity;
        sunElevation = p.sunElevation;
        return true;
    }
    return false;
}

void MapAtmosphere::Describe(ComponentClass<MapAtmosphere>& c) {
    c.Setter("preset", "one of " + PresetNames(), [](MapAtmosphere& a, const FieldValue& v) {
        std::string name = v.String();
        if (!a.ApplyPreset(name)) throw FieldError("\"" + name + "\" is not one of " + PresetNames());
    });
    auto colour = [&](const char* name, Color RenderSettings::*member) {
        // The member pointer is captured by value because the helper's parameter is gone once the
        // helper returns.
        c.Setter(name, "colour", [member](MapAtmosphere& a, const FieldValue& v) { a.look.*member = v.Colour(); });
    };
    colour("skyTop", &RenderSettings::skyTop);
    colour("skyHorizon", &RenderSettings::skyHorizon);
    colour("skyGround", &RenderSettings::skyGround);
    colour("ambientSky", &RenderSettings::ambientSky);
    colour("ambientGround", &RenderSettings::ambientGround);
    colour("fogColor", &RenderSettings::fogColor);
    c.Setter("fog", "bool", [](MapAtmosphere& a, const FieldValue& v) { a.look.fog = v.Bool(); });
    c.Setter("fogStart", "float metres", [](MapAtmosphere& a, const FieldValue& v) {
        float start = v.Float();
        // The negated comparison refuses NaN as well, which a plain start < 0 would let through.
        if (!(start >= 0)) throw FieldError("must not be negative");
        a.look.fogStartDistance = start;
    });
    c.Setter("fogEnd", "float metres", [](MapAtmosphere& a, const FieldValue& v) {
        float end = v.Float();
        if (!(end > 0)) throw FieldError("must be more than 0");
        a.look.fogEndDistance = end;
    });
    c.Field("sunColor", &MapAtmosphere::sunColor);
    c.Setter("sunIntensity", "float", [](MapAtmosphere& a, const FieldValue& v) {
        a.sunIntensity = v.Float();
        if (!(a.sunIntensity >= 0 && a.sunIntensity <= 4)) throw FieldError("goes from 0 to 4");
    });
    c.Setter("sunElevation", "float degrees", [](MapAtmosphere& a, const FieldValue& v) {
        a.sunElevation = v.Float();
        if (!(a.sunElevation > 0 && a.sunElevation <= 90)) throw FieldError("goes from above 0 to 90 degrees");
    });
    c.Field("sunAzimuth", &MapAtmosphere::sunAzimuth);
    c.Field("sunShadows", &MapAtmosphere::sunShadows);
}

// The defaults, 50 and 210, give a yaw of 390, the same as 30: the sun stands south-south-west and
// its light travels north-north-east and down.
Quaternion MapAtmosphere::SunRotation(float elevation, float azimuth) {
    // The light shines away from where the sun stands, tilted down by its elevation.
    return Quaternion::Euler(elevation, azimuth + 180, 0);
}

void MapAtmosphere::Awake() {
    RenderSettings::current() = look;
    applied_ = this;
    GameObject* sun = GameObject::Create("Sun", &transform());
    // A local rotation, so turning the map's object turns the sunlight with it.
    sun->transform().localRotation = SunRotation(sunElevation, sunAzimuth);
    auto* light = sun->AddComponent<Light>();
    light->type = Light::Type::Directional;
    light->color = sunColor;
    light->intensity = sunIntensity;
    light->shadows = sunShadows;
}

void MapAtmosphere::OnDestroy() {
    // If map B wakes before map A is destroyed, applied_ already points to B and A leaves B's look
    // alone. An atmosphere that never woke stops here too.
    if (applied_ != this) return;
    RenderSettings::ResetToDefaults();
    // Cleared so that the static does not keep the address of a destroyed component.
    applied_ = nullptr;
}

}  // namespace crumple
