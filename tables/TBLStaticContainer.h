#pragma once
// A container shared by every object of a table class, which each new object of the class replaces
// with a new, empty one (so after a reload every lookup, through any object, sees the new rows):
//
//     class SIItemTBL : public TBLObject {
//         TBLStaticContainer<SIItemTBL, OrderedMap<std::uint32_t, SI_ITEM>> m_Shared;  // replaces it
//         static OrderedMap<std::uint32_t, SI_ITEM>& m_ItemList() { return decltype(m_Shared)::Get(); }
//     };
//
// Each object keeps the container it made alive as long as it lives itself, so rows that callers
// took from an old table stay valid while the registry keeps the old table. The container is the
// current client context's, so clients side by side each read their own tables.
#include <memory>

#include "engine/context/EngineContext.h"
#include "foundation/Engine.h"

namespace ballpark {

template <class Owner, class Container>
class TBLStaticContainer {
public:
    TBLStaticContainer() : m_hold(std::make_shared<Container>()) { Slot() = m_hold; }
    TBLStaticContainer(const TBLStaticContainer&) = delete;
    TBLStaticContainer& operator=(const TBLStaticContainer&) = delete;

    // The class's current container (an empty one before any object was made).
    static Container& Get() {
        std::shared_ptr<Container>& slot = Slot();
        if (!slot) slot = std::make_shared<Container>();
        return *slot;
    }

private:
    // The current client's container of the class: each client loads its own tables.
    struct Current {
        std::shared_ptr<Container> container;
    };
    static std::shared_ptr<Container>& Slot() { return EngineContext::Current().Get<Current>().container; }

    std::shared_ptr<Container> m_hold;
};

}  // namespace ballpark
