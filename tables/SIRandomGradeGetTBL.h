#pragma once
// SIRandomGradeGetTBL: weighted draws of a grade (table 67, eTBL_SIRANDOM_GRADE_GET_TBL), by
// random-grade id; the daily shop names one per product kind. The dictionary is shared by every
// instance of the class (see TBLStaticContainer).
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLStaticContainer.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_GRADE_GET_DATA {
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 10> m_Rate{};  // entry k is the weight of grade k + 1
    std::uint32_t m_TotalRate = 0;           // the sum of the weights; in neither file

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_Rate); }

    // A grade 1 to 10 drawn by the weights (engine Random); 1 when every weight is 0.
    std::uint8_t GetRandomGrade() const;

    bool operator==(const SI_GRADE_GET_DATA&) const = default;
};

class SIRandomGradeGetTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row; none when absent (no message).
    static const SI_GRADE_GET_DATA* GetData(std::uint32_t findID);
    static OrderedMap<std::uint32_t, SI_GRADE_GET_DATA>& ShopGradeGetList() { return Rows::Get(); }

    // The largest total weight a row may have: the draw takes an int32 bound.
    static constexpr std::uint64_t kMaxTotalRate = 0x7FFFFFFF;

private:
    using Rows = TBLStaticContainer<SIRandomGradeGetTBL, OrderedMap<std::uint32_t, SI_GRADE_GET_DATA>>;
    Rows m_ShopGradeGetList;
};

}  // namespace ballpark
