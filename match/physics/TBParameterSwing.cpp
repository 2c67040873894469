// TBParameter, swing half: the contact scales of the pitch's release and the swing mode, the hit
// zone, and the batted ball launched from the hit values. The swing builders, which turn a batter's
// swing at the pitch into those hit values, are in match/players/TBParameterBatter.cpp.
#include <stdexcept>

#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/TBParameter.h"
#include "tables/SIBatterRuleTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using RD = SI_RULE_DEFINE;

float Rule(RD row) { return BBMath::RuleTable().GetData(row); }

// Looks the table up on each call. A missing manager and a missing table both end in this
// exception, so callers use the reference without a null check.
const SIBatterRuleTBL& BatterRules() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBatterRuleTBL* table = tables ? tables->GetTable<SIBatterRuleTBL>(TBL::eTBL_SIBATTER_RULE_TBL) : nullptr;
    if (!table) throw std::runtime_error("swing: the table SIBatterRuleTBL is not loaded");
    return *table;
}

// Takes z at the ball's own current time, so the answer follows CUR_TIME.
float BallDepth(const BBPithcerThrowBall& ball) { return ball.GetPosition(ball.CUR_TIME()).z; }

}  // namespace

// The four named releases read the batter rules and so throw when that table is not loaded; any
// other value gives the neutral 1.0 without touching it.
float TBParameter::CalcContactScaleByPitcherRelease(PITCHER_RELEASE ePRelease) {
    switch (ePRelease) {
        case PITCHER_RELEASE::ePR_BAD: return BatterRules().GetData(BATTER_RULE::eBT_CONTACT_SCALE_BY_RELEASE_BAD);
        case PITCHER_RELEASE::ePR_NICE: return BatterRules().GetData(BATTER_RULE::eBT_CONTACT_SCALE_BY_RELEASE_NICE);
        case PITCHER_RELEASE::ePR_GOOD: return BatterRules().GetData(BATTER_RULE::eBT_CONTACT_SCALE_BY_RELEASE_GOOD);
        case PITCHER_RELEASE::ePR_PERFECT:
            return BatterRules().GetData(BATTER_RULE::eBT_CONTACT_SCALE_BY_RELEASE_PERFECT);
        default: return 1.0f;
    }
}

// The bunt modes take their scale from the rule-define table, not the batter rules; any other mode
// leaves contact unscaled.
float TBParameter::CalcContactScaleBySwingMode(BATTER_SWING_MODE eSwingMode) {
    switch (eSwingMode) {
        case BATTER_SWING_MODE::eBST_BUNT_SWING: return Rule(RD::eSRD_BUNT_MODE_CONTACT_SCALE);
        case BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING: return Rule(RD::eSRD_SUDDEN_BUNT_MODE_CONTACT_SCALE);
        case BATTER_SWING_MODE::eBST_BUNT_RETURN_SWING: return Rule(RD::eSRD_BUNT_RETURN_MODE_CONTACT_SCALE);
        default: return 1.0f;
    }
}

float TBParameter::BallSpeedKMH() const {
    // The factor is kilometres per mile, so despite its name the field is treated as miles per
    // hour: a stored 90 returns about 144.8 under a nonzero metric setting and 90 otherwise.
    if (GAME_OPTION_MANAGER::METRIC_SYSTEM() != 0)
        return static_cast<float>(static_cast<double>(m_fBAllKM) * 1.609344);
    return m_fBAllKM;
}

// A null ball counts as out of range.
bool TBParameter::CheckHitRange(const BBPithcerThrowBall* pThrowBall) {
    return pThrowBall && CheckHitRangeAt(BallDepth(*pThrowBall));
}

bool TBParameter::CheckHitRangeAt(float z) {
    const float start = Rule(RD::eSRD_HZONE_START);
    if (z > start) return false;
    if (z < start) return true;
    return z > Rule(RD::eSRD_HZONE_END);
}

// Keep the order: the hit values go in after Initialize and before BuildBall.
void TBParameter::BuildPhysicParameter(BBHitBall& hitBall) const {
    hitBall.Initialize();
    hitBall.BLHDegree(m_fLHValue);
    hitBall.BLRDegree(m_fLRValue);
    hitBall.BHitPos(m_v3HitPos);
    hitBall.BForce(m_fBatterPower);
    hitBall.BEForce(m_v3EForce);
    hitBall.BuildBall(false);
}

// Forces a hit from the same position, angles and power that BuildPhysicParameter uses; m_v3EForce
// is not passed on.
void TBParameter::BuildSimulationCase() {
    m_AttackParam.SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
    m_AttackParam.SWING_RESULT(CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT);
    m_AttackParam.SetForceHit(m_v3HitPos, m_fLHValue, m_fLRValue, m_fBatterPower);
}

}  // namespace ballpark
