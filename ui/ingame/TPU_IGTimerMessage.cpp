/*
 * Shows a countdown number that the caller sets through FillCounter, with no clock of its own, and
 * runs both the immediate show and the fade-out through the one fade component found in
 * SetUIObject.
 */
#include "ui/ingame/TPU_IGTimerMessage.h"

#include "engine/text/Format.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

void TPU_IGTimerMessage::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    m_Counter = IGComponentAt<engine::Image>(root, "counter");
}

void TPU_IGTimerMessage::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTimerMessage::DelayActive(bool bActive) {
    Transform* root = m_RootObj.get();
    UGUITweenCanvasGroupAlphaActive* fade = m_GroupAlphaActive.get();
    // A root without the fade component is left as it is here; SetActive is then the way to switch
    // it.
    if (root == nullptr || fade == nullptr || root->gameObject()->activeSelf() == bActive) return;
    fade->duration = bActive ? 0.0f : kFadeOutTime;
    fade->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
    fade->PlayFromBeginning(bActive);
}

void TPU_IGTimerMessage::FillCounter(int32_t count) {
    IGSetSprite(m_Counter.get(), SPRITE_PACK::eSP_Q9_FIXED_A, engine::Format("count_{0}", count));
}

}  // namespace ballpark
