/*
 * Opens a pending pack, from the server request to the last tap. Once initialized, the screen
 * reads the OPEN_PACKAGE_INFO held by ItemManager, sends the request for its kind and notes the
 * pack's item id and the one answer it awaits. The accepted answer updates the account, cards and
 * items and builds the list of pack entries. FillData copies that list, and taps and UI events
 * walk through it while m_RemainItemCount falls to 0 and then to -1 when the result list is shown.
 * Closing pushes the event that fits the kind and clears the pending info; an unreadable or
 * overdue answer closes the screen with a popup.
 */
#include "ui/shop/TPUIGroup_OpenPack.h"

#include <algorithm>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "data/ShopProductManager.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/AdsManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "tables/NMAchievementTBL.h"
#include "tables/NMAdsTBL.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIStringTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/shop/OpenPackAnswer.h"

namespace ballpark {

namespace {

using E = UI_EVENT;
using K = OPEN_PACKAGE_REQ_TYPE;
using P = PACKET_TYPE;

constexpr std::uint32_t kRewardNoMoneyText = 1100104;
constexpr std::uint32_t kPurchaseRefused7Text = 1101363;
constexpr std::uint32_t kPurchaseRefused6Text = 1101431;
// Looked up in SIStringTBL, unlike the three ids above, which belong to NMStringTBL.
constexpr std::uint32_t kRewardRefusedText = 110424;
// After a reward pack opens, ApplyAnswer moves an account at this step on to the next one; an
// account at another step is left alone.
constexpr std::uint8_t kTutorialStepOpenPack = 2;
constexpr std::uint8_t kTutorialStepAfterPack = 3;
// {0} takes the server's result code.
constexpr const char* kEventRewardRefused =
    "챌린저 보상을 담당하는 직원이, 외출에서 돌아오면 처리해드리겠습니다. (The challenger reward will be handled as soon as our staff is back.)   No.{0}";
// The popups of the screen's own refusals (not server texts).
constexpr const char* kBadAnswerText = "The pack could not be opened: its answer was not readable.";
constexpr const char* kNoAnswerText = "The pack could not be opened: the server did not answer in time.";
constexpr const char* kNoOpeningText = "There is no pack to open.";

TPUIManager* UI() { return TINFO::UI_MANAGER(); }

// Picks the screen to return to. Kinds without a case of their own, such as E_REWARD and the two
// event rewards, go back to the main screen.
E CloseEvent(K eKind) {
    switch (eKind) {
        case K::E_SHOP: return E::eUE_OPENED_PACKAGE_CLOSE_TO_SHOP;
        case K::E_ACHIEVEMENT_REWARD: return E::eUE_OPENED_PACKAGE_CLOSE_TO_ACHIEVEMENT;
        case K::E_ADS_REWARD: return E::eUE_OPENED_PACKAGE_CLOSE_TO_ADS_REWARD;
        case K::E_EXCEPTION: return E::eUE_OPENED_PACKAGE_CLOSE_TO_EXCEPTION;
        default: return E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN;
    }
}

// The counterpart of CloseEvent for leaving to the team info screen. E_EXCEPTION has no case here
// and leaves as from the main screen.
E TeamInfoEvent(K eKind) {
    switch (eKind) {
        case K::E_ADS_REWARD: return E::eUE_OPENED_PACKAGE_CLOSE_FROM_ADS_TO_TEAMINFO;
        case K::E_ACHIEVEMENT_REWARD: return E::eUE_OPENED_PACKAGE_CLOSE_FROM_ACHIEVEMENT_TO_TEAMINFO;
        case K::E_SHOP: return E::eUE_OPENED_PACKAGE_CLOSE_FROM_SHOP_TO_TEAMINFO;
        default: return E::eUE_OPENED_PACKAGE_CLOSE_FROM_MAIN_TO_TEAMINFO;
    }
}

// The gain from an old total to a new one; 0 when the total did not rise.
std::uint32_t Gain(std::uint32_t oldTotal, std::uint32_t newTotal) {
    // Subtracted in 64 bits with sign, so a fallen total does not wrap round: 300 to 500 gives
    // 200, while 500 to 300 gives -200 and is returned as 0.
    const std::int64_t gain = static_cast<std::int64_t>(newTotal) - static_cast<std::int64_t>(oldTotal);
    return static_cast<std::uint32_t>(std::max<std::int64_t>(gain, 0));
}

void LogRed(const std::string& text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

// The type and the table id are passed separately, so a caller must name a matching pair. The
// result is null without a table manager and has to be tested.
template <class T>
const T* Table(TBL eTable) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(eTable) : nullptr;
}

// The reward package of an event league row at a clear level (1 to 10); none outside.
std::optional<std::uint32_t> EventRewardPack(std::uint32_t leagueID, std::uint8_t clearLevel) {
    const NMEventMatchTBL* events = Table<NMEventMatchTBL>(TBL::eTBL_NMEVENT_MATCH_TBL);
    const EVENT_MATCH_DATA* row = nullptr;
    if (!events || !events->FindFromTBL(leagueID, row) || !row) return std::nullopt;
    if (clearLevel < 1 || clearLevel > row->m_RewardItemID.size()) return std::nullopt;
    // Clear levels count from 1 and the array from 0: level 3 reads m_RewardItemID[2].
    return row->m_RewardItemID[clearLevel - 1u];
}

// Remembers which pack's picture and type the reveal shows. FillData reads this id and sets it
// back to 0; while it is 0, FillData has nothing to show.
void SetPackTable(std::uint32_t id) {
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->OPENED_PACK_TBL_ID(id);
}

}  // namespace

// ---- creation, fades and the hide ----

void TPUIGroup_OpenPack::BindUIObjects(Transform* root) {
    m_GetItem.SetUIObject(root->Find("ContentsGroup/GetItemGroup"));
    // Both groups start hidden: FillData shows this one, and the tap after the last entry swaps it
    // for the result group.
    m_GetItem.SetActive(false);
    m_Result.SetUIObject(root->Find("ContentsGroup/ResultGroup"));
    m_Result.SetActive(false);
    m_PackItemList.clear();
}

void TPUIGroup_OpenPack::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    // Only hide-and-destroy is acted on. Input is locked first so that no tap lands during the
    // fade.
    if (eAction != TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) return;
    SetUILock(true);
    FadeOut(kHideFadeTime);
    // The fade time travels with the event, converted to fit its integer parameter.
    PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(kHideFadeTime));
}

