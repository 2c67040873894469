#include "ui/lobby/ComputerTeamName.h"

#include "tables/NMStringTBL.h"

namespace ballpark {

std::string ComputerTeamName::DoubleBall() { return Text(kDoubleBallText, "더블볼"); }

std::string ComputerTeamName::PracticeTeam() { return Text(kPracticeTeamText, "연습팀"); }

std::string ComputerTeamName::Text(std::uint32_t stringID, const std::string& fallback) {
    // The table answers an id it does not hold with the id's digits.
    const std::string text = NMStringTBL::GetString(stringID);
    return text.empty() || text == std::to_string(stringID) ? fallback : text;
}

}  // namespace ballpark
