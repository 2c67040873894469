#pragma once
// TPU_ShopBuyPopup: the shop's confirmation popup for daily offers and gold products, on the
// template "UIPrefabs/TPU_ShopBuy". It shows what is bought (up to five card pictures for a player
// offer, or an item or shop icon), the bought state and the price on its confirm button, decides
// whether the account can pay that price (ENABLE_BUY, at fill time), and plays the buy animation
// "FX_Buy" the shop waits for before it sends the purchase.
#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/TPUIObject.h"
#include "ui/shop/UI_PLAYER_CARD.h"

namespace ballpark {

class NM_SHOP_ITEM;
class SpecialShopProduct;

class TPU_ShopBuyPopup : public TPUIObject {
public:
    static constexpr std::size_t kCardPictures = 5;

    void SetUIObject(Transform* root) override;
    // Shown, the popup moves to the last sibling place so that it draws on top.
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_SHOP_BUY_POPUP; }

    void SetUILock(bool bLock);
    void Destory();
    void FillData(const SpecialShopProduct* product);
    void FillData(const NM_SHOP_ITEM* item);
    // Writes the price by its money type and decides whether the account can pay it.
    void SetCostPrice(std::uint8_t moneyType, std::uint32_t price);
    bool ENABLE_BUY() const { return m_EnableBuy; }
    void Play_BuyAni();
    // True until the "FX_Buy" state has played to its end.
    bool IsPlayingBuyAni() const;

private:
    Ref<engine::CanvasGroup> m_CanvasGroup;
    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_Title;
    std::array<Ref<GameObject>, 2> m_ProductType;  // the card view, the item view
    std::array<UI_PLAYER_CARD, kCardPictures> m_PlayerCardList;
    Ref<engine::Text> m_PlyerCardCount;
    Ref<engine::RawImage> m_ShopIcon;
    Ref<engine::RawImage> m_ItemIcon;
    Ref<engine::Text> m_CompleteBuy;
    Ref<engine::Text> m_ItemCount;
    Ref<engine::Button> m_CostGroup;
    Ref<engine::Image> m_SellType;
    Ref<engine::Text> m_Price;
    bool m_EnableBuy = true;
    Ref<engine::Animator> m_BuyEffect;
};

}  // namespace ballpark
