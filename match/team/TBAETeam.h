#pragma once
// TBAETeam: one side of a match while it is on the field. The play state holds two, away and home;
// in every half-inning one bats and the other fields, and the same object changes role at each
// inning change. Pooled (eCT_TBA_TEAM).
//
// It owns the entities of its players in two line-ups of nine (a player who both bats and fields is
// two entities bound to the same match player), its runner manager (the batter and the runners
// while it bats), its base cover registry (while it fields), the current defensive formation, the
// score, the substitution bookkeeping, and the per-play results the catch search, the throws, the
// runs and the turn result leave behind. It borrows its match team data.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "foundation/TEAM_TYPE.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/BALL_RESULT.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "match/players/THROW_TYPE.h"
#include "match/team/ATTACK_RUNNER_EVENT.h"
#include "match/team/BATTING_ORDER_STATUS.h"
#include "match/team/CATCH_RANGE_TYPE.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "match/team/DEFENCE_THROW_EVENT.h"
#include "match/team/DTEAM_RESULT.h"
#include "match/team/FElement.h"
#include "match/team/FIND_AREA_GROUP.h"
#include "match/team/TBAERunnerManager.h"
#include "tables/DEFENSE_ROLE.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

class BBHitBall;
class BBHitBallObject;
class TBAEPlayer;
class SIFormationData;
class TBDPlayer;
class TBAStatus;
class TBDTeam;
class TBEMessage;

class TBAETeam : public TBAECacheObject {
public:
    static constexpr int kLineupCount = 9;
    static constexpr int kFielderCount = kLineupCount;
    // Catch candidates the search keeps at most (the largest area group admits seven fielders).
    static constexpr int ciMaxFElement = 7;
    // The normal defensive formation.
    static constexpr uint32_t kNormalFormation = 100001;
    // Seconds: a throw beats a running cover man when it arrives this much after him.
    static constexpr float kCoverManLead = 0.1f;
    // Seconds: the runner and the cover man must differ by more than this for a waiting out.
    static constexpr float kWaitOutMargin = 1.0f;

    TBAETeam();
    ~TBAETeam() override;
    TBAETeam(const TBAETeam&) = delete;
    TBAETeam& operator=(const TBAETeam&) = delete;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // ---- life cycle
    // Binds the team to its match team data and fills both line-ups with entities from the pool,
    // each bound to the data's player of that batting slot or fielding role (no role, body or brain
    // yet). False, with nothing taken, when there is no data or a batting or fielding slot of the
    // data is empty; a team already bound is destroyed first.
    bool Initialize(TBDTeam* tbDTeam, bool bUseTBEEngine);
    // Releases the runners, the textures, the 18 entities (back to the pool, bound to nothing) and the
    // base covers, resets the formation, score, flags and batting order, and drops every reference to
    // a player (last thrower and receiver, turn-end player, catch result, candidates); the user's
    // throw and run events and the substitution cards keep their values.
    void Destroy();
    // The "AIPlayer" animation flag on the bodies of the nine fielders.
    void ApplyAIAnimatorParam(bool bAI);
    // The motion lists of the batting entities (true) or of the fielders (false).
    void BuildMotionList(bool bAttack);
    // Gives each fielder a brain of the mode from the pool.
    void BuildDefencePlayer(bool bUseTBEEngine);

    // ---- taking the field and the fielders' positions
    // Every formation operation takes the places of the current formation (FORMATION); a formation
    // missing from the formation table takes those of the normal formation, and without that one
    // too the operation does nothing (the place of a slot is then the origin).
    // Every fielder takes the role of his slot, refreshes his role index and gets a body built with
    // the current pitcher's hand at his formation place, facing home plate.
    void Initialize4Defense();
    // The formation place of a fielding slot; the origin outside 0 to 8 or without a formation.
    Vector3 GetDefencePosition(int32_t slot) const;
    // Before a pitch: every fielder at his formation place facing home plate, playing at once his
    // waiting motion (catcher, pitcher, the others); the first baseman holds a runner on first base
    // with nobody on second at the holding spot, facing second base (home plate in engine mode).
    void ResetDefensePosition(TBAETeam* tAttackTeam);
    // The same for a hit replayed from its hit moment: the brains cleared, every pose evaluated at
    // once, the pitcher in the last pose of his throw's end just off the mound.
    void DirectorResetDefencePosition(TBAETeam* tAttackTeam);
    // The pitcher alone at his formation place, facing home plate.
    void PitcherResetPosition();
    // The formation id kept (also one the table lacks: the places then are the normal formation's,
    // and that is logged), then every fielder reset to its places. The update flag is not read.
    void ChangeFormation(uint32_t formationID, TBAETeam* tAttackTeam, bool bUpdate);
    // The ready motions of a pitch that starts directly: the pitcher is left alone; the catcher's
    // body shown while the user's team fields, facing home plate; the first baseman holds a runner on
    // first; the other infielders get ready, the outfielders wait (blended in engine mode, an action
    // status in action mode), facing home plate.
    void DefensePrepare(TBAETeam* tAttackTeam, bool bMyTeamAttack);
    // The same as the pitcher starts his throw: the catcher's body shown only without the batter
    // camera, and he plays nothing.
    void DefensePrepareByPitcherThrow(TBAETeam* tAttackTeam, bool bMyTeamAttack);
    // On a steal from the pitcher: the first baseman holds a runner on first base.
    void DefencePrepareByPitcherThrowSim(int32_t timeLineIndex, TBAETeam* tAttackTeam);
    // The pitcher's poses: waiting or starting (the first pose with the bases empty, the second with
    // runners), the waiting pose evaluated at once facing home plate, and his pose after the throw
    // beside the mound, looking toward the side of his throwing hand.
    void PitcherReady(TBAETeam* tAttackTeam);
    void PitcherStartReady(TBAETeam* tAttackTeam);
    void PitcherThrowWait(TBAETeam* tAttackTeam);
    void PitcherThrowEndWait();
    // Every fielder but the catcher and the pitcher blends into the end of the defensive play.
    void DefenseEnd();
    // Each fielder's reaction to a foul ball, his brain cleared at once, his replay set up or cleared.
    void ExecuteDefenceTeamFoulballAction();
    void DefenderForceClearStatus();
    void DefensePrepare4Replay();
    void DefenseClearReplay();
    // At an inning change the side leaves the field for its dugout (outfielders start 10 % to 30 % of
    // the way there), and the new fielding side comes out (the catcher from the dugout itself, the
    // others from 20 % to 40 % of the way out); the batting side's runners walk to its dugout.
    void DefenseVisualInningChange2DugOut();
    void DefenseVisualInningChange2MyPosition();
    void AttackVisualInningChange();
    // The runners who scored on a home run are put back at the dugout.
    void AttackRuunerHomeRunrestDugPosition();
    // Every fielder's body and brains back to the pool, his role none.
    void ClearDefenders();

