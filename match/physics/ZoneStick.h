#pragma once
// The touch sticks of a match screen, UI components on rectangles of the screen's canvas that turn
// the pointer events of the event system into stick events for one handler (by default the play
// manager, R27_GLOBAL::TPLAY_MANAGER()):
//
//   - ZoneStick: the knob follows the finger inside the stick's own rectangle; the axis (each
//     component -1..1, a square) is sent while dragging, at most once a frame from the drags plus
//     once a fixed step, and the press and the release are sent; released, the knob springs back.
//   - ScreenStick: a floating stick whose background and knob jump to the finger on a press; the
//     axis against the background is sent under three kinds, for the press, the drags and the
//     release (the release sends the last drag's axis).
//   - HitStick: a swing pad; one press gives two rates 0..1 across the pad, tilts the knob and sends
//     them at once.
//
// The stick kinds are texts set on the scene object (a ZONESTICK_TYPE name, any case), parsed at
// Start; a text that does not parse logs two error lines and leaves the kind as it was. A stick
// without a handler moves its knob and sends nothing. Screen-space canvases lay out in screen
// pixels, so a touch point is a point of the canvas. A ScreenStick or HitStick touched in the frame
// it is shown, before the frame loop has started it, starts itself first. Main thread only.
//
// The in-game screens carry them in their templates (the hit, pitch-position and bunt groups'
// ScreenSticks); the window's mouse and touches reach them through the event system, and a player
// that acts for the user touches them through it as well (ScreenStick::Shown, Touch).
//
//     auto* stick = go->AddComponent<ZoneStick>();
//     stick->STICK(knob); stick->m_v2MatchingSize = {1, 1};
//     stick->StickTypeString = "eZST_ACTION_BAT_POS";
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/ZONESTICK_TYPE.h"

namespace ballpark {

class BehaviourExt;

// The stick kind named by a text, ignoring case; false (kind untouched) with the parser's message.
bool ParseStickType(const std::string& text, ZONESTICK_TYPE& eType, std::string& error);

class ZoneStick : public Cloneable<ZoneStick>,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    ZoneStick() = default;

    engine::RectTransform* STICK() const { return m_JoyStick.get(); }
    // The knob, drawn at once where the current axis puts it.
    void STICK(engine::RectTransform* knob);
    engine::RectTransform* RECT_TRANSFORM();

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Reached by no event: ends a drag.
    void OnDeselect() { m_bDrag = false; }

    Vector2 AXIS() const { return m_v2JoystickAxis; }
    ZONESTICK_TYPE STICK_TYPE() const { return m_eStickType; }
    BehaviourExt* HANDLER() const { return m_StickEventHandler; }
    void HANDLER(BehaviourExt* handler) { m_StickEventHandler = handler; }

    Vector2 m_v2MatchingSize = Vector2(0.0f, 0.0f);
    bool m_bConverX = false;
    bool m_bResetPosition = true;
    std::string StickTypeString;

private:
    // The axis stored, sent when events are not held, and the knob placed by it.
    void SetAxis(const Vector2& v2Axis);
    void SendAxis();

    Ref<engine::RectTransform> m_JoyStick;
    ZONESTICK_TYPE m_eStickType = ZONESTICK_TYPE::eZST_NONE;
    Vector2 m_v2JoystickAxis = Vector2(0.0f, 0.0f);
    Ref<engine::RectTransform> m_RectTransform;
    bool m_bDrag = false;
    bool m_bDontCallEvent = false;
    BehaviourExt* m_StickEventHandler = nullptr;
};

class ScreenStick : public Cloneable<ScreenStick>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler {
public:
    ScreenStick() = default;

    engine::RectTransform* STICK() const { return m_JoyStick.get(); }
    void STICK(engine::RectTransform* knob) { m_JoyStick = knob; }
    engine::RectTransform* BACKGROUND() const { return m_BackGround.get(); }
    void BACKGROUND(engine::RectTransform* background) { m_BackGround = background; }
    engine::RectTransform* RECT_TRANSFORM();

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDeselect() {}

