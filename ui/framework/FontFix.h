#pragma once
// FontFix: when it starts, makes each listed font's glyph atlas (its material's main texture) sample
// trilinearly, so that texts scaled down on small screens stay smooth. A font without a material
// texture, or a null entry, is skipped.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/text/Font.h"
#include "foundation/Engine.h"

namespace ballpark {

class FontFix : public Cloneable<FontFix> {
public:
    FontFix() = default;

    std::vector<std::shared_ptr<engine::Font>> fonts;

    void Awake() override { useGUILayout(false); }
    void Start() override;
};

}  // namespace ballpark