    // ---- line-ups
    // The fielder of a fielding slot, or none (also outside 0 to 8).
    TBAEPlayer* GetDefenceLineup(DEFENSE_ROLE eRole) const;
    TBAEPlayer* GetDefenceLineup(SIPLAYER_ROLE eRole) const;
    TBAEPlayer* FindDefensePlayer(DEFENSE_ROLE eRole) const { return GetDefenceLineup(eRole); }
    // The nine fielders' cards in slot order (none for an empty slot).
    std::vector<PlayerCard*> GetCurrentDefenseLineup() const;
    // The batting entity of a batting slot, or none (also outside 0 to 8).
    TBAEPlayer* GetBatterLineup(int32_t order) const;

    // ---- batting order, batters and runners
    // With status eBOS_NEXT_BATTER the order steps to the next place (after 8 comes 0; from -1, 0).
    void NextBatter();
    void SetBattingOrderSattus(BATTING_ORDER_STATUS eStatus) { m_eBattingOrderStatus = eStatus; }
    BATTING_ORDER_STATUS GetBattingOrderStatus() const { return m_eBattingOrderStatus; }
    // The order steps three places forward (the extra inning's batting order).
    void Set10InningBattingOrder();
    // The cards of the next three batters from the place that bats next.
    std::vector<PlayerCard*> GetNextBatterLineup() const;
    // The next plate appearance: the order steps when the status asks for it (the status is then
    // eBOS_NEXT_BATTER), and the batter of the new place stands in his box with a body built with the
    // defending team's pitcher's hand, registered as the runner manager's batter.
    void CreateBatter(TBAETeam* tDefenseTeam);
    // The batting entity of that card id made the batter without moving the order (the role is
    // ignored); std::invalid_argument when no batting entity has that card.
    void CreateBatter(uint32_t cardID, SIPLAYER_ROLE eRole, ::ballpark::PITCHER_HAND ePHand);
    // A home-run contest batter at place n: the starter bats from his box; any other stands aside.
    void CreateHRDerbyBatter(::ballpark::PITCHER_HAND ePHand, int32_t order, bool bStarter);
    // The current batter back in his box, waiting, facing the pitcher.
    void BatterResetPosition();
    // Switches the runner of a base type (1 to 3) off when present (and stops with bToggle), else
    // places a fresh one; any other type logs "여기로 들어오면 안됨!!" and changes nothing.
    void CreateAndAddRunnerToggle(RUNNER_TYPE eRType, bool bToggle);
    void RemoveAndClearRunner(RUNNER_TYPE eRType) { m_RunnerManager.ForceRemoveRunner(eRType); }
    // The nearest earlier batter in the order who is not on base becomes a runner of that role (10 to
    // 12) on his base.
    void CreateAndAddRunner(SIPLAYER_ROLE eRole);
    // The batting entity with that card id becomes a runner of that role; nothing when none has it.
    void CreateAndAddRunner(uint32_t cardID, SIPLAYER_ROLE eRole, ::ballpark::PITCHER_HAND ePHand);
    // The entity plays his lead motion, is registered by his runner role (none for another role) and
    // waits on base.
    void AddRunner(TBAEPlayer* tPlayer);
    // The entity on the base of his runner role, bat hidden, facing the base behind him.
    void RePositionRunner(TBAEPlayer* tPlayer);
    // The runner work of the runner manager.
    void RebuildBatterAndRunner(TBAETeam* tDTeam, bool bCreateBatter) { m_RunnerManager.RebuildBatterAndRunner(tDTeam, bCreateBatter); }
    void RunnerPrepare() { m_RunnerManager.RunnerPrepare(); }
    void RunnerPrepare4Replay() { m_RunnerManager.RunnerPrepare4Replay(); }
    void RunnerClearReplay() { m_RunnerManager.RunnerClearReplay(); }
    void UpdateRunners(int32_t& homeInPoint) { m_RunnerManager.UpdateRunners(homeInPoint); }
    void ClearDeadPlayer() { m_RunnerManager.ClearDeadPlayer(); }
    void ClearRunnerList() { m_RunnerManager.ClearRunnerList(); }
    PlayerCard* GetRunnerInfo(RUNNER_TYPE eRType) const { return m_RunnerManager.GetRunnerInfo(eRType); }
    TBAEPlayer* GetRunner(RUNNER_TYPE eRType) const { return m_RunnerManager.GetRunner(eRType); }
    bool IsExistRunner(RUNNER_TYPE eRType) const { return m_RunnerManager.IsExistRunner(eRType); }
    // The first batting entity, in order 0 to 8, whose card has that table id; none when absent.
    TBAEPlayer* FindBatterLineUp(uint32_t cardID) const;
    // The nearest batting entity before the current order who is not on base (a runner role); the
    // current batter himself only after a full round.
    TBAEPlayer* FindPrevOrderPlayer() const;
    // The team data's player with that card id, his card, the starting line-up.
    TBDPlayer* FindPlayer(uint32_t cardID) const;
    PlayerCard* FindPlayerCard(uint32_t cardID) const;
    std::vector<PlayerCard*> GetStartingLineup() const;
    // The place after a place in the batting order.
    static int32_t NextOrder(int32_t order) { return order + 1 >= kLineupCount ? 0 : (order < 0 ? 0 : order + 1); }

