#pragma once
// SISplineTBL: precomputed cubic spline weight curves and point-to-control-point tables (table 1,
// eTBL_SPLINE_DATA). Its file is one raw image of float32 arrays, the same for both forms.
// (Least form: keeps the raw image until the table's own work fills this class in place.)
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class SISplineTBL : public TBLObject {
public:
    // False when the resource is missing.
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool IsLeastForm() const override { return true; }

    const std::vector<std::uint8_t>& RawImage() const { return m_RawImage; }

private:
    bool LoadImage(const std::string& tblName);

    std::vector<std::uint8_t> m_RawImage;
};

}  // namespace ballpark
