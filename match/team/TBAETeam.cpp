/*
 * Holds one side of a match: nine match players by batting order and nine by fielding slot, built
 * from the team data, plus the runner manager used while batting and the base manager used while
 * fielding. Initialize takes the players from the object pool, and Destroy drops the references to
 * them and gives them back. During a play the team passes events and updates on to its fielders,
 * while m_CalcResult keeps the chosen catcher with his times. The out calculations at the end
 * weigh a throw against the other team's runner, reached through the play info, and the fielder
 * registered at the base.
 */
#include "match/team/TBAETeam.h"

#include <cmath>
#include <stdexcept>

#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

namespace {

// The catcher, the pitcher and the four infielders: fielding slots 0 to 5.
constexpr int kInfieldSlots = 6;

// Every lineup lookup by number goes through this range check, so a role or order outside the
// lineup, such as -1, gives null instead of reading past the array.
TBAEPlayer* Slot(const std::array<std::unique_ptr<TBAEPlayer>, TBAETeam::kLineupCount>& lineup, int32_t slot) {
    return slot >= 0 && slot < TBAETeam::kLineupCount ? lineup[static_cast<std::size_t>(slot)].get() : nullptr;
}

}  // namespace

TBAETeam::TBAETeam() { m_RunnerManager.OWNER_TEAM(this); }
TBAETeam::~TBAETeam() = default;

// A team already built is destroyed first, even when tbDTeam is null. That also clears
// m_PlayContext, so after a rebuild the context has to be set again through PLAY_CONTEXT, which
// hands it to the new players.
bool TBAETeam::Initialize(TBDTeam* tbDTeam, bool bUseTBEEngine) {
    if (m_TeamData) Destroy();
    if (!tbDTeam) return false;
    // All slots of both lineups are checked before the first player is taken from the pool, so a
    // gap in the team data fails with nothing to give back.
    for (int i = 0; i < kLineupCount; ++i) {
        const char* missing = !tbDTeam->GetBatterLineUPPlayer(i)    ? "batting slot "
                              : !tbDTeam->GetDefenderLineUPPlayer(i) ? "fielding slot "
                                                                      : nullptr;
        if (missing) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAETeam::Initialize: the team data of team " +
                                                           std::to_string(tbDTeam->TEAM_ID()) + " has no player in " +
                                                           missing + std::to_string(i));
            return false;
        }
    }
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    // Without a pool the player is created directly; with one, an empty pool result stays null and
    // is handled by the loop below.
    auto take = [&](TBDPlayer* data) {
        std::unique_ptr<TBAEPlayer> entity =
            pool ? pool->PopTBAECacheAs<TBAEPlayer>(TBAE_CACHE_TYPE::eCT_TBAEPLAYER) : std::make_unique<TBAEPlayer>();
        if (entity) {
            entity->Initialize(this, data, bUseTBEEngine);
            entity->PLAY_CONTEXT(m_PlayContext);
        }
        return entity;
    };
    // The two lineups hold separate entities: someone who both bats and fields has one object in
    // each, so state set on one does not show on the other.
    for (int i = 0; i < kLineupCount; ++i) {
        m_BatterLineupList[static_cast<std::size_t>(i)] = take(tbDTeam->GetBatterLineUPPlayer(i));
        m_DefenderLineupList[static_cast<std::size_t>(i)] = take(tbDTeam->GetDefenderLineUPPlayer(i));
        if (!m_BatterLineupList[static_cast<std::size_t>(i)] || !m_DefenderLineupList[static_cast<std::size_t>(i)]) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAETeam::Initialize: the object pool gave no match player");
            // m_TeamData is still null here, so a later Initialize would not call Destroy. The
            // players taken so far have to go back now.
            ReleaseLineups();
            return false;
        }
    }
    m_TeamData = tbDTeam;
    m_eBattingOrderStatus = BATTING_ORDER_STATUS::eBOS_NEXT_BATTER;
    m_ChangedPlayerType = CHANGED_PLAYER_TYPE::eCPT_NONE;
    m_bUseTBEEngine = bUseTBEEngine;
    return true;
}

