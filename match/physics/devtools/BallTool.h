#pragma once
// BallTool: the developer scene script of the ball path tool. It receives the scene's clicks and
// toggles as the registry's play manager, drives the spline tool on the same object, loads a ball
// file or a ball table row, test-pitches the current row along the rate curve and reports every
// outcome on a one-line status text (blue for success, red for a failure).
//
// The pitcher and catcher figures stand at (0, 0, 18.44) and (0, 0, -1.5) facing home plate, in
// their wait motions, through the figure outlet the scene sets (no outlet: no figures). A hand toggle
// rebuilds the pitcher for that hand; the update button takes the release point from the pitcher's
// throwing hand ("RThrow", or "LThrow" for the left-handed hands) posed at the end of the throw.
//
// A test throw: the throw button parses the speed first (a speed that does not parse is reported and
// nothing starts), then starts the throw timer and takes the rate curve; the flight time is the
// distance between the first and the seventh max point over the speed, times the adjustment rule of
// the batter's view, and the motion time the length of the pitcher's throw clip. Once the throw timer
// passes the motion time the ball is released from the release point towards the aim marker; a ball
// still flying is destroyed first, so one ball is in the scene at a time. The ball timer ends the
// flight: the ball, the marker and the drawn path go.
//
// The aim marker moves each frame by the arrow keys held (up (0, 0.2, 0), down (0, -0.2, 0), left
// (0.2, 0, 0), right (-0.2, 0, 0) a second: the view looks from the pitcher), and, with the camera
// type eCT_PIT_POS1 while the primary pointer button is held, goes to the pointer: the main
// camera's world point at the depth of the origin less 0.3, z set to 0.05, unless the pointer is over
// the interface or the UI camera's ray meets a UI-layer object within 100 units.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/SampleBehaviour.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/CustomTimer.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/BBSpline.h"
#include "match/physics/devtools/BALLTOOL_THROW_TYPE.h"
#include "match/physics/devtools/BallToolFigureOutlet.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class BBPithcerThrowBall;
class SplineTool;

class BallTool : public Cloneable<BallTool, SampleBehaviour> {
public:
    static constexpr float kPlateZ = 18.44f;
    static constexpr float kPickDistance = 100.0f;
    static constexpr float kCatcherZ = -1.5f;
    // The motion states the figures play.
    static constexpr const char* kPitcherWait = "P_RO_wait_1";
    static constexpr const char* kPitcherThrow = "P_RO_throw_1";
    static constexpr const char* kPitcherThrowEnd = "P_RO_throw_end";
    static constexpr const char* kCatcherWait = "C_catch_wait_5";

    PITCHER_HAND m_ePitcherHand = PITCHER_HAND::ePH_RP_OVER;
    // The object carrying a BBPithcerThrowBall, copied for each test throw.
    Ref<GameObject> m_ThrowBallTemplate;
    CustomTimer m_ThrowTimer;
    CustomTimer m_BallTimer;
    float m_fThrowMotionTime = 0.0f;
    float m_KMSpeed = 120.0f;
    float m_CurrentRate = 0.5f;
    // Kept for the scene; the tool does not use them.
    int32_t m_OldGuardData_UID = 0;
    Color m_GuardMaxColor = Color::yellow();
    Color m_GuardMinColor = Color::green();
    float m_fballSpeed = 0.0f;
    Ref<GameObject> m_BallObject;
    E_CAMERA_TYPE m_eCameraType = E_CAMERA_TYPE::eCT_PITCHER;
    BBSpline m_SPLINE;
    Vector3 m_v3ThrowPos{0.0f, 0.75f, 0.0f};
    SplineTool* m_SplineTool = nullptr;
    Ref<GameObject> m_Picker;
    Ref<GameObject> m_ThrowBall;
    Ref<engine::Camera> m_MainCamera;
    Ref<engine::Camera> m_UICamera;
    Ref<engine::InputField> m_CameraField;
    Ref<engine::InputField> m_ThrowRateField;
    Ref<engine::InputField> m_ThrowSpeed;
    Ref<engine::InputField> m_FileLoadFiled;
    Ref<engine::InputField> m_TBLLoadFiled;
    Ref<engine::Text> m_LogString;
    Ref<LineRenderer> m_ThrowLine;
    BALLTOOL_THROW_TYPE m_ToolThrowType = BALLTOOL_THROW_TYPE::eBTT_TOOL_SPEED;
    // The pitcher and the catcher: set by the scene before the first frame, else the outlet among the
    // components of the tool's object, or none.
    BallToolFigureOutlet* m_Figures = nullptr;

    const Vector3& THROW_POSITION() const { return m_v3ThrowPos; }
    // D / (km/h x 1000 / 3600) x K.
    static float FlightTime(float fDistance, float fKMSpeed, float fK);

    void Awake() override;
    void Start() override;
    void Update() override;
    // The aim marker's step of the frame (after the timers).
    void MoveAimMarker();
    void OnDestroy() override;

    using SampleBehaviour::OnClick;
    using SampleBehaviour::OnValueChange;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, bool bOn) override;

    // The camera group typed in the camera field onto the main camera.
    void OnChangeCamera();
    // Rebuilds the pitcher figure for the current hand; builds the catcher figure.
    void BuildPitcher();
    void BuildCatcher();
    // The pitcher on the plate and the catcher behind home plate, both facing it, in their waits.
    void StandReady();
    // The release point: the pitcher's throwing hand at the end of the throw motion, on the plate.
    // False (the point kept) without a pitcher or a throwing hand.
    bool ReCalcThrowPos();
    // The pitcher's wait, then the throw from the plate, releasing no ball.
    void OnThrow();
    void ThrowBall();
    void LoadFile();
    void LoadTable();
    // The status line: the text in the colour tag of its kind; silent without a text widget.
    void LogString(COLOR_TYPE eType, const std::string& text);

private:
    void Release();
    void EndFlight();
};

}  // namespace ballpark
