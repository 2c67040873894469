#pragma once
// AIStat: the fielding AI stats of a match player, derived from his card: reaction times of
// infielders and outfielders, jump-catch height, running time per 100 m, outfield and infield arm
// strengths, and three catch rates. A new AIStat, and one after Initialize, has every stat 0;
// CalcAIStat computes the first seven and the error-catch rate from the card's physical stat rates
// between the bounds of the defence rule table; the sliding- and jump-catch rates stay 0.
#include <array>

#include "foundation/Engine.h"
#include "match/players/SI_PLAYER_AI_STAT.h"

namespace ballpark {

class PlayerCard;
class SIDefenseRuleTBL;

class AIStat {
public:
    static constexpr int kCount = static_cast<int>(SI_PLAYER_AI_STAT::E_MAX);

    // Takes the card the stats derive from (not owned; none is allowed) and sets every stat to 0.
    bool Initialize(const PlayerCard* card);
    // Forgets the card; every stat 0.
    void Destory() { Initialize(nullptr); }

    // The stored value; a stat outside 0 to 9 throws std::out_of_range.
    float GetAIStat(SI_PLAYER_AI_STAT eStat) const;
    void SetAIStat(SI_PLAYER_AI_STAT eStat, float fValue);

    // Each of the seven fielding stats is the table minimum lerped to the table maximum by a physical
    // stat rate of the card ((stat - 60) / 40, clamped to 0..1): running time by speed, reaction times,
    // jump-catch height and the error-catch rate (percent) by defence, arm strengths by throw. Uses the defence rule table of the
    // registry; without it, or without a card, throws std::logic_error and leaves the stats as they were.
    void CalcAIStat();
    void CalcAIStat(const SIDefenseRuleTBL& rules);

    const PlayerCard* CARD() const { return m_CardInfo; }

private:
    static std::size_t Index(SI_PLAYER_AI_STAT eStat);
    std::array<float, kCount> m_AIStatList{};
    const PlayerCard* m_CardInfo = nullptr;
};

}  // namespace ballpark
