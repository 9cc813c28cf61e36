#pragma once
// Puts one of the garage's drawn pictures (GarageSprites) on the object's Image when it wakes.
#include <string>

#include "platform/engine.h"

namespace crumple {

class Image;
class FieldValue;

class SpriteImage : public Component {
public:
    static void Describe(ComponentClass<SpriteImage>& c);
    std::string sprite;

    // Shows the named picture on the image; false for a name the garage does not draw.
    static bool Apply(Image& image, const std::string& sprite);
    // A picture name read from a file; an unknown name is the file's error.
    static std::string Checked(const FieldValue& value);
    void Awake() override;
};

}  // namespace crumple
