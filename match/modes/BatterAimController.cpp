/*
 * Turns the ball's flight into one frame of aiming help. Update takes the ball's position at its
 * current time, scales its offset from the crossing point by a rule value, and gives the result to
 * the overlay and the glove target. The t_ fields are rewritten as it goes, and no earlier frame's
 * value is read.
 */
#include "match/modes/BatterAimController.h"

#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// Without the table manager or the table the scale is 1, which puts the marker at the ball's own
// offset.
float Rule(SI_RULE_DEFINE eRule) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    return rules ? rules->GetData(eRule) : 1.0f;
}

}  // namespace

void BatterAimController::Update(const BBPithcerThrowBall& ball, const TBParameter& param, const TBAEPlayInfo& play,
                                 PitchTrack& track, GObjectManager* objects) {
    if (!ball.BACTIVE()) return;
    const Vector3 p = ball.GetPosition(ball.CUR_TIME());
    track.UpdateAimImage(TBParameter::CheckHitRange(&ball) ? AIM_IMAGE::eAI_BATTER_HIT : AIM_IMAGE::eAI_BATTER);
    const Vector3& fin = param.FIN_POS();
    // z falls as the pitch comes in, so a z below the crossing point's means it has passed.
    if (p.z < fin.z) {
        track.SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(fin.x, fin.y, 0.0f));
        t_objPos = Vector3(fin.x, fin.y, GObjectManager::kPickerDepth);
        if (objects) objects->SetObjectPosition(GOB::IKPicker, t_objPos);
        track.ForceUpdateBatterAim(0.0f);
        return;
    }
    const Vector2 f(fin.x, fin.y);
    const Vector2 at(p.x, p.y);
    const float k = play.BSWING_MODE() == BATTER_SWING_MODE::eBST_NORMAL_SWING
                        ? Rule(SI_RULE_DEFINE::eSRD_PITCHER_AIM_SCALE)
                        : Rule(SI_RULE_DEFINE::eSRD_PITCHER_AIM_SCALE_PREDICT);
    t_fScale = k;
    // With a scale of 0.5, a ball 0.4 to the side puts the marker 0.2 from the crossing point.
    t_fDist = k * (f - at).magnitude();
    const Vector2 guide = f + (at - f).normalized() * t_fDist;
    track.SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(guide.x, guide.y, 0.0f));
    t_objPos2 = Vector3(guide.x, guide.y, GObjectManager::kPickerDepth);
    if (objects) objects->SetObjectPosition(GOB::IKPicker, t_objPos2);
    t_fRate = 1.0f - ball.GetPitchRate();
    // At 0 or below the ring is left alone until the passed-ball branch sets it to 0.
    if (t_fRate > 0.0f) track.ForceUpdateBatterAim(t_fRate);
}

}  // namespace ballpark
