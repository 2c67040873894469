// TBParameter, the pitch record itself: its life cycle, the path built from a release point, a stored pitch
// rebuilt from its record and the pitcher's position, and the release rates. The builders that
// read the match players and the play state are in match/team/TBParameterPlay.cpp, the swing
// builders in match/players/TBParameterBatter.cpp.
#include "match/physics/TBParameter.h"

#include <stdexcept>
#include <string>

#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIPitcherRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// The path starts 18.44 m from the plate, which lies at z = 0.
const Vector3 kPathStart{0.0f, 0.0f, 18.44f};
constexpr float kAimYFromMsg = 0.8f;

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

// ---------------------------------------------------------------- life cycle

TBParameter::TBParameter() : m_AIBuildParam(std::make_unique<AIBuildParam>()) {
    m_AttackParam.Initialize();
    m_DefenceParam.Initialize();
}

// The path is owned and freed here, while the ball-data row belongs to its table and is only
// forgotten. AI_BUILD_PARAM() makes a new object if asked again afterwards.
void TBParameter::Destroy() {
    m_PitchValueList.clear();
    m_AIBuildParam.reset();
    m_Spline.reset();
    m_BallData = nullptr;
}

// Leaves the path, the ball-data row, the km/h value and the hit position as they were. The
// release becomes ePR_NONE, although a new object starts with ePR_NICE.
void TBParameter::ClearData() {
    m_fOrigSecPrtMeter = 0.0f;
    m_fSecPrtMeter = 0.0f;
    m_fBallQuality = 0.0f;
    m_fZTime = 0.0f;
    m_fFinTime = 0.0f;
    m_v3FinPos = Vector3::zero();
    m_v3LastPos = Vector3::zero();
    m_v2PitcherHandPos = Vector2::zero();
    m_v2PitchPos = Vector2::zero();
    m_ThrowStartTime = 0;
    m_BallType = 0;
    m_BallTypeID = -1;
    m_PitcherRelease = PITCHER_RELEASE::ePR_NONE;
    m_fLHValue = 0.0f;
    m_fLRValue = 0.0f;
    m_fBatterPower = 0.0f;
    m_AttackParam.Initialize();
    m_DefenceParam.Initialize();
}

// Hands out the next slot of a fixed array, so the pointer is not the caller's to delete. After
// ClearPitchAVGIndex the same slots are given out again with their old contents; neither ClearData
// nor Destroy resets the index.
PitchValue* TBParameter::GetPitchValue() {
    if (m_PitchAVGIndex < 0 || m_PitchAVGIndex >= static_cast<int>(m_PitchvalueArray.size()))
        throw std::out_of_range("TBParameter: more than eight pitch values taken");
    return &m_PitchvalueArray[static_cast<std::size_t>(m_PitchAVGIndex++)];
}

AIBuildParam* TBParameter::AI_BUILD_PARAM() {
    if (!m_AIBuildParam) m_AIBuildParam = std::make_unique<AIBuildParam>();
    return m_AIBuildParam.get();
}

// ---------------------------------------------------------------- helpers

const SIBallData* TBParameter::FindBallData(int ballTypeID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBallDataTBL* table = tables ? tables->GetTable<SIBallDataTBL>(TBL::eTBL_BALLDTA_TBL) : nullptr;
    if (!table) throw std::runtime_error("pitch builder: the ball data table is not loaded");
    const SIBallData* row = nullptr;
    // The sign test must come before the cast, which would turn the unset id -1 into 4294967295. A
    // missing row gives null, whereas a missing table throws.
    if (ballTypeID < 0 || !table->FindFromTBL(static_cast<std::uint32_t>(ballTypeID), row)) return nullptr;
    return row;
}

Quaternion TBParameter::AimRotation(const Vector3& aimPoint, const Vector2& target) {
    return Quaternion::LookRotation(Vector3(target.x, target.y, 0.0f) - aimPoint, Vector3::up());
}

// Returns only the turned offset, so the caller adds the position. Looking from the mound to the
// plate reverses x and z: (0.5, 1.8, 1) becomes (-0.5, 1.8, -1).
Vector3 TBParameter::CalcAdvancePosition(const Vector3& position, const Vector3& target, const Vector3& offset) {
    return Quaternion::LookRotation(target - position, Vector3::up()) * offset;
}

std::unique_ptr<BBSpline> TBParameter::AimedPath(const Vector3& release, const SIBallData& ballData, float quality,
                                                 float aimY, const Vector2& target) {
    std::unique_ptr<BBSpline> path = BBMath::BuildRealSpline(release, ballData, quality);
    path->SetApplyRotate(true);
    path->StartPos(kPathStart);
    path->Rotate(AimRotation(Vector3(0.0f, aimY, 18.44f), target));
    return path;
}

