/*
 * Turns pointer events on three stick components into stick events for one handler. A touch point
 * becomes a local point of a rectangle through LocalPoint. ZoneStick and ScreenStick make that an
 * axis of -1..1 with AxisOf and send it through Scaled, while HitStick computes two rates of 0..1
 * itself and sends them unscaled. The kinds and the handler are settled at start, and ScreenStick
 * and HitStick also settle them on a first touch. ScreenStick::Touch runs the same path backwards,
 * from a wanted value to the finger positions that produce it.
 */
#include "match/physics/ZoneStick.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "foundation/BehaviourExt.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A screen point in the rectangle's own space (pivot at the origin): screen-space canvases lay out
// in pixels, so the point is carried along the view axis onto the element's plane.
Vector2 LocalPoint(engine::RectTransform* rect, const Vector2& screen) {
    Transform* t = rect->transform();
    const Vector3 local = t->InverseTransformPoint(Vector3(screen.x, screen.y, t->position().z));
    return Vector2(local.x, local.y);
}

// A local point as an axis of the rectangle: each component clamped to its half size and divided
// by it (a square); (0, 0) for a rectangle of no size.
Vector2 AxisOf(engine::RectTransform* rect, const Vector2& local) {
    const Rect r = rect->rect();
    const float hx = r.width * 0.5f;
    const float hy = r.height * 0.5f;
    // A rectangle flat in one direction still gives an axis in the other, and the zero side is
    // never a divisor. With a width of 200, hx is 100, so a local x of -50 gives -0.5 and one of
    // 150 is clamped to 1.
    if (hx == 0.0f && hy == 0.0f) return Vector2(0.0f, 0.0f);
    const float x = hx == 0.0f ? 0.0f : Mathf::Clamp(local.x, -hx, hx) / hx;
    const float y = hy == 0.0f ? 0.0f : Mathf::Clamp(local.y, -hy, hy) / hy;
    return Vector2(x, y);
}

// The kind text parsed, or the two error lines of the stick and the object.
void ParseKind(const std::string& stickName, const GameObject* go, const std::string& text, ZONESTICK_TYPE& eType) {
    std::string error;
    if (ParseStickType(text, eType, error)) return;
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, stickName + " Error!! Name = " + (go ? go->name() : std::string()));
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "Exception = " + error);
}

// The handler set on the stick, else the play manager, else none with the error line.
BehaviourExt* FindHandler(BehaviourExt* handler, const std::string& line, const GameObject* go) {
    if (!handler) handler = R27_GLOBAL::TPLAY_MANAGER();
    if (!handler) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, engine::Format(line, go ? go->name() : std::string()));
    return handler;
}

// The sign flips after scaling and touches x alone: (0.5, -1) with size (2, 3) and bConverX gives
// (-1, -3). A size of (0, 0), the sticks' default, reduces any axis to zero, so m_v2MatchingSize
// must be set for the handler to see movement.
Vector2 Scaled(const Vector2& v, const Vector2& size, bool bConverX) {
    Vector2 out(v.x * size.x, v.y * size.y);
    if (bConverX) out.x = -out.x;
    return out;
}

// Null when there is no table manager, so callers test the result before reading a size from it.
const SIAdjustRuleTBL* AdjustTable() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
}

constexpr const char* kStickHandlerMissing = " 게임오브젝트 = {0}, ZoneStick Handler == null !!";
constexpr const char* kHitStickHandlerMissing = " 게임오브젝트 = {0}, HitStick Handler == null !!";

}  // namespace

