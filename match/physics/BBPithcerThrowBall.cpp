/*
 * Flies a pitched ball along a spline by its own clock and keeps its shadow, tint, size and dust
 * in step. Either Initialize sets the path, flight time and rates and starts the clock;
 * ForceUpdate then advances it and places the ball. FixedUpdate makes that call itself in
 * e_BUT_NORMAL, while in other modes the owner must do so and FixedUpdate handles just shadow and
 * tint. m_Spline points either to a path borrowed from the TBParameter, which must outlive its use
 * here, or to the one held in m_OwnSpline.
 */
#include "match/physics/BBPithcerThrowBall.h"

#include "data/LeagueInfoManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/AimPlayState.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {
constexpr float kShadowY = 0.04f;
constexpr int kZoneStartRow = 37;  // eSRD_HZONE_START
constexpr int kZoneEndRow = 38;    // eSRD_HZONE_END

// The clock time at which the ball is placed on the centre rate: the path rate runs from 0 to the end
// rate over the flight time, so the centre rate is reached at centre / end of the flight time.
float ZonePlaneTime(float centerRate, float endRate, float flightTime) {
    // With a centre rate of 0.9, an end rate of 1.2 and a flight of 0.6 s, the ball is there at
    // 0.9 / 1.2 * 0.6 = 0.45 s.
    if (endRate > 0.0f) return centerRate / endRate * flightTime;
    // Without a usable end rate the division is skipped and the centre rate is taken directly as a
    // share of the flight time.
    return centerRate * flightTime;
}
}  // namespace

void BBPithcerThrowBall::Initialize(const TBParameter& tbParam, BALL_UPDATE_TYPE eUpdateType) {
    m_OwnSpline.reset();
    m_Spline = tbParam.SPLINE();
    m_fSecPrtMeter = tbParam.SPEED();
    m_Timer.ACTIVE(true);
    m_Timer.TIME(0.0f);
    const SIBallData* ballData = tbParam.BALL_DATA();
    // Without ball data both rates are 0, which holds the ball at the path start for the whole
    // flight.
    const float centerRate = ballData ? ballData->m_fCenterRate : 0.0f;
    m_fEndRate = ballData ? ballData->m_fEndRate : 0.0f;
    m_fZeroPosTIme = ZonePlaneTime(centerRate, m_fEndRate, m_fSecPrtMeter);
    m_v3FinPos = m_Spline ? m_Spline->FindPosition(centerRate) : Vector3::zero();
    m_eUpdateType = eUpdateType;
    // A step of 0 places the ball on the path start. It has to follow the path, flight time and
    // end rate, which GetPosition reads. If the flight time is 0, this call already stops the
    // clock.
    ForceUpdate(0.0f);
    // Tinting is off after this, so whoever wants it must set m_bApplyColor again for the new
    // pitch.
    m_bApplyColor = false;
    UpdateMaterial2NoSignal();
    SetScale();
}

void BBPithcerThrowBall::Initialize(const Vector3& v3StartPos, const Vector3& v3ReleasePos, const Quaternion& Rot,
                                    const SIBallData& ballData, float fBallQuality, float fSecMeter,
                                    BALL_UPDATE_TYPE eUpdateType) {
    m_OwnSpline = BBMath::BuildRealSpline(v3ReleasePos, ballData, fBallQuality);
    // The assignment above may have freed the path m_Spline pointed to, so it is redirected before
    // any use. A copied ball shares m_OwnSpline, which keeps its m_Spline valid when the original
    // builds another path.
    m_Spline = m_OwnSpline.get();
    if (m_Spline) {
        m_Spline->SetApplyRotate(true);
        m_Spline->StartPos(v3StartPos);
        m_Spline->Rotate(Rot);
    }
    m_v3LastPos = v3StartPos;
    m_fSecPrtMeter = fSecMeter;
    m_fZeroPosTIme = ZonePlaneTime(ballData.m_fCenterRate, ballData.m_fEndRate, fSecMeter);
    m_Timer.ACTIVE(true);
    m_Timer.TIME(0.0f);
    m_v3FinPos = m_Spline ? m_Spline->FindPosition(ballData.m_fCenterRate) : Vector3::zero();
    m_fEndRate = ballData.m_fEndRate;
    m_eUpdateType = eUpdateType;
    SetScale();
}

bool BBPithcerThrowBall::ForceUpdate(float fDeltaTime) {
    if (!m_Timer.ACTIVE()) return false;
    m_Timer.TIME(m_Timer.TIME() + fDeltaTime);
    // The step that reaches or passes the flight time does not move the ball. With a flight of 0.5
    // s and steps of 0.2 s it is placed at 0.2 and 0.4, and the third step ends the flight.
    if (m_fSecPrtMeter > m_Timer.TIME()) {
        if (Transform* t = transform()) t->position(GetPosition(m_Timer.TIME()));
        return true;
    }
    m_Timer.ACTIVE(false);  // stopping zeroes the clock; the ball stays where it was placed
    return false;
}

Vector3 BBPithcerThrowBall::GetPosition(float fTime) const {
    if (!m_Spline) return Vector3::zero();
    // A zero flight time (a cleared ball) gives a non-finite rate: read it as the path start.
    float rate = fTime / m_fSecPrtMeter * m_fEndRate;
    // Only NaN differs from itself, so this catches 0 / 0. An infinite rate is left to Clamp01.
    if (!(rate == rate)) rate = 0.0f;
    return m_Spline->FindPosition(Mathf::Clamp01(rate));
}

