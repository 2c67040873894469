/*
 * Keeps the daily products in a class-wide dictionary and draws from it at random. ResetPick and
 * SetProductPick change the flags that Filter reads, so they must run before
 * GetRandomProductIDByFilter to affect its draw.
 */
#include "tables/NMShopDailyProductTBL.h"

#include <vector>

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool NM_SHOP_DAILY_PRODUCT::Filter(std::uint8_t type, std::uint8_t grade, std::uint8_t leagueLv) const {
    if (m_ISPick) return false;
    // Compared as int, so type 0 matches a stored 1 and type 255 matches nothing.
    if (static_cast<int>(m_Type) != static_cast<int>(type) + 1) return false;
    if (m_Grade != grade) return false;
    return leagueLv == 0 || m_LeaugeLv <= leagueLv;
}

bool NMShopDailyProductTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_DailyProductList(), &NM_SHOP_DAILY_PRODUCT::m_UID);
    return true;
}

void NMShopDailyProductTBL::Destroy() {}

void NMShopDailyProductTBL::SaveDataBin(const std::string& tblName) {
    TBLRows::SaveBinary(tblName, m_DailyProductList());
}

void NMShopDailyProductTBL::LoadDataBin(const std::string& tblName) {
    // Rows are keyed by m_UID, as in the text load; the flag is not in the file, so it starts out
    // false.
    TBLRows::LoadBinary(tblName, m_DailyProductList(), &NM_SHOP_DAILY_PRODUCT::m_UID);
}

void NMShopDailyProductTBL::ResetPick() {
    for (auto& [id, row] : m_DailyProductList()) row.m_ISPick = false;
}

void NMShopDailyProductTBL::SetProductPick(std::uint32_t itemID) {
    for (auto& [id, row] : m_DailyProductList()) {
        if (row.m_ProductID == itemID) {
            row.m_ISPick = true;
            return;
        }
    }
}

std::uint32_t NMShopDailyProductTBL::GetRandomProductIDByFilter(std::uint8_t type, std::uint8_t grade,
                                                                std::uint8_t leagueLv) {
    std::vector<const NM_SHOP_DAILY_PRODUCT*> candidates;
    for (const auto& [id, row] : m_DailyProductList()) {
        if (row.Filter(type, grade, leagueLv)) candidates.push_back(&row);
    }
    if (candidates.empty()) return 0;
    // The upper end is excluded, so three candidates give index 0, 1 or 2. A product with two
    // qualifying rows has twice the chance.
    const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)]->m_ProductID;
}

}  // namespace ballpark
