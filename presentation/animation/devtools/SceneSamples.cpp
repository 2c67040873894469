/*
 * Small, separate components for trying out one piece of motion, input or drawing each, sharing no
 * state with one another. The handlers prepare state that later steps use: StartMove sets the end
 * point and duration that RepositionSample's Update plays out, and OnPress sets the reference
 * angles OnDrag measures from. BatSample, SmoothRSampling and LineView look up or choose in Start
 * the object that later calls work on. EllipseSample and ViewSkeleton instead read the scene's
 * transforms anew on each pass. Most scene references are tested before use, and a missing one
 * skips the work that needs it.
 */
#include "presentation/animation/devtools/SceneSamples.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/log/Console.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Gizmos.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/players/SmoothRotator.h"
#include "presentation/camera/CameraShake.h"
#include "tables/SIRepositionTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

// ---- RepositionSample ----

Vector3 RepositionSample::RunEnd(const Vector3& start, const Vector3& target, float startDist) {
    // With the target 10 m away and a start distance of 2 m the run ends 8 m along the line, and
    // RunTime then gives 1.08 s.
    return start + (target - start).normalized() * (Vector3::Distance(start, target) - startDist);
}

float RepositionSample::RunTime(const Vector3& start, const Vector3& end) {
    return Vector3::Distance(start, end) * 0.01f * 13.5f;
}

void RepositionSample::Start() { R27_GLOBAL::Initilaize(); }

// Looks the row up before touching any run state, so a failed lookup leaves a run already under
// way as it was.
bool RepositionSample::OnRepositionMove() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* table = tables ? tables->GetTable<SIRepositionTBL>(TBL::eTBL_SIREPOSITION_TBL) : nullptr;
    const SIRepositionData* row = nullptr;
    if (!table || !table->FindFromTBL(kRepositionRow, row)) {
        engine::Console::LogError("RepositionSample: no reposition row " + std::to_string(kRepositionRow));
        return false;
    }
    engine::Console::LogError(" 시작거리 = " + engine::Format("{0}", row->GetStartDist()));
    StartMove(row->GetStartDist());
    return true;
}

void RepositionSample::StartMove(float startDist) {
    m_MoveTimer.ACTIVE(true);
    if (engine::Animator* animator = m_Player.get()) animator->Play(engine::Animator::StringToHash(m_Run));
    // The end point comes first because the duration is measured to it, not to the target.
    v3FinPos = RunEnd(v3StartPos, v3TargetPos, startDist);
    m_fMoveTime = RunTime(v3StartPos, v3FinPos);
    if (engine::Animator* animator = m_Player.get()) {
        Transform* t = animator->transform();
        t->position(v3StartPos);
        // The look point takes the figure's own height, so he turns level even when the target is
        // higher or lower. The position must be set before this, as both the height and the
        // direction depend on it.
        t->LookAt(Vector3(v3TargetPos.x, t->position().y, v3TargetPos.z));
    }
}

void RepositionSample::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) engine::Time::timeScale(0.2f);
    if (engine::Input::GetKeyDown(engine::KeyCode::F2)) engine::Time::timeScale(1.0f);
    if (!m_MoveTimer.ACTIVE()) return;
    m_MoveTimer.TIME(m_MoveTimer.TIME() + engine::Time::deltaTime());
    engine::Animator* animator = m_Player.get();
    if (!animator) return;
    // A run of no length has m_fMoveTime 0 and goes straight to the arrival, which also keeps the
    // division from a zero.
    if (m_MoveTimer.TIME() < m_fMoveTime) {
        animator->transform()->position(Vector3::Lerp(v3StartPos, v3FinPos, m_MoveTimer.TIME() / m_fMoveTime));
        return;
    }
    // The run ended at v3FinPos, so this step moves the figure over the remaining start distance
    // at once, together with the change to the arrival state.
    animator->transform()->position(v3TargetPos);
    animator->Play(engine::Animator::StringToHash(kArriveState));
    m_MoveTimer.ACTIVE(false);
}

// ---- BatSample ----

float BatSample::BatRoll(const Vector2& point, bool bLeft) {
    const float t = std::clamp((point.y - 0.42f) / 0.66f, 0.0f, 1.0f);
    const float roll = 20.0f * (1.0f - t);
    return bLeft ? roll : -roll;
}

// Each axis is held on its own, so (0.4, 0.3) becomes (0.26, 0.42). The height range is the one
// BatRoll scales over.
Vector2 BatSample::CropStrikeZone(const Vector2& point) {
    return Vector2(std::clamp(point.x, -0.26f, 0.26f), std::clamp(point.y, 0.42f, 1.08f));
}

