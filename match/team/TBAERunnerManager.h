#pragma once
// TBAERunnerManager: the players of a batting team in play during one turn (one pitch and the play
// that follows): the batter and the runners who began the turn on first, second and third base, one
// slot each by RUNNER_TYPE, the players who left play at the last turn end (the dead list, still
// shown walking off), and the base-runner registry, which lets at most one runner hold a base.
//
// A player keeps his slot for the whole turn, whatever he does in the play; only the turn-end
// bookkeeping (UpdateRunners) and the real-time correction move players between slots. The registry
// entry of a base belongs to the runner standing on it (taken when he reaches it, given up when he
// sets off or is put out). Every query reads the slots unless it says otherwise. The players belong
// to the owning team; the manager only refers to them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/RUNNER_TYPE.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/players/BALL_RESULT.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/PLAYER_OUT_TYPE.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/SI_RESULT.h"
#include "match/team/ATTACK_RUNNER_EVENT.h"
#include "match/team/DBPLAY_TYPE.h"
#include "match/team/THIRD_OUT_TYPE.h"
#include "tables/RUNNER_EXIST_TYPE.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

class PlayerCard;
struct MatchContext;
class TBAEPlayer;
class TBAEPlayInfo;
class TBAETeam;
class TBAStatus;
class TBEMessage;
// The lead step of the action brain; whoever names its values includes its header.
enum class RUNNER_LEAD_DIST : int32_t;

// The third out of the play in progress, as the runs of the play are judged on it: how it was made
// and who stood on home plate at that moment (a run crosses the plate before the third out, or it
// does not count).
struct THIRD_OUT_INFO {
    THIRD_OUT_TYPE m_eType = THIRD_OUT_TYPE::eTOT_NONE;
    std::array<bool, 4> m_HomeIn{};  // by runner slot
    // No run of the play counts: the out was the batter's before first base, or a force.
    bool VoidsRuns() const { return m_eType == THIRD_OUT_TYPE::eTOT_BATTER || m_eType == THIRD_OUT_TYPE::eTOT_FORCE; }
};

class TBAERunnerManager {
public:
    static constexpr int kSlotCount = 4;
    // Metres: a runner this close to his target base needs no more time.
    static constexpr float kReachedDist = 0.3f;
    // Metres: the distance rate of a runner's remaining way is taken against this.
    static constexpr float kBaseRateDist = 27.0f;

    TBAERunnerManager() = default;
    virtual ~TBAERunnerManager() = default;

    bool Initialize() { return true; }
    void Destroy() { ClearRunnerList(); }

    // The team the manager belongs to (its attack side), which its team sets; none for a manager of
    // its own.
    TBAETeam* OWNER_TEAM() const { return m_OwnerTeam; }
    void OWNER_TEAM(TBAETeam* value) { m_OwnerTeam = value; }
    // The play state of the owning team, or none, and its match context.
    TBAEPlayInfo* PLAY_INFO() const;
    const MatchContext* PLAY_CONTEXT() const;