void TBAETeam::PLAY_CONTEXT(const MatchContext* value) {
    m_PlayContext = value;
    for (auto* lineup : {&m_BatterLineupList, &m_DefenderLineupList})
        for (std::unique_ptr<TBAEPlayer>& entity : *lineup)
            if (entity) entity->PLAY_CONTEXT(value);
}

// Each player is cleared and unbound before he goes back, so the pool holds no entity that still
// points at this team or its data. The lineup slots end up null, which makes a second call
// harmless.
void TBAETeam::ReleaseLineups() {
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    for (auto* lineup : {&m_BatterLineupList, &m_DefenderLineupList}) {
        for (std::unique_ptr<TBAEPlayer>& entity : *lineup) {
            if (!entity) continue;
            entity->ClearData();
            entity->Initialize(nullptr, nullptr, false);  // bound to no team and no match player
            if (pool) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAEPLAYER, std::move(entity));
            // Without a pool this is what frees the player.
            entity.reset();
        }
    }
}

void TBAETeam::Destroy() {
    // The runner list holds plain pointers to players, so it is emptied while the lineups still
    // own them.
    m_RunnerManager.ClearRunnerList();
    m_UFTexture.reset();
    m_CapTexture.reset();
    ReleaseLineups();
    m_BaseManager.Destroy();
    m_DefFormationID = kNormalFormation;
    m_TotalScore = 0;
    m_TeamData = nullptr;
    m_bAttackTeam = false;
    m_PlayContext = nullptr;
    m_ChangedPlayerType = CHANGED_PLAYER_TYPE::eCPT_NONE;
    m_BallResult = ::ballpark::BALL_RESULT::eBR_NONE;
    m_eDRResult = DTEAM_RESULT::eDR_NORMAL;
    m_PitcherPickOff = false;
    // Every reference to a player goes: the entities just went back to the pool.
    m_LastThrowPlayer = nullptr;
    m_RecvPlayer = nullptr;
    m_TurnEndPlayer = nullptr;
    m_CalcResult.Initialize();
    ClearFElement();
    m_eCatchRangeType = CATCH_RANGE_TYPE::eCRT_NONE;
    m_eBattingOrderStatus = BATTING_ORDER_STATUS::eBOS_NEXT_BATTER;
    m_CurrentBattingOrder = -1;
    m_ChangedSubPlayerList.clear();
}

void TBAETeam::BuildMotionList(bool bAttack) {
    for (const auto& entity : bAttack ? m_BatterLineupList : m_DefenderLineupList)
        if (entity) entity->BuildMotionList(bAttack);
}

// Assumes Initialize has filled the fielding lineup. A fielder who gets no brain is only logged,
// and the others still get theirs.
void TBAETeam::BuildDefencePlayer(bool bUseTBEEngine) {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder && !fielder->TakeBrain(bUseTBEEngine, this))
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAETeam::BuildDefencePlayer: the object pool gave no brain");
}

// Both overloads index the same lineup by the numeric value of the role, so the fielding values of
// the two enums have to stay in step with the slot order.
TBAEPlayer* TBAETeam::GetDefenceLineup(DEFENSE_ROLE eRole) const {
    return Slot(m_DefenderLineupList, static_cast<int32_t>(eRole));
}

TBAEPlayer* TBAETeam::GetDefenceLineup(SIPLAYER_ROLE eRole) const {
    return Slot(m_DefenderLineupList, static_cast<int32_t>(eRole));
}

TBAEPlayer* TBAETeam::GetBatterLineup(int32_t order) const { return Slot(m_BatterLineupList, order); }