// Names are compared first with both sides lowered; when none matches, the text goes to Parse
// exactly as given.
bool ParseStickType(const std::string& text, ZONESTICK_TYPE& eType, std::string& error) {
    const std::string wanted = Lower(text);
    for (ZONESTICK_TYPE value : Enum<ZONESTICK_TYPE>::GetValues()) {
        if (Lower(std::string(Enum<ZONESTICK_TYPE>::GetName(value))) == wanted) {
            eType = value;
            return true;
        }
    }
    try {
        // eType is assigned after Parse returns, so a throw leaves it untouched and fills error
        // instead.
        eType = Enum<ZONESTICK_TYPE>::Parse(text);  // a number names a value too
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

// ---------------------------------------------------------------- ZoneStick

engine::RectTransform* ZoneStick::RECT_TRANSFORM() {
    // Looked up on first use and then kept; while the object has no RectTransform, each call looks
    // again.
    if (!m_RectTransform) m_RectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return m_RectTransform.get();
}

void ZoneStick::STICK(engine::RectTransform* knob) {
    m_JoyStick = knob;
    // Going through SetAxis also sends the current axis when a handler is set and events are not
    // held.
    SetAxis(m_v2JoystickAxis);
}

void ZoneStick::Start() {
    ParseKind("ZoneStick", gameObject(), StickTypeString, m_eStickType);
    // A handler given before Start is kept, since FindHandler falls back to the play manager just
    // for null.
    m_StickEventHandler = FindHandler(m_StickEventHandler, kStickHandlerMissing, gameObject());
}

// Each enable recentres the knob and drops the old axis. The zero is sent too if a handler is
// already set and events are not held.
void ZoneStick::OnEnable() { SetAxis(Vector2(0.0f, 0.0f)); }

void ZoneStick::SendAxis() {
    if (m_bDontCallEvent || !m_StickEventHandler) return;
    m_StickEventHandler->OnStickChange(m_eStickType, Scaled(m_v2JoystickAxis, m_v2MatchingSize, m_bConverX));
}

void ZoneStick::SetAxis(const Vector2& v2Axis) {
    // The axis is stored before SendAxis, which reads the field. The event does not depend on a
    // knob or a rectangle; those matter just for the drawing below.
    m_v2JoystickAxis = v2Axis;
    SendAxis();
    engine::RectTransform* rect = RECT_TRANSFORM();
    if (engine::RectTransform* knob = m_JoyStick.get(); knob && rect) {
        const Rect r = rect->rect();
        Transform* t = knob->transform();
        // Half the size undoes the division in AxisOf: axis (1, -0.5) in a 200 by 100 rectangle
        // puts the knob at (100, -25). The knob keeps its own depth.
        t->localPosition(Vector3(v2Axis.x * r.width * 0.5f, v2Axis.y * r.height * 0.5f, t->localPosition().z));
    }
}

void ZoneStick::FixedUpdate() {
    // Repeats the stored axis so the handler keeps hearing a finger that is held still, unless a
    // drag has put events on hold.
    if (m_bDrag) SendAxis();
}

void ZoneStick::LateUpdate() {
    // The recentring waits for the drag to end and stops once the axis is zero, so an idle stick
    // sends nothing from here. It runs before the hold is lifted, so in a frame that set the hold
    // the knob moves without an event.
    if (m_bResetPosition && !m_bDrag && !(m_v2JoystickAxis == Vector2(0.0f, 0.0f))) SetAxis(Vector2(0.0f, 0.0f));
    m_bDontCallEvent = false;
}

void ZoneStick::OnPointerDown(engine::PointerEventData&) {
    if (!m_bDontCallEvent && m_StickEventHandler) m_StickEventHandler->OnStickDownUPChange(m_eStickType, true);
}

void ZoneStick::OnPointerUp(engine::PointerEventData&) {
    if (!m_bDontCallEvent && m_StickEventHandler) m_StickEventHandler->OnStickDownUPChange(m_eStickType, false);
}

void ZoneStick::OnBeginDrag(engine::PointerEventData& eventData) {
    // An inactive object starts no drag, so m_bDrag stays as it was and FixedUpdate does not begin
    // sending.
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::EventSystem* events = eventData.eventSystem()) events->SetSelectedGameObject(gameObject());
    m_bDrag = true;
    // Holds events until LateUpdate, so a drag in the same frame moves the knob and stores the
    // axis without sending.
    m_bDontCallEvent = true;
}

void ZoneStick::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* rect = RECT_TRANSFORM();
    if (!rect) return;
    // A finger outside the rectangle keeps the knob on its edge, because AxisOf clamps.
    SetAxis(AxisOf(rect, LocalPoint(rect, eventData.position)));
    // Set after SetAxis, or this drag's own event would be held back. Further drags before
    // LateUpdate update the axis silently.
    m_bDontCallEvent = true;
}

