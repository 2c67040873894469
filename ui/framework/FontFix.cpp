/*
 * Switches the main texture of each listed font's material to trilinear filtering, once, at Start.
 */
#include "ui/framework/FontFix.h"

#include "engine/render/Material.h"

namespace ballpark {

void FontFix::Start() {
    for (const auto& font : fonts) {
        if (!font) continue;
        if (auto texture = font->material()->mainTexture()) texture->filterMode(engine::FilterMode::Trilinear);
    }
}

}  // namespace ballpark
