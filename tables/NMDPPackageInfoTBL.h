#pragma once
// NMDPPackageInfoTBL: what a package holds (table 85, eTBL_NMDP_PACK_INFO_TBL): gold, the number
// of player cards and the cards by grade, keyed by the package's item id. Class-wide dictionary,
// replaced by a new table object.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_DP_PACK_INFO {
public:
    std::uint32_t m_UID = 0;         // the package item's id, the key
    std::uint32_t m_Gold = 0;
    std::int32_t m_TotalCount = 0;   // player cards in all
    std::array<std::int32_t, 5> m_Count{};  // cards by grade slot; the screens show entries 1 to 4

    // 8 fields; 32 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Gold)(m_TotalCount)(m_Count);
    }
    bool operator==(const NM_DP_PACK_INFO&) const = default;
};

class NMDPPackageInfoTBL : public TBLObject {
public:
    using PackInfoList = OrderedMap<std::uint32_t, NM_DP_PACK_INFO>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static PackInfoList& m_DPPackInfoLIst() { return Rows::Get(); }

    // The content of a package item, or nullptr.
    static const NM_DP_PACK_INFO* FindPackInfo(std::uint32_t itemID);

private:
    using Rows = TBLStaticContainer<NMDPPackageInfoTBL, PackInfoList>;
    Rows m_Rows;
};

}  // namespace ballpark
