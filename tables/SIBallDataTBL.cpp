#include "tables/SIBallDataTBL.h"

namespace ballpark {

bool SIBallDataTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIBallDataTBL::Destroy() {}

void SIBallDataTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIBallDataTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
