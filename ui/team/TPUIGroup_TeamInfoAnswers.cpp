// The team screen's five requests and their answers (bodies in ui/team/TeamCardPackets.h).
//
// Every request locks the screen, and one that cannot leave (no connection) unlocks it again at
// once, as no answer will come. Every answer unlocks it before its body is read, and is read whole
// before anything changes: a cut or garbled body, or a slot or position byte out of range, shows
// the network-error popup and changes nothing. A swap answer whose echoed cards are not those of
// the request it answers is refused the same way. An automatic swap whose entries name a card the
// client does not hold applies none of them and asks for fresh play information (R_GAME_BASEINFO),
// whose notice brings the server's line-up.
#include "cards/PlayerCard.h"
#include "data/AchievementManager.h"
#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/team/TPUIGroup_TeamInfo.h"
#include "ui/team/TeamCardPackets.h"

#include <algorithm>

namespace ballpark {

namespace {

using E = UI_EVENT;
using P = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;

// Indexed by the answer's result minus 1, together with the array below: result 2 takes entry 1,
// string 1100123 with the position-not-match case. The two arrays must keep the same length and
// order, and the range test in ANS_TEAMCARD_SWAP must follow any change to their size.
constexpr uint32_t kSwapFailureStrings[] = {1100122, 1100123, 1100124, 1100125};
constexpr POPUP_CASE kSwapFailureCases[] = {POPUP_CASE::ePC_TEAMCARD_NOT_EXIST, POPUP_CASE::ePC_TEAMCARD_POSITION_NOT_MATCH,
                                            POPUP_CASE::ePC_TEAMCARD_IVALID_VALUE, POPUP_CASE::ePC_TEAMCARD_IVALID_TYPE};
constexpr uint32_t kSwapUnexpectedStringID = 1101398;
constexpr uint32_t kAutoSwapFailedStringID = 1101345;
constexpr uint32_t kLevelUpNoGoldStringID = 1100121;
constexpr uint32_t kLevelUpFailedStringID = 1101397;
constexpr uint32_t kEquipFailedStringID = 1101395;
// The one failure result of a level-up with its own text and popup case; ANS_TEAMCARD_LEVELUP
// tests it before the general non-zero branch, which would otherwise catch it.
constexpr uint8_t kLevelUpNoGold = 3;

// Points into the account manager's own record, so a write through it changes the live account.
// Null while there is no manager, which the callers test.
SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

PacketReader& Reader() { return *NetworkClient::READER(); }

void LogRed(const std::string& text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

// False both for a missing client and for a closed connection. The requests test it first in an ||
// chain, so the writer is not dereferenced when it is false.
bool Connected() {
    const NetworkClient* net = TINFO::NET_CLIENT();
    return net && net->IsConnected();
}

}  // namespace

// ---- requests ----

void TPUIGroup_TeamInfo::_REQ_TEAMCARD_SWAP(PlayerCard* first, PLAYERCARD_SLOT_TYPE firstSlot, PlayerCard* second,
                                            PLAYERCARD_SLOT_TYPE secondSlot, PLAYERCARD_SWAP_TYPE eSwap) {
    // Returns before the lock and before m_Pending changes, so a call with a missing card leaves
    // the screen usable and an earlier pending swap in place.
    if (!first || !second) return;
    SetUILock(true);
    const uint8_t kind = TeamCardRequests::ChangeKind(static_cast<int32_t>(eSwap), static_cast<int32_t>(first->DEFENSE_POSITION()),
                                                      static_cast<int32_t>(second->DEFENSE_POSITION()));
    // Stored before sending, in request order, because the answer is compared side by side: after
    // a request for cards 10 and 20, an answer naming 20 and 10 is refused. There is room for one
    // swap only; a further request overwrites it.
    m_Pending = PendingSwap{first->UNIQUE_ID(), second->UNIQUE_ID()};
    if (!Connected() || !TeamCardRequests::Swap(*NetworkClient::WRITER(), static_cast<uint8_t>(firstSlot), first->UNIQUE_ID(),
                                                static_cast<uint8_t>(secondSlot), second->UNIQUE_ID(), kind)) {
        // With nothing sent there is nothing to match, so PENDING() must turn false again and a
        // swap answer arriving now is refused.
        m_Pending.reset();
        SetUILock(false);
    }
}

// Sends the pairs the card manager has listed, as slot and unique id for each side. Pairs lacking
// a card are left out, and an empty list is still sent. No pending swap is recorded; the answer's
// entries are checked against the held cards instead.
void TPUIGroup_TeamInfo::_REQ_TEAMCARD_AUTO_SWAP() {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    std::vector<TeamCardRequests::AutoEntry> entries;
    if (cards)
        for (const AUTO_SWAP_CARD_INFO& e : cards->AUTO_SWAP_CARD_LIST())
            if (e.First_Card && e.Second_Card)
                entries.push_back({static_cast<uint8_t>(e.First_Card_Slot), e.First_Card->UNIQUE_ID(),
                                   static_cast<uint8_t>(e.Second_Card_Slot), e.Second_Card->UNIQUE_ID()});
    SetUILock(true);
    if (!Connected() || !TeamCardRequests::AutoSwap(*NetworkClient::WRITER(), entries)) SetUILock(false);
}

// Sends the id as given, without looking at the gold here: a shortage comes back as a result of
// the answer.
void TPUIGroup_TeamInfo::_REQ_TEAMCARD_LEVELUP(uint32_t cardID) {
    SetUILock(true);
    if (!Connected() || !TeamCardRequests::LevelUp(*NetworkClient::WRITER(), cardID)) SetUILock(false);
}

void TPUIGroup_TeamInfo::_REQ_ITEM_SWAP() {
    if (!m_SelectItem) return;
    // Tested before the lock, so this way out needs no unlock.
    if (m_EquipInfo.EQUIPED_SLOT() == TPU_TeamInfoEquip::kNoSlot) {
        // The slot names the side's worn uniform; with none found there is nothing to swap it for.
        LogRed("R_ITEM_EQUIP: no uniform is worn on this side, nothing is sent");
        return;
    }
    SetUILock(true);
    if (!Connected() ||
        !TeamCardRequests::ItemEquip(*NetworkClient::WRITER(), m_EquipInfo.EQUIPED_SLOT(), m_SelectItem->ITEM_INFO().m_UID))
        SetUILock(false);
}

// Unlike the uniform request, this one sends no slot, only the item's unique id, so it needs no
// test for a worn item.
void TPUIGroup_TeamInfo::_REQ_EMBLEM_ITEM_EQUIP() {
    if (!m_SelectItem) return;
    SetUILock(true);
    if (!Connected() || !TeamCardRequests::EmblemEquip(*NetworkClient::WRITER(), m_SelectItem->ITEM_INFO().m_UID))
        SetUILock(false);
}

// ---- answers ----

bool TPUIGroup_TeamInfo::OnProcessPacket(PACKET_TYPE ePacketType) {
    // Returns true for the packets handled here, even when the handler refused the body or, for
    // the shop answer, when there is no client to pass it to. False leaves the packet unhandled by
    // this group.
    switch (ePacketType) {
        case PACKET_TYPE::A_SHOP_BUY:
            if (NetworkClient* net = TINFO::NET_CLIENT()) net->ANS_SHOP_BUY();
            return true;
        case PACKET_TYPE::A_TEAMCARD_SWAP: ANS_TEAMCARD_SWAP(); return true;
        case PACKET_TYPE::A_ITEM_EQUIP: ANS_ITEM_EQUIP(); return true;
        case PACKET_TYPE::A_EMBLEM_ITEM_EQUIP: ANS_EMBLEM_ITEM_EQUIP(); return true;
        case PACKET_TYPE::A_TEAMCARD_LEVELUP: ANS_TEAMCARD_LEVELUP(); return true;
        case PACKET_TYPE::A_TEAMCARD_AUTO_SWAP: ANS_TEAMCARD_AUTO_SWAP(); return true;
        default: return false;
    }
}

// Puts the result number into the localized text. If the formatting fails, the bare number is
// shown, for example "7", so the popup still tells which result came.
void TPUIGroup_TeamInfo::ShowPopupResult(uint32_t stringID, uint8_t result, POPUP_CASE ePopupCase) {
    std::string text;
    if (!TryFormat(text, NMStringTBL::GetString(stringID), static_cast<int32_t>(result))) text = std::to_string(result);
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, ePopupCase);
}

// The log gets the reader's reason, while the popup names only the answer. The screen is usable
// afterwards because the callers have unlocked it before reading.
void TPUIGroup_TeamInfo::AnswerUnreadable(const char* answer, const std::exception& e) {
    LogRed(std::string(answer) + ": " + e.what());
    std::string text;
    if (!TryFormat(text, NMStringTBL::GetString(kSwapUnexpectedStringID), answer)) text = answer;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
}

// The pitcher page refills the pitcher list; the other pages, the defence page included, refill
// the batter list. Each list is cleared before it is filled, and keeps the current sort order.
void TPUIGroup_TeamInfo::RefillAfterSwap(bool lineupToo) {
    if (m_CurrPage == P::eUP_PITCHER) {
        m_PitcherInfo.ClearData();
        m_PitcherInfo.FillData(m_InvenSortType);
    } else {
        m_BatterInfo.ClearData();
        m_BatterInfo.FillData(m_InvenSortType);
    }
    if (!lineupToo) return;
    m_LineUpInfo.ClearData();
    m_LineUpInfo.FillData();
}

void TPUIGroup_TeamInfo::ANS_TEAMCARD_SWAP() {
    SetUILock(false);
    // Copied and cleared before the read, so one answer uses up the request even if its body is
    // unreadable. A repeated answer then finds no pending swap and is refused.
    const std::optional<PendingSwap> pending = m_Pending;
    m_Pending.reset();
    TeamCardSwapAnswer a;
    try {
        a = TeamCardSwapAnswer::Read(Reader());
        // Thrown as a read error so that a mismatch takes the same path as a garbled body. The
        // check comes before the result is looked at, so a failure answer must echo the cards too.
        if (!pending || pending->m_FirstID != a.m_First.m_CardID || pending->m_SecondID != a.m_Second.m_CardID)
            throw PacketReadError("the answer names cards " + std::to_string(a.m_First.m_CardID) + " and " +
                                  std::to_string(a.m_Second.m_CardID) + ", not those of the request");
    } catch (const PacketReadError& e) {
        AnswerUnreadable("A_TEAMCARD_SWAP", e);
        return;
    }
    if (a.m_Result != 0) {
        // Results 1 to 4 map to table entries 0 to 3; 5 and above would run past the tables, so
        // they show the generic text with their number.
        if (a.m_Result >= 1 && a.m_Result <= 4) {
            ShowPopupString(kSwapFailureStrings[a.m_Result - 1], kSwapFailureCases[a.m_Result - 1]);
        } else {
            ShowPopupResult(kSwapUnexpectedStringID, a.m_Result, POPUP_CASE::ePC_NETWORK_ERROR);
        }
        return;
    }
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    PlayerCard* first = nullptr;
    PlayerCard* second = nullptr;
    if (cards) {
        cards->GetSlotIndex(static_cast<PLAYERCARD_SLOT_TYPE>(a.m_First.m_Slot), a.m_First.m_CardID, first);
        cards->GetSlotIndex(static_cast<PLAYERCARD_SLOT_TYPE>(a.m_Second.m_Slot), a.m_Second.m_CardID, second);
    }
    // Also covers a missing card manager, which leaves both pointers null; past this test cards
    // can be used without another check.
    if (!first || !second) {
        LogRed("A_TEAMCARD_SWAP: playerCard_1st == null || playerCard_2nd == null !!!");
        return;
    }
    // Slots, batting orders and positions come from the answer, not from the request, so the
    // client takes over the placement the server decided.
    if (!cards->Swap(static_cast<PLAYERCARD_SLOT_TYPE>(a.m_First.m_Slot), a.m_First.m_CardID, a.m_First.m_BattingOrder,
                     a.m_First.m_Position, static_cast<PLAYERCARD_SLOT_TYPE>(a.m_Second.m_Slot), a.m_Second.m_CardID,
                     a.m_Second.m_BattingOrder, a.m_Second.m_Position, static_cast<PLAYERCARD_SWAP_TYPE>(a.m_ChangeKind))) {
        LogRed("A_TEAMCARD_SWAP: R27_GLOBAL.PLAYERCARD_MANAGER.Swap() return False !!!");
        return;
    }
    // Runs only after the manager accepted the swap, as the pages have to be filled from the new
    // line-up.
    RefillAfterSwap(true);
    // The first successful swap at step 3 moves the tutorial to step 4 and tells the overlay to go
    // on. Failed swaps have returned above, so the user stays at the step and can try again.
    if (SD_GAME_ACCOUNT_INFO* account = Account(); account && account->m_TutorialStep == kTutorialChangeStep) {
        TINFO::ACCOUNT()->SetTutorialStep(kTutorialUpgradeStep);
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(E::eUE_TUTORIAL_NEXT_STEP, 0);
    }
}

void TPUIGroup_TeamInfo::ANS_TEAMCARD_AUTO_SWAP() {
    SetUILock(false);
    // Closed before the body is read, so the popup goes away on failures as well.
    m_Batter_AutoChangePopup.SetActive(false);
    TeamCardAutoSwapAnswer a;
    try {
        a = TeamCardAutoSwapAnswer::Read(Reader());
    } catch (const PacketReadError& e) {
        AnswerUnreadable("A_TEAMCARD_AUTO_SWAP", e);
        return;
    }
    if (a.m_Result != 0) {
        ShowPopupString(kAutoSwapFailedStringID, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        LogRed(" ANS_TEAMCARD_AUTO_SWAP return = " + std::to_string(a.m_Result));
        return;
    }
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    // The whole list is checked before any entry applies: the client's line-up either follows the
    // server's answer entirely or not at all.
    for (const TeamCardSwapAnswer& e : a.m_Entries) {
        PlayerCard* first = nullptr;
        PlayerCard* second = nullptr;
        if (cards) {
            cards->GetSlotIndex(static_cast<PLAYERCARD_SLOT_TYPE>(e.m_First.m_Slot), e.m_First.m_CardID, first);
            cards->GetSlotIndex(static_cast<PLAYERCARD_SLOT_TYPE>(e.m_Second.m_Slot), e.m_Second.m_CardID, second);
        }
        // An entry whose two sides resolve to the same card is refused like an unknown card. A
        // missing manager ends here too if there are entries, so the loop below never uses a null
        // one.
        if (!first || !second || first == second) {
            LogRed("ANS_TEAMCARD_AUTO_SWAP: playerCard_1st == null || playerCard_2nd == null !!!");
            if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_GAME_BASEINFO();
            return;
        }
    }
    for (const TeamCardSwapAnswer& e : a.m_Entries) {
        // The swap type is fixed to a card change for every entry; the single swap takes it from
        // its answer.
        if (!cards->Swap(static_cast<PLAYERCARD_SLOT_TYPE>(e.m_First.m_Slot), e.m_First.m_CardID, e.m_First.m_BattingOrder,
                         e.m_First.m_Position, static_cast<PLAYERCARD_SLOT_TYPE>(e.m_Second.m_Slot), e.m_Second.m_CardID,
                         e.m_Second.m_BattingOrder, e.m_Second.m_Position, PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD)) {
            LogRed("A_TEAMCARD_SWAP: R27_GLOBAL.PLAYERCARD_MANAGER.Swap() return False !!!");
            // Entries before the refused one are already applied: if the third fails, two have
            // changed the line-up. The fresh play information is requested to replace that
            // mixture.
            if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_GAME_BASEINFO();
            return;
        }
    }
    m_BatterInfo.ClearData();
    m_BatterInfo.FillData(m_InvenSortType);
}

void TPUIGroup_TeamInfo::ANS_TEAMCARD_LEVELUP() {
    SetUILock(false);
    TeamCardLevelUpAnswer a;
    try {
        a = TeamCardLevelUpAnswer::Read(Reader());
    } catch (const PacketReadError& e) {
        AnswerUnreadable("A_TEAMCARD_LEVELUP", e);
        return;
    }
    if (a.m_Result == kLevelUpNoGold) {
        ShowPopupString(kLevelUpNoGoldStringID, POPUP_CASE::ePC_TEAMCARD_ADDEXP_NMONEY);
        return;
    }
    if (a.m_Result != 0) {
        ShowPopupResult(kLevelUpFailedStringID, a.m_Result, POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    // The server has taken the gold, whether or not the client knows the card.
    SD_GAME_ACCOUNT_INFO* account = Account();
    // Set to the balance the answer carries rather than reduced by a price, and done before the
    // card lookup, which may return early.
    if (account) account->m_Point = a.m_Point;
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    PlayerCard* card = cards ? cards->GetPlayerCard(a.m_CardID) : nullptr;
    if (!card) {
        LogRed("A_TEAMCARD_LEVELUP: no card " + std::to_string(a.m_CardID));
        return;
    }
    card->CUR_LEVEL(a.m_Level);
    if (a.m_CardCount > UINT16_MAX) LogRed("A_TEAMCARD_LEVELUP: card count " + std::to_string(a.m_CardCount) + " kept as 65535");
    // The card keeps its count in 16 bits. 70000 is stored as 65535, where a plain cast would wrap
    // to 4464.
    card->CARD_COUNT(static_cast<uint16_t>(std::min<uint32_t>(a.m_CardCount, UINT16_MAX)));
    // Called after the new level and count are stored, so that the stats are not worked out from
    // the old ones.
    card->ApplyLevelStat();
    // Only the page on show refreshes the card; the equipment page has no card to refresh.
    switch (m_CurrPage) {
        case P::eUP_PITCHER: m_PitcherInfo.RefreshTargetCard(card); break;
        case P::eUP_BATTER: m_BatterInfo.RefreshTargetCard(card); break;
        case P::eUP_DEFENSE: m_LineUpInfo.RefreshTargetCard(card); break;
        default: break;
    }
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(E::eUE_DETAIL_POPUP_UPGRADE_ANI_START, 0);
    // The tutorial's upgrade ends here, so it does not add to the upgrade achievement below.
    if (account && account->m_TutorialStep == kTutorialUpgradeStep) {
        TINFO::ACCOUNT()->SetTutorialStep(kTutorialDoneStep);
        return;
    }
    AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    // Id 0 means there is nothing to report, which is also the value without a manager; the server
    // is notified only for a non-zero id.
    const uint32_t id = achievements ? achievements->AddAchievementCount(E_ACHIEVEMENT_CONDITION_TYPE::E_C_CARD_UPGRADE, 1) : 0;
    if (NetworkClient* net = TINFO::NET_CLIENT(); net && id != 0) net->NOTIFY_ACHIEVEMENT_ADDCOUNT(id, 1);
}

void TPUIGroup_TeamInfo::ANS_ITEM_EQUIP() {
    SetUILock(false);
    ItemEquipAnswer a;
    try {
        a = ItemEquipAnswer::Read(Reader());
    } catch (const PacketReadError& e) {
        AnswerUnreadable("A_ITEM_EQUIP", e);
        return;
    }
    if (a.m_Result != 0) {
        ShowPopupResult(kEquipFailedStringID, a.m_Result, POPUP_CASE::ePC_TEAM_EQUIP_ERROR);
        return;
    }
    // Slot and items are those of the answer, not m_SelectItem, so a choice made since the request
    // cannot alter what is put on.
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->SwapTeamEquip(a.m_EquipSlot, a.m_MainItemID, a.m_SubItemID);
    // Rebuilds the equipment page without the slide, after the item swap so that it shows the new
    // state.
    SetPage(P::eUP_EQUIP, false);
}

void TPUIGroup_TeamInfo::ANS_EMBLEM_ITEM_EQUIP() {
    SetUILock(false);
    EmblemItemEquipAnswer a;
    try {
        a = EmblemItemEquipAnswer::Read(Reader());
    } catch (const PacketReadError& e) {
        AnswerUnreadable("A_EMBLEM_ITEM_EQUIP", e);
        return;
    }
    if (a.m_Result != 0) {
        ShowPopupResult(kEquipFailedStringID, a.m_Result, POPUP_CASE::ePC_TEAM_EQUIP_ERROR);
        return;
    }
    // The account's emblem id and the item list are two separate records of the worn emblem; both
    // are updated before the page is rebuilt.
    if (SD_GAME_ACCOUNT_INFO* account = Account()) account->m_EmblemItemID = a.m_EmblemItemID;
    // The slot is the fixed 1 here, whereas the uniform answer brings its own.
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->SwapTeamEquip(1, a.m_MainItemID, a.m_SubItemID);
    SetPage(P::eUP_EQUIP, false);
}

}  // namespace ballpark
