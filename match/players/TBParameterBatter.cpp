// TBParameter, swing builders: a batter's swing at the current pitch becomes the launch values of a
// batted ball, from the batter's contact and power and the pitched ball's depth.
//
// Geometry in the zone plane: B is where the pitch crosses the zone, K where the batter aims the
// bat. Three rings about K (mid Rm, contact Rc, extended Re) come from the batter's contact rate;
// the contact area is the ellipse with half-width 1.8 Re and half-height Re. Vertical offsets are
// measured against the radii, horizontal ones against the radii x 1.8.
#include <cmath>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/BattingMath.h"
#include "match/players/TBAEPlayer.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark {

namespace {

using RD = SI_RULE_DEFINE;

float Rule(RD row) { return BBMath::RuleTable().GetData(row); }

// The three radii in the vertical measure. The ring walks below divide by Rc - Rm and Re - Rc, so
// they need Rm < Rc < Re strictly; two equal radii would give a zero divisor.
struct Rings {
    float Rm, Rc, Re;
};

// The radii depend on the batter and on s and are worked out afresh on each call. A swing must
// therefore hand every builder the same s that its contact test used, or a ball counted as hit
// could fall outside the rings of the angle and force.
Rings ContactRings(const TBAEPlayer& batter, float s) {
    return {BattingMath::CalcContactRadius(batter, RD::eSRD_MID_CONTACT_MIN, RD::eSRD_MID_CONTACT_MAX, s),
            BattingMath::CalcContactRadius(batter, RD::eSRD_CONTACT_MIN, RD::eSRD_CONTACT_MAX, s),
            BattingMath::CalcContactRadius(batter, RD::eSRD_CONTACT_EXT_MIN, RD::eSRD_CONTACT_EXT_MAX, s)};
}

// Null when the batter's play context has no ball manager or the manager has no pitched ball, so
// callers check the result and fall back to a depth or angle of 0.
const BBPithcerThrowBall* PitchedBall(const TBAEPlayer& batter) {
    const BBBallManager* balls = MatchContext::BALLS(batter.PLAY_CONTEXT());
    return balls ? balls->PTHROW_BALL() : nullptr;
}

// A swing cannot be worked out without a card, so a missing one throws instead of giving a default
// power.
const PlayerCard& BatterCard(const TBAEPlayer& batter) {
    const PlayerCard* card = batter.PLAYER_CARD();
    if (!card) throw std::runtime_error("swing: the batter has no card");
    return *card;
}

float BatterPower(const TBAEPlayer& batter) {
    return BatterCard(batter).GetStat2Rate(NMPLAYER_STAT::E_POWER, Rule(RD::eSRD_BATTER_MIN_FORCE),
                                           Rule(RD::eSRD_BATTER_MAX_FORCE));
}

// Read at the ball's current time, so the same swing gives another depth, and through it another
// push or pull angle, when it is built earlier or later in the flight.
float BallDepth(const BBPithcerThrowBall& ball) { return ball.GetPosition(ball.CUR_TIME()).z; }

}  // namespace

// Returns false when the pitch lies outside the contact area, and the launch members then keep
// their old values because nothing is written before that test. The power is read first, so a
// batter without a card throws even on a miss.
bool TBParameter::BuildHitParameter(const TBAEPlayer& batter, int /*pitcherSpeedStat*/, BATTER_SWING_MODE eSwingMode,
                                    BATTER_SWING_TYPE eSwingType, const Vector2& B, const Vector2& K) {
    const float P = BatterPower(batter);
    // The two factors multiply: 0.9 for the release and 1.2 for the swing mode would give 1.08,
    // which goes into all three radii.
    const float s = CalcContactScaleByPitcherRelease(m_PitcherRelease) * CalcContactScaleBySwingMode(eSwingMode);
    if (!BattingMath::CalcContactInside(batter, K, B, s)) return false;

    const float dx = B.x - K.x;
    const float dy = B.y - K.y;
    m_fLHValue = BuildLHValue(batter, dy, eSwingType, s);
    m_fLRValue = BuildLRValue(batter, B.x < K.x, dx, s);
    // Dividing by the ellipse rate turns the contact ellipse into a circle of radius Re, so one
    // distance can be held against the rings. With the rate 1.8, dx = 0.18 and dy = 0 give d =
    // 0.10, the same as a purely vertical miss of 0.10.
    const float hx = dx / BBMath::cfEllipseRate;
    const float d = std::sqrt(hx * hx + dy * dy);
    switch (eSwingType) {
        case BATTER_SWING_TYPE::eBST_NONE:
        case BATTER_SWING_TYPE::eBST_BUNT_SWING:
        case BATTER_SWING_TYPE::eBST_BUNT_SUDDEN_SWING: m_fBatterPower = BuildBuntForce(batter, d, s); break;
        case BATTER_SWING_TYPE::eBST_SLASH_SWING:
        case BATTER_SWING_TYPE::eBST_SWING: m_fBatterPower = BuildHitForce(batter, d, P, s); break;
        default: break;  // the automatic swings keep the force they have
    }
    // The hit point takes x and y from the stored m_v3FinPos, not from the B passed in, and a
    // fixed depth of 0.4.
    m_v3HitPos = Vector3(m_v3FinPos.x, m_v3FinPos.y, 0.4f);
    return true;
}

