/*
 * Fills a shop slot's widgets from a daily offer or from a row of the shop table. SetUIObject must
 * run first, as it finds by path the widgets that the fill methods write to. FillData_Daily and
 * FillData_Shop then switch the groups on or off, write icon, name and count by product type, and
 * pass the price to SetCostPrice, which turns the money type into an icon or a currency text.
 * Player cards go through FillPlayer, which draws the card and returns its price.
 */
#include "ui/shop/ShopItemSlot.h"

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ShopProductManager.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/NMShopDailyPriceTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SHOP_SELL_TYPE.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

namespace {

using namespace shopparts;

using D = SHOP_DAILY_PRODUCT_TYPE;

constexpr std::uint8_t kPackageRow = 4;  // SHOP_PRODUCT_TYPE E_PACKAGE + 1
constexpr std::uint8_t kGemRow = 5;
constexpr std::uint8_t kGoldRow = 6;

template <class T>
const T* Table(TBL id) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

}  // namespace

void ShopItemSlot::SetUIObject(Transform* root) {
    m_Root = root;
    m_CostGroup = ObjectAt(root, "CostGroup");
    m_CardGroup = ObjectAt(root, "CardGroup");
    m_LockGroup = ObjectAt(root, "LockGroup");
    m_DiscountGroup = ObjectAt(root, "DiscountGroup");
    m_ShopIcon = ComponentAt<engine::RawImage>(root, "ShopIcon");
    m_ItemIcon = ComponentAt<engine::RawImage>(root, "ItemIcon");
    m_ItemName = ComponentAt<engine::Text>(root, "Text_Name");
    m_Count = ComponentAt<engine::Text>(root, "Text_Count");
    m_LeagueLv = ComponentAt<engine::Text>(root, "Text_LeagueLv");
    m_BuyResult = ComponentAt<engine::Text>(root, "Text_BuyResult");
    m_SellType = ComponentAt<engine::Image>(root, "CostGroup/Image_CostType");
    m_Price = ComponentAt<engine::Text>(root, "CostGroup/Text_Price");
    // The nested card widget is bound to the CardGroup child; a null root is passed on as null
    // instead of being dereferenced.
    m_Card.SetUIObject(root ? root->Find("CardGroup") : nullptr);
    m_CountGroup = ObjectAt(root, "CountGroup");
    m_ItemCount = ComponentAt<engine::Text>(root, "CountGroup/Text");
    m_Locklevel = ComponentAt<engine::Text>(root, "LockGroup/Text_Lock");
    m_DiscountValue = ComponentAt<engine::Text>(root, "DiscountGroup/Text");
}

void ShopItemSlot::SetActive(bool bActive) { ShowGo(m_Root, bActive); }

// Draws the card and returns the price of the whole offer, or 0 when the id is in neither the
// user's cards nor the player table. A held card is drawn from its own data, and any other is
// built by hand from table rows.
std::uint32_t ShopItemSlot::FillPlayer(const SpecialShopProduct& product) {
    const auto kind = static_cast<std::uint8_t>(product.m_ProductType);
    ShowPart(m_ShopIcon, false);
    ShowPart(m_ItemIcon, false);
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (const PlayerCard* card = cards ? cards->GetPlayerCardByTBL(product.m_ProductID) : nullptr) {
        m_Card.FillData(*card);
        SetText(m_ItemName, card->GetPlayerName());
        // The unit price follows the held card's current grade and is multiplied by the count: 200
        // each with a count of 3 gives 600.
        return NMShopDailyPriceTBL::GetPrice(kind, product.m_MoneyType, card->CUR_GRADE()) * product.m_Count;
    }
    const NMPlayerBaseTBL* players = Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* row = nullptr;
    if (!players || !players->FindFromTBL(product.m_ProductID, row) || !row) return 0;
    // A card the user does not hold: its table row at level 1, one copy of the first upgrade's need.
    SetSprite(m_Card.m_GradeBG, SPRITE_PACK::eSP_Q9_CTRL_A, Format("card_bg{0}", row->m_Grade - 1));
    SetSprite(m_Card.m_ImageLevel[0], SPRITE_PACK::eSP_Q9_FIXED_A, "1");
    // Level 1 needs one digit, so the second digit image is hidden.
    ShowPart(m_Card.m_ImageLevel[1], false);
    const NMPlayerUpgradeTBL* upgrades = Table<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL);
    const std::int32_t need = upgrades ? upgrades->GetUpgradeCardCount(row->m_Grade, 1) : 0;
    SetText(m_Card.m_Count, Format("{0}/{1}", 1, need));
    // One copy against a need of 4 gives 0.25. A need of 0, as with a missing upgrade table, shows
    // a full bar and avoids a division by zero.
    if (engine::Slider* gauge = m_Card.m_CountGauge.get()) gauge->value(need > 0 ? 1.0f / static_cast<float>(need) : 1.0f);
    ShowGo(m_Card.m_UpgradeGroup, false);
    SetText(m_Card.m_PlayerName, row->m_Name);
    SetSprite(m_Card.m_MainPosition, SPRITE_PACK::eSP_Q9_FIXED_A,
              "pn_" + GameUtil::GetDefensePositionName_Eng(row->m_MainPosition));
    SetText(m_ItemName, row->m_Name);
    return NMShopDailyPriceTBL::GetPrice(kind, product.m_MoneyType, row->m_Grade) * product.m_Count;
}

