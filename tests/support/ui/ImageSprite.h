#pragma once
// What an image shows, for widget tests: its sprite's name, "<hidden>" while the image's object is
// inactive, "<none>" without a sprite and "<unbound>" for no image at all.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ballpark::test {

inline std::string SpriteOf(const engine::Image* image) {
    if (image == nullptr) return "<unbound>";
    if (!image->gameObject()->activeSelf()) return "<hidden>";
    auto sprite = image->sprite();
    return sprite ? sprite->name() : "<none>";
}

}  // namespace ballpark::test
