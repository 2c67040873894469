#pragma once
// TPUIGroup: the base of every screen and popup. A group owns one instance of its UI template on a
// canvas, the widgets inside it, and its own queue of UI events with a state timer on real time.
// The UI manager creates groups, runs the base step of every shown group once a frame (the queue,
// then OnUpdate) and forwards input, packets and match notices to the current group.
//
// Timed steps: a group pushes itself an event whose parameter is a wait in milliseconds; taking an
// event restarts the timer, and OnUpdate asks PassedTime whether the wait is over, which pushes the
// follow-up. The shared life of a group runs on these steps (the defaults below):
//
//     Initialize: template instance attached, input locked, black screen on, fade in 0.2 s,
//                 eUE_UI_INITIALIZE (200) ... eUE_UI_INITIALIZE_END: black screen off, input unlocked
//     Hide(eTAE_HIDE_AND_DESTORY_ACTION): locked, fade out, eUE_UI_HIDE_DESTROY_ACTION (200) ...
//                 eUE_UI_HIDE_DESTROY_ACTION_COMPLETE (own id): deactivated, the same event to the
//                 manager, which destroys the group
//
// On the stepped clock real time only moves between frames, so a wait of 0 taken in one frame
// fires at the next frame's OnUpdate (the timer must exceed the wait).
#include <any>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/IParameterHandler.h"
#include "net/TPUI_GROUP.h"

namespace ballpark {

class BObject;
class UGUITweenCanvasGroupAlpha;
enum class PACKET_TYPE : int32_t;

// The action of a show or a hide.
#define ENUM_TYPE TPUIG_ACTION_EVENT
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TPUIG_ACTION_EVENT.def"
#include "engine/enum/EnumDefine.inc"

// Commands one screen gives another (ExecuteUICommand).
#define ENUM_TYPE TPUI_COMMAND
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TPUI_COMMAND.def"
#include "engine/enum/EnumDefine.inc"

// The data a group exposes (GetUIDAta).
#define ENUM_TYPE TPUI_GET_DATA
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TPUI_GET_DATA.def"
#include "engine/enum/EnumDefine.inc"

class TPUIGroup : public IParameterHandler {
public:
    // The fade of the shared creation and hide steps, in seconds.
    static constexpr float kFadeTime = 0.2f;

    TPUIGroup();
    ~TPUIGroup() override;
    TPUIGroup(const TPUIGroup&) = delete;
    TPUIGroup& operator=(const TPUIGroup&) = delete;