    // ---- per-play results and team-wide events
    // The catch result's fielder; with bSendEvent the catcher, the pitcher and the infielders other
    // than him are told (SendCatchEvent2AllPlayer).
    void SetCatchPlayer(TBAEPlayer* tPlayer, bool bSendEvent);
    void SendCatchEvent2AllPlayer(TBAEPlayer* tCatchPlayer);
    void SetThrowPlayer(TBAEPlayer* tPlayer) { m_LastThrowPlayer = tPlayer; }
    void SetRecvPlayer(TBAEPlayer* tPlayer) { m_RecvPlayer = tPlayer; }
    // The pitch itself: the current pitcher throws, the current catcher receives.
    void SetdefaultThrowRecvPlayer();
    // Every fielder but the last thrower and the last receiver hears of the throw between them.
    void DefenderTHrowBallEvent();
    // The catch result's command and the user's throw target back to none.
    void ClearAICommand();
    // The user's throw target, the defence result, the ball result, the last receiver, thrower and
    // turn-end player, the catch result, the play's fielding error and the base covers cleared; the
    // catch range, the pick-off flag and the user's run event stay.
    void ClearResult();
    // Ball and defence results, catch range and pick-off flag cleared; while batting the runner
    // manager's previous data, while fielding the base covers and every fielder's previous data.
    void ClearPrevData();
    // While fielding, every fielder's action brain drops its statuses.
    void ClearActionStatus();
    void SetFlyBallCatchResult() { m_BallResult = ::ballpark::BALL_RESULT::eBR_FLY_CATCH_RESULT; }
    // The fielding error of the play. The fielder who fields a fair ground ball has it in his hands
    // for the first time once (set as the ball's catch player is chosen): TakeFieldedBall answers true
    // for him then, and false after and for everybody else. ERROR_ROLE is the field role of the
    // fielder charged with an error on the play, eSR_NONE for none; both are cleared with the result.
    bool TakeFieldedBall(const TBAEPlayer* tPlayer);
    SIPLAYER_ROLE ERROR_ROLE() const { return m_eErrorRole; }
    void ERROR_ROLE(SIPLAYER_ROLE value) { m_eErrorRole = value; }
    void SetBallCatchPos(const Vector3& v3Pos) { m_CalcResult.v3BallPos = v3Pos; }
    // Runs to the team data's inning (0-based inning number) and to the total; an inning the team
    // data keeps no runs for is refused (logged, false) and neither changes.
    bool AddScore(int32_t inning, int32_t runs);
    // Each entry to the team data's inning of that index (entries past the twelfth refused and
    // logged); the total is not touched.
    void SetInningScore(const std::vector<int32_t>& scores);
    // The action brain and the runner advance never wait for the user.
    bool CheckDefenceWaitUserControl() const { return false; }
    bool CheckAttackWaitUserControl() const { return false; }
    // The seven catch candidates emptied.
    void ClearFElement();
    // The candidate with the least fielder reach time (the earlier slot on a tie): his fielder, both
    // times, command, target and ball points in a new record; with none, no fielder and 1e7 s.
    static FElement FindMinElement(const std::array<FElement, ciMaxFElement>& list);
    std::array<FElement, ciMaxFElement>& FIND_LIST() { return m_FindList; }

    // ---- skills
    // The skill statistics cleared on the cards of the current batter and the runners on first to
    // third while the side bats, of the nine fielders while it fields.
    void ResetSkillStat();
    // The current batter's card (as the batter) and then each runner's on first, second and third
    // (as his field role) check their skills at that moment against the pitcher's card.
    void CheckAttackersSkill(SKILL_CHECK_TIMING_TYPE timingType, const PlayerCard* tPitcherCard);
    // The nine fielders' cards, in slot order, check their skills against the batter's card.
    void CheckDefendersSkill(SKILL_CHECK_TIMING_TYPE timingType, const PlayerCard* tBatterCard);

    // ---- once per fixed step and for the timeline engine
    // Every fielder's step in slot order (his action brain, then his body).
    void UpdateDefenceAction();
    // The runner manager's step.
    void UpdateAttackAction();
    void UpdateDefenceLOD();
    void UpdateAttackLOD();
    void UpdateAllDefenceTBEUserPosition(int32_t timeLine);
    void UpdateDefenceTBEUserPosition(DEFENSE_ROLE eRole, int32_t timeLine);
    // A message for a fielding role (0 to 8) goes to that fielder's timeline brain; any other role
    // index is ignored.
    void ProcessMessage(TBEMessage* tMsg);
    // The covers of a pick-off: the first, second and third baseman and the catcher take their
    // bases (their process role and ePS_DEF_STEALBASE_COVER) and are registered there. The time
    // line is not read.
    void BuildPickOffAction(int32_t tLine);
    // Editor drawing of the fielders; the headless build draws nothing.
    void OnDrawGizmos() {}

