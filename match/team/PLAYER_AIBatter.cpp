// The rules of the automatic batter: the count type, the swing decision in the zone and the quick
// simulated at-bat.
#include <stdexcept>

#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/team/PLAYER_AI.h"
#include "tables/SIBatterRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// With this many runners on base the quick at-bat is the crowded-bases table.
constexpr int32_t kCrowdedBases = 3;

}  // namespace

STRIKE_BALL_TYPE PLAYER_AI::CalcBatterStrikeZone(int32_t strikeCount, int32_t ballCount) {
    using T = STRIKE_BALL_TYPE;
    static constexpr T kOneStrike[4] = {T::eSBT_1S, T::eSBT_1S1B, T::eSBT_1S2B, T::eSBT_1S3B};
    static constexpr T kTwoStrikes[4] = {T::eSBT_2S, T::eSBT_2S1B, T::eSBT_2S2B, T::eSBT_2S3B};
    if (ballCount < 0 || ballCount > 3 || strikeCount < 0) return T::eSBT_NONE;
    if (strikeCount == 0) return static_cast<T>(ballCount);
    return strikeCount == 1 ? kOneStrike[ballCount] : kTwoStrikes[ballCount];
}

bool PLAYER_AI::CalcHitByBallCount(int32_t strikeCount, int32_t ballCount) {
    using R = BATTER_RULE;
    static constexpr R kRows[3][4] = {
        {R::eBR_NOTHING_RATE, R::eBR_1B_RATE, R::eBR_2B_RATE, R::eBR_3B_RATE},
        {R::eBR_1S_RATE, R::eBR_1S1B_RATE, R::eBR_1S2B_RATE, R::eBR_1S3B_RATE},
        {R::eBR_2S_RATE, R::eBR_2S1B_RATE, R::eBR_2S2B_RATE, R::eBR_2S3B_RATE},
    };
    if (strikeCount < 0 || strikeCount > 2 || ballCount < 0 || ballCount > 3) return false;
    const R row = kRows[strikeCount][ballCount];
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBatterRuleTBL* rules = tables ? tables->GetTable<SIBatterRuleTBL>(TBL::eTBL_SIBATTER_RULE_TBL) : nullptr;
    if (!rules) throw std::runtime_error("PLAYER_AI::CalcHitByBallCount: the batter rule table is not loaded");
    return BBMath::CalcRandomPer100(rules->GetData(row));
}

SI_RESULT PLAYER_AI::BuildSIResult(int32_t runnerCount) {
    if (runnerCount >= kCrowdedBases) {
        if (BBMath::CalcRandomPer100(50.0f))
            return BBMath::CalcRandomPer100(50.0f) ? SI_RESULT::eSI_HUTSWING_OUT : SI_RESULT::eSI_LOOKING_OUT;
        return SI_RESULT::eSI_HIT;
    }
    if (BBMath::CalcRandomPer100(25.0f))
        return BBMath::CalcRandomPer100(60.0f) ? SI_RESULT::eSI_HUTSWING_OUT : SI_RESULT::eSI_LOOKING_OUT;
    if (BBMath::CalcRandomPer100(90.0f)) return SI_RESULT::eSI_HIT;
    return BBMath::CalcRandomPer100(90.0f) ? SI_RESULT::eSI_BASE_ON_BALLS : SI_RESULT::eSI_DEAD_BALL;
}

}  // namespace ballpark