// Needs the ball-data row, quality, flight time and target to be stored already; the row is
// dereferenced without a null test.
void TBParameter::BuildPath(const Vector3& release, float aimY, bool bCornerMiss) {
    m_Spline = AimedPath(release, *m_BallData, m_fBallQuality, aimY, m_v2PitchPos);
    if (bCornerMiss) {
        const Vector3 c = m_Spline->FindPosition(m_BallData->m_fCenterRate);
        // Moves the target by the miss in the opposite direction: a target x of 0.2 crossed at
        // 0.25 becomes 0.15. The stored target is overwritten, so PITCH_POS() then returns the
        // corrected aim point.
        m_v2PitchPos = m_v2PitchPos + (m_v2PitchPos - XY(c));
        m_Spline->Rotate(AimRotation(Vector3(0.0f, aimY, 18.44f), m_v2PitchPos));
    }
    // m_fSecPrtMeter serves here as the time of the whole flight up to the end rate. With a centre
    // rate of 0.9, an end rate of 1.2 and a flight of 0.6, the plate is reached at 0.45.
    m_fZTime = m_BallData->m_fCenterRate / m_BallData->m_fEndRate * m_fSecPrtMeter;
    m_fFinTime = m_fSecPrtMeter;
    // These points are sampled after the last rotation, because an earlier sample would belong to
    // a path with another aim.
    m_v2PitcherHandPos = XY(m_Spline->FindPosition(0.0f));
    m_v3FinPos = m_Spline->FindPosition(m_BallData->m_fCenterRate);
    m_v3LastPos = m_Spline->FindPosition(m_BallData->m_fEndRate);
}

// ---------------------------------------------------------------- the pitch record

TBE_TBPARAM TBParameter::BuildTBParam() const {
    TBE_TBPARAM record;
    record.BallType = m_BallType;
    record.BallTypeID = m_BallTypeID;
    record.ePitcherRelease = m_PitcherRelease;
    record.fSPMeter = m_fSecPrtMeter;
    record.fBQuality = m_fBallQuality;
    record.v2PitchPos = m_v2PitchPos;
    return record;
}

void TBParameter::BuildFromRecord(const TBE_TBPARAM& param, const Vector3& pitcherPosition, PITCHER_HAND hand) {
    m_BallType = param.BallType;
    m_BallTypeID = param.BallTypeID;
    m_PitcherRelease = param.ePitcherRelease;
    m_fSecPrtMeter = param.fSPMeter;
    m_fBallQuality = param.fBQuality;
    m_v2PitchPos = param.v2PitchPos;
    // The record's fields are already stored at this point, so a failed lookup leaves the new
    // values beside the previous path.
    m_BallData = FindBallData(m_BallTypeID);
    if (!m_BallData) throw std::runtime_error("pitch record: no ball data for pitch type " + std::to_string(m_BallTypeID));
    const Vector3 release =
        pitcherPosition + CalcAdvancePosition(kPathStart, Vector3::zero(), BBMath::GetThrowPos(hand));
    // No corner correction here: BuildTBParam saves the target as BuildPath left it, so a
    // corrected pitch would otherwise be shifted twice.
    BuildPath(release, kAimYFromMsg, false);
}

// ---------------------------------------------------------------- home-run derby

float TBParameter::CalcDerbyBallQuality(DB_BALL_SPEED eSpeed) {
    switch (eSpeed) {
        case DB_BALL_SPEED::eDBS_NORMAL: return Random::Range(0.3f, 0.7f);
        case DB_BALL_SPEED::eDBS_SLOW: return Random::Range(0.2f, 0.5f);
        default: return Random::Range(0.5f, 0.9f);
    }
}

// ---------------------------------------------------------------- release

float TBParameter::CalcPitchRateValue() const {
    int row = -1;
    switch (m_PitcherRelease) {
        case PITCHER_RELEASE::ePR_BAD: row = 48; break;
        case PITCHER_RELEASE::ePR_NICE: row = 47; break;
        case PITCHER_RELEASE::ePR_GOOD: row = 46; break;
        case PITCHER_RELEASE::ePR_PERFECT: row = 45; break;
        // A release without a grade returns before the tables are touched, so it works even when
        // they are not loaded.
        default: return 0.0f;
    }
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIPitcherRuleTBL* rules = tables ? tables->GetTable<SIPitcherRuleTBL>(TBL::eTBL_SIPITCHER_RULE_TBL) : nullptr;
    if (!rules) throw std::runtime_error("pitch builder: the pitcher rule table is not loaded");
    // The rule is stored in percent: 85 becomes 0.85.
    return rules->GetData(row) * 0.01f;
}

// Rescales the part of r above the grade's threshold to the range 0 to 1: with a threshold of 0.6,
// r = 0.9 gives 0.75, and r at or below 0.6 gives 0. Without a grade the threshold is 0 and a
// positive r comes back unchanged.
float TBParameter::CalcPitchRateFromRelease(float r) const {
    const float v = CalcPitchRateValue();
    return r > v ? (r - v) / (1.0f - v) : 0.0f;
}

}  // namespace ballpark