    // ---- properties
    uint32_t GAME_INDEX() const;
    uint32_t TEAM_ID() const;
    uint8_t TEAM_LOGO() const;
    // The team data's side; away while unbound.
    ::ballpark::TEAM_TYPE TEAM_TYPE() const;
    PlayerCard* START_PITCHER() const;
    std::string TEAM_NAME() const;
    TBDTeam* TEAM_DATA() const { return m_TeamData; }
    bool USE_TBE() const { return m_bUseTBEEngine; }
    // Fielding slots 1 and 0; the batting slot of the batting order (none before the first batter).
    TBAEPlayer* CURR_PITCHER() const { return GetDefenceLineup(DEFENSE_ROLE::eDR_PITCHER); }
    TBAEPlayer* CURR_CATHER() const { return GetDefenceLineup(DEFENSE_ROLE::eDR_CATCHER); }
    TBAEPlayer* CURR_BATTER() const { return GetBatterLineup(m_CurrentBattingOrder); }
    // The current pitcher's hand and arm angle (overhand right without one).
    ::ballpark::PITCHER_HAND PITCHER_HAND() const;
    bool IS_ATTACK_TEAM() const { return m_bAttackTeam; }
    void IS_ATTACK_TEAM(bool value) { m_bAttackTeam = value; }
    // The context of the play state the team is in (none outside one): its play state, where play
    // events go and the match's answers.
    const MatchContext* PLAY_CONTEXT() const { return m_PlayContext; }
    // Sets the team's context and that of every player in its line-ups; the players the team takes
    // later get it when they join.
    void PLAY_CONTEXT(const MatchContext* value);
    // The play state the team is in, or none.
    TBAEPlayInfo* PLAY_INFO() const { return m_PlayContext ? m_PlayContext->playInfo : nullptr; }
    bool IS_DEFENSE_TEAM() const { return !m_bAttackTeam; }
    int32_t TOTAL_SCORE() const { return m_TotalScore; }
    void TOTAL_SCORE(int32_t value) { m_TotalScore = value; }
    CHANGED_PLAYER_TYPE CHECK_CHANGE_PLAYER() const { return m_ChangedPlayerType; }
    void CHECK_CHANGE_PLAYER(CHANGED_PLAYER_TYPE value) { m_ChangedPlayerType = value; }
    int32_t BATTING_ORDER() const { return m_CurrentBattingOrder; }
    void BATTING_ORDER(int32_t value) { m_CurrentBattingOrder = value; }
    uint32_t FORMATION() const { return m_DefFormationID; }
    void FORMATION(uint32_t value) { m_DefFormationID = value; }
    TBAERunnerManager* ATTACK_RUNNER() { return &m_RunnerManager; }
    const TBAERunnerManager* ATTACK_RUNNER() const { return &m_RunnerManager; }
    TBAEBasePlayerManager* BASE_MANAGER() { return &m_BaseManager; }
    const TBAEBasePlayerManager* BASE_MANAGER() const { return &m_BaseManager; }
    ::ballpark::BALL_RESULT BallResult() const { return m_BallResult; }
    void BallResult(::ballpark::BALL_RESULT value) { m_BallResult = value; }
    DTEAM_RESULT DR_RESULT() const { return m_eDRResult; }
    void DR_RESULT(DTEAM_RESULT value) { m_eDRResult = value; }
    // A foul ball or a called foul.
    bool IS_FOUL_RESULT() const {
        return m_eDRResult == DTEAM_RESULT::eDR_FOUL_BALL || m_eDRResult == DTEAM_RESULT::eDR_CALL_FOUL_BALL;
    }
    // The pitcher started a pick-off throw in this play.
    bool IsPickOff() const { return m_PitcherPickOff; }
    void IsPickOff(bool value) { m_PitcherPickOff = value; }
    DEFENCE_THROW_EVENT DTHROW_EVENT() const { return m_DThrowEvent; }
    void DTHROW_EVENT(DEFENCE_THROW_EVENT value) { m_DThrowEvent = value; }
    ATTACK_RUNNER_EVENT ARUN_EVENT() const { return m_ARunEvent; }
    void ARUN_EVENT(ATTACK_RUNNER_EVENT value) { m_ARunEvent = value; }
    CATCH_RANGE_TYPE CATCH_RTYPE() const { return m_eCatchRangeType; }
    void CATCH_RTYPE(CATCH_RANGE_TYPE value) { m_eCatchRangeType = value; }
    // The fielder who last received (or is to receive) the ball, the one who last threw, and the
    // player whose action ended the turn.
    TBAEPlayer* LAST_RECVPLAYER() const { return m_RecvPlayer; }
    void LAST_RECVPLAYER(TBAEPlayer* value) { m_RecvPlayer = value; }
    TBAEPlayer* LAST_THROWPLAYER() const { return m_LastThrowPlayer; }
    void LAST_THROWPLAYER(TBAEPlayer* value) { m_LastThrowPlayer = value; }
    TBAEPlayer* TURN_END_PALYER() const { return m_TurnEndPlayer; }
    void TURN_END_PALYER(TBAEPlayer* value) { m_TurnEndPlayer = value; }
    // Copies of the cards of the player who last left and the one who last came in.
    PlayerCard& NEW_CHANGE_PLAYER() { return m_ChangedNewPlayer; }
    PlayerCard& PREV_CHANGE_PLAYER() { return m_ChangedPrevPlayer; }
    // The uniform and cap emblem textures of the side's bodies (made by the body dressing).
    const std::shared_ptr<Texture>& UF_TEXTURE() const { return m_UFTexture; }
    void UF_TEXTURE(std::shared_ptr<Texture> value) { m_UFTexture = std::move(value); }
    const std::shared_ptr<Texture>& CAP_TEXTURE() const { return m_CapTexture; }
    void CAP_TEXTURE(std::shared_ptr<Texture> value) { m_CapTexture = std::move(value); }