// Here the pitcher's release has no part in the scale, and the hit point is B itself at the ball's
// own depth. A miss leaves the members untouched, as in BuildHitParameter.
bool TBParameter::BuildHitParameterByHRDerby(const TBAEPlayer& batter, int /*pitcherSpeedStat*/,
                                             BATTER_SWING_MODE eSwingMode, BATTER_SWING_TYPE eSwingType,
                                             const Vector2& B, const Vector2& K) {
    const float P = BatterPower(batter);
    const float s = CalcContactScaleBySwingMode(eSwingMode);
    if (!BattingMath::CalcContactInside(batter, K, B, s)) return false;

    const float dx = B.x - K.x;
    const float dy = B.y - K.y;
    m_fLHValue = BuildLHValue(batter, dy, eSwingType, s);
    m_fLRValue = BuildLRValue(batter, B.x < K.x, dx, s);
    const float d = std::sqrt(dx * dx + dy * dy);
    switch (eSwingType) {
        case BATTER_SWING_TYPE::eBST_NONE:
        case BATTER_SWING_TYPE::eBST_BUNT_SWING:
        case BATTER_SWING_TYPE::eBST_BUNT_SUDDEN_SWING: m_fBatterPower = BuildBuntForce(batter, d, s); break;
        case BATTER_SWING_TYPE::eBST_SLASH_SWING:
        case BATTER_SWING_TYPE::eBST_SWING: m_fBatterPower = BuildHitForce(batter, d, P, s); break;
        default: break;
    }
    // The depth stays 0 in timeline mode, and also when there is no pitched ball to ask.
    float z = 0.0f;
    if (!batter.USE_TBE())
        if (const BBPithcerThrowBall* ball = PitchedBall(batter)) z = BallDepth(*ball);
    m_v3HitPos = Vector3(B.x, B.y, z);
    return true;
}

// The sign of fDY picks the upward or downward angle rows and its size picks the ring; an offset
// of exactly 0 goes with the downward side. Past Re the angle is 0.
float TBParameter::BuildLHValue(const TBAEPlayer& batter, float fDY, BATTER_SWING_TYPE /*eSwingType*/,
                                float fScale) const {
    const Rings r = ContactRings(batter, fScale);
    const float a = std::fabs(fDY);
    const float r59 = Rule(RD::eSRD_MID_CONTACT_ANGLE_MIN);
    const float r56 = Rule(RD::eSRD_MID_CONTACT_ANGLE_MAX);
    // The middle of the centre ring's angle span: rows of 10 and 20 would give 15.
    const float h = r59 + (r56 - r59) * 0.5f;
    if (fDY <= 0.0f) {
        if (a <= r.Rm) return BBMath::CalcRateFloat(r59, h, a / r.Rc);
        // The rate restarts at 0 on each ring's inner edge and reaches 1 at its outer one. With Rm
        // = 0.1 and Rc = 0.3, an offset of 0.2 gives 0.5, halfway between the two angles.
        if (a <= r.Rc)
            return BBMath::CalcRateFloat(r59, Rule(RD::eSRD_CONTACT_DOWN_ANGLE), (a - r.Rm) / (r.Rc - r.Rm));
        if (a <= r.Re)
            return BBMath::CalcRateFloat(Rule(RD::eSRD_CONTACT_DOWN_ANGLE), Rule(RD::eSRD_CONTACT_EXT_DOWN_ANGLE),
                                         (a - r.Rc) / (r.Re - r.Rc));
        return 0.0f;
    }
    if (a <= r.Rm) return BBMath::CalcRateFloat(h, r56, a / r.Rm);
    if (a <= r.Rc) return BBMath::CalcRateFloat(r56, Rule(RD::eSRD_CONTACT_UP_ANGLE), (a - r.Rm) / (r.Rc - r.Rm));
    if (a <= r.Re)
        return BBMath::CalcRateFloat(Rule(RD::eSRD_CONTACT_UP_ANGLE), Rule(RD::eSRD_CONTACT_EXT_UP_ANGLE),
                                     (a - r.Rc) / (r.Re - r.Rc));
    return 0.0f;
}

