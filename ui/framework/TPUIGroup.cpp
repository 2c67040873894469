/*
 * Runs the life of one UI screen or popup as a small state machine driven by queued events.
 * Initialize builds the object tree, locks it and starts the fade-in; hiding starts a fade-out the
 * same way. Each of these pushes an event carrying its duration, UpdateBase makes it the current
 * state and restarts the timer, and OnUpdate pushes the matching completion event once the time
 * has passed. OnUIEvent then unlocks or deactivates the root. UpdateBase therefore has to be
 * called regularly, or a group stays locked in its first state.
 */
#include "ui/framework/TPUIGroup.h"

#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BuildCompositeID.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "engine/text/Format.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {

TPUIGroup::TPUIGroup() { m_StateTimer.ACTIVE(true); }

TPUIGroup::~TPUIGroup() = default;

// When the prefab cannot be loaded, m_Root stays unset and no event is pushed; the other methods
// test their references, so they then do nothing to the scene.
void TPUIGroup::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadUIPrefab(path);
    if (!go) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "     LoadedObject   go == null " + path);
        return;
    }
    PlaceUnder(go, canvasRoot);
    // The sibling index counts among the parent's children, so it is set after the parenting.
    go->transform()->SetSiblingIndex(siblingIndex);
    m_Root = go->transform();
    m_GroupAlpha = go->GetComponent<UGUITweenCanvasGroupAlpha>();
    m_CanvasGroup = go->GetComponent<CanvasGroup>();
    BindUIObjects(go->transform());
    // Needs m_CanvasGroup from above. The lock holds until eUE_UI_INITIALIZE_END, so no control
    // reacts during the fade-in.
    SetLock(true);
    CreateAction();
}

// The background switched on here is switched off again by eUE_UI_INITIALIZE_END, after the same
// time the fade takes.
void TPUIGroup::CreateAction() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(true);
    Fade(0.0f, 1.0f, FadeTime());
    PushUIEvent(UI_EVENT::eUE_UI_INITIALIZE, ConvUIParam2Float(FadeTime()));
}

// Without a tween on the root nothing fades, but the timed events still run their course. The
// range and duration are set before the tween is rewound and played.
void TPUIGroup::Fade(float fFrom, float fTo, float seconds) {
    UGUITweenCanvasGroupAlpha* tween = m_GroupAlpha.get();
    if (!tween) return;
    tween->from = fFrom;
    tween->to = fTo;
    tween->duration = seconds;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void TPUIGroup::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::Destroy(root->gameObject());
    m_Root = nullptr;
    m_GroupAlpha = nullptr;
    m_CanvasGroup = nullptr;
}

// The two fading kinds differ in the event they push: only the destroying one ends with a message
// to the UI manager. Both lock the group first, so it takes no input while it fades.
void TPUIGroup::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    switch (eAction) {
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION:
            SetLock(true);
            Fade(1.0f, 0.0f, FadeTime());
            PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(FadeTime()));
            break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION:
            SetLock(true);
            Fade(1.0f, 0.0f, FadeTime());
            PushUIEvent(UI_EVENT::eUE_UI_HIDE_ACTION, ConvUIParam2Float(FadeTime()));
            break;
        // Skips the fade and the wait: the root is deactivated when UpdateBase next drains the
        // queue.
        case TPUIG_ACTION_EVENT::eTAE_HIDE_NORMAL: PushUIEvent(UI_EVENT::eUE_UI_HIDE_ACTION_COMPLETE, 0); break;
        default: break;
    }
}

void TPUIGroup::HidePopup(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    switch (eAction) {
        // The qualified name calls this class's Hide even when a derived class overrides it.
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION: TPUIGroup::Hide(eAction, uiParam); break;
        // A duration of 0 without lock or fade: completion follows as soon as the timer reads
        // above zero.
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION: PushUIEvent(UI_EVENT::eUE_UI_HIDE_ACTION, 0); break;
        default: break;
    }
}

// Activates the root and leaves the lock and the alpha as they are.
void TPUIGroup::Show(TPUIG_ACTION_EVENT /*eAction*/) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(true);
}

bool TPUIGroup::IsShow() const {
    const Transform* root = m_Root.get();
    return root && root->gameObject()->activeSelf();
}

void TPUIGroup::SetSiblingIndex(int32_t index) {
    if (Transform* root = m_Root.get()) root->SetSiblingIndex(index);
}

void TPUIGroup::SetLock(bool bLock) {
    if (CanvasGroup* group = m_CanvasGroup.get()) group->interactable(!bLock);
}

// Without a canvas group this is false even after SetLock(true), which has nothing to act on.
bool TPUIGroup::IsLocked() const {
    const CanvasGroup* group = m_CanvasGroup.get();
    return group && !group->interactable();
}

// Reached when a group does not handle its button; the log names the button type.
void TPUIGroup::OnClick(int32_t iButton) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          Format("버튼 핸들링이 없습니다. 버튼타입 = {0}", Enum<BTC_TYPE>::ToString(static_cast<BTC_TYPE>(iButton))));
}
void TPUIGroup::OnClick(int32_t iButton, int32_t /*iValue*/) { OnClick(iButton); }
void TPUIGroup::OnValueChange(int32_t /*iControl*/, bool /*bOn*/) {}
void TPUIGroup::OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) {}
void TPUIGroup::OnValueChange(int32_t /*iControl*/, float /*fValue*/) {}
void TPUIGroup::OnValueChange(int32_t /*iControl*/, const std::string& /*text*/) {}

