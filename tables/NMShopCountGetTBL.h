#pragma once
// NMShopCountGetTBL: how many player cards a daily offer of each grade holds (table 81,
// eTBL_NMSHOP_COUNT_GET_TBL): a count range per grade 1 to 5. Class-wide dictionary by row id,
// replaced by a new table object.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_SHOP_COUNT_GET {
public:
    std::uint32_t m_UID = 0;
    std::array<std::int32_t, 5> m_CountMin{};  // entry g - 1: the smallest count of grade g
    std::array<std::int32_t, 5> m_CountMax{};  // entry g - 1: the bound, never drawn unless equal to the smallest

    // 11 fields: the id, then five (min, max) pairs; 44 bytes.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (std::size_t k = 0; k < m_CountMin.size(); ++k) io(m_CountMin[k])(m_CountMax[k]);
    }
    bool operator==(const NM_SHOP_COUNT_GET&) const = default;
};

class NMShopCountGetTBL : public TBLObject {
public:
    using CountList = OrderedMap<std::uint32_t, NM_SHOP_COUNT_GET>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static CountList& m_CountGetList() { return Rows::Get(); }

    // A count drawn through engine::Random from [min, max) of the row's grade (min when the range
    // is empty or reversed); 0 for an absent id or a grade outside 1 to 5 (no draw then).
    static std::int32_t GetRandomCount(std::uint32_t findID, std::uint8_t grade);

private:
    using Rows = TBLStaticContainer<NMShopCountGetTBL, CountList>;
    Rows m_Rows;
};

}  // namespace ballpark
