// Base coverage: the fielder with the ball takes a base from its cover man when he gets there first
// (a force-out step or a tag cover), a middle infielder takes second over from the man standing on
// it, and after a throw an infielder goes to the nearest base. A take-over registers the new cover
// man, clears the old one's base role, gives the new one the base's process role and orders both.
#include <stdexcept>

#include "foundation/TINFO.h"
#include "match/players/DefenseMath.h"
#include "match/players/IActionBrain.h"
#include "match/players/ITimelineBrain.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBA_STATUS.h"
#include "match/players/TBE_MSG.h"
#include "match/players/TeamTimelineOutlet.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;
using BR = BASE_ROLE;
using SR = SIPLAYER_ROLE;

// Share of the unhurried step's length added to its run when judging the batter's race to first.
constexpr float kSlowStepShare = 0.16f;
// Fixed margin, in the same unit as the run times, added to the slow step's total before it is
// compared with the batter's remaining time.
constexpr float kSlowStepSpare = 0.5f;

// Throws instead of returning null, so the helpers below and the take-over methods can use the
// result without a test.
TBAEPlayInfo& PlayInfo(const TBAEPlayer& self) {
    TBAEPlayInfo* play = self.PLAY_INFO();
    if (!play) throw std::logic_error("base cover: the player is in no play state");
    return *play;
}

TBAETeam& DefenseTeam(const TBAEPlayer& self) {
    TBAETeam* team = PlayInfo(self).DEFENSE_TEAM();
    if (!team) throw std::logic_error("base cover: no fielding side");
    return *team;
}

TBAERunnerManager& Runners(const TBAEPlayer& self) {
    TBAETeam* team = PlayInfo(self).ATTACK_TEAM();
    if (!team) throw std::logic_error("base cover: no batting side");
    return *team->ATTACK_RUNNER();
}


// The cover man's remaining time to his base: the timeline brain's estimate in engine mode, the
// remaining move time otherwise.
float ReachRemain(const TBAEPlayer& player) {
    // A player in engine mode who has no timeline brain falls through to the plain estimate.
    if (player.USE_TBE() && player.TBE_PLAYER()) return player.TBE_PLAYER()->CalcBaseManReachRemainTime();
    return DefenseMath::CalcBaseManReachRemainTime(player);
}

// The slot a player's timeline messages go to.
int RoleIndexOf(const TBAEPlayer& player) {
    // Without a timeline brain the slot is the number of his player role.
    return player.TBE_PLAYER() ? player.TBE_PLAYER()->ROLE_INDEX() : static_cast<int>(player.PLAYER_ROLE());
}

// For one player at most one of these two lookups is non-null, so an order reaches only the brain
// of the mode he plays in.
IActionBrain* ActionBrainOf(const TBAEPlayer& player) { return player.USE_TBE() ? nullptr : player.TBA_PLAYER(); }
ITimelineBrain* TimelineBrainOf(const TBAEPlayer& player) { return player.USE_TBE() ? player.TBE_PLAYER() : nullptr; }

}  // namespace

// Anything that is not one of the four bases, eBR_NONE included, maps to ePR_NONE.
PROCESS_ROLE TBAEPlayer::BaseProcessRole(BASE_ROLE eBRole) {
    switch (eBRole) {
        case BR::eBR_1BASE:
            return PROCESS_ROLE::ePR_BASE1;
        case BR::eBR_2BASE:
            return PROCESS_ROLE::ePR_BASE2;
        case BR::eBR_3BASE:
            return PROCESS_ROLE::ePR_BASE3;
        case BR::eBR_HOME_BASE:
            return PROCESS_ROLE::ePR_BASE_HOME;
        default:
            return PROCESS_ROLE::ePR_NONE;
    }
}