    // ---- placement and clearing
    // Puts the player into a slot and gives him a brain of the mode from the object pool: in engine
    // mode a timeline brain, his field role the slot's (batter, first to third runner) and his motions
    // the attacking ones; in action mode an action brain for the current match's batting team. A
    // runner of slots 1 to 3 is registered on that base and stands on it. Nothing for a slot outside
    // 0 to 3 or no player.
    void AddRunner(RUNNER_TYPE eRType, TBAEPlayer* tPlayer, bool bUseTBEEngine);
    // For each occupied slot (the batter only with bCreateBatter): his role by slot, his role index,
    // a body built with the defending team's pitcher's hand, placed at the batter's box of his bat
    // side or on his base.
    void RebuildBatterAndRunner(TBAETeam* tDTeam, bool bCreateBatter);
    // Empties registry entry and slot of that type; the player is left as he is.
    void ClearRunner(RUNNER_TYPE eRType);
    // The same for an occupied slot, then the player's previous data cleared.
    void ForceRemoveRunner(RUNNER_TYPE eRType);
    // Every slot's player cleared and the slot emptied, the calculation slots emptied, the dead list
    // cleared, the registry emptied.
    void ClearRunnerList();
    // The runners of slots 1 to 3 only; the dead list and the registry stay.
    void ClearRunnerListExceptBatter();
    // Every dead-list player's previous data cleared, then the list emptied.
    void ClearDeadPlayer();
    // The unique card ids of the dead list, in order.
    std::vector<uint32_t> GetDeadPlayerList() const;
    const std::vector<TBAEPlayer*>& DEAD_PLAYER_LIST() const { return m_DeadPlayerList; }
    void ClearCalcRunner() { m_CalcList.fill(nullptr); }
    // False when that calculation slot is taken; else the player goes there.
    bool AddCalcRunner(RUNNER_TYPE eRType, TBAEPlayer* tPlayer);
    void ClearActionStatus();
    // No steal, no first base out; every slot's player's previous data cleared (they stay); the
    // registry emptied.
    void ClearPrevData();
    void ClearDoublePlayStatus() { m_eDPLAY_Type = DBPLAY_TYPE::eDPT_NONE; }
    const std::array<TBAEPlayer*, kSlotCount>& RUNNER_LIST() const { return m_RunnerList; }
    bool IS_ACTIVE_STEALBASE() const { return m_ActiveStealBase; }
    void IS_ACTIVE_STEALBASE(bool value) { m_ActiveStealBase = value; }
    bool DOUBLE_PLAY() const { return m_eDPLAY_Type == DBPLAY_TYPE::eDPT_DOUBLE_PLAY; }
    DBPLAY_TYPE DPLAY_TYPE() const { return m_eDPLAY_Type; }
    void DPLAY_TYPE(DBPLAY_TYPE value) { m_eDPLAY_Type = value; }

    // ---- base-runner registry
    // An empty entry takes the player (true); an occupied one answers whether it holds this very
    // player and changes nothing. An entry outside 0 to 3 answers false.
    bool RegistBaseRunner(TBAEPlayer* tPlayer, RUNNER_TYPE eRType);
    // The entry takes the player whoever held it (nothing outside 0 to 3).
    void ForceRegistBaseRunner(TBAEPlayer* tPlayer, RUNNER_TYPE eRType);
    // Empties that entry whoever holds it; or the first entry that holds the player.
    void ClearBaseRunner(TBAEPlayer* tPlayer, RUNNER_TYPE eRType);
    void ClearBaseRunner(TBAEPlayer* tPlayer);
    void ClearAllBaseRunner() { m_BaseRunnerList.fill(nullptr); }
    // No first base out; the registry rebuilt from slots 1 to 3, each on his own base.
    void UpdateRegistBaseRunner();
    // The player holding a base in the registry, or none.
    TBAEPlayer* GetBaseRunner(RUNNER_TYPE eRType) const;
    // A runner reached a base; nothing to do.
    void ActionBaseReachEvent(TBAEPlayer* /*player*/) {}

