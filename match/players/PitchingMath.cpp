/*
 * Works out a pitch from the pitcher's card, rows of the rule tables and random draws. The control
 * stat gives a grade that selects the scatter width and the gauge sizes, while the release grade
 * and remaining strength each give a loss that speed and quality subtract. Aimed points are first
 * found in zone coordinates and then shifted to the field. No result is kept here, but each draw
 * advances the random stream, so changing the number or order of draws changes what later calls on
 * that stream get.
 */
#include "match/players/PitchingMath.h"

#include <cmath>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIPitcherRuleTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/SIThrowCatchTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// Returns a reference so callers need no null check: a missing manager and a missing table both
// end in an exception that names the table.
template <class T>
const T& Table(TBL id, const char* name) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const T* table = tables ? tables->GetTable<T>(id) : nullptr;
    if (!table) throw std::runtime_error(std::string("pitching math: the table ") + name + " is not loaded");
    return *table;
}

const SIPitcherRuleTBL& PitcherRules() {
    return Table<SIPitcherRuleTBL>(TBL::eTBL_SIPITCHER_RULE_TBL, "SIPitcherRuleTBL");
}
// Rule and PitcherRule read different tables with separate row numbers, so row 5 of one has
// nothing to do with row 5 of the other.
float Rule(int row) { return BBMath::RuleTable().GetData(row); }
float PitcherRule(int row) { return PitcherRules().GetData(row); }

struct ZoneSize {
    float W, H, Y0;
};
ZoneSize Zone() { return {Rule(31), Rule(32), Rule(33)}; }

// Guards the lookups in ZONE_INDEX, which have no bounds check of their own: courses 0 to 8 pass
// and anything else throws.
int CourseIndex(THROW_COURSE course) {
    const int c = static_cast<int>(course);
    if (c < 0 || c > 8) throw std::out_of_range("pitching math: a course outside the strike zone");
    return c;
}

// The random stream of the player's match.
engine::RandomStream& Rng(const TBAEPlayer& player) { return MatchContext::RANDOM(player.PLAY_CONTEXT()); }

// The strength step rows: above gauge 1, between the gauges, at or below gauge 2.
float StrengthReduction(const PlayerCard* card, int row1, int row2, int row3) {
    // A missing card counts as strength 100, which lets the speed calculation run without one.
    // With gauges of 70 and 30, strength 71 takes row1, 70 takes row2 and 30 takes row3; a row
    // value of 15 comes back as the fraction 0.15.
    const float S = card ? static_cast<float>(card->GetRemainStrength()) : 100.0f;
    const float T1 = Rule(0);
    const float T2 = Rule(1);
    if (S > T1) return Rule(row1) * 0.01f;
    if (S > T2) return Rule(row2) * 0.01f;
    return Rule(row3) * 0.01f;
}

}  // namespace

// Stricter than Card: the match player data must exist and hold a card itself, since the
// repertoire calls below are forwarded to it.
const TBDPlayer& PitchingMath::Data(const TBAEPlayer& player) {
    const TBDPlayer* data = player.TBD_PLAYER();
    if (!data || !data->PLAYER_CARD()) throw std::runtime_error("pitching math: the pitcher has no card");
    return *data;
}

const PlayerCard& PitchingMath::Card(const TBAEPlayer& player) {
    const PlayerCard* card = player.PLAYER_CARD();
    if (!card) throw std::runtime_error("pitching math: the pitcher has no card");
    return *card;
}

// ---------------------------------------------------------------- release point

Vector3 PitchingMath::ReleasePointFromOffset(const Vector3& handOffset) {
    // The half turn negates x and z and leaves y alone. An offset of (0.5, 1.5, 1) becomes (-0.5,
    // 1.5, -1), and adding the mound point gives (-0.5, 1.8, 17.44).
    return Quaternion::AngleAxis(180.0f, Vector3::up()) * handOffset + MoundPoint();
}

