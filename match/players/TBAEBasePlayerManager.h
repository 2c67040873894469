#pragma once
// TBAEBasePlayerManager: the fielding side's base cover registry: which fielder covers first,
// second, third base and home, who is the relay man of a throw from the outfield, who backs a throw
// up and who backs up the infield. The defensive formations fill it when a ball is put in play; the
// throw, tag and run decisions and the timeline brains read it; the team clears it at every play.
//
// Each fielder also carries his own base role; the registry keeps the two in step: a registered
// fielder's base role is his slot, and a fielder holds at most one slot. It refers to fielders of its
// own team and owns none.
#include <array>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/RUNNER_STATE.h"

namespace ballpark {

class TBAEPlayer;

class TBAEBasePlayerManager {
public:
    static constexpr int kBaseCount = 4;

    TBAEBasePlayerManager() = default;
    virtual ~TBAEBasePlayerManager() = default;

    // Every holder's own base role back to none, every slot empty; no relay, back-up or infield
    // back-up man.
    void ClearBasePlayer();
    void Destroy() { ClearBasePlayer(); }
    // The fielder becomes the cover man of base b (an earlier holder is replaced and left as he is)
    // and his base role b; a fielder who covered another base is taken off it first. A base outside
    // 0 to 3 throws std::out_of_range.
    void RegistBasePlayer(BASE_ROLE eBRole, TBAEPlayer* tPlayer);
    // Empties the slot; the former holder's own base role is left to the caller. Nothing for an empty
    // slot or a base outside 0 to 3.
    void UnRegistBasePlayer(BASE_ROLE eBRole);
    // The cover man of a base; none for an empty slot or a base outside 0 to 3.
    TBAEPlayer* GetBasePlayer(BASE_ROLE eBRole) const;
    // The cover man of the base a runner in that state is at, running to or returning to; none, with
    // the warning " 러너스테이트 오류 = " and the state's name, for a state at no base.
    TBAEPlayer* GetBasePlayer(RUNNER_STATE eRState) const;
    // The first base in the order first, second, third, home that nobody covers; eBR_NONE when all are.
    BASE_ROLE GetEmptyBase() const;
    // The base the fielder covers, eBR_NONE when none.
    BASE_ROLE GetBaseRole(const TBAEPlayer* tPlayer) const;
    // The relay man and the back-up man; a second registration replaces the first after warnings.
    void RegistRelayPlayer(TBAEPlayer* tPlayer);
    void RegistBackUPPlayer(TBAEPlayer* tPlayer);
    TBAEPlayer* RELEAY_PLAYER() const { return m_RelayPlayer; }
    TBAEPlayer* BACKUP_PLAYER() const { return m_BackUPPlayer; }
    TBAEPlayer* INF_BACKUP() const { return m_INFBackUPPlayer; }
    void INF_BACKUP(TBAEPlayer* value) { m_INFBackUPPlayer = value; }
    // The infield back-up man stops his move, when there is one.
    void InfielderBackupStop();
    // The base the fielder's role and place make his nearest to cover, covered or not: the third
    // baseman and the shortstop second when strictly nearer to it than to third, else third; the
    // first and second baseman first when strictly nearer to it than to second, else second; anyone
    // else home.
    BASE_ROLE CalcNearestEmptyBase(TBAEPlayer* tPlayer) const;

private:
    std::array<TBAEPlayer*, kBaseCount> m_BasePlayerList{};
    TBAEPlayer* m_RelayPlayer = nullptr;
    TBAEPlayer* m_BackUPPlayer = nullptr;
    TBAEPlayer* m_INFBackUPPlayer = nullptr;
};

}  // namespace ballpark
