// PlayerCard: the overall ratings of batters and pitchers and the stat orders.
#include "cards/PlayerCard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cards/CardTables.h"
#include "tables/NMPositionValueTBL.h"
#include "tables/SIBallDataTBL.h"

namespace ballpark {

namespace {

using ST = NMPLAYER_STAT;

// Positions 1 and 2 belong to neither group, so GetOverallByPosition never lets another position
// stand in for them.
bool IsInfield(int position) { return position >= 3 && position <= 6; }
bool IsOutfield(int position) { return position >= 7 && position <= 9; }

}  // namespace

// ---- ratings ----

int32_t PlayerCard::GetOverAll() const { return IsMainPitcher() ? CalcPitcherOverall() : CalcBatterOverall(); }

int32_t PlayerCard::CalcBatterOverall() const {
    const NM_POSITION_VALUE_DATA* row =
        m_PositionValueTBL ? m_PositionValueTBL->GetData(static_cast<int32_t>(MainPosition())) : nullptr;
    // A weight row without a divisor rates like a missing one (it would divide by zero).
    if (!row || row->m_TotalValue == 0) return 0;
    float sum = 0.0f;
    // The weights line up with the stats by index, so the first five NMPLAYER_STAT values and
    // m_ValueList must keep the same order.
    for (std::size_t i = 0; i < 5; ++i)
        sum += static_cast<float>(GetStat(static_cast<ST>(i))) * static_cast<float>(row->m_ValueList[i]);
    // A weighted average rounded up: a sum of 7210 over a total of 100 rates 73. Pitchers are
    // rounded down instead.
    return static_cast<int32_t>(std::ceil(sum / static_cast<float>(row->m_TotalValue)));
}

int32_t PlayerCard::CalcPitcherOverall() const {
    int32_t n = 0;
    int32_t values = 0;
    for (std::size_t i = 0; i < kPitchSlots; ++i) {
        if (!m_PitchingStyleInfo.HasPitch(i)) continue;
        ++n;
        // Uses the bare style value, without the level bonus that GetPitchingStat adds.
        values += m_PitchingStyleInfo.m_Value[i];
    }
    const int32_t control = GetStat(ST::E_CONTROL);
    const float overall =
        static_cast<float>(n - 3) + static_cast<float>(control + values) / static_cast<float>(n + 1);
    return static_cast<int32_t>(std::floor(overall));
}

int32_t PlayerCard::GetOverallByPosition(DEF_POSITION pos, bool bExpend) const {
    const int p = static_cast<int>(pos);
    const int main = static_cast<int>(MainPosition());
    const bool fieldSlot = bExpend && (IsInfield(p) || IsOutfield(p));
    // Outside the extended field case only the main position, or position 0, gets the rating; any
    // other gets 0.
    if (!fieldSlot) return p != 0 && p != main ? 0 : CalcBatterOverall();
    if (IsInfield(p) ? !IsInfield(main) : !IsOutfield(main)) return 0;
    const int32_t a = CalcBatterOverall();
    if (p == main) return a;
    // Another position of the same group costs a percentage of the rating: 80 with a rule value of
    // 10 gives 72.
    return a - a * CardTables::GameRule(SI_GAME_RULE_DEFINE::E_CONDITION_BUFF4) / 100;
}

float PlayerCard::GetBattingStatAvg() const {
    return static_cast<float>(GetStat(ST::E_CONTACT) + GetStat(ST::E_POWER)) * 0.5f;
}

float PlayerCard::GetPitchingStatAvg() const {
    return static_cast<float>(GetStat(ST::E_CONTROL) + GetStat(ST::E_PACE)) * 0.5f;
}

float PlayerCard::GetFieldingStatAvg() const {
    return static_cast<float>(GetStat(ST::E_DEFENSE) + GetStat(ST::E_THROW)) * 0.5f;
}

std::array<NMPLAYER_STAT, 3> PlayerCard::GetSortedTopBatterStat() const {
    std::array<NMPLAYER_STAT, 3> order = {ST::E_CONTACT, ST::E_POWER, ST::E_SPEED};
    // The stable sort settles ties in the listed order: contact 70, power 85 and speed 70 gives
    // power, contact, speed.
    std::stable_sort(order.begin(), order.end(), [this](ST a, ST b) { return GetStat(a) > GetStat(b); });
    return order;
}

}  // namespace ballpark