// The axis is left in place; LateUpdate recentres it when m_bResetPosition is set.
void ZoneStick::OnEndDrag(engine::PointerEventData&) { m_bDrag = false; }

// ---------------------------------------------------------------- ScreenStick

engine::RectTransform* ScreenStick::RECT_TRANSFORM() {
    if (!m_RectTransform) m_RectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return m_RectTransform.get();
}

void ScreenStick::Start() { EnsureStarted(); }

void ScreenStick::EnsureStarted() {
    if (m_bStarted) return;
    // The texts are read once, so the type strings and any handler of the stick's own belong in
    // place before the first touch, Start or Shown.
    m_bStarted = true;
    ParseKind("ScreenStick", gameObject(), UpStickTypeString, m_eUpStickType);
    ParseKind("ScreenStick", gameObject(), DragStickTypeString, m_eDragStickType);
    ParseKind("ScreenStick", gameObject(), DownStickTypeString, m_eDownStickType);
    m_StickEventHandler = FindHandler(m_StickEventHandler, kStickHandlerMissing, gameObject());
    // Without the adjustment table (a screen shown before the tables load) the authored size stays.
    const SIAdjustRuleTBL* adjust = AdjustTable();
    if (engine::RectTransform* background = m_BackGround.get(); background && adjust) {
        // Chosen after the parsing above, as the drag kind decides between the throw and the hit
        // size. The size also sets the sensitivity: Measure divides by the background's half size,
        // so a larger one needs a longer drag for the same axis.
        const bool bThrow = m_eDragStickType == ZONESTICK_TYPE::eZST_ACTION_THROW_POS;
        background->sizeDelta(bThrow ? Vector2(adjust->GetData(ADJUST_RULE::eAR_STICK_THROW_SIZE_X),
                                               adjust->GetData(ADJUST_RULE::eAR_STICK_THROW_SIZE_Y))
                                     : Vector2(adjust->GetData(ADJUST_RULE::eAR_STICK_HIT_SIZE_X),
                                               adjust->GetData(ADJUST_RULE::eAR_STICK_HIT_SIZE_Y)));
    }
}

// Takes two axes from one point: the one against the stick's own rectangle places the parts, the
// one against the background is the value sent. Where a rectangle is missing, its axis keeps the
// previous value.
void ScreenStick::Measure(const engine::PointerEventData& eventData) {
    if (engine::RectTransform* rect = RECT_TRANSFORM()) m_v2StickPos = AxisOf(rect, LocalPoint(rect, eventData.position));
    if (engine::RectTransform* background = m_BackGround.get())
        m_v2RStickPos = AxisOf(background, LocalPoint(background, eventData.position));
}

void ScreenStick::Send(ZONESTICK_TYPE eType, const Vector2& v2Value) {
    // A kind of eZST_NONE mutes that phase, which is how the press stays silent by default.
    if (m_bDontCallEvent || !m_StickEventHandler || eType == ZONESTICK_TYPE::eZST_NONE) return;
    m_StickEventHandler->OnStickChange(eType, Scaled(v2Value, m_v2MatchingSize, m_bConverX));
}

namespace {

// The stick's own axis as a local point of its rectangle (depth 0).
Vector3 PlaceOf(engine::RectTransform* rect, const Vector2& axis) {
    const Rect r = rect ? rect->rect() : Rect();
    // The reverse of AxisOf: in a rectangle 200 wide, a finger at local x 40 comes back as 40, and
    // one at 150 as 100, the edge.
    return Vector3(axis.x * r.width * 0.5f, axis.y * r.height * 0.5f, 0.0f);
}

void MoveTo(engine::RectTransform* node, const Vector3& local) {
    if (node) node->transform()->localPosition(local);
}

}  // namespace