void BatSample::Start() {
    if (GameObject* bat = m_BatL.get()) bat->SetActive(m_bLeft);
    if (GameObject* bat = m_BatR.get()) bat->SetActive(!m_bLeft);
    // OnStickChange and ApplyBatRotate work on this reference and do nothing while it is empty.
    // Changing m_bLeft afterwards doesn't switch the bat.
    m_ActiveBat = m_bLeft ? m_BatL : m_BatR;
}

void BatSample::OnShowStick() {
    RectTransform* knob = m_Stick.get();
    if (!knob) return;
    const RectTransform* area = m_BasePanel.get();
    const Vector3 pointer = engine::Input::mousePosition();
    Vector2 local;
    if (area && area->ContainsScreenPoint(Vector2(pointer.x, pointer.y)) &&
        area->ScreenPointToLocalPoint(Vector2(pointer.x, pointer.y), local)) {
        const Vector2 size(area->rect().width, area->rect().height);
        const Vector2 pivot = area->pivot();
        // The local point is measured from the area's pivot and is shifted here to count from its
        // centre. With the pivot at the left edge and a width of 200, a local x of 150 becomes 50.
        const Vector2 fromCentre(local.x + (pivot.x - 0.5f) * size.x, local.y + (pivot.y - 0.5f) * size.y);
        Transform* t = knob->transform();
        t->localPosition(Vector3(fromCentre.x, fromCentre.y, t->localPosition().z));
    }
    // Runs for a pointer outside the area as well; the knob then appears where it last stood.
    knob->gameObject()->SetActive(true);
}

void BatSample::OnHideStick() {
    if (RectTransform* stick = m_Stick.get()) stick->gameObject()->SetActive(false);
}

void BatSample::OnStickChange(const Vector2& stick) {
    GameObject* bat = m_ActiveBat.get();
    if (!bat) return;
    const Vector3 at = bat->transform()->position();
    // The stick value is an absolute offset and doesn't add up over calls: (0.1, 0.2) puts the bat
    // at x 0.1, y 0.95. Depth is kept.
    bat->transform()->position(Vector3(stick.x, 0.75f + stick.y, at.z));
}

void BatSample::ApplyBatRotate(const Vector2& point, bool bLeft) {
    if (GameObject* bat = m_ActiveBat.get())
        bat->transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, BatRoll(point, bLeft)));
}

void BatSample::ZoneCrop() {
    GameObject* crop = m_CropObject.get();
    GameObject* target = m_TargetObject.get();
    if (!crop || !target) return;
    const Vector3 at = target->transform()->position();
    const Vector2 held = CropStrikeZone(Vector2(at.x, at.y));
    // The marker shows the held point on the plane z = 0, whatever the target's depth.
    crop->transform()->position(Vector3(held.x, held.y, 0.0f));
}

void BatSample::OnCameraShake() {
    if (GameObject* camera = m_Camera.get())
        if (CameraShake* shake = camera->GetComponent<CameraShake>()) shake->PlayShake();
}

// ---- MouseSpinObject ----

namespace {

// Degrees counted from the x axis; atan2 takes y first and keeps the quadrant.
float AngleOf(const Vector2& v) { return std::atan2(v.y, v.x) * 57.29578f; }

}  // namespace

// Must come before a drag. It stores the pointer's angle less that of the object's right axis, and
// takes the last angle as the new start so that a second drag goes on from where the first ended.
void MouseSpinObject::OnPress(const Vector2& pointer, const Vector2& objectOnScreen) {
    const Vector3 right = transform()->right();
    baseAngle = AngleOf(GetDirectionToMouse(pointer, objectOnScreen)) - AngleOf(Vector2(right.x, right.y));
    fStartAngle = fLastAngle;
}

void MouseSpinObject::OnDrag(const Vector2& pointer, const Vector2& objectOnScreen) {
    // Computed from the press and not from the previous drag step, so steps don't add up errors.
    // With a start of 30, a base of 10, the pointer at 50 degrees and a ratio of 0.5, the result
    // is 30 + 40 * 0.5 = 50.
    fLastAngle = fStartAngle + (AngleOf(GetDirectionToMouse(pointer, objectOnScreen)) - baseAngle) * fRatio;
    transform()->rotation(Quaternion::AngleAxis(fLastAngle, Vector3::up()));
}

// ---- SmoothRSampling ----

