#pragma once
// TBAERunnerManager: a batting team's runners of the turn: the batter and the runners who began it
// on first to third, one slot each, and whether a steal is under way. It answers who is bound for
// or standing on a base and how long a runner still needs.
//
// The slots and the base registry are two things: a player keeps his slot for the whole turn,
// whatever he does in the play, while the registry entry of a base belongs to the runner standing
// on it (taken when he reaches it, given up when he sets off or is put out). Every query below
// reads the slots.
// It holds the slots and the registry and answers the queries and the run times.
#include <array>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/team/RUNNER_TYPE.h"

namespace ballpark {

class TBAEPlayer;
class TBAEPlayInfo;

class TBAERunnerManager {
public:
    static constexpr int kSlotCount = 4;
    // Metres: a runner this close to his target base needs no more time.
    static constexpr float kReachedDist = 0.3f;
    // Metres: the distance rate of a runner's remaining way is taken against this.
    static constexpr float kBaseRateDist = 27.0f;

    TBAERunnerManager() = default;
    virtual ~TBAERunnerManager() = default;

    // Puts the player into a slot of the turn and gives him a brain of the mode from the object
    // pool. In engine mode his field role becomes the slot's (batter, first to third runner) and
    // his motions the attacking ones. A runner of slots 1 to 3 is registered on that base and
    // stands on it. Nothing for a slot outside 0-3 or no player.
    void AddRunner(RUNNER_TYPE eRType, TBAEPlayer* tPlayer, bool bUseTBEEngine);
    // Empties registry entry and slot of that type; the player is left as he is.
    void ClearRunner(RUNNER_TYPE eRType);
    const std::array<TBAEPlayer*, kSlotCount>& RUNNER_LIST() const { return m_RunnerList; }

    // Base registry. An empty entry takes the player (true); an occupied one answers whether it
    // holds this very player and changes nothing. An entry outside 0-3 answers false.
    bool RegistBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot);
    // The entry takes the player whoever held it (nothing outside 0-3).
    void ForceRegistBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot);
    // Empties that entry whoever holds it; or the first entry that holds the player. The slots
    // are not touched.
    void ClearBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot);
    void ClearBaseRunner(TBAEPlayer* player);
    // The player holding a base in the registry, or none.
    TBAEPlayer* GetBaseRunner(RUNNER_TYPE slot) const;
    // The player of a slot of the turn, or none.
    TBAEPlayer* GetRunner(RUNNER_TYPE slot) const;
    void ActionBaseReachEvent(TBAEPlayer* /*player*/) {}

    // Whether that slot is occupied (false outside 0-3); whether any slot's player is in that state.
    bool IsExistRunner(RUNNER_TYPE slot) const;
    bool IsExistRunner(RUNNER_STATE eRState) const;
    // Slots whose player is not out and runs toward or back to a base (0 to 4).
    int CalcRuunerCount() const;
    // Occupied slots whose player is not out.
    int CalcRuunerCountByRole() const;
    // The first player in that state, or none.
    TBAEPlayer* GetExistRunner(RUNNER_STATE eRState) const;
    // The first player bound for that base (toward or back to first to third; toward home).
    TBAEPlayer* GetExistRunner(BASE_ROLE eBRole) const;
    // The first player standing on that base (home: the run has scored).
    TBAEPlayer* GetExistReachRunner(BASE_ROLE eBRole) const;

    // Whether the player of the slot is forced to run, from the slots' occupancy now: third when first
    // and second are occupied, second when first is, the batter, first and any other value always.
    bool IsForceOutRunner(RUNNER_TYPE eRType) const;
    // True when the runs of the play do not count: the third out (or more) was the batter put out on
    // a fly ball or on his way to first, or a forced runner put out on his way to second or third
    // (the runner from third never voids them).
    bool CheckRunnerClearPoint(const TBAEPlayInfo& tPlayInfo) const;

    // Whether a throw to the base can make a force out: first when a player is bound for or on
    // first, second when that holds and one is bound for or on second, and so on down to home.
    bool CalcforceOutBase(BASE_ROLE eBRole) const;
    // The remaining run time of the player bound for that base; false (0) when there is none.
    bool CalacReachRemainTime(BASE_ROLE eBRole, float& fTime) const;
    // A player's run time to the target base of his state; 0 within kReachedDist of it or when he
    // runs to no base.
    float CalacReachRemainTime(TBAEPlayer* player) const;
    // For the player in that state, his remaining distance to its base over kBaseRateDist; false
    // with rate 0 when there is none.
    bool CalcRunnerTargetReachRate(RUNNER_STATE eRState, float& fRate) const;
    // The base of the first slot running back to first, second or third; eBR_NONE when none.
    BASE_ROLE FindBack2BasePlayer() const;
    // A fly ball has been caught: the batter is out on the fly, the fielding side's ball result
    // becomes a fly catch, and the runners go back to touch their bases when an outfielder caught it.
    void OnFlyBallJudge(TBAEPlayer* tCatcher);
    // Ends every runner's action at the third out.
    void RunnerInningEnd();
    // The slots' states, to the debug log.
    void LogRunnerState() const;

    bool IS_ACTIVE_STEALBASE() const { return m_bActiveStealBase; }
    void IS_ACTIVE_STEALBASE(bool value) { m_bActiveStealBase = value; }

    // The base a running state is bound for; eBR_NONE for every other state.
    static BASE_ROLE TargetBaseOf(RUNNER_STATE eRState);
    // Out states 13 to 21.
    static bool IsOutState(RUNNER_STATE eRState);
    // The seven states toward or back to a base.
    static bool IsRunningState(RUNNER_STATE eRState);

private:
    std::array<TBAEPlayer*, kSlotCount> m_RunnerList{};      // the slots of the turn
    std::array<TBAEPlayer*, kSlotCount> m_BaseRunnerList{};  // who holds each base now
    bool m_bActiveStealBase = false;
};

}  // namespace ballpark
