#pragma once
// TPU_TeamInfoPopupMenu: the small menu with the detail ("Menu0", 410) and change ("Menu1", 411)
// buttons that the team screen shows at the card chosen on its batter or pitcher page.
#include "cards/PlayerCardManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_TeamInfoPopupMenu : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    void FillData() {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_POPUPMENU; }

    // Shows the detail button, the change button when asked, and moves the menu to the world
    // position of the record's anchor (kept where it is without one).
    void SetMenuType(const Teaminfo_CardData& record, bool bChange);
    Vector3 GetInfoBtPos() const;
    Vector3 GetChangeBtPos() const;
    bool IsShown() const;

private:
    Ref<Transform> m_RootObj;
    Ref<Transform> m_Btn_Info;
    Ref<Transform> m_Btn_Change;
    Ref<engine::Image> m_Btn_InfoColor;
    Ref<engine::Text> m_Btn_InfoText;
};

}  // namespace ballpark