    // ---- turn flow
    // Before each pitch: no steal, the runners back in their original states, each runner's previous
    // action data cleared, placed on his base facing the base behind him, bat and guards hidden, the
    // wait pose sampled and the lead motion started.
    void RunnerPrepare();
    // A runner (role 10 to 12) placed on the base of his role, facing the base behind him (home plate
    // from first); false, and nothing done, for any other role.
    static bool PlaceOnBaseOfRole(TBAEPlayer& tPlayer);
    // Each runner of slots 1 to 3 on his slot's base, no notification, waiting on base.
    void ResetOriginalRunnerState();
    void RunnerPrepare4Replay();
    void RunnerClearReplay();
    // The turn-end bookkeeping: every slot's player moves into the slot of the base he reached (the
    // batter still at bat stays), scorers and players who left play go onto the dead list, and the
    // runs that came home are counted into homeInPoint, each as IsScoredRun judges it. Two players
    // ending on one base: the first in slot order keeps it, the other is logged and goes onto the dead
    // list; so does a player in a state at no base. The play's third out is forgotten.
    void UpdateRunners(int32_t& homeInPoint);
    // True when the runs of the play do not count: three or more outs, and the play's third out was
    // made on the batter before he reached first base or on a forced runner (THIRD_OUT_INFO). When
    // the outs were not made on the slots' players (a play state set up with its outs), the slots
    // tell: the batter out on a fly ball, on strikes or on his way to first, or a forced runner from
    // first or second put out on his way to the next base.
    bool CheckRunnerClearPoint(const TBAEPlayInfo& tPlayInfo) const;
    // Whether the player of a slot scores on the play: he stands on home plate and is not out, and
    // when the play has made three outs, the third out leaves its runs standing and he had crossed
    // the plate before it was made.
    bool IsScoredRun(RUNNER_TYPE eRType, const TBAEPlayInfo& tPlayInfo) const;
    // A player of the slots is being put out, his run state until now eBefore (his out state and
    // role are not set yet). When this out is the play's third, it is kept with who stands on home
    // plate: on the batter before first base (out on strikes, on a caught fly or a bunted third
    // strike, or before he touched first), on a runner forced to the base he was running to, or else
    // a time play.
    void NoteOut(const TBAEPlayer& tPlayer, RUNNER_STATE eBefore, PLAYER_OUT_TYPE ePOutType);
    // The play's third out (eTOT_NONE before it is made); the director's playback takes the one of
    // its simulation.
    const THIRD_OUT_INFO& THIRD_OUT() const { return m_ThirdOut; }
    void THIRD_OUT(const THIRD_OUT_INFO& value) { m_ThirdOut = value; }
    // Whether the runner of a slot is forced to the next base now: the batter has become a runner and
    // he and every runner behind this one are still in play (a force ends when a runner behind is put
    // out). The batter's slot and any other value: false.
    bool IsForcedNow(RUNNER_TYPE eRType) const;
    // Whether the player of the slot is forced to run, from the slots' occupancy now: third when first
    // and second are occupied, second when first is, the batter, first and any other value always.
    bool IsForceOutRunner(RUNNER_TYPE eRType) const;

    // ---- per fixed step
    // Every slot's player's step in slot order, then every dead-list player's.
    void UpdateAttackAction();
    void UpdateLOD();
    void OnDrawGizmos() {}

    // ---- engine mode
    // A message for the batter or a runner role goes to that slot's timeline brain; any other is
    // ignored.
    void ProcessMessage(TBEMessage* tMsg);
    void BuildMessage(int32_t tLine);
    void UpdateAllUserPosition(int32_t timeLine);
    // Each occupied slot's player in the other manager takes this slot's run state and field role,
    // and the other manager this one's third out.
    void UpdateResult(TBAERunnerManager& DestRManager) const;