    // The catch result as the catch search leaves it.
    const FElement& CALC_RESULT() const { return m_CalcResult; }
    TBAEPlayer* CatchPlayer() const { return m_CalcResult.tPlayer; }
    void CatchPlayer(TBAEPlayer* value) { m_CalcResult.tPlayer = value; }
    const Vector3& CatchPosition() const { return m_CalcResult.v3ResultPos; }
    void CatchPosition(const Vector3& value) { m_CalcResult.v3ResultPos = value; }
    const Vector3& BALL_CATCH_POS() const { return m_CalcResult.v3BallPos; }
    float BALL_CATCH_Y() const { return m_CalcResult.v3BallPos.y; }
    void BALL_CATCH_Y(float value) { m_CalcResult.v3BallPos.y = value; }
    const Vector3& HitPos() const { return m_CalcResult.v3HitPos; }
    ::ballpark::AI_COMMAND AICOMMAND() const { return m_CalcResult.eAICommand; }
    void AICOMMAND(::ballpark::AI_COMMAND value) { m_CalcResult.eAICommand = value; }
    float PLAYER_REACHTIME() const { return m_CalcResult.fPlayerReachTime; }
    void PLAYER_REACHTIME(float value) { m_CalcResult.fPlayerReachTime = value; }
    float BALL_REACHTIME() const { return m_CalcResult.fBallReachTime; }
    void BALL_REACHTIME(float value) { m_CalcResult.fBallReachTime = value; }
    // The ball's reach time for the fly, ground-catch and ground-trace commands; the fielder's reach
    // time for no command, the sliding catch and the position trace.
    float BallCatchTime() const;
    // The relay man of the base cover registry.
    TBAEPlayer* GetRelayPlayer() const { return m_BaseManager.RELEAY_PLAYER(); }

    // ---- the side's other work that the player code asks for
    // Runners on base, the batter not counted.
    int32_t CalcRunnerCountExceptBatter() const { return m_RunnerManager.CalcRunnerCountExceptBatter(); }
    // The catcher, the pitcher and the infielders of the side stop their current move.
    void DEFInfielerStop();
    // Every outfielder of the side but the one with the ball stops his current move.
    void DEFOutFielderStop(TBAEPlayer* tBallHolder);
    void DefenceRunerBaseRunEvent() {}

    // ---- the timeline engine's side work
    // Makes this freshly pooled team a copy of another one for a second play state: the same team
    // data, 18 new entities copied from the source's (in the given mode), the runners of the
    // source's slots found again by card id, and the batting order, batting status, attack flag,
    // formation, score, defence result, pending change and catch point. The source's substitute ids
    // are appended to this team's.
    void Copy(const TBAETeam& src, bool bUseTBEEngine);
    // The batting order taken from the other team.
    void CopyPlayInfo(const TBAETeam& src) { m_CurrentBattingOrder = src.m_CurrentBattingOrder; }

    // ---- out tests of a throw by a fielder of this side to a base, against the attacking side's
    // runner bound for it. Every one answers false (and a plain throw type) when the throw time
    // cannot be computed.
    bool CalcPossible2Out(TBAEPlayer* tThrower, BASE_ROLE eBRole, THROW_TYPE& eType, float& fWaitTime,
                          PLAYER_MOTION_TYPE& eMotion) const;
    bool CalcPossible2OutwithMotion(TBAEPlayer* tThrower, BASE_ROLE eBRole, RUNNER_STATE eRState,
                                    PLAYER_MOTION_TYPE eMotion, float fMargin) const;
    bool CalcPossibleWaitOut(BASE_ROLE eBRole, RUNNER_STATE eRState) const;