// The catcher stored here is the one TakeFieldedBall later accepts. Null clears him, and with
// bSendEvent set all infield slots are then told of a null catcher.
void TBAETeam::SetCatchPlayer(TBAEPlayer* tPlayer, bool bSendEvent) {
    m_CalcResult.tPlayer = tPlayer;
    if (bSendEvent) SendCatchEvent2AllPlayer(tPlayer);
}

// Despite the name, only slots 0 to 5 are told; the outfielders get no catch event.
void TBAETeam::SendCatchEvent2AllPlayer(TBAEPlayer* tCatchPlayer) {
    for (int i = 0; i < kInfieldSlots; ++i) {
        TBAEPlayer* fielder = m_DefenderLineupList[static_cast<std::size_t>(i)].get();
        if (fielder && fielder != tCatchPlayer) fielder->RecvCatchEventFromCatchPlayer(tCatchPlayer);
    }
}

void TBAETeam::SetdefaultThrowRecvPlayer() {
    m_LastThrowPlayer = CURR_PITCHER();
    m_RecvPlayer = CURR_CATHER();
}

// Reads the thrower and receiver stored in the team, so both are set before the call. A null one
// excludes nobody: with only the thrower known, the other eight fielders are told.
void TBAETeam::DefenderTHrowBallEvent() {
    for (const auto& fielder : m_DefenderLineupList) {
        if (!fielder || fielder.get() == m_LastThrowPlayer || fielder.get() == m_RecvPlayer) continue;
        fielder->DefenderTHrowBallEvent(m_LastThrowPlayer, m_RecvPlayer);
    }
}

void TBAETeam::ClearAICommand() {
    m_CalcResult.eAICommand = ::ballpark::AI_COMMAND::eAC_NONE;
    m_DThrowEvent = DEFENCE_THROW_EVENT::eDTE_NONE;
}

// Drops the outcome of a play together with its player pointers and base covers. The throw pair is
// null afterwards, until SetdefaultThrowRecvPlayer or another setter fills it.
void TBAETeam::ClearResult() {
    m_DThrowEvent = DEFENCE_THROW_EVENT::eDTE_NONE;
    m_eDRResult = DTEAM_RESULT::eDR_NORMAL;
    m_BallResult = ::ballpark::BALL_RESULT::eBR_NONE;
    m_RecvPlayer = nullptr;
    m_LastThrowPlayer = nullptr;
    m_TurnEndPlayer = nullptr;
    m_CalcResult.Initialize();
    m_bGroundBallInPlay = false;
    m_eErrorRole = SIPLAYER_ROLE::eSR_NONE;
    m_BaseManager.ClearBasePlayer();
}

// Succeeds once per ground ball: the first call by the chosen catcher uses up the flag, and a
// repeat returns false. A call by another fielder returns false and leaves the flag for the
// catcher.
bool TBAETeam::TakeFieldedBall(const TBAEPlayer* tPlayer) {
    if (!m_bGroundBallInPlay || !tPlayer || tPlayer != m_CalcResult.tPlayer) return false;
    m_bGroundBallInPlay = false;
    return true;
}

void TBAETeam::ClearPrevData() {
    m_BallResult = ::ballpark::BALL_RESULT::eBR_NONE;
    m_eDRResult = DTEAM_RESULT::eDR_NORMAL;
    m_eCatchRangeType = CATCH_RANGE_TYPE::eCRT_NONE;
    m_PitcherPickOff = false;
    // A batting team has only its runners to reset; the base covers and fielders belong to the
    // fielding side.
    if (m_bAttackTeam) {
        m_RunnerManager.ClearPrevData();
        return;
    }
    m_BaseManager.ClearBasePlayer();
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->ClearPrevData();
}

void TBAETeam::ClearActionStatus() {
    if (m_bAttackTeam) return;
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->ClearActionStatus();
}

