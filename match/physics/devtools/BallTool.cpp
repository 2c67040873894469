/*
 * Turns control ids into tool actions and runs a test pitch as two timed phases. ThrowBall reads
 * the speed, works out the flight time and starts the windup timer; Update runs that timer out and
 * calls Release, which creates the ball and starts the flight timer; EndFlight clears up when that
 * one expires. Release point, rate, curve and flight time are members that carry over from one
 * click to the next. Parsing and loading errors arrive as exceptions and become status text in the
 * handlers. The figures and the spline tool are optional and are tested before use.
 */
#include "match/physics/devtools/BallTool.h"

#include "engine/enum/Enum.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/physics/devtools/SplineTool.h"
#include "match/physics/devtools/ToolPointer.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SICameraDataTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

const Vector3 kPitcherPlate(0.0f, 0.0f, BallTool::kPlateZ);

// An unset widget reads as empty text, so callers need no separate null test before they parse.
std::string FieldText(const Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

// Throws when the rule table is missing, so that no made-up factor enters the flight time;
// ThrowBall catches it and shows the message.
float BatterViewSpeedRate() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    if (!rules) throw std::runtime_error("the adjustment rule table is not loaded");
    return rules->GetData(ADJUST_RULE::eAR_BATTERVIEW_BALL_SPEED_RATE);
}

}  // namespace

float BallTool::FlightTime(float fDistance, float fKMSpeed, float fK) {
    // Dividing by 3.6 in effect turns km/h into m/s: 18.44 m at 120 km/h is 18.44 / 33.33, about
    // 0.553 s, with fK 1. A larger fK makes the flight longer, not faster.
    return fDistance / (fKMSpeed * 1000.0f / 3600.0f) * fK;
}

void BallTool::Awake() {
    // The registry is initialised before this object registers itself in it below.
    R27_GLOBAL::Initilaize();
    m_ThrowTimer.ACTIVE(false);
    m_BallTimer.ACTIVE(false);
    m_SplineTool = GetComponent<SplineTool>();
    // The link runs both ways: the spline tool gets a pointer back to this object.
    if (m_SplineTool) m_SplineTool->m_BallTool = this;
    R27_GLOBAL::TPLAY_MANAGER(this);
}

void BallTool::Start() {
    // An outlet already set by the scene wins. The lookup has to come before the build calls,
    // which do nothing without an outlet.
    if (!m_Figures) m_Figures = GetComponent<BallToolFigureOutlet>();
    BuildPitcher();
    BuildCatcher();
    StandReady();
    m_Picker = GameObject::Find("PickerGroup");
    if (!m_Picker) LOG_MANAGER::Log("m_Picker == null");
    if (!m_MainCamera)
        if (GameObject* camera = GameObject::Find("Camera3D")) m_MainCamera = camera->GetComponent<engine::Camera>();
    if (!m_UICamera)
        if (GameObject* camera = GameObject::Find("LowerUICamera")) m_UICamera = camera->GetComponent<engine::Camera>();
    // The fields are filled without notification, so showing the defaults does not fire their
    // change handlers.
    if (m_ThrowRateField) m_ThrowRateField->SetTextWithoutNotify(engine::Format("{0:F3}", m_CurrentRate));
    if (m_ThrowSpeed) m_ThrowSpeed->SetTextWithoutNotify(engine::Format("{0:F3}", m_KMSpeed));
    // OnChangeCamera reads its group number from this field, so the text must be in place before
    // the call.
    if (m_CameraField) m_CameraField->SetTextWithoutNotify("1");
    OnChangeCamera();
}

void BallTool::OnDestroy() {
    // The entry is cleared only while it still points here; if another tool has registered since,
    // its registration survives.
    if (R27_GLOBAL::TPLAY_MANAGER() == this) R27_GLOBAL::TPLAY_MANAGER(nullptr);
}

void BallTool::LogString(COLOR_TYPE eType, const std::string& text) {
    if (m_LogString) m_LogString->text(GameUtil::ColorString(eType, text));
}