    // ---- catch-player search (called on the fielding side once a ball is hit)
    // Area limits: a first impact at this depth or behind is the catcher's; a middle fly comes down
    // this near or far from home plate; a ground ball this near is the infield's.
    static constexpr float kBehindHomeDepth = -2.0f;
    static constexpr float kMiddleFlyMinDist = 10.0f;
    static constexpr float kMiddleFlyMaxDist = 110.0f;
    static constexpr float kGroundInfieldDist = 18.44f;
    static constexpr float kGroundOutfieldDist = 50.0f;
    // The pick-up chase stops this share of the way to the fence; a target lower than this is on
    // the ground.
    static constexpr float kFenceStopRate = 0.8f;
    static constexpr float kGroundTargetHeight = 0.2f;
    // An outfield catch this far from home or farther is a long one.
    static constexpr float kLongCatchDist = 90.0f;
    // The one fielder who goes for the batted ball: the foul or fair search from the fielders' own
    // catch checks, his process role ePR_CATCH_PLAYER, the catch result with the hit point, the ball
    // result, the defence result, both reach times on the play clock (the time line tLine in
    // milliseconds in timeline mode, the fixed clock in action mode), in timeline mode the catch-point
    // message, and the catch range. A search that finds nobody leaves an empty catch result (no
    // fielder, catch range eCRT_NONE) and gives no fielder a role.
    void BuildCatchPlayer(int32_t tLine, const BBHitBall& ball);
    // The fair-ball search: the middle-fly stage when the ball comes down 10 to 110 from home (a
    // fly-stage fielder then wins over it), otherwise the fly, bounding, rolling and pick-up stages
    // in turn; the first with a fielder answers. The foul-ball search: the fly stage, then the
    // pick-up stage toward a point short of the fence. An empty record when nobody is found.
    FElement FindCatchBallPlayer(const BBHitBall& ball);
    FElement FindCatchBallPlayer4Foul(const BBHitBall& ball);
    FElement BuildNormalBall(const BBHitBall& ball) { return FindCatchBallPlayer(ball); }
    FElement BuildFoulBall(const BBHitBall& ball) { return FindCatchBallPlayer4Foul(ball); }
    static bool CheckPossible2MiddleFlyBall(const BBHitBall& ball);
    // The area group of the ball's first impact by the three classifiers (the fly, middle-fly and
    // ground stages), from the ball or from the first impact and the horizontal angle.
    static FIND_AREA_GROUP CalcFlyBallArea(const BBHitBall& ball);
    static FIND_AREA_GROUP CalcMiddleFlyBallArea(const BBHitBall& ball);
    static FIND_AREA_GROUP CalcGroundBallArea(const BBHitBall& ball);
    static FIND_AREA_GROUP CalcFlyBallArea(const Vector3& v3FirstImpact, float fLRDegree);
    static FIND_AREA_GROUP CalcMiddleFlyBallArea(const Vector3& v3FirstImpact, float fLRDegree);
    static FIND_AREA_GROUP CalcGroundBallArea(const Vector3& v3FirstImpact, float fLRDegree);
    // Whether the fielder (his field role) belongs to the area group; false for none and any role
    // outside 0 to 8.
    static bool CheckAreaPlayer(const TBAEPlayer* tPlayer, FIND_AREA_GROUP eGroup);
    static bool CheckAreaPlayer(SIPLAYER_ROLE eRole, FIND_AREA_GROUP eGroup);
    // The search stages: each empties the list, asks every admitted fielder in role order and puts
    // the best candidate into tResult.
    using FindList = std::array<FElement, ciMaxFElement>;
    void FindMiddleCatchPlayer(const BBHitBall& ball, FindList& list, FElement& tResult);
    void FindFlyCatchPlayer(const BBHitBall& ball, FindList& list, FElement& tResult);
    void FindMiddleCatchBoundBall(const BBHitBall& ball, FindList& list, FElement& tResult);
    void FindMiddleCatchRollBall(const BBHitBall& ball, FindList& list, FElement& tResult);
    // The pick-up chase to where the ball comes to rest (short of the fence for a foul ball, a home
    // run or a ground-rule two-base ball).
    void FindPickBall(const BBHitBall& ball, FindList& list, bool bFoul, FElement& tResult);
    CATCH_RANGE_TYPE CalcCatchRange(const TBAEPlayer* tPlayer) const;
    // Foul by the ball mathematics, with the first-base position of the object-position table.
    static bool CalcFoulBall(const BBHitBall& ball);

    // ---- team result and action building
    // The defence result of the batted ball (foul, home run, ground-rule two-base ball or normal)
    // with its umpire call: a play event in action mode, a timeline message for a foul in timeline
    // mode; a foul fly that will be caught raises no call.
    void BuildTeamResult(const BBHitBall& ball, ::ballpark::BALL_RESULT eBallResult);
    void CallFoulBall(const BBHitBall& ball);
    // A home run, a two-base ball, or a launch of 28 to below 45 degrees with a force of 300 or more.
    bool CalcHitBallEffect(const BBHitBallObject& ball) const;
    // A fair ball that stays in the park.
    static bool CalcSIMHIT(const BBHitBall& ball);
    // The formation of the catch player's field role, then in action mode every fielder's first
    // statuses and his look at the batted ball. Nothing without a catch player.
    void BuildDefenceAction(const BBHitBall& ball);
    void BuildDefenceActionStatus();
    void ActiveInfielderIK();
    // The runner manager's run decisions for the ball result, in action mode with the runners' first
    // statuses and looks.
    void BuildAttackAction(::ballpark::BALL_RESULT eBallResult);
    // Every fielder's timeline brain builds his first messages at a time line.
    void BuildMessage(int32_t tLine);
    // The base covers of a steal: the first and third baseman and the shortstop take their bases
    // (their process role and ePS_DEF_STEALBASE_COVER) and are registered there. The time line is
    // not read.
    void BuildStealBaseAction(int32_t tLine);
    // The throw type and wait of a throw to a base: a wait for the cover man while he runs and the
    // throw would arrive no more than kCoverManLead after him, else a throw at once.
    void CalcThrowData(TBAEPlayer* tThrower, BASE_ROLE eBRole, THROW_TYPE& eType, float& fWaitTime,
                       PLAYER_MOTION_TYPE& eMotion) const;
    // Whether the fielder of the first role runs to the base faster than the one of the second (a
    // pitcher only when he is more than kPitcherCoverLead faster); the plain comparison.
    static constexpr float kPitcherCoverLead = 1.0f;
    bool CalcHitTimeFastPlayer(SIPLAYER_ROLE eFirst, SIPLAYER_ROLE eSecond, BASE_ROLE eBRole) const;
    bool CalcFastPlayer(SIPLAYER_ROLE eFirst, SIPLAYER_ROLE eSecond, BASE_ROLE eBRole) const;
    bool CheckCurrFormation(uint32_t formationID) const { return formationID == m_DefFormationID; }
    // The user's throw and run commands.
    void OnDefenceActionEVent(DEFENCE_THROW_EVENT eEvent);
    void OnAttackActionEVent(ATTACK_RUNNER_EVENT eEvent);
    // Every fielder back in the wait pose; the runners stopped; the bodies of first base to right
    // field shown or hidden.
    void AllDEFPlayerStopAnimation();
    void AllATKPlayerStopAnimation() { m_RunnerManager.AllATKPlayerStopAnimation(); }
    void SetActiveDefesePlayer(bool bActive);

