/*
 * Sets up the big emblem's background, lettering and two team colours, then renders once at the
 * end, when all of them are in place.
 */
#include "ui/custom/EmblemSystem.h"

#include "engine/text/Format.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

void EmblemSystem::ApplyBigEmblemMaker(std::int32_t emblemNo, const CompactTeamCustomizingData& teamCustomizing,
                                       std::uint32_t colorID) {
    // Wraps any number, negative ones included, into 1 to 256: 0 gives 1, 255 gives 256, 256 gives
    // 1 and -1 gives 256.
    const std::int32_t n = (emblemNo % 256 + 256) % 256 + 1;
    DataReadManager* data = TINFO::data();
    SetImage(data ? data->LoadTexture2D(Format("TeamLogo/team_logo_bg{0}", n)) : nullptr);
    SelectFont(FONT_TARGET_TYPE::E_BIG_LOGO, 0);
    SetText(teamCustomizing.m_TeamEmblemName);
    ApplyOutLine(true);
    const Color outline = TeamColor(colorID + 1);
    ApplyOutLineColor(outline.r, outline.g, outline.b, outline.a);
    const Color text = TeamColor(colorID);
    SetTextColor(text.r, text.g, text.b, text.a);
    ForceRender();
}

}  // namespace ballpark
