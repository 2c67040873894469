#pragma once
// TPUIGroup_Shop (eTG_SHOP, 17): the shop screen. It shows the products in six sections
// (TPU_ShopItemList) and carries out every purchase by the product's type:
//
//   event, league-up   the store (GamePotManager::Purchase), then the pack opening screen with the
//                      store's order id (kind E_SHOP; that screen reports it with 4137)
//   daily              the buy popup, its buy animation, then R_SHOP_BUY 4018
//   package            the package popup, then the pack opening screen without an order id
//   gems               the store, then R_CASH_PURCHASE 4131 with that purchase's order id
//   gold               the buy popup, its buy animation, then R_EXCHANGE_CASHTOPOINT 4020
//
// It asks for the daily list at creation (else the event list) and reads A_CASH_PURCHASE (4132)
// and A_EXCHANGE_CASHTOPOINT (4021) itself; A_SHOP_BUY (4019) is the network client's, which pushes
// eUI_SHOP_BUY_END here. The store's callbacks reach it through the UI manager while it exists.
//
// Money: the publisher adapter stores every store success before the shop hears of it, and drops
// the stored row only when the server has answered it (granted or refused). A success naming a
// product that no shop row sells, or arriving with no selected row, is never carried out against
// another shop id: it stays stored for the server to settle. A success naming another product that
// a row sells re-selects that row. Totals are set from the answers, never added; the gold gained is
// the difference of the totals, 0 when the total fell. A cut answer shows the error popup and
// changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CustomTimer.h"
#include "tables/NMShopTBL.h"
#include "tables/SHOP_PRODUCT_TYPE.h"
#include "ui/framework/ShopScreenOutlet.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/shop/TPU_RewardPackagePopup.h"
#include "ui/shop/TPU_ShopBottomMenu.h"
#include "ui/shop/TPU_ShopBuyPopup.h"
#include "ui/shop/TPU_ShopItemList.h"

namespace ballpark {

class UGUITweenRTPosition;

class TPUIGroup_Shop : public TPUIGroup, public ShopScreenOutlet {
public:
    static constexpr const char* kBuyPopupTemplate = "UIPrefabs/TPU_ShopBuy";
    static constexpr const char* kPackagePopupTemplate = "UIPrefabs/TPU_ShopBuyPackage";
    static constexpr float kTickSeconds = 1.0f;
    // The gem and gold rows do not depend on the league level; this one asks for them.
    static constexpr std::uint8_t kAnyLeagueLevel = 6;
    static constexpr std::size_t kMaxGemRows = 6;

    TPUIGroup_Shop();
    ~TPUIGroup_Shop() override;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_SHOP; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // ShopScreenOutlet: the store's answers, forwarded by the UI manager.
    void onPurchaseSuccess(const std::string& productId, const std::string& orderId) override;
    void onPurchaseFailure() override;
    void onPurchaseCancel() override;

    bool EnableShopBuy() const;
    void SetUILock(bool bLock) { SetLock(bLock); }
    Transform* RECT_TR() const { return ROOT(); }

    SHOP_PRODUCT_TYPE SELECTED_SHOP_TYPE() const { return m_SelectedShopType; }
    std::uint32_t SELECTED_SHOP_ID() const { return m_SelectedShopID; }
    const std::string& SUCC_ORDER_ID() const { return m_succOrderID; }
    TPU_ShopItemList& ITEM_LIST() { return m_ItemListUI; }
    TPU_ShopBuyPopup& BUY_POPUP() { return m_BuyPopupUI; }
    TPU_RewardPackagePopup& PACKAGE_POPUP() { return m_BuyPackagePopup; }
    TPU_ShopBottomMenu& BOTTOM_MENU() { return m_BottomMenu; }
    Transform* BUY_POPUP_ROOT() const { return m_BuyPopupRoot.get(); }
    Transform* PACKAGE_POPUP_ROOT() const { return m_PackagePopupRoot.get(); }

protected:
    void BindUIObjects(Transform* root) override;
    float FadeTime() const override;

private:
    void SelectAndBuy(SHOP_PRODUCT_TYPE type, std::int32_t index);
    void BuyProduct();
    void CarryOutPurchase();
    void StorePurchase(const NM_SHOP_ITEM& row);
    void ANS_CASH_PURCHASE();
    void ANS_EXCHANGE_CASHTOPOINT();

    Ref<UGUITweenRTPosition> m_RTPosition;
    TPU_ShopItemList m_ItemListUI;
    TPU_ShopBuyPopup m_BuyPopupUI;
    TPU_RewardPackagePopup m_BuyPackagePopup;
    TPU_ShopBottomMenu m_BottomMenu;
    Ref<Transform> m_BuyPopupRoot;
    Ref<Transform> m_PackagePopupRoot;
    CustomTimer m_StartTimer;
    SHOP_PRODUCT_TYPE m_SelectedShopType = SHOP_PRODUCT_TYPE::E_EVENT;
    std::uint32_t m_SelectedShopID = 0;
    std::string m_succOrderID = "2";
    std::string m_succProductId = "-";
};

}  // namespace ballpark