Vector3 PitchingMath::CalcPitcherThrowPos(const TBAEPlayer& player) {
    return ReleasePointFromOffset(MOTION_CONVERT::GetThrowPosition(&player, PLAYER_MOTION_TYPE::ePMT_P_THROW_1));
}

// ---------------------------------------------------------------- repertoire

int PitchingMath::CalcPitchingBallType(const TBAEPlayer& player) {
    const NM_PITCHING_STYLE& style = Card(player).PITCHING_STYLE();
    int total = 0;
    for (std::size_t i = 0; i < style.m_Pitch.size(); ++i)
        if (style.m_Pitch[i] > 0) total += 100;
    // Leaves before the draw, so an empty repertoire does not advance the match's stream.
    if (total == 0) return -1;
    const int roll = Rng(player).Range(0, total);
    int sum = 0;
    for (std::size_t i = 0; i < style.m_Pitch.size(); ++i) {
        // Empty slots must be skipped here just as in the count above, or the bands would not add
        // up to total. With slots 0, 2 and 5 filled, total is 300; a roll of 150 passes slot 0
        // (sum 100) and stops at slot 2 (sum 200). The result is the slot index, not the pitch ID
        // stored in it.
        if (style.m_Pitch[i] <= 0) continue;
        sum += 100;
        if (roll < sum) return static_cast<int>(i);
    }
    return -1;
}

int PitchingMath::CalcPitcherPitchType(const TBAEPlayer& player, PLAYER_PITCH pitch) {
    return Data(player).CalcPitcherPitchType(static_cast<int>(pitch));
}

int PitchingMath::Calc1stPitcherPitchType(const TBAEPlayer& player) { return Data(player).Calc1stPitcherPitchType(); }

bool PitchingMath::FindPitcherPitchType(const TBAEPlayer& player, int ballTypeID) {
    return Data(player).FindPitcherPitchType(ballTypeID);
}

// ---------------------------------------------------------------- course and aim side

THROW_COURSE PitchingMath::CalcPitcherThrowCourse(CALC_THROW_METHOD eThrowMethod, engine::RandomStream& rng) {
    if (static_cast<int>(eThrowMethod) > 2) return THROW_COURSE::eTC_C;
    // The cast drops the fraction, so 5.3 gives course 5. The upper limit of 7.99 keeps the result
    // from reaching 8.
    return static_cast<THROW_COURSE>(static_cast<int>(rng.Range(0.0f, 7.99f)));
}

PITCHER_THROWPOS_TYPE PitchingMath::CalcPitcherThrowPosType(int StrikeCount, int BallCount,
                                                            CALC_THROW_METHOD eThrowMethod, engine::RandomStream& rng) {
    switch (eThrowMethod) {
        case CALC_THROW_METHOD::eCTM_BALL:
            return PITCHER_THROWPOS_TYPE::ePTT_OUTSIDE;
        case CALC_THROW_METHOD::eCTM_STRIKE:
        case CALC_THROW_METHOD::eCTM_DBALL:
        case CALC_THROW_METHOD::eCTM_ITN4BALL:
        case CALC_THROW_METHOD::eCTM_POUT:
            return PITCHER_THROWPOS_TYPE::ePTT_INSIDE;
        default:
            break;
    }
    // Only methods without a fixed side get here, and the count picks the row. No strikes and two
    // balls uses row 1, a full count uses row 4, and a count not listed, such as one strike and
    // two balls, keeps row 0.
    int row = 0;  // eSPR_INSIDE_DEFAULT_RATE
    if (StrikeCount == 0 && BallCount == 2) row = 1;
    else if (StrikeCount == 0 && BallCount == 3) row = 2;
    else if (StrikeCount == 1 && BallCount == 3) row = 3;
    else if (StrikeCount == 2 && BallCount == 3) row = 4;
    return CalcTPTypeByCase(PitcherRules(), row, rng);
}