    // ---- queries
    TBAEPlayer* GetRunner(RUNNER_TYPE eRType) const;
    TBAEPlayer* GetExistRunner(RUNNER_TYPE eRType) const { return GetRunner(eRType); }
    bool GetExistRunnerByType(RUNNER_TYPE eRType) const { return GetRunner(eRType) != nullptr; }
    bool IsExistRunner(RUNNER_TYPE eRType) const { return GetRunner(eRType) != nullptr; }
    // The card of that slot's player, or none.
    PlayerCard* GetRunnerInfo(RUNNER_TYPE eRType) const;
    // By field role: the batter and the three runner roles give slots 0 to 3, any other role none.
    TBAEPlayer* GetPlayer(SIPLAYER_ROLE eRole) const;
    TBAEPlayer* GetRunner(SIPLAYER_ROLE eRole) const { return GetPlayer(eRole); }
    // The slot holding the player, or eRT_NONE.
    RUNNER_TYPE GetPlayerRunerType(const TBAEPlayer* tPlayer) const;
    // The first player in that state (or either, or any of three states).
    TBAEPlayer* GetExistRunner(RUNNER_STATE eRState) const;
    TBAEPlayer* GetExistRunner(RUNNER_STATE eRS1, RUNNER_STATE eRS2) const;
    TBAEPlayer* GetExistRunner(RUNNER_STATE eRS1, RUNNER_STATE eRS2, RUNNER_STATE eRS3) const;
    TBAEPlayer* FindBasePlayer(RUNNER_STATE eRState) const { return GetExistRunner(eRState); }
    bool IsExistRunner(RUNNER_STATE eRState) const { return GetExistRunner(eRState) != nullptr; }
    bool IsExistRunner(RUNNER_STATE eRS1, RUNNER_STATE eRS2) const { return GetExistRunner(eRS1, eRS2) != nullptr; }
    bool IsExistRunnerPlayer(RUNNER_STATE eRS1) const { return IsExistRunner(eRS1); }
    bool IsExistRunnerPlayer(RUNNER_STATE eRS1, RUNNER_STATE eRS2) const { return IsExistRunner(eRS1, eRS2); }
    // The first player running to or back to that base (home: running to it only).
    TBAEPlayer* GetExistRunner(BASE_ROLE eBRole) const;
    // The first player standing on that base (home: the run has scored).
    TBAEPlayer* GetExistReachRunner(BASE_ROLE eBRole) const;
    // The base of the first player running back to first, second or third; eBR_NONE when none.
    BASE_ROLE FindBack2BasePlayer() const;
    // The first player whose card has that unique id, or that card table id; his slot, or eRT_NONE.
    TBAEPlayer* FindBasePlayerByUID(uint32_t runnderUID) const;
    TBAEPlayer* FindBasePlayerByTBL(uint32_t runnderUID) const;
    RUNNER_TYPE FindRunnerPlayerByTBL(uint32_t runnderUID) const;
    // The runner ahead of a runner on or bound for first, second or third; none for any other state.
    // The flag form counts only a runner bound for home ahead of one on or bound for third.
    TBAEPlayer* FindNextBaseRunner(const TBAEPlayer* tARunner) const;
    bool FindNextBaseRunnerBool(const TBAEPlayer* tARunner) const;
    // Whether a throw to the base can make a force out: first when a player is bound for or on
    // first, second when that holds and one is bound for or on second, and so on down to home; any
    // other base true.
    bool CalcforceOutBase(BASE_ROLE eBRole) const;
    // Occupied slots 1 to 3; occupied slots 0 to 3.
    int32_t CalcRunnerCountExceptBatter() const;
    int32_t CalcRunnerCountBeforeRun() const;
    // Occupied slots whose player is not out (role eSR_OUTER).
    int32_t CalcLiveRunnerCount() const;
    int32_t CalcRuunerCountByRole() const { return CalcLiveRunnerCount(); }
    // Occupied slots whose player is not out and runs toward or back to a base.
    int32_t CalcRuunerCount() const;
    // The base situation from the occupancy of slots 1 to 3.
    RUNNER_EXIST_TYPE CalcRunnerExistType() const;
    // The remaining run time of the first player in that state to its base (his own place, time 0,
    // for a state at no base); false with time 0 when there is none.
    bool CalacReachRemainTime(RUNNER_STATE eRState, float& fRemainTime) const;
    // The remaining run time of the first player running to that base, or failing that (first to
    // third) running back to it; false with time 0 when there is none.
    bool CalacReachRemainTime(BASE_ROLE eBRole, float& fRemainTime) const;
    // A player's run time to the base his state points at (home plate for any other state); 0
    // within kReachedDist.
    float CalacReachRemainTime(TBAEPlayer* tPlayer) const;
    // For the first player in a running state, his distance to its base over kBaseRateDist; false
    // with rate 0 otherwise.
    bool CalcRunnerTargetReachRate(RUNNER_STATE eRState, float& fRate) const;

