#include "foundation/MATCH_INFO.h"

namespace ballpark {

void MATCH_INFO::Initialize() {
    m_TeamInfo[0] = std::make_unique<MATCH_TEAM_INFO>();
    m_TeamInfo[1] = std::make_unique<MATCH_TEAM_INFO>();
}

void MATCH_INFO::Copy(const MATCH_INFO& matchInfo) {
    if (&matchInfo == this) return;
    m_eGameMode = matchInfo.m_eGameMode;
    m_ID = matchInfo.m_ID;
    m_Stadium_No = matchInfo.m_Stadium_No;
    m_PlayInningCount = matchInfo.m_PlayInningCount;
    for (size_t i = 0; i < m_TeamInfo.size(); ++i) {
        if (matchInfo.m_TeamInfo[i])
            m_TeamInfo[i] = std::make_unique<MATCH_TEAM_INFO>(*matchInfo.m_TeamInfo[i]);
        else
            m_TeamInfo[i].reset();
    }
}

}  // namespace ballpark
