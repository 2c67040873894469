/*
 * Runs the achievements popup with its two tabs, honours and achievements. Both lists are rebuilt
 * from AchievementManager, which holds the data; the popup's fillers hold only copies for display.
 * Input arrives as control ids with a row index and becomes a tab change, an expanded category or
 * a reward claim. Requests lock the UI until OnProcessPacket gets the answer, which updates the
 * manager first and then refills the list concerned.
 */
#include "ui/social/TPUIGroup_AchievementPopup.h"

#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "tables/NMAchievementTBL.h"
#include "tables/REWARD_TYPE.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/OpenPackAnswer.h"
#include "ui/social/HonorRankListAnswer.h"
#include "ui/social/SocialPopupText.h"

namespace ballpark {
namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using P = PACKET_TYPE;
using Tab = TPUIGroup_AchievementPopup::UI_TAB_TYPE;

// Group ids above this mark a category's main achievement; a step counts on the clear counter.
constexpr std::uint16_t kMainGroupID = 99;
const Color kShownTabColor(1.0f, 1.0f, 1.0f, 1.0f);
// The colour parts run from 0 to 1, so the byte 0x34 (52) becomes about 0.204.
const Color kOtherTabColor(0x34 / 255.0f, 0x3D / 255.0f, 0x4B / 255.0f, 1.0f);

TPUIManager* UI() { return TINFO::UI_MANAGER(); }

void Popup(const std::string& text) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
}

// Gives null when the tables, this table or the row is missing, so callers need one test.
const NM_ACHIEVEMENT_INFO* AchievementRow(std::uint32_t uid) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMAchievementTBL* table = tables ? tables->GetTable<NMAchievementTBL>(TBL::eTBL_NMACHIEVEMENT_TBL) : nullptr;
    return table ? table->GetAchievementData(uid) : nullptr;
}

// Null means no connection and nothing begun. Otherwise the packet is open: the caller writes its
// body and must finish with PacketEnd.
PacketWriter* Prepare(P ePacket) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return nullptr;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(ePacket, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w;
}

}  // namespace

void TPUIGroup_AchievementPopup::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // The shared creation: the template under the canvas, the parts bound, locked, faded in with
    // eUE_UI_INITIALIZE (200 ms), whose end hides the fade background and unlocks.
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    if (!ROOT()) return;
    // Honours already received are shown from the manager without a new request. Otherwise the
    // list is filled when the answer arrives, in ANS_HONOR_RANK_LIST.
    const AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    if (achievements && achievements->IS_RECV_HONOR_DATA())
        FillData_Honor();
    else
        REQ_HONOR_RANK_LIST();
    FillData_Achievement();
    SetTabGroup(Tab::E_HONOR);
}

void TPUIGroup_AchievementPopup::BindUIObjects(Transform* root) {
    m_TabGroup[0] = root->Find("InBox/HonorGroup");
    m_TabGroup[1] = root->Find("InBox/AchievementGroup");
    m_TabMenuText[0] = ComponentAt<engine::Text>(root, "InBox/MenuGroup/Menu0/Text");
    m_TabMenuText[1] = ComponentAt<engine::Text>(root, "InBox/MenuGroup/Menu1/Text");
    // The lists' fillers and row kinds are this popup's own: they join the template's list views and
    // row templates here, before any row is made from them.
    if (GameObject* list = ObjectAt(m_TabGroup[0].get(), "HonorItemFiller")) {
        auto* filler = list->AddComponent<HonorItemFiller>();
        filler->listScrollRect = list->GetComponent<ListScrollRect>();
        // Without this row in the template, listItemPrefab stays empty.
        if (GameObject* row = ObjectAt(list->transform(), "HonorItem")) filler->listItemPrefab = row->AddComponent<HonorItem>();
        m_HonorListFiller = filler;
    }
    if (GameObject* list = ObjectAt(m_TabGroup[1].get(), "AchievementItemFiller")) {
        auto* filler = list->AddComponent<AchievementItemContentFiller>();
        filler->listScrollRect = list->GetComponent<ListScrollRect>();
        if (GameObject* row = ObjectAt(list->transform(), "MainItem")) filler->listMainItemPrefab = row->AddComponent<AchievementMainItem>();
        if (GameObject* row = ObjectAt(list->transform(), "SubItem")) filler->listSubItemPrefab = row->AddComponent<AchievementSubItem>();
        // Each event name goes with the button type of the same number below. Both ids are the
        // ones OnValueChange with an int value handles, so a change here needs one there.
        filler->BTEventString = Enum<B>::ToString(B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT);
        filler->BTEventString1 = Enum<B>::ToString(B::eBTC_ACHIEVEMENT_SELECT_REWARD);
        filler->m_eBType = B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT;
        filler->m_eBType1 = B::eBTC_ACHIEVEMENT_SELECT_REWARD;
        m_AchievementListFiller = filler;
    }
}