    // The stick on screen (enabled, on an active object of the scene) whose drags send that kind;
    // none when no screen shows one. The first in the scene's order when several do.
    static ScreenStick* Shown(ZONESTICK_TYPE eDragKind);
    // A finger's touch: pressed at the stick's middle, dragged to the point whose drag sends
    // `v2Value` (the value as the handler receives it, before the stick's clamp to its background)
    // and released there, so the handler hears the drag's value, then the release kind with it.
    // Through the current event system when the client has one (a window): false, touching nothing,
    // while a pointer is down or when another control lies over the stick's middle. Without one (a
    // headless client) the stick takes the press, the drag and the release itself. False as well
    // for a stick without its background or under a canvas group that takes no input.
    bool Touch(const Vector2& v2Value);

    ZONESTICK_TYPE DRAG_TYPE() const { return m_eDragStickType; }
    ZONESTICK_TYPE DOWN_TYPE() const { return m_eDownStickType; }
    ZONESTICK_TYPE UP_TYPE() const { return m_eUpStickType; }
    BehaviourExt* HANDLER() const { return m_StickEventHandler; }
    void HANDLER(BehaviourExt* handler) { m_StickEventHandler = handler; }

    Vector2 m_v2MatchingSize = Vector2(0.0f, 0.0f);
    bool m_bConverX = false;
    bool m_bResetPosition = true;
    std::string DragStickTypeString;
    std::string DownStickTypeString;
    std::string UpStickTypeString;

private:
    // m_v2StickPos and m_v2RStickPos of a touch point.
    void Measure(const engine::PointerEventData& eventData);
    void Send(ZONESTICK_TYPE eType, const Vector2& v2Value);
    // Start's work, once, whichever comes first: the frame loop's Start or a touch.
    void EnsureStarted();

    Ref<engine::RectTransform> m_JoyStick;
    Ref<engine::RectTransform> m_BackGround;
    ZONESTICK_TYPE m_eDragStickType = ZONESTICK_TYPE::eZST_ACTION_BAT_POS;
    ZONESTICK_TYPE m_eDownStickType = ZONESTICK_TYPE::eZST_NONE;
    ZONESTICK_TYPE m_eUpStickType = ZONESTICK_TYPE::eZST_ACTION_HIT_POS;
    Vector2 m_v2StickPos = Vector2(0.0f, 0.0f);
    Vector2 m_v2RStickPos = Vector2(0.0f, 0.0f);
    Vector2 m_v2LastDragPos = Vector2(0.0f, 0.0f);
    Ref<engine::RectTransform> m_RectTransform;
    bool m_bDontCallEvent = false;
    BehaviourExt* m_StickEventHandler = nullptr;
    bool m_bStarted = false;
};

class HitStick : public Cloneable<HitStick>, public engine::IPointerDownHandler {
public:
    HitStick() = default;

    engine::RectTransform* STICK() const { return m_JoyStick.get(); }
    void STICK(engine::RectTransform* knob) { m_JoyStick = knob; }
    void DEBUG_TEXT(engine::Text* text) { m_Debug = text; }

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    ZONESTICK_TYPE STICK_TYPE() const { return m_eStickType; }
    BehaviourExt* HANDLER() const { return m_StickEventHandler; }
    void HANDLER(BehaviourExt* handler) { m_StickEventHandler = handler; }

    std::string stickTypeString;
    float m_fRate = 0.5f;
    bool m_bLeft = false;
    Vector2 m_v2YRotMMAX = Vector2(-20.0f, 70.0f);
    Vector2 m_v2XRotMMAX = Vector2(-30.0f, 30.0f);

private:
    void EnsureStarted();

    Ref<engine::RectTransform> m_JoyStick;
    Ref<engine::Text> m_Debug;
    Ref<engine::RectTransform> m_RectTransform;
    BehaviourExt* m_StickEventHandler = nullptr;
    ZONESTICK_TYPE m_eStickType = ZONESTICK_TYPE::eZST_NONE;
    bool m_bStarted = false;
};

}  // namespace ballpark
