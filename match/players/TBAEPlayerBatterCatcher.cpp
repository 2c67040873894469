// The batter's and the catcher's share of a pitch: the hitting-range test of a swing as the play
// state keeps it, the push or pull angle of a hit, the catcher's waiting mitt and the motion with
// which he catches the pitch. The numbers come from BattingMath and CatcherMath; these operations
// write the play state, drive the body and queue the catcher's statuses through the brain.
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/GOB.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/BattingMath.h"
#include "match/players/CatcherMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;

// The catcher's waiting blend tree and its two values.
constexpr const char* kCatchWaitBlend = "C_Catch_Wait_Blend";
constexpr const char* kCatchLR = "CLR";
constexpr const char* kCatchLH = "CLH";
constexpr float kCatchWaitFade = 0.2f;  // seconds
constexpr float kCatchIKOff = 0.2f;     // seconds

}  // namespace

// ---------------------------------------------------------------- batter

bool TBAEPlayer::CheckBatterHitFromHitRange(TBAEPlayInfo* TPLAY_INFO, const BBPithcerThrowBall* pThrowBall) {
    if (!TPLAY_INFO) throw std::invalid_argument("TBAEPlayer::CheckBatterHitFromHitRange: no play state");
    const BatterSwingCheck check = BattingMath::CheckBatterHitFromHitRange(pThrowBall);
    TPLAY_INFO->SetBatterSwingJudge(check.eJudgment);
    TPLAY_INFO->SWING_TIMING_VALUE(check.fSwingTiming);
    return check.bHit;
}

float TBAEPlayer::CalcPushPullAngleFromHitRange(const TBAEPlayer* tBatter, float fBallZ) const {
    if (!tBatter) throw std::invalid_argument("TBAEPlayer::CalcPushPullAngleFromHitRange: no batter");
    return BattingMath::CalcPushPullAngleFromHitRange(*tBatter, fBallZ);
}

// ---------------------------------------------------------------- catcher

Vector2 TBAEPlayer::ConvertCatcherIKValue(const Vector2& v2PickerPos) const {
    return CatcherMath::ConvertCatcherIKValue(v2PickerPos);
}

bool TBAEPlayer::IsBodyActive() {
    GameObject* go = GetBaseObject();
    return go && go->activeInHierarchy();
}

void TBAEPlayer::CatcherIKMotionChange(const Vector2& v2PickerPos, bool bFade) {
    const Vector2 v2Blend = ConvertCatcherIKValue(v2PickerPos);
    if (!IsBodyActive()) return;
    Animator* animator = GetBaseAnimator();
    if (!animator) return;
    if (bFade)
        animator->CrossFadeInFixedTime(kCatchWaitBlend, kCatchWaitFade);
    else
        animator->Play(kCatchWaitBlend);
    animator->SetFloat(kCatchLR, v2Blend.x);
    animator->SetFloat(kCatchLH, v2Blend.y);
}

void TBAEPlayer::CatcherIKMotionUpate(const Vector2& v2PickerPos) {
    const Vector2 v2Blend = ConvertCatcherIKValue(v2PickerPos);
    if (!IsBodyActive()) return;
    Animator* animator = GetBaseAnimator();
    if (!animator) return;
    animator->SetFloat(kCatchLR, v2Blend.x);
    animator->SetFloat(kCatchLH, v2Blend.y);
}

bool TBAEPlayer::CatcherCatchMotion(const Vector2& /*v2PickerPos*/) {
    // A wide-pitch or pitch-out stance is finished by its own catch.
    switch (LAST_MOTION()) {
        case PMT::ePMT_C_BASEONBALL_L_READY:
            PlayAnimation(PMT::ePMT_C_BASEONBALL_L_CATCH, 0.0f);
            return false;
        case PMT::ePMT_C_BASEONBALL_R_READY:
            PlayAnimation(PMT::ePMT_C_BASEONBALL_R_CATCH, 0.0f);
            return false;
        case PMT::ePMT_C_PITCHOUT_L_READY:
            CatcherCatchMotionSatus(PMT::ePMT_C_PITCHOUT_L_CATCH);
            return false;
        case PMT::ePMT_C_PITCHOUT_R_READY:
            CatcherCatchMotionSatus(PMT::ePMT_C_PITCHOUT_R_CATCH);
            return false;
        default:
            break;
    }

    const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
    if (!param) throw std::logic_error("TBAEPlayer::CatcherCatchMotion: no current pitch");
    const Vector3 v3Look = CatcherMath::CalcCatchLookPoint(param->LAST_POS());

    // The head follows the look-at marker; without the marker (no play scene) he only drops the IK.
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    GameObject* marker = objects ? objects->GetObject(GOB::IKPicker) : nullptr;
    if (marker) marker->transform()->position(v3Look);
    if (m_PlayerObject) {
        if (marker) m_PlayerObject->SetPlayerLookIK(marker->transform(), true);
        m_PlayerObject->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, kCatchIKOff);
    }

    const Vector2 v2Grid = CatcherMath::CalcCatchGrid(v3Look);
    PMT eMotion = PMT::ePMT_NONE;
    if (CatcherMath::CalcSingleCatchMotion(v2Grid, eMotion))
        CatcherCatchMotionSatus(eMotion);
    else
        CatcherCatchBlendSatus(Vector2(-v2Grid.x, v2Grid.y), IsBodyActive());
    return true;
}

}  // namespace ballpark
