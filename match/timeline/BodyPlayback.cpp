/*
 * Carries recorded play events over to the scene's bodies, balls and camera. The launch functions
 * share one order: clear the balls, create one, hand it the values, then start it. Balls and pitch
 * values are reached through the match context, while the IK target comes from the global object
 * manager. A missing part ends or shortens the action without an error, so a caller sees a failed
 * launch only from LaunchHitBall's null result.
 */
#include "match/timeline/BodyPlayback.h"

#include "engine/scene/GameObject.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBE_DATA.h"
#include "match/timeline/TBEMatchLink.h"

namespace ballpark {

BBBallManager* BodyPlayback::Balls(const MatchContext* context) { return MatchContext::BALLS(context); }

void BodyPlayback::ClearAllBalls(const MatchContext* context) {
    if (BBBallManager* balls = Balls(context)) balls->DestroyAllBall();
}

void BodyPlayback::AttachBall(TBAEPlayer* tPlayer, E_ATTACH_TYPE eAType) {
    if (BBBallManager* balls = Balls(tPlayer ? tPlayer->PLAY_CONTEXT() : nullptr))
        balls->DestroyAndAttachBall(tPlayer, eAType);
}

void BodyPlayback::LaunchPitch(const MatchContext* context, BALL_UPDATE_TYPE eUpdateType) {
    // Clearing comes first, so the old balls are gone even when no new one can be started.
    ClearAllBalls(context);
    BBBallManager* balls = Balls(context);
    const TBParameter* pitch = MatchContext::PARAMS(context);
    if (BBPithcerThrowBall* ball = balls ? balls->CreatePitcherThrowBall() : nullptr; ball && pitch)
        ball->Initialize(*pitch, eUpdateType);
}

BBHitBallObject* BodyPlayback::LaunchHitBall(const MatchContext* context, const TBE_BALL& ball,
                                             BALL_UPDATE_TYPE eUpdateType) {
    ClearAllBalls(context);
    BBBallManager* balls = Balls(context);
    BBHitBallObject* hit = balls ? balls->CreateHitBall() : nullptr;
    if (!hit) return nullptr;
    hit->BLHDegree(ball.fLHDegree);
    hit->BLRDegree(ball.fLRDegree);
    hit->BHitPos(ball.v3StartPos);
    hit->BForce(ball.fForce);
    hit->BEForce(ball.v3EForce);
    // Comes after the setters, so that the ball is built with the recorded values already in
    // place.
    hit->BuildBall(false, eUpdateType);
    return hit;
}

void BodyPlayback::LaunchThrowBall(TBAEPlayer* tPlayer, const TBE_BALL& ball, const Vector3& v3EForce, float fRate,
                                   BALL_UPDATE_TYPE eUpdateType) {
    const MatchContext* context = tPlayer ? tPlayer->PLAY_CONTEXT() : nullptr;
    ClearAllBalls(context);
    BBBallManager* balls = Balls(context);
    BBThrowBallObject* thrown = balls ? balls->CreateThrowBall(tPlayer) : nullptr;
    if (!thrown) return;
    thrown->BLRDegree(ball.fLRDegree);
    thrown->BLHDegree(ball.fLHDegree);
    thrown->BHitPos(ball.v3StartPos);
    thrown->BForce(ball.fForce);
    // The extra force is the caller's argument, not the record's own v3EForce that LaunchHitBall
    // uses.
    thrown->BEForce(v3EForce);
    thrown->BuildBall(false, fRate, eUpdateType);
    if (GameObject* object = thrown->GetBaseObject()) object->transform()->position(ball.v3StartPos);
}

void BodyPlayback::TargetIKPicker(TBAEPlayer& tPlayer, const Vector3* v3Pos) {
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    if (objects && v3Pos) objects->SetObjectPosition(GOB::IKPicker, *v3Pos);
    TBAEObject* body = tPlayer.POBJECT();
    if (!body) return;
    if (GameObject* picker = objects ? objects->GetObject(GOB::IKPicker) : nullptr) {
        // False only for a card that fields left-handed; a player without a card is treated as
        // right-handed.
        const bool hand = !(tPlayer.PLAYER_CARD() && tPlayer.PLAYER_CARD()->IS_LEFT_DEFENDER());
        body->SetPlayerLookIK(picker->transform(), true);
        body->SetPlayerHandIK(picker->transform(), hand);
    }
    // Outside the test above, so the fade is requested even when there is no target object.
    body->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, 0.2f);
}

float BodyPlayback::ReadyRate(const TBAEPlayer& tPlayer) {
    const TBParameter* pitch = MatchContext::PARAMS(tPlayer.PLAY_CONTEXT());
    const float zoneTime = pitch ? pitch->ZTIME() : 0.0f;
    // The negated test also catches NaN, so zero, negative and undefined times all give rate 1 and
    // never reach the division.
    if (!(zoneTime > 0.0f)) return 1.0f;
    // A ready motion of 0.9 s and a flight of 0.45 s give 2, so the motion plays twice as fast and
    // ends with the flight.
    return MOTION_CONVERT::GetMotionTime(&tPlayer, PLAYER_MOTION_TYPE::ePMT_B_READY) / zoneTime;
}

void BodyPlayback::ActiveCamera(E_CAMERA_TYPE eCType) {
    if (TBEMatchLink* match = TBEMatchLink::Current()) match->ActiveCamera(eCType);
}

Vector3 BodyPlayback::Position(OBJECT_POSITION ePosition) { return DefenseMath::ObjectPosition(ePosition); }

}  // namespace ballpark
