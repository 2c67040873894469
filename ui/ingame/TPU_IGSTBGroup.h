#pragma once
// TPU_IGSTBGroup: the steal and bunt buttons shown to the batting user before a pitch, on the
// switcher's child "STBGroup". It binds and shows its root; filling the buttons from the play state
// and following the formation and runner-lead events belong to the in-game screens, which are not
// built yet: until then those two calls leave the buttons as the template has them.
#include <any>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGSTBGroup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override { m_RootObj = root; }
    void SetActive(bool bActive) override {
        Transform* root = m_RootObj.get();
        if (root != nullptr && root->gameObject()->activeSelf() != bActive) root->gameObject()->SetActive(bActive);
    }
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_STB_GROUP; }

    // Not built yet (in-game screens): the buttons keep their template state.
    void BuildUIFromPlayInfo() {}
    // Not built yet (in-game screens): the event leaves the buttons as they are.
    void OnPlayEvent(int32_t, const std::any&) {}

    Transform* ROOT() const { return m_RootObj.get(); }

private:
    Ref<Transform> m_RootObj;
};

}  // namespace ballpark
