/*
 * Binds the shop's product widgets to the template and fills them from two sources: timed offers
 * copied out of ShopProductManager, and product rows from NMShopTBL. SetUIObject has to run first,
 * because the other methods work through the references it stores. FillData then shows or hides
 * each section and sets the content height; RefreshScroll computes from that height, so it belongs
 * after FillData. From then on CheckRemainTime drives the timed sections, using RefreshData to
 * hide an expired one and asking the server for a new list. An empty list is the shared signal for
 * "nothing to show", whatever the cause.
 */
#include "ui/shop/TPU_ShopItemList.h"

#include <cmath>

#include "data/ShopProductManager.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

namespace {

using namespace shopparts;

using T = SHOP_PRODUCT_TYPE;

ShopProductManager* Shop() { return R27_GLOBAL::SHOP_MANAGER(); }

// Falls back to level 1 when there is no account, so the table lookups and the daily slots still
// get a usable level.
std::uint8_t LeagueLevel() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? account->LEAUGE_LEVEL() : 1;
}

// The whole seconds left of a timed list (toward zero).
std::uint32_t RemainSec(T type) {
    // With no manager the result is 0, the same value as a list that has run out, so callers need
    // no separate case for it.
    ShopProductManager* shop = Shop();
    return shop ? static_cast<std::uint32_t>(shop->GetProductExpireTime(type)) : 0;
}

// Hands back the caller's own copy. An empty result makes TPU_ShopItemList::FillData hide the
// section, while RefreshData leaves the section as it is.
std::vector<SpecialShopProduct> Offers(T type) {
    const ShopProductManager* shop = Shop();
    return shop ? shop->GetProductList(type) : std::vector<SpecialShopProduct>{};
}

// Copies the list of pointers, not the rows behind them, so the rows must outlive the fill. A
// lookup that yields no list becomes an empty vector, which hides the section.
std::vector<const NM_SHOP_ITEM*> Rows(T type, std::uint8_t leagueLevel) {
    auto rows = NMShopTBL::GetProductList(type, leagueLevel);
    return rows ? *rows : std::vector<const NM_SHOP_ITEM*>{};
}

void Request(T type) {
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_SHOP_SPECIAL_ITEM_LIST(type);
}

std::string TimeText(std::uint32_t seconds) { return GameUtilText::ConvertTimeSec(seconds); }

}  // namespace

// ---- one event offer ----

void UI_SHOP_EVENT_ITEM::SetUIObject(Transform* root) {
    // The button is taken from the item's root itself; the other parts are looked up by path below
    // it.
    m_Btn = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    m_Image = ComponentAt<engine::RawImage>(root, "RawImage");
    m_Title = ComponentAt<engine::Text>(root, "txt_title");
    m_PriceType = ComponentAt<engine::Text>(root, "PriceGroup/txt_type");
    m_PriceValue = ComponentAt<engine::Text>(root, "PriceGroup/txt_Price");
    m_BuyCover = ObjectAt(root, "CompleteGroup");
}

// The row is looked up before anything is drawn, so on false the item keeps whatever it showed
// before. The section groups ignore the result.
bool UI_SHOP_EVENT_ITEM::FillData(const SpecialShopProduct& product) {
    const NM_SHOP_ITEM* row = NMShopTBL::GetItem(product.m_ShopID);
    if (!row) return false;
    const ShopProductManager* shop = Shop();
    // With no manager the offer counts as not sold out. The button and the cover are both set on
    // each fill, so an item that was sold out becomes buyable again when it receives another
    // offer.
    const bool bSoldOut = shop && shop->IsLimitShopItem(product.m_ShopID);
    if (engine::Button* button = m_Btn.get()) button->interactable(!bSoldOut);
    ShowGo(m_BuyCover, bSoldOut);
    SetTexture(m_Image, Format("UIPrefabs/Texture/ShopItemIcon/{0}", row->m_IconID));
    SetText(m_Title, NMStringTBL::GetString(row->m_NameStringID));
    SetText(m_PriceType, "₩");
    SetText(m_PriceValue, Format("{0:n0}", row->m_Price));
    return true;
}

// ---- sections ----

