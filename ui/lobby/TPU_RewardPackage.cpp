/*
 * Shows and hides the package bar and keeps the popup's small state: a shown flag and a slot
 * number, which Show, Hide and Destroy change together. Price and affordability are worked out
 * from that number on each call.
 */
#include "ui/lobby/TPU_RewardPackage.h"

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "ui/shop/PackageOpenPrice.h"

namespace ballpark {

void TPU_RewardPackage::SetActive(bool bActive) {
    if (m_Root) m_Root->gameObject()->SetActive(bActive);
}

bool TPU_RewardPackage::IsActive() const { return m_Root && m_Root->gameObject()->activeSelf(); }

void TPU_RewardPackagePopup::Show(const PACKAGE_SLOT_ITEM& slot) {
    m_bShown = true;
    // Only the number is kept, not the slot, so PRICE looks the slot up anew and follows its
    // present state.
    m_ShownSlot = slot.m_Index;
    if (m_Root) m_Root->gameObject()->SetActive(true);
}

void TPU_RewardPackagePopup::Hide() {
    m_bShown = false;
    m_ShownSlot = 0;
    if (m_Root) m_Root->gameObject()->SetActive(false);
}

std::optional<uint32_t> TPU_RewardPackagePopup::PRICE() const {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    // Slot numbers start at 1 and the lookup at 0, so slot 3 asks for index 2. Testing the shown
    // flag first keeps the cleared number 0 from becoming index -1.
    const PACKAGE_SLOT_ITEM* slot = m_bShown && items ? items->GetPackgeSlotInfo(m_ShownSlot - 1) : nullptr;
    return slot ? PackageOpenPrice::ForSlot(*slot) : std::nullopt;
}

bool TPU_RewardPackagePopup::IsCanBuy() const {
    const std::optional<uint32_t> price = PRICE();
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // A missing price is not a price of 0: it refuses the purchase, whatever the account holds.
    if (!price) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                "TPU_RewardPackagePopup: the shown slot has no open-now price; it cannot be bought");
        return false;
    }
    return account && account->m_Cash >= *price;
}

void TPU_RewardPackagePopup::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::Destroy(root->gameObject());
    m_Root = nullptr;
    m_bShown = false;
    m_ShownSlot = 0;
}

}  // namespace ballpark