    // ---- run decisions by hit event
    // Each base runner, lead runner first, is given the player status that says how he reacts to
    // the batted ball: run on (ePS_RUNNER_BASE_RUN_START), wait part-way under a fly
    // (ePS_RUNNER_FLYBALL_LEAD), go back (ePS_RUNNER_LEAD_RETURN, ePS_RUNNER_BACK_BASE_RUN_START), or
    // keep the run he already started. The batter is not decided here.
    void BuildAction(BALL_RESULT eBResult);
    // Every slot's player's action brain builds its first statuses from his player status.
    void BuildActionStatus();
    // The status of a runner waiting or shuffling at his base; true for the statuses that move him
    // forward.
    bool CalcBaseRunByHitEventWait(TBAEPlayer* tRunner, RUNNER_TYPE eRType, BALL_RESULT eBResult,
                                   PLAYER_STATUS& ePStatus);
    // For a runner already on the move: true when he keeps running.
    bool CalcBaseRunByHitEvent(TBAEPlayer* tRunner, RUNNER_TYPE eRType, BALL_RESULT eBResult);
    // A fly ball has been caught: the batter is out on the fly, the fielding side's ball result
    // becomes a fly catch, and the runners go back to touch their bases when an outfielder caught it.
    void OnFlyBallJudge(TBAEPlayer* catchPlayer);
    // Every runner goes back to tag up.
    void ActiveRetouch();
    // Metres a runner from third reaches home in (27.26 m) for the tag-up race, and the reach rate
    // from which an unforced runner stays.
    static constexpr float kTagUpRunDist = 27.26f;
    static constexpr float kStayReachRate = 1.5f;
    // A stealing runner from second turns back from a ball fielded this near home by the third
    // baseman or the shortstop.
    static constexpr float kTurnBackFieldDist = 38.0f;

    // ---- user runner commands and advance chains
    // The user's attack runner event through the play state: the order to run on or go back.
    // Orders the runner standing on eRBaseState, or running in eRTOState, to go on to the next base;
    // true when the order was taken.
    bool ActionAdvancePlayer(RUNNER_STATE eRTOState, RUNNER_STATE eRBaseState, ATTACK_RUNNER_EVENT eTarget);
    // Orders the runner running in eRTOState back to the base he left; true when the order was taken,
    // also when he turns out too near his target to turn.
    bool ActionReturnPlayer(RUNNER_STATE eRTOState, ATTACK_RUNNER_EVENT eTarget);
    // The runners behind a returning runner give way: turned back or told to stop.
    void CheckPrevRunnerStatus(TBAEPlayer* tRunner);
    // Everybody on (lead runner first) or everybody back (trailing runner first).
    void AllAdvance();
    void AllBackBase();
    // The chains after a runner sets off for the next base: the runner behind may go too (action
    // mode, a real-time match's deciding client, engine mode).
    void RunnerRunStartEvent4Action(TBAEPlayer* tRunner);
    void RunnerRunStartEvent4RTPlayAction(TBAEPlayer* tRunner);
    void RunnerRunStartEvent4Sim(TBAEPlayer* tRunner);
    // A runner running home lets the runner standing on second decide his own advance.
    void ActionBaseAdvanceEvent(TBAEPlayer* reachPlayer);
    // Whether a runner could go on from where he is.
    bool CalcPossibleAdvanceContinue(TBAEPlayer* tPlayer) const;
    // The least distances (metres to the base he runs to) from which a runner turns back.
    static constexpr float kTurnBackDistTo2B = 7.0f;
    static constexpr float kTurnBackDistTo3B = 7.0f;
    static constexpr float kTurnBackDistToHome = 10.0f;

