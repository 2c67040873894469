/*
 * Works out the gem price for opening a package early and the gauge shares, as arithmetic on plain
 * numbers. ForSlot alone looks things up: it takes the slot's item, opening row and time left and
 * feeds them to OpenNow.
 */
#include "ui/shop/PackageOpenPrice.h"

#include <algorithm>

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

float PackageOpenPrice::Fraction(std::uint32_t t, std::uint32_t C) {
    if (C == 0) return 0.0f;
    return std::clamp(static_cast<float>(t) / static_cast<float>(C), 0.0f, 1.0f);
}

std::uint32_t PackageOpenPrice::OpenNow(std::uint32_t t, std::uint32_t C, std::uint32_t G) {
    // With G 10 and C 3600, t 1800 gives 5 + 1 = 6, t 0 gives 1, and t 3600 gives 11, capped to
    // 10.
    const float lerp = static_cast<float>(G) * Fraction(t, C);
    return std::min(static_cast<std::uint32_t>(lerp) + 1u, G);
}

float PackageOpenPrice::CoolDownGauge(float secondsLeft, std::uint32_t coolTimeSec) {
    if (coolTimeSec == 0) return 0.0f;
    const float C = static_cast<float>(coolTimeSec);
    // With 150 of 600 seconds left this is 450 / 600 = 0.75.
    return std::clamp((C - std::max(secondsLeft, 0.0f)) / C, 0.0f, 1.0f);
}

std::optional<std::uint32_t> PackageOpenPrice::ForSlot(const PACKAGE_SLOT_ITEM& slot) {
    const SI_ITEM* item = slot.m_ItemID != 0 ? SIItemTBL::GetItem(slot.m_ItemID) : nullptr;
    const NM_PACKAGE_OPEN_DATA* row = item ? NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_REWARD, item->m_Grade) : nullptr;
    if (!row) return std::nullopt;
    switch (slot.m_State) {
        case PACKAGE_SLOT_STATE::E_LOCKED: return row->m_OpenGem;
        case PACKAGE_SLOT_STATE::E_UNLOCK_START: {
            const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
            const float left = items ? items->GetPackageSlotExpireTime(slot.m_Index - 1) : 0.0f;
            // The lower bound comes before the cast, since converting a negative float such as -5
            // to an unsigned integer is undefined; 59.9 becomes 59.
            const auto t = static_cast<std::uint32_t>(std::max(left, 0.0f));
            return OpenNow(t, row->m_ConditionValue, row->m_OpenGem);
        }
        default: return std::nullopt;
    }
}

}  // namespace ballpark
