#pragma once
// The pitched ball: follows the current pitch's path by its own clock.
//
//     ball->Initialize(*R27_GLOBAL::TB_PARAM(), BALL_UPDATE_TYPE::e_BUT_OUTSIDE);
//     while (ball->ForceUpdate(step)) { ... ball->GetPosition() ... }
//
// The clock runs from Initialize until it passes the flight time; then it stops (and reads 0) and
// the ball stays at the last point it was placed on. In e_BUT_NORMAL the ball advances itself once
// per fixed step by the fixed step, so its speed does not depend on the frame rate.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "match/physics/BALL_UPDATE_TYPE.h"
#include "match/physics/BBSpline.h"
#include "match/physics/BObject.h"

namespace ballpark {

class TBParameter;
class SIBallData;


class BBPithcerThrowBall : public Cloneable<BBPithcerThrowBall>, public BObject {
public:
    BBPithcerThrowBall() = default;
    BBPithcerThrowBall(const BBPithcerThrowBall&) = default;

    // Starts the ball on the current pitch and puts it on the path start.
    void Initialize(const TBParameter& tbParam, BALL_UPDATE_TYPE eUpdateType);
    // Starts the ball on a path built here from ball data (the ball is not moved).
    void Initialize(const Vector3& v3StartPos, const Vector3& v3ReleasePos, const Quaternion& Rot,
                    const SIBallData& ballData, float fBallQuality, float fSecMeter, BALL_UPDATE_TYPE eUpdateType);

    // Advances the clock and moves the ball; false once the flight is over or when not running.
    bool ForceUpdate(float fDeltaTime);

    // Path point at rate fTime / flight time x end rate, the rate clamped to [0, 1].
    Vector3 GetPosition(float fTime) const;
    float GetPitchRate() const;
    float GetPitchZeroRate() const;

    void SetScale();
    void SetDustState(PITCHER_RELEASE ePitcher);
    void Clear();
    void RetriveMaterial();
    void UpdateMaterial2Signal();
    void UpdateMaterial2NoSignal();
    void Retrive4LineRender(LineRenderer* line);

    BBSpline* SPLINE() const { return m_Spline; }
    float SecPerMeter() const { return m_fSecPrtMeter; }
    float ZeroPosTIme() const { return m_fZeroPosTIme; }
    const Vector3& FINAL_POS() const { return m_v3FinPos; }
    float CUR_TIME() const { return m_Timer.TIME(); }
    bool BACTIVE() const { return m_Timer.ACTIVE(); }
    BALL_UPDATE_TYPE UPDATE_TYPE() const { return m_eUpdateType; }
    // The colour last given to the material's "_Color".
    const Color& MATERIAL_COLOR() const { return m_Color; }

    // BObject
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return GetPosition(CUR_TIME()); }
    GameObject* GetBaseObject() override { return gameObject(); }

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    BBSpline* m_Spline = nullptr;
    CustomTimer m_Timer;
    float m_fSecPrtMeter = 0.0f;
    float m_fZeroPosTIme = 0.0f;
    Vector3 m_v3FinPos = Vector3::zero();
    float m_fEndRate = 0.0f;
    BALL_UPDATE_TYPE m_eUpdateType = BALL_UPDATE_TYPE::e_BUT_NORMAL;
    Ref<GameObject> BShadow;
    float m_fZeroScale = 0.2f;
    float m_fMaxScale = 0.3f;
    Ref<Transform> m_DustParticle;
    Ref<Renderer> m_MRenderer;
    std::shared_ptr<Material> m_Material;
    Vector3 m_v3LastPos = Vector3::zero();
    bool m_bApplyColor = false;
    bool m_isColorApplied = false;
    float m_fZoneStart = 1.5f;
    float m_fZoneEnd = -0.9f;
    Vector3 m_vScale_ball{1.05f, 1.05f, 1.05f};
    Vector3 m_vScale_level{1.05f, 1.05f, 1.05f};
    Vector3 m_v3Pos = Vector3::zero();
    Vector3 m_vScale = Vector3::zero();
    float t_fRate = 0.0f;
    float t_fScale = 0.0f;

private:
    // The per-step work after the clock moved: shadow and zone tint.
    void UpdateShadowAndTint();

    Color m_Color = Color::white();
    // The path built by the raw Initialize (the pitch state's path is borrowed instead).
    std::shared_ptr<BBSpline> m_OwnSpline;
};

}  // namespace ballpark
