#pragma once
// BodyPlayback: what the timeline playback (TBE_BOPlayer) and the status replay (TBA_BOPlayer) do
// alike on a body: the playback bodies taken from and given back to the object pool, the balls of
// the scene (cleared, attached to a player, launched from a recorded ball record), the IK target
// object that the catcher's glove follows, the running match's camera and the fixed field positions.
// Everything skips what the scene lacks (no ball manager, no object manager, no match).
#include <memory>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BALL_UPDATE_TYPE.h"
#include "match/physics/E_ATTACH_TYPE.h"
#include "match/players/TBAECache.h"
#include "tables/E_CAMERA_TYPE.h"
#include "tables/RuleTypes.h"

namespace ballpark {

class BBBallManager;
class BBHitBallObject;
class TBAEPlayer;
struct MatchContext;
struct TBE_BALL;

class BodyPlayback {
public:
    // A playback body of the pool's queue of that type (a new one without a pool or an object of
    // that class), and back to it (freed without a pool).
    template <class T>
    static std::unique_ptr<T> PopBody(TBAE_CACHE_TYPE eCType) {
        std::unique_ptr<T> body;
        if (TBAECache* cache = R27_GLOBAL::TBAE_CACHE()) body = cache->PopTBAECacheAs<T>(eCType);
        return body ? std::move(body) : std::make_unique<T>();
    }
    template <class T>
    static void PushBody(TBAE_CACHE_TYPE eCType, std::unique_ptr<T> body) {
        if (TBAECache* cache = R27_GLOBAL::TBAE_CACHE()) cache->PushTBAECache(eCType, std::move(body));
    }

    // The balls of the play state's match (see MatchContext::BALLS).
    static BBBallManager* Balls(const MatchContext* context);
    static void ClearAllBalls(const MatchContext* context);
    // Every ball parked, then the held ball in the player's hand or glove.
    static void AttachBall(TBAEPlayer* tPlayer, E_ATTACH_TYPE eAType);
    // All balls cleared, then the pitched ball started from the current pitch, driven as given.
    static void LaunchPitch(const MatchContext* context, BALL_UPDATE_TYPE eUpdateType);
    // All balls cleared, then the batted ball built from the record (angles, start, force and extra
    // force); none when the scene has no batted ball.
    static BBHitBallObject* LaunchHitBall(const MatchContext* context, const TBE_BALL& ball,
                                          BALL_UPDATE_TYPE eUpdateType);
    // All balls cleared, then the player's thrown ball built from the record with that extra force
    // and time rate, its object put at the record's start.
    static void LaunchThrowBall(TBAEPlayer* tPlayer, const TBE_BALL& ball, const Vector3& v3EForce, float fRate,
                                BALL_UPDATE_TYPE eUpdateType);

    // The IK target object at the point (left where it is without one), the player's look IK and
    // hand IK on it (the hand flag unless he fields left-handed), his IK fading out over 0.2 s.
    static void TargetIKPicker(TBAEPlayer& tPlayer, const Vector3* v3Pos);
    // The rate that makes the batter's ready motion last as long as the pitch's flight to the zone;
    // 1 without a pitch.
    static float ReadyRate(const TBAEPlayer& tPlayer);

    // Switches the running match's game camera to a shot of that type at once.
    static void ActiveCamera(E_CAMERA_TYPE eCType);
    // A fixed field position of the object-position table.
    static Vector3 Position(OBJECT_POSITION ePosition);
};

}  // namespace ballpark
