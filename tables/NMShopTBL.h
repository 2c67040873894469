#pragma once
// NMShopTBL: shop products (table 78, eTBL_NMSHOP_TBL).
// (Least form: keeps the rows of its file raw until the table's own work fills this class in place.)
#include <string>

#include "tables/TBLObject.h"
#include "tables/TBLRawRows.h"

namespace ballpark {

class NMShopTBL : public TBLObject {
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
