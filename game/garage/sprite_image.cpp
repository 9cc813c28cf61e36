/*
 * Finds garage pictures by name and puts them on an Image, with names from scene files checked as
 * the field is set, before Awake needs them.
 */
#include "game/garage/sprite_image.h"

#include "game/garage/garage_sprites.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace crumple {

bool SpriteImage::Apply(Image& image, const std::string& sprite) {
    std::shared_ptr<Texture> picture = GarageSprites::Get(sprite);
    // An unknown name leaves the image's present texture in place.
    if (!picture) return false;
    image.texture = std::move(picture);
    return true;
}

void SpriteImage::Awake() {
    Image* image = GetComponent<Image>();
    if (image && Apply(*image, sprite)) return;
    // Reached in two cases, a missing Image or an unknown picture, and the message tells which.
    Log::Warning("SpriteImage on \"" + gameObject().name + "\": " + (image ? "no picture \"" + sprite + "\"" : "no Image to show it"));
}

std::string SpriteImage::Checked(const FieldValue& value) {
    std::string name = value.String();
    if (!GarageSprites::Get(name)) throw FieldError("\"" + name + "\" is not a garage picture");
    return name;
}

void SpriteImage::Describe(ComponentClass<SpriteImage>& c) {
    c.Setter("sprite", "garage picture name", [](SpriteImage& s, const FieldValue& v) { s.sprite = Checked(v); });
}

}  // namespace crumple
