#include "tables/NMAchievementTBL.h"

namespace ballpark {

bool NMAchievementTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMAchievementTBL::Destroy() {}

void NMAchievementTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMAchievementTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