// Watches the timer for the current state. The completion event it pushes becomes the new state at
// the start of the next UpdateBase, before this runs again, so it is pushed once per state.
void TPUIGroup::OnUpdate() {
    switch (m_eUIEvent) {
        case UI_EVENT::eUE_UI_INITIALIZE: PassedTime(GetUIParam2Float(), UI_EVENT::eUE_UI_INITIALIZE_END, 0); break;
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION:
            // The group's own number travels as the parameter, and OnUIEvent passes it on to the
            // UI manager.
            PassedTime(GetUIParam2Float(), UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE,
                       static_cast<uint32_t>(UI_GROUP()));
            break;
        case UI_EVENT::eUE_UI_HIDE_ACTION: PassedTime(GetUIParam2Float(), UI_EVENT::eUE_UI_HIDE_ACTION_COMPLETE, 0); break;
        case UI_EVENT::eUE_PAGE_CHANGE: PassedTime(GetUIParam2Float(), UI_EVENT::eUE_PAGE_CHANGE_COMPLETE, 0); break;
        default: break;
    }
}

// The completion side of the states. A derived class that replaces this without calling it loses
// the unlocking after the fade-in and the deactivation after a hide.
void TPUIGroup::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case UI_EVENT::eUE_UI_INITIALIZE_END:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(false);
            SetLock(false);
            break;
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            // The root is only deactivated here; Destroy is what removes it.
            if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(eEvent, uiParam);
            break;
        case UI_EVENT::eUE_UI_HIDE_ACTION_COMPLETE:
            if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
            break;
        case UI_EVENT::eUE_PAGE_CHANGE_COMPLETE: SetLock(false); break;
        default: break;
    }
}

void TPUIGroup::OnEnterModule(int32_t /*eState*/) {}
void TPUIGroup::OnPlayEvent(int32_t /*ePlayEvent*/, const std::any& /*tbeObj*/) {}
void TPUIGroup::ExecuteUICommand(TPUI_COMMAND /*eCommand*/) {}
BObject* TPUIGroup::GetUIDAta(TPUI_GET_DATA /*eData*/) { return nullptr; }
bool TPUIGroup::OnProcessPacket(PACKET_TYPE /*ePacketType*/) { return false; }

void TPUIGroup::SendParameter(IPARAM_TYPE /*eParamType*/, int32_t /*iValue*/) {}
void TPUIGroup::SendParameter(IPARAM_TYPE /*eParamType*/, const Vector3& /*v3Value*/) {}
int32_t TPUIGroup::RetriveParameter(IPARAM_TYPE /*eParamType*/) { return 0; }
Vector3 TPUIGroup::RetriveParameterV3(IPARAM_TYPE /*eParamType*/) { return Vector3(0.0f, 0.0f, 0.0f); }
TBEObject* TPUIGroup::RetriveParameterObject(IPARAM_TYPE /*eParamType*/) { return nullptr; }
TBEObject* TPUIGroup::RetriveParameterObject(IPARAM_TYPE /*eParamType*/, int32_t /*iKind*/) { return nullptr; }

// Packs event and parameter into one 64-bit entry. Nothing happens until UpdateBase, so
// m_PushedUIEvent is the last event queued while m_eUIEvent is the last one handled.
void TPUIGroup::PushUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    m_PushedUIEvent = eEvent;
    m_MSGQueue.push_back(BuildCompositeID::ConvertToLID(static_cast<uint32_t>(eEvent), uiParam));
}

void TPUIGroup::UpdateBase() {
    // Events pushed from OnUIEvent are handled in this same loop, so a handler must not push its
    // own event unconditionally. When several are waiting, only the last becomes the state
    // OnUpdate times: a hide queued right behind the initialise event cancels the wait for the
    // fade-in's end.
    while (!m_MSGQueue.empty()) {
        const uint64_t packed = m_MSGQueue.front();
        m_MSGQueue.pop_front();
        uint32_t event = 0;
        uint32_t param = 0;
        BuildCompositeID::ConvertToCID(packed, event, param);
        m_eUIEvent = static_cast<UI_EVENT>(event);
        m_uiParam = param;
        // Restarted before the handler, so the time in OnUpdate counts from this event.
        m_StateTimer.ResetTimer();
        OnUIEvent(m_eUIEvent, m_uiParam);
    }
    OnUpdate();
}

void TPUIGroup::PlaceUnder(GameObject* go, Transform* parent) {
    if (auto* rect = go->GetComponent<RectTransform>()) rect->SetParentKeepingLayout(parent);
    else go->transform()->SetParent(parent, false);
}

GameObject* TPUIGroup::LoadUIPrefab(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
    GameObject* go = asset ? asset->Instantiate() : nullptr;
    if (!go) return nullptr;
    const size_t slash = path.find_last_of('/');
    // The object is named after the last part of the path: "UI/Popup/Shop" gives "Shop".
    go->name(slash == std::string::npos ? path : path.substr(slash + 1));
    return go;
}

// Carries seconds through the integer event parameter as whole milliseconds: 0.5 becomes 500, and
// GetUIParam2Float turns it back into 0.5. Fractions of a millisecond are cut off.
uint32_t TPUIGroup::ConvUIParam2Float(float seconds) {
    const float ms = seconds * 1000.0f;
    if (!(ms > 0.0f)) return 0;  // negative, zero and NaN
    // The literal rounds to 2 to the power 32 in float, so values that pass this test fit the
    // cast, which would otherwise be undefined.
    if (ms >= 4294967295.0f) return UINT32_MAX;
    return static_cast<uint32_t>(ms);
}

float TPUIGroup::GetUIParam2Float() const { return static_cast<float>(m_uiParam) * 0.001f; }

void TPUIGroup::PassedTime(float seconds, UI_EVENT eEvent, uint32_t uiParam) {
    // Strictly greater, so even a wait of 0 needs the timer to have moved.
    if (m_StateTimer.TIME() > seconds) PushUIEvent(eEvent, uiParam);
}

}  // namespace ballpark
