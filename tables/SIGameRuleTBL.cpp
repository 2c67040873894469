/*
 * Loads, saves and reads a list of integer rules whose length comes from the loaded data.
 */
#include "tables/SIGameRuleTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIGameRuleTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_Values);
    return true;
}

void SIGameRuleTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_Values); }

void SIGameRuleTBL::LoadDataBin(const std::string& tblName) { (void)TBLRows::LoadBinary(tblName, m_Values); }

std::int32_t SIGameRuleTBL::GetValue(int type) const {
    // With 40 values loaded, type 39 reads the last one and type 40 gives 0.
    if (type < 0 || static_cast<std::size_t>(type) >= m_Values.size()) return 0;
    return m_Values[static_cast<std::size_t>(type)];
}

}  // namespace ballpark