void TPUIGroup_OpenPack::OnHide() { FadeOut(kHideFadeTime); }

void TPUIGroup_OpenPack::OnUIInitializeEnd() {
    if (TPUIManager* ui = UI()) ui->SetActiveBG(false);
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    const OPEN_PACKAGE_INFO info = items ? items->OPEN_PACKAGE() : OPEN_PACKAGE_INFO{};
    // Nothing is pending, so there is no kind to pick a request by; the screen closes with a popup
    // and sends nothing.
    if (!info.m_bRecvData) {
        CloseWithPopup(kNoOpeningText);
        return;
    }
    // The meaning of m_IDValue depends on the kind: a shop row, a league, an achievement or an
    // advert ladder. E_REWARD does not use it and takes the slot index and the gem flag instead.
    switch (info.m_GetType) {
        case K::E_REWARD: _REQ_REWARD_PACK_OPEN(info.m_Index, info.m_UseGem); break;
        case K::E_SHOP:
            // An order id marks a pack paid for through the store, which is claimed with that
            // order; without one the shop row is opened directly.
            if (info.m_OrderID.empty())
                _REQ_SHOP_PACKAGE_OPEN(info.m_IDValue);
            else
                _REQ_SHOP_PACKAGE_PURCHASE(info.m_IDValue, info.m_OrderID);
            break;
        case K::E_EVENT_CHALLENGE: _REQ_EVENT_CHALLENGE_REWARD(static_cast<std::uint8_t>(info.m_IDValue)); break;
        case K::E_LAST_EVENT_REWARD: _REQ_LAST_EVENT_CHALLENGE_REWARD(static_cast<std::uint8_t>(info.m_IDValue)); break;
        case K::E_ACHIEVEMENT_REWARD: _REQ_ACHIEVEMENT_REWARD(info.m_IDValue); break;
        case K::E_ADS_REWARD: _REQ_ADS_REWARD_REWARD(info.m_IDValue); break;
        // Takes the purchase path without looking at whether the order id is empty, unlike E_SHOP.
        case K::E_EXCEPTION: _REQ_SHOP_PACKAGE_PURCHASE(info.m_IDValue, info.m_OrderID); break;
        default: CloseWithPopup(kNoOpeningText); break;
    }
}

// ---- requests ----

void TPUIGroup_OpenPack::AwaitAnswer(PACKET_TYPE eAnswer) {
    // Called only after a packet was sent, as it starts the time-out in OnUpdate. One answer is
    // awaited at a time, and a later call replaces the earlier one.
    m_bWaitAnswer = true;
    m_eAwaitedAnswer = eAnswer;
    m_fWaitStart = engine::Time::unscaledTime();
}

bool TPUIGroup_OpenPack::_REQ_REWARD_PACK_OPEN(std::uint8_t index, std::uint8_t useGem) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_REWARD_PACKAGE_OPEN, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(index);
    w->Write(useGem);
    const bool sent = w->PacketEnd();
    // Indices 1 to 4 are the package slots, counted from 1 in the request and from 0 in
    // ItemManager: index 3 reads slot 2. Indices 5, 6 and 7 stand for fixed packs without a slot,
    // and another index leaves the pack id as it was.
    if (index >= 1 && index <= 4) {
        const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
        const PACKAGE_SLOT_ITEM* slot = items ? items->GetPackgeSlotInfo(index - 1) : nullptr;
        if (slot) SetPackTable(slot->m_ItemID);
    } else if (index == 5) {
        SetPackTable(kFreePackID);
    } else if (index == 6) {
        SetPackTable(kAdsPackID);
    } else if (index == 7) {
        SetPackTable(kWinBallPackID);
    }
    // Without a sent packet no wait starts, so no time-out runs for it.
    if (sent) AwaitAnswer(P::A_REWARD_PACKAGE_OPEN);
    return sent;
}