void BallTool::OnClick(int32_t iButton) {
    // The old status is wiped before the action runs, so whatever text remains afterwards belongs
    // to this click.
    LogString(COLOR_TYPE::eCT_BLUE, "");
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_BALLTOOL_CHANGE_TOOL_CAMERA: OnChangeCamera(); break;
        case BTC_TYPE::eBTC_BALLTOOL_UPDATE_THROW_POS:
            if (!ReCalcThrowPos())
                LogString(COLOR_TYPE::eCT_RED, "no pitcher figure with a throwing hand; the release point stays");
            break;
        case BTC_TYPE::eBTC_BALLTOOL_SPLINE_BUILD_RATE:
            if (m_SplineTool) m_SplineTool->OnBuildRate();
            break;
        case BTC_TYPE::eBTC_BALLTOOL_SPLINE_THROW_RATE_APPLY:
            try {
                // If the parse throws, the assignment does not happen and the previous rate stays
                // in force.
                m_CurrentRate = engine::ParseFloat(FieldText(m_ThrowRateField));
            } catch (const std::exception& e) {
                LogString(COLOR_TYPE::eCT_RED, e.what());
            }
            break;
        case BTC_TYPE::eBTC_BALLTOOL_SPLINE_X_FLIP:
            if (m_SplineTool) m_SplineTool->XPositionFlip();
            break;
        case BTC_TYPE::eBTC_BALLTOOL_THROW_BALL: ThrowBall(); break;
        case BTC_TYPE::eBTC_BALLTOOL_INIT_SPLINE:
            if (m_SplineTool) m_SplineTool->InitSplineTool();
            break;
        case BTC_TYPE::eBTC_BALLTOOL_FILE_LOAD: LoadFile(); break;
        case BTC_TYPE::eBTC_BALLTOOL_FILE_SAVE:
            if (m_SplineTool) {
                try {
                    m_SplineTool->SaveBallData();
                } catch (const std::exception& e) {
                    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, e.what());
                    LogString(COLOR_TYPE::eCT_RED, e.what());
                }
            }
            break;
        case BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD: LoadTable(); break;
        case BTC_TYPE::eBTC_BALLTOOL_INFO_UPDATE:
            if (m_SplineTool) m_SplineTool->InfoUpdate();
            break;
        case BTC_TYPE::eBTC_BALLTOOL_RESET_THROWPOS:
            // The same point serves as the aim in Release when there is no marker.
            if (m_Picker) m_Picker->transform()->position(Vector3(0.0f, 0.75f, 0.0f));
            break;
        default: break;
    }
}

void BallTool::OnValueChange(int32_t iControl, bool bOn) {
    const auto control = static_cast<BTC_TYPE>(iControl);
    const int first = static_cast<int>(BTC_TYPE::eBTC_BALLTOOL_RP_OVER);
    // The hand toggles are handled as one id range. Subtracting the first id gives the hand, so
    // the ids and the PITCHER_HAND values must stay in the same order without gaps: first + 1
    // selects the hand with value 1.
    if (iControl >= first && iControl <= static_cast<int>(BTC_TYPE::eBTC_BALLTOOL_LP_UNDER)) {
        // Only switching on counts; a toggle being switched off would otherwise rebuild the
        // pitcher for a hand that was just deselected.
        if (!bOn) return;
        m_ePitcherHand = static_cast<PITCHER_HAND>(iControl - first);
        BuildPitcher();
        StandReady();
        return;
    }
    // Handled ahead of the spline tool test below, because the catcher can be shown or hidden
    // without that tool.
    if (control == BTC_TYPE::eBTC_BALLTOOL_SHOW_CATCHER) {
        if (!m_Figures) return;
        m_Figures->SetActive(BALLTOOL_FIGURE::eCatcher, bOn);
        if (bOn) m_Figures->Play(BALLTOOL_FIGURE::eCatcher, kCatcherWait);
        return;
    }
    if (!m_SplineTool) return;
    switch (control) {
        case BTC_TYPE::eBTC_BALLTOOL_MAX_SPLINE_VIEW: m_SplineTool->MaxObjecSetActive(bOn); break;
        case BTC_TYPE::eBTC_BALLTOOL_MIN_SPLINE_VIEW: m_SplineTool->MinObjecSetActive(bOn); break;
        case BTC_TYPE::eBTC_BALLTOOL_SHOW_BALL_CURVE: m_SplineTool->SetDrawLineRender(bOn); break;
        default: break;
    }
}

