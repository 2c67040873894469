#pragma once
// SIQRB9PickOffAITBL: pick-off decisions of the computer opponent (table 91, eTBL_SIQRB9_PICKOFF_AI_TBL).
// (Least form: keeps the rows of its file raw until the table's own work fills this class in place.)
#include <string>

#include "tables/TBLObject.h"
#include "tables/TBLRawRows.h"

namespace ballpark {

class SIQRB9PickOffAITBL : public TBLObject {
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