bool TPUIGroup_OpenPack::_REQ_SHOP_PACKAGE_OPEN(std::uint32_t itemUID) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    // Locked only after the connection check, so the early return leaves input as it was. The lock
    // is lifted when the intro ends.
    SetUILock(true);
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_SHOP_PACKAGE_OPEN, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(itemUID);
    const bool sent = w->PacketEnd();
    // The request names the shop row, but the reveal needs the item that row sells, so the id is
    // translated here.
    if (const NM_SHOP_ITEM* row = NMShopTBL::GetItem(itemUID)) SetPackTable(row->m_ItemUID);
    if (sent) AwaitAnswer(P::A_SHOP_PACKAGE_OPEN);
    return sent;
}

bool TPUIGroup_OpenPack::_REQ_SHOP_PACKAGE_PURCHASE(std::uint32_t shopUID, const std::string& orderID) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    SetUILock(true);
    const GamePotManager* publisher = TINFO::GamePot();
    PacketWriter* w = NetworkClient::WRITER();
    // The member and order ids travel encrypted; the body is the plain layout.
    w->PacketPrepare(P::R_SHOP_PACKAGE_PURCHASE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->Write(shopUID);
    // The member id is written even when it is empty, because the order of the fields is fixed:
    // shop row, member id, order id.
    w->WriteUnicode(publisher ? publisher->MemberID() : std::string());
    w->WriteUnicode(orderID);
    const bool sent = w->PacketEnd();
    if (const NM_SHOP_ITEM* row = NMShopTBL::GetItem(shopUID)) SetPackTable(row->m_ItemUID);
    // Kept so that OnProcessPacket can acknowledge this very order once its answer has been read.
    m_OrderID = orderID;
    if (sent) {
        AwaitAnswer(P::A_SHOP_PACKAGE_PURCHASE);
        // The store is told only about an order whose packet was really sent.
        if (GamePotManager* store = TINFO::GamePot()) store->PackagePurchaseSent(orderID);
    }
    return sent;
}

bool TPUIGroup_OpenPack::_REQ_EVENT_CHALLENGE_REWARD(std::uint8_t leagueID) {
    const LeagueManager* leagues = R27_GLOBAL::LEAGUE_MANAGER();
    const CHALLENGE_LEAGUE_DATA* record = leagues ? leagues->GetChallengeLeagueData(leagueID) : nullptr;
    // A missing record still goes through SendEventReward, which closes the event start popup and
    // then returns without sending.
    if (!record) return SendEventReward(std::nullopt);
    return SendEventReward(EventReward{record->m_LeagueType, record->m_LeagueID, record->m_ClearLevel});
}

// The record is fetched without an id, so the league that is sent comes from the record and not
// from the argument.
bool TPUIGroup_OpenPack::_REQ_LAST_EVENT_CHALLENGE_REWARD(std::uint8_t /*leagueID*/) {
    const LeagueManager* leagues = R27_GLOBAL::LEAGUE_MANAGER();
    const LAST_EVENT_LEAGUE_REWARD_INFO* record = leagues ? leagues->GetEventLeagueRewardInfo() : nullptr;
    if (!record) return SendEventReward(std::nullopt);
    return SendEventReward(EventReward{record->m_LeagueType, record->m_LeagueID, record->m_ClearLevel});
}

bool TPUIGroup_OpenPack::SendEventReward(const std::optional<EventReward>& reward) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    SetUILock(true);
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_EVENT_START_POPUP_CLOSE, 0);
    // The pack is looked up before anything is written, because the reveal needs its id and a
    // level without a reward must not be claimed.
    const std::optional<std::uint32_t> pack = reward ? EventRewardPack(reward->leagueID, reward->clearLevel) : std::nullopt;
    if (!pack) {
        // No record, or a clear level the event row has no reward for: nothing is sent.
        SetUILock(false);
        return false;
    }
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_EVENT_CHALLENGE_REWARD, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(reward->leagueType);
    // The league id takes one byte in the packet, while the table lookup above uses it as the
    // record holds it.
    w->Write(static_cast<std::uint8_t>(reward->leagueID));
    w->Write(reward->clearLevel);
    const bool sent = w->PacketEnd();
    SetPackTable(*pack);
    if (sent) AwaitAnswer(P::A_EVENT_CHALLENGE_REWARD);
    return sent;
}

bool TPUIGroup_OpenPack::_REQ_ACHIEVEMENT_REWARD(std::uint32_t achievementUID) {
    // Id 0 names no achievement; it is turned away before the lock is set or a packet is begun.
    if (achievementUID == 0) return false;
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    SetUILock(true);
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_ACHIEVEMENT_REWARD, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(static_cast<std::int32_t>(achievementUID));
    const bool sent = w->PacketEnd();
    const NMAchievementTBL* achievements = Table<NMAchievementTBL>(TBL::eTBL_NMACHIEVEMENT_TBL);
    // For these rows the reward value is the item id of the pack.
    if (const NM_ACHIEVEMENT_INFO* row = achievements ? achievements->GetAchievementData(achievementUID) : nullptr)
        SetPackTable(row->m_RewardValue);
    if (sent) AwaitAnswer(P::A_ACHIEVEMENT_REWARD);
    return sent;
}