// Only the achievements are rebuilt on a show; the honour rows stay as they were last filled.
void TPUIGroup_AchievementPopup::Show(TPUIG_ACTION_EVENT eAction) {
    TPUIGroup::Show(eAction);
    FillData_Achievement();
}

void TPUIGroup_AchievementPopup::SetTabGroup(UI_TAB_TYPE eTab) {
    // The first call from Initialize sets the groups and colours only if m_CurrentTab starts as
    // something other than E_HONOR.
    if (eTab == m_CurrentTab) return;
    m_CurrentTab = eTab;
    for (int i = 0; i < 2; ++i) {
        // The tab's enum value serves as the index into both arrays, so its order must match the
        // binding in BindUIObjects.
        const bool bShown = i == static_cast<int>(eTab);
        if (Transform* group = m_TabGroup[static_cast<size_t>(i)].get()) group->gameObject()->SetActive(bShown);
        if (engine::Text* caption = m_TabMenuText[static_cast<size_t>(i)].get())
            caption->color(bShown ? kShownTabColor : kOtherTabColor);
    }
}

// ---- the lists ----

void TPUIGroup_AchievementPopup::FillData_Honor() {
    HonorItemFiller* filler = m_HonorListFiller.get();
    const AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    if (!filler || !achievements) return;
    // Clear has already redrawn the view empty and AddItem only stores, so the closing
    // RefreshItems is what shows the new rows.
    filler->Clear();
    for (const HONOR_RANK_DATA& honour : achievements->HONOR_RANK_LIST()) filler->AddItem(honour);
    filler->RefreshItems();
}

void TPUIGroup_AchievementPopup::FillData_Achievement() {
    AchievementItemContentFiller* filler = m_AchievementListFiller.get();
    const AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    if (!filler || !achievements) return;
    filler->Clear();
    // The entry is a copy, so the flag set below stays out of the manager's own list.
    for (AchievementData entry : achievements->ACHIEVEMENT_LIST()) {
        if (entry.IsMainSlot) {
            // Marks the main row when its category has rewards to collect, which shows even while
            // the steps are folded away.
            entry.IsRewardNew = achievements->GetAchievementRewardCount(entry.m_Category) > 0;
            filler->AddItem(entry);
            // A folded category ends here with its main row alone.
            if (!entry.IsExpend) continue;
            // The main achievement again, as a step with its own claim button.
            AchievementData step;
            step.m_Category = entry.m_Category;
            step.m_Condition = entry.m_Condition;
            step.m_UID = entry.m_UID;
            step.m_NowCount = entry.m_NowCount;
            step.m_GoalCount = entry.m_GoalCount;
            step.IsRewardRecv = entry.IsRewardRecv;
            step.IsComplete = entry.IsComplete;
            // Makes the copy a step row; its remaining flags keep the defaults of a fresh
            // AchievementData.
            step.IsMainSlot = false;
            filler->AddItem(step);
        } else if (entry.IsExpend) {
            // A category with three steps gives one row when none of its entries is expanded, and
            // five when all are: the main row, its copy as a step and the three steps.
            filler->AddItem(entry);
        }
    }
    filler->RefreshItems();
}

// The index counts the filler's displayed rows, which shift as categories open and close, and not
// the manager's entries.
void TPUIGroup_AchievementPopup::ToggleExpend(int32_t index) {
    const AchievementItemContentFiller* filler = m_AchievementListFiller.get();
    const AchievementData* entry = filler ? filler->GetItem(index) : nullptr;
    AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    if (!entry || !achievements) return;
    achievements->SetExpend(entry->m_Category, !entry->IsExpend);
    // The refill empties the filler's list, so entry must not be used after this.
    FillData_Achievement();
}