// The row holds the percent chance of aiming inside; the rest of the hundred goes outside.
PITCHER_THROWPOS_TYPE PitchingMath::CalcTPTypeByCase(const SIPitcherRuleTBL& picherTBL, int eSPRule,
                                                     engine::RandomStream& rng) {
    return BBMath::CalcRandomPer100(picherTBL.GetData(eSPRule), rng) ? PITCHER_THROWPOS_TYPE::ePTT_INSIDE
                                                                : PITCHER_THROWPOS_TYPE::ePTT_OUTSIDE;
}

// ---------------------------------------------------------------- aimed point

Vector3 PitchingMath::CornerPoint(THROW_COURSE course, float dx, float dy, PITCHER_THROWPOS_TYPE PosType,
                                  engine::RandomStream& rng) {
    const ZoneSize z = Zone();
    const STRIKE_ZONE_INDEX& cell = BBMath::ZONE_INDEX()[static_cast<std::size_t>(CourseIndex(course))];
    const float cw = z.W / 3.0f;
    const float ch = z.H / 3.0f;
    // Cell edges are measured from the zone's lower left corner. In a zone 0.45 wide, a cell with
    // x index 2 spans 0.30 to 0.45.
    const float x0 = static_cast<float>(cell.x) * cw;
    const float x1 = x0 + cw;
    const float y0 = static_cast<float>(cell.y) * ch;
    const float y1 = y0 + ch;
    const bool inside = PosType == PITCHER_THROWPOS_TYPE::ePTT_INSIDE;
    // A uniform float between a and b, whichever is larger.
    auto R = [&rng](float a, float b) { return rng.Range(a, b); };

    float x = 0.0f;
    float y = 0.0f;
    // Each of these four draws x before y, and the strip lies along one edge of the cell. For the
    // right edge at 0.45 with dx 0.05, inside gives x from 0.40 to 0.45 and outside gives 0.45 to
    // 0.50.
    auto left = [&] {
        x = inside ? R(x0, x0 + dx) : R(x0 - dx, x0);
        y = R(y0, y1);
    };
    auto right = [&] {
        x = inside ? R(x1 - dx, x1) : R(x1, x1 + dx);
        y = R(y0, y1);
    };
    auto top = [&] {
        x = R(x0, x1);
        y = inside ? R(y0, y1 - dy) : R(y1, y1 + dy);
    };
    auto bottom = [&] {
        x = R(x0, x1);
        y = inside ? R(y0, y0 + dy) : R(y0 - dy, y0);
    };
    switch (course) {
        case THROW_COURSE::eTC_U: top(); break;
        case THROW_COURSE::eTC_D: bottom(); break;
        case THROW_COURSE::eTC_L: left(); break;
        case THROW_COURSE::eTC_R: right(); break;
        // A corner course touches two edges, so an even draw picks which one the strip follows.
        // That draw comes before the two for the point, so corner courses use one more than edge
        // courses.
        case THROW_COURSE::eTC_LU: BBMath::CalcRandomPer100(50.0f, rng) ? left() : top(); break;
        case THROW_COURSE::eTC_RU: BBMath::CalcRandomPer100(50.0f, rng) ? right() : top(); break;
        case THROW_COURSE::eTC_LD: BBMath::CalcRandomPer100(50.0f, rng) ? left() : bottom(); break;
        case THROW_COURSE::eTC_RD: BBMath::CalcRandomPer100(50.0f, rng) ? right() : bottom(); break;
        default:  // the centre: the lower left corner of its cell
            x = x0;
            y = y0;
            break;
    }
    // Moves the point to field coordinates: x is centred on the plate and y is raised by the
    // zone's bottom height. In a zone 0.45 wide, x 0.40 becomes 0.175.
    return {x - z.W / 2.0f, z.Y0 + y, -1.0f};
}