    // ---- defensive formations: the duties of the eight fielders other than the catch player
    // The back-shifted formation id.
    static constexpr uint32_t eDF_BACKWARD = 100003;
    void CATCHERFormation(const BBHitBall& ball);
    void PITCHERFormation(const BBHitBall& ball);
    void FBMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void SBMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void SSMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void TBMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    // The outfield catches: the registry cleared, then the formation for the runners on base.
    void LFMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void CFMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void RFMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void LFNoRunner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void LF1Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void LF2Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void LF3Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void CFNoRunner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void CF1Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void CF2Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void CF3Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void RFNoRunner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void RF1Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void RF2Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    void RF3Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand);
    // The base covers of a steal start and of a pick-off throw (the registry is not cleared; the
    // covering infielders are moved part of the way to their bases at once).
    void StealBaseFormation();
    void PickOffFormation_New();

    // The attacking side of the current match, or none outside a match.
    // The batting side of the play state the team is in, or none.
    TBAETeam* CurrentAttackTeam() const;

    // ---- substitutions
    // The user's change of a player during a match, by the card ids of the player leaving and the
    // substitute coming in: the attacking form while the team bats, the defending form while it
    // fields. False, with nothing changed, when the leaving card is not in the line-up or the
    // entering card is not one of the team's players; otherwise the entities are swapped in the
    // line-ups, the substitute's id is appended to the substitute list, PREV_CHANGE_PLAYER and
    // NEW_CHANGE_PLAYER keep copies of the two cards, and CHECK_CHANGE_PLAYER names the kind of
    // change (unchanged when the attacking form replaces a player with no batter's, runner's or
    // fielder's role).
    bool ChangePlayer(uint32_t tblOutCardID, uint32_t tblInCardID);
    bool AttackTeamChangePlayer(uint32_t tblOutCardID, uint32_t tblInCardID);
    bool DefenceTeamChangePlayer(uint32_t tblOutCardID, uint32_t tblInCardID);
    // The first fielder, slots 0 to 8, whose card has that table id; none when absent.
    TBAEPlayer* FindDefenseLineUp(uint32_t cardID) const;
    // The card ids of the substitutes who entered, in order of entry.
    const std::vector<uint32_t>& GetChangedSubPlayerList() const { return m_ChangedSubPlayerList; }
    // The list emptied, then every id above 0 appended in order (a restored replay).
    void SetChangedSubPlayerList(const std::vector<int32_t>& list);
    // The bench of one kind: the cards of the team's players whose current position is that kind
    // (ePDP_SUB_BATTER or ePDP_SUB_PITCHER) and who are on neither line-up and have not entered the
    // match, in the order they joined the team. Empty without team data.
    std::vector<PlayerCard*> GetBenchCards(DEF_POSITION eKind) const;
    // The new fielder of a slot walks on from the fielding side's dugout: an infielder from 30 % and
    // an outfielder from 70 % of the way to his formation place, the catcher from 30 % of the way to
    // home plate; the pitcher and any other slot do nothing.
    void ActionDefenderChange(int32_t slot);
    // Every other fielder present plays his wait motion at once (the catcher his own).
    void ActionDefenseChangeOtherPlayer(int32_t slot);
    // The batters' adaptation to the pitches starts again (after the opponent's pitcher change).
    void ResetPitchBallAdaptatioinRate();
    // The kind of change of a fielding slot: catcher eCPT_DEFENCE_CATCHER, pitcher eCPT_PITCHER2,
    // first baseman eCPT_DEFENCE_FB ... right fielder eCPT_DEFENCE_RF; eCPT_NONE for another slot.
    static CHANGED_PLAYER_TYPE DefenceChangeType(int32_t slot);

    // ---- the fielders' hit-time dump (with the runners' of the runner manager)
    // One fielder's record: the body's place, his last motion and notify command, and a copy of his
    // action brain's current status (none when he was idle).
    struct DefenderDump {
        Vector3 position = Vector3::zero();
        Quaternion rotation = Quaternion::identity();
        PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_NONE;
        NOTIFY_COMMAND command = NOTIFY_COMMAND::eNC_NONE;
        std::shared_ptr<TBAStatus> status;
    };
    // The records of fielding slots 2 (first baseman) to 8 (right fielder); the catcher and the
    // pitcher are not dumped.
    static constexpr int kFirstDumpedFielder = 2;
    using DefenderDumpBlock = std::array<DefenderDump, kFielderCount - kFirstDumpedFielder>;
    // The block's byte form, and the block read from it: whole and checked (EndOfStream when cut,
    // InvalidDataError for a value that cannot stand).
    static void WriteDefenderDump(BinaryWriter& bw, const DefenderDumpBlock& block);
    static DefenderDumpBlock ReadDefenderDump(BinaryReader& br);
    // Writes the fielders' records. A slot without a fielder throws std::logic_error.
    void DumpDefender(BinaryWriter& bw);
    // Reads the seven records and applies them: the bodies placed and turned, the motions played
    // at once, the notify commands, and each dumped status made its brain's current one (a fielder
    // dumped idle keeps his brain as it is). The whole block is checked first: a cut one throws
    // EndOfStream, a damaged one InvalidDataError, and neither changes any fielder. The team
    // argument is not read.
    void DumpReadDefender(BinaryReader& br, TBAETeam* tTeam);

    // ---- the line-up logs
    // Development log lines of the batting line-up, the fielding line-up and the fielders' places.
    void LogBatterLineUp() const;
    void LogDefenceLineUp() const;
    void LogDefenceLineUpObjectPosition() const;
    bool LineUPCheck() const { return true; }

