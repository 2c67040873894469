#pragma once
// TPU_RewardPackage and TPU_RewardPackagePopup: the lobby's package bar (the seven package slots)
// and the popup of one package. Both are built with the shop's screens; until then they hold only
// what is true:
// - the bar binds its root and shows or hides it; its refills have no slot widgets to fill, and the
//   slots' state stays in the item manager (R27_GLOBAL::ITEM_MANAGER), which the lobby reads;
// - the popup remembers which slot it shows and whether it is shown, and prices opening that slot
//   at once (PackageOpenPrice: the full gems of a locked slot, a price falling with the time left
//   of an unlocking one); the user can pay when the account holds that many gems. Its look (the
//   package's contents, the time and price texts) is not drawn.
#include <cstdint>
#include <optional>

#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PACKAGE_SLOT_ITEM;

class TPU_RewardPackage : public TPUIObject {
public:
    void SetUIObject(Transform* root) override { m_Root = root; }
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_REWARD_PACAGE; }
    bool IsActive() const;

    // The slot widgets are not built: the refills change nothing.
    void RefreshPackage() {}
    void UpdateRemainTime() {}
    void RefreshAdsPackage() {}
    void UpdateAdsRemainTime() {}

private:
    Ref<Transform> m_Root;
};

class TPU_RewardPackagePopup {
public:
    void SetUIObject(Transform* root) { m_Root = root; }
    void Show(const PACKAGE_SLOT_ITEM& slot);
    void Hide();
    bool IsShown() const { return m_bShown; }
    // The slot number shown (1 to 7), 0 when none.
    int32_t SHOWN_SLOT() const { return m_ShownSlot; }
    void UpdateRemainTime() {}
    // The gems that open the shown slot now; none without a shown slot or its tables' rows.
    std::optional<uint32_t> PRICE() const;
    // Whether the account holds the gems for opening the shown package at once (an unpriced slot
    // cannot be bought).
    bool IsCanBuy() const;
    void Destroy();

private:
    Ref<Transform> m_Root;
    bool m_bShown = false;
    int32_t m_ShownSlot = 0;
};

}  // namespace ballpark