void UI_SHOP_SECTION::SetUIObject(Transform* root) {
    // Not virtual: the derived groups hide this method and call it by name before binding their
    // own parts. Without that call SetActive, IsActive and HEIGHT would have no root or rectangle
    // to work on.
    m_Root = root;
    m_RootRT = root ? root->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void UI_SHOP_SECTION::SetActive(bool bActive) { ShowGo(m_Root, bActive); }

// An unbound section counts as inactive, so CheckRemainTime passes over it.
bool UI_SHOP_SECTION::IsActive() const { return m_Root && m_Root->gameObject()->activeSelf(); }

// An unbound section adds 0 to the content height.
float UI_SHOP_SECTION::HEIGHT() const {
    const RectTransform* rt = m_RootRT.get();
    return rt ? rt->rect().height : 0.0f;
}

void UI_SHOP_EVENT_GROUP::SetUIObject(Transform* root) {
    UI_SHOP_SECTION::SetUIObject(root);
    m_Title = ComponentAt<engine::Text>(root, "Title/Text");
    m_RemainTime = ComponentAt<engine::Text>(root, "Text_Time");
    // The layouts must be found before the items, because each item is looked up below its layout.
    for (std::size_t i = 0; i < m_TypeList.size(); ++i) m_TypeList[i] = root ? root->Find(Format("ItemType{0}", i)) : nullptr;
    for (std::size_t k = 0; k < m_EventItem.size(); ++k) {
        // Item numbers run on across the layouts: item 0 is "ItemType0/Item0", while items 1 and 2
        // are "ItemType1/Item1" and "ItemType1/Item2".
        Transform* layout = m_TypeList[k == 0 ? 0 : 1].get();
        m_EventItem[k].SetUIObject(layout ? layout->Find(Format("Item{0}", k)) : nullptr);
    }
}

void UI_SHOP_EVENT_GROUP::FillData(const std::vector<SpecialShopProduct>& products, const std::string& remainTime) {
    ShowGo(m_TypeList[0], products.size() == 1);
    ShowGo(m_TypeList[1], products.size() == 2);
    SetRemainTime(remainTime);
    // Two offers fill the two-offer layout's items 1 and 2; one or three fill from item 0.
    const std::size_t first = products.size() == 2 ? 1 : 0;
    // The second condition guards the array. With two offers, k = 0 and 1 write items 1 and 2;
    // with four, the loop stops after items 0, 1 and 2.
    for (std::size_t k = 0; k < products.size() && first + k < m_EventItem.size(); ++k)
        m_EventItem[first + k].FillData(products[k]);
}

void UI_SHOP_EVENT_GROUP::SetRemainTime(const std::string& text) { SetText(m_RemainTime, text); }
void UI_SHOP_EVENT_GROUP::SetTitle(const std::string& text) { SetText(m_Title, text); }

void UI_SHOP_LEAGUE_UP_GROUP::SetUIObject(Transform* root) {
    UI_SHOP_SECTION::SetUIObject(root);
    m_Title = ComponentAt<engine::Text>(root, "Title/Text");
    m_RemainTime = ComponentAt<engine::Text>(root, "Text_Time");
    m_EventItem.SetUIObject(root ? root->Find("Item") : nullptr);
}

// The section has a single item, so choosing the offer is left to the caller; TPU_ShopItemList
// passes the front of its list, which must therefore not be empty.
void UI_SHOP_LEAGUE_UP_GROUP::FillData(const SpecialShopProduct& product, const std::string& remainTime) {
    SetRemainTime(remainTime);
    m_EventItem.FillData(product);
}

void UI_SHOP_LEAGUE_UP_GROUP::SetRemainTime(const std::string& text) { SetText(m_RemainTime, text); }
void UI_SHOP_LEAGUE_UP_GROUP::SetTitle(const std::string& text) { SetText(m_Title, text); }

namespace {

// Shared by the daily section and the row groups. More than three slots are split into groups of
// three, but the slot number does not restart in each group: slot 4 of six is
// "ProductGroup1/Slot4/ShopItemSlot", as 4 / 3 = 1.
template <std::size_t N>
void BindSlots(Transform* root, std::array<ShopItemSlot, N>& slots) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string path = N > 3 ? Format("ProductGroup{0}/Slot{1}/ShopItemSlot", i / 3, i)
                                       : Format("ProductGroup/Slot{0}/ShopItemSlot", i);
        slots[i].SetUIObject(root ? root->Find(path) : nullptr);
    }
}

}  // namespace

void UI_SHOP_DAILY_GROUP::SetUIObject(Transform* root) {
    UI_SHOP_SECTION::SetUIObject(root);
    m_RemainTime = ComponentAt<engine::Text>(root, "Text_Time");
    BindSlots(root, m_ItemList);
}

