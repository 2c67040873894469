/*
 * Runs the shop screen from the tap on a product to the server's answer. A tap stores the
 * product's type and row id, and BuyProduct then takes one of three routes: a popup animation that
 * OnUpdate watches, a purchase through the store that comes back in onPurchaseSuccess, or no wait
 * at all. The routes meet at the event eUI_SHOP_BUY_EFFECT_END, on which CarryOutPurchase sends a
 * request or queues a pack opening. The steps share m_SelectedShopType, m_SelectedShopID and
 * m_succOrderID, so these must still describe the same purchase when that event is handled. Cash
 * and exchange answers come back through OnProcessPacket, which overwrites the account totals with
 * the server's figures.
 */
#include "ui/shop/TPUIGroup_Shop.h"

#include <algorithm>

#include "data/ItemManager.h"
#include "data/OPEN_PACKAGE_INFO.h"
#include "data/ShopProductManager.h"
#include "engine/log/Console.h"
#include "engine/log/Verbose.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/LobbyAnswers.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/SingularMgr.h"
#include "net/TAccountManager.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using P = PACKET_TYPE;
using T = SHOP_PRODUCT_TYPE;

constexpr std::uint32_t kDailyNoMoneyText = 1100149;
constexpr std::uint32_t kNoGemsText = 1100104;
constexpr std::uint32_t kStoreCancelledText = 8309;
constexpr std::uint32_t kCashDoneText = 1101411;
constexpr std::uint32_t kCashRefused5Text = 1101431;
constexpr std::uint32_t kCashRefused10Text = 1101363;
constexpr std::uint32_t kCashErrorText = 1101415;
constexpr std::uint32_t kExchangeDoneText = 55004;
constexpr std::uint32_t kExchangeNoGemsText = 420;
constexpr std::uint32_t kExchangeErrorText = 1101414;
constexpr const char* kOtherProductNotice = "판매하는 제품과 다른것이 도착하여, 제품을 다시 선별합니다";
constexpr const char* kUnknownProductPopup = "판매 재고가 부족하여,  {0}을/를 다시 선별합니다";

TPUIManager* UI() { return TINFO::UI_MANAGER(); }
ShopProductManager* Shop() { return R27_GLOBAL::SHOP_MANAGER(); }

// Points into the account manager's own record, so a write through it changes the totals the rest
// of the game reads. Null without an account manager; the callers test for that.
SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

void Popup(const std::string& text, POPUP_CASE eCase) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, eCase);
}

void StringPopup(std::uint32_t id, POPUP_CASE eCase) { Popup(NMStringTBL::GetString(id), eCase); }

// The string-table text with {0} the number; the text alone when it is no format.
template <class N>
void NumberPopup(std::uint32_t id, N number, POPUP_CASE eCase) {
    const std::string format = NMStringTBL::GetString(id);
    std::string text;
    // A text that cannot be formatted is shown unformatted, so the player still gets a popup when
    // a table text has no place for the number.
    Popup(TryFormat(text, format, number) ? text : format, eCase);
}

void Loading(bool bShow) {
    if (TPUIManager* ui = UI()) ui->ShowLoadingGroup(bShow);
}

// A missing product list becomes an empty one, so the index checks in OnClick reject the tap
// without a separate test for it.
std::vector<const NM_SHOP_ITEM*> Rows(T type, std::uint8_t leagueLevel) {
    auto rows = NMShopTBL::GetProductList(type, leagueLevel);
    return rows ? *rows : std::vector<const NM_SHOP_ITEM*>{};
}

// Without an account the level counts as 1, so the package list can still be looked up.
std::uint8_t LeagueLevel() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? account->LEAUGE_LEVEL() : 1;
}

}  // namespace

TPUIGroup_Shop::TPUIGroup_Shop() = default;
TPUIGroup_Shop::~TPUIGroup_Shop() = default;

// The rule table's value wins and kFadeTime stands in when the table is not there. The last line
// keeps the result from going below zero: a table value of -0.5 gives 0.
float TPUIGroup_Shop::FadeTime() const {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    const float seconds = rules ? rules->GetData(ADJUST_RULE::eAR_SCRREN_FADE_TIME) : kFadeTime;
    return seconds > 0.0f ? seconds : 0.0f;
}