void ScreenStick::OnPointerDown(engine::PointerEventData& eventData) {
    EnsureStarted();
    // Measured before the background moves, so the press value is the finger against the
    // background's previous place.
    Measure(eventData);
    const Vector3 at = PlaceOf(RECT_TRANSFORM(), m_v2StickPos);
    MoveTo(m_BackGround.get(), at);
    MoveTo(m_JoyStick.get(), at);
    Send(m_eDownStickType, m_v2RStickPos);
}

void ScreenStick::OnDrag(engine::PointerEventData& eventData) {
    EnsureStarted();
    Measure(eventData);
    // The background stays where the press put it, so the axis grows with the distance from the
    // press: 25 units right on a background 100 wide gives 0.5.
    MoveTo(m_JoyStick.get(), PlaceOf(RECT_TRANSFORM(), m_v2StickPos));
    m_v2LastDragPos = m_v2RStickPos;
    Send(m_eDragStickType, m_v2LastDragPos);
}

void ScreenStick::OnPointerUp(engine::PointerEventData& eventData) {
    EnsureStarted();
    Measure(eventData);
    const Vector3 at = PlaceOf(RECT_TRANSFORM(), m_v2StickPos);
    MoveTo(m_BackGround.get(), at);
    MoveTo(m_JoyStick.get(), at);
    // Sends the stored drag axis, not the one just measured. OnDrag alone writes it and it
    // outlives the touch, so a press without a drag sends the value of an earlier drag, or (0, 0)
    // before the first.
    Send(m_eUpStickType, m_v2LastDragPos);
    if (m_bResetPosition && m_BackGround && m_JoyStick)
        m_JoyStick->transform()->localPosition(m_BackGround->transform()->localPosition());
}

// Matches on the drag kind alone. As a side effect, the enabled sticks visited before the match
// are started too.
ScreenStick* ScreenStick::Shown(ZONESTICK_TYPE eDragKind) {
    for (GameObject* root : engine::Scene::GetRootGameObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (ScreenStick* stick : root->GetComponentsInChildren<ScreenStick>(false)) {
            if (!stick->isActiveAndEnabled()) continue;
            stick->EnsureStarted();  // the kinds are known once it has started
            if (stick->m_eDragStickType == eDragKind) return stick;
        }
    }
    return nullptr;
}

bool ScreenStick::Touch(const Vector2& v2Value) {
    // Must come before the geometry is read, because starting may resize the background that the
    // offset is computed from.
    EnsureStarted();
    engine::RectTransform* own = RECT_TRANSFORM();
    engine::RectTransform* background = m_BackGround.get();
    // A stick whose canvas groups take no input takes no touch either.
    if (!own || !background || engine::FindEventHandler<engine::IPointerDownHandler>(gameObject()) != gameObject())
        return false;
    const Rect r = own->rect();
    const Vector3 middle = own->transform()->TransformPoint(Vector3(r.center().x, r.center().y, 0.0f));
    const Vector2 press(middle.x, middle.y);
    // The axis that sends the value, as a point of the background (which the press centres on the
    // finger), then as a screen offset.
    auto axisOf = [](float value, float size) { return size == 0.0f ? 0.0f : value / size; };
    // Undoes Scaled: with size (2, 4) and m_bConverX, a wanted (1, 1) becomes axis (-0.5, 0.25),
    // which the drag turns back into (1, 1). A zero size gives 0, as no axis could reach another
    // value.
    const Vector2 axis(axisOf(m_bConverX ? -v2Value.x : v2Value.x, m_v2MatchingSize.x), axisOf(v2Value.y, m_v2MatchingSize.y));
    const Rect b = background->rect();
    // TransformVector applies scale and rotation but no position, so it does not matter that the
    // background has yet to move to the press.
    const Vector3 offset =
        background->transform()->TransformVector(Vector3(axis.x * b.width * 0.5f, axis.y * b.height * 0.5f, 0.0f));
    const Vector2 to(press.x + offset.x, press.y + offset.y);

    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) {
        // A client without an event system (headless) hands the touch to the stick itself, in the
        // order the event system would.
        engine::PointerEventData touch(nullptr);
        touch.position = touch.pressPosition = press;
        touch.pointerPress = gameObject();
        OnPointerDown(touch);
        // The drag carries the whole way as its delta, and the release resets it because the
        // finger no longer moves.
        touch.delta = to - press;
        touch.position = to;
        touch.dragging = true;
        OnDrag(touch);
        touch.delta = Vector2(0.0f, 0.0f);
        OnPointerUp(touch);
        return true;
    }
    // Through the event system the press at the stick's middle must reach this stick.
    if (events->pointerPressed()) return false;
    engine::PointerEventData probe(events);
    probe.position = press;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    // Compares the object that would handle the press, not the object hit, so a graphic belonging
    // to the stick may be the front hit.
    if (hits.empty() || engine::FindEventHandler<engine::IPointerDownHandler>(hits.front().gameObject) != gameObject())
        return false;
    events->PointerDown(press);
    // A drag begins past the event system's threshold: a shorter way first goes past it and back.
    const float threshold = static_cast<float>(events->pixelDragThreshold());
    // With a threshold of 10 and a way of 4, the pointer first goes 11 up. The move to the target
    // has to follow it, since the release sends the axis of the last drag.
    if ((to - press).magnitude() <= threshold) events->PointerMove(Vector2(press.x, press.y + threshold + 1.0f));
    events->PointerMove(to);
    events->PointerUp(to);
    return true;
}

