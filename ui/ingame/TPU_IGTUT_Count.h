#pragma once
// TPU_IGTUT_Count: the batting lesson's countdown badge, a component on the template object
// "TimerMsgGroup". Started, it shows 5 and counts down once a second of the game clock (the clock
// that stands still while the match is stopped); when it falls below 0 it shows 0, disables itself,
// asks the tutorial mode it was given to move on to the pitch, and hides.
//
//     TPU_IGTUT_Count* badge = timerObject->AddComponent<TPU_IGTUT_Count>();
//     badge->SetUIObject(timerObject->transform());
//     badge->m_Batter = tutorialMode;
//     badge->StartCount();
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TMatchPlayQRB9TUTPlay;
class UGUITweenCanvasGroupAlphaActive;

class TPU_IGTUT_Count : public Cloneable<TPU_IGTUT_Count, engine::Behaviour>, public TPUIObject {
public:
    static constexpr int32_t kStartCount = 5;
    static constexpr float kHideTime = 0.2f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Plays the show or the hide effect when the wanted state differs from the root's.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TIMER_MESSAGE; }

    void Disable();
    // At once, forward; and over 0.2 s, backward, after which the fade hides the root.
    void ShowEffect();
    void HideEffect();
    // The counter shows the sprite "count_{count}".
    void FillCounter(int32_t count);
    void StartCount();
    void Update() override;

    bool ENABLE() const { return m_bEnable; }
    int32_t COUNT() const { return m_nCount; }
    Transform* ROOT() const { return m_RootObj.get(); }
    engine::Image* COUNTER() const { return m_Counter.get(); }

    // The tutorial mode told when the count runs out; none leaves the pitch to the mode's own rules.
    TMatchPlayQRB9TUTPlay* m_Batter = nullptr;

private:
    static float GameTime();

    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    Ref<engine::Image> m_Counter;
    float m_fNextTime = 0.0f;
    bool m_bEnable = false;
    int32_t m_nCount = kStartCount;
};

}  // namespace ballpark
