/*
 * Keeps one row of proportions per body style and searches it by name when data is read, or by
 * enum value when a name or profile is wanted. The results point into a constant table, so they
 * stay valid for the whole run.
 */
#include "game/content/body_style.h"

#include <array>
#include <utility>

namespace crumple {
namespace {

// Rows fill the profile by position, so reordering BodyProfile's fields means reordering the
// numbers in each row.
struct StyleEntry {
    BodyStyle style;
    std::string_view name;
    BodyProfile profile;
};

// clearance belt roof nose deck rearWin roofRear roofFront screen roofW wheel 4door bed hatch
const std::array<StyleEntry, 9> kStyles = {{
    {BodyStyle::Hatch, "hatch", {0.16f, 0.56f, 1.0f, 0.50f, 0.58f, 0.02f, 0.14f, 0.58f, 0.74f, 0.82f, 0.30f, true, false, true}},
    {BodyStyle::Sedan, "sedan", {0.16f, 0.55f, 1.0f, 0.48f, 0.56f, 0.20f, 0.34f, 0.62f, 0.74f, 0.80f, 0.32f, true, false, false}},
    {BodyStyle::Coupe, "coupe", {0.14f, 0.56f, 1.0f, 0.46f, 0.58f, 0.16f, 0.36f, 0.60f, 0.72f, 0.76f, 0.33f, false, false, false}},
    {BodyStyle::Roadster, "roadster", {0.13f, 0.62f, 1.0f, 0.50f, 0.60f, 0.22f, 0.32f, 0.52f, 0.64f, 0.70f, 0.32f, false, false, false}},
    {BodyStyle::Sports, "sports", {0.12f, 0.58f, 1.0f, 0.44f, 0.62f, 0.14f, 0.36f, 0.58f, 0.72f, 0.72f, 0.34f, false, false, false}},
    {BodyStyle::Muscle, "muscle", {0.15f, 0.60f, 1.0f, 0.56f, 0.62f, 0.18f, 0.34f, 0.58f, 0.70f, 0.76f, 0.35f, false, false, false}},
    {BodyStyle::Suv, "suv", {0.26f, 0.58f, 1.0f, 0.56f, 0.66f, 0.03f, 0.10f, 0.64f, 0.78f, 0.86f, 0.38f, true, false, true}},
    {BodyStyle::Pickup, "pickup", {0.30f, 0.58f, 1.0f, 0.58f, 0.58f, 0.40f, 0.42f, 0.64f, 0.76f, 0.86f, 0.42f, true, true, false}},
    {BodyStyle::Van, "van", {0.22f, 0.50f, 1.0f, 0.52f, 0.90f, 0.01f, 0.04f, 0.76f, 0.88f, 0.92f, 0.36f, true, false, true}},
}};

// The callers below dereference the result unchecked, so each BodyStyle value must have a row in
// kStyles.
const StyleEntry* Entry(BodyStyle style) {
    for (const StyleEntry& e : kStyles) {
        if (e.style == style) return &e;
    }
    return nullptr;
}

}  // namespace

// The match is exact and case-sensitive: "suv" is found, "SUV" gives nullopt, which the car
// catalogue turns into an AssetError.
std::optional<BodyStyle> ParseBodyStyle(std::string_view text) {
    for (const StyleEntry& e : kStyles) {
        if (e.name == text) return e.style;
    }
    return std::nullopt;
}

std::string_view BodyStyleName(BodyStyle style) { return Entry(style)->name; }
const BodyProfile& ProfileOf(BodyStyle style) { return Entry(style)->profile; }

}  // namespace crumple
