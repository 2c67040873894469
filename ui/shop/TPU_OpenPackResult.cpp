/*
 * Binds a fixed grid of result cells once, then repaints the whole grid from the received entries
 * at each FillData.
 */
#include "ui/shop/TPU_OpenPackResult.h"

#include "data/PACK_ITEM_DATA.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_OpenPackResult::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_TeamBtn = ObjectAt(root, "Btn_Team");
    for (std::size_t i = 0; i < m_PackItemList.size(); ++i)
        m_PackItemList[i].SetUIObject(root ? root->Find(Format("Item_Group/Item{0}", i)) : nullptr);
}

void TPU_OpenPackResult::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

void TPU_OpenPackResult::FillData(std::uint32_t /*icon*/, const std::vector<PACK_ITEM_DATA>& itemList) {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // The step must equal the constant, so 99 and 101 both hide the button, as does a missing
    // account.
    if (GameObject* button = m_TeamBtn.get())
        button->SetActive(account && account->m_TutorialStep == kTeamButtonTutorialStep);
    // The loop runs over the cells, not the entries, so cells left from a longer list are switched
    // off. With 3 entries Item0 to Item2 are filled and the other nine hidden.
    for (std::size_t i = 0; i < m_PackItemList.size(); ++i) {
        UIPACK_RESULT_ITEM& cell = m_PackItemList[i];
        Transform* root = cell.m_RootObj.get();
        if (root) root->gameObject()->SetActive(i < itemList.size());
        if (i < itemList.size()) cell.FillData(itemList[i]);
    }
}

}  // namespace ballpark
