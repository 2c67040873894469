#pragma once
// ShopItemSlot: one product slot of the shop's daily, package, gem and gold sections. It shows a
// daily offer (a player card, a package or an item, with its price from the daily price table) or a
// shop table row (a package with its league, a gem or gold amount with its discount), and the price
// by money type and language. It does not decide whether the user can pay; the buy popup does.
//
// The slot binds its parts by name under its own object "ShopItemSlot": "CostGroup" (with
// "Image_CostType" and "Text_Price"), "CardGroup" (a card picture, UI_PLAYER_CARD), "LockGroup"
// ("Text_Lock"), "DiscountGroup" ("Text"), "ShopIcon", "ItemIcon", "Text_Name", "Text_Count",
// "Text_LeagueLv", "Text_BuyResult" and "CountGroup" ("Text").
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/shop/UI_PLAYER_CARD.h"

namespace ballpark {

class NM_SHOP_ITEM;
class SpecialShopProduct;

class ShopItemSlot {
public:
    static constexpr std::uint32_t kBoughtText = 1100140;
    static constexpr std::uint32_t kFreeText = 1100141;

    void SetUIObject(Transform* root);
    void SetActive(bool bActive);
    Transform* ROOT() const { return m_Root.get(); }

    void FillData_Daily(const SpecialShopProduct& product, std::uint8_t leagueLevel);
    void FillData_Shop(const NM_SHOP_ITEM& item);
    // The price by money type: gold and gems with their icon, real money by the option language
    // (won of price, yen of third, dollars of second), free as its text.
    void SetCostPrice(std::uint8_t moneyType, std::uint32_t price, float second, std::uint32_t third);

    const Ref<engine::Text>& PRICE_TEXT() const { return m_Price; }
    const Ref<engine::Text>& NAME_TEXT() const { return m_ItemName; }

private:
    // A player offer: the owned card in full, else the player table's row at level 1; the price.
    std::uint32_t FillPlayer(const SpecialShopProduct& product);

    Ref<Transform> m_Root;
    Ref<GameObject> m_CostGroup;
    Ref<GameObject> m_CardGroup;
    Ref<GameObject> m_LockGroup;
    Ref<GameObject> m_DiscountGroup;
    Ref<engine::RawImage> m_ShopIcon;
    Ref<engine::RawImage> m_ItemIcon;
    Ref<engine::Text> m_ItemName;
    Ref<engine::Text> m_Count;
    Ref<engine::Text> m_LeagueLv;
    Ref<engine::Text> m_BuyResult;
    Ref<engine::Image> m_SellType;
    Ref<engine::Text> m_Price;
    UI_PLAYER_CARD m_Card;
    Ref<GameObject> m_CountGroup;
    Ref<engine::Text> m_ItemCount;
    Ref<engine::Text> m_Locklevel;
    Ref<engine::Text> m_DiscountValue;
};

}  // namespace ballpark