// The total grows only after the team data has accepted the runs, so a refused inning leaves both
// figures as they were. With a total of 3, two accepted runs make it 5.
bool TBAETeam::AddScore(int32_t inning, int32_t runs) {
    if (!m_TeamData) throw std::logic_error("TBAETeam::AddScore: the team has no team data");
    if (!m_TeamData->AddScore(inning, runs)) return false;
    m_TotalScore += runs;
    return true;
}

void TBAETeam::SetInningScore(const std::vector<int32_t>& scores) {
    if (!m_TeamData) throw std::logic_error("TBAETeam::SetInningScore: the team has no team data");
    for (std::size_t i = 0; i < scores.size(); ++i) m_TeamData->SetInningScore(static_cast<int32_t>(i), scores[i]);
}

void TBAETeam::ClearFElement() {
    for (FElement& element : m_FindList) element.Initialize();
}

// The smallest player reach time wins, and the strict comparison keeps the earlier entry on a tie:
// times 2.0, 1.5 and 1.5 choose the second. Entries without a player, or with a time of 1e7 or
// more, are passed over. If none qualifies, tPlayer comes back null, which the caller has to
// check.
FElement TBAETeam::FindMinElement(const std::array<FElement, ciMaxFElement>& list) {
    FElement best;
    best.tPlayer = nullptr;
    best.fPlayerReachTime = 1e7f;
    best.fBallReachTime = 0.0f;
    best.ePMotion = static_cast<PLAYER_MOTION_TYPE>(0);
    for (const FElement& element : list) {
        if (!element.tPlayer || !(element.fPlayerReachTime < best.fPlayerReachTime)) continue;
        best.tPlayer = element.tPlayer;
        best.fPlayerReachTime = element.fPlayerReachTime;
        best.fBallReachTime = element.fBallReachTime;
        best.eAICommand = element.eAICommand;
        best.v3ResultPos = element.v3ResultPos;
        best.v3BallPos = element.v3BallPos;
    }
    return best;
}

void TBAETeam::UpdateDefenceAction() {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->FixedUpdatePlayer();
}

void TBAETeam::UpdateAttackAction() { m_RunnerManager.UpdateAttackAction(); }

void TBAETeam::UpdateDefenceLOD() {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->UpdateLOD();
}

void TBAETeam::UpdateAttackLOD() { m_RunnerManager.UpdateLOD(); }

void TBAETeam::UpdateAllDefenceTBEUserPosition(int32_t timeLine) {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->UpdatePosition(timeLine);
}

void TBAETeam::UpdateDefenceTBEUserPosition(DEFENSE_ROLE eRole, int32_t timeLine) {
    if (TBAEPlayer* fielder = GetDefenceLineup(eRole)) fielder->UpdatePosition(timeLine);
}

// The message goes to one fielder, by the role index it carries. An index outside the lineup is
// dropped without a log.
void TBAETeam::ProcessMessage(TBEMessage* tMsg) {
    if (TBAEPlayer* fielder = Slot(m_DefenderLineupList, TBAEPlayer::MessageRoleIndex(tMsg)))
        fielder->ProcessMessage(tMsg);
}

// Sends the three basemen and the catcher to their bases and registers each as the cover there.
// The out calculations below read that registration, so a base whose fielder is missing keeps
// whatever cover it had.
void TBAETeam::BuildPickOffAction(int32_t /*tLine*/) {
    static constexpr struct {
        DEFENSE_ROLE fielder;
        BASE_ROLE base;
    } kCovers[] = {{DEFENSE_ROLE::eDR_FBMAN, BASE_ROLE::eBR_1BASE},
                   {DEFENSE_ROLE::eDR_SBMAN, BASE_ROLE::eBR_2BASE},
                   {DEFENSE_ROLE::eDR_TBMAN, BASE_ROLE::eBR_3BASE},
                   {DEFENSE_ROLE::eDR_CATCHER, BASE_ROLE::eBR_HOME_BASE}};
    for (const auto& cover : kCovers) {
        TBAEPlayer* player = GetDefenceLineup(cover.fielder);
        if (!player) continue;
        player->SetAction(TBAEPlayer::BaseProcessRole(cover.base), PLAYER_STATUS::ePS_DEF_STEALBASE_COVER);
        m_BaseManager.RegistBasePlayer(cover.base, player);
    }
}