// Offers beyond the sixth are dropped, and slots beyond the last offer are not touched.
void UI_SHOP_DAILY_GROUP::FillData(const std::vector<SpecialShopProduct>& products, std::uint8_t leagueLevel) {
    for (std::size_t i = 0; i < products.size() && i < m_ItemList.size(); ++i)
        m_ItemList[i].FillData_Daily(products[i], leagueLevel);
}

void UI_SHOP_DAILY_GROUP::SetRemainTime(const std::string& text) { SetText(m_RemainTime, text); }

template <std::size_t N>
void UI_SHOP_ROW_GROUP<N>::SetUIObject(Transform* root) {
    UI_SHOP_SECTION::SetUIObject(root);
    BindSlots(root, m_ItemList);
}

template <std::size_t N>
void UI_SHOP_ROW_GROUP<N>::FillData(const std::vector<const NM_SHOP_ITEM*>& rows) {
    // Each row is dereferenced here, so the list must not hold null pointers. Rows beyond N are
    // ignored.
    for (std::size_t i = 0; i < rows.size() && i < N; ++i) m_ItemList[i].FillData_Shop(*rows[i]);
}

// The template's members are defined in this source file, so other sources can link only against
// the sizes instantiated here. A group with another slot count needs its own line.
template class UI_SHOP_ROW_GROUP<3>;
template class UI_SHOP_ROW_GROUP<6>;

// ---- the list ----

void TPU_ShopItemList::SetUIObject(Transform* root) {
    m_Root = root;
    // The sections are searched below the scroll content, not below the list's root, and their
    // names must match the template's children.
    Transform* content = root ? root->Find("ShopItemSV/Viewport/Content") : nullptr;
    m_ContentRT = content ? content->gameObject()->GetComponent<RectTransform>() : nullptr;
    m_EventGroup.SetUIObject(content ? content->Find("EventGroup") : nullptr);
    m_LeagueUpGroup.SetUIObject(content ? content->Find("LeagueUpGroup") : nullptr);
    m_DailyGroup.SetUIObject(content ? content->Find("DailyGroup") : nullptr);
    m_PackageGroup.SetUIObject(content ? content->Find("PackageGroup") : nullptr);
    m_CashGroup.SetUIObject(content ? content->Find("CashGroup") : nullptr);
    m_GoldGroup.SetUIObject(content ? content->Find("GoldGroup") : nullptr);
}

void TPU_ShopItemList::SetActive(bool bActive) { ShowGo(m_Root, bActive); }

// Works through the sections in order, each under the same rule: fetch the list, show the section
// only if the list has entries, and fill it only if shown. The height is written once at the end.
void TPU_ShopItemList::FillData() {
    RectTransform* content = m_ContentRT.get();
    const Vector2 size = content ? content->sizeDelta() : Vector2{};
    float height = size.y;
    // Switches the section, adds its height if it is shown and passes the flag on, so one call can
    // serve as the condition for filling. Starting from a height of 200, shown sections of 300 and
    // 400 with a hidden one between them give 900.
    const auto shown = [&height](UI_SHOP_SECTION& section, bool bShown) {
        section.SetActive(bShown);
        if (bShown) height += section.HEIGHT();
        return bShown;
    };
    const std::vector<SpecialShopProduct> events = Offers(T::E_EVENT);
    if (shown(m_EventGroup, !events.empty())) {
        m_EventGroup.SetTitle(NMStringTBL::GetString(kEventTitle));
        m_EventGroup.FillData(events, TimeText(RemainSec(T::E_EVENT)));
    }
    const std::vector<SpecialShopProduct> leagueUp = Offers(T::E_LEAGUE_UP);
    if (shown(m_LeagueUpGroup, !leagueUp.empty())) {
        m_LeagueUpGroup.SetTitle(NMStringTBL::GetString(kLeagueUpTitle));
        // front() is valid only because the enclosing condition has ruled out an empty list.
        m_LeagueUpGroup.FillData(leagueUp.front(), TimeText(RemainSec(T::E_LEAGUE_UP)));
    }
    const std::vector<SpecialShopProduct> daily = Offers(T::E_DAILY);
    if (shown(m_DailyGroup, !daily.empty())) {
        m_DailyGroup.FillData(daily, LeagueLevel());
        // The daily group's FillData takes no time text, unlike the event and league-up groups, so
        // the time is set separately.
        m_DailyGroup.SetRemainTime(TimeText(RemainSec(T::E_DAILY)));
    }
    const std::vector<const NM_SHOP_ITEM*> packages = Rows(T::E_PACKAGE, LeagueLevel());
    if (shown(m_PackageGroup, !packages.empty())) m_PackageGroup.FillData(packages);
    const std::vector<const NM_SHOP_ITEM*> gems = Rows(T::E_GEM, LeagueLevel());
    if (shown(m_CashGroup, !gems.empty())) m_CashGroup.FillData(gems);
    const std::vector<const NM_SHOP_ITEM*> gold = Rows(T::E_GOLD, LeagueLevel());
    if (shown(m_GoldGroup, !gold.empty())) m_GoldGroup.FillData(gold);
    // Only the height changes; the width read at the start is written back.
    if (content) content->sizeDelta({size.x, height});
}