private:
    // The formation the fielders take: the current one, else the normal one; none without either.
    const SIFormationData* FindFormation() const;
    void ForEachFielder(const std::function<void(TBAEPlayer&)>& action) const;
    // Each fielder with his slot and his formation place; nothing without a formation.
    void ForEachFielderAtPlace(const std::function<void(int, TBAEPlayer&, const Vector3&)>& action) const;
    // This side's dugout: the first-base dugout for the home side, the third-base one for the away.
    Vector3 DugoutPosition() const;
    void HoldRunnerOnFirst(TBAEPlayer& tFirstBaseman) const;
    // A ready motion blended in engine mode, an action status in action mode.
    void PlayReadyMotion(TBAEPlayer& tFielder, PLAYER_MOTION_TYPE eMotion) const;
    // The batting side's runner manager of the team's play state, or none.
    const TBAERunnerManager* AttackRunners() const;
    void ReleaseLineups();
    // Makes a batting entity the batter at his box with a body of that hand, registered in slot 0.
    void StepIn(TBAEPlayer& batter, ::ballpark::PITCHER_HAND ePHand);
    // The batter's card remembers the defending pitcher of the team's play state (or the given team's).
    void NoteOpponentPitcher(TBAEPlayer& batter, const TBAETeam* tDefenseTeam) const;
    // Substitutions. An entity from the pool (std::runtime_error when it gives none), and one back
    // to it with every reference of the team's per-play results to him dropped.
    std::unique_ptr<TBAEPlayer> TakeEntity();
    void ReleaseEntity(std::unique_ptr<TBAEPlayer>& entity);
    void ForgetPlayer(const TBAEPlayer* tPlayer);
    // The substitute of a change, checked before anything is written: none when the leaving player
    // is missing, or the entering card is not one of the team's players or is already on the field.
    TBDPlayer* FindSubstitute(const TBAEPlayer* tOut, uint32_t tblInCardID) const;
    // The steps both forms share: the innings written on both cards, the change's card copies and
    // substitute list, and the substitute's entity with the leaving player's role, position, batting
    // order (not for a new pitcher), motions, body and action brain.
    std::unique_ptr<TBAEPlayer> BeginChange(TBAEPlayer& tOut, TBDPlayer& tIn, bool bAttack);

    TBDTeam* m_TeamData = nullptr;
    std::shared_ptr<Texture> m_UFTexture;
    std::shared_ptr<Texture> m_CapTexture;
    std::array<std::unique_ptr<TBAEPlayer>, kLineupCount> m_BatterLineupList;
    std::array<std::unique_ptr<TBAEPlayer>, kLineupCount> m_DefenderLineupList;
    TBAERunnerManager m_RunnerManager;
    TBAEBasePlayerManager m_BaseManager;
    BATTING_ORDER_STATUS m_eBattingOrderStatus = BATTING_ORDER_STATUS::eBOS_NEXT_BATTER;
    int32_t m_CurrentBattingOrder = -1;
    bool m_bAttackTeam = false;
    const MatchContext* m_PlayContext = nullptr;
    uint32_t m_DefFormationID = kNormalFormation;
    int32_t m_TotalScore = 0;
    CHANGED_PLAYER_TYPE m_ChangedPlayerType = CHANGED_PLAYER_TYPE::eCPT_NONE;
    bool m_bUseTBEEngine = false;
    ::ballpark::BALL_RESULT m_BallResult = ::ballpark::BALL_RESULT::eBR_NONE;
    FElement m_CalcResult;
    DTEAM_RESULT m_eDRResult = DTEAM_RESULT::eDR_NORMAL;
    bool m_PitcherPickOff = false;
    bool m_bGroundBallInPlay = false;  // a fair ground ball its fielder has not yet handled
    SIPLAYER_ROLE m_eErrorRole = SIPLAYER_ROLE::eSR_NONE;
    std::array<FElement, ciMaxFElement> m_FindList{};
    DEFENCE_THROW_EVENT m_DThrowEvent = DEFENCE_THROW_EVENT::eDTE_NONE;
    ATTACK_RUNNER_EVENT m_ARunEvent = ATTACK_RUNNER_EVENT::eARE_NONE;
    TBAEPlayer* m_RecvPlayer = nullptr;
    TBAEPlayer* m_LastThrowPlayer = nullptr;
    TBAEPlayer* m_TurnEndPlayer = nullptr;
    PlayerCard m_ChangedPrevPlayer;
    PlayerCard m_ChangedNewPlayer;
    CATCH_RANGE_TYPE m_eCatchRangeType = CATCH_RANGE_TYPE::eCRT_NONE;
    std::vector<uint32_t> m_ChangedSubPlayerList;
};

}  // namespace ballpark