bool TPUIGroup_OpenPack::_REQ_ADS_REWARD_REWARD(std::uint32_t adsRewardUID) {
    // Uid 0 means that no ladder is held, so there is nothing to claim.
    if (adsRewardUID == 0) return false;
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    SetUILock(true);
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    // Read once before the packet is written; without an AdsManager it is sent as 0.
    const std::uint8_t viewCount = ads ? ads->ADS_REWARD_VIEW_COUNT() : 0;
    // One layout for both claimers (this screen and the rewarded-advert popup): the ladder uid and
    // the rewards received before this claim.
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_ADS_REWARD_REWARD, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(static_cast<std::uint8_t>(adsRewardUID));
    w->Write(viewCount);
    const bool sent = w->PacketEnd();
    // Looked up with the same one-byte uid that was sent. With 3 rewards received,
    // m_RewardValue[3] is the item id of the pack being claimed.
    const NM_ADS_REWARD_DATA* row = NMAdsTBL::FindDate(static_cast<std::uint8_t>(adsRewardUID));
    // The view count picks the reward; a count past the row's rewards names no pack.
    if (row && ads && ads->ADS_REWARD_VIEW_COUNT() < row->m_RewardValue.size())
        SetPackTable(row->m_RewardValue[ads->ADS_REWARD_VIEW_COUNT()]);
    if (sent) AwaitAnswer(P::A_ADS_REWARD_REWARD);
    return sent;
}

// ---- answers ----

bool TPUIGroup_OpenPack::OnProcessPacket(PACKET_TYPE ePacketType) {
    // False passes a foreign packet on. From here on the result is true, even for an answer that
    // is dropped or malformed, because it belongs to this screen.
    if (!OpenPackAnswer::IsOpenPackAnswer(ePacketType)) return false;
    const std::string name = Enum<PACKET_TYPE>::ToString(ePacketType);
    // Both tests are needed: the flag drops an answer that comes after the time-out or a second
    // time, and the type drops one meant for another kind of opening.
    if (!m_bWaitAnswer || ePacketType != m_eAwaitedAnswer) {
        LogRed("TPUIGroup_OpenPack: " + name + " arrived while no such answer was awaited; it is dropped");
        return true;
    }
    // Lowered before reading, which also stops the time-out while the answer is applied.
    m_bWaitAnswer = false;
    // Done before the body is read, so a malformed purchase answer does not leave the loading
    // group on the screen.
    if (ePacketType == P::A_SHOP_PACKAGE_PURCHASE)
        if (TPUIManager* ui = UI()) ui->ShowLoadingGroup(false);
    OpenPackAnswer answer;
    try {
        // The whole body is read into a local first, so a read error leaves the account, cards and
        // items unchanged.
        answer = OpenPackAnswer::Read(*NetworkClient::READER(), ePacketType);
    } catch (const PacketReadError& error) {
        LogRed("TPUIGroup_OpenPack: " + name + " is malformed (" + error.what() + "); nothing is applied");
        CloseWithPopup(kBadAnswerText);
        return true;
    }
    // A read purchase answer settles the store's order, granted or refused: its stored row goes.
    // A body that could not be read, or no answer at all, keeps the row for the next sign-in.
    if (ePacketType == P::A_SHOP_PACKAGE_PURCHASE && !m_OrderID.empty())
        if (GamePotManager* publisher = TINFO::GamePot()) publisher->PurchaseAcknowledged(m_OrderID);
    ApplyAnswer(answer);
    return true;
}