void TPUIGroup_AchievementPopup::ClaimReward(int32_t index) {
    const AchievementItemContentFiller* filler = m_AchievementListFiller.get();
    const AchievementData* entry = filler ? filler->GetItem(index) : nullptr;
    // A row that is gone or an achievement that is not complete ends the claim without a message.
    if (!entry || !entry->IsComplete) return;
    const NM_ACHIEVEMENT_INFO* row = AchievementRow(entry->m_UID);
    if (!row) return;
    switch (static_cast<REWARD_TYPE>(row->m_RewardType)) {
        case REWARD_TYPE::E_GOLD:
        // Gold and gems are claimed by a request from here, and the new totals come with the
        // answer.
        case REWARD_TYPE::E_GEM: _REQ_ACHIEVEMENT_REWARD(entry->m_UID); return;
        case REWARD_TYPE::E_PACKAGE: {
            ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
            if (!items) return;
            OPEN_PACKAGE_INFO info;
            // A package sends no request from here. Its opening is queued with the achievement's
            // uid as the value that identifies it, and the package screen is then called up.
            info.m_bRecvData = true;
            info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_ACHIEVEMENT_REWARD;
            info.m_Index = 0;
            info.m_UseGem = 0;
            info.m_IDValue = entry->m_UID;
            // Queued before the event is pushed, so the entry is in place when the package screen
            // opens.
            items->AddOpenPackage(info);
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
            return;
        }
        default: return;
    }
}

// ---- input ----

void TPUIGroup_AchievementPopup::OnClick(int32_t iButton) {
    if (static_cast<B>(iButton) == B::eBTC_ACHIEVEMENT_CLOSE) {
        if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_ACHIEVEMENT_POPUP_CLOSE, 0);
        return;
    }
    // Buttons this popup does not know go to the base group.
    TPUIGroup::OnClick(iButton);
}

void TPUIGroup_AchievementPopup::OnValueChange(int32_t iControl, bool bOn) {
    // Only the toggle that turns on names a tab; the one turning off has nothing to do.
    if (!bOn) return;
    switch (static_cast<B>(iControl)) {
        case B::eBTC_ACHIEVEMENT_HONOR: SetTabGroup(Tab::E_HONOR); return;
        case B::eBTC_ACHIEVEMENT_ACHIEVEMENT: SetTabGroup(Tab::E_ACHIEVEMENT); return;
        default: return;
    }
}

void TPUIGroup_AchievementPopup::OnValueChange(int32_t iControl, int32_t iValue) {
    switch (static_cast<B>(iControl)) {
        case B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT: ToggleExpend(iValue); return;
        case B::eBTC_ACHIEVEMENT_SELECT_REWARD: ClaimReward(iValue); return;
        default: return;
    }
}

void TPUIGroup_AchievementPopup::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    if (eEvent == E::eUE_OPENED_PACKAGE_CLOSE_TO_ACHIEVEMENT) {
        // The package screen has closed, and a reward claimed there may have changed the rows.
        FillData_Achievement();
        return;
    }
    // The base group must still get the other events, among them the end of the opening fade,
    // which unlocks the popup.
    TPUIGroup::OnUIEvent(eEvent, uiParam);
}

// ---- requests and answers ----

bool TPUIGroup_AchievementPopup::REQ_HONOR_RANK_LIST() {
    PacketWriter* w = Prepare(P::R_HONOR_RANK_LIST);
    if (!w) return false;
    // Locked before the packet goes out and released at once if sending fails. After a successful
    // send the lock stays until OnProcessPacket.
    SetUILock(true);
    if (w->PacketEnd()) return true;
    SetUILock(false);
    return false;
}

bool TPUIGroup_AchievementPopup::_REQ_ACHIEVEMENT_REWARD(std::uint32_t achievementUID) {
    // 0 names no achievement, so nothing is sent for it.
    if (achievementUID == 0) return false;
    PacketWriter* w = Prepare(P::R_ACHIEVEMENT_REWARD);
    if (!w) return false;
    SetUILock(true);
    w->Write(static_cast<std::int32_t>(achievementUID));
    if (w->PacketEnd()) return true;
    SetUILock(false);
    return false;
}

