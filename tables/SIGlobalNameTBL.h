#pragma once
// SIGlobalNameTBL: first and second names per language and country type (table 36,
// eTBL_GLOBAL_LANGUAGE_TBL), one file per language: the resource name plus "_KR", "_JP", "_EN", "_CN".
// (Least form: keeps the rows of each language file raw until the table's own work fills this class
// in place.)
#include <array>
#include <string>

#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/TBLObject.h"
#include "tables/TBLRawRows.h"

namespace ballpark {

class SIGlobalNameTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool IsLeastForm() const override { return true; }

    // The rows of one language (E_ESP has none).
    const TBLRawRows& RawRows(SI_LANGUAGE_TYPE language) const;

private:
    std::array<TBLRawRows, static_cast<int>(SI_LANGUAGE_TYPE::E_MAX)> m_RawRows;
};

}  // namespace ballpark
