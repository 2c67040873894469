/*
 * Turns one player's record into the eight texts of a split row. PlayerRecordItem::Initialize
 * calls Columns and writes entry i to m_Text[i], so the order here must match the row's layout.
 */
#include "ui/team/SPRecordLists.h"

#include "engine/text/Format.h"

namespace ballpark {

namespace {
using R = PLAYER_RECORD_TYPE;
}  // namespace

std::array<std::string, 8> SPBatterRecordItem::Columns(const PlayerRecordData& r) {
    return {Name(r), std::to_string(r.GetAB()), Count(r, R::ePRT_B_RUNS), std::to_string(r.GetHits()),
            Count(r, R::ePRT_B_RBI), Count(r, R::ePRT_B_BALLS), Count(r, R::ePRT_B_HOMERUN),
            Count(r, R::ePRT_B_STEAL_SUCCESS)};
}

// The first counter of at least 1 decides: a record with both a win and a hold reads WIN.
std::string SPPitcherRecordItem::Decision(const PlayerRecordData& r) {
    if (r.GetRecord(R::ePRT_P_WIN) >= 1) return "WIN";
    if (r.GetRecord(R::ePRT_P_LOSE) >= 1) return "LOSE";
    if (r.GetRecord(R::ePRT_P_SAVE) >= 1) return "SAVE";
    if (r.GetRecord(R::ePRT_P_HOLD) >= 1) return "HOLD";
    return "";
}

std::array<std::string, 8> SPPitcherRecordItem::Columns(const PlayerRecordData& r) {
    return {Name(r), Format("{0:F1}", r.GetInningCount()), Count(r, R::ePRT_P_HITS), Count(r, R::ePRT_P_RUNS),
            Count(r, R::ePRT_P_BALLS), Count(r, R::ePRT_P_STRIKEOUTS), Count(r, R::ePRT_P_HOMERUN), Decision(r)};
}

}  // namespace ballpark
