#pragma once
// SIQRB9BatterAITBL: batting decisions of the computer opponent by league level (table 100, eTBL_BATTER_AI_TBL).
// (Least form: keeps the rows of its file raw until the table's own work fills this class in place.)
#include <string>

#include "tables/TBLObject.h"
#include "tables/TBLRawRows.h"

namespace ballpark {

class SIQRB9BatterAITBL : public TBLObject {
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
