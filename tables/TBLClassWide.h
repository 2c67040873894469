#pragma once
// A container shared by every instance of a table class: constructing an instance puts a new, empty
// container in place, which that instance's load fills and every lookup (through any instance, or
// static) sees. The instance keeps the container it put in place alive, so rows handed out before a
// reload stay valid while the old table lives. Main thread only.
//
//     class NMShopTBL : public TBLObject {
//         using Rows = TBLClassWide<NMShopTBL, ItemList>;
//         Rows m_Rows;
//         static ItemList& m_ShopItemList() { return Rows::Get(); }
//     };
#include <memory>

#include "foundation/Engine.h"

namespace ballpark {

template <class Owner, class Container>
class TBLClassWide {
public:
    TBLClassWide() : m_own(std::make_shared<Container>()) { Slot() = m_own; }
    TBLClassWide(const TBLClassWide&) = delete;
    TBLClassWide& operator=(const TBLClassWide&) = delete;

    // The newest container of the class (an empty one before any instance exists).
    static Container& Get() { return *Slot(); }
    static Container& Current() { return Get(); }

private:
    static std::shared_ptr<Container>& Slot() {
        static std::shared_ptr<Container> current = std::make_shared<Container>();
        return current;
    }

    std::shared_ptr<Container> m_own;
};

}  // namespace ballpark
