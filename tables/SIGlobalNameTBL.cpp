#include "tables/SIGlobalNameTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIGlobalNameTBL::Initialize(const std::string& tblName) {
    for (const TBLLanguageFile& file : TBLPerLanguage::LoadFiles()) {
        m_RawRows[static_cast<int>(file.language)].LoadText(TBLPerLanguage::FileName(tblName, file));
    }
    return true;
}

void SIGlobalNameTBL::Destroy() {}

void SIGlobalNameTBL::SaveDataBin(const std::string& tblName) {
    for (const TBLLanguageFile& file : TBLPerLanguage::SaveFiles()) {
        m_RawRows[static_cast<int>(file.language)].SaveBinary(TBLPerLanguage::SavePath(tblName, file));
    }
}

void SIGlobalNameTBL::LoadDataBin(const std::string& tblName) {
    for (const TBLLanguageFile& file : TBLPerLanguage::LoadFiles()) {
        m_RawRows[static_cast<int>(file.language)].LoadBinary(TBLPerLanguage::FileName(tblName, file));
    }
}

const TBLRawRows& SIGlobalNameTBL::RawRows(SI_LANGUAGE_TYPE language) const {
    const int index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(m_RawRows.size())) {
        throw std::out_of_range("SIGlobalNameTBL::RawRows: no language " + std::to_string(index));
    }
    return m_RawRows[index];
}

}  // namespace ballpark
