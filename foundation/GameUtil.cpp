// GameUtil: the conversions between enumerations and values, the shuffles and the stepping helpers.
#include "foundation/GameUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/context/EngineContext.h"

namespace ballpark {

// Converts enumeration values and raw numbers into the indices, angles and levels other code works
// with, and steps values toward a target. The conversions are stateless switches and range checks
// in which an unlisted value falls to a default. Only the shuffle generator is state: it sits in
// the current engine context, so each context draws its own sequence. RandomMaker creates it on
// first use with a fixed seed and SetRandomMakerSeed replaces it, so a chosen seed affects only
// the shuffles that follow it.
GameUtil::State& GameUtil::S() { return EngineContext::Current().Get<State>(); }

namespace {

constexpr int kDefaultRandomMakerSeed = 1;

// fmod keeps the sign of its input, so -30 stays -30 and needs a full turn added to become 330.
float ToCircle(float angle) {
    float value = std::fmod(angle, 360.0f);
    if (value < 0.0f) value += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside [0, 360), so
    // it is folded to 0.
    return value >= 360.0f ? 0.0f : value;
}

}  // namespace

// ---- conversions ----

std::int32_t GameUtil::ConvertDefRole2AiRole(DEF_POSITION def) {
    switch (def) {
        case DEF_POSITION::ePDP_CATCHER: return 0;
        case DEF_POSITION::ePDP_PITCHER:
        case DEF_POSITION::ePDP_SUB_PITCHER: return 1;
        // The remaining positions move down by one, so 3 becomes 2 and 9 becomes 8, following
        // catcher 0 and pitcher 1.
        default: return static_cast<std::int32_t>(def) - 1;
    }
}

bool GameUtil::CheckBatterWithPosition(DEF_POSITION pos, PLAYER_SUB_POSITION /*sub*/) {
    const int value = static_cast<int>(pos);
    return (value >= 0 && value <= 9 && pos != DEF_POSITION::ePDP_PITCHER) || pos == DEF_POSITION::ePDP_SUB_BATTER;
}

// Where the two hands differ, their angles mirror each other around -90 and add up to -180, for
// example -35 and -145. Keep that when changing one side.
float GameUtil::GetPitchRot(bool bLeftPitcher, PLAYER_PITCH pitch) {
    switch (pitch) {
        case PLAYER_PITCH::eP_PITCH2: return bLeftPitcher ? -30.0f : -150.0f;
        case PLAYER_PITCH::eP_PITCH3: return bLeftPitcher ? -35.0f : -145.0f;
        case PLAYER_PITCH::eP_PITCH4:
        case PLAYER_PITCH::eP_PITCH5:
        case PLAYER_PITCH::eP_PITCH8: return -90.0f;
        case PLAYER_PITCH::eP_PITCH6: return bLeftPitcher ? -105.0f : -75.0f;
        case PLAYER_PITCH::eP_PITCH7: return bLeftPitcher ? -150.0f : -30.0f;
        default: return 0.0f;
    }
}

std::int32_t GameUtil::GetDefMotionIndex(PLAYER_HAND hand) {
    switch (hand) {
        case PLAYER_HAND::ePH_LTRH:
        case PLAYER_HAND::ePH_LTLH:
        case PLAYER_HAND::ePH_LTBH: return 100001;
        default: return 100000;
    }
}

std::int32_t GameUtil::GetTwistValue(PLAYER_PITCH pitch) {
    switch (pitch) {
        case PLAYER_PITCH::eP_PITCH3: return 3;
        case PLAYER_PITCH::eP_PITCH4: return 4;
        case PLAYER_PITCH::eP_PITCH5: return 3;
        case PLAYER_PITCH::eP_PITCH6: return 3;
        default: return 2;
    }
}

std::uint8_t GameUtil::GetPitcherFormType(PITCHER_HAND pHand) {
    const int value = static_cast<int>(pHand);
    if (value < 1 || value > 5) return 0;
    // Values 1 to 5 give 1, 2, 0, 1, 2. A result of 0 therefore stands for value 3 as well as for
    // anything out of range.
    return static_cast<std::uint8_t>(value % 3);
}

PITCHER_HAND GameUtil::GetPitcherHandType(PITCHER_HAND pHand) {
    const int value = static_cast<int>(pHand);
    // Reads the hand from the same value that GetPitcherFormType reduces to a form: 4 gives the
    // left hand here and form 1 there.
    return value >= 3 && value <= 5 ? PITCHER_HAND::ePH_LP_OVER : PITCHER_HAND::ePH_RP_OVER;
}

std::int32_t GameUtil::ConvertFormation(DEF_FORMATION eDformation) {
    switch (eDformation) {
        case DEF_FORMATION::eDF_F_SHIFT: return 1;
        case DEF_FORMATION::eDF_B_SHIFT: return 2;
        case DEF_FORMATION::eDF_R_SHIFT: return 3;
        case DEF_FORMATION::eDF_L_SHIFT: return 4;
        default: return 0;
    }
}

// The inverse of ConvertFormation; change both together. Index 0 and unknown indices give the
// normal formation.
DEF_FORMATION GameUtil::ConvertFormationType(std::int32_t index) {
    switch (index) {
        case 1: return DEF_FORMATION::eDF_F_SHIFT;
        case 2: return DEF_FORMATION::eDF_B_SHIFT;
        case 3: return DEF_FORMATION::eDF_R_SHIFT;
        case 4: return DEF_FORMATION::eDF_L_SHIFT;
        default: return DEF_FORMATION::eDF_NORMAL;
    }
}

std::uint8_t GameUtil::GetMyTeamPitcherBallCourseLevel(std::uint8_t curLevel) {
    if (curLevel < 10) return 1;
    return curLevel < 20 ? 2 : 3;
}

std::uint8_t GameUtil::GetMyTeamPitcherBallMixLevel(std::uint8_t curLevel) { return GetMyTeamPitcherBallCourseLevel(curLevel); }

// 10000007 gives 7. The subtraction is unsigned, so an id below the base wraps to a very large
// number.
std::uint32_t GameUtil::GetLogoIDFromTeamUID(std::uint32_t teamUID) { return teamUID - 10000000u; }

// ---- shuffles ----

void GameUtil::SetRandomMakerSeed(int seed) { S().m_RandomMaker = std::make_unique<SystemRandom>(seed); }

SystemRandom& GameUtil::RandomMaker() {
    if (!S().m_RandomMaker) S().m_RandomMaker = std::make_unique<SystemRandom>(kDefaultRandomMakerSeed);
    // The reference dies when SetRandomMakerSeed replaces the generator, so fetch it again for
    // each draw, as the shuffles do.
    return *S().m_RandomMaker;
}

// ---- Utilities ----

float Utilities::MoveToTargetValue(float af_CurrentValue, float af_TargetValue, float af_Amount) {
    // The sign of the amount is dropped because the comparison below picks the direction. From 3
    // toward 5 by 4 gives 5, not 7.
    const float amount = std::fabs(af_Amount);
    if (af_CurrentValue < af_TargetValue) return std::min(af_CurrentValue + amount, af_TargetValue);
    if (af_CurrentValue > af_TargetValue) return std::max(af_CurrentValue - amount, af_TargetValue);
    return af_TargetValue;
}

float Utilities::MoveToTargetAngle(float af_CurrentValue, float af_TargetValue, float af_Amount) {
    const float current = ToCircle(af_CurrentValue);
    float target = ToCircle(af_TargetValue);
    // Moves the target by a full turn when the direct way is longer than half a circle. From 350
    // to 10 the target becomes 370, and a step of 15 reaches 365, which ToCircle returns as 5. At
    // exactly 180 apart the target stays where it is.
    if (current - target > 180.0f) {
        target += 360.0f;
    } else if (current - target < -180.0f) {
        target -= 360.0f;
    }
    return ToCircle(MoveToTargetValue(current, target, af_Amount));
}

}  // namespace ballpark