Vector3 PitchingMath::CalcPitchingPositionByConner2(THROW_COURSE pCourcse, int fControlLevel, PITCHER_RELEASE pRelease,
                                                    PITCHER_THROWPOS_TYPE PosType, engine::RandomStream& rng) {
    const ZoneSize z = Zone();
    // Release grades other than perfect and good keep this widest base.
    float k = 2.0f;
    if (pRelease == PITCHER_RELEASE::ePR_PERFECT) k = 0.5f;
    else if (pRelease == PITCHER_RELEASE::ePR_GOOD) k = 1.0f;
    // The cap of 4 cancels the 0.25 below, so the strip is never wider than one cell and an inside
    // strip stays within it. Level 2 with a perfect release gives 1.2 + 0.5 = 1.7, or 0.425 of a
    // cell; level 5 with a good release gives 4, a whole cell.
    const float g = Mathf::Min(0.6f * static_cast<float>(fControlLevel) + k, 4.0f);
    const float dx = g * (z.W / 3.0f) * 0.25f;
    const float dy = g * (z.H / 3.0f) * 0.25f;
    return CornerPoint(pCourcse, dx, dy, PosType, rng);
}

Vector3 PitchingMath::CalcPitchingPositionByConner(THROW_COURSE pCourcse, float fControlWidth,
                                                   PITCHER_THROWPOS_TYPE PosType, engine::RandomStream& rng) {
    // The one width serves both axes as an absolute length, whereas the method above scales each
    // axis by its own cell size.
    return CornerPoint(pCourcse, fControlWidth, fControlWidth, PosType, rng);
}

Vector3 PitchingMath::CalcPitchingPosition(const TBAEPlayer& player, THROW_COURSE pCourse) {
    const ZoneSize z = Zone();
    const STRIKE_ZONE_INDEX& cell = BBMath::ZONE_INDEX()[static_cast<std::size_t>(CourseIndex(pCourse))];
    const float q = Card(player).GetPhysicsStatRate(NMPLAYER_STAT::E_CONTROL);
    const float x0 = static_cast<float>(cell.x) * z.W / 3.0f;
    const float y0 = static_cast<float>(cell.y) * z.H / 3.0f;
    engine::RandomStream& rng = Rng(player);
    auto R = [&rng](float a, float b) { return rng.Range(a, b); };
    float x = R(x0, x0 + z.W / 3.0f) - z.W / 2.0f;
    float y = R(y0, y0 + z.H / 3.0f) + z.Y0;
    const float w = q * 0.15f + 0.1f;
    // Subtracting half the width centres the jitter on the drawn point, so the aim can leave its
    // cell by up to w / 2 on each axis.
    x += R(0.0f, w) - w / 2.0f;
    y += R(0.0f, w) - w / 2.0f;
    return {x, y, -1.0f};
}

// ---------------------------------------------------------------- scatter

int PitchingMath::ControlGrade(const TBAEPlayer& player) {
    // The thresholds are tried in turn and the first one met wins, so rows 5 to 7 have to descend.
    // With 80, 60 and 40, a stat of 65 fails the first and gets grade 2; a stat below 40 gets 4.
    const float s = static_cast<float>(Card(player).GetStat(NMPLAYER_STAT::E_CONTROL));
    if (s >= PitcherRule(5)) return 1;
    if (s >= PitcherRule(6)) return 2;
    if (s >= PitcherRule(7)) return 3;
    return 4;
}

float PitchingMath::CalcPitcherControlWidth(const TBAEPlayer& player) {
    return PitcherRule(8 + ControlGrade(player));  // rows 9 to 12
}

float PitchingMath::CalcPitcherReleaseWidth(PITCHER_RELEASE pRelease) {
    switch (pRelease) {
        case PITCHER_RELEASE::ePR_PERFECT: return PitcherRule(41);
        case PITCHER_RELEASE::ePR_GOOD: return PitcherRule(42);
        case PITCHER_RELEASE::ePR_NICE: return PitcherRule(43);
        default: return PitcherRule(44);
    }
}