// True only for result 0. The refusal branches close the opening themselves and return false, so
// the caller has nothing left to do but stop.
bool TPUIGroup_OpenPack::HandleResult(const OpenPackAnswer& a) {
    if (a.m_Result == 0) return true;
    const std::string code = std::to_string(a.m_Result);
    TPUIManager* ui = UI();
    switch (a.m_Packet) {
        case P::A_REWARD_PACKAGE_OPEN: {
            // Result 7 has its own popup; other codes are only logged, further down.
            if (a.m_Result == 7 && ui) ui->ShowPopup(NMStringTBL::GetString(kRewardNoMoneyText), POPUP_CASE::ePC_SHOP_BUY_NMONEY);
            ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
            // Copied before the pending info is cleared, since the kind picks the event. This
            // branch closes by itself and not through CloseOpenPack: E_REWARD returns to the main
            // screen and other kinds to the shop.
            const OPEN_PACKAGE_INFO info = items ? items->OPEN_PACKAGE() : OPEN_PACKAGE_INFO{};
            if (ui) ui->PushUIEvent(info.m_GetType == K::E_REWARD ? E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN : E::eUE_OPENED_PACKAGE_CLOSE_TO_SHOP, 0);
            if (items) items->ClearOpenPackageInfo();
            if (a.m_Result != 7) LogRed(" _ANS_REWARD_PACKAGE_OPEN return = " + code);
            return false;
        }
        case P::A_SHOP_PACKAGE_OPEN:
            LogRed(" ANS_PACKAGE_OPEN return = " + code);
            CloseOpenPack();
            return false;
        case P::A_SHOP_PACKAGE_PURCHASE:
            // Results 6 and 7 have a text of their own. Other codes, or a missing UI manager, end
            // in the log only, and the screen closes either way.
            if ((a.m_Result == 7 || a.m_Result == 6) && ui)
                ui->ShowPopup(NMStringTBL::GetString(a.m_Result == 7 ? kPurchaseRefused7Text : kPurchaseRefused6Text),
                              POPUP_CASE::ePC_SHOP_BUY_ERROR);
            else
                LogRed(" _ANS_SHOP_PACKAGE_PURCHASE return = " + code);
            CloseOpenPack();
            return false;
        case P::A_EVENT_CHALLENGE_REWARD:
            if (ui) ui->ShowPopup(Format(kEventRewardRefused, a.m_Result), POPUP_CASE::ePC_NETWORK_ERROR);
            CloseOpenPack();
            return false;
        default:  // the achievement and advert rewards
            // Result 5 is the one code with a popup here; the rest are logged.
            if (a.m_Result == 5 && ui)
                ui->ShowPopup(SIStringTBL::GetString(kRewardRefusedText), POPUP_CASE::ePC_SHOP_BUY_NMONEY);
            else
                LogRed(" ANS_PACKAGE_OPEN return = " + code);
            CloseOpenPack();
            return false;
    }
}

void TPUIGroup_OpenPack::ApplyAnswer(const OpenPackAnswer& a) {
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    TAccountManager* account = TINFO::ACCOUNT();
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    // For these two answers the old entry list is emptied before the result is looked at, so a
    // refusal clears it too. The others keep it until the answer has passed its checks.
    const bool bListFirst = a.m_Packet == P::A_ACHIEVEMENT_REWARD || a.m_Packet == P::A_ADS_REWARD_REWARD;
    if (bListFirst && items) items->ClearPackItemList();
    if (!HandleResult(a)) return;
    // The managers are tested together before the first change, so an answer is not applied in
    // part because one of them is absent.
    if (!items || !account || !cards) {
        LogRed("TPUIGroup_OpenPack: the item, account or card manager is missing; the answer is not applied");
        CloseWithPopup(kBadAnswerText);
        return;
    }
    // An item the item table lacks refuses the whole answer before anything changes.
    for (const ITEM_BASE& item : a.m_Items) {
        if (SIItemTBL::GetItem(item.m_tblID)) continue;
        LogRed((a.m_Packet == P::A_EVENT_CHALLENGE_REWARD ? "_ANS_EVENT_CHALLENGE_REWARD: ItemInfo Not Found!!! "
                                                            : "ANS_PACKAGE_OPEN: ItemInfo Not Found!!! ") +
               std::to_string(item.m_tblID));
        CloseWithPopup(kBadAnswerText);
        return;
    }
    if (!bListFirst) items->ClearPackItemList();

    SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
    // A negative remaining time is raised to 0 before the unsigned cast, which would otherwise
    // turn -1 into more than four billion seconds.
    if (a.m_Packet == P::A_REWARD_PACKAGE_OPEN)
        items->SetRewardPackageSlotOpen(a.m_SlotIndex, a.m_SlotState, static_cast<std::uint32_t>(std::max(a.m_SlotRemainSec, 0)));
    if (a.m_Packet == P::A_SHOP_PACKAGE_PURCHASE)
        if (ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER()) shop->InsertBuyProduct(ITEM_BUY_LIMIT{a.m_ShopUID, 1});

    // The gain must be taken before the new totals are stored below. Gold going from 1000 to 1500
    // adds an entry of 500; an unchanged or lower total adds none.
    if (const std::uint32_t gold = Gain(info.m_Point, a.m_Point); gold > 0)
        items->InsertPackItem(PACK_ITEM_DATA{ITEM_TYPE::E_MONEY, 2, gold, false});
    // Gained gems become an entry only for a reward pack whose gem flag is 0. In other cases the
    // new total is stored without an entry.
    if (a.m_Packet == P::A_REWARD_PACKAGE_OPEN && a.m_GemFlag == 0)
        if (const std::uint32_t gems = Gain(info.m_Cash, a.m_Cash); gems > 0)
            items->InsertPackItem(PACK_ITEM_DATA{ITEM_TYPE::E_CASH, 1, gems, false});
    info.m_Point = a.m_Point;
    info.m_Cash = a.m_Cash;

    ApplyMiddle(a);

    bool bNewCard = false;
    // Taken by value because the team fields are filled in here, and the answer itself is const.
    for (MAKE_PLAYERCARD_INFO card : a.m_Cards) {
        card.m_TeamDBKey = info.m_TeamDBKey;
        card.m_teamID = info.m_TeamIndex;
        // Looked up before AddPlayerCard, since afterwards a new card could not be told from an
        // owned one. The answer carries the total count: owned 5 and answered 8 shows 3, while a
        // new card shows its full count.
        const PlayerCard* owned = cards->GetPlayerCard(card.m_CardUID);
        const std::uint32_t count = owned ? Gain(owned->CARD_COUNT(), card.m_CardCount) : card.m_CardCount;
        // Listed before the card is added, so a card that AddPlayerCard turns down still has its
        // entry; Tap copes with such an entry by leaving out the flip sound.
        items->InsertPackItem(PACK_ITEM_DATA{ITEM_TYPE::E_PLAYERCARD, card.m_TblCardID, count, owned == nullptr});
        PlayerCard* added = cards->AddPlayerCard(card);
        if (!added) {
            LogRed("TPUIGroup_OpenPack: card " + std::to_string(card.m_CardUID) + " names the card table id " +
                   std::to_string(card.m_TblCardID) + ", which the card tables lack; it is not added");
            continue;
        }
        // Only a new card gets the default costume, so the choice made on an owned card is kept.
        if (owned == nullptr) {
            added->COSTUME_INFO()->DefaultSetting(card.m_TblCardID);
            bNewCard = true;
        }
    }
    for (const ITEM_BASE& item : a.m_Items) {
        // The row needs no test here: the loop above has already refused an answer with an item
        // the table lacks.
        const SI_ITEM* row = SIItemTBL::GetItem(item.m_tblID);
        items->InsertPackItem(PACK_ITEM_DATA{row->m_Type, item.m_tblID, 1, true});
        // A uid the inventory holds already takes the new count (InsertItem replaces it).
        items->InsertItem(item, true);
    }

    if (a.m_Packet == P::A_REWARD_PACKAGE_OPEN && info.m_TutorialStep == kTutorialStepOpenPack)
        account->SetTutorialStep(kTutorialStepAfterPack);
    if (a.m_Packet == P::A_SHOP_PACKAGE_OPEN) {
        AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
        // One bought package is counted locally, and the id this returns is the one reported to
        // the server with the same step of 1.
        const std::uint32_t id = achievements ? achievements->AddAchievementCount(E_ACHIEVEMENT_CONDITION_TYPE::E_C_BUY_PACKAGE, 1) : 0;
        if (NetworkClient* client = TINFO::NET_CLIENT()) client->NOTIFY_ACHIEVEMENT_ADDCOUNT(id, 1);
    }

    // With a new card the UI manager is asked for its images first, and the reveal waits until
    // eUE_OPENED_PACKAGE_MAIN reaches this screen. Without one, the screen pushes that event to
    // itself at once.
    if (bNewCard) {
        if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_MAKE_IMAGE_START, 0);
    } else {
        PushUIEvent(E::eUE_OPENED_PACKAGE_MAIN, 0);
    }
}

