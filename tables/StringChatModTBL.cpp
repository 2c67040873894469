#include "tables/StringChatModTBL.h"

namespace ballpark {

bool StringChatModTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void StringChatModTBL::Destroy() {}

void StringChatModTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void StringChatModTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
