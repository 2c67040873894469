/*
 * Turns fourteen movable scene points into pitch curves and carries them to and from ball files.
 * BuildSpline is the centre: it copies the object positions into the vector lists, makes the three
 * curves and, through Redraw, refreshes the lines and rates. Key moves reach it through the
 * NotifyTransformChange on each point, while InitSplineTool, ZAlign, XPositionFlip and
 * ResetBallData call it themselves. Saving reads the vector lists and not the objects, so it
 * writes the state of the last build. m_bCreated tells the other methods that the point slots are
 * filled.
 */
#include "match/physics/devtools/SplineTool.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/enum/Enum.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/time/Time.h"
#include "foundation/LOG_MANAGER.h"
#include "match/physics/BBMath.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/physics/devtools/BallTool.h"
#include "match/physics/devtools/ToolPointer.h"
#include "tables/TBLText.h"

namespace ballpark {

namespace {

// The turn about the vertical axis by pi, in single precision as the conversions use it.
Vector3 TurnByPi(const Vector3& p) {
    // The sine of the single-precision pi is about -8.7e-8 and not 0, so a trace of z leaks into x
    // and of x into z. A point converted there and back can differ in its last digits.
    const float a = engine::Mathf::PI;
    const float s = std::sin(a);
    const float c = std::cos(a);
    return Vector3(p.z * s + p.x * c, p.y, p.z * c - p.x * s);
}

// InfoUpdate parses what the fields show, so the rounding reaches the row: an end rate of
// 0.85714287 appears as 0.857 and is read back as 0.857.
std::string Fixed3(float value) { return engine::Format("{0:F3}", value); }

}  // namespace

void NotifyTransformChange::Update() {
    const Vector3 now = transform()->position();
    // v3LastPos starts at zero, so a new point away from the origin reports once on its first
    // update. Each point compares for itself: after several were moved together, each one that
    // sees its move starts a full rebuild of its own.
    if (now == v3LastPos) return;
    v3LastPos = now;
    if (m_SplineTool) m_SplineTool->BuildSpline();
}

void SplineTool::Awake() {
    m_BallTool = GetComponent<BallTool>();
    // The link back is made here, so both components must sit on the same object. Without a
    // BallTool the helpers below fall back to the release point (0, 0.75, 0), the rate 0.5 and the
    // hand ePH_RP_OVER.
    if (m_BallTool) m_BallTool->m_SplineTool = this;
}

void SplineTool::Update() {
    if (engine::Input::GetMouseButton(0) && !ToolPointer::OverUI()) {
        GameObject* picked =
            ToolPointer::Pick(m_GameCamera.get(), kPickDistance, static_cast<int>(SCENE_LAYER::eSL_TOOL));
        if (picked) {
            // The old selection shrinks before the new one grows. While the button stays down the
            // same point is picked frame after frame, and the reverse order would leave it at 0.1.
            if (GameObject* before = m_SelectedObject.get()) before->transform()->localScale(Vector3(0.1f, 0.1f, 0.1f));
            m_SelectedObject = picked;
            picked->transform()->localScale(Vector3(0.2f, 0.2f, 0.2f));
        }
    }
    GameObject* selected = m_SelectedObject.get();
    if (!selected) return;
    const Vector3 keys = ToolPointer::KeyVector({{engine::KeyCode::W, Vector3(0.0f, 0.2f, 0.0f)},
                                                 {engine::KeyCode::S, Vector3(0.0f, -0.2f, 0.0f)},
                                                 {engine::KeyCode::A, Vector3(-0.2f, 0.0f, 0.0f)},
                                                 {engine::KeyCode::D, Vector3(0.2f, 0.0f, 0.0f)}});
    // Scaling by the frame time makes the steps speeds: W held over a 0.02 s frame raises the
    // point by 0.004. No rebuild is called here; the point's NotifyTransformChange sees the new
    // position and asks for it.
    selected->transform()->position(selected->transform()->position() + keys * engine::Time::deltaTime());
}

Vector3 SplineTool::ReleasePoint() const { return m_BallTool ? m_BallTool->THROW_POSITION() : Vector3(0, 0.75f, 0); }

float SplineTool::CurrentRate() const { return m_BallTool ? m_BallTool->m_CurrentRate : 0.5f; }

std::string SplineTool::PitcherHandName() const {
    return std::string(Enum<PITCHER_HAND>::GetName(m_BallTool ? m_BallTool->m_ePitcherHand : PITCHER_HAND::ePH_RP_OVER));
}

std::string SplineTool::BallFilePath(std::uint32_t uid) {
    return engine::Application::persistentDataPath() + "/tools/" + std::to_string(uid) + ".txt";
}

// The shift comes before the turn: (0.5, 1, 18.44) becomes (0.5, 1, 0) and then (-0.5, 1, 0).
Vector3 SplineTool::ComvertForward(const Vector3& tool) { return TurnByPi(Vector3(tool.x, tool.y, tool.z - kPlateZ)); }

SplineTool::PointList SplineTool::ComvertForwardVectorList(const PointList& tool) {
    PointList data{};
    for (std::size_t i = 0; i < tool.size(); ++i) data[i] = ComvertForward(tool[i]);
    return data;
}

SplineTool::PointList SplineTool::ComvertToolVectorList(const PointList& data) {
    PointList tool{};
    for (std::size_t i = 0; i < data.size(); ++i) tool[i] = ComvertTool(data[i]);
    return tool;
}

// Undoes ComvertForward in reverse order, turning first and then moving the plate back: (-0.5, 1,
// 0) returns to (0.5, 1, 18.44).
Vector3 SplineTool::ComvertTool(const Vector3& data) {
    Vector3 turned = TurnByPi(data);
    turned.z += kPlateZ;
    return turned;
}

Vector3 SplineTool::DefaultPathPoint(const Vector3& release, int i) {
    const Vector3 target(0.0f, 0.75f, -1.0f);
    // The path runs past the target by a fifth of the distance to it. From a release at (0, 0.75,
    // 17) the target is 18 away, so the end lies 3.6 further on, at z = -4.6. The target is then
    // 5/6 of the way along, which is the rate of point 5.
    const Vector3 end = target + (target - release).normalized() * (Vector3::Distance(release, target) / 5.0f);
    return BBMath::CalcRatePosition(release, end, static_cast<float>(i) / static_cast<float>(kPointCount - 1));
}

float SplineTool::FindRate(const BBSpline& spline) {
    // The scan can answer up to one step late: a curve that reaches z = 0 at 0.834 gives about
    // 0.84. A result of 0 has two meanings, a curve that already starts at z <= 0 and one that no
    // sample finds there.
    for (float rate = 0.0f; rate < 1.0f; rate += 0.01f)
        if (spline.FindSplinePoint(rate).z <= 0.0f) return rate;
    return 0.0f;
}

// Leaves m_bCreated as it was, so the caller has to refill every slot before the next BuildSpline,
// which dereferences them unchecked.
void SplineTool::DestroyPoints() {
    for (auto* list : {&m_MaxSplinePointList, &m_MinSplinePointList})
        for (Ref<GameObject>& point : *list) {
            if (point) Object::DestroyImmediate(point.get());
            point = nullptr;
        }
    m_SPlineMax.Destroy();
    m_SPlineMin.Destroy();
}

GameObject* SplineTool::CreatePoint(const Ref<GameObject>& pointTemplate, const std::string& name) {
    GameObject* point = pointTemplate ? Object::Instantiate(pointTemplate) : GameObject::Create(name);
    point->name(name);
    auto* notify = point->GetComponent<NotifyTransformChange>();
    // A template may already carry the component; reusing it keeps one notifier on the point, and
    // so one rebuild for a move. The owner is set in either case.
    if (!notify) notify = point->AddComponent<NotifyTransformChange>();
    notify->SPL_TOOL(this);
    return point;
}

void SplineTool::InitSplineTool() {
    if (m_bCreated) DestroyPoints();
    const Vector3 release = ReleasePoint();
    for (int i = 0; i < kPointCount; ++i) {
        const Vector3 at = DefaultPathPoint(release, i);
        m_MaxSplinePointList[i] = CreatePoint(m_MaxPointTemplate, "Max" + std::to_string(i));
        m_MinSplinePointList[i] = CreatePoint(m_MinPointTemplate, "Min" + std::to_string(i));
        m_MaxSplinePointList[i]->transform()->position(at);
        m_MinSplinePointList[i]->transform()->position(at);
    }
    // The flag has to be set before the call, since BuildSpline returns at once without it. Max
    // and min points share their positions at this stage, so the curves coincide until a point is
    // moved.
    m_bCreated = true;
    BuildSpline();
}

void SplineTool::ZAlign() {
    if (!m_bCreated) return;
    const Vector3 release = ReleasePoint();
    for (int i = 0; i < kPointCount; ++i) {
        // The release point is read afresh, so each point gets the z that InitSplineTool would
        // give it now, even if the throw position has changed since.
        const float z = DefaultPathPoint(release, i).z;
        for (auto* list : {&m_MaxSplinePointList, &m_MinSplinePointList}) {
            Transform* t = (*list)[i]->transform();
            Vector3 p = t->position();
            p.z = z;
            t->position(p);
        }
    }
    BuildSpline();
}

void SplineTool::Redraw(LineRenderer* line, BBSpline& spline) {
    if (line) {
        const auto& vertices = spline.BuildVertexList();
        line->positionCount(static_cast<int>(vertices.size()));
        for (std::size_t k = 0; k < vertices.size(); ++k) line->SetPosition(static_cast<int>(k), vertices[k]);
    }
    // Stands outside the line check, so the rates are refreshed even with no line renderer set. It
    // reads m_SPlineMax also when the min line is drawn, which is why BuildSpline initializes the
    // curves before the first Redraw.
    OnBuildRate();
    const Vector3 centre = m_SPlineMax.FindSplinePoint(m_fCenterRate);
    LOG_MANAGER::Log(engine::Format("현재 투구 위치 = {0},{1}", centre.x, centre.y));
}

void SplineTool::BuildSpline() {
    if (!m_bCreated) return;
    m_SPlineMax.Destroy();
    m_SPlineMin.Destroy();
    const float rate = CurrentRate();
    for (int i = 0; i < kPointCount; ++i) {
        m_MaxVectorList[i] = m_MaxSplinePointList[i]->transform()->position();
        m_MinVectorList[i] = m_MinSplinePointList[i]->transform()->position();
        // Rate 0 gives the min point and 1 the max point: with x at 0.1 and 0.3, a rate of 0.5
        // gives 0.2. The rate is not clamped here.
        m_RateVectorList[i] = m_MinVectorList[i] + (m_MaxVectorList[i] - m_MinVectorList[i]) * rate;
    }
    m_SPlineMax.Initialize(kPointCount, m_MaxVectorList.data());
    m_SPlineMin.Initialize(kPointCount, m_MinVectorList.data());
    m_SPlineRate.Initialize(kPointCount, m_RateVectorList.data());
    Redraw(m_MaxLine.get(), m_SPlineMax);
    Redraw(m_MinLine.get(), m_SPlineMin);
}

void SplineTool::OnBuildRate() {
    // Runs in every build and replaces the rates the tool holds, including those ResetBallData
    // took from a row; m_BallData keeps the row's own.
    m_fCenterRate = FindRate(m_SPlineMax);
    m_fEndRate = kEndRate;
}

void SplineTool::XPositionFlip() {
    if (!m_bCreated) return;
    for (auto* list : {&m_MaxSplinePointList, &m_MinSplinePointList})
        for (Ref<GameObject>& point : *list) {
            Vector3 p = point->transform()->position();
            p.x = -p.x;
            point->transform()->position(p);
        }
    BuildSpline();
}

bool SplineTool::InfoUpdate() {
    // A field that is not set leaves the value of the copy. Only m_BallData is replaced at the
    // end; the tool's own members, from which MakeBallData works, stay as they are.
    SIBallData edited = m_BallData.value_or(SIBallData{});
    auto text = [](const Ref<engine::InputField>& field) { return field ? field->text() : std::string(); };
    try {
        if (m_IField_UID) edited.m_UID = engine::ParseUInt32(text(m_IField_UID));
        if (m_IField_Name) edited.m_strName = text(m_IField_Name);
        if (m_IField_NameTBL) edited.m_strNameUID = engine::ParseUInt32(text(m_IField_NameTBL));
        if (m_IField_DESC) edited.m_strDesc = text(m_IField_DESC);
        if (m_IField_MaxSpeed) edited.m_fMaxSpeed = engine::ParseFloat(text(m_IField_MaxSpeed));
        if (m_IField_MinSpeed) edited.m_fMinSpeed = engine::ParseFloat(text(m_IField_MinSpeed));
        if (m_IField_CenterRate) edited.m_fCenterRate = engine::ParseFloat(text(m_IField_CenterRate));
        if (m_IField_EndRate) edited.m_fEndRate = engine::ParseFloat(text(m_IField_EndRate));
    } catch (const std::exception& e) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, e.what());
        return false;
    }
    m_BallData = std::move(edited);
    return true;
}