void TPUIGroup_OpenPack::ApplyMiddle(const OpenPackAnswer& a) {
    switch (a.m_Packet) {
        case P::A_SHOP_PACKAGE_OPEN:
            // A uid of 0 means that opening the pack used up no item.
            if (a.m_UsedItemUID != 0)
                if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->DecreaseItem(a.m_UsedItemUID, 1);
            break;
        case P::A_EVENT_CHALLENGE_REWARD:
            if (LeagueManager* leagues = R27_GLOBAL::LEAGUE_MANAGER()) {
                // Only the type, id and state come from the answer; the other fields keep what the
                // constructor gives them.
                CHALLENGE_LEAGUE_DATA data;
                data.m_LeagueType = a.m_LeagueType;
                data.m_LeagueID = a.m_LeagueID;
                data.m_LeagueState = a.m_LeagueState;
                leagues->SetChallengeLeagueState(data);
            }
            break;
        case P::A_ACHIEVEMENT_REWARD: ApplyAchievement(a); break;
        case P::A_ADS_REWARD_REWARD:
            // The advert popup redraws from this state when it receives the close event, so the
            // claimed rung is marked without another request.
            if (AdsManager* ads = R27_GLOBAL::ADS_MANAGER())
                ads->SetRewardState(a.m_NextAdsRewardUID, a.m_AdsViewCount, a.m_AdsCoolTimeSec);
            break;
        default: break;
    }
}

void TPUIGroup_OpenPack::ApplyAchievement(const OpenPackAnswer& a) {
    if (AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER())
        achievements->ApplyReward(a.m_AchievementUID, a.m_NextAchievementID,
                                  static_cast<std::int32_t>(a.m_AchievementCount), false);
}

// ---- the reveal ----