// The getters from here on fall back to a fixed value when the team has no data, so they can be
// called before Initialize and after Destroy.
uint32_t TBAETeam::GAME_INDEX() const { return m_TeamData ? m_TeamData->GAME_INDEX() : 0; }
uint32_t TBAETeam::TEAM_ID() const { return m_TeamData ? m_TeamData->TEAM_ID() : 0; }
uint8_t TBAETeam::TEAM_LOGO() const { return m_TeamData ? m_TeamData->TEAM_LOGO() : 0; }
::ballpark::TEAM_TYPE TBAETeam::TEAM_TYPE() const {
    return m_TeamData ? m_TeamData->TEAM_TYPE() : ::ballpark::TEAM_TYPE::eTM_AWAY;
}
PlayerCard* TBAETeam::START_PITCHER() const { return m_TeamData ? m_TeamData->START_PITCHER() : nullptr; }
std::string TBAETeam::TEAM_NAME() const { return m_TeamData ? m_TeamData->TEAM_NAME() : std::string(); }

::ballpark::PITCHER_HAND TBAETeam::PITCHER_HAND() const {
    const TBAEPlayer* pitcher = CURR_PITCHER();
    const PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr;
    return card ? card->GetPitcherHand() : ::ballpark::PITCHER_HAND::ePH_RP_OVER;
}

// For these three commands the play waits on the fielder, so his own reach time counts; for the
// others it is the ball's arrival. With a player time of 2.4 and a ball time of 1.9,
// eAC_POSITION_TRACE gives 2.4 and a command outside the three gives 1.9.
float TBAETeam::BallCatchTime() const {
    switch (m_CalcResult.eAICommand) {
        case ::ballpark::AI_COMMAND::eAC_NONE:
        case ::ballpark::AI_COMMAND::eAC_MID_GROUND_CATCH_SLIDING:
        case ::ballpark::AI_COMMAND::eAC_POSITION_TRACE: return m_CalcResult.fPlayerReachTime;
        default: return m_CalcResult.fBallReachTime;
    }
}

void TBAETeam::DEFInfielerStop() {
    for (int i = 0; i < kInfieldSlots; ++i)
        if (TBAEPlayer* fielder = m_DefenderLineupList[static_cast<std::size_t>(i)].get()) fielder->DEFInfielerStop();
}

// The ball holder is left alone so that he can go on with his play; null stops all three
// outfielders.
void TBAETeam::DEFOutFielderStop(TBAEPlayer* tBallHolder) {
    for (DEFENSE_ROLE role : {DEFENSE_ROLE::eDR_LFMAN, DEFENSE_ROLE::eDR_CFMAN, DEFENSE_ROLE::eDR_RFMAN}) {
        TBAEPlayer* fielder = GetDefenceLineup(role);
        if (fielder && fielder != tBallHolder) fielder->DEFOutFielderStop();
    }
}

// Found through the play info on each call and not stored, so it follows a change of sides. It is
// null when there is no play, and callers check for that.
TBAETeam* TBAETeam::CurrentAttackTeam() const {
    TBAEPlayInfo* play = PLAY_INFO();
    return play ? play->ATTACK_TEAM() : nullptr;
}

const TBAERunnerManager* TBAETeam::AttackRunners() const {
    const TBAETeam* attack = CurrentAttackTeam();
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}

