#pragma once
// SICostumeItemTBL: the items of a player's look: skins, the faces of each skin, beards and hairs
// (table 31, eTBL_SICOSTUME_ITEM_TBL). The position of an item among the items of its type, in
// load order, is data: a look row and a random look address items by that position, and a skin's
// position is its CS_SKIN_TYPE.
//
//     std::vector<const SI_COSTUME_ITEM*> hairs = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_HAIR);
//
// The dictionary is shared by every object of the class; a new object replaces it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/ItemTypes.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_COSTUME_ITEM {
    std::uint32_t m_UID = 0;
    COSTUME_ITEM_TYPE m_Type = COSTUME_ITEM_TYPE::E_NONE;
    std::uint32_t m_PartsID = 0;       // the part of a face, hair or beard; 0 for none
    std::uint32_t m_PartsGroupID = 0;  // a skin's arm and hand parts (SIItemPartsGroupTBL)
    std::int32_t m_IconID = 0;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Type)(m_PartsID)(m_PartsGroupID)(m_IconID);
    }
    bool operator==(const SI_COSTUME_ITEM&) const = default;
};

class SICostumeItemTBL : public TBLObject {
public:
    using CostumeItemList = OrderedMap<std::uint32_t, SI_COSTUME_ITEM>;

    SICostumeItemTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The look item, or nullptr (no message).
    static const SI_COSTUME_ITEM* GetItem(std::uint32_t itemID) { return m_CostumeItemList().Find(itemID); }
    // A new list of the items of the type, in load order; empty when none.
    static std::vector<const SI_COSTUME_ITEM*> GetCostumeItemList(COSTUME_ITEM_TYPE type);

    static CostumeItemList& m_CostumeItemList() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SICostumeItemTBL, CostumeItemList> m_Shared;
};

}  // namespace ballpark