void BallTool::OnChangeCamera() {
    std::int32_t group = 0;
    try {
        group = engine::ParseInt32(FieldText(m_CameraField));
    } catch (const std::exception& e) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, e.what());
        LogString(COLOR_TYPE::eCT_RED, "카메라 번호가 잘못되었습니다. 숫자로 입력하세요.");
        return;
    }
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* cameras = tables ? tables->GetTable<SICameraDataTBL>(TBL::eTBL_SICAMERA_TBL) : nullptr;
    SICameraGroup* found = nullptr;
    bool known = false;
    try {
        // The tests run left to right: the table must exist, the lookup must succeed and the group
        // must hold at least one entry before CURR_DATA is read further down. A failure at any
        // step ends in the same status text.
        known = cameras && cameras->FindFromTBL(static_cast<E_CAMERA_TYPE>(group), found) && found && found->Count() > 0;
    } catch (const std::exception&) {
        known = false;  // a number outside the camera types names no group
    }
    if (!known) {
        LogString(COLOR_TYPE::eCT_RED, std::string("해당 번호의 카메라를 찾을수 없습니다. 카메라 타입 = ") +
                                           std::string(Enum<E_CAMERA_TYPE>::GetName(m_eCameraType)));
        return;
    }
    if (!m_MainCamera) return;
    const SICameraData* shot = found->CURR_DATA();
    Transform* t = m_MainCamera->transform();
    t->position(shot->m_v3Position);
    t->rotation(Quaternion::Euler(shot->m_v3Rotation));
    m_MainCamera->fieldOfView(shot->m_fFOV);
    m_MainCamera->nearClipPlane(shot->m_fNear);
    m_MainCamera->farClipPlane(shot->m_fFar);
}

void BallTool::BuildPitcher() {
    if (m_Figures) m_Figures->BuildFigure(BALLTOOL_FIGURE::ePitcher, m_ePitcherHand);
}

void BallTool::BuildCatcher() {
    if (m_Figures) m_Figures->BuildFigure(BALLTOOL_FIGURE::eCatcher, PITCHER_HAND::ePH_RP_OVER);
}

void BallTool::StandReady() {
    if (!m_Figures) return;
    m_Figures->Place(BALLTOOL_FIGURE::ePitcher, kPitcherPlate, Vector3::zero());
    m_Figures->Place(BALLTOOL_FIGURE::eCatcher, Vector3(0.0f, 0.0f, kCatcherZ), Vector3::zero());
    m_Figures->Play(BALLTOOL_FIGURE::ePitcher, kPitcherWait);
    m_Figures->Play(BALLTOOL_FIGURE::eCatcher, kCatcherWait);
}

bool BallTool::ReCalcThrowPos() {
    if (!m_Figures || !m_Figures->HasFigure(BALLTOOL_FIGURE::ePitcher)) return false;
    // The hand is read as a world position, so the pitcher is put back on the plate before it is
    // posed.
    m_Figures->Place(BALLTOOL_FIGURE::ePitcher, kPitcherPlate, Vector3::zero());
    // Relies on the enum order: ePH_LP_OVER and the values after it count as left-handed.
    const bool left = static_cast<int>(m_ePitcherHand) >= static_cast<int>(PITCHER_HAND::ePH_LP_OVER);
    Vector3 hand;
    // The result goes into a local first, so a failed pose leaves the stored release point
    // untouched. Time 1.0 is the end of the throw motion.
    if (!m_Figures->PosedPartPosition(BALLTOOL_FIGURE::ePitcher, kPitcherThrow, 1.0f, left ? "LThrow" : "RThrow", hand))
        return false;
    m_v3ThrowPos = hand;
    return true;
}

void BallTool::OnThrow() {
    if (!m_Figures) return;
    m_Figures->Play(BALLTOOL_FIGURE::ePitcher, kPitcherWait);
    m_Figures->Place(BALLTOOL_FIGURE::ePitcher, kPitcherPlate, Vector3::zero());
    m_Figures->Play(BALLTOOL_FIGURE::ePitcher, kPitcherThrow);
}

void BallTool::ThrowBall() {
    // The speed is read before anything starts, so a speed that does not parse throws nothing.
    float speed = 0.0f;
    try {
        speed = engine::ParseFloat(FieldText(m_ThrowSpeed));
        // The negated comparison refuses NaN as well as zero and negative speeds. Throwing here
        // lets bad numbers share the catch block with text that does not parse.
        if (!(speed > 0.0f)) throw std::invalid_argument("the test speed must be above 0 km/h");
    } catch (const std::exception& e) {
        LogString(COLOR_TYPE::eCT_RED, e.what());
        return;
    }
    m_ThrowTimer.ACTIVE(true);
    // Pressing the button again during the windup restarts the wait from zero.
    m_ThrowTimer.TIME(0.0f);
    // The curve is taken at the press, not at the release.
    if (m_SplineTool) m_SPLINE = m_SplineTool->SPLINE_RATE();
    m_KMSpeed = speed;
    try {
        float distance = 0.0f;
        if (m_SplineTool) {
            const auto& max = m_SplineTool->MAX_VERTEX_LIST();
            distance = Vector3::Distance(max.front(), max.back());
        }
        // Despite its name, m_fballSpeed holds the flight time in seconds, and Update compares the
        // ball timer with it. Without a spline tool the distance is 0, so the time is 0 as well
        // and Release refuses to throw.
        m_fballSpeed = FlightTime(distance, m_KMSpeed, BatterViewSpeedRate());
    } catch (const std::exception& e) {
        LogString(COLOR_TYPE::eCT_RED, e.what());
    }
    if (m_Figures && m_Figures->HasFigure(BALLTOOL_FIGURE::ePitcher)) {
        OnThrow();
        // The clip length is read after OnThrow because it describes the state being entered,
        // which must by then be the throw. Without a pitcher the motion time keeps its value,
        // initially 0, and the release comes on the first frame that moves the timer above it.
        m_fThrowMotionTime = m_Figures->EnteringClipLength(BALLTOOL_FIGURE::ePitcher);
    }
}

