/*
 * Fills a fixed array of positions from text or binary and returns them by value. The slot is
 * never stored in the data: it follows from a row's place, so reordering rows moves positions to
 * other slots.
 */
#include "tables/SIOBJPositionTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIOBJPositionTBL::Initialize(const std::string& tblName) {
    TBLFixedRecords::ForEachText(tblName, kCount, [&](const TBLTextRow& row) {
        TBLTextIn in(row, 1);
        in(m_PositionList[static_cast<std::size_t>(row.Line() - 1)]);
    });
    return true;
}

void SIOBJPositionTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const Vector3& p : m_PositionList) out(p);
    });
}

void SIOBJPositionTBL::LoadDataBin(const std::string& tblName) {
    std::size_t slot = 0;
    (void)TBLFixedRecords::ForEachBinary(tblName, kCount, [&](TBLBinaryIn& in) { in(m_PositionList[slot++]); });
}

Vector3 SIOBJPositionTBL::GetData(OBJECT_POSITION index) const {
    const int i = static_cast<int>(index);
    if (i < 0 || i >= kCount)
        throw std::out_of_range("SIOBJPositionTBL::GetData: slot " + std::to_string(i) + " outside 0 to 14");
    return m_PositionList[static_cast<std::size_t>(i)];
}

}  // namespace ballpark
