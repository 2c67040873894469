#include "tools/match/MatchTally.h"

#include "cards/RecordManager.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"

namespace ballpark::tools {

const TBAEPlayInfo* RecordTap::CurrentMatchPlay() {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    const TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    return match ? match->TPLAY_INFO() : nullptr;
}

void RecordTap::AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) {
    if (RTPlayManager* rt = TINFO::RTPLAY()) rt->AddRecord(card, kind, count);
    const TBAEPlayInfo* play = m_Play();
    if (!play || !play->DEFENSE_TEAM()) return;
    RunnerRecords& batting = m_Runners[play->CURR_ATTACK_TEAM_TYPE() == TEAM_TYPE::eTM_HOME ? 1 : 0];
    // A pitcher's record and a batter's share their kind numbers: the fielding side's pitcher is the
    // one the pitcher records of a turn go to.
    const TBAEPlayer* pitcher = play->DEFENSE_TEAM()->CURR_PITCHER();
    const bool pitcherRecord = pitcher && pitcher->PLAYER_CARD() == &card;
    if (pitcherRecord && kind == static_cast<uint8_t>(PITCHER_RECORD_TYPE::E_PICKOFF_SUCCESS))
        batting.pickOffs += count;
    else if (!pitcherRecord && kind == static_cast<uint8_t>(BATTER_RECORD_TYPE::E_STEAL_SUCCESS))
        batting.steals += count;
}

void RecordTap::AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) {
    if (RTPlayManager* rt = TINFO::RTPLAY()) rt->AddAchievement(card, kind, count);
    // The fielding side's pitcher earns one for each runner put out while a steal is on.
    if (kind != static_cast<uint8_t>(E_ACHIEVEMENT_CONDITION_TYPE::E_P_DEFENSE_STEAL)) return;
    if (const TBAEPlayInfo* play = m_Play())
        m_Runners[play->CURR_ATTACK_TEAM_TYPE() == TEAM_TYPE::eTM_HOME ? 1 : 0].outOnSteals += count;
}

void RecordTap::ClearTurnRecord() {
    if (RTPlayManager* rt = TINFO::RTPLAY()) rt->ClearTurnRecord();
}

void RecordTap::ClearVSTeamInfo() {
    if (RTPlayManager* rt = TINFO::RTPLAY()) rt->ClearVSTeamInfo();
}

void RecordTap::SetRunnerLead(bool bOn, int32_t iValue) {
    if (RTPlayManager* rt = TINFO::RTPLAY()) rt->SetRunnerLead(bOn, iValue);
}

}  // namespace ballpark::tools
