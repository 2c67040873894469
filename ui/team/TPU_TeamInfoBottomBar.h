#pragma once
// TPU_TeamInfoBottomBar: the page bar of the team screen; marker n ("BG/MenuGroup/Menu{n}/On")
// shows the page in use.
#include <array>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_TeamInfoBottomBar : public TPUIObject {
public:
    enum class TEAM_INFO_BOTTOM_MENU : int32_t { E_DEFENDER = 0, E_BATTER = 1, E_PITCHER = 2, E_CUSTOMIZING = 3, E_MAX = 4 };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_BOTTOM_BAR; }
    // Shows marker n and hides the others; any other n hides all four.
    void OnSelect(int32_t n);
    bool IsOn(int32_t n) const;

private:
    Ref<Transform> m_RootObj;
    std::array<Ref<Transform>, 4> m_MenuOnList;
};

}  // namespace ballpark
