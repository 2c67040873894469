#pragma once
// The online match manager, reached as TINFO::RTPLAY().
// It holds the opponent's team record only.
#include "foundation/Engine.h"
#include "match/realtime/SD_USER_TEAM_BASE_INFO.h"

namespace ballpark {

class RTPlayManager {
public:
    RTPlayManager() = default;
    virtual ~RTPlayManager() = default;

    // The opponent's team base info of the current online match as received from the server.
    SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() { return m_VsTeamBaseInfo; }
    const SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() const { return m_VsTeamBaseInfo; }

private:
    SD_USER_TEAM_BASE_INFO m_VsTeamBaseInfo;
};

}  // namespace ballpark