// Returns false with nothing changed when the cover man keeps the base, and true once this player
// is registered and ordered to it. With no cover man, or when he is the cover man himself, the
// race tests are skipped and he takes the quick force-out step.
bool TBAEPlayer::CheckAndChangeBaseman(BASE_ROLE eBRole) {
    TBAETeam& def = DefenseTeam(*this);
    TBAEBasePlayerManager& bases = *def.BASE_MANAGER();
    TBAEPlayer* cover = bases.GetBasePlayer(eBRole);
    if (cover == this) cover = nullptr;  // already his: nobody to take it from
    // A cover man who already stands on the base is never displaced, however close this player is.
    if (cover && cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) return false;

    const Vector3 base = DefenseMath::BasePosition(eBRole);
    const Vector3 from = GetPosition();
    float startDist = 0.0f;
    const Vector3 quickEnd = DefenseMath::CalcMotionMovePosition(*this, base, PMT::ePMT_DI_FORCEOUT, startDist);
    // The run is timed to the end point worked out for this motion, not to the base, so the quick
    // and the slow step can have different times.
    const float quickTime = DefenseMath::RunTimeByDist(*this, Vector3::Distance(from, quickEnd));
    PMT motion = PMT::ePMT_DI_FORCEOUT;
    Vector3 end = quickEnd;
    float duration = quickTime;

    if (cover) {
        // The runners standing on the bases are the batting side's.
        TBAETeam* attack = PlayInfo(*this).ATTACK_TEAM();
        // A missing batting side is handled like empty bases.
        if (!attack || attack->CalcRunnerCountExceptBatter() < 1) {
            // Only the batter runs: the unhurried step unless the race to first is close.
            const Vector3 slowEnd = DefenseMath::CalcMotionMovePosition(*this, base, PMT::ePMT_DI_FORCEOUT_SLOW, startDist);
            const float slowTime = DefenseMath::RunTimeByDist(*this, Vector3::Distance(from, slowEnd));
            // Here the cover man is measured against the slow step's time, while with other
            // runners on he is measured against the quick one. A tie goes to this player.
            if (ReachRemain(*cover) < slowTime) return false;
            TBAERunnerManager& runners = Runners(*this);
            TBAEPlayer* batter = runners.GetExistRunner(BR::eBR_1BASE);
            // If no runner is found for first base the race is 0, which falls under the limit
            // below and keeps the quick step.
            const float race = batter ? runners.CalacReachRemainTime(batter) : 0.0f;
            const float slowLength = MOTION_CONVERT::GetMotionTime(this, PMT::ePMT_DI_FORCEOUT_SLOW);
            // The slow step is taken only when the batter needs at least the whole limit. With a
            // slow run of 1.2 and a motion of 1.0 the limit is 1.2 + 0.16 + 0.5 = 1.86: a batter
            // 1.5 away forces the quick step, one 2.0 away allows the slow one.
            if (!(race < slowTime + kSlowStepShare * slowLength + kSlowStepSpare)) {
                motion = PMT::ePMT_DI_FORCEOUT_SLOW;
                end = slowEnd;
                duration = slowTime;
            }
        } else if (cover->MoveRemain() < quickTime) {
            return false;
        }
    }

    // All refusals lie above this point, so a false result leaves the registration and roles
    // untouched. From here on the take-over is final.
    bases.RegistBasePlayer(eBRole, this);
    if (cover) cover->BaseRole(BR::eBR_NONE);
    // Set before the orders go out, because the timeline message carries this role.
    m_eProcessRole = BaseProcessRole(eBRole);

    if (m_bUseTBEEngine) {
        if (ITimelineBrain* brain = TimelineBrainOf(*this))
            brain->SendMotionMoveMessage(TBE_MSG::eTMSG_DEF_MOTION_MOVE, m_eNCommand, RoleIndexOf(*this),
                                         m_eProcessRole, duration, from, end, base, motion);
        if (cover) {
            // The old cover man is stopped through his own brain, and the infield backup is called
            // off as well. Neither happens when the base had no other man.
            if (ITimelineBrain* old = TimelineBrainOf(*cover)) old->DEFChangedRoleAndMoveStop();
            if (TBAEPlayer* backup = bases.INF_BACKUP()) backup->InfielderBackupStop();
        }
    } else {
        if (IActionBrain* brain = ActionBrainOf(*this)) {
            // In this mode one brain sends both messages: the move to this player's role and the
            // role change to the old cover man's role.
            brain->SendMotionMoveMessage(TBA_STATUS::eTBA_DEF_MOTION_MOVE, m_PlayerRole, duration, from, end, base,
                                         motion);
            if (cover)
                brain->SendMoveMessage(TBA_STATUS::eTBA_NOTIFY_ROLE_CHANGE, cover->PLAYER_ROLE(), 0.0f,
                                       Vector3::zero(), Vector3::zero());
        }
        // This branch also turns and animates the body directly; the timeline branch above only
        // sends messages.
        LookAt(base, false);
        PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
        if (cover) {
            cover->DEFMoveStop();
            // The lock falls on this player, not on the old cover man, and only when he took the
            // base from somebody.
            m_eLockState = LOCK_SATTE::eLS_THROW_LOCK;
        }
    }
    return true;
}

