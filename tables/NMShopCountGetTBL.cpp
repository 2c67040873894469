/*
 * Draws a random card count for a grade from a class-wide dictionary of ranges, so callers need
 * only a row id and no table object.
 */
#include "tables/NMShopCountGetTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool NMShopCountGetTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CountGetList(), &NM_SHOP_COUNT_GET::m_UID);
    return true;
}

void NMShopCountGetTBL::Destroy() {}

void NMShopCountGetTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CountGetList()); }

void NMShopCountGetTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_CountGetList(), &NM_SHOP_COUNT_GET::m_UID);
}

std::int32_t NMShopCountGetTBL::GetRandomCount(std::uint32_t findID, std::uint8_t grade) {
    const NM_SHOP_COUNT_GET* row = m_CountGetList().Find(findID);
    if (!row) return 0;
    // Grade 0 would wrap in grade - 1u, so it is refused before the arrays are read.
    if (grade < 1 || grade > row->m_CountMin.size()) return 0;
    const std::int32_t lo = row->m_CountMin[grade - 1u];
    const std::int32_t hi = row->m_CountMax[grade - 1u];
    // A reversed range gives its smallest count, with the one draw every count takes.
    return engine::Random::Range(lo, hi < lo ? lo : hi);
}

}  // namespace ballpark
