#pragma once
// Umpire: one of the four umpires of a 3D match, a body in the scene driven by timed action
// statuses (see UmpireStatusQueue) like a player: it stands at its place, plays its call motions,
// runs to a target and back, and in a replay or the engine-mode playback shows the recorded
// statuses again.
//
// The body is a copy of the template "Player/Prefabs/CUmpire" (the plate umpire) or
// "Player/Prefabs/Umpire" (the base umpires) with its animator, smooth rotator, delayed activator and
// IK component; the umpire owns it and destroys it with itself. Motions are the umpire clip ids of
// the animation name table (the animator states are named after them); a motion without a row plays
// nothing. An umpire without a body keeps its statuses and motions but moves nothing.
//
//     Umpire umpire(&play.CONTEXT());
//     umpire.BuildPlayer(UMPIRE_TYPE::eUPT_1B);
//     umpire.UmpireRun(UMPIRE_TARGET::eUT_BASE1B_1);  // a run status, applied at the next Update
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/framework/UmpireCrew.h"
#include "match/players/DelayActive.h"
#include "match/players/PlayerIK.h"
#include "match/players/SmoothRotator.h"
#include "match/players/TBE_DATA.h"
#include "presentation/animation/UmpireStatusQueue.h"

namespace ballpark {

class SIAnimationNameData;

class Umpire : public UmpireStatusQueue {
public:
    // The umpire clips (animation ids; the animator state names): CU_ for the plate umpire, U_ for
    // the base umpires.
    static constexpr int32_t kCU_call_ball = 4000000;
    static constexpr int32_t kCU_call_foul = 4000001;
    static constexpr int32_t kCU_call_strikeout_1 = 4000002;
    static constexpr int32_t kCU_call_strikeout_2 = 4000003;
    static constexpr int32_t kCU_call_strike_1 = 4000004;
    static constexpr int32_t kCU_call_strike_2 = 4000005;
    static constexpr int32_t kCU_playball = 4000006;
    static constexpr int32_t kCU_return = 4000007;
    static constexpr int32_t kCU_ready = 4000008;
    static constexpr int32_t kCU_wait = 4000009;
    static constexpr int32_t kU_call_fair_L = 4000010;
    static constexpr int32_t kU_call_fair_R = 4000011;
    static constexpr int32_t kU_call_foul = 4000012;
    static constexpr int32_t kU_call_out_1 = 4000013;
    static constexpr int32_t kU_call_safe_1 = 4000014;
    static constexpr int32_t kU_ready = 4000015;
    static constexpr int32_t kU_wait = 4000016;
    static constexpr int32_t kU_run = 4000017;
    static constexpr int32_t kCU_call_wait = 4000018;
    static constexpr int32_t kCU_stand = 4000019;
    static constexpr int32_t kU_call_wait = 4000020;
    static constexpr int32_t kU_stand = 4000021;
    // The first and last umpire clip.
    static constexpr int32_t kFirstMotion = kCU_call_ball;
    static constexpr int32_t kLastMotion = kU_stand;

    static constexpr const char* kMainTemplate = "Player/Prefabs/CUmpire";
    static constexpr const char* kBaseTemplate = "Player/Prefabs/Umpire";
    // Seconds a run of 100 m takes.
    static constexpr float kRunPace = 27.0f;

    // The statuses are timed on the clock of the context's match and recorded by its recorder.
    explicit Umpire(const MatchContext* context);
    ~Umpire() override;

    // The umpire of the type with its body: the plate umpire's template for type 0, the base
    // umpires' for 1 to 3 (through the resource facade, bundle kind Player; no body when there is
    // no facade or template); other types load nothing. Always true.
    bool BuildPlayer(UMPIRE_TYPE eUType);
    // The body, and its taking (with its animator, rotator, delayed activator and IK).
    GameObject* POBJECT() const { return m_BaseObject.get(); }
    void POBJECT(GameObject* value);