// ---------------------------------------------------------------- HitStick

void HitStick::Start() { EnsureStarted(); }

void HitStick::EnsureStarted() {
    if (m_bStarted) return;
    m_bStarted = true;
    // Fetched once here, so a pad without a RectTransform at this point ignores its presses.
    m_RectTransform = gameObject()->GetComponent<engine::RectTransform>();
    ParseKind("HitStick", gameObject(), stickTypeString, m_eStickType);
    m_StickEventHandler = FindHandler(m_StickEventHandler, kHitStickHandlerMissing, gameObject());
}

void HitStick::OnPointerDown(engine::PointerEventData& eventData) {
    EnsureStarted();
    engine::RectTransform* rect = m_RectTransform.get();
    if (!rect) return;
    const Vector2 p = LocalPoint(rect, eventData.position);
    const Rect r = rect->rect();
    const float w = r.width;
    const float h = r.height;
    // The knob goes to the raw touch point; the clamping below affects the rates alone.
    if (engine::RectTransform* knob = m_JoyStick.get()) knob->transform()->localPosition(Vector3(p.x, p.y, 0.0f));
    // m_fRate is the share of the pad, around its pivot, that spans 0..1. With a width of 200 and
    // a rate of 0.5, x from -50 to 50 covers the range: 0 gives 0.5, 25 gives 0.75, and 80 is
    // clamped to 1.
    const float a = Mathf::Clamp01((p.x + w * 0.5f * m_fRate) / (w * m_fRate));
    const float b = Mathf::Clamp01((p.y + h * 0.5f * m_fRate) / (h * m_fRate));
    // The rates cross over: the vertical b tilts about x and the horizontal a about y. With the
    // default limits, a = 0.75 gives a y angle of 47.5 and b = 0.5 an x angle of 0.
    if (engine::RectTransform* knob = m_JoyStick.get())
        knob->transform()->localEulerAngles(Vector3(Mathf::Lerp(m_v2XRotMMAX.x, m_v2XRotMMAX.y, b),
                                                    Mathf::Lerp(m_v2YRotMMAX.x, m_v2YRotMMAX.y, a),
                                                    m_bLeft ? 135.0f : -45.0f));
    if (engine::Text* debug = m_Debug.get()) debug->text(engine::Format("{0:F3}, {1:F3}", a, b));
    if (m_StickEventHandler) m_StickEventHandler->OnStickChange(m_eStickType, Vector2(a, b));
}

}  // namespace ballpark