// ---- creation, showing and hiding ----

void TPUIGroup_Shop::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // The base call has to come first because the check after it relies on the root. Without a
    // root nothing is requested and the timer is not started.
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    if (!ROOT()) return;
    if (ShopProductManager* shop = Shop()) {
        NetworkClient* client = TINFO::NET_CLIENT();
        // At most one list is requested here. The daily list comes first; the event list is asked
        // for only when IS_RECV already holds and the event items are still outstanding.
        if (!shop->IS_RECV()) {
            if (client) client->REQ_SHOP_SPECIAL_ITEM_LIST(T::E_DAILY);
        } else if (!shop->IS_RECV_EVENT_ITEM()) {
            if (client) client->REQ_SHOP_SPECIAL_ITEM_LIST(T::E_EVENT);
        }
    }
    Loading(false);
    // Starts the clock that OnUpdate advances; it stays at zero until the product list has been
    // received.
    m_StartTimer.ACTIVE(true);
    m_StartTimer.TIME(0.0f);
}

void TPUIGroup_Shop::BindUIObjects(Transform* root) {
    Transform* contents = root->Find("ContentsGroup");
    // Stays null when the layout has no ContentsGroup; Hide then announces a duration of zero.
    m_RTPosition = contents ? contents->gameObject()->GetComponent<UGUITweenRTPosition>() : nullptr;
    m_ItemListUI.SetUIObject(root->Find("ContentsGroup/Root"));
    m_ItemListUI.FillData();
    m_ItemListUI.RefreshScroll();
    if (TPUIManager* ui = UI()) {
        // Both popups are built from templates and are not looked up under this screen's root. The
        // members hold them, while the popup classes get plain pointers, so the roots have to stay
        // alive as long as those classes use them.
        m_BuyPopupRoot = ui->CreateDynamicPrefab(kBuyPopupTemplate);
        m_PackagePopupRoot = ui->CreateDynamicPrefab(kPackagePopupTemplate);
    }
    m_BuyPopupUI.SetUIObject(m_BuyPopupRoot.get());
    m_BuyPopupUI.SetActive(false);
    m_BuyPackagePopup.SetUIObject(m_PackagePopupRoot.get());
    m_BuyPackagePopup.SetActive(false);
    m_BottomMenu.SetUIObject(root->Find("BottomMenu"));
    m_BottomMenu.ResetMenu();
}

// The popup classes let go before their roots are dropped; in the other order they would be
// working on objects that may already be gone.
void TPUIGroup_Shop::Destroy() {
    TPUIGroup::Destroy();
    m_BuyPopupUI.Destory();
    m_BuyPackagePopup.Destory();
    m_BuyPopupRoot = nullptr;
    m_PackagePopupRoot = nullptr;
}

void TPUIGroup_Shop::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    switch (eAction) {
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION:
            // This way out plays no animation: the screen is locked against further input and
            // completion is announced in the same call. The saved scroll start position is cleared
            // too, so the next opening does not reuse it.
            SetLock(true);
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, static_cast<uint32_t>(UI_GROUP()));
            if (ShopProductManager* shop = Shop()) shop->SHOP_START_POS_TYPE(SHOP_SCROLL_POS_TYPE::E_NONE);
            return;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION: {
            const UGUITweenRTPosition* tween = m_RTPosition.get();
            // The event parameter is an integer, so the tween's duration in seconds is packed into
            // it by ConvUIParam2Float.
            PushUIEvent(E::eUE_UI_HIDE_ACTION, ConvUIParam2Float(tween ? tween->duration : 0.0f));
            return;
        }
        default: TPUIGroup::Hide(eAction, 0); return;
    }
}

// ---- buttons ----

