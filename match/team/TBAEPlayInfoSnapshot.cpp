// TBAEPlayInfo: a stored replay snapshot applied to the play state.
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/io/Stream.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

namespace {

using B = SD_BASE_INFO_TYPE;

// The index is the runner slot: 0 for the batter, 1 to 3 for the runners on first to third.
constexpr B kRunnerSlots[4] = {B::E_RUNNER0, B::E_RUNNER1, B::E_RUNNER2, B::E_RUNNER3};

// Why the snapshot does not fit the team of that side (empty when it does): every stored line-up
// card and substitute is one of the team's players, and when the side bats, its stored batter and
// runners bat for it, each on one base only.
std::string CheckTeamFits(const TBAEPlayInfoSave& save, int side, const TBAETeam* team, bool bats) {
    const char* name = side == 0 ? "away" : "home";
    if (!team) return std::string("the ") + name + " team is missing";
    const TBAETeamSave& part = save.TEAM_INFO(side);
    // An id of 0 or less marks an empty place and is skipped, which also keeps a negative id from
    // becoming a huge number in the cast.
    for (int32_t id : part.m_LineUpInfo)
        if (id > 0 && !team->FindPlayer(static_cast<uint32_t>(id)))
            return std::string("card ") + std::to_string(id) + " of the " + name + " line-up is not in the team";
    for (int32_t id : part.m_ChangedSubPlayerInfo)
        if (id > 0 && !team->FindPlayer(static_cast<uint32_t>(id)))
            return std::string("the substitute's card ") + std::to_string(id) + " is not in the " + name + " team";
    // The runner slots belong to the batting side, so testing them against the fielding team would
    // turn down a good snapshot.
    if (!bats) return std::string();
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const int32_t id = save.GetBaseInfoData(kRunnerSlots[slot]);
        if (id <= 0) continue;
        if (!team->FindBatterLineUp(static_cast<uint32_t>(id)))
            return std::string("the card ") + std::to_string(id) + " of runner slot " + std::to_string(slot) +
                   " does not bat for the " + name + " team";
        // Comparing with the lower slots alone meets each pair once: slot 2 is compared with 0 and
        // 1. The id is above 0 here, so two empty slots are no duplicate.
        for (std::size_t other = 0; other < slot; ++other)
            if (save.GetBaseInfoData(kRunnerSlots[other]) == id)
                return std::string("the card ") + std::to_string(id) + " holds runner slots " + std::to_string(other) +
                       " and " + std::to_string(slot);
    }
    return std::string();
}

}  // namespace

// The stream is read into a local snapshot, and m_PlayInfoSave takes it over only after it was
// applied. If the reading or the fit check throws, the snapshot stored before stays in place.
void TBAEPlayInfo::LoadFromBinary(Stream& pLoadStream) {
    TBAEPlayInfoSave read;
    read.LoadBinary(pLoadStream);
    LoadFromBinary(read);
    m_PlayInfoSave = read;
}

