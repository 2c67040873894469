#pragma once
// SITipTBL: the loading tips (table 88, eTBL_SITIP_TBL): a title and six text lines per tip, by
// tip id, in file order.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SITipData {
public:
    std::uint32_t m_UID = 0;
    std::uint32_t m_LeagueLevel = 0;  // the league level the tip is meant for
    std::uint32_t m_TitleUID = 0;     // string id of the title
    std::array<std::uint32_t, 6> m_StringUID{};  // string ids of the six lines

    // 9 fields; 36 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_LeagueLevel)(m_TitleUID)(m_StringUID);
    }
    bool operator==(const SITipData&) const = default;
};

class SITipTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // A tip drawn uniformly from every row through engine::Random (leagueLevel is not looked at);
    // nullptr for an empty table.
    const SITipData* GetRrandomData(std::uint32_t leagueLevel) const;

    OrderedMap<std::uint32_t, SITipData> m_DataList;
};

}  // namespace ballpark
