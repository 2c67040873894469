#pragma once
// SIAutoEquipTBL: the equipment candidates of generated players, by equipment type and team number
// (table 61, eTBL_SIAUTO_EQUIP_TBL).
//
//     const AUTO_EQUIP_DATA* glove = table->GetData(EQUIP_ITEM_TYPE::E_GLOVE, 0);
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/ItemTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct AUTO_EQUIP_DATA {
    EQUIP_ITEM_TYPE m_EquipType = EQUIP_ITEM_TYPE::E_NONE;
    std::uint8_t m_TeamNo = 0;        // generated players ask for 0
    std::uint32_t m_EquipItemID = 0;  // a SIItemTBL item

    // Text: column 0 is not read.
    template <class IO>
    void Serialize(IO& io) {
        io.Skip()(m_EquipType)(m_TeamNo)(m_EquipItemID);
    }
    bool operator==(const AUTO_EQUIP_DATA&) const = default;
};

class SIAutoEquipTBL : public TBLObject {
public:
    SIAutoEquipTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // One of the rows of the type and team number, drawn uniformly (engine Random) in file order;
    // nullptr (and no draw) when no row matches.
    const AUTO_EQUIP_DATA* GetData(EQUIP_ITEM_TYPE type, std::uint8_t teamNo) const;

    std::vector<AUTO_EQUIP_DATA> m_AutoEquipDataList;
};

}  // namespace ballpark
