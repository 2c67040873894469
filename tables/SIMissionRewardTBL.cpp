/*
 * Loads reward rows from text or binary into one list, saves them back, and answers two lookups by
 * scanning that list from the front. The overloads differ only in argument width, so a plain int
 * argument is ambiguous and callers must pass the exact type.
 */
#include "tables/SIMissionRewardTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIMissionRewardTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_MissionRewardTBL);
    return true;
}

void SIMissionRewardTBL::Destroy() {}

void SIMissionRewardTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_MissionRewardTBL); }

void SIMissionRewardTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_MissionRewardTBL); }

const SI_MISSION_REWARD_INFO* SIMissionRewardTBL::GetMissionRewardData(std::uint8_t totallevel) const {
    if (totallevel == 0) return nullptr;
    for (const SI_MISSION_REWARD_INFO& row : m_MissionRewardTBL) {
        // The first match wins, so limits should rise through the file: with limits 5 and 10,
        // level 6 passes the first row and takes the second.
        if (row.m_LimitLevel >= totallevel) return &row;
    }
    return nullptr;
}

const SI_MISSION_REWARD_INFO* SIMissionRewardTBL::GetMissionRewardData(std::uint32_t UID) const {
    for (const SI_MISSION_REWARD_INFO& row : m_MissionRewardTBL) {
        if (row.m_UID == UID) return &row;
    }
    return nullptr;
}

}  // namespace ballpark