Vector2 PitchingMath::AdjustPitchPosition(const TBAEPlayer& player, PITCHER_RELEASE pitchRelease,
                                          const Vector2& v2TargetPoint) {
    const float a = CalcPitcherControlWidth(player);
    const float w = CalcPitcherReleaseWidth(pitchRelease);
    // The radius is drawn in steps of 0.001. Widths 0.5 and 0.25 multiply to 0.125, which makes
    // 125 steps and a radius from 0 to 0.124.
    const int steps = static_cast<int>(std::floor(a * w * 1000.0f));
    engine::RandomStream& rng = Rng(player);
    // With a product under 0.001 there are no steps; the radius is then 0 and its draw is skipped.
    const float radius = steps > 0 ? static_cast<float>(rng.Range(0, steps)) * 0.001f : 0.0f;
    return BBMath::CalcRandomPosition(v2TargetPoint, radius, rng);
}

// ---------------------------------------------------------------- release gauge

Vector3 PitchingMath::CalcPitcherReleaseRate(const TBAEPlayer& player) {
    // Each grade owns three consecutive rows: grade 1 starts at 29, grade 2 at 32 and grade 4 at
    // 38, ending at row 40 just before the release widths.
    const int first = 29 + (ControlGrade(player) - 1) * 3;
    return {PitcherRule(first), PitcherRule(first + 1), PitcherRule(first + 2)};
}

float PitchingMath::CalcPitcherReleaseSpeed(const TBAEPlayer& player, int runnerCount) {
    const PlayerCard& card = Card(player);
    const float q = card.GetPhysicsStatRate(NMPLAYER_STAT::E_CONTROL);
    const float m = card.GetPhysicsStatRate(NMPLAYER_STAT::E_MENTAL);
    // Row 17 is the speed at control rate 0 and row 16 the speed at rate 1.
    const float b = Mathf::Lerp(Rule(17), Rule(16), q);
    const float strengthRate = static_cast<float>(card.GetRemainStrength());
    // Tiredness takes away a share of the base speed: none at strength 100, the full row 22
    // percentage at strength 0. If that row is 20, strength 50 costs 10 percent.
    const float v = b - Mathf::Lerp(0.0f, b * Rule(22) * 0.01f, 1.0f - 0.01f * strengthRate);
    if (runnerCount <= 0) return v;
    // The loss is a percentage per runner, blended from row 24 at mental rate 0 to row 23 at rate
    // 1. At 5 percent, two runners leave 0.9 of the speed.
    return v * (1.0f - Mathf::Lerp(Rule(24), Rule(23), m) * 0.01f * static_cast<float>(runnerCount));
}

// ---------------------------------------------------------------- speed

float PitchingMath::CalcBallSpeedApplyReleaseTime(PITCHER_RELEASE pitcherRelease) {
    // These rows are returned as percentages, unlike the strength loss, which is already a
    // fraction; CalcBallSpeed divides only this one by 100.
    switch (pitcherRelease) {
        case PITCHER_RELEASE::ePR_PERFECT: return Rule(5);
        case PITCHER_RELEASE::ePR_GOOD: return Rule(6);
        case PITCHER_RELEASE::ePR_NICE: return Rule(7);
        case PITCHER_RELEASE::ePR_BAD: return Rule(8);
        default: return 0.0f;
    }
}

// Passes the card pointer on unchecked by Card(), because StrengthReduction accepts null and
// CalcBallSpeed must work without a card.
float PitchingMath::CalcBallSpeedApplyStrengthValue(const TBAEPlayer& player) {
    return StrengthReduction(player.PLAYER_CARD(), 2, 3, 4);
}