// An offer already taken hides its cost group and shows the bought text; otherwise that text is
// emptied, so a refilled slot does not keep the old one. A price worked out for a taken offer is
// still written, but into the hidden group.
void ShopItemSlot::FillData_Daily(const SpecialShopProduct& product, std::uint8_t /*leagueLevel*/) {
    ShowGo(m_CostGroup, !product.m_bGet);
    ShowGo(m_CardGroup, product.m_ProductType == D::E_PLAYER);
    ShowGo(m_LockGroup, false);
    SetText(m_BuyResult, product.m_bGet ? NMStringTBL::GetString(kBoughtText) : std::string());
    std::uint32_t price = 0;
    switch (product.m_ProductType) {
        case D::E_PLAYER:
            price = FillPlayer(product);
            ShowGo(m_CountGroup, product.m_Count > 1);
            SetText(m_ItemCount, Format("X{0}", product.m_Count));
            break;
        case D::E_PACKAGE:
        case D::E_UNIFORM:
        case D::E_BAT:
        case D::E_GLOVE:
        case D::E_EMBLEM: {
            // Packages use the shop icon and its texture folder, gear uses the item icon and
            // another folder, so the two widgets are switched as a pair.
            const bool bPackage = product.m_ProductType == D::E_PACKAGE;
            ShowPart(m_ItemIcon, !bPackage);
            ShowPart(m_ShopIcon, bPackage);
            const SI_ITEM* row = SIItemTBL::GetItem(product.m_ProductID);
            if (!row) return;
            SetTexture(bPackage ? m_ShopIcon : m_ItemIcon,
                       Format(bPackage ? "UIPrefabs/Texture/ShopItemIcon/{0}" : "UIPrefabs/Texture/NewItemIcon/{0}",
                              row->m_IconFileName));
            SetText(m_ItemName, NMStringTBL::GetString(row->m_NameStrID));
            price = NMShopDailyPriceTBL::GetPrice(static_cast<std::uint8_t>(product.m_ProductType), product.m_MoneyType,
                                                  row->m_Grade);
            break;
        }
        default: break;
    }
    // The daily table gives a single price, the one that gold and gems use. The other two figures
    // serve cash prices in some languages and are passed as zero.
    SetCostPrice(product.m_MoneyType, price, 0.0f, 0);
}

void ShopItemSlot::FillData_Shop(const NM_SHOP_ITEM& item) {
    ShowGo(m_CostGroup, true);
    ShowGo(m_CardGroup, false);
    ShowGo(m_LockGroup, false);
    ShowPart(m_ItemIcon, false);
    ShowPart(m_ShopIcon, true);
    switch (item.m_Type) {
        case kPackageRow:
            SetTexture(m_ShopIcon, Format("UIPrefabs/Texture/ShopItemIcon/{0}", item.m_IconID));
            SetText(m_ItemName, NMStringTBL::GetString(item.m_NameStringID));
            // The row's level is one above the enum's value, so level 1 becomes value 0.
            SetText(m_LeagueLv, GameUtilText::GetLeagueGradeName(static_cast<MATCHUP_GRADE_TYPE>(item.m_LeaugeLevel - 1)));
            break;
        case kGemRow:
        case kGoldRow:
            // A discount of 20 shows "20%"; 0 hides the whole group, so text left in it does not
            // matter.
            ShowGo(m_DiscountGroup, item.m_Discount != 0);
            if (item.m_Discount != 0) SetText(m_DiscountValue, Format("{0}%", item.m_Discount));
            SetTexture(m_ShopIcon, Format("UIPrefabs/Texture/ShopItemIcon/{0}", item.m_IconID));
            SetText(m_ItemName, NMStringTBL::GetString(item.m_NameStringID));
            SetText(m_Count, Format("{0:n0}", item.m_ItemCount));
            break;
        default: return;
    }
    SetCostPrice(item.m_MoneyType, item.m_Price, item.m_Price2, item.m_Price3);
}

// The money type decides which of the three figures counts. Gold, gems and Korean cash use price,
// Japanese cash uses third, and cash in other languages uses second: with 900, 0.99 and 120 the
// cash texts are "₩ 900", "¥ 120" and "$ 0.99".
void ShopItemSlot::SetCostPrice(std::uint8_t moneyType, std::uint32_t price, float second, std::uint32_t third) {
    switch (static_cast<SHOP_SELL_TYPE>(moneyType)) {
        case SHOP_SELL_TYPE::E_GOLD:
        case SHOP_SELL_TYPE::E_GEM:
            SetMoneyPrice(m_SellType, m_Price, static_cast<SHOP_SELL_TYPE>(moneyType) == SHOP_SELL_TYPE::E_GOLD, price);
            return;
        case SHOP_SELL_TYPE::E_CASH:
            // The currency sign is part of the text, so the money icon is hidden.
            ShowPart(m_SellType, false);
            switch (GAME_OPTION_MANAGER::LANGUAGE_TYPE()) {
                case SI_LANGUAGE_TYPE::E_KR: SetText(m_Price, Format("₩ {0:n0}", price)); return;
                case SI_LANGUAGE_TYPE::E_JP: SetText(m_Price, Format("¥ {0:n0}", third)); return;
                default: SetText(m_Price, Format("$ {0}", second)); return;
            }
        case SHOP_SELL_TYPE::E_FREE:
            ShowPart(m_SellType, false);
            SetText(m_Price, NMStringTBL::GetString(kFreeText));
            return;
        default: return;
    }
}

}  // namespace ballpark
