/*
 * Shows one product with its picture, count and price, and works out whether the account can pay
 * for it. A daily product and a shop row each have a FillData overload; both choose between the
 * card group and the item group and finish through SetCostPrice, which sets m_EnableBuy and the
 * price colour. SetUIObject must come before them, since it binds the widgets they write to. The
 * purchase animation is separate: Play_BuyAni starts it and IsPlayingBuyAni is polled until it
 * ends.
 */
#include "ui/shop/TPU_ShopBuyPopup.h"

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ShopProductManager.h"
#include "engine/log/Console.h"
#include "engine/log/Verbose.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "tables/NMShopDailyPriceTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SHOP_SELL_TYPE.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

namespace {

using namespace shopparts;

using D = SHOP_DAILY_PRODUCT_TYPE;

// String table ids: the first replaces the confirm button's role on a product already bought, the
// second is the price text of a free one.
constexpr std::uint32_t kBoughtText = 1101337;
constexpr std::uint32_t kFreeText = 1100141;

}  // namespace

// ---- the popup ----

void TPU_ShopBuyPopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_CanvasGroup = root ? root->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    m_Title = ComponentAt<engine::Text>(root, "InBoxGroup/Text_Name");
    // Entry 0 is the card layout and entry 1 the item layout. Each fill switches both, so that
    // only one of them shows.
    m_ProductType[0] = ObjectAt(root, "InBoxGroup/BuyCardGroup");
    m_ProductType[1] = ObjectAt(root, "InBoxGroup/BuyItemGroup");
    // The two groups are looked up once because their children are bound by paths relative to
    // them. A null root leaves both null.
    Transform* cards = root ? root->Find("InBoxGroup/BuyCardGroup") : nullptr;
    Transform* item = root ? root->Find("InBoxGroup/BuyItemGroup") : nullptr;
    for (std::size_t i = 0; i < m_PlayerCardList.size(); ++i)
        m_PlayerCardList[i].SetUIObject(cards ? cards->Find(Format("BuyCard{0}", i)) : nullptr);
    m_PlyerCardCount = ComponentAt<engine::Text>(cards, "Text");
    m_ShopIcon = ComponentAt<engine::RawImage>(item, "ShopIcon");
    m_ItemIcon = ComponentAt<engine::RawImage>(item, "ItemIcon");
    m_CompleteBuy = ComponentAt<engine::Text>(root, "InBoxGroup/Text_Complete");
    m_ItemCount = ComponentAt<engine::Text>(item, "Text");
    m_CostGroup = ComponentAt<engine::Button>(root, "InBoxGroup/ConfirmBtn");
    m_SellType = ComponentAt<engine::Image>(root, "InBoxGroup/ConfirmBtn/CostGroup/Image_CostType");
    m_Price = ComponentAt<engine::Text>(root, "InBoxGroup/ConfirmBtn/CostGroup/Text_Price");
    m_BuyEffect = ComponentAt<engine::Animator>(root, "InBoxGroup");
}

void TPU_ShopBuyPopup::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (!root) return;
    root->gameObject()->SetActive(bActive);
    // Moving to the last sibling place draws the popup above its siblings.
    if (bActive) root->SetAsLastSibling();
}

// Locking makes the controls under the canvas group stop responding while the popup stays visible.
void TPU_ShopBuyPopup::SetUILock(bool bLock) {
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) group->interactable(!bLock);
}

// With the root cleared, a later SetActive or a second call here does nothing.
void TPU_ShopBuyPopup::Destory() {
    if (Transform* root = m_RootObj.get()) engine::Object::Destroy(root->gameObject());
    m_RootObj = nullptr;
}