float PitchingMath::CalcBallSpeed(const TBAEPlayer& player, const SIBallData* ballData,
                                  PITCHER_RELEASE pitcherRelease, bool /*bPractice*/, float& fThrowPower,
                                  float& fKMSpeed) {
    const PlayerCard* card = player.PLAYER_CARD();
    // Speeds are held in metres per hour, so this fallback is 110 km/h. It stays only when both
    // card and ball data are missing.
    float v = 110000.0f;
    if (card) {
        if (!ballData) throw std::invalid_argument("pitching math: a pitch speed needs the ball data");
        // The card's rate for this pitch blends between the table's slowest and fastest speeds,
        // which are scaled by 1000 to metres per hour.
        v = Mathf::Lerp(ballData->m_fMinSpeed * 1000.0f, ballData->m_fMaxSpeed * 1000.0f,
                        card->GetPitcherPitchRate(static_cast<int32_t>(ballData->m_UID)));
    } else if (ballData) {
        v = ballData->m_fMinSpeed * 1000.0f;
    }
    const float p = CalcBallSpeedApplyReleaseTime(pitcherRelease);
    const float f = CalcBallSpeedApplyStrengthValue(player);
    // Both losses are taken from the full speed and added, not applied one after the other. From
    // 140000, a 5 percent release loss and a 0.1 strength loss remove 7000 and 14000, leaving
    // 119000.
    const float vr = v - v * p / 100.0f - v * f;
    fKMSpeed = vr * 0.001f;
    // Only the shown speed changes unit; throw power and flight time below still use the metric
    // vr.
    if (GAME_OPTION_MANAGER::METRIC_SYSTEM() != 0) fKMSpeed /= 1.609344f;
    fThrowPower = vr * BBMath::cfPitcherThrowPowerMax / BBMath::cfThrowBallSpeedMax;
    const float adjust =
        Table<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL, "SIAdjustRuleTBL").GetData(1);  // ball speed rate
    // Dividing by 3600 turns metres per hour into metres per second, so 119000 is about 33.06 m/s
    // and 18.3 m takes about 0.554 s before the table's adjustment factor.
    return BBMath::cfPitcherThrowDistance / (vr / 3600.0f) * adjust;
}

// ---------------------------------------------------------------- quality

float PitchingMath::CalcPitcherPitchValue(const TBAEPlayer& player, int ballTypeID) {
    const NM_PITCHING_STYLE& style = Card(player).PITCHING_STYLE();
    // m_Pitch and m_Value are parallel arrays. The first slot holding the ID decides, and a pitch
    // outside the repertoire has value 0.
    for (std::size_t i = 0; i < style.m_Pitch.size(); ++i)
        if (style.m_Pitch[i] == ballTypeID) return static_cast<float>(style.m_Value[i]);
    return 0.0f;
}

// Fractions here, so CalcBallQuality can multiply by them directly. An unlisted grade costs
// nothing.
float PitchingMath::CalcBallQualityApplyReleaseTime(PITCHER_RELEASE pitcherRelease) {
    switch (pitcherRelease) {
        case PITCHER_RELEASE::ePR_PERFECT: return Rule(12) * 0.01f;
        case PITCHER_RELEASE::ePR_GOOD: return Rule(13) * 0.01f;
        case PITCHER_RELEASE::ePR_NICE: return Rule(14) * 0.01f;
        case PITCHER_RELEASE::ePR_BAD: return Rule(15) * 0.01f;
        default: return 0.0f;
    }
}

float PitchingMath::CalcBallQualityApplyStrengthValue(const TBAEPlayer& player) {
    return StrengthReduction(player.PLAYER_CARD(), 9, 10, 11);
}

float PitchingMath::CalcBallQuality(const TBAEPlayer& player, PITCHER_RELEASE pitcherRelease, int ballTypeID) {
    const float q = PlayerCard::GetStat2Rate(CalcPitcherPitchValue(player, ballTypeID));
    const float f = CalcBallQualityApplyStrengthValue(player);
    const float e = CalcBallQualityApplyReleaseTime(pitcherRelease);
    // As with speed, both losses are shares of the starting rate: 0.8 with losses of 0.1 and 0.2
    // gives 0.8 - 0.08 - 0.16 = 0.56.
    const float result = q - q * f - q * e;
    // Losses that together exceed 1 would turn the quality negative, so it stops at 0.
    return result <= 0.0f ? 0.0f : result;
}

}  // namespace ballpark
