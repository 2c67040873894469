#pragma once
// EmblemSystem: the maker of the big team emblem, lettering over a background picture (the emblem
// number's "TeamLogo/team_logo_bg{n}"), the picture scaled to the render texture and the lettering
// drawn over it (NameSystem.h has the shared rules).
#include <cstdint>
#include <memory>

#include "ui/custom/NameSystem.h"

namespace ballpark {

class EmblemSystem : public Cloneable<EmblemSystem, CustomTextMaker> {
public:
    EmblemSystem(int width, int height) : Cloneable(width, height) {}

    void SetImage(std::shared_ptr<Texture> texture) { m_Image = std::move(texture); }
    const std::shared_ptr<Texture>& IMAGE() const { return m_Image; }

    void ApplyBigEmblemMaker(std::int32_t emblemNo, const CompactTeamCustomizingData& teamCustomizing,
                             std::uint32_t colorID);

protected:
    std::shared_ptr<Texture> Background() const override { return m_Image; }

private:
    std::shared_ptr<Texture> m_Image;
};

}  // namespace ballpark
