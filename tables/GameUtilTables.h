#pragma once
// GameUtilTables: the screens' lookups in the team, team-colour, grade-up and game-rule tables.
// The team lookups read the team table's rows; the others need the registry's tables and throw
// std::logic_error without them.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "foundation/Engine.h"

namespace ballpark {

class GameUtilTables {
public:
    // UI colour type 3 of the team's 0-based number (transparent black for an unknown team).
    static Color GetTeamColor(std::uint32_t team);
    // m_TeamNo - 1 of the team's row, -1 for an unknown team.
    static std::int32_t GetTeamID(std::uint32_t team);
    static std::int32_t GetWorldTeamNo(std::uint32_t team) { return GetTeamID(team); }
    // The team's name, none for an unknown team.
    static std::optional<std::string> GetTeamName(std::uint32_t team);
    static std::uint32_t GetMaxLevel(std::int32_t grade);
    static std::int32_t GetUpgradeRewardSP(std::int32_t grade);
    // The stat-gap step 0-4 whose rule range (bounds included) first holds the value; 2 for none.
    static std::int32_t GetStatGap(std::int32_t value);
};

}  // namespace ballpark