    // ---- walks, automatic advances, outs and base judgements
    // A walk or a hit batter: the batter to first, the runners forced one base on; the registry
    // emptied (it is rebuilt at the next turn's preparation).
    void UpdateRunnersFrom4Ball();
    // A ground-rule double: the batter to second, the runner from first to third, the others home.
    void UpdateRunnersFrom2Base();
    void UpdateRunnersFromHomeRun();
    // A foul ball: everybody back to the state he started the pitch with; with bBatterOut (a
    // bunted third-strike foul) the batter is out.
    void RunnerFoulReset(bool bBatterOut);
    // A strikeout: the batter is out with the pitch result.
    void ProcessBatterOut(SI_RESULT eSIResult);
    // The third out on a strikeout ends every runner's play: a runner running forward is out where
    // he was going; every runner leaves the play (action mode: jogging to a base).
    void MarkAllDeadAction();
    void MarkAllDead();
    // The fielder holding the ball at the base he covers judges the runners there: the runner
    // coming in (or going back) is out, one standing on it safe; true when a runner was put out.
    bool OnBaseJudge(TBAEPlayer* basePlayer);
    bool ProcessBaseResult(TBAEPlayer* basePlayer, RUNNER_STATE state1, RUNNER_STATE state2, RUNNER_STATE state3);
    bool ProcessBaseResult(TBAEPlayer* basePlayer, RUNNER_STATE state1, RUNNER_STATE state2);
    // Where the first base out of the play was made, and the double play once a second follows.
    void CalcDoublePlay(const TBAEPlayer* runner);

    // ---- leads and steals
    // Per slot; an empty slot does nothing and answers -1 or false.
    int32_t GetRunnerLeadType(RUNNER_TYPE eRType) const;
    void SetRunnerLeadDist(RUNNER_TYPE eRType, RUNNER_LEAD_DIST eLeadType);
    int32_t AddRunnerLeadDist(RUNNER_TYPE eRType);
    int32_t RunnerLeadAddSub(RUNNER_TYPE eRType, bool bAdd);
    // A runner set to steal carries eNC_ACTIVE_STEALBASE and waits to run (ePS_RUNNER_BASE_RUN_START)
    // until the pitch; off, he waits on base.
    static void SetActiveStealBase(TBAEPlayer* tRunner, bool bActive);
    bool GetActiveStealBase(RUNNER_TYPE eRType) const;
    void SetStealBaseOnOff(RUNNER_TYPE eRType, bool bON);
    void SetActiveStealBaseToggle(RUNNER_TYPE eRType);
    // For the runners of slots 1 to 3 (the shuffles: second and third only).
    void SetRunnerAllLeadDist(RUNNER_LEAD_DIST eLeadType);
    // Cancels, from third to first, a steal the runner ahead does not make too.
    void AdjustStealBase();
    // The pitch is thrown: every runner set to steal starts; true when any did.
    bool ActiveStealBase(int32_t tLine);
    // Two outs and a full count: every runner runs on the pitch.
    void FullCountStealbase();
    void RunnerLeadSuffle();
    void DirectorRunnerLeadShuffle();
    void SimRunnderLeadShuffle();
    void RunnderLeadReturn();
    void RunnerLeadResetPosition();
    void RunnerPThrowEndLeadReturn();
    void LeadReturnStart();
    void PickOffLeadReturnWait(float fPthrowMotionTime);

    // ---- presentation
    void AllATKPlayerStopAnimation();
    void AllATKPlayerFoulAnimation();
    void AllATKPlayerPThrowballIK();
    void AllATKPlayerHitballIK();
    void AllATKPlayerStopIK();
    void ActionDefenderChangeRunnerWait();
    void RunnerReturn2Dugout(const Vector3& v3TargetPos);
    void RunnerClearAllStatus();
    void RunnerResetDugoutPosition(const Vector3& v3Pos);
    void RunnerInningEnd();
    void LogRunner() const {}
    void LogRunnerState() const;

    // The base a running state is bound for; eBR_NONE for every other state.
    static BASE_ROLE TargetBaseOf(RUNNER_STATE eRState);
    // Out states 13 to 21.
    static bool IsOutState(RUNNER_STATE eRState);
    // The seven states toward or back to a base.
    static bool IsRunningState(RUNNER_STATE eRState);
    // The process role a runner's action is given with: his base's (ePR_BASE1 to ePR_BASE3) for the
    // runner roles, ePR_NONE for any other role.
    static PROCESS_ROLE RunnerProcessRole(SIPLAYER_ROLE eRole);

