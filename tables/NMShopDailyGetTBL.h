#pragma once
// NMShopDailyGetTBL: the draw rules of each daily shop slot (table 80, eTBL_NMSHOP_DAILY_GET_TBL):
// the weight of each offer kind, the random grade row per kind, the count row for player cards and
// the currency rule. Class-wide dictionary by row id, replaced by a new table object.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/SHOP_DAILY_PRODUCT_TYPE.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_SHOP_DAILY_GET {
public:
    std::uint32_t m_UID = 0;
    std::array<std::uint8_t, 6> m_Type{};            // one byte per kind; kept, not read
    std::array<std::uint32_t, 6> m_Rate{};           // the weight of kind k
    std::array<std::uint32_t, 6> m_RandomGradeID{};  // kind k: the SIRandomGradeGetTBL row of the grade
    std::uint32_t m_RandomCountID = 0;               // the NMShopCountGetTBL row of the card count
    std::uint8_t m_GetMoneyType = 0;                 // SHOP_SELL_TYPE 1, 2 or 4; 3: gold or gem at random
    std::uint32_t m_TotalRateValue = 0;              // not in the files: the six weights summed (wrapping)

    // 21 fields: the id, six (type, rate, grade row) groups, the count row, the currency; 63 bytes.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (std::size_t k = 0; k < m_Type.size(); ++k) io(m_Type[k])(m_Rate[k])(m_RandomGradeID[k]);
        io(m_RandomCountID)(m_GetMoneyType);
    }
    // Sums the weights into m_TotalRateValue (both loads do it).
    void ComputeTotalRate();
    // A kind drawn by the weights through engine::Random: r in [0, total), the first kind whose
    // running sum exceeds r; E_PLAYER when every weight is 0.
    SHOP_DAILY_PRODUCT_TYPE GetRandomGetType() const;

    bool operator==(const NM_SHOP_DAILY_GET&) const = default;
};

class NMShopDailyGetTBL : public TBLObject {
public:
    using GetList = OrderedMap<std::uint32_t, NM_SHOP_DAILY_GET>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static GetList& m_DailyGetList() { return Rows::Get(); }

    // The row of that id, or nullptr.
    static const NM_SHOP_DAILY_GET* GetItem(std::uint32_t findID);

private:
    using Rows = TBLStaticContainer<NMShopDailyGetTBL, GetList>;
    Rows m_Rows;
};

}  // namespace ballpark
