#pragma once
// TPU_IGSTBGroup: the steal-base group on the input switcher's child "STBGroup", shown to the
// batting user during the strategy turn: a steal toggle per base with the runner's speed, the lead
// toggle, the ready button and the picture of the fielding side's shift. It is rebuilt from the
// play state at each strategy turn in which the user attacks.
//
//     stb.SetUIObject(actionGroup->Find("STBGroup"));
//     stb.BuildUIFromPlayInfo();
#include <any>
#include <array>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class P_ToggleObject;
class P_ToggleAddObject;

class TPU_IGSTBGroup : public TPUIObject {
public:
    struct STEAL_BASE {
        Ref<P_ToggleAddObject> m_STB;
        Ref<engine::Image> m_Player;
        Ref<engine::Text> m_Stat;
    };
    struct FORMATION_VIEW {
        Ref<Transform> root;
        Ref<engine::Image> imageShift;
        Ref<Transform> imagedefault;
        Ref<Transform> imageforward;
        Ref<Transform> imageback;
        Ref<Transform> imageleft;
        Ref<Transform> imageright;
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    void SetPosition() {}
    void OnClick_Button(int32_t) {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_STB_GROUP; }

    // The steal toggles (where the in-game UI table offers steals at the match level and a runner
    // stands on base), the lead toggle, the ready button and the shift picture, from the current
    // match's play state.
    void BuildUIFromPlayInfo();
    // The picture of the current defence command's shift; an id that is no shift leaves it.
    void RefreshFormationView();
    // 121 turns the lead toggle off; 90 refreshes the shift picture; other events change nothing.
    void OnPlayEvent(int32_t ePlayEvent, const std::any& obj);

    Transform* ROOT() const { return m_RootObj.get(); }
    P_ToggleObject* LEAD() const { return m_MLead.get(); }
    Transform* STEAL_ROOT() const { return m_StealRoot.get(); }
    const STEAL_BASE& STEAL(int32_t base) const { return m_StealBase[static_cast<size_t>(base)]; }
    engine::Button* READY() const { return m_Ready.get(); }
    const FORMATION_VIEW& FORMATION() const { return m_FormationView; }

private:
    void ShowFormation(uint32_t formation);

    Ref<Transform> m_RootObj;
    Ref<P_ToggleObject> m_MLead;
    Ref<Transform> m_StealRoot;
    std::array<STEAL_BASE, 3> m_StealBase{};
    Ref<engine::Button> m_Ready;
    FORMATION_VIEW m_FormationView;
};

}  // namespace ballpark
