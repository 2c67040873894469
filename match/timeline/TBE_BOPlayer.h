#pragma once
// TBE_BOPlayer: the playback body of one timeline slot: it turns the messages of a computed play
// into motions, facing, placement and ball handling of its match player, and once per frame moves
// him along the path of its current message.
//
// A message of an action kind first runs the leave step of the body's current message, then becomes
// the current message (a copy; some kinds rewrite its start point or duration), then runs its enter
// step. A notification (kinds above 147) is handled apart and leaves the current message as it is,
// so a notice never stops a move.
//
// The body-local notification state m_eNCommand steers the runner's arrival at his base and the
// receptions; it persists across messages. Pooled as eCT_TBE_BOPLAYER.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/TBEMessage.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"

namespace engine {
class Animator;
}

namespace ballpark {

class TBAEPlayer;
class TBEPlayer;

// A timed motion: once its timer passes fFinTime the motion's exit step runs.
struct stMotionStatus {
    PLAYER_MOTION_TYPE eMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    float fFinTime = 0.0f;
    CustomTimer StatusTimer;

    void Clear() {
        eMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
        fFinTime = 0.0f;
        StatusTimer.ACTIVE(false);
    }
};

class TBE_BOPlayer : public TBAECacheObject {
public:
    // The pitcher's plate point, which the batter and the pitcher face.
    static constexpr Vector3 kPitcherPlate{0.0f, 0.0f, 18.44f};
    // The zone point of a swing when no batted ball exists.
    static constexpr float kDefaultContactX = 0.0f;
    static constexpr float kDefaultContactY = 0.7f;

    TBE_BOPlayer() = default;

    // ---- pooled object
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The player's position; the zero vector without a player.
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override;

    // Binds the player (and the playback the body belongs to, which the steps that reach other
    // slots ask): no notification, no throw to receive, no motion status.
    void Initialize(TBAEPlayer* tPlayer, TBEPlayer* tOwner = nullptr);
    // Unbinds the player; no notification, no throw to receive, no current message, no motion status.
    void Destroy();

    void ShowMessage(TBEMessage& tMsg);
    // Moves the player along the current message to the clock (seconds), then runs the motion status.
    void Update(float fActionTime);
    Animator* GetBaseAnimator();
    // The player's field role; eSR_NONE without a player.
    SIPLAYER_ROLE ROLE() const;
    void ROLE(SIPLAYER_ROLE value);
    TBAEPlayer* PLAYER() const { return m_tPlayer; }
    void SetPosition(const Vector3& v3Pos);
    void LookAt(const Vector3& v3Pos);

    // ---- state, read by the playback and its tests
    const TBEMessage& NOW_MESSAGE() const { return m_NowMessage; }
    NOTIFY_COMMAND NCOMMAND() const { return m_eNCommand; }
    SIPLAYER_ROLE THROW_PLAYER() const { return m_ThrowPlayer; }
    const stMotionStatus& MOTION_STATUS() const { return m_MotionStatus; }

private:
    // ---- message steps
    void OnLeaveMessage(const TBEMessage& tMsg);
    void OnEnterMessage(TBEMessage& tMsg);
    // The enter steps by group of kinds; each answers false when the kind is not of its group.
    bool EnterPitchAndBat(TBEMessage& tMsg);
    bool EnterFielderMove(TBEMessage& tMsg);
    bool EnterCatchAndThrow(TBEMessage& tMsg);
    bool EnterRunner(TBEMessage& tMsg);
    void OnNotifyMessage(TBEMessage& tMsg);
    // The notices of the pitch's end: the batter's, pitcher's and umpires' motions by the result.
    void NotifyThrowFin(const TBEMessage& tMsg);

    // ---- helpers of the steps
    // The defence team's base manager records the player as the cover of the base of process role r
    // (first to home); any other role nothing.
    void RegistBase(int32_t ePRole);
    // The player's catch height for the catch motions: (0, the ball's height at the catch).
    void SetIKHeight(float fBallY);
    // The motion played after a throw reception or a catch (eTMSG_DEF_NEXT_THROW_CALC).
    void NextThrowCalc();
    // The end of a move: placing, then the turn toward the catch point or the wait.
    void DefMoveEnd(const TBEMessage& tMsg);
    // The swing's zone values "BLR" and "BLH" of a contact point.
    void SetSwingBlend(const Vector3& v3Contact);
    // The batter at his box, facing the pitcher, in his ready motion timed to the pitch.
    void BatterReady();
    // The player's look IK and hand IK follow the thrown ball (the hand flag unless he fields
    // left-handed); nothing without a thrown ball.
    void LookAtThrownBall();
    // A runner back at his base takes it and faces the way he looks from it.
    void LeadBackEnd();
    // The body of another slot of the same playback; none without one.
    TBE_BOPlayer* Slot(int32_t slot) const;
    // The player of another slot; none without one.
    TBAEPlayer* SlotPlayer(int32_t slot) const;

    // ---- per-frame steps
    // The progress of the current message at the clock, clamped to 0..1; a move of no duration is
    // at its end once it has started.
    float Progress(float fActionTime) const;
    // Where the runner's arrival takes him from the point of his run (step of Update).
    void CalcRunnerSliding(const Vector3& v3Pos);
    void UpdateMotionStatus();
    void OnExitMotionStatus(PLAYER_MOTION_TYPE eMotion);
    void StartMotionStatus(PLAYER_MOTION_TYPE eMotion, float fFinTime);
    void UpmpireJudge(UMPIRE_JUDGE_TYPE eJudge);

    TBEMessage m_NowMessage;
    TBAEPlayer* m_tPlayer = nullptr;
    TBEPlayer* m_Owner = nullptr;
    NOTIFY_COMMAND m_eNCommand = NOTIFY_COMMAND::eNC_NONE;
    SIPLAYER_ROLE m_ThrowPlayer = SIPLAYER_ROLE::eSR_NONE;
    stMotionStatus m_MotionStatus;
};

}  // namespace ballpark