// A pure query: a base with no registered man counts as not reached.
bool TBAEPlayer::CheckBasemanReach(TBAETeam* tDefTeam, BASE_ROLE eBRole) {
    if (!tDefTeam) throw std::invalid_argument("CheckBasemanReach: no fielding side");
    const TBAEPlayer* cover = tDefTeam->BASE_MANAGER()->GetBasePlayer(eBRole);
    return cover && cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED;
}

// Swaps the cover man by distance alone. Unlike the force-out and tag versions, it does not ask
// whether he has already reached the base, so a man standing on it can be replaced.
bool TBAEPlayer::CheckAndReplaceBaseman(TBAETeam* tDefTeam, BASE_ROLE eBRole) {
    if (!tDefTeam) throw std::invalid_argument("CheckAndReplaceBaseman: no fielding side");
    TBAEBasePlayerManager& bases = *tDefTeam->BASE_MANAGER();
    TBAEPlayer* cover = bases.GetBasePlayer(eBRole);
    if (!cover || cover == this) return false;  // nobody on it to take it from
    const Vector3 base = DefenseMath::BasePosition(eBRole);
    const Vector3 from = GetPosition();
    const float dist = Vector3::Distance(from, base);
    // A distance exactly equal to the limit still allows the swap.
    if (dist > kReplaceBaseDist) return false;

    // The base is freed before the new man is registered. The call names only the base, not a
    // player, so running it afterwards would remove the new man.
    bases.UnRegistBasePlayer(eBRole);
    cover->BaseRole(BR::eBR_NONE);
    m_eProcessRole = BaseProcessRole(eBRole);
    bases.RegistBasePlayer(eBRole, this);

    // The old cover man slides off toward the left fielder when the second baseman takes over,
    // toward the right fielder otherwise.
    TBAEPlayer* wing =
        tDefTeam->GetDefenceLineup(m_PlayerRole == SR::eSR_SBMAN ? DEFENSE_ROLE::eDR_LFMAN : DEFENSE_ROLE::eDR_RFMAN);
    const Vector3 toward = wing ? wing->GetPosition() : base;
    // Only the direction to the outfielder counts, not how far away he stands: the point is always
    // kReplaceBackupDist from the base when there is a direction to follow.
    const Vector3 backup = base + (toward - base).normalized() * kReplaceBackupDist;
    // Covers the whole way to the base, since no motion step is used here.
    const float duration = DefenseMath::RunTimeByDist(*this, dist);

    if (m_bUseTBEEngine) {
        if (ITimelineBrain* brain = TimelineBrainOf(*this)) {
            brain->SendMoveMessage(TBE_MSG::eTMSG_DEF_MOVE, m_eNCommand, RoleIndexOf(*this), duration, from, base,
                                   m_eProcessRole);
            // The old man's queued messages are cleared before his role change is sent; the other
            // order could delete the new notice as well.
            TINFO::TEAM_TIMELINE()->RemoveAllMessage(cover->PLAYER_ROLE());
            brain->SendMoveMessage(TBE_MSG::eTMSG_NOTIFY_ROLE_CHANGE, cover->NCommand(), RoleIndexOf(*cover), 0.0f,
                                   Vector3::zero(), Vector3::zero(), PROCESS_ROLE::ePR_NONE);
        }
        // Goes through the old man's own brain, so he is sent to the backup point even if this
        // player has none.
        if (ITimelineBrain* old = TimelineBrainOf(*cover)) old->DefenderSlowMove(backup);
    } else {
        if (IActionBrain* brain = ActionBrainOf(*this)) {
            brain->SendMoveMessage(TBA_STATUS::eTBA_DEF_MOVE, m_PlayerRole, duration, from, base);
            brain->SendMoveMessage(TBA_STATUS::eTBA_NOTIFY_ROLE_CHANGE, cover->PLAYER_ROLE(), 0.0f, Vector3::zero(),
                                   Vector3::zero());
            // The slide-off uses a fixed time whatever the distance, and starts from where the old
            // man stands now.
            brain->SendMoveMessage(TBA_STATUS::eTBA_DEF_SLOW_MOVE, cover->PLAYER_ROLE(), kReplaceBackupTime,
                                   cover->GetPosition(), backup);
        }
        PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
        cover->PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
    }
    return true;
}