void TPUIGroup_Shop::OnClick(int32_t iButton) {
    // The bottom menu is asked first; a button it handles does not reach the switch below.
    if (m_BottomMenu.OnClick(iButton)) return;
    switch (static_cast<B>(iButton)) {
        case B::eBTC_SHOP_BUY_POPUP_CLOSE: m_BuyPopupUI.SetActive(false); return;
        case B::eBTC_SHOP_BUY_PACKAGE_POPUP_CLOSE: m_BuyPackagePopup.SetActive(false); return;
        case B::eBTC_SHOP_BUY_PRODUCT: BuyProduct(); return;
        default: TPUIGroup::OnClick(iButton); return;
    }
}

// iValue is the position of the tapped entry in its product list, not a product id. Each case
// turns it into a row id at once, because the later steps look the product up by id.
void TPUIGroup_Shop::OnClick(int32_t iButton, int32_t iValue) {
    ShopProductManager* shop = Shop();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_SHOP_EVENT_PRODUCT: SelectAndBuy(T::E_EVENT, iValue); return;
        case B::eBTC_SHOP_LEAGUE_UP_PRODUCT: SelectAndBuy(T::E_LEAGUE_UP, iValue); return;
        // Opens the popup and notes the selection without buying. The purchase starts when the
        // popup's own button sends eBTC_SHOP_BUY_PRODUCT, which takes no value and relies on the
        // selection stored here.
        case B::eBTC_SHOP_DAILY_PRODUCT: {
            const SpecialShopProduct* product = shop ? shop->GetProduct(T::E_DAILY, iValue) : nullptr;
            if (!product || product->m_bGet) return;
            m_BuyPopupUI.SetActive(true);
            m_BuyPopupUI.FillData(product);
            m_SelectedShopType = T::E_DAILY;
            m_SelectedShopID = product->m_ShopID;
            return;
        }
        case B::eBTC_SHOP_PACKAGE_PRODUCT: {
            const std::vector<const NM_SHOP_ITEM*> rows = Rows(T::E_PACKAGE, LeagueLevel());
            // Both ends are checked before the cast and the access. With 4 rows, 0 to 3 pass,
            // while -1 and 4 leave the popup and the earlier selection as they were.
            if (iValue < 0 || static_cast<std::size_t>(iValue) >= rows.size()) return;
            m_BuyPackagePopup.SetActive(true);
            m_BuyPackagePopup.FillData(*rows[static_cast<std::size_t>(iValue)]);
            m_SelectedShopType = T::E_PACKAGE;
            m_SelectedShopID = rows[static_cast<std::size_t>(iValue)]->m_UID;
            return;
        }
        case B::eBTC_SHOP_CASH_PRODUCT: {
            const std::vector<const NM_SHOP_ITEM*> rows = Rows(T::E_GEM, kAnyLeagueLevel);
            if (iValue < 0 || static_cast<std::size_t>(iValue) >= rows.size()) return;
            m_SelectedShopType = T::E_GEM;
            m_SelectedShopID = rows[static_cast<std::size_t>(iValue)]->m_UID;
            // Gem products have no popup in this screen, so the tap goes straight on to the store
            // purchase.
            BuyProduct();
            return;
        }
        case B::eBTC_SHOP_GOLD_PRODUCT: {
            const std::vector<const NM_SHOP_ITEM*> rows = Rows(T::E_GOLD, kAnyLeagueLevel);
            if (iValue < 0 || static_cast<std::size_t>(iValue) >= rows.size()) return;
            m_BuyPopupUI.SetActive(true);
            m_BuyPopupUI.FillData(rows[static_cast<std::size_t>(iValue)]);
            m_SelectedShopType = T::E_GOLD;
            m_SelectedShopID = rows[static_cast<std::size_t>(iValue)]->m_UID;
            return;
        }
        default: TPUIGroup::OnClick(iButton, iValue); return;
    }
}

// Event and league-up products are bought on the tap itself. A product that is not found or has
// m_bGet set returns before the selection is touched, so a refused tap cannot redirect a purchase
// already under way.
void TPUIGroup_Shop::SelectAndBuy(SHOP_PRODUCT_TYPE type, std::int32_t index) {
    const ShopProductManager* shop = Shop();
    const SpecialShopProduct* product = shop ? shop->GetProduct(type, index) : nullptr;
    if (!product || product->m_bGet) return;
    m_SelectedShopType = type;
    m_SelectedShopID = product->m_ShopID;
    BuyProduct();
}

