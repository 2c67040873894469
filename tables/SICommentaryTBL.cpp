#include "tables/SICommentaryTBL.h"

namespace ballpark {

bool SICommentaryTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SICommentaryTBL::Destroy() {}

void SICommentaryTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SICommentaryTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
