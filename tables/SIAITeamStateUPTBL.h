#pragma once
// SIAITeamStateUPTBL: stat boosts of computer-controlled teams, by uid (table 39,
// eTBL_SITEAM_STATUP_TBL). Loaded with the other AI tables; nothing reads it yet.
//
// Row (11 binary bytes): m_UID (uint32), m_AddStat (int32), m_OPCardGroupID, m_BallMixLevel,
// m_BallCourseLevel (byte).
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SITeamStatUpData {
public:
    std::uint32_t m_UID = 0;
    // Stat points added.
    std::int32_t m_AddStat = 0;
    // An opponent card group.
    std::uint8_t m_OPCardGroupID = 0;
    // A ball-mix level and a pitch course level of the ball tables.
    std::uint8_t m_BallMixLevel = 0;
    std::uint8_t m_BallCourseLevel = 0;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_AddStat)(m_OPCardGroupID)(m_BallMixLevel)(m_BallCourseLevel);
    }
};

class SIAITeamStateUPTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool GetData(std::uint32_t uid, const SITeamStatUpData*& data) const;

    OrderedMap<std::uint32_t, SITeamStatUpData> m_TeamStatUpDataList;
};

}  // namespace ballpark