// Measures back from the content's bottom, so sections that are hidden higher up do not shift the
// target. With a height of 3000 the gem section is reached at y = 1554.604 and the gold section at
// y = 1911.31.
void TPU_ShopItemList::RefreshScroll() {
    const ShopProductManager* shop = Shop();
    RectTransform* content = m_ContentRT.get();
    if (!shop || !content) return;
    const float height = content->sizeDelta().y;
    Vector3 at = content->transform()->localPosition();
    switch (shop->SHOP_START_POS_TYPE()) {
        case SHOP_SCROLL_POS_TYPE::E_CASH: at.y = height - kCashScrollOffset; break;
        case SHOP_SCROLL_POS_TYPE::E_GOLD: at.y = height - kGoldScrollOffset; break;
        // Any other start type leaves the content where it is; the write below is skipped.
        default: return;
    }
    content->transform()->localPosition(at);
}

// Redraws one timed section from the manager's current list. The titles and the content height
// stay as FillData left them, and the table-row sections have no case here.
void TPU_ShopItemList::RefreshData(SHOP_PRODUCT_TYPE type) {
    switch (type) {
        case T::E_DAILY: {
            const std::vector<SpecialShopProduct> daily = Offers(T::E_DAILY);
            if (!daily.empty()) m_DailyGroup.FillData(daily, LeagueLevel());
            return;
        }
        case T::E_LEAGUE_UP: {
            const std::vector<SpecialShopProduct> offers = Offers(T::E_LEAGUE_UP);
            if (offers.empty()) return;
            const std::uint32_t left = RemainSec(T::E_LEAGUE_UP);
            // The remaining time alone decides visibility here: a list that still has offers but 0
            // seconds left is hidden and not refilled.
            m_LeagueUpGroup.SetActive(left != 0);
            if (left != 0) m_LeagueUpGroup.FillData(offers.front(), TimeText(left));
            return;
        }
        case T::E_EVENT: {
            const std::vector<SpecialShopProduct> offers = Offers(T::E_EVENT);
            if (offers.empty()) return;
            const std::uint32_t left = RemainSec(T::E_EVENT);
            m_EventGroup.SetActive(left != 0);
            if (left != 0) m_EventGroup.FillData(offers, TimeText(left));
            return;
        }
        default: return;
    }
}

// Looks only at sections that are shown. Hiding an expired event or league-up section therefore
// also stops its request from being repeated on the next tick.
void TPU_ShopItemList::CheckRemainTime() {
    ShopProductManager* shop = Shop();
    if (!shop) return;
    if (m_EventGroup.IsActive()) {
        const std::uint32_t left = RemainSec(T::E_EVENT);
        if (left == 0) {
            // The received flag is cleared before the new list is requested. RefreshData then sees
            // 0 seconds left and hides the section while the old offers are still held.
            shop->IS_RECV_EVENT_ITEM(false);
            RefreshData(T::E_EVENT);
            Request(T::E_EVENT);
            // An expiry ends this tick, so the sections below get their time text on the next
            // call.
            return;
        }
        m_EventGroup.SetRemainTime(TimeText(left));
    }
    if (m_LeagueUpGroup.IsActive()) {
        const std::uint32_t left = RemainSec(T::E_LEAGUE_UP);
        if (left == 0) {
            shop->IS_RECV_LEAGUE_UP_ITEM(false);
            RefreshData(T::E_LEAGUE_UP);
            Request(T::E_LEAGUE_UP);
            return;
        }
        m_LeagueUpGroup.SetRemainTime(TimeText(left));
    }
    if (m_DailyGroup.IsActive()) {
        const std::uint32_t left = RemainSec(T::E_DAILY);
        if (left != 0) {
            m_DailyGroup.SetRemainTime(TimeText(left));
        } else {
            // The daily section is not hidden at 0; its slots stay on screen while the new list is
            // requested.
            shop->IS_RECV(false);
            Request(T::E_DAILY);
        }
    }
}

}  // namespace ballpark
