#pragma once
// BattingMath: the batter's share of a pitch, worked out from his card and the rule tables: the moment
// a computer batter swings (or meets the ball with a bunt), the zone point a computer batter aims at,
// the contact ellipse about the aim point that decides whether the bat meets the pitch, the hitting
// range of the swing and the push or pull angle of a hit.
//
// The operations belong to the batting player (TBAEPlayer) and take him first; they read his card
// (through his match player data), the registry's current pitch and tables, so the entity forwards
// to them.
//
// Zone plane: a point is (x, y) in metres, x across the plate (0 on its middle line), y above the
// ground. Depth z is metres from the plate toward the pitcher.
#include "engine/math/Vector2.h"
#include "foundation/Engine.h"
#include "match/players/BATTER_SWING_JUDGMENT.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark {

class BBPithcerThrowBall;
class PlayerCard;
class TBAEPlayer;
class TBParameter;

// What a swing's hitting-range test found: the judgement and the ball's depth at the swing.
struct BatterSwingCheck {
    BATTER_SWING_JUDGMENT eJudgment = BATTER_SWING_JUDGMENT::eBSJ_NONE;
    float fSwingTiming = 0.0f;
    bool bHit = false;
};

class BattingMath final {
public:
    BattingMath() = delete;

    // The swing time of the current pitch (the argument is not read: the registry's pitch is), stored
    // as the action brain's BATTER_HIT_TIMMING. Nothing without an action brain. A bunt (last motion
    // the bunt start) meets the ball at ZTIME - (SPEED - ZTIME); a swing is drawn between that time
    // less a margin (0.1 s at contact rate 0, none at rate 1) and SPEED.
    static void CalcBatterHitTimming(TBAEPlayer& player, const TBParameter* tbParam);
    // The computer batter's aim point: the zone's middle line at 0.7 or 0.3 of the zone height.
    static Vector2 CalcAIHitPredictPosition(const TBAEPlayer& player, const TBParameter* tbParam);
    // A random offset of the aim point, shorter as the contact rate and the adapt rate grow.
    static Vector2 AdjustBatterPredictPosition(const TBAEPlayer& player, float fAdaptRate);

    // Lerp of the two rule rows by the contact rate (not clamped), x 0.5 x scale.
    static float CalcContactRadius(const TBAEPlayer& player, SI_RULE_DEFINE eMinRow, SI_RULE_DEFINE eMaxRow,
                                   float fScale);
    // Whether the ball point lies in the contact ellipse about the contact point (half-width 1.8 r,
    // half-height r for the extended contact radius r), the rim included.
    static bool CalcContactInside(const TBAEPlayer& player, const Vector2& v2ContactPos, const Vector2& v2BallPos,
                                  float fScale);

    // The practice batter's wait, forwarded to the action brain (nothing without one).
    static void DBY_BatterHitWait(TBAEPlayer& player, bool bBunt);
    static void DBY_BatterPowerHitWait(TBAEPlayer& /*player*/) {}

    // The hitting-range test of a swing: the ball's depth z against the range [row 38, row 37]: early
    // (eBSJ_FAST, no hit) in front of it, late (eBSJ_LATE, no hit) past it, eBSJ_GOOD and a hit inside.
    // Without a pitched ball the swing is late and meets the ball, timing -1.5. The caller keeps the
    // judgement and timing in the play state.
    static BatterSwingCheck CheckBatterHitFromHitRange(const BBPithcerThrowBall* pThrowBall);
    // The same test for a ball at depth z.
    static BatterSwingCheck CheckBatterHitAtDepth(float z);
    // Row 105 x (z / row 37 for z > 0, else z / row 38), negated for a left-handed hitter, not clamped.
    static float CalcPushPullAngleFromHitRange(const TBAEPlayer& tBatter, float fBallZ);

    // The batter's contact rate: (contact stat - 60) / 40, not clamped.
    static float ContactRate(const TBAEPlayer& player);

private:
    static const PlayerCard& Card(const TBAEPlayer& player);
};

}  // namespace ballpark
