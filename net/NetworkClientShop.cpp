// The network client's shop purchases and its readers of the special-product lists and the buy
// answer.
#include <stdexcept>
#include <string>

#include "cards/PlayerCardManager.h"
#include "data/ItemManager.h"
#include "data/ShopProductManager.h"
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/CostumePacket.h"
#include "net/GamePotManager.h"
#include "net/LobbyAnswers.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "tables/GameUtilLook.h"
#include "tables/NMStringTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

namespace {

// Sends purchases and applies their answers to the account, the shop lists, the cards and the
// items. Each answer first takes down the loading overlay and then reads its packet, so the
// overlay is gone even if reading throws. The result code then decides between updating state and
// showing a popup. DispatchLobby chooses the reader by packet type and current screen, and its
// return value tells the caller whether the packet is dealt with.
constexpr uint32_t kSpecialListErrorText = 558317;
constexpr uint32_t kBuyNoMoneyText = 1100149;
constexpr uint32_t kBuyNotExistText = 1100150;
constexpr uint32_t kBuyErrorText = 1101385;
constexpr uint32_t kCashPurchaseDoneText = 1101411;
constexpr uint32_t kBuyNoCashText = 1100104;
constexpr uint32_t kCashRefused5Text = 1101431;
constexpr uint32_t kCashRefused10Text = 1101363;
constexpr uint32_t kCashErrorText = 1101415;

template <class T>
T& Need(T* manager, const char* what) {
    // A missing manager becomes a logic_error here, so the readers can work with references and
    // need no null tests.
    if (!manager) throw std::logic_error(std::string("the lobby answers need the ") + what);
    return *manager;
}

// The string-table text with {0} the code; the text alone when it is no format.
std::string TextWithCode(uint32_t id, int32_t code) {
    const std::string text = NMStringTBL::GetString(id);
    std::string out;
    // If formatting fails the raw text is returned and the code is not shown.
    return TryFormat(out, text, code) ? out : text;
}

}  // namespace

bool NetworkClient::REQ_SHOP_BUY(uint32_t uiShopID) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_SHOP_BUY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(uiShopID);
    return w->PacketEnd();
}

// Buys a player card under a fixed shop id with the same packet type as REQ_SHOP_BUY. The body is
// longer: after the id come a byte 1 and the costume data.
bool NetworkClient::REQ_SHOP_BUY_PLAYERCARD() {
    if (!CheckConnect()) return false;
    // The look is drawn on this client and sent along, so each call can send a different one.
    const PlayerCostumeData look = GameUtilLook::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE::E_EN, CS_SKIN_TYPE::E_BLACK);
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_SHOP_BUY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(kNewPlayerCardShopID);
    w->Write(static_cast<uint8_t>(1));
    ShopBuyWriteCostumeData(*w, look);
    return w->PacketEnd();
}

void NetworkClient::ShopBuyWriteCostumeData(PacketWriter& w, const PlayerCostumeData& look) {
    CostumePacket::Write(w, look, CostumePacket::Hand::kZero);
}