void TBAEPlayInfo::LoadFromBinary(const TBAEPlayInfoSave& pSave) {
    const int32_t inning = pSave.GetBaseInfoData(B::E_CUR_INNING);
    // The lowest bit of the inning number tells who bats: 0 and 4 give the away team, 1 and 5 the
    // home team.
    const bool homeBats = (inning & 1) != 0;
    // Both sides are checked before the first write, so a snapshot that does not fit leaves the
    // play state as it was. If both fail, the away team's reason is thrown. Passing also proves
    // that both team pointers are set, which the lines below rely on.
    for (const std::string& why :
         {CheckTeamFits(pSave, 0, AWAY_TEAM(), !homeBats), CheckTeamFits(pSave, 1, HOME_TEAM(), homeBats)})
        if (!why.empty()) throw InvalidDataError("the replay snapshot does not fit the match: " + why);

    m_CurrentInning = inning;
    m_CurrentAttckTeam = homeBats ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
    SetOutCount(pSave.GetBaseInfoData(B::E_OUT_COUNT));
    SetBallCount(pSave.GetBaseInfoData(B::E_STRIKE_COUNT), pSave.GetBaseInfoData(B::E_BALL_COUNT));
    AWAY_TEAM()->TOTAL_SCORE(pSave.GetBaseInfoData(B::E_AT_SCORE));
    HOME_TEAM()->TOTAL_SCORE(pSave.GetBaseInfoData(B::E_HT_SCORE));
    AWAY_TEAM()->BATTING_ORDER(pSave.GetBaseInfoData(B::E_AT_BATTING_ORDER));
    HOME_TEAM()->BATTING_ORDER(pSave.GetBaseInfoData(B::E_HT_BATTING_ORDER));
    for (int side = 0; side < 2; ++side) {
        const TBAETeamSave& part = pSave.TEAM_INFO(side);
        TBAETeam* team = Team(side);
        team->SetInningScore(std::vector<int32_t>(part.m_ScoreInfo.begin(), part.m_ScoreInfo.end()));
        team->SetChangedSubPlayerList(
            std::vector<int32_t>(part.m_ChangedSubPlayerInfo.begin(), part.m_ChangedSubPlayerInfo.end()));
    }
    // This has to follow the two BATTING_ORDER calls above, because LoadRunner compares those
    // orders with the order of the runner on first.
    LoadRunner(pSave);
}

// Puts the batter and runners of the snapshot back on the field. Both teams are needed, because
// the attackers are created for the throwing hand of the defense's pitcher.
void TBAEPlayInfo::LoadRunner(const TBAEPlayInfoSave& pSave) {
    TBAETeam* attack = ATTACK_TEAM();
    TBAETeam* defense = DEFENSE_TEAM();
    if (!attack || !defense) return;
    attack->ClearRunnerList();
    const int32_t batterId = pSave.GetBaseInfoData(B::E_RUNNER0);
    if (batterId > 0) attack->CreateBatter(static_cast<uint32_t>(batterId), SIPLAYER_ROLE::eSR_BATTER, defense->PITCHER_HAND());
    // Stays -1 when first base is empty or its runner has no card; negative team orders are
    // skipped below, so -1 matches no team.
    int32_t firstRunnerOrder = -1;
    static constexpr SIPLAYER_ROLE kRunnerRoles[3] = {SIPLAYER_ROLE::eSR_1ST_RUNNER, SIPLAYER_ROLE::eSR_2ST_RUNNER,
                                                      SIPLAYER_ROLE::eSR_3ST_RUNNER};
    for (int base = 0; base < 3; ++base) {
        // Slot 0 is the batter, hence the shift by one: base 2 reads slot 3 and gets the role
        // eSR_3ST_RUNNER.
        const int32_t id = pSave.GetBaseInfoData(kRunnerSlots[base + 1]);
        if (id <= 0) continue;
        attack->CreateAndAddRunner(static_cast<uint32_t>(id), kRunnerRoles[base], defense->PITCHER_HAND());
        if (base == 0) {
            const TBAEPlayer* first = attack->GetRunner(RUNNER_TYPE::eRT_1ST_BASE);
            const PlayerCard* card = first ? first->PLAYER_CARD() : nullptr;
            if (card) firstRunnerOrder = card->BATTING_ORDER();
        }
    }
    for (TBAETeam* team : {AWAY_TEAM(), HOME_TEAM()}) {
        if (team->BATTING_ORDER() < 0) continue;
        // If the attackers' batting order is 4 and the runner on first also has order 4, that
        // place is not marked as the current batter. The fielding team is marked whatever stands
        // on first.
        if (team != attack || team->BATTING_ORDER() != firstRunnerOrder)
            team->SetBattingOrderSattus(BATTING_ORDER_STATUS::eBOS_CURR_BATTER);
    }
}

}  // namespace ballpark