    // ---- the real-time turn result: runner slots and players who left play by card unique id
    // Entry k := the unique id of slot k's player, 0 for an empty slot.
    void MakeRunner(std::array<uint32_t, kSlotCount>& runnerUID) const;
    // Entry i := the unique id of the i-th player on the dead list, for each of them (at most four);
    // the entries after them are left as they are.
    void MakeDeadPlayer(std::array<uint32_t, kSlotCount>& playerUID) const;
    // Whether every slot holds the player of that id, or is empty for id 0.
    bool CompareRunner(const std::array<uint32_t, kSlotCount>& runnerUID) const;
    // Whether every id other than 0 is a player on the dead list (dead players missing from the
    // received list do not matter).
    bool CompareDeadPlayer(const std::array<uint32_t, kSlotCount>& deadPlayerUID) const;
    bool FindPlayerFromDeadPlayer(uint32_t deadUID) const;
    // Makes the dead list and the slots follow the received lists: each received dead id's slot
    // player is put out (role eSR_OUTER) and joins the dead list; each received runner id's slot
    // player takes that slot with its role and base state; a slot whose id matches no slot player
    // is left empty. The base-runner registry is rebuilt when the next turn is prepared.
    void AdjustRunner(const std::array<uint32_t, kSlotCount>& deadPlayerUID,
                      const std::array<uint32_t, kSlotCount>& runnerUID);

    // ---- the runners' hit-time dump (with the fielders' of the fielding team)
    // One runner's record: a copy of his action brain's current status (none when he was idle, and
    // then nothing else is kept), his run state and player status, his last motion and his body's
    // place.
    struct RunnerDump {
        RUNNER_STATE runState = RUNNER_STATE::eRRE_NONE;
        PLAYER_STATUS playerStatus = PLAYER_STATUS::ePS_NONE;
        PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_NONE;
        Vector3 position = Vector3::zero();
        Quaternion rotation = Quaternion::identity();
        std::shared_ptr<TBAStatus> status;
    };
    // Records by runner slot; the batter's slot 0 is never dumped. Which slots hold a runner is the
    // same when the block is read as when it was written (the same turn).
    using RunnerDumpBlock = std::array<RunnerDump, kSlotCount>;
    using RunnerSlots = std::array<bool, kSlotCount>;
    // The block's byte form for the occupied slots 1 to 3 in order (an idle runner is one zero
    // byte), and the block read from it: whole and checked (EndOfStream when cut, InvalidDataError
    // for a value that cannot stand).
    static void WriteRunnerDump(BinaryWriter& bw, const RunnerDumpBlock& block, const RunnerSlots& occupied);
    static RunnerDumpBlock ReadRunnerDump(BinaryReader& br, const RunnerSlots& occupied);
    // Appends the records of the runners on first, second and third (nothing for an empty base);
    // logs one line per runner with a status.
    void DumpRunner(BinaryWriter& bw) const;
    // Reads the block for the runners on base now (the same turn as it was written) and applies it:
    // each dumped runner takes his run state and player status, sets off for the next base when he
    // stood on or ran toward one (ProcessAdvance), his body is placed, turned and force-plays the
    // motion from its start, and the status becomes his brain's current one; a runner dumped idle is
    // left as he is. The whole block is checked first: a cut one throws EndOfStream, a damaged one
    // InvalidDataError, and neither changes any runner.
    void DumpReadRunner(BinaryReader& br);
    // One log line per occupied slot, batter included: its runner type, run state and status.
    void DumpRunner() const;

private:
    std::array<TBAEPlayer*, kSlotCount> m_RunnerList{};
    TBAETeam* m_OwnerTeam = nullptr;
    std::array<TBAEPlayer*, kSlotCount> m_CalcList{};
    std::array<TBAEPlayer*, kSlotCount> m_BaseRunnerList{};
    bool m_ActiveStealBase = false;
    std::vector<TBAEPlayer*> m_DeadPlayerList;
    DBPLAY_TYPE m_eDPLAY_Type = DBPLAY_TYPE::eDPT_NONE;
    THIRD_OUT_INFO m_ThirdOut;
};

}  // namespace ballpark
