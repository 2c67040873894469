/*
 * Turns a card's physical stat rates into fielding values by interpolating between bounds from the
 * defence rule table. Initialize comes first, as it stores the card and clears the values;
 * CalcAIStat then fills them, and reads and writes go through the range check in Index.
 */
#include "match/players/AIStat.h"

#include <stdexcept>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/math/Mathf.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

bool AIStat::Initialize(const PlayerCard* card) {
    // Only the pointer is kept, so the card must outlive its use here. Null is accepted, but
    // CalcAIStat then throws.
    m_CardInfo = card;
    m_AIStatList.fill(0.0f);
    return true;
}

std::size_t AIStat::Index(SI_PLAYER_AI_STAT eStat) {
    const int i = static_cast<int>(eStat);
    // Both ends are tested before the cast, since a negative value would become a huge index.
    // E_MAX itself is refused too.
    if (i < 0 || i >= kCount) throw std::out_of_range("AIStat: no fielding stat " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

float AIStat::GetAIStat(SI_PLAYER_AI_STAT eStat) const { return m_AIStatList[Index(eStat)]; }

void AIStat::SetAIStat(SI_PLAYER_AI_STAT eStat, float fValue) { m_AIStatList[Index(eStat)] = fValue; }

void AIStat::CalcAIStat() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIDefenseRuleTBL* rules =
        tables ? tables->GetTable<SIDefenseRuleTBL>(TBL::eTBL_SIDEFENSE_RULE_TBL) : nullptr;
    if (!rules) throw std::logic_error("AIStat::CalcAIStat: the defence rule table is not loaded");
    CalcAIStat(*rules);
}

void AIStat::CalcAIStat(const SIDefenseRuleTBL& rules) {
    if (!m_CardInfo) throw std::logic_error("AIStat::CalcAIStat: no card to derive the stats from");
    using ST = NMPLAYER_STAT;
    using DR = DEFENSE_RULE;
    using AI = SI_PLAYER_AI_STAT;
    // One row for each computed stat, with the card rate that drives it and its two bounds. A stat
    // without a row keeps the value it holds.
    const struct {
        AI stat;
        ST rate;
        DR min, max;
    } kStats[] = {
        {AI::E_MOVESPEED_TIME, ST::E_SPEED, DR::eDR_DEF_MOVESPEED_MIN, DR::eDR_DEF_MOVESPEED_MAX},
        {AI::E_DEF_WAIT_TIME, ST::E_DEFENSE, DR::eDR_DEF_ACTIONSPEED_MIN, DR::eDR_DEF_ACTIONSPEED_MAX},
        {AI::E_DEF_WAIT_TIME_OUTFIELDER, ST::E_DEFENSE, DR::eDR_DEF_ACTIONSPEED2_MIN, DR::eDR_DEF_ACTIONSPEED2_MAX},
        {AI::E_JUMPCATCH_HEIGHT, ST::E_DEFENSE, DR::eDR_DEF_JUMPCATCH_HEIGHT_MIN, DR::eDR_DEF_JUMPCATCH_HEIGHT_MAX},
        {AI::E_OF_THROW_POWER, ST::E_THROW, DR::eDR_DEF_OF_THROWPOWER_MIN, DR::eDR_DEF_OF_THROWPOWER_MAX},
        {AI::E_OF_THROW_POWER2, ST::E_THROW, DR::eDR_DEF_OF_THROWPOWER2_MIN, DR::eDR_DEF_OF_THROWPOWER2_MAX},
        {AI::E_IF_THROW_POWER, ST::E_THROW, DR::eDR_DEF_IF_THROWPOWER_MIN, DR::eDR_DEF_IF_THROWPOWER_MAX},
        // The chance in percent that he boots a ground ball he fields: the table's minimum for the
        // poorest glove, its maximum (the smaller number) for the best.
        {AI::E_ERROR_CATCH_RATE, ST::E_DEFENSE, DR::eDR_DEF_ERROR_RATE_MIN, DR::eDR_DEF_ERROR_RATE_MAX},
    };
    for (const auto& s : kStats) {
        const float rate = m_CardInfo->GetPhysicsStatRate(s.rate);
        // Max means the bound for the best card, not the larger number; where it is the smaller
        // one, the value falls as the rate rises. A stat of 80 gives a rate of 0.5 and so the
        // midpoint.
        SetAIStat(s.stat, Mathf::Lerp(rules.GetData(s.min), rules.GetData(s.max), rate));
    }
}

}  // namespace ballpark
