#pragma once
// SIItemGradeTBL: per item grade (the row at position grade - 1) the exchange rate as enchant
// material and the upgrade cost (table 52, eTBL_SIITEM_GRADE_TBL).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_ITEM_GRADE_INFO {
    std::uint8_t m_ExchangeRate = 0;  // percent
    std::uint32_t m_UpgradeCost = 0;

    // Text: the grade number (a byte, checked and dropped), rate, cost.
    template <class IO>
    void Serialize(IO& io) {
        io.Check(std::uint8_t{})(m_ExchangeRate)(m_UpgradeCost);
    }
    bool operator==(const SI_ITEM_GRADE_INFO&) const = default;
};

class SIItemGradeTBL : public TBLObject {
public:
    SIItemGradeTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // m_ExchangeRate x 0.01 of the grade's row.
    float GetExchangeRate(std::uint8_t grade) const;
    std::uint32_t GetUpgradeCost(std::uint8_t grade) const;
    // A grade without a row (0, or beyond the rows) throws std::out_of_range.

    std::vector<SI_ITEM_GRADE_INFO> m_ItemGradeTBL;

private:
    const SI_ITEM_GRADE_INFO& Row(std::uint8_t grade) const;
};

}  // namespace ballpark