void SmoothRSampling::Start() {
    if (SmoothRotator* player = m_Player.get()) m_Animator = player->gameObject()->GetComponent<engine::Animator>();
}

void SmoothRSampling::OnReset() {
    SmoothRotator* player = m_Player.get();
    if (!player) return;
    Transform* t = player->transform();
    t->position(Vector3::zero());
    if (GameObject* start = m_StartObject.get()) {
        const Vector3 at = start->transform()->position();
        t->LookAt(Vector3(at.x, 0.0f, at.z));
    }
}

void SmoothRSampling::OnLookAt() {
    SmoothRotator* player = m_Player.get();
    GameObject* target = m_TargetObject.get();
    if (!player || !target) return;
    // A clip of 1.2 s gives a turn of 0.6 s.
    player->SetDuration(m_Clip.length * 0.5f);
    const Vector3 at = target->transform()->position();
    player->LookAt(Vector3(at.x, 0.0f, at.z), m_bLeftPlayer);
    if (engine::Animator* animator = m_Animator.get()) animator->Play(m_Clip.name, -1, 0.0f);
}

// ---- EllipseSample ----

void EllipseSample::Update() {
    RectTransform* contact = m_Contact.get();
    RectTransform* ball = m_BallPos.get();
    if (!contact || !ball) return;
    const Vector3 c = contact->transform()->position();
    const Vector3 scale = contact->transform()->localScale();
    // Half axes, scaled with the contact's transform: a scale of 2 and a major axis of 1 give w =
    // 1.
    const float w = scale.x * m_Contact_Size.majorAxis * 0.5f;
    const float h = scale.y * m_Contact_Size.minorAxis * 0.5f;
    const Vector3 b = ball->transform()->position();
    const Vector2 centre(c.x, c.y);
    const Vector2 point(b.x, b.y);
    engine::Text* log = m_LogText.get();
    if (log) log->text(engine::Format("{0:F3}", BBMath::pointInEllipse(centre, w, h, point)));
    if (!BBMath::CalcPointInEllipse(centre, w, h, point)) return;
    // Replaces the ellipse value written above, so m_LogText shows the horizontal offset while the
    // ball is inside and the ellipse value while it is outside.
    if (log) log->text(engine::Format("{0:F3}", c.x - b.x));
    // A point between the centre and the ball, at 1/1.8 of the offset: centre 10 and ball 6.4 give
    // 10 - 3.6 / 1.8 = 8. Outside the ellipse this text keeps its last value.
    if (engine::Text* log2 = m_LogText2.get()) log2->text(engine::Format("{0:F3}", c.x - (c.x - b.x) / 1.8f));
}

// ---- ViewSkeleton ----

void ViewSkeleton::OnDrawGizmos() {
    Transform* root = rootNode.get();
    if (!root) return;
    // The list is built only while empty, so nodes attached under the root later aren't drawn
    // until it is cleared.
    if (childNodes.empty()) {
        std::vector<Transform*> pending{root};
        while (!pending.empty()) {
            Transform* node = pending.back();
            pending.pop_back();
            childNodes.emplace_back(node);
            // Children are pushed last to first, so the stack hands them back in their own order,
            // each node ahead of its children.
            for (int i = node->childCount() - 1; i >= 0; --i) pending.push_back(node->GetChild(i));
        }
    }
    for (const Ref<Transform>& ref : childNodes) {
        Transform* node = ref.get();
        // The list outlives single frames, so a reference in it may have become empty.
        if (!node) continue;
        if (node == root) {
            engine::Gizmos::color(Color::green());
            engine::Gizmos::DrawCube(node->position(), Vector3(0.1f, 0.1f, 0.1f));
            continue;
        }
        engine::Gizmos::color(Color::blue());
        if (Transform* parent = node->parent()) engine::Gizmos::DrawLine(node->position(), parent->position());
        engine::Gizmos::DrawCube(node->position(), Vector3(0.01f, 0.01f, 0.01f));
    }
}

// ---- LineView ----

void LineView::Start() { line = GetComponent<engine::LineRenderer>(); }

// Needs the renderer found in Start; before that the call does nothing. An empty list sets the
// count to 0 and leaves no line.
void LineView::CreatePoints(const std::vector<Vector3>& points) {
    engine::LineRenderer* renderer = line.get();
    if (!renderer) return;
    renderer->useWorldSpace(true);
    // The count is set first so that each index written below exists.
    renderer->positionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) renderer->SetPosition(static_cast<int>(i), points[i]);
    renderer->startWidth(fWidth);
    renderer->endWidth(fWidth);
}

}  // namespace ballpark
