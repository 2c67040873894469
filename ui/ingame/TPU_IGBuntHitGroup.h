#pragma once
// TPU_IGBuntHitGroup: the bunting input group: the on-screen stick "BuntStick" (its background and
// knob) and the cancel button "BuntCancel". The stick sends its motion to the match by itself; the
// group only shows, hides and places it.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGBuntHitGroup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_BUNTHIT; }

    // Puts the stick's background and knob back at their start point.
    void BuildUIFromPlayInfo();

    Transform* ROOT() const { return m_RootObj.get(); }
    GameObject* BUNT_STICK() const { return m_BuntStick.get(); }
    RectTransform* BACKGROUND() const { return m_BSBackGround.get(); }
    RectTransform* GRAPHIC() const { return m_BSGraphic.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<GameObject> m_BuntStick;
    Ref<RectTransform> m_BSBackGround;
    Ref<RectTransform> m_BSGraphic;
    Ref<engine::Button> m_BuntCancel;
};

}  // namespace ballpark
