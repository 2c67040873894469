#pragma once
// NMHonorTBL: the honour titles (table 97, eTBL_NMHONOR_TBL). A class-wide list in file order that
// each new table object replaces; repeated ids all stay, the first one is found.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/E_HONOR_TYPE.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_HONOR_DATA {
public:
    std::uint16_t m_UID = 0;
    std::uint8_t m_Type = 0;  // an E_HONOR_TYPE
    std::uint32_t m_TitleStrID = 0;
    std::uint8_t m_EmblemNo = 0;

    // 4 fields; 8 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Type)(m_TitleStrID)(m_EmblemNo);
    }
    bool operator==(const NM_HONOR_DATA&) const = default;
};

class NMHonorTBL : public TBLObject {
public:
    using HonorList = std::vector<NM_HONOR_DATA>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static HonorList& m_HonorTBL() { return Rows::Get(); }

    // The first row in list order with that id, or nullptr (an id above 65535 never matches).
    static const NM_HONOR_DATA* GetHonorInfo(std::uint32_t findUID);

private:
    using Rows = TBLStaticContainer<NMHonorTBL, HonorList>;
    Rows m_Rows;
};

}  // namespace ballpark