SIBallData SplineTool::MakeBallData() const {
    SIBallData data;
    data.m_UID = m_UID;
    data.m_strName = m_BallName;
    data.m_strNameUID = m_BallNameStringUID;
    // The description is the name of the pitcher's hand, not the text of the current row or of its
    // input field.
    data.m_strDesc = PitcherHandName();
    data.m_fMaxSpeed = m_fMaxSpeed;
    data.m_fMinSpeed = m_fMinSpeed;
    data.m_fCenterRate = m_fCenterRate;
    data.m_fEndRate = m_fEndRate;
    // List 1 holds the max points and list 2 the min points; ResetBallData relies on the same
    // order.
    data.m_PointList1 = ComvertForwardVectorList(m_MaxVectorList);
    data.m_PointList2 = ComvertForwardVectorList(m_MinVectorList);
    data.iPointSize = kPointCount;
    return data;
}

void SplineTool::SaveBallData() {
    const std::string path = BallFilePath(m_UID);
    // A separator or a line break in the name would shift every later field of the line.
    if (m_BallName.find(TBL_FIELD_SEPARATOR) != std::string::npos || m_BallName.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument(path + ": the ball name must not hold the field separator or a line break");
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, the failure shows when
    // SaveData writes the file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    MakeBallData().SaveData(path);
}

void SplineTool::LoadBallData(std::uint32_t uid) {
    SIBallData read;
    // Reading into a local row keeps the tool untouched when LoadData throws, because
    // ResetBallData is not reached.
    read.LoadData(BallFilePath(uid));
    ResetBallData(read);
}

void SplineTool::ShowFields(const SIBallData& data) {
    auto show = [](const Ref<engine::InputField>& field, const std::string& text) {
        if (field) field->SetTextWithoutNotify(text);
    };
    show(m_IField_UID, std::to_string(data.m_UID));
    show(m_IField_Name, data.m_strName);
    show(m_IField_NameTBL, std::to_string(data.m_strNameUID));
    show(m_IField_DESC, data.m_strDesc);
    show(m_IField_MaxSpeed, Fixed3(data.m_fMaxSpeed));
    show(m_IField_MinSpeed, Fixed3(data.m_fMinSpeed));
    show(m_IField_CenterRate, Fixed3(data.m_fCenterRate));
    show(m_IField_EndRate, Fixed3(data.m_fEndRate));
}

void SplineTool::ResetBallData(const SIBallData& data) {
    // Comes first because the slots are dereferenced below, and because InitSplineTool ends in a
    // build that would overwrite rates taken from the row earlier.
    if (!m_bCreated) InitSplineTool();
    m_BallData = data;
    m_UID = data.m_UID;
    m_BallName = data.m_strName;
    m_BallNameStringUID = data.m_strNameUID;
    m_fMaxSpeed = data.m_fMaxSpeed;
    m_fMinSpeed = data.m_fMinSpeed;
    m_fCenterRate = data.m_fCenterRate;
    m_fEndRate = data.m_fEndRate;
    ShowFields(data);
    const PointList max = ComvertToolVectorList(data.m_PointList1);
    const PointList min = ComvertToolVectorList(data.m_PointList2);
    for (int i = 0; i < kPointCount; ++i) {
        m_MaxSplinePointList[i]->transform()->position(max[i]);
        m_MinSplinePointList[i]->transform()->position(min[i]);
    }
    BuildSpline();
    OnBuildRate();
}

void SplineTool::AppliyObjectPoint(const SIBallData& data) {
    if (!m_bCreated) return;
    for (int i = 0; i < kPointCount; ++i) {
        // A stored (-0.5, 1, 0) is placed at just those coordinates, where ResetBallData would put
        // it at (0.5, 1, 18.44). The curves and vector lists are not rebuilt here; they follow
        // once the points' notifiers report the move.
        m_MaxSplinePointList[i]->transform()->position(data.m_PointList1[i]);
        m_MinSplinePointList[i]->transform()->position(data.m_PointList2[i]);
    }
}

void SplineTool::MaxObjecSetActive(bool bActive) {
    // Slots are null until InitSplineTool has run, so the check lets this be called earlier,
    // without effect.
    for (Ref<GameObject>& point : m_MaxSplinePointList)
        if (point) point->SetActive(bActive);
}

void SplineTool::MinObjecSetActive(bool bActive) {
    for (Ref<GameObject>& point : m_MinSplinePointList)
        if (point) point->SetActive(bActive);
}

void SplineTool::ObjectHide(bool bHide) {
    MaxObjecSetActive(!bHide);
    MinObjecSetActive(!bHide);
}

void SplineTool::SetDrawLineRender(bool bOn) {
    if (bOn) {
        if (m_bCreated) {
            Redraw(m_MaxLine.get(), m_SPlineMax);
            Redraw(m_MinLine.get(), m_SPlineMin);
        }
        return;
    }
    // Only the drawn vertices go; the curves stay. The off state is not stored, so the next
    // BuildSpline fills the lines again.
    for (LineRenderer* line : {m_MaxLine.get(), m_MinLine.get()})
        if (line) line->positionCount(0);
}

}  // namespace ballpark
