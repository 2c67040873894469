#include "tables/SISplineTBL.h"

#include "tables/TBLBinary.h"
#include "tables/TBLForms.h"

namespace ballpark {

bool SISplineTBL::LoadImage(const std::string& tblName) {
    std::optional<std::vector<std::uint8_t>> image = TBLRawImage::Load(tblName);
    if (!image) return false;
    m_RawImage = std::move(*image);
    return true;
}

bool SISplineTBL::Initialize(const std::string& tblName) { return LoadImage(tblName); }

void SISplineTBL::Destroy() {}

void SISplineTBL::SaveDataBin(const std::string& tblName) { TBLBinary::WriteFile(tblName, m_RawImage); }

void SISplineTBL::LoadDataBin(const std::string& tblName) { (void)LoadImage(tblName); }

}  // namespace ballpark
