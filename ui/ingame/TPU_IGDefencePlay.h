#pragma once
// TPU_IGDefencePlay: the fielding play group, a panel with a left group "LGroup" and a right group
// "RGroup" and no controls of its own.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGDefencePlay : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_DEFENCEPLAY; }
    void OnClick_Button(int32_t /*iButton*/) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    GameObject* LEFT_GROUP() const { return m_LeftGroup.get(); }
    GameObject* RIGHT_GROUP() const { return m_RightGroup.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<GameObject> m_LeftGroup;
    Ref<GameObject> m_RightGroup;
};

}  // namespace ballpark