// The tag version runs to the base itself, with no force-out motion, runner count or slow step. It
// returns false, with nothing changed, if the cover man has arrived or will be there sooner.
bool TBAEPlayer::CheckAndChangeBasemanForTag(BASE_ROLE eBRole) {
    TBAEBasePlayerManager& bases = *DefenseTeam(*this).BASE_MANAGER();
    TBAEPlayer* cover = bases.GetBasePlayer(eBRole);
    if (cover == this) cover = nullptr;  // already his: nobody to take it from
    if (cover && cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) return false;
    const Vector3 base = DefenseMath::BasePosition(eBRole);
    const Vector3 from = GetPosition();
    const float duration = DefenseMath::RunTimeByDist(*this, Vector3::Distance(from, base));
    // Equal times go to this player: with 1.0 left for both he takes the base, with 0.9 left the
    // cover man keeps it.
    if (cover && cover->MoveRemain() < duration) return false;

    bases.RegistBasePlayer(eBRole, this);
    if (cover) cover->BaseRole(BR::eBR_NONE);
    m_eProcessRole = BaseProcessRole(eBRole);

    if (m_bUseTBEEngine) {
        ITimelineBrain* brain = TimelineBrainOf(*this);
        // The take-over already stands at this point, so the result is true even though no orders
        // can be sent.
        if (!brain) return true;
        brain->SendMoveMessage(TBE_MSG::eTMSG_DEF_MOVE, m_eNCommand, RoleIndexOf(*this), duration, from, base,
                               m_eProcessRole);
        if (cover) {
            TINFO::TEAM_TIMELINE()->RemoveAllMessage(cover->PLAYER_ROLE());
            brain->SendMoveMessage(TBE_MSG::eTMSG_NOTIFY_ROLE_CHANGE, cover->NCommand(), RoleIndexOf(*cover), 0.0f,
                                   Vector3::zero(), Vector3::zero(), PROCESS_ROLE::ePR_NONE);
            // The stop message carries his current position, so he halts where he is rather than
            // at his old target.
            brain->SendMoveMessage(TBE_MSG::eTMSG_DEF_MOVE_STOP, cover->NCommand(), RoleIndexOf(*cover), 0.0f,
                                   Vector3::zero(), cover->GetPosition(), PROCESS_ROLE::ePR_NONE);
        }
    } else {
        if (IActionBrain* brain = ActionBrainOf(*this)) {
            // Same orders as in the timeline branch, but addressed by player role and without the
            // process role.
            brain->SendMoveMessage(TBA_STATUS::eTBA_DEF_MOVE, m_PlayerRole, duration, from, base);
            if (cover) {
                brain->SendMoveMessage(TBA_STATUS::eTBA_NOTIFY_ROLE_CHANGE, cover->PLAYER_ROLE(), 0.0f,
                                       Vector3::zero(), Vector3::zero());
                brain->SendMoveMessage(TBA_STATUS::eTBA_DEF_MOVE_STOP, cover->PLAYER_ROLE(), 0.0f, Vector3::zero(),
                                       cover->GetPosition());
            }
        }
        // Only this player's body is driven here; the old cover man is handled by the stop
        // message.
        PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
    }
    return true;
}

// Compares just the two bases next to the infielder's role. Every role outside the four listed
// infielders gets home, wherever he stands.
BASE_ROLE TBAEPlayer::CalcNearestBase() {
    const Vector3 at = GetPosition();
    const auto nearer = [&](BR a, BR b) {
        // The comparison is strict, so at equal distance the second base named wins: third for the
        // third baseman and shortstop, second for the first and second basemen.
        return Vector3::Distance(at, DefenseMath::BasePosition(a)) < Vector3::Distance(at, DefenseMath::BasePosition(b))
                   ? a
                   : b;
    };
    switch (m_PlayerRole) {
        case SR::eSR_TBMAN:
        case SR::eSR_SSMAN:
            return nearer(BR::eBR_2BASE, BR::eBR_3BASE);
        case SR::eSR_FBMAN:
        case SR::eSR_SBMAN:
            return nearer(BR::eBR_1BASE, BR::eBR_2BASE);
        default:
            return BR::eBR_HOME_BASE;
    }
}

}  // namespace ballpark
