#pragma once
// ComputerTeamName: the names of the computer teams that the local matches' requests carry, in the
// language the run uses: the lobby string table's row of each (Korean "더블볼" for the batting
// practice's home team, "연습팀" for the practice team that visits the user), or that Korean name
// itself when the table has no row for it.
//
//     param.hTeamName = ComputerTeamName::DoubleBall();
#include <cstdint>
#include <string>

namespace ballpark {

struct ComputerTeamName {
    static constexpr std::uint32_t kDoubleBallText = 1100217;
    static constexpr std::uint32_t kPracticeTeamText = 1100218;

    static std::string DoubleBall();
    static std::string PracticeTeam();
    // The text of the string row, or `fallback` when the table has none.
    static std::string Text(std::uint32_t stringID, const std::string& fallback);
};

}  // namespace ballpark
