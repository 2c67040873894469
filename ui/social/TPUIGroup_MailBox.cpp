/*
 * Fetches the user's mails page by page, receives the selected one and applies the answer to the
 * account, the mail rows and the item manager. Each list answer may request the following page, so
 * loading runs as a chain of packets started once at creation. Receiving starts from a UI event,
 * which empties the tally lists before the request; the answer then fills them with gains, worked
 * out as new totals less the totals still held. That is why each old value must be read before it
 * is overwritten.
 */
#include "ui/social/TPUIGroup_MailBox.h"

#include <algorithm>
#include <string>

#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/SIItemTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UGUITweener.h"
#include "ui/social/MailAnswers.h"

namespace ballpark {

namespace {

using E = UI_EVENT;

TPUIManager* UI() { return TINFO::UI_MANAGER(); }

SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

// Names the packet and its result code in the popup; the case passed in lets a failed list and a
// failed receipt be told apart.
void NetworkErrorPopup(PACKET_TYPE ePacket, std::uint32_t result, POPUP_CASE eCase) {
    if (TPUIManager* ui = UI())
        ui->ShowPopup(Format("Network Error = {0}:{1};", Enum<PACKET_TYPE>::ToString(ePacket), result), eCase);
}

}  // namespace

// ---- creation, showing and hiding ----

void TPUIGroup_MailBox::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    if (!ROOT()) return;
    REQ_MAIL_LIST(1);
}

void TPUIGroup_MailBox::BindUIObjects(Transform* root) {
    Transform* contents = root->Find("ContentsGroup");
    m_RTPosition = contents ? contents->gameObject()->GetComponent<UGUITweenRTPosition>() : nullptr;
    m_MailBox.SetUIObject(root->Find("ContentsGroup/MailBox"));
    m_RecvedStackItemList.clear();
    m_RecvedEquipItemList.clear();
}

void TPUIGroup_MailBox::CreateAction() {
    if (GAME_OPTION_MANAGER::QUALITY() == 0) {
        // Low quality runs no fade, so the alpha tween is switched off and the lock released here;
        // no initialize event is pushed that could do it later.
        if (UGUITweenCanvasGroupAlpha* tween = m_GroupAlpha.get()) tween->enabled(false);
        if (TPUIManager* ui = UI()) ui->SetActiveBG(false);
        SetLock(false);
        return;
    }
    if (TPUIManager* ui = UI()) ui->SetActiveBG(true);
    FadeIn(kFadeTime);
    // The fade time travels inside the event's integer parameter; OnUpdate turns it back into a
    // float and raises the END event, which unlocks the screen.
    PushUIEvent(E::eUE_MAILBOX_INITIALIZE, ConvUIParam2Float(kFadeTime));
}

void TPUIGroup_MailBox::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    // Other hide actions are ignored: this screen only leaves by being destroyed.
    if (eAction != TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) return;
    SetLock(true);
    if (GAME_OPTION_MANAGER::QUALITY() == 0) {
        // With no fade to wait for, the completion event is pushed directly, carrying the group's
        // id; the other path carries the fade time instead.
        if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, static_cast<uint32_t>(UI_GROUP()));
        return;
    }
    FadeOut(kFadeTime);
    PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(kFadeTime));
}

void TPUIGroup_MailBox::OnUpdate() {
    if (CUI_EVENT() == E::eUE_MAILBOX_INITIALIZE) {
        PassedTime(GetUIParam2Float(), E::eUE_MAILBOX_INITIALIZE_END, 0);
        return;
    }
    // The base update is needed only to run the closing fade; during other events nothing is timed
    // here.
    if (CUI_EVENT() == E::eUE_UI_HIDE_DESTROY_ACTION) TPUIGroup::OnUpdate();
}

void TPUIGroup_MailBox::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE: TPUIGroup::OnUIEvent(eEvent, uiParam); return;
        case E::eUE_MAILBOX_RECV: RecvSelectedMail(); return;
        case E::eUE_MAILBOX_INITIALIZE_END:
            SetLock(false);
            if (TPUIManager* ui = UI()) ui->SetActiveBG(false);
            return;
        default: return;
    }
}

// ---- packets ----

bool TPUIGroup_MailBox::REQ_MAIL_LIST(std::uint8_t page) {
    NetworkClient* client = TINFO::NET_CLIENT();
    return client && client->_REQ_MAIL_LIST(page);
}

bool TPUIGroup_MailBox::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType != PACKET_TYPE::A_MAIL_LIST && ePacketType != PACKET_TYPE::A_MAIL_RECV) return false;
    PacketReader* reader = NetworkClient::READER();
    // The answer is read whole before its handler runs, so a read error leaves the mails and
    // totals as they were. The packet still counts as handled.
    try {
        if (ePacketType == PACKET_TYPE::A_MAIL_LIST)
            ANS_MAIL_LIST(MailListAnswer::Read(*reader));
        else
            ANS_MAIL_RECV(MailRecvAnswer::Read(*reader));
    } catch (const PacketReadError& e) {
        Console::LogError(Enum<PACKET_TYPE>::ToString(ePacketType) + ": the answer is refused, " + e.what());
    }
    return true;
}

void TPUIGroup_MailBox::ClearMailList() {
    m_MailBox.ClearMail();
    m_MailCount = 0;
}