void TPUIGroup_OpenPack::FillData() {
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!items) return;
    // The id is used up by this call: it is set back to 0 at the end, so a repeated main event
    // does not restart a reveal that is under way.
    const std::uint32_t packID = items->OPENED_PACK_TBL_ID();
    if (packID != 0) {
        const SI_ITEM* row = SIItemTBL::GetItem(packID);
        m_PackItemList = items->OPENED_PACK_ITEM_LIST();
        // Counts the entries not yet revealed; Tap and RevealEntry derive the next index from it.
        m_RemainItemCount = static_cast<std::int32_t>(m_PackItemList.size());
        // An item row keeps its pack type in m_EffectCondition. Without a row the picture is 0 and
        // the type E_NONE, and the entries are still revealed.
        m_GetItem.FillDataPackImg(row ? row->m_IconFileName : 0,
                                  row ? static_cast<PACKAGE_TYPE>(row->m_EffectCondition) : PACKAGE_TYPE::E_NONE);
        m_Result.FillData(row ? row->m_IconFileName : 0, m_PackItemList);
        m_GetItem.SetActive(true);
    }
    items->OPENED_PACK_TBL_ID(0);
}

void TPUIGroup_OpenPack::OnClick(int32_t iButton) {
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_OPEN_PACK_CLICK:
            // Taps during the locked animations are dropped here, so they cannot skip an entry.
            if (!IsLocked()) Tap();
            return;
        case BTC_TYPE::eBTC_OPEN_PACK_TO_TEAMINFO: {
            ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
            const OPEN_PACKAGE_INFO info = items ? items->OPEN_PACKAGE() : OPEN_PACKAGE_INFO{};
            // With nothing pending the press is ignored. The info is cleared below, so a second
            // press does not push a second event.
            if (!info.m_bRecvData) return;
            if (TPUIManager* ui = UI()) ui->PushUIEvent(TeamInfoEvent(info.m_GetType), 0);
            items->ClearOpenPackageInfo();
            return;
        }
        default: TPUIGroup::OnClick(iButton); return;
    }
}

// Moves the reveal on by one step, chosen by the remaining count r. With 3 entries the first tap
// starts the opening, whose end reveals entry 0 and leaves r = 2; taps two and three reveal
// entries 1 and 2, the fourth shows the result list and the fifth closes. An empty pack goes to
// the result list on its first tap.
void TPUIGroup_OpenPack::Tap() {
    const auto n = static_cast<std::int32_t>(m_PackItemList.size());
    const std::int32_t r = m_RemainItemCount;
    // n - r is the number of entries already revealed and also the index of the next one. While it
    // is 0 and the opening has not been started, the tap falls through to the opening below.
    if (r > 0 && (n - r > 0 || m_bIntro)) {
        const PACK_ITEM_DATA& e = m_PackItemList[static_cast<std::size_t>(n - r)];
        Play(AUDIO_CLIP::eff_gacha3_cardNext);
        m_GetItem.AniPackItem(e, false);
        if (e.m_Type != ITEM_TYPE::E_PLAYERCARD) {
            Play(AUDIO_CLIP::eff_rewarditem_select);
            // The count is not lowered here; RevealEntry does that when the event is handled, so
            // there is one place that moves it.
            PushUIEvent(E::eUE_OPENED_PACKAGE_ITEM_DELAY_END, 0);
            return;
        }
        const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        const PlayerCard* card = cards ? cards->GetPlayerCardByTBL(e.m_ItemID) : nullptr;
        // A legend card keeps the screen locked until OnUpdate finds its animation done. The entry
        // itself is already filled in when the delay event arrives.
        if (card && card->CUR_GRADE() == kLegendGrade) {
            SetUILock(true);
            Play(AUDIO_CLIP::eff_gacha4_cardFlip_Legend);
            PushUIEvent(E::eUE_OPENED_PACKAGE_TOP_ITEM_DELAY, 0);
            return;
        }
        // A card the user does not own has nothing to flip; the reveal goes on past it.
        if (card) Play(AUDIO_CLIP::eff_gacha2_cardFlip);
        PushUIEvent(E::eUE_OPENED_PACKAGE_ITEM_DELAY_END, 0);
        return;
    }
    if (r > 0) {
        SetUILock(true);
        // Marks the opening as started, so that later taps take the entry branch above.
        m_bIntro = true;
        m_GetItem.StartOpen();
        Play(AUDIO_CLIP::eff_gacha1);
        PushUIEvent(E::eUE_OPENED_PACKAGE_FIRST_OPEN, 0);
        return;
    }
    if (r == 0) {
        m_GetItem.SetActive(false);
        m_Result.SetActive(true);
        // -1 stands for the result list being on screen, so the next tap goes past the tests above
        // and closes.
        m_RemainItemCount = -1;
        return;
    }
    CloseOpenPack();
}

