#pragma once
// NMPackageOpenTBL: how each kind of package slot opens (table 84, eTBL_NMPACKAGE_OPEN_TBL): the
// waiting time or the count that fills it, and the gem price of opening at once. A class-wide list
// in file order (no key), replaced by a new table object.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/PACKAGE_SLOT_CONDITION.h"
#include "tables/PACKAGE_SLOT_TYPE.h"
#include "tables/TBLByteEnum.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_PACKAGE_OPEN_DATA {
public:
    std::uint32_t m_UID = 0;  // not a key
    PACKAGE_SLOT_TYPE m_Type = PACKAGE_SLOT_TYPE::E_NONE;
    std::uint8_t m_Level = 0;  // E_REWARD: the grade of the package's item; other slots 1
    PACKAGE_SLOT_CONDITION m_Condition = PACKAGE_SLOT_CONDITION::E_NONE;
    std::uint32_t m_ConditionValue = 0;  // seconds to wait, or the win balls that fill the slot
    std::uint32_t m_OpenGem = 0;         // gems to open at once with the whole waiting time left

    // 6 fields, the two enumerations one byte each; 15 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        TBLByteEnum(io, m_Type);
        io(m_Level);
        TBLByteEnum(io, m_Condition);
        io(m_ConditionValue)(m_OpenGem);
    }
    bool operator==(const NM_PACKAGE_OPEN_DATA&) const = default;
};

class NMPackageOpenTBL : public TBLObject {
public:
    using OpenList = std::vector<NM_PACKAGE_OPEN_DATA>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static OpenList& m_PackageOpenList() { return Rows::Get(); }

    // The first row in load order of that slot type and level, or nullptr.
    static const NM_PACKAGE_OPEN_DATA* FindData(PACKAGE_SLOT_TYPE type, std::uint8_t Level);

private:
    using Rows = TBLStaticContainer<NMPackageOpenTBL, OpenList>;
    Rows m_Rows;
};

}  // namespace ballpark
