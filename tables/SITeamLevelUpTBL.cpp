/*
 * Fills, saves and searches a map from uint32 keys to uint32 values. Both loaders, the save and
 * the lookup go through the class-wide dictionary behind m_TeamLevelUpTBL(), so the static lookup
 * needs no table object. Binary rows carry no field names: the save and the binary loader have to
 * keep the same order, key then value.
 */
#include "tables/SITeamLevelUpTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SITeamLevelUpTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        const auto key = text.Get<std::uint32_t>(0);
        const auto value = text.Get<std::uint32_t>(1);
        TBLRows::Add(m_TeamLevelUpTBL(), key, value, text);
    });
    return true;
}

void SITeamLevelUpTBL::Destroy() {}

void SITeamLevelUpTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const auto& [key, value] : m_TeamLevelUpTBL()) out(key)(value);
    });
}

void SITeamLevelUpTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        const auto key = in.Read<std::uint32_t>();
        const auto value = in.Read<std::uint32_t>();
        TBLRows::Add(m_TeamLevelUpTBL(), key, value, in);
    });
}

// A stored 0 and an absent key both give value 0; only the result tells them apart.
bool SITeamLevelUpTBL::FindFromTBL(std::uint32_t teamID, std::uint32_t& value) {
    const std::uint32_t* found = m_TeamLevelUpTBL().Find(teamID);
    value = found ? *found : 0;
    return found != nullptr;
}

}  // namespace ballpark
