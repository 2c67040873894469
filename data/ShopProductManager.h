#pragma once
// Shop products, reached as R27_GLOBAL::SHOP_MANAGER().
// It holds no products: Initialize only marks it ready. The daily shop's draw leaves out what the
// user owns (GetRandomProductIDByFilter).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class ShopProductManager {
public:
    ShopProductManager() = default;
    virtual ~ShopProductManager() = default;
    // Creates the empty containers.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

    // Marks the user's owned uniforms, gloves, bats and emblems (the item manager's lists, in that
    // order; nothing without an item manager) as picked in the daily product table, then draws one
    // of its qualifying rows (NMShopDailyProductTBL::GetRandomProductIDByFilter) and returns its
    // product id; 0 when no row qualifies. The marks stay until the table's ResetPick.
    static std::uint32_t GetRandomProductIDByFilter(std::uint8_t type, std::uint8_t grade, std::uint8_t leagueLv);

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