void BallTool::Update() {
    const float dt = engine::Time::deltaTime();
    // The two timers are independent, so an earlier ball can still be in flight while the pitcher
    // winds up for the next one. This block comes first: a ball released here gets its first time
    // step in the block below during the same frame.
    if (m_ThrowTimer.ACTIVE()) {
        m_ThrowTimer.TIME(m_ThrowTimer.TIME() + dt);
        if (m_ThrowTimer.TIME() > m_fThrowMotionTime) {
            // The timer is stopped before Release, so one windup yields one release even when
            // Release refuses.
            m_ThrowTimer.ACTIVE(false);
            Release();
        }
    }
    if (m_BallTimer.ACTIVE()) {
        m_BallTimer.TIME(m_BallTimer.TIME() + dt);
        // Inside this branch the ratio stays below 1 and its divisor is above 0, since the timer
        // does not run negative. With a flight time of 0.5 s, 0.25 s on the timer asks the curve
        // for its position at 0.5.
        if (m_BallTimer.TIME() < m_fballSpeed) {
            if (m_BallObject)
                m_BallObject->transform()->position(m_SPLINE.FindPosition(m_BallTimer.TIME() / m_fballSpeed));
        } else {
            EndFlight();
        }
    }
    MoveAimMarker();
}

void BallTool::MoveAimMarker() {
    GameObject* marker = m_Picker.get();
    if (!marker) return;
    Transform* t = marker->transform();
    const Vector3 keys = ToolPointer::KeyVector({{engine::KeyCode::UpArrow, Vector3(0.0f, 0.2f, 0.0f)},
                                                 {engine::KeyCode::DownArrow, Vector3(0.0f, -0.2f, 0.0f)},
                                                 {engine::KeyCode::LeftArrow, Vector3(0.2f, 0.0f, 0.0f)},
                                                 {engine::KeyCode::RightArrow, Vector3(-0.2f, 0.0f, 0.0f)}});
    // Scaling by the frame time makes the vectors speeds per second: holding Up for half a second
    // raises the marker by 0.1. Opposite keys cancel if KeyVector adds up the held ones.
    t->position(t->position() + keys * engine::Time::deltaTime());
    if (m_eCameraType != E_CAMERA_TYPE::eCT_PIT_POS1 || !engine::Input::GetMouseButton(0)) return;
    // The interface tests come before the marker is moved, so pressing a button does not also drag
    // the aim.
    if (ToolPointer::OverUI()) return;
    if (ToolPointer::Pick(m_UICamera.get(), kPickDistance, static_cast<int>(SCENE_LAYER::eSL_UI))) return;
    const engine::Camera* camera = m_MainCamera.get();
    if (!camera) return;
    const Vector3 pointer = ToolPointer::Position();
    const float depth = Vector3::Distance(camera->transform()->position(), Vector3::zero()) - 0.3f;
    Vector3 aim = camera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, depth));
    // The unprojected point's z varies with the pointer's place on the screen; fixing it keeps the
    // marker on one plane.
    aim.z = 0.05f;
    // This replaces the arrow-key step made earlier in the frame, so the pointer wins when both
    // are used.
    t->position(aim);
}

