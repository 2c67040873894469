#pragma once
// Another user's team as the battle server sends it.
// It holds the team's customisation only.
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"

namespace ballpark {

class SD_USER_TEAM_BASE_INFO {
public:
    CompactTeamCustomizingData m_TCData;
};

}  // namespace ballpark
