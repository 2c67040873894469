#pragma once
// TPU_IGTimerMessage: the countdown of the real-time turns, on the group's child "TimerMsgGroup":
// a number image the real-time in-game group fills at each second of the strategy and
// pitch-position turns. It appears at once and fades out over 0.2 s.
//
//     timer.SetUIObject(groupRoot->Find("TimerMsgGroup"));
//     timer.DelayActive(true);
//     timer.FillCounter(9);   // "count_9"
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class UGUITweenCanvasGroupAlphaActive;

class TPU_IGTimerMessage : public TPUIObject {
public:
    static constexpr float kFadeOutTime = 0.2f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Only when that changes the root: shown at once through its fade (duration 0), or faded out
    // over 0.2 s, after which the fade hides the root.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TIMER_MESSAGE; }

    // The counter shows the sprite "count_{count}".
    void FillCounter(int32_t count);
    void OnValueChange(int32_t, bool) {}
    void OnValueChange(int32_t, int32_t) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    engine::Image* COUNTER() const { return m_Counter.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    Ref<engine::Image> m_Counter;
};

}  // namespace ballpark