bool TPUIGroup_AchievementPopup::OnProcessPacket(PACKET_TYPE ePacketType) {
    // False tells the caller that the packet was not for this popup.
    if (ePacketType != P::A_HONOR_RANK_LIST && ePacketType != P::A_ACHIEVEMENT_REWARD) return false;
    // Released before the body is read, so that an error result or a malformed body cannot leave
    // the popup locked.
    SetUILock(false);
    try {
        if (ePacketType == P::A_HONOR_RANK_LIST)
            ANS_HONOR_RANK_LIST();
        else
            ANS_ACHIEVEMENT_REWARD();
    } catch (const PacketReadError& error) {
        // The message holds because both handlers read the whole answer before they change
        // anything. The popups below show -1 in place of a result code.
        Console::LogError(Enum<PACKET_TYPE>::ToString(ePacketType) + " is malformed (" + error.what() +
                          "); the achievements are left as they were");
        if (ePacketType == P::A_HONOR_RANK_LIST)
            Popup(socialtext::FormatString(kHonorErrorText, std::string("A_HONOR_RANK_LIST"), -1));
        else
            Popup(socialtext::FormatString(kRewardErrorText, -1));
    }
    return true;
}

void TPUIGroup_AchievementPopup::ANS_HONOR_RANK_LIST() {
    const HonorRankListAnswer a = HonorRankListAnswer::Read(*NetworkClient::READER());
    if (a.m_Result != 0) {
        Popup(socialtext::FormatString(kHonorErrorText, std::string("A_HONOR_RANK_LIST"), a.m_Result));
        return;
    }
    AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    if (!achievements) return;
    // The answer is the whole list: a second answer replaces the first instead of doubling it.
    achievements->ClearHonorRankData();
    for (const HONOR_RANK_DATA& honour : a.m_List) achievements->InsertHonorRankData(honour);
    // Runs after the manager has the new list, because the rows are built from there.
    FillData_Honor();
}

void TPUIGroup_AchievementPopup::ANS_ACHIEVEMENT_REWARD() {
    const OpenPackAnswer a = OpenPackAnswer::Read(*NetworkClient::READER(), P::A_ACHIEVEMENT_REWARD, false);
    if (a.m_Result != 0) {
        Popup(socialtext::FormatString(kRewardErrorText, a.m_Result));
        return;
    }
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        // The answer carries totals, so they replace the stored amounts: 500 held and 600 answered
        // leaves 600.
        account->ACCOUNT_INFO().m_Point = a.m_Point;
        account->ACCOUNT_INFO().m_Cash = a.m_Cash;
    }
    // Comes after the totals are stored, so the top bar can show them.
    if (TPUIManager* ui = UI()) ui->RefreshTopbarData();
    AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    if (!achievements) return;
    achievements->ApplyReward(a.m_AchievementUID, a.m_NextAchievementID, static_cast<std::int32_t>(a.m_AchievementCount),
                              true);
    // Looked up by the achievement just claimed, not by the next one that follows it.
    const NM_ACHIEVEMENT_INFO* row = AchievementRow(a.m_AchievementUID);
    // Only steps count as a clear: group 99 still does, while group 100 is a main achievement and
    // does not.
    if (row && row->m_GroupID <= kMainGroupID) {
        const E_ACHIEVEMENT_CONDITION_TYPE clear =
            AchievementManager::ClearCountCondition(static_cast<E_ACHIEVEMENT_CATEGORY>(row->m_Category));
        if (clear != E_ACHIEVEMENT_CONDITION_TYPE::E_NONE) {
            // A result of 0 means there is nothing to report; any other value is sent to the
            // server with the same step of 1.
            const std::uint32_t counted = achievements->AddAchievementCount(clear, 1);
            if (counted != 0)
                if (NetworkClient* client = TINFO::NET_CLIENT()) client->NOTIFY_ACHIEVEMENT_ADDCOUNT(counted, 1);
        }
    }
    // Refilled last, so the rows show both the claimed reward and the raised clear counter.
    FillData_Achievement();
}

}  // namespace ballpark