    UMPIRE_TYPE UmpireType() const { return m_UmpireType; }
    SIPLAYER_ROLE PlayerRole() const { return m_PlayerRole; }
    int32_t LastMotion() const { return m_LastMotion; }
    Animator* ANIMATOR() const { return m_Animator.get(); }
    PlayerIK* IK() const { return m_PlayerIK.get(); }
    SmoothRotator* ROTATER() const { return m_Rotater.get(); }

    // Where the umpire of a type stands between plays, facing home plate; home plate for others.
    static Vector3 StandPosition(UMPIRE_TYPE eUType);
    // The clip name of an umpire motion ("CU_call_ball" for kCU_call_ball), which the binary
    // animation table does not carry; "U_stand" for any other value.
    static const char* MotionName(int32_t eMotion);
    // The point the umpire faces after a run: its base for a base umpire, home plate for the plate
    // umpire.
    Vector3 FacingBase() const;

    // Shown or hidden through the delayed activator, after fDelay update steps.
    void SetActive(bool bActive, float fDelay);
    // Placed at the point: never above the ground, on the mound surface inside the mound box.
    void SetPosition(const Vector3& v3Pos);
    // The body's position; the zero vector without a body.
    Vector3 GetPosition() const;
    // Turns level toward the point: smoothly through the rotator, or at once.
    void LookAt(const Vector3& v3Pos, bool bSmooth);

    void PlayAnimation(int32_t ePMotion) { PlayAnimationAll(ePMotion, false); }
    void PlayAnimationForce(int32_t ePMotion) { PlayAnimationAll(ePMotion, true); }
    // The motion with its IK set-up: forced, from its start at once; else a cross-fade of 0.1 s
    // while the current motion has not ended, or from its start once it has. The pose is updated at
    // once.
    void PlayAnimationAll(int32_t ePMotion, bool bForce);
    // The animator advanced by fDelta seconds at once (when it has a controller).
    void ForceAnimationUpdate(float fDelta);
    // The motion's last frame at once.
    void LastSample(int32_t ePMotion);

    // A run to the target's place; a target outside the table runs to home plate.
    void UmpireRun(UMPIRE_TARGET eUTarget);
    // A run status (eTBA_UMPIRE_RUN or eTBA_UMPIRE_RETURN_RUN) to the point, timed at kRunPace; the
    // umpire faces the point and starts to run.
    void UmpireRun(TBA_STATUS eStatus, const Vector3& v3TargetPos);
    // A motion status of no duration (replacing the current status outright when forced), and the
    // motion at once.
    void PlayerMotionStatus(UMPIRE_TYPE eUType, int32_t eMotion, bool bUseForce);
    // A position snapshot for the replay: the last motion, the place and the facing point.
    void DefencePrepare4Replay(const Vector3& v3Target);
    // The replay-clear marker: applying it moves the current status into the recording.
    void UmpireClearReplay();

    // One action step: the delayed activator, the queued statuses, the current status (a run moves
    // the body along its path).
    void Update();
    // The shown status at the playback clock (a run moves the body along its path).
    void UpdatePlayer(float fActionTime);
    // A recorded status shown: the one shown before leaves, this one enters.
    void ShowMessage(const TBAStatus& tStatus);
    // Unbuilt again: no type, no shown status, the body destroyed at once, the statuses pooled.
    void Destroy();

private:
    void OnExitStatus(const TBAStatus& tStatus) override;
    void OnLeaveShowMessage();
    void OnEnterShowMessage();
    // The motion's row of the motion IK table: its weights, and the look at the ball or the IK off.
    void ApplyMotionIK(int32_t ePMotion, const SIAnimationNameData& row);
    // The body at the fraction of the run's path.
    void PlaceOnRun(const TBE_UMPIRE& run, float fFrom, float fTo, float fNow);

    Ref<GameObject> m_BaseObject;
    Ref<DelayActive> m_DelayActive;
    Ref<Animator> m_Animator;
    Ref<PlayerIK> m_PlayerIK;
    Ref<SmoothRotator> m_Rotater;
    UMPIRE_TYPE m_UmpireType = UMPIRE_TYPE::eUPT_NONE;
    SIPLAYER_ROLE m_PlayerRole = SIPLAYER_ROLE::eSR_NONE;
    int32_t m_LastMotion = 0;
};

}  // namespace ballpark
