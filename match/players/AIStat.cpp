#include "match/players/AIStat.h"

#include <stdexcept>
#include <string>

namespace ballpark {

std::size_t AIStat::Index(SI_PLAYER_AI_STAT eStat) {
    const int i = static_cast<int>(eStat);
    if (i < 0 || i >= kCount) throw std::out_of_range("AIStat: no fielding stat " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

float AIStat::GetAIStat(SI_PLAYER_AI_STAT eStat) const { return m_Stat[Index(eStat)]; }

void AIStat::SetAIStat(SI_PLAYER_AI_STAT eStat, float fValue) { m_Stat[Index(eStat)] = fValue; }

}  // namespace ballpark