    virtual TPUI_GROUP UI_GROUP() const = 0;
    // Loads the template, attaches an instance under the canvas root at the sibling index, binds
    // the widgets (BindUIObjects), locks input and starts the creation step. A template that cannot
    // be loaded is logged; the group then has no instance and never shows.
    virtual void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex);
    // Removes the instance at once and forgets it.
    virtual void Destroy();
    virtual void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam);
    virtual void Show(TPUIG_ACTION_EVENT eAction);
    // Whether the instance is active; false without one.
    virtual bool IsShow() const;
    virtual void SetSiblingIndex(int32_t index);

    // A press without handling is logged with the control's name.
    virtual void OnClick(int32_t iButton);
    virtual void OnClick(int32_t iButton, int32_t iValue);
    virtual void OnValueChange(int32_t iControl, bool bOn);
    virtual void OnValueChange(int32_t iControl, int32_t iValue);
    virtual void OnValueChange(int32_t iControl, float fValue);
    virtual void OnValueChange(int32_t iControl, const std::string& text);
    // The waits of the shared steps.
    virtual void OnUpdate();
    // The ends of the shared steps.
    virtual void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam);
    virtual void OnEnterModule(int32_t eState);
    virtual void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj);
    virtual void ExecuteUICommand(TPUI_COMMAND eCommand);
    // Every group exposes none.
    virtual BObject* GetUIDAta(TPUI_GET_DATA eData);
    virtual void OnConnect() {}
    virtual void OnDisconnect() {}
    // True only for a packet the group has read.
    virtual bool OnProcessPacket(PACKET_TYPE ePacketType);
    // Sets the group's texts again in the language now in force, in place, and says so; false (the
    // default) when the group cannot, and a language change then builds the group again.
    virtual bool RefreshText() { return false; }
    // True for a group that is nothing without its template (the popups over a screen): when the
    // template does not load, the UI manager does not register it, so nothing sets the drawing
    // order of a missing root or makes a rootless group current. False (the default) keeps a
    // rootless group registered, as the screens whose templates the client does not ship are.
    virtual bool RequiresTemplate() const { return false; }

    // IParameterHandler: nothing is kept; reads give 0, the zero vector and none.
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;
    Vector3 RetriveParameterV3(IPARAM_TYPE eParamType) override;
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) override;
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) override;

    // Appends the packed event to the group's queue.
    void PushUIEvent(UI_EVENT eEvent, uint32_t uiParam);
    // The base step (the manager's, once a frame while shown): every queued event, those pushed
    // meanwhile included, then OnUpdate once.
    void UpdateBase();
    // A new instance of a UI template resource, named after the path's last element; none when the
    // template does not load.
    static GameObject* LoadUIPrefab(const std::string& path);
    // Puts a template's instance under a canvas (or an element), keeping the anchored positions of
    // its elements, so that what a stretched root anchors to its parent's edges sits at the edges.
    static void PlaceUnder(GameObject* go, Transform* parent);
    // Seconds as a millisecond parameter, toward zero (0.2 gives 200, 0.0005 gives 0).
    static uint32_t ConvUIParam2Float(float seconds);
    // The current parameter as seconds.
    float GetUIParam2Float() const;
    // Pushes the event when the state timer shows more than the seconds.
    void PassedTime(float seconds, UI_EVENT eEvent, uint32_t uiParam);

    UI_EVENT CUI_EVENT() const { return m_eUIEvent; }
    uint32_t UI_PARAM() const { return m_uiParam; }
    UI_EVENT PUSHED_UI_EVENT() const { return m_PushedUIEvent; }
    float TIME() const { return m_StateTimer.TIME(); }
    size_t QUEUED_UI_EVENTS() const { return m_MSGQueue.size(); }

    // The template instance's root, none before Initialize or after Destroy.
    Transform* ROOT() const { return m_Root.get(); }
    // The input lock: the root's canvas group not interactable.
    void SetLock(bool bLock);
    bool IsLocked() const;

protected:
    // Finds and binds the widgets under the instance's root (creation step 3).
    virtual void BindUIObjects(Transform* /*root*/) {}
    // The creation step: black screen, fade in, eUE_UI_INITIALIZE with the fade time.
    virtual void CreateAction();
    // The fade of the creation and hide steps, in seconds.
    virtual float FadeTime() const { return kFadeTime; }
    // Runs the root's canvas-group alpha tween from one alpha to another over the seconds.
    void Fade(float fFrom, float fTo, float seconds);
    // The popups' hide: with destruction as Hide does it; eTAE_HIDE_ACTION deactivates the root on
    // the next frame, without a fade or lock; other actions do nothing.
    void HidePopup(TPUIG_ACTION_EVENT eAction, uint32_t uiParam);

    Ref<Transform> m_Root;
    Ref<UGUITweenCanvasGroupAlpha> m_GroupAlpha;
    Ref<CanvasGroup> m_CanvasGroup;

private:
    std::deque<uint64_t> m_MSGQueue;
    UI_EVENT m_eUIEvent = UI_EVENT::eUE_NONE;
    uint32_t m_uiParam = 0;
    UI_EVENT m_PushedUIEvent = UI_EVENT::eUE_NONE;
    RealTimer m_StateTimer;
};

}  // namespace ballpark
