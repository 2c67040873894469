/*
 * Keeps the card rows by id together with a side list of ace ids that is filled while rows are
 * read. The side list is not saved, so both loads walk the rows themselves instead of using the
 * plain table loader. Random picks then draw either from the whole table or from the side list.
 */
#include "tables/NMPlayerBaseTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

bool IsAceID(std::uint32_t id) { return id >= NMPlayerBaseTBL::kAceIDFirst && id <= NMPlayerBaseTBL::kAceIDLast; }

}  // namespace

bool NMPlayerBaseTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        NM_PLAYER_CARD_BASE row = TBLRows::ReadText<NM_PLAYER_CARD_BASE>(text);
        const std::uint32_t id = row.m_UID;
        // Decided before the row is moved into the table, because its position may not be read
        // afterwards.
        const bool ace = IsAceID(id) && row.m_MainPosition != DEF_POSITION::ePDP_DH &&
                         row.m_MainPosition != DEF_POSITION::ePDP_CATCHER;
        TBLRows::Add(m_PlayerBaseTBL, id, std::move(row), text);
        if (ace) m_AcePlayerIDList.push_back(id);
    });
    return true;
}

void NMPlayerBaseTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerBaseTBL); }

void NMPlayerBaseTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        NM_PLAYER_CARD_BASE row = TBLRows::ReadBinary<NM_PLAYER_CARD_BASE>(in);
        // Copied out first, since the id is still needed as key and for the range test once the
        // row has been moved.
        const std::uint32_t id = row.m_UID;
        TBLRows::Add(m_PlayerBaseTBL, id, std::move(row), in);
        if (IsAceID(id)) m_AcePlayerIDList.push_back(id);
    });
}

bool NMPlayerBaseTBL::FindFromTBL(std::uint32_t playerID, const NM_PLAYER_CARD_BASE*& pData) const {
    pData = m_PlayerBaseTBL.Find(playerID);
    return pData != nullptr;
}

NM_PLAYER_CARD_BASE NMPlayerBaseTBL::GetRandomPlayer() const {
    // The upper bound is exclusive: three rows give n from 0 to 2. The map is then walked to entry
    // n, so the cost grows with the table, and the caller gets a copy.
    const int n = engine::Random::Range(0, m_PlayerBaseTBL.Count());
    int i = 0;
    for (const auto& entry : m_PlayerBaseTBL) {
        if (i++ == n) return entry.second;
    }
    return NM_PLAYER_CARD_BASE{};
}

void NMPlayerBaseTBL::FindPlayerList(std::int32_t teamNo, std::vector<const NM_PLAYER_CARD_BASE*>& findList) const {
    findList = {};
    for (const auto& entry : m_PlayerBaseTBL) {
        // The list holds pointers to the table's own rows, so it must not outlive them.
        if (static_cast<std::int32_t>(entry.second.m_TeamNo) != teamNo) findList.push_back(&entry.second);
    }
}

std::uint32_t NMPlayerBaseTBL::GetRandomAcePlayerID() const {
    // Without this test an empty list would be indexed below. No random number is drawn in that
    // case.
    if (m_AcePlayerIDList.empty()) return 0;
    const int n = engine::Random::Range(0, static_cast<int>(m_AcePlayerIDList.size()));
    return m_AcePlayerIDList[static_cast<std::size_t>(n)];
}

}  // namespace ballpark
