#pragma once
// TPU_OpenPackResult: the result grid of the pack opening screen, bound under its
// "ContentsGroup/ResultGroup": twelve cells ("Item_Group/Item0" to "Item11") that show the first
// twelve received entries in order, and the team button ("Btn_Team"), shown only once the account
// has finished the tutorial (step 100).
#include <array>
#include <vector>

#include "ui/framework/TPUIObject.h"
#include "ui/shop/UIPACK_ITEM.h"

namespace ballpark {

class TPU_OpenPackResult : public TPUIObject {
public:
    static constexpr std::size_t kCellCount = 12;
    static constexpr std::uint8_t kTeamButtonTutorialStep = 100;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_OPENPACK_RESULT; }

    // The icon is not used.
    void FillData(std::uint32_t icon, const std::vector<PACK_ITEM_DATA>& itemList);

private:
    Ref<Transform> m_RootObj;
    std::array<UIPACK_RESULT_ITEM, kCellCount> m_PackItemList;
    Ref<GameObject> m_TeamBtn;
};

}  // namespace ballpark
