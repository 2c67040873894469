#pragma once
// AIStat: the fielding AI stats of a match player (reaction times, jump-catch height, running time
// per 100 m, arm strengths). All are 0 until they are computed.
// (Least form: the stored values; the team play work adds their computation from the card.)
#include <array>

#include "foundation/Engine.h"
#include "match/players/SI_PLAYER_AI_STAT.h"

namespace ballpark {

class AIStat {
public:
    static constexpr int kCount = 7;

    // The stored value; a stat outside 0 to 6 throws std::out_of_range.
    float GetAIStat(SI_PLAYER_AI_STAT eStat) const;
    void SetAIStat(SI_PLAYER_AI_STAT eStat, float fValue);
    void Clear() { m_Stat.fill(0.0f); }

private:
    static std::size_t Index(SI_PLAYER_AI_STAT eStat);
    std::array<float, kCount> m_Stat{};
};

}  // namespace ballpark