void BallTool::Release() {
    const SIBallData* data = m_SplineTool ? m_SplineTool->SIBALL_DATA() : nullptr;
    // Everything needed is checked before anything is destroyed or started, so a refused release
    // leaves a ball already in flight alone. A flight time of 0 is refused here too.
    if (!data || !m_ThrowBallTemplate || !(m_fballSpeed > 0.0f)) {
        LogString(COLOR_TYPE::eCT_RED, "no ball row, pitched-ball template or flight time to throw with");
        return;
    }
    if (m_ThrowBall) Object::DestroyImmediate(m_ThrowBall.get());
    m_BallTimer.ACTIVE(true);
    m_BallTimer.TIME(0.0f);
    GameObject* ballObject = Object::Instantiate(m_ThrowBallTemplate);
    m_ThrowBall = ballObject;
    auto* ball = ballObject->GetComponent<BBPithcerThrowBall>();
    // A template without the component still works, because the copy gets one added.
    if (!ball) ball = ballObject->AddComponent<BBPithcerThrowBall>();
    const Vector3 aim = m_Picker ? m_Picker->transform()->position() : Vector3(0.0f, 0.75f, 0.0f);
    // The direction starts from a fixed point 0.75 above the plate, not from the throwing hand,
    // which is passed separately as m_v3ThrowPos. A marker at (0, 0.75, 0) gives the direction (0,
    // 0, -1).
    const Quaternion rot = Quaternion::LookRotation((aim - Vector3(0.0f, 0.75f, kPlateZ)).normalized());
    ball->Initialize(kPitcherPlate, m_v3ThrowPos, rot, *data, m_CurrentRate, m_fballSpeed,
                     BALL_UPDATE_TYPE::e_BUT_NORMAL);
    if (m_ThrowLine) ball->Retrive4LineRender(m_ThrowLine.get());
    ball->ForceUpdate(0.0f);
    if (m_Figures) m_Figures->Play(BALLTOOL_FIGURE::ePitcher, kPitcherThrowEnd);
}

void BallTool::EndFlight() {
    // Stopping the timer keeps Update from ending the same flight again on the next frame.
    m_BallTimer.ACTIVE(false);
    if (m_BallObject) Object::DestroyImmediate(m_BallObject.get());
    m_BallObject = nullptr;
    if (m_ThrowBall) Object::DestroyImmediate(m_ThrowBall.get());
    m_ThrowBall = nullptr;
    // Zero points empties the drawn path but keeps the renderer for the next throw.
    if (m_ThrowLine) m_ThrowLine->positionCount(0);
}

void BallTool::LoadFile() {
    std::uint32_t uid = 0;
    // Parsing and loading have separate try blocks because they report differently: a bad number
    // shows the parser's own message, while a failed load shows a fixed text and sends the detail
    // to the log.
    try {
        uid = engine::ParseUInt32(FieldText(m_FileLoadFiled));
    } catch (const std::exception& e) {
        LogString(COLOR_TYPE::eCT_RED, e.what());
        return;
    }
    try {
        // Thrown rather than returned, so a missing tool takes the same reporting path as a load
        // that fails.
        if (!m_SplineTool) throw std::runtime_error("no spline tool on the ball tool's object");
        m_SplineTool->LoadBallData(uid);
        LogString(COLOR_TYPE::eCT_BLUE, "파일을 불러왔습니다.");
    } catch (const std::exception& e) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, e.what());
        LogString(COLOR_TYPE::eCT_RED, "해당 파일을 불러오지 못했습니다.!!");
    }
}

void BallTool::LoadTable() {
    std::uint32_t uid = 0;
    try {
        uid = engine::ParseUInt32(FieldText(m_TBLLoadFiled));
    } catch (const std::exception& e) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, e.what());
        LogString(COLOR_TYPE::eCT_RED, "UID값을 변환하지 못하였습니다. 값을 확인하세요");
        return;
    }
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* balls = tables ? tables->GetTable<SIBallDataTBL>(TBL::eTBL_BALLDTA_TBL) : nullptr;
    const SIBallData* row = nullptr;
    // The row pointer is dereferenced only after this test, so a missing table and an unknown id
    // both stop here with the same text.
    if (!balls || !balls->FindFromTBL(uid, row)) {
        LogString(COLOR_TYPE::eCT_RED, "UID값을 가진 데이터를 테이블에서 찾지 못하였습니다. 테이블을 확인하세요.");
        return;
    }
    try {
        if (!m_SplineTool) throw std::runtime_error("no spline tool on the ball tool's object");
        m_SplineTool->ResetBallData(*row);
        LogString(COLOR_TYPE::eCT_BLUE, "테이블에서 불러왔습니다.");
    } catch (const std::exception& e) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, e.what());
        // The text asks the user to refresh the release point and reset the points; the
        // exception's own message goes to the log only.
        LogString(COLOR_TYPE::eCT_RED, "던지는 위치를 갱신하고, 포인트를 초기화 하세요.");
    }
}

}  // namespace ballpark
