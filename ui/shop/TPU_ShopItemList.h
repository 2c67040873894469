#pragma once
// TPU_ShopItemList: the shop screen's scrolled product list on "ShopItemSV/Viewport/Content", with
// six sections from top to bottom: the event offers (one or two), the first league-up offer, up to
// six daily offers (all three from the server, through ShopProductManager), then up to three
// packages of the account's league level, six gem and three gold products (shop table rows). A
// section is shown when it has a product; the content's height is the template's own plus the
// shown sections' heights. The section buttons report the product's index in its section to the
// shop screen, which selects and buys.
//
// The event section has a one-offer layout "ItemType0" (item 0) and a two-offer layout "ItemType1"
// (items 1 and 2); with two offers, offers 0 and 1 fill items 1 and 2, whose buttons report 0 and 1,
// so each visible item shows and buys its own offer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/SHOP_PRODUCT_TYPE.h"
#include "ui/framework/TPUIObject.h"
#include "ui/shop/ShopItemSlot.h"

namespace ballpark {

class NM_SHOP_ITEM;
class SpecialShopProduct;

// One offer of the event or league-up section.
class UI_SHOP_EVENT_ITEM {
public:
    void SetUIObject(Transform* root);
    // The offer's shop row: its icon, name and won price; the button off and the cover shown when
    // the user's buy count has reached the row's limit. False when the shop table lacks the row.
    bool FillData(const SpecialShopProduct& product);

    Ref<engine::Button> m_Btn;
    Ref<engine::RawImage> m_Image;
    Ref<engine::Text> m_Title;
    Ref<engine::Text> m_PriceType;
    Ref<engine::Text> m_PriceValue;
    Ref<GameObject> m_BuyCover;
};

// What every section shares: its rectangle (whose height counts in the list) and its root.
class UI_SHOP_SECTION {
public:
    void SetUIObject(Transform* root);
    void SetActive(bool bActive);
    bool IsActive() const;
    float HEIGHT() const;

    Ref<RectTransform> m_RootRT;
    Ref<Transform> m_Root;
};

class UI_SHOP_EVENT_GROUP : public UI_SHOP_SECTION {
public:
    static constexpr std::size_t kItemCount = 3;
    void SetUIObject(Transform* root);
    void FillData(const std::vector<SpecialShopProduct>& products, const std::string& remainTime);
    void SetRemainTime(const std::string& text);
    void SetTitle(const std::string& text);

    Ref<engine::Text> m_Title;
    Ref<engine::Text> m_RemainTime;
    std::array<Ref<Transform>, 2> m_TypeList;
    std::array<UI_SHOP_EVENT_ITEM, kItemCount> m_EventItem;
};

class UI_SHOP_LEAGUE_UP_GROUP : public UI_SHOP_SECTION {
public:
    void SetUIObject(Transform* root);
    void FillData(const SpecialShopProduct& product, const std::string& remainTime);
    void SetRemainTime(const std::string& text);
    void SetTitle(const std::string& text);

    Ref<engine::Text> m_Title;
    Ref<engine::Text> m_RemainTime;
    UI_SHOP_EVENT_ITEM m_EventItem;
};

// The daily section: slot i at "ProductGroup{i / 3}/Slot{i}/ShopItemSlot".
class UI_SHOP_DAILY_GROUP : public UI_SHOP_SECTION {
public:
    static constexpr std::size_t kSlotCount = 6;
    void SetUIObject(Transform* root);
    void FillData(const std::vector<SpecialShopProduct>& products, std::uint8_t leagueLevel);
    void SetRemainTime(const std::string& text);

    Ref<engine::Text> m_RemainTime;
    std::array<ShopItemSlot, kSlotCount> m_ItemList;
};

// A section of shop table rows: N slots, at "ProductGroup{i / 3}/Slot{i}/ShopItemSlot" for six, at
// "ProductGroup/Slot{i}/ShopItemSlot" for three.
template <std::size_t N>
class UI_SHOP_ROW_GROUP : public UI_SHOP_SECTION {
public:
    void SetUIObject(Transform* root);
    void FillData(const std::vector<const NM_SHOP_ITEM*>& rows);

    std::array<ShopItemSlot, N> m_ItemList;
};

class UI_SHOP_PACKAGE_GROUP : public UI_SHOP_ROW_GROUP<3> {};
class UI_SHOP_CASH_GROUP : public UI_SHOP_ROW_GROUP<6> {};
class UI_SHOP_GOLD_GROUP : public UI_SHOP_ROW_GROUP<3> {};

class TPU_ShopItemList : public TPUIObject {
public:
    static constexpr std::uint32_t kEventTitle = 1100044;
    static constexpr std::uint32_t kLeagueUpTitle = 1101338;
    // The content positions that bring the gem and the gold section to the top of the view.
    static constexpr float kCashScrollOffset = 1445.396f;
    static constexpr float kGoldScrollOffset = 1088.69f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_SHOP_ITEM_LIST; }

    void FillData();
    // Places the content at the section the shop opens at (ShopProductManager::SHOP_START_POS_TYPE).
    void RefreshScroll();
    void RefreshData(SHOP_PRODUCT_TYPE type);
    // The once-a-second tick: the remaining times, and a timed list asked for again when it runs out.
    void CheckRemainTime();

    UI_SHOP_EVENT_GROUP& EVENT() { return m_EventGroup; }
    UI_SHOP_LEAGUE_UP_GROUP& LEAGUE_UP() { return m_LeagueUpGroup; }
    UI_SHOP_DAILY_GROUP& DAILY() { return m_DailyGroup; }
    UI_SHOP_PACKAGE_GROUP& PACKAGE() { return m_PackageGroup; }
    UI_SHOP_CASH_GROUP& CASH() { return m_CashGroup; }
    UI_SHOP_GOLD_GROUP& GOLD() { return m_GoldGroup; }
    RectTransform* CONTENT() const { return m_ContentRT.get(); }

private:
    Ref<Transform> m_Root;
    Ref<RectTransform> m_ContentRT;
    UI_SHOP_EVENT_GROUP m_EventGroup;
    UI_SHOP_LEAGUE_UP_GROUP m_LeagueUpGroup;
    UI_SHOP_DAILY_GROUP m_DailyGroup;
    UI_SHOP_PACKAGE_GROUP m_PackageGroup;
    UI_SHOP_CASH_GROUP m_CashGroup;
    UI_SHOP_GOLD_GROUP m_GoldGroup;
};

}  // namespace ballpark