void TPUIGroup_MailBox::ANS_MAIL_LIST(const MailListAnswer& a) {
    if (a.m_Result != 0) {
        NetworkErrorPopup(PACKET_TYPE::A_MAIL_LIST, a.m_Result, POPUP_CASE::ePC_MAIL_LIST_ERROR);
        return;
    }
    const auto count = static_cast<std::int32_t>(a.m_Mails.size());
    // Page 1 starts the list afresh, while later pages add to it.
    if (a.m_Page == 1) {
        ClearMailList();
        m_MailCount = count;
    } else if (a.m_Page > 1) {
        m_MailCount += count;
    }
    for (const MAILCONTENTS& mail : a.m_Mails) m_MailBox.AddMail(mail);
    m_MailBox.Refresh();
    // With a total of 45 and 20 mails a page, 20 and then 40 rows ask for pages 2 and 3, and 45
    // rows end the chain. The bound on the page also keeps the one-byte page number from wrapping
    // to 0.
    const bool fewer = static_cast<std::uint32_t>(m_MailBox.GetItemCount()) < a.m_Total;
    if (fewer && count > 0 && a.m_Page < kLastPage) REQ_MAIL_LIST(static_cast<std::uint8_t>(a.m_Page + 1));
}

void TPUIGroup_MailBox::RecvSelectedMail() {
    m_RecvedStackItemList.clear();
    m_RecvedEquipItemList.clear();
    const MAILCONTENTS* mail = m_MailBox.GetSelectedContents();
    if (!mail) return;
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->_REQ_MAIL_RECV(*mail);
}

// Keeps one entry per item id by adding to an existing one, so gains of the same item from several
// records show as a single sum.
void TPUIGroup_MailBox::AddStack(std::uint32_t itemID, std::uint32_t amount) {
    for (RECVED_STACKITEM& entry : m_RecvedStackItemList) {
        if (entry.nItemUID != itemID) continue;
        entry.nItemCount += amount;
        return;
    }
    RECVED_STACKITEM entry;
    entry.nItemUID = itemID;
    entry.nItemCount = amount;
    m_RecvedStackItemList.push_back(entry);
}

void TPUIGroup_MailBox::ANS_MAIL_RECV(const MailRecvAnswer& a) {
    switch (a.m_Result) {
        case 0: break;
        // These results end the receipt silently, with no popup and no change to totals, mails or
        // items.
        case 1:
        case 2:
        case 96:
        case 97: return;
        default:
            Console::LogError("Network: Error Return Value !!" + std::to_string(a.m_Result));
            NetworkErrorPopup(PACKET_TYPE::A_MAIL_RECV, a.m_Result, POPUP_CASE::ePC_NETWORK_ERROR);
            return;
    }
    if (SD_GAME_ACCOUNT_INFO* info = Account()) {
        // The answer carries new totals, not gains: 1000 held and 1500 answered tallies 500. The
        // comparison matters because the amount is unsigned and a lower total would wrap to a huge
        // gain.
        if (a.m_Point > info->m_Point) AddStack(RECVED_STACKITEM::kGoldItemID, a.m_Point - info->m_Point);
        if (a.m_Cash > info->m_Cash) AddStack(RECVED_STACKITEM::kGemItemID, a.m_Cash - info->m_Cash);
        info->m_Point = a.m_Point;
        info->m_Cash = a.m_Cash;
    }
    for (std::int32_t mailID : a.m_RemovedMails)
        if (m_MailBox.RemoveMail(static_cast<std::uint32_t>(mailID))) --m_MailCount;
    if (!a.m_RemovedMails.empty()) m_MailBox.Refresh();
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    bool bUnknownItem = false;
    for (const ITEM_BASE& item : a.m_Items) {
        const SI_ITEM* row = SIItemTBL::GetItem(item.m_tblID);
        if (!row) {
            // A record the client cannot place is skipped; the others are still the user's.
            Console::LogError("A_MAIL_RECV: ItemInfo Not Found!!! " + std::to_string(item.m_tblID));
            bUnknownItem = true;
            continue;
        }
        if (row->CheckEquipItem()) {
            RECVED_EQUIPITEM entry;
            entry.nItemUID = item.m_UID;
            entry.btGrade = item.m_Grade;
            m_RecvedEquipItemList.push_back(entry);
        } else if (row->CheckStackItem()) {
            // The held count must be read before InsertItem below stores the new one: 3 held and
            // 10 answered tallies 7. An item not held yet counts from 0, and a count that did not
            // grow adds 0.
            const ItemData* owned = items ? items->GetItem(item.m_UID) : nullptr;
            const std::uint32_t held = owned ? owned->ITEM_INFO().m_Count : 0;
            AddStack(item.m_tblID, item.m_Count > held ? item.m_Count - held : 0);
        }
        // Known items are stored even when they are neither equipment nor stacks; such items just
        // go untallied.
        if (items) items->InsertItem(item, true);
    }
    // An answer with an item the client does not know keeps the ticket values and the further
    // amount as they were, as it always has: only its known items are taken from it.
    if (bUnknownItem) return;
    if (SD_GAME_ACCOUNT_INFO* info = Account()) {
        info->m_PlayTicket = a.m_PlayTicket;
        info->m_PlayTicketRechargeSec = static_cast<float>(a.m_PlayTicketRechargeSec);
    }
    if (a.m_FurtherAmount > 0) AddStack(RECVED_STACKITEM::kFurtherItemID, a.m_FurtherAmount);
}

}  // namespace ballpark
