#pragma once
// TPU_IGTutorialHit: the batting lesson's stick panel "TutHit": the hit stick "HitStick" the lesson
// swings with, the contact button "HitButton" (hidden at binding) and the panel's own finger.
//
//     sticks.SetUIObject(groupRoot->Find("TutHit"));
//     sticks.ActiveHitStick();   // the hit stick shown, its images back at (0, -345, 0)
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGTutorialHit : public TPUIObject {
public:
    static constexpr float kStickImageY = -345.0f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // The stick panel has no fade.
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TUT_HIT; }

    void ActiveHitStick();
    void SetActiveFinger(bool bActive);

    Transform* ROOT() const { return m_RootObj.get(); }
    GameObject* HIT_STICK() const { return m_HitStick.get(); }
    GameObject* HIT_BUTTON() const { return m_HitButton.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<GameObject> m_HitButton;
    Ref<GameObject> m_HitStick;
    Ref<Transform> m_HitStickBack;
    Ref<Transform> m_HitStickFront;
    Ref<Transform> m_HitPStickBack;
    Ref<Transform> m_HitPStickFront;
    Ref<Transform> m_TutFinger;
};

}  // namespace ballpark
