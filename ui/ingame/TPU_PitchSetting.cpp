/*
 * Runs two separate animations: the settings panel's slide and the practice-complete banner. Each
 * has its own position tween, held in members whose names differ only in the case of one letter:
 * m_TweenRTPosition moves the panel, m_tweenRTPosition the banner. SetUIObject fills both, so it
 * comes before the other calls.
 */
#include "ui/ingame/TPU_PitchSetting.h"

#include "engine/scene/Routine.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

// The banner's timed step, resumed by the frame loop on its position tween.
engine::Routine BannerStep(GameObject* banner, float seconds) {
    // Real time keeps the length of the delay independent of the game's time scale.
    co_await engine::WaitForSecondsRealtime(seconds);
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_PRPITCHING_RESULT_POPUP, 0);
    banner->SetActive(false);
}

}  // namespace

void TPU_PitchSetting::SetUIObject(Transform* root) {
    m_root = root ? root->gameObject() : nullptr;
    m_TweenRTPosition = root ? root->gameObject()->GetComponent<UGUITweenRTPosition>() : nullptr;
    m_arrowRTr = ComponentAt<RectTransform>(root, "ImgActive/Arrow");
    Transform* parent = root ? root->parent() : nullptr;
    m_PracticeComplated = ObjectAt(parent, "UIPraticeComplated");
    GameObject* banner = m_PracticeComplated.get();
    m_tweenRTPosition = banner ? banner->GetComponent<UGUITweenRTPosition>() : nullptr;
    // Binding again must not leave the tweens of an earlier banner in the list.
    m_arrTweenAlpha.clear();
    if (banner)
        for (UGUITweenAlpha* tween : banner->GetComponentsInChildren<UGUITweenAlpha>(true)) m_arrTweenAlpha.emplace_back(tween);
}

void TPU_PitchSetting::SetActive(bool bActive) {
    if (GameObject* root = m_root.get()) ShowObject(root->transform(), bActive);
}

void TPU_PitchSetting::SetSettingPopup() {
    UGUITweenRTPosition* tween = m_TweenRTPosition.get();
    if (tween == nullptr) return;
    // The flag still holds the state before this slide: false plays forward, OnFinished_Popup then
    // makes it true, and the next call plays in reverse.
    if (m_isActivePopUp)
        tween->PlayReverse();
    else
        tween->PlayForward();
    auto finished = std::make_shared<FinishedCallback>();
    // The lambda holds a bare this, so the widget has to outlive the slide.
    finished->callback = [this] { OnFinished_Popup(); };
    tween->SetOnFinished(finished);
}

void TPU_PitchSetting::OnFinished_Popup() {
    m_isActivePopUp = !m_isActivePopUp;
    if (RectTransform* arrow = m_arrowRTr.get()) arrow->transform()->localEulerAngles({0.0f, 0.0f, m_isActivePopUp ? 0.0f : 180.0f});
}

void TPU_PitchSetting::Create_PracticeCompleted() {
    GameObject* banner = m_PracticeComplated.get();
    if (banner == nullptr) return;
    banner->SetActive(true);
    for (const Ref<UGUITweenAlpha>& ref : m_arrTweenAlpha)
        if (UGUITweenAlpha* tween = ref.get()) tween->PlayFromBeginning(true);
    UGUITweenRTPosition* position = m_tweenRTPosition.get();
    if (position == nullptr) return;
    position->PlayFromBeginning(true);
    position->StartCoroutine(BannerStep(banner, m_fResultPopupDelay));
}

}  // namespace ballpark
