#include "ui/lobby/TPU_RewardPackage.h"

#include "data/PACKAGE_SLOT_ITEM.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

void TPU_RewardPackage::SetActive(bool bActive) {
    if (m_Root) m_Root->gameObject()->SetActive(bActive);
}

bool TPU_RewardPackage::IsActive() const { return m_Root && m_Root->gameObject()->activeSelf(); }

void TPU_RewardPackagePopup::Show(const PACKAGE_SLOT_ITEM& slot) {
    m_bShown = true;
    m_ShownSlot = slot.m_Index;
    if (m_Root) m_Root->gameObject()->SetActive(true);
}

void TPU_RewardPackagePopup::Hide() {
    m_bShown = false;
    m_ShownSlot = 0;
    if (m_Root) m_Root->gameObject()->SetActive(false);
}

bool TPU_RewardPackagePopup::IsCanBuy() const {
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                            "TPU_RewardPackagePopup: the gem price of an opening is not built (it comes with the shop "
                            "screens); the opening is refused");
    return false;
}

void TPU_RewardPackagePopup::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::Destroy(root->gameObject());
    m_Root = nullptr;
    m_bShown = false;
    m_ShownSlot = 0;
}

}  // namespace ballpark
