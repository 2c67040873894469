/*
 * Keeps ten colours per team as four parallel component arrays and puts a Color together on
 * request. The row key is not part of TEAMUI_COLOR_TYPE, so both loaders read it before they call
 * Serialize, and the save writes it first to match.
 */
#include "tables/SITeamUIColorTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

void TEAMUI_COLOR_TYPE::init() {
    m_RValue.fill(1.0f);
    m_GValue.fill(1.0f);
    m_BValue.fill(1.0f);
    m_AValue.fill(1.0f);
}

bool SITeamUIColorTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool SITeamUIColorTBL::LoadData(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        TBLTextIn in(text);
        std::uint8_t key = 0;
        in(key);
        TEAMUI_COLOR_TYPE colors;
        colors.init();
        colors.Serialize(in);
        TBLRows::Add(m_TeamUIColorListTBL, key, std::move(colors), text);
    });
    return true;
}

void SITeamUIColorTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        // The loop variable is not const because Serialize, shared by reading and writing, is a
        // non-const member.
        for (auto& [key, colors] : m_TeamUIColorListTBL) {
            out(key);
            colors.Serialize(out);
        }
    });
}

void SITeamUIColorTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        const std::uint8_t key = in.Read<std::uint8_t>();
        TEAMUI_COLOR_TYPE colors;
        colors.init();
        colors.Serialize(in);
        TBLRows::Add(m_TeamUIColorListTBL, key, std::move(colors), in);
    });
}

Color SITeamUIColorTBL::GetTeamUIColor(std::uint8_t teamID, std::uint8_t typeID) const {
    // Type 0 wraps to 255 as a byte, so the one test for 10 and above rejects both ends; types 1
    // to 10 become 0 to 9.
    const std::uint8_t index = static_cast<std::uint8_t>(typeID - 1);
    const TEAMUI_COLOR_TYPE* colors = m_TeamUIColorListTBL.Find(static_cast<std::uint8_t>(teamID + 1));
    if (index >= 10 || !colors) return Color(0.0f, 0.0f, 0.0f, 0.0f);
    return Color(colors->m_RValue[index], colors->m_GValue[index], colors->m_BValue[index], colors->m_AValue[index]);
}

}  // namespace ballpark