void TPU_ShopBuyPopup::FillData(const SpecialShopProduct* product) {
    if (!product) {
        Console::LogError("product == null");
        return;
    }
    // A bought product swaps the confirm button for the "bought" text. The text is emptied
    // otherwise, so that one left by an earlier product does not remain.
    ShowPart(m_CostGroup, !product->m_bGet);
    SetText(m_CompleteBuy, product->m_bGet ? NMStringTBL::GetString(kBoughtText) : std::string());
    // The product type is also a key of the daily price table, together with the money type and a
    // grade.
    const auto kind = static_cast<std::uint8_t>(product->m_ProductType);
    switch (product->m_ProductType) {
        case D::E_PACKAGE:
        case D::E_UNIFORM:
        case D::E_BAT:
        case D::E_GLOVE:
        case D::E_EMBLEM: {
            ShowGo(m_ProductType[0], false);
            ShowGo(m_ProductType[1], true);
            const SI_ITEM* row = SIItemTBL::GetItem(product->m_ProductID);
            if (!row) return;
            // Packages and gear use different icon widgets and texture folders, so the widget, its
            // visibility and the path all follow this one flag.
            const bool bPackage = product->m_ProductType == D::E_PACKAGE;
            ShowPart(m_ShopIcon, bPackage);
            ShowPart(m_ItemIcon, !bPackage);
            SetTexture(bPackage ? m_ShopIcon : m_ItemIcon,
                       Format(bPackage ? "UIPrefabs/Texture/ShopItemIcon/{0}" : "UIPrefabs/Texture/NewItemIcon/{0}",
                              row->m_IconFileName));
            SetText(m_Title, NMStringTBL::GetString(row->m_NameStrID));
            SetCostPrice(product->m_MoneyType, NMShopDailyPriceTBL::GetPrice(kind, product->m_MoneyType, row->m_Grade));
            // Clears a count such as "X5" that an earlier shop row may have left in the same
            // widget.
            SetText(m_ItemCount, std::string());
            return;
        }
        case D::E_PLAYER: {
            ShowGo(m_ProductType[0], true);
            ShowGo(m_ProductType[1], false);
            const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
            const PlayerCard* card = cards ? cards->GetPlayerCardByTBL(product->m_ProductID) : nullptr;
            std::uint32_t price = 0;
            if (card) {
                // Only the first picture gets the full card data; the loop below gives the further
                // copies just a grade background and a card mark.
                m_PlayerCardList[0].FillData(*card);
                for (std::size_t i = 1; i < m_PlayerCardList.size(); ++i) {
                    UI_PLAYER_CARD& picture = m_PlayerCardList[i];
                    // With m_Count = 3, pictures 1 and 2 are shown next to picture 0 and any from
                    // 3 on are hidden. A count beyond the number of pictures shows them all, and
                    // the "X" text still gives the true count.
                    const bool bShown = i < product->m_Count;
                    if (Transform* root = picture.m_RootObj.get()) root->gameObject()->SetActive(bShown);
                    if (!bShown) continue;
                    SetSprite(picture.m_GradeBG, SPRITE_PACK::eSP_Q9_CTRL_A, Format("card_bg_{0}", card->CUR_GRADE()));
                    ShowGo(picture.m_UpgradeGroup, false);
                    ShowGo(picture.m_CardMark, true);
                }
                // The table price is for one card of this grade, so 500 with a count of 3 becomes
                // 1500. Affordability is then tested against the whole amount.
                price = NMShopDailyPriceTBL::GetPrice(kind, product->m_MoneyType, card->CUR_GRADE()) * product->m_Count;
                SetText(m_Title, card->GetPlayerName());
            }
            SetText(m_PlyerCardCount, product->m_Count >= 2 ? Format("X{0}", product->m_Count) : std::string());
            SetCostPrice(product->m_MoneyType, price);
            return;
        }
        default: return;
    }
}

// A shop row uses the item layout with the shop icon, whatever it sells. Parts that a daily
// product may have changed, such as a hidden confirm button or the "bought" text, are set back
// here.
void TPU_ShopBuyPopup::FillData(const NM_SHOP_ITEM* item) {
    if (!item) {
        Console::LogError("item == null");
        return;
    }
    engine::LogDebug("FillData " + item->m_ProductID);
    ShowGo(m_ProductType[0], false);
    ShowGo(m_ProductType[1], true);
    ShowPart(m_ShopIcon, true);
    ShowPart(m_ItemIcon, false);
    SetTexture(m_ShopIcon, Format("UIPrefabs/Texture/ShopItemIcon/{0}", item->m_IconID));
    SetText(m_Title, NMStringTBL::GetString(item->m_NameStringID));
    ShowPart(m_CostGroup, true);
    SetText(m_CompleteBuy, std::string());
    // A single item shows no count; the text starts at "X2".
    SetText(m_ItemCount, item->m_ItemCount >= 2 ? Format("X{0:n0}", item->m_ItemCount) : std::string());
    SetCostPrice(item->m_MoneyType, item->m_Price);
}

void TPU_ShopBuyPopup::SetCostPrice(std::uint8_t moneyType, std::uint32_t price) {
    // Starts affordable, and only a gold or gem price above the balance clears it. Types without a
    // balance check therefore stay enabled.
    m_EnableBuy = true;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    switch (static_cast<SHOP_SELL_TYPE>(moneyType)) {
        case SHOP_SELL_TYPE::E_GOLD:
        case SHOP_SELL_TYPE::E_GEM: {
            const bool bGold = static_cast<SHOP_SELL_TYPE>(moneyType) == SHOP_SELL_TYPE::E_GOLD;
            SetMoneyPrice(m_SellType, m_Price, bGold, price);
            // Gold is paid from m_Point and gems from m_Cash; without account data the balance is
            // 0. Holding exactly the price is enough.
            const std::uint32_t held = account ? (bGold ? account->m_Point : account->m_Cash) : 0;
            if (held < price) m_EnableBuy = false;
            break;
        }
        // m_Cash plays no part here: this is a price in won, written with its sign in the text, so
        // the currency image is hidden.
        case SHOP_SELL_TYPE::E_CASH:
            ShowPart(m_SellType, false);
            SetText(m_Price, Format("₩ {0:n0}", price));
            break;
        case SHOP_SELL_TYPE::E_FREE:
            ShowPart(m_SellType, false);
            SetText(m_Price, NMStringTBL::GetString(kFreeText));
            break;
        default: break;
    }
    // Has to follow the switch, which settles m_EnableBuy.
    if (engine::Text* text = m_Price.get()) text->color(GameUtil::GetCostFontColor(m_EnableBuy));
}

void TPU_ShopBuyPopup::Play_BuyAni() {
    if (engine::Animator* animator = m_BuyEffect.get()) animator->Play("FX_Buy");
}

// Meaningful only after Play_BuyAni, since any state other than "FX_Buy" counts as still playing.
// This covers the moment after Play, when the animator may not yet report the new state. Once in
// it, a normalizedTime of 0.4 gives true and 1.0, one full pass, gives false. Without an animator
// it returns false, so a caller waiting on it is not held up.
bool TPU_ShopBuyPopup::IsPlayingBuyAni() const {
    const engine::Animator* animator = m_BuyEffect.get();
    if (!animator) return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return !info.IsName("FX_Buy") || info.normalizedTime < 1.0f;
}

}  // namespace ballpark