// The share of the flight time used up, without the end rate. Once the flight is over the clock
// reads 0, so this returns to 0 rather than staying at 1.
float BBPithcerThrowBall::GetPitchRate() const { return CUR_TIME() / m_fSecPrtMeter; }

// Reaches 1 when the ball is at the centre rate and goes above 1 behind it.
float BBPithcerThrowBall::GetPitchZeroRate() const { return CUR_TIME() / m_fZeroPosTIme; }

void BBPithcerThrowBall::SetScale() {
    Transform* t = transform();
    if (!t) return;
    // While the user's own team bats, the ball takes the size of the highest league reached.
    const MatchContext* context = PLAY_CONTEXT();
    const AimPlayState* play = context ? context->aimState : nullptr;
    if (play && play->MyTeamBats()) {
        TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
        const LeagueInfoManager* league = TINFO::league_info();
        // Levels count from 1 and rows from 0, so level 3 reads row 2. If a table, the league info
        // or the row is absent, the default size below is used.
        const MATCH_GRADE_DATA* row =
            grades && league ? grades->GetData(static_cast<uint8_t>(league->MaxLegueLevel() - 1)) : nullptr;
        if (row) {
            m_vScale_level = Vector3(row->m_fBallSize, row->m_fBallSize, row->m_fBallSize);
            t->localScale(m_vScale_level);
            return;
        }
    }
    t->localScale(m_vScale_ball);
}

void BBPithcerThrowBall::SetDustState(PITCHER_RELEASE ePitcher) {
    Transform* dust = m_DustParticle.get();
    if (!dust) return;
    const bool show = ePitcher == PITCHER_RELEASE::ePR_GOOD || ePitcher == PITCHER_RELEASE::ePR_PERFECT;
    dust->gameObject()->SetActive(show);
}

void BBPithcerThrowBall::Clear() {
    m_Spline = nullptr;
    m_OwnSpline.reset();
    // The path and flight time are dropped together, but the transform is not touched, so the ball
    // stays where it was last drawn.
    m_fSecPrtMeter = 0.0f;
    m_Timer.ACTIVE(false);
    m_fZeroPosTIme = 0.0f;
    m_v3FinPos = Vector3::zero();
    m_bApplyColor = false;
    UpdateMaterial2NoSignal();
}

void BBPithcerThrowBall::RetriveMaterial() {
    Renderer* renderer = m_MRenderer.get();
    m_Material = renderer ? renderer->sharedMaterial() : nullptr;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    // Without the rule table the zone limits keep their initial values from the class.
    if (rules) {
        m_fZoneStart = rules->GetData(kZoneStartRow);
        m_fZoneEnd = rules->GetData(kZoneEndRow);
    }
}

void BBPithcerThrowBall::UpdateMaterial2Signal() {
    m_Color = Color::red();
    m_isColorApplied = true;
}

void BBPithcerThrowBall::UpdateMaterial2NoSignal() {
    m_Color = Color::white();
    m_isColorApplied = false;
}

void BBPithcerThrowBall::Retrive4LineRender(LineRenderer* line) {
    if (!line || !m_Spline) return;
    const auto& list = m_Spline->BuildVertexList();
    // The count has to be set first, because SetPosition fills points that already exist.
    line->positionCount(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) line->SetPosition(static_cast<int>(i), list[i]);
}

void BBPithcerThrowBall::Start() {
    RetriveMaterial();
    // The dust stays hidden until SetDustState shows it for a good or perfect release.
    if (Transform* dust = m_DustParticle.get()) dust->gameObject()->SetActive(false);
}

void BBPithcerThrowBall::FixedUpdate() {
    if (!m_Timer.ACTIVE()) return;
    if (m_eUpdateType == BALL_UPDATE_TYPE::e_BUT_NORMAL) ForceUpdate(Time::fixedDeltaTime());
    UpdateShadowAndTint();
}

void BBPithcerThrowBall::UpdateShadowAndTint() {
    const Vector3 ball = transform()->position();
    if (GameObject* shadow = BShadow.get()) {
        // Once the ball drops below the shadow's height, the shadow is put at y = -1, under the
        // ground, instead of above the ball.
        m_v3Pos = Vector3(ball.x, ball.y < kShadowY ? -1.0f : kShadowY, ball.z);
        shadow->transform()->position(m_v3Pos);
        t_fRate = m_Timer.TIME() / m_fSecPrtMeter;
        // The shadow shrinks over the flight: with the initial scales 0.3 and 0.2 it is 0.25 at
        // half time.
        t_fScale = Mathf::Lerp(m_fMaxScale, m_fZeroScale, t_fRate);
        m_vScale = Vector3(t_fScale, t_fScale, t_fScale);
        shadow->transform()->localScale(m_vScale);
    }
    if (m_bApplyColor) {
        // The ball flies toward smaller z, so the zone's start is the larger limit. With the
        // initial limits 1.5 and -0.9, z = 0 is inside and z = 2 is not. m_isColorApplied makes
        // the colour change just on entering and on leaving.
        const bool inZone = ball.z >= m_fZoneEnd && ball.z <= m_fZoneStart;
        if (inZone && !m_isColorApplied) UpdateMaterial2Signal();
        else if (!inZone && m_isColorApplied) UpdateMaterial2NoSignal();
    }
}

void BBPithcerThrowBall::OnDestroy() { m_Material.reset(); }

}  // namespace ballpark