// Asks the popup that displays the selection, so it is meaningful only after FillData has run for
// that product. Types paid through the store get false here, and BuyProduct does not ask for them.
bool TPUIGroup_Shop::EnableShopBuy() const {
    switch (m_SelectedShopType) {
        case T::E_DAILY:
        case T::E_GOLD: return m_BuyPopupUI.ENABLE_BUY();
        case T::E_PACKAGE: return m_BuyPackagePopup.ENABLE_BUY();
        default: return false;
    }
}

void TPUIGroup_Shop::StorePurchase(const NM_SHOP_ITEM& row) {
    GamePotManager* publisher = TINFO::GamePot();
    if (!publisher) {
        Console::LogWarning("The shop has no publisher adapter; the store purchase is not started");
        return;
    }
    engine::LogDebug("Purchase " + row.m_ProductID);
    // The loading display goes up before the store is called, so that a reply can take it down
    // again whenever it comes. The return above happens earlier, since without a publisher no
    // reply would ever remove it.
    Loading(true);
    publisher->Purchase(row.m_ProductID, row.m_UID);
}

// Checks and starts the purchase; the request to the server is left to CarryOutPurchase. Each case
// must therefore end in eUI_SHOP_BUY_EFFECT_END, directly or later, or the purchase goes no
// further.
void TPUIGroup_Shop::BuyProduct() {
    switch (m_SelectedShopType) {
        case T::E_DAILY:
            if (!EnableShopBuy()) {
                StringPopup(kDailyNoMoneyText, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
                return;
            }
            // The popup stays locked while its animation plays, which keeps a second press from
            // starting the same purchase again. OnUpdate unlocks it.
            m_BuyPopupUI.SetUILock(true);
            if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_card_purchase, 0.0f, false);
            m_BuyPopupUI.Play_BuyAni();
            PushUIEvent(E::eUI_SHOP_BUY_EFFECT_START, 0);
            return;
        case T::E_PACKAGE:
            if (!EnableShopBuy()) {
                StringPopup(kNoGemsText, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
                return;
            }
            // Packages have no animation to wait for, so the closing event is pushed at once.
            PushUIEvent(E::eUI_SHOP_BUY_EFFECT_END, 0);
            return;
        case T::E_GEM: {
            // Drops the order of an earlier purchase before a new one starts; onPurchaseSuccess
            // fills in the new one.
            m_succOrderID.clear();
            const std::vector<const NM_SHOP_ITEM*> rows = Rows(T::E_GEM, kAnyLeagueLevel);
            // The selection is matched by row id, and no further than the first kMaxGemRows rows.
            // Without a match the store is not called.
            for (std::size_t i = 0; i < rows.size() && i < kMaxGemRows; ++i)
                if (rows[i]->m_UID == m_SelectedShopID) {
                    StorePurchase(*rows[i]);
                    break;
                }
            if (SingularMgr* analytics = TINFO::singular()) analytics->Event_Purchase_popup();
            return;
        }
        case T::E_GOLD:
            if (!EnableShopBuy()) {
                StringPopup(kNoGemsText, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
                return;
            }
            m_BuyPopupUI.SetUILock(true);
            m_BuyPopupUI.Play_BuyAni();
            PushUIEvent(E::eUI_SHOP_BUY_EFFECT_START, 0);
            return;
        case T::E_EVENT:
        case T::E_LEAGUE_UP: {
            m_succOrderID.clear();
            const NM_SHOP_ITEM* row = NMShopTBL::GetItem(m_SelectedShopID);
            if (!row) return;
            StorePurchase(*row);
            if (SingularMgr* analytics = TINFO::singular()) analytics->Event_Purchase_popup();
            return;
        }
        default: return;
    }
}

// Runs when eUI_SHOP_BUY_EFFECT_END is handled, and reads the selection as it is at that moment,
// including a row id that onPurchaseSuccess has replaced.
void TPUIGroup_Shop::CarryOutPurchase() {
    TPUIManager* ui = UI();
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    NetworkClient* client = TINFO::NET_CLIENT();
    // Leaves the request to the pack-opening screen: the entry describes what to ask for, and the
    // event brings that screen up. The entry is added before the event is pushed, so that it is
    // there when the screen looks for it.
    const auto queueOpening = [&](const std::string& orderID) {
        if (!items) return;
        OPEN_PACKAGE_INFO info;
        info.m_bRecvData = true;
        info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_SHOP;
        info.m_Index = 0;
        info.m_UseGem = 0;
        info.m_IDValue = m_SelectedShopID;
        info.m_OrderID = orderID;
        items->AddOpenPackage(info);
        if (ui) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
    };
    switch (m_SelectedShopType) {
        case T::E_DAILY:
            if (client) client->REQ_SHOP_BUY(m_SelectedShopID);
            return;
        case T::E_PACKAGE:
            m_BuyPackagePopup.SetActive(false);
            queueOpening(std::string());
            return;
        case T::E_GEM: {
            GamePotManager* publisher = TINFO::GamePot();
            const std::string member = publisher ? publisher->MemberID() : std::string();
            // False both without a client and when the client could not send. The publisher is
            // told which of the two happened under the same order id, so its stored purchase
            // matches what the server has been asked.
            const bool sent = client && client->REQ_CASH_PURCHASE(m_SelectedShopID, member, m_succOrderID);
            if (!sent) Loading(false);  // no answer comes: the purchase waits for the next sign-in
            if (publisher && sent) publisher->CashPurchaseSent(m_succOrderID);
            if (publisher && !sent) publisher->PurchaseNotSent(m_succOrderID);
            return;
        }
        case T::E_GOLD: {
            // The loading display goes up before the connection check. A sent request has it
            // removed by OnProcessPacket when the answer arrives; the else branch removes it at
            // once because no answer will follow.
            Loading(true);
            if (client && client->CheckConnect()) {
                PacketWriter* w = NetworkClient::WRITER();
                // The writer is shared, so the packet has to be prepared, filled and ended in this
                // order without another packet in between.
                w->PacketPrepare(P::R_EXCHANGE_CASHTOPOINT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
                w->Write(m_SelectedShopID);
                w->PacketEnd();
            } else {
                Loading(false);
            }
            m_BuyPopupUI.SetActive(false);
            return;
        }
        case T::E_EVENT:
        case T::E_LEAGUE_UP: queueOpening(m_succOrderID); return;
        default: return;
    }
}

// ---- the store ----

void TPUIGroup_Shop::onPurchaseSuccess(const std::string& productId, const std::string& orderId) {
    // Kept in a member because CarryOutPurchase runs later, from the event, and needs the order id
    // then.
    m_succOrderID = orderId;
    m_succProductId = productId;
    // Looked up before the selection may be moved below, so it still means the row the player
    // tapped.
    const NM_SHOP_ITEM* selected = NMShopTBL::GetItem(m_SelectedShopID);
    const NM_SHOP_ITEM* named = NMShopTBL::GetProductItem(productId);
    TPUIManager* ui = UI();
    bool bCarryOut = false;
    if (selected && selected->m_ProductID == productId) {
        bCarryOut = true;
    } else if (named) {
        // The store delivered another product that a row sells: that row is what was bought.
        if (ui) ui->ShowNotice(kOtherProductNotice);
        // The order now follows what was delivered. If row 10 was tapped and the store reports the
        // product of row 12, the id becomes 12 and the server is asked for row 12.
        m_SelectedShopID = named->m_UID;
        // Without a tapped row there is no matching product type to carry out, so nothing is
        // pushed.
        bCarryOut = selected != nullptr;
    } else {
        // No row sells it: it is not delivered as another product; the stored purchase stays for
        // the server to settle.
        std::string text;
        Popup(TryFormat(text, kUnknownProductPopup, productId) ? text : kUnknownProductPopup, POPUP_CASE::ePC_FRIEND_CNT);
        Loading(false);
    }
    // With no selection no request follows, so no answer would take the loading display down.
    if (!selected) Loading(false);
    if (bCarryOut) PushUIEvent(E::eUI_SHOP_BUY_EFFECT_END, 0);
    if (SingularMgr* analytics = TINFO::singular()) {
        if (selected) analytics->Event_Purchase(*selected);
        analytics->Event_First_PU();
    }
}

// Unlike a cancel, a failure shows no text from here.
void TPUIGroup_Shop::onPurchaseFailure() { Loading(false); }

void TPUIGroup_Shop::onPurchaseCancel() {
    Loading(false);
    StringPopup(kStoreCancelledText, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
}

// ---- events and the tick ----

void TPUIGroup_Shop::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    TPUIManager* ui = UI();
    switch (eEvent) {
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            TPUIGroup::OnUIEvent(eEvent, uiParam);
            m_BuyPopupUI.Destory();
            m_BuyPackagePopup.Destory();
            return;
        case E::eUE_UI_INITIALIZE_END:
            TPUIGroup::OnUIEvent(eEvent, uiParam);
            if (ui) ui->SetTopbarUILock(false);
            return;
        // Pushed once the network client has read the answer to a buy request. The popup is
        // refilled only when the selected id belongs to a special product; for other ids it keeps
        // its content.
        case E::eUI_SHOP_BUY_END: {
            m_ItemListUI.RefreshData(m_SelectedShopType);
            const ShopProductManager* shop = Shop();
            if (const SpecialShopProduct* product = shop ? shop->GetProduct(m_SelectedShopID) : nullptr)
                m_BuyPopupUI.FillData(product);
            if (ui) ui->RefreshTopbarData();
            return;
        }
        case E::eUI_SHOP_REFRESH_SCROLL: m_ItemListUI.RefreshScroll(); return;
        case E::eUI_SHOP_REFRESH_LIST: m_ItemListUI.RefreshData(m_SelectedShopType); return;
        case E::eUI_SHOP_BUY_EFFECT_END: CarryOutPurchase(); return;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); return;
    }
}

void TPUIGroup_Shop::OnUpdate() {
    // Polls for the end of the buy animation. Both conditions are needed: the event alone would
    // carry the purchase out on the first tick, and a stopped animation alone is also the state
    // when nothing is being bought.
    if (CUI_EVENT() == E::eUI_SHOP_BUY_EFFECT_START && !m_BuyPopupUI.IsPlayingBuyAni()) {
        m_BuyPopupUI.SetUILock(false);
        PushUIEvent(E::eUI_SHOP_BUY_EFFECT_END, 0);
    }
    TPUIGroup::OnUpdate();
    const ShopProductManager* shop = Shop();
    // Until the product list has arrived there are no remaining times to check, so the clock does
    // not advance.
    if (!m_StartTimer.ACTIVE() || !shop || !shop->IS_RECV()) return;
    // Unscaled time keeps the countdown right when the game's time scale is changed or set to
    // zero.
    m_StartTimer.TIME(m_StartTimer.TIME() + engine::Time::unscaledDeltaTime());
    // The remaining times are checked once per interval and not on every tick, which spares the
    // list needless work.
    if (m_StartTimer.TIME() > kTickSeconds) {
        m_ItemListUI.CheckRemainTime();
        m_StartTimer.ResetTimer();
    }
}

// ---- answers ----

bool TPUIGroup_Shop::OnProcessPacket(PACKET_TYPE ePacketType) {
    // The switch only picks the reader and its error text, so that both answers share the same
    // handling of the loading display and of read errors. A new answer type has to set both.
    void (TPUIGroup_Shop::*read)() = nullptr;
    std::uint32_t failureText = 0;
    switch (ePacketType) {
        case P::A_CASH_PURCHASE:
            read = &TPUIGroup_Shop::ANS_CASH_PURCHASE;
            failureText = kCashErrorText;
            break;
        case P::A_EXCHANGE_CASHTOPOINT:
            read = &TPUIGroup_Shop::ANS_EXCHANGE_CASHTOPOINT;
            failureText = kExchangeErrorText;
            break;
        // Returning true marks the packet as handled without reading it a second time.
        case P::A_SHOP_BUY: return true;  // read by the network client, which pushes eUI_SHOP_BUY_END
        default: return false;
    }
    // Done before the body is read, so an unreadable answer cannot leave the screen covered.
    Loading(false);
    try {
        (this->*read)();
    } catch (const PacketReadError& error) {
        // A body that is not the answer it names: nothing is applied, and a stored purchase stays.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("{0}: {1}", Enum<P>::ToString(ePacketType), error.what()));
        // The text expects a result number, but none could be read, so a dash takes its place.
        NumberPopup(failureText, std::string("-"), POPUP_CASE::ePC_NETWORK_ERROR);
    }
    return true;
}

// The answer is read whole before anything is changed; a read error leaves this method before the
// account or the stored purchase is touched.
void TPUIGroup_Shop::ANS_CASH_PURCHASE() {
    const CashPurchaseAnswer a = CashPurchaseAnswer::Read(*NetworkClient::READER());
    switch (a.m_Result) {
        case 0:
            // The server sends the new gem total, which replaces the old one. m_Amount is only
            // shown in the popup; adding it here would count the purchase twice.
            if (SD_GAME_ACCOUNT_INFO* info = Account()) info->m_Cash = a.m_Cash;
            if (TPUIManager* ui = UI()) ui->RefreshTopbarData();
            NumberPopup(kCashDoneText, a.m_Amount, POPUP_CASE::ePC_SHOW_MESSAGE);
            break;
        case 1: StringPopup(kNoGemsText, POPUP_CASE::ePC_SHOP_BUY_NCASH); break;
        case 5: StringPopup(kCashRefused5Text, POPUP_CASE::ePC_SHOP_BUY_ERROR); break;
        case 10: StringPopup(kCashRefused10Text, POPUP_CASE::ePC_SHOP_BUY_NCASH); break;
        default: NumberPopup(kCashErrorText, a.m_Result, POPUP_CASE::ePC_NETWORK_ERROR); break;
    }
    // Granted or refused, the server has settled that purchase.
    if (GamePotManager* publisher = TINFO::GamePot()) {
        // The current purchase is reported as settled first, and only then is the list of
        // successful purchases processed, so that the settled one is not taken up again.
        publisher->CashPurchaseAnswered();
        publisher->ProcessSuccPurchaseList();
    }
}

void TPUIGroup_Shop::ANS_EXCHANGE_CASHTOPOINT() {
    const ExchangeCashToPointAnswer a = ExchangeCashToPointAnswer::Read(*NetworkClient::READER());
    switch (a.m_Result) {
        case 0: {
            SD_GAME_ACCOUNT_INFO* info = Account();
            // Has to be taken before the totals are overwritten, since the gain shown is worked
            // out from the difference.
            const std::uint32_t before = info ? info->m_Point : 0;
            if (info) {
                info->m_Cash = a.m_Cash;
                info->m_Point = a.m_Point;
            }
            if (TPUIManager* ui = UI()) ui->RefreshTopbarData();
            // Widened to signed 64 bits before subtracting. Going from 500 to 1500 shows 1000. If
            // the server reports 300 against 500, the difference is -200 and 0 is shown; in
            // unsigned 32-bit arithmetic it would wrap to 4294967096.
            const std::int64_t gained = static_cast<std::int64_t>(a.m_Point) - static_cast<std::int64_t>(before);
            NumberPopup(kExchangeDoneText, std::max<std::int64_t>(gained, 0), POPUP_CASE::ePC_SHOW_MESSAGE);
            return;
        }
        case 1: StringPopup(kExchangeNoGemsText, POPUP_CASE::ePC_SHOP_BUY_NCASH); return;
        default: NumberPopup(kExchangeErrorText, a.m_Result, POPUP_CASE::ePC_NETWORK_ERROR); return;
    }
}

}  // namespace ballpark
