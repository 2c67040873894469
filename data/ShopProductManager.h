#pragma once
// Shop products, reached as R27_GLOBAL::SHOP_MANAGER().
// It holds no products: Initialize only marks it ready.
#include "foundation/Engine.h"

namespace ballpark {

class ShopProductManager {
public:
    ShopProductManager() = default;
    virtual ~ShopProductManager() = default;
    // Creates the empty containers.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
