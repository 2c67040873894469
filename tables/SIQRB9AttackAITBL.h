#pragma once
// SIQRB9AttackAITBL: attack decisions of the computer opponent by attack type (table 92, eTBL_SIQRB9_ATTACK_AI_TBL).
// (Least form: keeps the rows of its file raw until the table's own work fills this class in place.)
#include <string>

#include "tables/TBLObject.h"
#include "tables/TBLRawRows.h"

namespace ballpark {

class SIQRB9AttackAITBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool IsLeastForm() const override { return true; }

    const TBLRawRows& RawRows() const { return m_RawRows; }

private:
    TBLRawRows m_RawRows;
};

}  // namespace ballpark
