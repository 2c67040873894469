/*
 * Turns one player's record into the fifteen texts of a season row, counters as whole numbers and
 * rates with fixed decimals. PlayerRecordItem::Initialize writes entry i to m_Text[i], so the
 * order must match the row's layout.
 */
#include "ui/team/STRecordLists.h"

#include "engine/text/Format.h"

namespace ballpark {

namespace {
using R = PLAYER_RECORD_TYPE;
}  // namespace

// A shorter list would still compile and leave the last texts empty, so a removed column must also
// lower the 15 in the class. An average of 0.3 reads 0.300.
std::array<std::string, 15> STBatterRecordItem::Columns(const PlayerRecordData& r) {
    return {Name(r),
            Count(r, R::ePRT_B_GAMES),
            Format("{0:F3}", r.GetBA()),
            Count(r, R::ePRT_B_BATS),
            Count(r, R::ePRT_B_HIT1),
            Count(r, R::ePRT_B_HIT2),
            Count(r, R::ePRT_B_HIT3),
            Count(r, R::ePRT_B_HOMERUN),
            Count(r, R::ePRT_B_BALLS),
            Count(r, R::ePRT_B_RBI),
            Count(r, R::ePRT_B_RUNS),
            Count(r, R::ePRT_B_STEAL_SUCCESS),
            Format("{0:F3}", r.GetOBP()),
            Format("{0:F3}", r.GetSLG()),
            Format("{0:F3}", r.GetOPS())};
}

std::array<std::string, 15> STPitcherRecordItem::Columns(const PlayerRecordData& r) {
    return {Name(r),
            Count(r, R::ePRT_P_GAMES),
            Format("{0:F3}", r.GetERA()),
            Format("{0:F1}", r.GetInningCount()),
            Count(r, R::ePRT_P_WIN),
            Count(r, R::ePRT_P_LOSE),
            Count(r, R::ePRT_P_HOLD),
            Count(r, R::ePRT_P_SAVE),
            Count(r, R::ePRT_P_STRIKEOUTS),
            Count(r, R::ePRT_P_RUNS),
            Count(r, R::ePRT_P_BALLS),
            Count(r, R::ePRT_P_HITS),
            Count(r, R::ePRT_P_HOMERUN),
            Format("{0:F3}", r.GetWHIP()),
            Count(r, R::ePRT_P_QS)};
}

}  // namespace ballpark
