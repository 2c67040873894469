/*
 * Fills a keyed map of player base rows from the text or binary form and answers lookups, a random
 * draw and a team filter from it. A load has to come first; until then lookups find nothing.
 * FindFromTBL and FindPlayerList hand out pointers to rows held by the map, while GetRandomPlayer
 * returns a copy.
 */
#include "tables/SIPlayerBaseTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerBaseTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerBaseTBL, &SI_PLAYER_BASE_INFO::m_UID);
    return true;
}

void SIPlayerBaseTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerBaseTBL); }

void SIPlayerBaseTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerBaseTBL, &SI_PLAYER_BASE_INFO::m_UID);
}

bool SIPlayerBaseTBL::FindFromTBL(std::uint32_t playerID, const SI_PLAYER_BASE_INFO*& pData) const {
    pData = m_PlayerBaseTBL.Find(playerID);
    return pData != nullptr;
}

SI_PLAYER_BASE_INFO SIPlayerBaseTBL::GetRandomPlayer() const {
    const int n = Random::Range(0, m_PlayerBaseTBL.Count());
    int i = 0;
    for (const auto& entry : m_PlayerBaseTBL) {
        // The map is walked to the drawn position, since n counts rows and is not a player id.
        if (i++ == n) return entry.second;
    }
    return SI_PLAYER_BASE_INFO{};
}

void SIPlayerBaseTBL::FindPlayerList(std::int32_t teamNo, std::vector<const SI_PLAYER_BASE_INFO*>& findList) const {
    findList = {};
    for (const auto& entry : m_PlayerBaseTBL) {
        if (static_cast<std::int32_t>(entry.second.m_TeamNo) != teamNo) findList.push_back(&entry.second);
    }
}

}  // namespace ballpark