// Fills in the next entry and is the one place that counts it off. With 3 entries and 3 remaining
// it shows index 0 and leaves 2.
void TPUIGroup_OpenPack::RevealEntry(bool bFirst) {
    const auto n = static_cast<std::int32_t>(m_PackItemList.size());
    const std::int32_t i = n - m_RemainItemCount;
    // Leaves the count alone when nothing is left: with 3 entries, r = 0 gives index 3 and r = -1
    // gives index 4, both outside the list.
    if (i < 0 || i >= n) return;
    --m_RemainItemCount;
    const PACK_ITEM_DATA& e = m_PackItemList[static_cast<std::size_t>(i)];
    m_GetItem.FillData(m_RemainItemCount, e);
    // Later entries had their animation and sound in Tap before this call; the first one follows
    // the opening, so it gets them here.
    if (!bFirst) return;
    m_GetItem.AniPackItem(e, true);
    Play(AUDIO_CLIP::eff_gacha2_cardFlip);
}

void TPUIGroup_OpenPack::CloseOpenPack() {
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    // Copied first, because the kind is still needed after a clear. Clearing makes a second call
    // push no further close event, though the end sound plays again.
    const OPEN_PACKAGE_INFO info = items ? items->OPEN_PACKAGE() : OPEN_PACKAGE_INFO{};
    if (info.m_bRecvData) {
        if (TPUIManager* ui = UI()) ui->PushUIEvent(CloseEvent(info.m_GetType), 0);
        items->ClearOpenPackageInfo();
    }
    Play(AUDIO_CLIP::eff_rewarditem_end);
}

void TPUIGroup_OpenPack::CloseWithPopup(const std::string& text) {
    // Ends the wait before closing, so the time-out does not fire again on the next frame and an
    // answer that still arrives is dropped.
    m_bWaitAnswer = false;
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, POPUP_CASE::ePC_SHOW_MESSAGE);
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (items && items->OPEN_PACKAGE().m_bRecvData)
        CloseOpenPack();
    else
        CloseWithoutOpening();
}

// Used when no opening is pending: there is no kind to choose a return screen by, so it goes to
// the main screen and there is no info to clear.
void TPUIGroup_OpenPack::CloseWithoutOpening() {
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN, 0);
    Play(AUDIO_CLIP::eff_rewarditem_end);
}

void TPUIGroup_OpenPack::Play(AUDIO_CLIP eClip) const {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, eClip, 0.0f, false);
}

// ---- events and the per-frame step ----

void TPUIGroup_OpenPack::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); return;
        case E::eUE_OPENED_PACKAGE_MAIN:
            // Filled before the intro event, since the intro plays on the pack picture and type
            // that are set here.
            FillData();
            PushUIEvent(E::eUE_OPENED_PACKAGE_INTRO, 0);
            return;
        case E::eUE_OPENED_PACKAGE_INTRO:
            // Locked until the intro ends; a tap during it would already start the opening.
            SetUILock(true);
            m_GetItem.StartIntro();
            return;
        case E::eUE_OPENED_PACKAGE_INTRO_END: SetUILock(false); return;
        case E::eUE_OPENED_PACKAGE_FIRST_OPEN_END:
            SetUILock(false);
            // The first entry appears by itself when the opening animation ends, without another
            // tap.
            RevealEntry(true);
            return;
        case E::eUE_OPENED_PACKAGE_ITEM_DELAY_END:
        // Both events fill in the entry that Tap has just animated. For the second one the lock
        // stays on until its end event below.
        case E::eUE_OPENED_PACKAGE_TOP_ITEM_DELAY: RevealEntry(false); return;
        case E::eUE_OPENED_PACKAGE_TOP_ITEM_DELAY_END: SetUILock(false); return;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); return;
    }
}

void TPUIGroup_OpenPack::OnUpdate() {
    // Measured in unscaled time like the start of the wait, so pausing the game's time does not
    // stretch it. CloseWithPopup lowers the flag, so this fires once per wait.
    if (m_bWaitAnswer && engine::Time::unscaledTime() - m_fWaitStart > kAnswerTimeOut) {
        LogRed("TPUIGroup_OpenPack: no " + Enum<PACKET_TYPE>::ToString(m_eAwaitedAnswer) + " within " +
               Format("{0}", kAnswerTimeOut) + " s");
        CloseWithPopup(kNoAnswerText);
    }
    // In these three states the current event says which animation to poll, and its end is turned
    // into the next event. They return without the base update, which runs in the other states.
    switch (CUI_EVENT()) {
        case E::eUE_OPENED_PACKAGE_INTRO:
            // A pack without one of the nine looks has no intro to wait for.
            if (m_GetItem.IsEndIntroAni() || !PackFaces::PackAnimation(m_GetItem.PACKAGE()))
                PushUIEvent(E::eUE_OPENED_PACKAGE_INTRO_END, 0);
            return;
        case E::eUE_OPENED_PACKAGE_FIRST_OPEN:
            if (!m_GetItem.IsPlaying_StartOpen()) PushUIEvent(E::eUE_OPENED_PACKAGE_FIRST_OPEN_END, 0);
            return;
        case E::eUE_OPENED_PACKAGE_TOP_ITEM_DELAY:
            if (m_GetItem.IsEndPackItemAni("Legend_Loop")) PushUIEvent(E::eUE_OPENED_PACKAGE_TOP_ITEM_DELAY_END, 0);
            return;
        default: TPUIGroup::OnUpdate(); return;
    }
}

}  // namespace ballpark