void NetworkClient::ANS_SHOP_SPECIAL_ITEM_LIST() {
    if (m_UI) m_UI->ShowLoadingGroup(false);
    const ShopSpecialItemListAnswer answer = ShopSpecialItemListAnswer::Read(*READER());
    // Results 5 and 6 end quietly: no popup appears and the product lists stay as they are.
    if (answer.m_Result == 5 || answer.m_Result == 6) return;
    if (answer.m_Result != 0) {
        ShowPopup(TextWithCode(kSpecialListErrorText, answer.m_Result), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    ShopProductManager& shop = Need(R27_GLOBAL::SHOP_MANAGER(), "shop product manager");
    // An answer without a remaining time leaves the earlier expiry of this kind in place.
    if (answer.m_HasRemainSec) shop.SetExpireTime(answer.Kind(), 1, answer.m_RemainSec);
    // The old list goes first, so the answer replaces it instead of adding to it. An answer with
    // no products leaves this kind empty.
    shop.ClearProductList(answer.Kind());
    for (const SpecialShopProduct& product : answer.m_Products) shop.InsertProduct(product);
    // The event list is requested after any successful list for as long as the shop has not marked
    // it as received, so one request leads on to the next.
    if (!shop.IS_RECV_EVENT_ITEM()) REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_EVENT);
}

void NetworkClient::ANS_SHOP_BUY() {
    // The buy ends here whatever the answer: the loading overlay never outlives it.
    if (m_UI) m_UI->ShowLoadingGroup(false);
    const ShopBuyAnswer answer = ShopBuyAnswer::Read(*READER());
    switch (answer.m_Result) {
        case 0: break;
        case 1:
        // Results 1 and 2 correct the balances without a popup and grant nothing: no product, card
        // or item is added.
        case 2: {
            SD_GAME_ACCOUNT_INFO& info = Need(TINFO::ACCOUNT(), "account manager").ACCOUNT_INFO();
            info.m_Point = answer.m_Point;
            info.m_Cash = answer.m_Cash;
            info.m_Ball = answer.m_Ball;
            // UID 0 means that no item is to be reduced, so the item manager is not needed in that
            // case.
            if (answer.m_ItemUID != 0)
                Need(R27_GLOBAL::ITEM_MANAGER(), "item manager").DecreaseItem(answer.m_ItemUID, answer.m_ItemCount);
            return;
        }
        case 3: ShowPopup(LocalString(kBuyNoMoneyText), POPUP_CASE::ePC_SHOP_BUY_NMONEY); return;
        case 4: ShowPopup(LocalString(kBuyNotExistText), POPUP_CASE::ePC_SHOP_BUY_NOT_EXIST); return;
        default: ShowPopup(TextWithCode(kBuyErrorText, answer.m_Result), POPUP_CASE::ePC_SHOP_BUY_ERROR); return;
    }

    // All four managers are fetched before the first change. If one is missing, the exception
    // comes while the balances, lists and inventory are still untouched.
    SD_GAME_ACCOUNT_INFO& info = Need(TINFO::ACCOUNT(), "account manager").ACCOUNT_INFO();
    ShopProductManager& shop = Need(R27_GLOBAL::SHOP_MANAGER(), "shop product manager");
    PlayerCardManager& cards = Need(R27_GLOBAL::PLAYERCARD_MANAGER(), "player-card manager");
    ItemManager& items = Need(R27_GLOBAL::ITEM_MANAGER(), "item manager");
    info.m_Point = answer.m_Point;
    info.m_Cash = answer.m_Cash;
    shop.InsertBuyProduct(answer.m_Buy);
    for (const ShopBuyAnswer::Card& card : answer.m_Cards) {
        // A card the tables do not know is logged and left out, and the loop goes on, so one bad
        // entry does not cost the player the rest.
        if (!cards.AddPlayerCard(ShopBuyAnswer::MakeInfo(card, info.m_TeamDBKey, info.m_TeamIndex)))
            Console::LogError("A_SHOP_BUY: card " + std::to_string(card.m_CardUID) + " names the card table id " +
                              std::to_string(card.m_TblCardID) + ", which the card tables lack; it is not added");
    }
    for (const ITEM_BASE& item : answer.m_Items) {
        // The item's table id is tested before the insert, so an unknown id never reaches the item
        // manager from here.
        if (!SIItemTBL::GetItem(item.m_tblID)) {
            Console::LogError("A_SHOP_BUY: item " + std::to_string(item.m_UID) + " names the item table id " +
                              std::to_string(item.m_tblID) + ", which the item table lacks; it is not added");
            continue;
        }
        items.InsertItem(item, true);
    }
    // The end of the purchase is announced to the shop screen alone; on the other screens the
    // state changes without an event.
    if (IsCurrentUI(TPUI_GROUP::eTG_SHOP)) PushUIEvent(UI_EVENT::eUI_SHOP_BUY_END);
}

void NetworkClient::ANS_CASH_PURCHASE() {
    if (m_UI) m_UI->ShowLoadingGroup(false);
    const CashPurchaseAnswer answer = CashPurchaseAnswer::Read(*READER());
    switch (answer.m_Result) {
        case 0:
            // The account is optional here, unlike in ANS_SHOP_BUY: without it the balance is not
            // stored, but the popup with the amount still appears.
            if (TAccountManager* account = TINFO::ACCOUNT()) account->ACCOUNT_INFO().m_Cash = answer.m_Cash;
            ShowPopup(TextWithCode(kCashPurchaseDoneText, answer.m_Amount), POPUP_CASE::ePC_SHOW_MESSAGE);
            break;
        case 1: ShowPopup(LocalString(kBuyNoCashText), POPUP_CASE::ePC_SHOP_BUY_NCASH); break;
        case 5: ShowPopup(LocalString(kCashRefused5Text), POPUP_CASE::ePC_SHOP_BUY_ERROR); break;
        case 10: ShowPopup(LocalString(kCashRefused10Text), POPUP_CASE::ePC_SHOP_BUY_NCASH); break;
        default: ShowPopup(TextWithCode(kCashErrorText, answer.m_Result), POPUP_CASE::ePC_NETWORK_ERROR); break;
    }
    // This runs after every result, refusals included. The publisher is told that the answer has
    // arrived before it is asked to work through its list of successful purchases.
    if (GamePotManager* publisher = TINFO::GamePot()) {
        publisher->CashPurchaseAnswered();
        publisher->ProcessSuccPurchaseList();
    }
}

// True means the packet needs no other reader, even if it was dropped because the screen did not
// fit. New mail that arrives while the shop is current is dropped this way and still returns true.
// False hands the packet back to the caller.
bool NetworkClient::DispatchLobby(uint16_t usPacketType) {
    const bool lobby = IsCurrentUI(TPUI_GROUP::eTG_MAIN);
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_SHOP_BUY:
            // A buy answer is read on the main, shop and team screens. On any other screen it is
            // dropped, and neither the balances nor the inventory change.
            if (lobby || IsCurrentUI(TPUI_GROUP::eTG_SHOP) || IsCurrentUI(TPUI_GROUP::eTG_TEAM_INFO)) ANS_SHOP_BUY();
            return true;
        case PACKET_TYPE::A_CASH_PURCHASE:
            // The shop reads its own gem purchases' answers while it is the current screen.
            if (IsCurrentUI(TPUI_GROUP::eTG_SHOP)) return false;
            ANS_CASH_PURCHASE();
            return true;
        case PACKET_TYPE::E_NEW_MAIL:
            if (lobby) EVENT_NEW_MAIL();
            return true;
        case PACKET_TYPE::N_CHECK_ATTENDANCE:
            if (lobby) NOTIFY_CHECK_ATTENDANCE();
            return true;
        case PACKET_TYPE::E_GATHERING_EVENT:
            if (lobby) NOTIFY_GATHERING_EVENT();
            return true;
        default: return false;
    }
}

}  // namespace ballpark
