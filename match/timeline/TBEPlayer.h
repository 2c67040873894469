#pragma once
// TBEPlayer: the playback of a computed play on the field: one playback body (TBE_BOPlayer) per
// timeline slot, the playback clock in seconds, the active flag and the catch point of the play.
// The recorder service advances the clock, hands it each message that falls due (ShowMessage, in
// time order) and then lets every body move once (UpdatePlayer).
//
// Slots are the SIPLAYER_ROLE values: 0-8 the fielders, 9 the batter, 10-12 the runners on first to
// third. A few messages are about no body: the hit-ball creation rebuilds the batted ball, the
// catch information stores the catch point, and two notices raise their play events.
//
// The bodies come from the object pool (eCT_TBE_BOPLAYER) and go back to it on ClearPlayer and
// Initialize. A message for an empty slot, for a slot outside 0-12, or one whose handling fails, is
// logged and skipped; playback goes on.
//
// Play events go to the play manager (TINFO::PMANAGER); the umpires, the camera and the batted-ball
// model of the play are the running match's, reached through the recorder service's match link.
#include <array>
#include <cstdint>
#include <memory>

#include "cards/RUNNER_TYPE.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class IUmpireManager;
class TBAEPlayInfo;
class TBAEPlayer;
struct MatchContext;
class TBE_BOPlayer;
class TBEMessage;
class TBEObject;
enum class PLAY_EVENT : int32_t;

class TBEPlayer {
public:
    static constexpr int kSlotCount = 13;

    TBEPlayer();
    ~TBEPlayer();
    TBEPlayer(const TBEPlayer&) = delete;
    TBEPlayer& operator=(const TBEPlayer&) = delete;

    bool IsActive() const { return m_bActive; }
    void IsActive(bool value) { m_bActive = value; }
    float ActionTime() const { return m_fActionTIme; }
    void ActionTime(float value) { m_fActionTIme = value; }
    // The catch point of the play, taken from the last catch-information message shown.
    const Vector3& CATCH_POS() const { return v3CatchPos; }

    // Every body back to the pool, clock 0, inactive.
    void Initialize();
    // Every body back to the pool; clock and flag stay.
    void ClearPlayer();
    // ClearPlayer, then a body for each fielder of the defence line-up and for the batter and each
    // runner of the attacking side.
    void InitializePlayerData(TBAEPlayInfo* tPlayInfo);
    // The context of the play state played back (none before one is given).
    const MatchContext* CONTEXT() const { return m_Context; }
    // A body for a fielder: at the slot of his own role, or of the fielding role when he has none.
    void RegistDefencePlayer(TBAEPlayer* tPlayer, DEFENSE_ROLE eRole);
    // A body for the batter or a runner: a player put out (eSR_OUTER) or one whose role is no slot
    // goes to slot 9 + type; any other to the slot of his role.
    void RegistAttackPlayer(TBAEPlayer* tPlayer, RUNNER_TYPE eType);
    // The body of a slot; none for -1, a slot outside 0-12 or an empty slot.
    TBE_BOPlayer* GetPlayer(int32_t eRole) const;
    // Animation speed 0 / 1 on every body's player that has an animator.
    void PauseAllPlayer();
    void ResumeAllPlayer();
    // The infielders' defence-ready and the outfielders' wait motion; the fielders' defence end.
    void DefenseStart();
    void DefenseEnd();
    // Shows one due message on the body of its slot, or handles it here when it is about no body.
    void ShowMessage(TBEMessage& tMsg);
    // Every body moves along its current message to the clock, slot by slot.
    void UpdatePlayer();

    // ---- the running match, for the playback's steps
    // The match's umpires; none without a match or umpires.
    static IUmpireManager* Umpires();
    // A play event of the playback, with the object concerned or none, to the match of the play
    // state the bodies were made for: the batted ball's creation at once (its message goes back to
    // the pool after it is shown), the others after the step. Nothing before InitializePlayerData.
    void RaisePlayEvent(PLAY_EVENT ePlayEvent, TBEObject* tObject) const;
    // The same for a body's event, to the match of the body's player (after the step).
    static void RaisePlayEvent(const TBAEPlayer& raiser, PLAY_EVENT ePlayEvent, TBEObject* tObject);

private:
    // A body from the pool bound to the player, stored at the slot (overwriting what it held).
    void StoreBody(TBAEPlayer* tPlayer, int32_t slot);
    void ReturnBody(int32_t slot);
    void ShowHitBall(TBEMessage& tMsg);

    float m_fActionTIme = 0.0f;
    bool m_bActive = false;
    const MatchContext* m_Context = nullptr;
    std::array<std::unique_ptr<TBE_BOPlayer>, kSlotCount> m_PlayerList;
    Vector3 v3CatchPos = Vector3::zero();
    int32_t t_idx = -1;
};

}  // namespace ballpark
