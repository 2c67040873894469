#pragma once
// NMAdsTBL: the rewards of the successive views of a rewarded-advert reward set (table 98,
// eTBL_NMADS_TBL). Entry k is the reward of the view that follows k earlier views. A class-wide
// list in file order (no key), replaced by a new table object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/REWARD_TYPE.h"
#include "tables/TBLByteEnum.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_ADS_REWARD_DATA {
public:
    std::uint8_t m_UID = 0;  // the reward set id
    std::array<REWARD_TYPE, 7> m_RewardType{};
    std::array<std::uint32_t, 7> m_RewardValue{};  // gold or gems, or the package's item id
    std::uint32_t m_CoolTimeSec = 0;

    // Text: 17 fields, field 1 not read; binary: 40 bytes (each reward type one byte).
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        io.Skip();
        for (std::size_t k = 0; k < m_RewardType.size(); ++k) {
            TBLByteEnum(io, m_RewardType[k]);
            io(m_RewardValue[k]);
        }
        io(m_CoolTimeSec);
    }
    bool operator==(const NM_ADS_REWARD_DATA&) const = default;
};

class NMAdsTBL : public TBLObject {
public:
    using RewardList = std::vector<NM_ADS_REWARD_DATA>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static RewardList& m_AdsRewardTBL() { return Rows::Get(); }

    // The first row in load order of that reward set id, or nullptr.
    static const NM_ADS_REWARD_DATA* FindDate(std::uint8_t UID);

private:
    using Rows = TBLStaticContainer<NMAdsTBL, RewardList>;
    Rows m_Rows;
};

}  // namespace ballpark
