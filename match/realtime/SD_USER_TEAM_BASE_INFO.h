#pragma once
// Another user's team as the battle server sends it.
// (Least form: the team's customisation; the real-time match work fills this record in place.)
#include "foundation/Engine.h"
#include "ui/custom/CompactTeamCustomizingData.h"

namespace ballpark {

class SD_USER_TEAM_BASE_INFO {
public:
    CompactTeamCustomizingData m_TCData;
};

}  // namespace ballpark
