#pragma once
// SplineTool: the developer scene component that edits the pitch path of one ball row: seven "max"
// and seven "min" control points (scene objects), the three curves through them (max, min, and the
// rate blend at the ball path tool's rate), the input fields showing the row, and the ball file
// "<data folder>/tools/<id>.txt" (the ball row's one-line text form).
//
// Tool space: home plate at the origin, the pitcher's plate at z = 18.44, y up. The ball row keeps
// its points in data space, seen from the pitcher: a turn by pi about y after moving the plate to
// the origin, so (x, y, z) in the tool is (-x, y, 18.44 - z) in the row, up to rounding.
//
// Edits of the input fields go to a copy of the current row, which is taken only when every field
// parsed; a bad ball file changes nothing.
//
// Each frame, while the primary pointer button is held off the interface, a control point on the
// tool layer that the game camera's ray through the pointer meets within 100 units becomes the
// selected point (scale 0.2; the one before goes back to 0.1); the selected point moves by
// W (0, 0.2, 0), S (0, -0.2, 0), A (-0.2, 0, 0) and D (0.2, 0, 0) a second for the keys held.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "foundation/Engine.h"
#include "match/physics/BBSpline.h"
#include "tables/SIBallDataTBL.h"

namespace ballpark {

class BallTool;
class SplineTool;

// Carried by every control-point object: a move reported as a rebuild of the owning tool's curves.
class NotifyTransformChange : public Cloneable<NotifyTransformChange> {
public:
    Vector3 v3LastPos = Vector3::zero();
    SplineTool* m_SplineTool = nullptr;

    SplineTool* SPL_TOOL() const { return m_SplineTool; }
    void SPL_TOOL(SplineTool* value) { m_SplineTool = value; }
    void Update() override;
};

class SplineTool : public Cloneable<SplineTool> {
public:
    static constexpr int kPointCount = SIBallData::kPointCount;
    static constexpr float kEndRate = 0.85714287f;
    static constexpr float kPlateZ = 18.44f;
    using PointList = std::array<Vector3, kPointCount>;

    static constexpr float kPickDistance = 100.0f;

    Ref<engine::Camera> m_GameCamera;
    Ref<GameObject> m_SelectedObject;
    std::string m_SavingPath;  // not used
    Ref<GameObject> m_MaxPointTemplate;
    Ref<GameObject> m_MinPointTemplate;
    Ref<LineRenderer> m_MaxLine;
    Ref<LineRenderer> m_MinLine;
    BBSpline m_SPlineMax;
    BBSpline m_SPlineMin;
    BBSpline m_SPlineRate;
    std::uint32_t m_UID = 0;
    std::string m_BallName;
    std::uint32_t m_BallNameStringUID = 0;
    float m_fMaxSpeed = 0.0f;
    float m_fMinSpeed = 0.0f;
    float m_fCenterRate = 0.0f;
    float m_fEndRate = 0.0f;
    Ref<engine::InputField> m_IField_UID;
    Ref<engine::InputField> m_IField_Name;
    Ref<engine::InputField> m_IField_NameTBL;
    Ref<engine::InputField> m_IField_DESC;
    Ref<engine::InputField> m_IField_MaxSpeed;
    Ref<engine::InputField> m_IField_MinSpeed;
    Ref<engine::InputField> m_IField_CenterRate;
    Ref<engine::InputField> m_IField_EndRate;
    std::array<Ref<GameObject>, kPointCount> m_MaxSplinePointList{};
    std::array<Ref<GameObject>, kPointCount> m_MinSplinePointList{};
    PointList m_MaxVectorList{};
    PointList m_MinVectorList{};
    PointList m_RateVectorList{};
    BallTool* m_BallTool = nullptr;
    bool m_bCreated = false;
    // The current row: none until a load, a table load or OnBuildBallData.
    std::optional<SIBallData> m_BallData;

    void Awake() override;
    // Picks and moves the selected control point.
    void Update() override;

    // (Re)creates the 14 point objects on the default path and builds the curves.
    void InitSplineTool();
    // The curves from the current object positions; the line redraw, the centre and end rate.
    void BuildSpline();
    // Centre rate from the max curve, end rate 6/7.
    void OnBuildRate();
    // Every point's x becomes -x; the curves follow.
    void XPositionFlip();
    // The points spaced evenly in z along the default path, their x and y kept.
    void ZAlign();
    // The input fields into the current row, taken only when every field parses; false (and the
    // parse error in the console) otherwise, the row unchanged. With no current row a new one is made.
    bool InfoUpdate();
    // The row made from the tool's own fields and the current points.
    SIBallData MakeBallData() const;
    void OnBuildBallData() { m_BallData = MakeBallData(); }
    // Writes MakeBallData as the ball file of m_UID (its folder made on demand); a failure throws, and
    // so does a name holding the field separator or a line break (nothing is written).
    void SaveBallData();
    // Reads the ball file of that id and applies it; a missing or bad file throws and changes nothing.
    void LoadBallData(std::uint32_t uid);
    // The record becomes the current row: fields, input fields, point positions (in tool space), curves.
    void ResetBallData(const SIBallData& data);
    // Places the max objects at list 1 and the min objects at list 2 as stored, without conversion.
    void AppliyObjectPoint(const SIBallData& data);
    void MaxObjecSetActive(bool bActive);
    void MinObjecSetActive(bool bActive);
    void ObjectHide(bool bHide);
    // On: both lines redrawn from the curves; off: both emptied.
    void SetDrawLineRender(bool bOn);
    void OnThrowRateApply() { BuildSpline(); }
    void SplinePointChange() { BuildSpline(); }
    void ApplyGizmoColor() {}

    BBSpline& SPLINE_RATE() { return m_SPlineRate; }
    BBSpline& SPLINE_MAX() { return m_SPlineMax; }
    BBSpline& SPLINE_MIN() { return m_SPlineMin; }
    const PointList& MAX_VERTEX_LIST() const { return m_MaxVectorList; }
    const PointList& MIN_VERTEX_LIST() const { return m_MinVectorList; }
    const PointList& RATE_VERTEX_LIST() const { return m_RateVectorList; }
    const SIBallData* SIBALL_DATA() const { return m_BallData ? &*m_BallData : nullptr; }

    // "<data folder>/tools/<id>.txt".
    static std::string BallFilePath(std::uint32_t uid);
    // The first rate 0, 0.01, ... below 1 at which the curve's point has z <= 0; 0 when none.
    static float FindRate(const BBSpline& spline);
    // Tool space to data space and back.
    static Vector3 ComvertForward(const Vector3& tool);
    static Vector3 ComvertTool(const Vector3& data);
    // The same over a whole point list, in order.
    static PointList ComvertForwardVectorList(const PointList& tool);
    static PointList ComvertToolVectorList(const PointList& data);
    // Point i (0..6) of the default path from the release point.
    static Vector3 DefaultPathPoint(const Vector3& release, int i);

private:
    Vector3 ReleasePoint() const;
    float CurrentRate() const;
    std::string PitcherHandName() const;
    void DestroyPoints();
    GameObject* CreatePoint(const Ref<GameObject>& pointTemplate, const std::string& name);
    void Redraw(LineRenderer* line, BBSpline& spline);
    void ShowFields(const SIBallData& data);
};

}  // namespace ballpark