// Decides whether a throw to the base beats the runner, and whether to throw now or hold the ball
// until the cover gets there. Below, r is the runner's remaining time, t the time of the throw and
// c the cover's run to the base. The outputs are reset first, but eType can also be eTT_BASE on a
// false return, so the caller reads the result and the type separately.
bool TBAETeam::CalcPossible2Out(TBAEPlayer* tThrower, BASE_ROLE eBRole, THROW_TYPE& eType, float& fWaitTime,
                                PLAYER_MOTION_TYPE& eMotion) const {
    eType = THROW_TYPE::eTT_NONE;
    fWaitTime = 0.0f;
    if (!tThrower) return false;
    const TBAERunnerManager* runners = AttackRunners();
    TBAEPlayer* runner = runners ? runners->GetExistRunner(eBRole) : nullptr;

    float t = 0.0f;
    if (!DefenseMath::CalcThrowTime2Base(*tThrower, eBRole, eMotion, t)) {
        eType = THROW_TYPE::eTT_BASE;
        return false;
    }
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    if (!cover || !runner) return false;
    const float r = runners->CalacReachRemainTime(runner);

    // The cover already stands on the base, so only the ball races the runner: t 1.4 against r 1.6
    // is an out, while equal times are not.
    if (cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) {
        if (r > t) {
            eType = THROW_TYPE::eTT_BASE;
            return true;
        }
        return false;
    }
    const float c = DefenseMath::CalcRunTime2MyBase(*cover);
    // The runner beats either the ball or the cover, and no wait can change that.
    if (r < t || r < c) return false;
    // The cover arrives more than kCoverManLead ahead of the ball, so the throw can leave at once.
    if (t - c > kCoverManLead) {
        eType = THROW_TYPE::eTT_BASE;
        return true;
    }
    // The throw is held so that its motion ends as the cover arrives: a run of 2.0 and a motion of
    // 0.5 give a wait of 1.5. A result of zero or less means there is nothing to hold for, and the
    // method returns false.
    const float wait = c - MOTION_CONVERT::GetMotionTime(tThrower, eMotion);
    if (wait > 0.0f && r > wait) {
        eType = THROW_TYPE::eTT_WAIT;
        fWaitTime = wait;
        return true;
    }
    return false;
}

// The motion is given here and not chosen, and the runner is looked up by his run state. The
// cover's remaining run is added in full to the ball's arrival: ball 1.2 plus cover 0.8 is 2.0, so
// a runner with 2.5 left is out at a margin of 0.3 but not at 0.5. Without a registered cover
// nothing is added.
bool TBAETeam::CalcPossible2OutwithMotion(TBAEPlayer* tThrower, BASE_ROLE eBRole, RUNNER_STATE eRState,
                                          PLAYER_MOTION_TYPE eMotion, float fMargin) const {
    if (!tThrower) return false;
    float arrival = 0.0f;
    if (!DefenseMath::CalcBallReach2Player(*tThrower, eBRole, eMotion, arrival)) return false;
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    if (cover && cover->NCommand() != NOTIFY_COMMAND::eNC_DEF_BASE_REACHED)
        arrival += DefenseMath::CalcRunTime2MyBase(*cover);
    const TBAERunnerManager* runners = AttackRunners();
    TBAEPlayer* runner = runners ? runners->GetExistRunner(eRState) : nullptr;
    if (!runner) return false;
    return runners->CalacReachRemainTime(runner) - arrival > fMargin;
}

// Compares only the cover's run with the runner's, with no throw in it. The cover has to arrive
// first by more than kWaitOutMargin; a tie fails. Both a cover and a runner in the given state are
// needed.
bool TBAETeam::CalcPossibleWaitOut(BASE_ROLE eBRole, RUNNER_STATE eRState) const {
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    const TBAERunnerManager* runners = AttackRunners();
    TBAEPlayer* runner = runners ? runners->GetExistRunner(eRState) : nullptr;
    if (!cover || !runner) return false;
    const float r = runners->CalacReachRemainTime(runner);
    const float c = DefenseMath::CalcRunTime2MyBase(*cover);
    return r >= c && std::fabs(r - c) > kWaitOutMargin;
}

}  // namespace ballpark
