/*
 * Drives the countdown badge against the game clock. StartCount sets the first deadline, and
 * Update lowers the number each time it finds the deadline passed, until the tutorial mode is told
 * and the badge hides. The show and hide effects change only visibility, so Disable is the call
 * that stops a running count.
 */
#include "ui/ingame/TPU_IGTUT_Count.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/MouseManager.h"
#include "foundation/TINFO.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

// The mouse manager's field serves as a running clock, not a frame delta; engine time stands in
// when there is no mouse manager.
float TPU_IGTUT_Count::GameTime() {
    MouseManager* mouse = TINFO::mouse();
    return mouse ? mouse->m_fGamePassDeltaTime : engine::Time::time();
}

void TPU_IGTUT_Count::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    m_Counter = IGComponentAt<engine::Image>(root, "counter");
}

void TPU_IGTUT_Count::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTUT_Count::DelayActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    if (bActive)
        ShowEffect();
    else
        HideEffect();
}

void TPU_IGTUT_Count::Disable() {
    m_bEnable = false;
    SetActive(false);
}

void TPU_IGTUT_Count::ShowEffect() {
    UGUITweenCanvasGroupAlphaActive* fade = m_GroupAlphaActive.get();
    if (fade == nullptr) {
        SetActive(true);
        return;
    }
    fade->duration = 0.0f;
    fade->ActiveStatus(ACTIVE_STATUS::eAS_ACTIVE);
    fade->PlayFromBeginning(true);
}

void TPU_IGTUT_Count::HideEffect() {
    UGUITweenCanvasGroupAlphaActive* fade = m_GroupAlphaActive.get();
    if (fade == nullptr) {
        SetActive(false);
        return;
    }
    fade->duration = kHideTime;
    fade->ActiveStatus(ACTIVE_STATUS::eAS_DEACTIVE);
    fade->PlayFromBeginning(false);
}

void TPU_IGTUT_Count::FillCounter(int32_t count) {
    IGSetSprite(m_Counter.get(), SPRITE_PACK::eSP_Q9_FIXED_A, engine::Format("count_{0}", count));
}

void TPU_IGTUT_Count::StartCount() {
    m_nCount = kStartCount;
    m_bEnable = true;
    m_fNextTime = GameTime() + 1.0f;
    SetActive(true);
    FillCounter(m_nCount);
}

void TPU_IGTUT_Count::Update() {
    if (!m_bEnable || GameTime() <= m_fNextTime) return;
    // Adding to the old deadline avoids drift from late frames. Started at 10.0, the badge shows 4
    // once the clock passes 11.0, 0 after 15.0, and ends after 16.0.
    m_fNextTime += 1.0f;
    --m_nCount;
    if (m_nCount >= 0) {
        FillCounter(m_nCount);
        return;
    }
    // Count and flag are settled before FullCount, so the mode sees a stopped badge with count 0.
    m_nCount = 0;
    m_bEnable = false;
    if (m_Batter != nullptr) m_Batter->FullCount();
    SetActive(false);
}

}  // namespace ballpark
