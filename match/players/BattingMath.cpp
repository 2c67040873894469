/*
 * Turns the batter's card, the rule table rows and the context's current pitch into a swing time,
 * an aim point, a contact test and a hit angle. The card's contact stat is first reduced to a
 * rate, which then shapes the swing margin, the aim offset and the contact ellipse. Results return
 * by value, except the swing time, which is written to the player's action brain. No state is kept
 * between calls.
 */
#include "match/players/BattingMath.h"

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "engine/random/Random.h"
#include "foundation/PlayerTypes.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/physics/TBParameter.h"
#include "match/players/IActionBrain.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark {

namespace {

float Rule(SI_RULE_DEFINE row) { return BBMath::RuleTable().GetData(row); }

// Throws instead of returning null, so callers use the pitch unchecked; it may be called only
// while the player's context has one.
const TBParameter& CurrentPitch(const TBAEPlayer& player) {
    const TBParameter* param = MatchContext::PARAMS(player.PLAY_CONTEXT());
    if (!param) throw std::runtime_error("batting math: there is no current pitch");
    return *param;
}

}  // namespace

const PlayerCard& BattingMath::Card(const TBAEPlayer& player) {
    const PlayerCard* card = player.PLAYER_CARD();
    if (!card) throw std::runtime_error("batting math: the batter has no card");
    return *card;
}

float BattingMath::ContactRate(const TBAEPlayer& player) {
    return Card(player).GetPhysicsStatRate(NMPLAYER_STAT::E_CONTACT);
}

// ---------------------------------------------------------------- swing time and aim

void BattingMath::CalcBatterHitTimming(TBAEPlayer& player, const TBParameter* /*tbParam*/) {
    // The brain is looked up before the pitch, so a player without one is left alone even when
    // there is no pitch.
    IActionBrain* brain = player.TBA_PLAYER();
    if (!brain) return;
    const TBParameter& pitch = CurrentPitch(player);
    const float S = pitch.SPEED();
    const float Z = pitch.ZTIME();
    // Mirrors SPEED about ZTIME: with S 0.5 and Z 0.45 this is 0.40, as far before ZTIME as SPEED
    // is after it.
    const float earliest = Z - (S - Z);
    float time;
    if (player.LAST_MOTION() == PLAYER_MOTION_TYPE::ePMT_B_BUNT_START) {
        time = earliest;
    } else {
        const float margin = BBMath::Lerp(0.1f, 0.0f, ContactRate(player));
        // With those times and a contact rate of 0.5 the margin is 0.05, so the draw runs from
        // 0.35 to 0.5. The bunt branch draws nothing here and leaves the match's random sequence
        // where it was.
        time = player.MATCH_RANDOM().Range(earliest - margin, S);
    }
    brain->BATTER_HIT_TIMMING(time);
}

Vector2 BattingMath::CalcAIHitPredictPosition(const TBAEPlayer& player, const TBParameter* /*tbParam*/) {
    (void)Rule(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);  // read, as the zone's other sizes; not used
    const float height = Rule(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT);
    const float bottom = Rule(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT);
    // One draw picks the high or the low point: a zone 0.6 high starting at 0.5 gives y 0.92 or
    // 0.68.
    const float k = BBMath::CalcRandomPer100(50.0f, player.MATCH_RANDOM()) ? 0.7f : 0.3f;
    return {0.0f, bottom + height * k};
}

Vector2 BattingMath::AdjustBatterPredictPosition(const TBAEPlayer& player, float fAdaptRate) {
    const float reach = BBMath::Lerp(Rule(SI_RULE_DEFINE::eSRD_BATTER_PREDICT_BY_CONTACT_MIN),
                                     Rule(SI_RULE_DEFINE::eSRD_BATTER_PREDICT_BY_CONTACT_MAX), ContactRate(player));
    engine::RandomStream& rng = player.MATCH_RANDOM();
    // With reach 0.2 and adapt rate 0.25 the distance is at most 0.15; at adapt rate 1 it is 0.
    // The distance is drawn before the position from the same stream, so reordering would change
    // the results for a given seed.
    const float d = rng.Range(0.0f, reach * (1.0f - fAdaptRate));
    return BBMath::CalcRandomPosition(Vector2::zero(), d, rng);
}

// ---------------------------------------------------------------- contact ellipse

float BattingMath::CalcContactRadius(const TBAEPlayer& player, SI_RULE_DEFINE eMinRow, SI_RULE_DEFINE eMaxRow,
                                     float fScale) {
    // The rows hold full sizes, hence the half: rows 0.2 and 0.4 at rate 0.5 and scale 1 give a
    // radius of 0.15.
    return BBMath::Lerp(Rule(eMinRow), Rule(eMaxRow), ContactRate(player)) * 0.5f * fScale;
}

bool BattingMath::CalcContactInside(const TBAEPlayer& player, const Vector2& v2ContactPos, const Vector2& v2BallPos,
                                    float fScale) {
    const float r = CalcContactRadius(player, SI_RULE_DEFINE::eSRD_CONTACT_EXT_MIN,
                                      SI_RULE_DEFINE::eSRD_CONTACT_EXT_MAX, fScale);
    return BBMath::CalcPointInEllipse(v2ContactPos, r * BBMath::cfEllipseRate, r, v2BallPos);
}

void BattingMath::DBY_BatterHitWait(TBAEPlayer& player, bool bBunt) {
    if (IActionBrain* brain = player.TBA_PLAYER()) brain->DBY_BatterHitWait(bBunt);
}

// ---------------------------------------------------------------- hitting range

BatterSwingCheck BattingMath::CheckBatterHitFromHitRange(const BBPithcerThrowBall* pThrowBall) {
    BatterSwingCheck check;
    if (!pThrowBall) {
        check.eJudgment = BATTER_SWING_JUDGMENT::eBSJ_LATE;
        check.fSwingTiming = -1.5f;
        check.bHit = true;
        return check;
    }
    return CheckBatterHitAtDepth(pThrowBall->GetPosition(pThrowBall->CUR_TIME()).z);
}

BatterSwingCheck BattingMath::CheckBatterHitAtDepth(float z) {
    const float A = Rule(SI_RULE_DEFINE::eSRD_HZONE_START);
    const float B = Rule(SI_RULE_DEFINE::eSRD_HZONE_END);
    BatterSwingCheck check;
    check.fSwingTiming = z;
    // B must not exceed A, and both bounds count as inside. With A 1.0 and B -0.5, depth 1.2 is
    // early, -0.6 is late and -0.5 is still good.
    if (z < B) {
        check.eJudgment = BATTER_SWING_JUDGMENT::eBSJ_LATE;
        check.bHit = false;
    } else if (z > A) {
        check.eJudgment = BATTER_SWING_JUDGMENT::eBSJ_FAST;
        check.bHit = false;
    } else {
        check.eJudgment = BATTER_SWING_JUDGMENT::eBSJ_GOOD;
        check.bHit = true;
    }
    return check;
}

float BattingMath::CalcPushPullAngleFromHitRange(const TBAEPlayer& tBatter, float fBallZ) {
    const float t = fBallZ > 0.0f ? fBallZ / Rule(SI_RULE_DEFINE::eSRD_HZONE_START)
                                  : fBallZ / Rule(SI_RULE_DEFINE::eSRD_HZONE_END);
    float angle = BBMath::Lerp(0.0f, Rule(SI_RULE_DEFINE::eSRD_PUSHPULL_ANGLE_LRMAX), t);
    if (Card(tBatter).IS_LEFTHITTER()) angle = -angle;
    return angle;
}

}  // namespace ballpark
