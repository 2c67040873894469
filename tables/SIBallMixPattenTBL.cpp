#include "tables/SIBallMixPattenTBL.h"

namespace ballpark {

bool SIBallMixPattenTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIBallMixPattenTBL::Destroy() {}

void SIBallMixPattenTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIBallMixPattenTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