// fDX counts only by its size, so the side comes from bLeft alone and the sign of the angle from
// the rule rows chosen by it.
float TBParameter::BuildLRValue(const TBAEPlayer& batter, bool bLeft, float fDX, float fScale) const {
    const Rings r = ContactRings(batter, fScale);
    const float a = std::fabs(fDX);
    const float m = r.Rm * BBMath::cfEllipseRate;
    const float c = r.Rc * BBMath::cfEllipseRate;
    const float e = r.Re * BBMath::cfEllipseRate;
    // This leaves before the push or pull angle is added, so the result out here is a plain 0.
    if (a > e) return 0.0f;
    const BBPithcerThrowBall* ball = PitchedBall(batter);
    // The depth of the ball at contact turns the whole fan by Q; without a pitched ball the fan
    // stays unturned.
    const float Q = ball ? BattingMath::CalcPushPullAngleFromHitRange(batter, BallDepth(*ball)) : 0.0f;
    const RD mid = bLeft ? RD::eSRD_MID_CONTACT_ANGLE_L : RD::eSRD_MID_CONTACT_ANGLE_R;
    const RD con = bLeft ? RD::eSRD_CONTACT_ANGLE_L : RD::eSRD_CONTACT_ANGLE_R;
    const RD ext = bLeft ? RD::eSRD_CONTACT_EXT_ANGLE_L : RD::eSRD_CONTACT_EXT_ANGLE_R;
    float angle;
    if (a <= m)
        angle = BBMath::CalcRateFloat(0.0f, Rule(mid), a / (bLeft ? m : c));
    else if (a <= c)
        angle = BBMath::CalcRateFloat(Rule(mid), Rule(con), (a - m) / (c - m));
    else
        angle = BBMath::CalcRateFloat(Rule(con), Rule(ext), (a - c) / (e - c));
    return Q + angle;
}

// Only the centre ring takes the pitch into account: its speed adds force and its quality
// subtracts some. Further out the force is a shrinking share of the batter's power, and past Re it
// is 0.
float TBParameter::BuildHitForce(const TBAEPlayer& batter, float fDist, float fBatterPower, float fScale) const {
    const Rings r = ContactRings(batter, fScale);
    const float r72 = Rule(RD::eSRD_PITCHER_BALLQUALITY_FORCE_MAX);
    const float r73 = Rule(RD::eSRD_PITCHER_BALLQUALITY_FORCE_MIN);
    const float r74 = Rule(RD::eSRD_HITFORCE_REDUCE_BY_HITPOS1);
    const float r75 = Rule(RD::eSRD_HITFORCE_REDUCE_BY_HITPOS2);
    if (fDist <= r.Rm) {
        // Speed counts in proportion to 160 km/h: a pitch of 144 brings 0.9 of the maximum row,
        // before the apply percentage.
        const float v = BallSpeedKMH();
        return Rule(RD::eSRD_PITCHER_BALLSPPED_FORCE_MAX) * (v / 160.0f) *
                   Rule(RD::eSRD_PITCHER_BALLSPPED_APPLY_PERCENT) +
               fBatterPower - BBMath::CalcRateFloat(r73, r72, m_fBallQuality);
    }
    // The share starts at 1 on the edge of the centre ring and reaches r74 at Rc, where the next
    // ring takes over. Halfway across with r74 = 0.8 it is 0.9 of the power.
    if (fDist <= r.Rc) return BBMath::CalcRateFloat(1.0f, r74, (fDist - r.Rm) / (r.Rc - r.Rm)) * fBatterPower;
    if (fDist <= r.Re) return BBMath::CalcRateFloat(r74, r75, (fDist - r.Rc) / (r.Re - r.Rc)) * fBatterPower;
    return 0.0f;
}

// The batter's power plays no part in a bunt. The closer the contact is to the aim point, the
// nearer t comes to 1: with Re = 0.4 and a distance of 0.1, t is 0.75.
float TBParameter::BuildBuntForce(const TBAEPlayer& batter, float fDist, float fScale) const {
    const float Re = BattingMath::CalcContactRadius(batter, RD::eSRD_CONTACT_EXT_MIN, RD::eSRD_CONTACT_EXT_MAX, fScale);
    float t = (Re - fDist) / Re;
    if (t > 1.0f) t = 1.0f;
    return BBMath::CalcRateFloat(Rule(RD::eSRD_PITCHER_BALLQUALITY_FORCE_MIN),
                                 Rule(RD::eSRD_PITCHER_BALLQUALITY_FORCE_MAX), t) *
           1.5f;
}

}  // namespace ballpark
