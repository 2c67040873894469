#pragma once
// TBAERunnerManager: a batting team's runners of the turn: the batter and the runners who began it
// on first to third, one slot each, and whether a steal is under way.
// (Least form: the slots and the steal flag; the team play work fills this class in place.)
#include <array>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/team/RUNNER_TYPE.h"

namespace ballpark {

class TBAEPlayer;

class TBAERunnerManager {
public:
    static constexpr int kSlotCount = 4;

    TBAERunnerManager() = default;
    virtual ~TBAERunnerManager() = default;

    // An empty slot takes the player (true); an occupied one answers whether it holds this very
    // player and changes nothing. A slot outside 0-3 answers false.
    bool RegistBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot);
    // Whether that slot is occupied (false outside 0-3).
    bool IsExistRunner(RUNNER_TYPE slot) const;
    // Whether a throw to the base can make a force out: first when a player is bound for or on
    // first, second when that holds and one is bound for or on second, and so on down to home.
    bool CalcforceOutBase(BASE_ROLE eBRole) const;
    bool IS_ACTIVE_STEALBASE() const { return m_bActiveStealBase; }
    void IS_ACTIVE_STEALBASE(bool value) { m_bActiveStealBase = value; }

private:
    std::array<TBAEPlayer*, kSlotCount> m_BaseRunner{};
    bool m_bActiveStealBase = false;
};

}  // namespace ballpark
