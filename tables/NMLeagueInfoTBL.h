#pragma once
// NMLeagueInfoTBL: what each league grade pays out (table 68, eTBL_NMLeagueInfoTBL): five reward
// amounts per grade, one per reward slot (0 hides the slot), in a dictionary by grade.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

class NMLeagueInfoData {
public:
    std::int32_t m_Index = 0;  // the league grade (UI level)
    std::array<std::uint8_t, 5> m_Value{};

    // 6 fields; 9 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_Index)(m_Value);
    }
    bool operator==(const NMLeagueInfoData&) const = default;
};

class NMLeagueInfoTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of a league grade, or nullptr.
    const NMLeagueInfoData* GetDataByUILevel(std::int32_t grade) const;

    OrderedMap<std::int32_t, NMLeagueInfoData> m_List;
};

}  // namespace ballpark
