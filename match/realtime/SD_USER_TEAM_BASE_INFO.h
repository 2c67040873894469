#pragma once
// Another user's team as the battle server sends it.
// (Least form: the team's customisation; the real-time match work fills this record in place.)
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"

namespace ballpark {

class SD_USER_TEAM_BASE_INFO {
public:
    CompactTeamCustomizingData m_TCData;
};

}  // namespace ballpark
