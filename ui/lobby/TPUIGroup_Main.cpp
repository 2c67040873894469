/*
 * Runs the main lobby screen: it switches between five match lists, opens reward packages, starts
 * practice, tutorial and online matches, and exchanges the lobby's packets with the server. Clicks
 * enter through OnClick, which changes the list, pushes a UI event or sends a REQ_ packet; answers
 * return through OnProcessPacket, which hands each body to its ANS_ method. Timed steps go through
 * OnUpdate, which trades a waiting event for its follow-up, and OnUIEvent acts on that. The
 * methods share the current list type, the selected package number (slot index + 1, 0 for none)
 * and the lock that requests set and answers release.
 */
#include "ui/lobby/TPUIGroup_Main.h"

#include <algorithm>
#include <string>

#include "cards/PlayerCardManager.h"
#include "data/FriendManager.h"
#include "data/ItemManager.h"
#include "data/LeagueInfoManager.h"
#include "data/LeagueManager.h"
#include "data/ShopProductManager.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "net/AdsManager.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/QrbAdsManager.h"
#include "net/SdkSettings.h"
#include "net/TAccountManager.h"
#include "net/TeamInfoAnswers.h"
#include "presentation/sound/SoundManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/TutorialGuideOutlet.h"
#include "ui/lobby/ComputerTeamName.h"
#include "ui/lobby/MainLobbyAnswers.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using G = TPUI_GROUP;
using L = TPUIGroup_Main::MATCH_LIST_TYPE;

constexpr uint8_t kTutorialFinished = 5;  // steps above this are the finished tutorial
// Seconds between the end of the lobby's opening and the shop and friend check.
constexpr float kFriendCheckDelay = 2.0f;
// The review answer's failure text: the sister answers' strings run 1101390 to 1101394.
constexpr uint32_t kMarketReviewStringID = 1101393;
constexpr uint32_t kReductionFailureStringID = 1101423;
constexpr uint8_t kEventRewardCount = 10;  // an event league row rewards runs of 1 to 10 wins

TPUIManager* UI() { return TINFO::UI_MANAGER(); }

SD_GAME_ACCOUNT_INFO* AccountInfo() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

// Gives 0 when there is no account. That starts no guide in StartTutorialGuide, and InitializeEnd
// treats it as an unfinished tutorial, so no music plays.
uint8_t TutorialStep() {
    const SD_GAME_ACCOUNT_INFO* info = AccountInfo();
    return info ? info->m_TutorialStep : 0;
}

void Popup(uint32_t stringID, POPUP_CASE eCase) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(NMStringTBL::GetString(stringID), eCase);
}

ItemManager* Items() { return R27_GLOBAL::ITEM_MANAGER(); }

// True while at least one reward slot is counting down. RewardSlotPress relies on it to keep to
// one running unlock at a time; without an item manager the answer is false.
bool IsRewardSlotUnlocking() {
    const ItemManager* items = Items();
    if (!items) return false;
    for (int i = 0; i < ItemManager::kRewardSlotCount; ++i)
        if (const PACKAGE_SLOT_ITEM* slot = items->GetPackgeSlotInfo(i); slot && slot->m_State == PACKAGE_SLOT_STATE::E_UNLOCK_START)
            return true;
    return false;
}

LobbyGuideOutlet* Guide() {
    TPUIManager* ui = UI();
    return ui ? ui->TUTORIAL_GUIDE() : nullptr;
}

// Switches off the panel of the given step first and then the guide as a whole. Does nothing when
// the guide does not exist.
void HideGuideStep(int32_t step) {
    if (LobbyGuideOutlet* guide = Guide()) {
        guide->SetActive_TutorialUI(step, false);
        guide->SetActive(false);
    }
}

// Starts a request: the writer takes the packet type unencrypted.
PacketWriter* Prepare(PACKET_TYPE eType) {
    // Without a client the result is null, and the REQ_ methods return false before they set the
    // lock. Otherwise the screen would stay locked, waiting for an answer that cannot come.
    if (!TINFO::NET_CLIENT()) return nullptr;
    PacketWriter* w = NetworkClient::WRITER();
    // Opens the packet. The calling REQ_ method then writes its fields in wire order and closes it
    // with PacketEnd.
    w->PacketPrepare(eType, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w;
}

}  // namespace

TPUIGroup_Main::TPUIGroup_Main() = default;
TPUIGroup_Main::~TPUIGroup_Main() = default;

// ---- creation ----

void TPUIGroup_Main::BindUIObjects(Transform* root) {
    // The lists and the package row share this path prefix. The bottom menu lies outside it and is
    // looked up from the root directly.
    const auto child = [root](const char* path) { return root->Find(std::string("ContentsGroup/Root/MainContents/") + path); };
    m_MainLobbyListUI.SetUIObject(child("MainLobbyList"));
    m_PracticsListUI.SetUIObject(child("PracticsList"));
    m_MatchUpListUI.SetUIObject(child("MatchUpList"));
    m_EventLeagueListUI.SetUIObject(child("EventLobbyList"));
    m_EventMatchUpListUI.SetUIObject(child("EventMatchUpList"));
    m_RewardPackage.SetUIObject(child("PackageGroup"));
    m_RewardPackage.FillData();
    // The popup is not part of this group's layout but a prefab made through the UI manager, which
    // is why Destroy and the hide-complete event release it with a call of its own.
    if (TPUIManager* ui = UI()) m_RewardPackagePopup.SetUIObject(ui->CreateDynamicPrefab(kPackagePopupTemplate));
    m_RewardPackagePopup.SetActive(false);
    m_BottomMenu.SetUIObject(root->Find("BottomMenu"));
    m_BottomMenu.ResetMenu();
}

void TPUIGroup_Main::CreateAction() {
    Transform* root = ROOT();
    // Comes before StartTutorialGuide, which may replace the lobby list with the league list for
    // tutorial step 1.
    SetMatchListType(L::E_LOBBY);
    if (Transform* dev = root->Find("ContentsGroup/Root/MainContents/DevTool")) dev->gameObject()->SetActive(false);
    // Stays locked until the eUE_UI_INITIALIZE_END event pushed below reaches InitializeEnd, which
    // unlocks it.
    SetLock(true);
    TPUIManager* ui = UI();
    if (ui) ui->RemoveFullLoadingWin();
    PushUIEvent(E::eUE_UI_INITIALIZE_END, 0);
    m_StartTimer.ACTIVE(true);
    Transform* internet = root->Find("BottomMenu/Internet");
    // The label or its text component may be absent; OnUpdate tests the pointer before it writes
    // to it.
    m_InternetState = internet ? internet->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (ui && ui->TRANSITION()) ui->TRANSITION()->Clear();
    StartTutorialGuide();
    if (ui) ui->ShowBackgroundImage(true);
}

void TPUIGroup_Main::StartTutorialGuide() {
    TPUIManager* ui = UI();
    if (!ui) return;
    // Picks the tutorial up at the step stored in the account. Steps 1 to 5 each raise their own
    // event or popup; 0 and steps above 5 leave the lobby as it is.
    switch (TutorialStep()) {
        case 1:
            ui->PushUIEvent(E::eUE_TUTORIAL_START, 0);
            SetMatchListType(L::E_LEAGUE);
            break;
        case 2: ui->PushUIEvent(E::eUE_TUTORIAL_OPEN_PACKAGE, 0); break;
        case 3:
            ui->PREV_UI_PAGE(1);
            ui->PushUIEvent(E::eUE_TUTORIAL_GO_TEAMINFO, 0);
            break;
        case 4:
            ui->PREV_UI_PAGE(1);
            Popup(1100192, POPUP_CASE::ePC_GO_TEAMINFO);
            break;
        case 5:
            ui->PREV_UI_PAGE(0);
            ui->PushUIEvent(E::eUE_TUTORIAL_REWARD, 0);
            GAME_OPTION_MANAGER::SaveGameOptionData();
            break;
        default: break;
    }
}

// Second half of the opening, reached through eUE_UI_INITIALIZE_END. It unlocks the screen,
// settles the music and decides which popup, if any, greets the player.
void TPUIGroup_Main::InitializeEnd() {
    TPUIManager* ui = UI();
    if (ui) ui->SetActiveBG(false);
    if (SoundOutlet* sound = TINFO::SOUND()) {
        // Music plays here only from step 6 on. During the tutorial it is stopped, and
        // ANS_TUTORIAL_END starts it later.
        if (TutorialStep() > kTutorialFinished)
            sound->PlayBGM();
        else
            sound->Stop(SOUND_TYPE::eST_BGM, 0.0f);
    }
    SetLock(false);
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    // A line-up that fails the batter check leads to the team page popup instead, and then neither
    // the review popup nor the friend check is queued. A missing card manager counts as a pass.
    if (!cards || cards->CheckBatterPosition()) {
        const SD_GAME_ACCOUNT_INFO* info = AccountInfo();
        if (ui && info && info->IsMarketViewOpen()) ui->PushUIEvent(E::eUE_MARKET_REVIEW_OPEN, 0);
        // The delay travels as a float packed into the event's integer parameter. OnUpdate unpacks
        // it, waits the 2 seconds and raises eUE_UI_CHECK_MAIN_STATUS_FOR_FRIEND.
        PushUIEvent(E::eUE_UI_CHECK_MAIN_STATUS_FOR_FRIEND_UPDATE, ConvUIParam2Float(kFriendCheckDelay));
    } else {
        Popup(1100102, POPUP_CASE::ePC_GO_TEAMINFO);
    }
}

void TPUIGroup_Main::Destroy() {
    m_RewardPackagePopup.Destory();
    TPUIGroup::Destroy();
}

// Answers only the hide-and-destroy action and ignores the others. There is no fade: the group
// locks itself and reports completion at once.
void TPUIGroup_Main::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    if (eAction != TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) return;
    SetLock(true);
    // The parameter carries this group's own id, so that the receiver can tell which group has
    // finished hiding.
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, static_cast<uint32_t>(UI_GROUP()));
}

// Refreshes the hidden lists too, so the text is already right when the player switches to one of
// them.
bool TPUIGroup_Main::RefreshText() {
    m_MainLobbyListUI.ScrollView().RefreshData();
    m_PracticsListUI.RefreshData();
    m_MatchUpListUI.RefreshData();
    m_EventLeagueListUI.ScrollView().RefreshData();
    m_EventMatchUpListUI.RefreshData();
    m_RewardPackage.FillData();
    return true;
}

// ---- lists ----

void TPUIGroup_Main::SetMatchListType(MATCH_LIST_TYPE eType) {
    // The old type has to be saved before it is overwritten, because the lobby case below reads it
    // to choose the selected entry.
    m_PrevMatchListType = m_CurrentMatchListType;
    m_CurrentMatchListType = eType;
    // Each list is compared with the same type, so at most one is visible at a time. The package
    // row goes with the lobby list and disappears with it.
    m_MainLobbyListUI.SetActive(eType == L::E_LOBBY);
    m_PracticsListUI.SetActive(eType == L::E_PRACTICS);
    m_MatchUpListUI.SetActive(eType == L::E_LEAGUE);
    m_EventLeagueListUI.SetActive(eType == L::E_EVENT_LOBBY);
    m_EventMatchUpListUI.SetActive(eType == L::E_EVENT);
    m_RewardPackage.SetActive(eType == L::E_LOBBY);
    switch (eType) {
        case L::E_LOBBY: {
            m_MainLobbyListUI.PrepareMatchSelect();
            const L prev = m_PrevMatchListType;
            // Selects the entry the player came from: 0 after practice, 2 after either event list,
            // 1 after the league list or anything else. The numbers match those tested under
            // eBTC_MAINS_LOBBY.
            m_MainLobbyListUI.ForceSelect(prev == L::E_PRACTICS ? 0 : (prev == L::E_EVENT_LOBBY || prev == L::E_EVENT) ? 2 : 1);
            break;
        }
        case L::E_PRACTICS: m_PracticsListUI.PrepareMatchSelect(); break;
        case L::E_LEAGUE: m_MatchUpListUI.PrepareMatchSelect(); break;
        case L::E_EVENT: m_EventMatchUpListUI.PrepareMatchSelect(); break;
        case L::E_EVENT_LOBBY: {
            m_EventLeagueListUI.PrepareMatchSelect();
            LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
            const LAST_EVENT_LEAGUE_REWARD_INFO* reward = league ? league->GetEventLeagueRewardInfo() : nullptr;
            if (reward) {
                // The league id is noted for a pending reward even when its clear level is 0, but
                // the popup opens only for a level other than 0.
                league->REWARD_EVENT_LEAGUE_ID(static_cast<uint8_t>(reward->m_LeagueID));
                if (reward->m_ClearLevel != 0)
                    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_EVENT_START_POPUP_OPEN, 0);
            }
            break;
        }
    }
}

// ---- packages ----

void TPUIGroup_Main::OpenPackage(const PACKAGE_SLOT_ITEM& slot, bool bGem) {
    ItemManager* items = Items();
    if (!items) return;
    OPEN_PACKAGE_INFO info;
    info.m_bRecvData = true;
    info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_REWARD;
    // A slot's m_Index is its number, counted from 1, and not the index that GetPackgeSlotInfo
    // takes.
    info.m_Index = static_cast<uint8_t>(slot.m_Index);
    info.m_UseGem = bGem ? 1 : 0;
    // The entry is queued before the event is pushed, so it is already there when the opening
    // screen reacts.
    items->AddOpenPackage(info);
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
}

void TPUIGroup_Main::ShowPackagePopup(const PACKAGE_SLOT_ITEM& slot) {
    m_RewardPackagePopup.FillData(slot);
    m_RewardPackagePopup.SetActive(true);
    // Remembers the slot number while the popup is open. The gem button, the advert reward and
    // Tick all find their slot through it.
    m_SelectedPackageIndex = slot.m_Index;
}

void TPUIGroup_Main::HidePackagePopup() {
    m_RewardPackagePopup.SetActive(false);
    // Back to 0, which makes the gem button return early, keeps an advert reward from sending a
    // reduction and stops the popup's time updates.
    m_SelectedPackageIndex = 0;
}

void TPUIGroup_Main::RewardSlotPress(int32_t slotIndex, bool bTutorial) {
    ItemManager* items = Items();
    const PACKAGE_SLOT_ITEM* slot = items ? items->GetPackgeSlotInfo(slotIndex) : nullptr;
    // Keeps the pressed slot for OnUpdate, which watches it to show the guide's finger once it
    // opens; -1 means there is none to watch.
    if (bTutorial) m_tuSlotItem = slot ? slotIndex : -1;
    if (!slot) return;
    // The slot's state decides what a press does: an open slot is opened, a locked one asks for
    // its unlock, and one already counting down shows the popup.
    switch (slot->m_State) {
        case PACKAGE_SLOT_STATE::E_OPEN:
            OpenPackage(*slot, false);
            if (bTutorial) HideGuideStep(LobbyGuideOutlet::kOpenPackageStep);
            break;
        case PACKAGE_SLOT_STATE::E_LOCKED:
            // Only one slot is asked to count down at a time. With slot 1 counting, a press on
            // locked slot 2 sends nothing and shows the popup, where gems are another way to open
            // it.
            if (!IsRewardSlotUnlocking())
                REQ_REWARD_PACKAGE_UNLOCK(static_cast<uint8_t>(slot->m_Index));
            else
                ShowPackagePopup(*slot);
            break;
        case PACKAGE_SLOT_STATE::E_UNLOCK_START:
            // In the tutorial, a press on a slot that is still counting does nothing, so no popup
            // covers the guide.
            if (!bTutorial) ShowPackagePopup(*slot);
            break;
        default: break;
    }
}

// ---- controls ----

void TPUIGroup_Main::StartOnlineMatch() {
    TPUIManager* ui = UI();
    if (!ui) return;
    // The friend window goes first, and the friend manager is told to drop its UI, so nothing of
    // it is left over the match screen.
    if (ui->FindUI(G::eTG_FRIEND)) {
        ui->DestroyUIGroup(G::eTG_FRIEND);
        if (FriendManager* friends = TINFO::friend_()) friends->ClearUI();
    }
    ui->HideUIGroup(G::eTG_MAIN, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    ui->HideUIGroup(G::eTG_TOPBAR, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    ui->GC_Collect();
    // The match group is added before it is made current, as the second call refers to it by its
    // id.
    ui->AddUIGroup(G::eTG_VS_RTPLAY);
    ui->SetCurrentUIGroup(G::eTG_VS_RTPLAY);
}

// Handles buttons that carry no value. The bottom menu is asked first and a button it takes goes
// no further; whatever has no case here is passed on to the base class.
void TPUIGroup_Main::OnClick(int32_t iButton) {
    // Home is the lobby's own (the lobby list) as well as the bottom menu's (its lit entry).
    if (static_cast<B>(iButton) != B::eBTC_MAINS_HOME && m_BottomMenu.OnClick(iButton)) return;
    TPUIManager* ui = UI();
    // Each of these managers may be null, so the cases below test them before use.
    RTPlayManager* online = TINFO::RTPLAY();
    LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    ItemManager* items = Items();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_APPLICATION_QUIT: Popup(1100101, POPUP_CASE::ePC_APPLICATION_QUIT); return;
        case B::eBTC_MAINS_HOME:
            // The menu's return value is ignored: it only updates its lit entry, and the list
            // changes either way.
            m_BottomMenu.OnClick(iButton);
            SetMatchListType(L::E_LOBBY);
            return;
        case B::eBTC_MAINS_EVENT:
            // The event lobby opens from the league list here; on other lists the button has no
            // effect.
            if (m_CurrentMatchListType == L::E_LEAGUE) SetMatchListType(L::E_EVENT_LOBBY);
            return;
        case B::eBTC_MAINS_BACK:
            // Back goes to the league list from both event lists, so leaving the event match list
            // skips the event lobby.
            if (m_CurrentMatchListType == L::E_EVENT_LOBBY || m_CurrentMatchListType == L::E_EVENT)
                SetMatchListType(L::E_LEAGUE);
            return;
        case B::eBTC_MAINS_EVENT_LEAGUE_ENTER:
            // Entering needs the event lobby on screen and an event league in progress; otherwise
            // the click is dropped.
            if (m_CurrentMatchListType == L::E_EVENT_LOBBY && league && league->IsProgressEventLeague()) {
                league->SELECTED_EVENT_LEAGUE_TYPE(EVENT_LEAGUE_TYPE::E_CHALLENGE);
                SetMatchListType(L::E_EVENT);
            }
            return;
        case B::eBTC_MAINS_LOBBY: {
            if (m_CurrentMatchListType != L::E_LOBBY) return;
            const uint8_t selected = m_MainLobbyListUI.GetSelected();
            // The selected entry decides the list: 0 practice, 1 leagues, 2 events.
            if (selected == 0) {
                SetMatchListType(L::E_PRACTICS);
            } else if (selected == 1) {
                SetMatchListType(L::E_LEAGUE);
                const TAccountManager* account = TINFO::ACCOUNT();
                // A change of league level in either direction opens the up/down popup. Closing
                // that popup is what handles a rise.
                if (ui && account && account->LEAGUE_LEVEL_VAR() != 0) ui->PushUIEvent(E::eUE_LEAGUE_UPDOWN_POPUP_OPEN, 0);
            } else if (selected == 2) {
                SetMatchListType(L::E_EVENT_LOBBY);
            }
            return;
        }
        case B::eBTC_SHOP_BUY_PLAYERCARD:
            if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_SHOP_BUY_PLAYERCARD();
            return;
        case B::eBTC_OPEN_FREE_PACK:
        case B::eBTC_OPEN_WIN_PACK: {
            const int32_t index = static_cast<B>(iButton) == B::eBTC_OPEN_FREE_PACK ? ItemManager::kFreeSlotIndex
                                                                                     : ItemManager::kWinBallSlotIndex;
            const PACKAGE_SLOT_ITEM* slot = items ? items->GetPackgeSlotInfo(index) : nullptr;
            // A slot that is not open yet ignores the press; there is no message.
            if (slot && slot->m_State == PACKAGE_SLOT_STATE::E_OPEN) OpenPackage(*slot, false);
            return;
        }
        case B::eBTC_OPEN_AD_PACK: {
            AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
            // The manager is started afresh after its cool-down and before the uid is read, so the
            // test below sees its current state.
            if (ads && ads->CheckCoolTimeEnd()) ads->Initialize();
            if (ads && ads->ADS_REWARD_UID() != 0) {
                if (ui) ui->PushUIEvent(E::eUE_ADS_REWARD_POPUP_OPEN, 0);
            } else {
                // No advert reward is known yet, so the server is asked. ANS_ADS_REWARD_LIST then
                // opens the same popup as the branch above.
                REQ_ADS_REWARD_LIST();
            }
            return;
        }
        case B::eBTC_OPEN_REWARD_PACK_GEM: {
            // Number 0 means that no package popup is open, so there is nothing to pay for.
            if (m_SelectedPackageIndex == 0) return;
            // When the gems do not suffice, the shop popup appears and the package popup stays
            // open with its selection kept.
            if (!m_RewardPackagePopup.ENABLE_BUY()) {
                Popup(1100104, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
                return;
            }
            // The selection is a slot number while the lookup takes an index: number 3 reads index
            // 2.
            if (const PACKAGE_SLOT_ITEM* slot = items ? items->GetPackgeSlotInfo(m_SelectedPackageIndex - 1) : nullptr)
                OpenPackage(*slot, true);
            HidePackagePopup();
            return;
        }
        case B::eBTC_CLOSE_REWARD_PACK_POPUP: HidePackagePopup(); return;
        case B::eBTC_REWARD_PACK_VIEW_ADS: {
            const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
            if (ads && ads->IsViewNextAds()) {
                // Pauses the sound for the advert. RewardAdsClose and RewardAdsReward_DescTime
                // both resume it.
                if (auto* sound = dynamic_cast<SoundManager*>(TINFO::SOUND())) sound->OnPause();
                // The packet-wait look: the screen stays visible behind a spinner until the advert closes.
                if (TPU_LoadingGroup* loading = ui ? ui->LOADING_GROUP() : nullptr) loading->SetPacketWait();
                if (QrbAdsManager* video = TINFO::ads()) video->Show_RewardVideo(B::eBTC_REWARD_PACK_VIEW_ADS);
            } else {
                Popup(220, POPUP_CASE::ePC_SHOW_MESSAGE);
            }
            return;
        }
        case B::eBTC_PRACTICE_BATTING:
            if (!ui) return;
            ui->GC_Collect();
            ui->HideUIGroup(G::eTG_TOPBAR, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
            FadeOut(kFadeTime);
            // The match is not built here. OnUpdate waits for kFadeTime and raises
            // eUE_PRBATTING_BUILD_PLAYER_START, so the players are built after the fade has had
            // its time.
            PushUIEvent(E::eUE_PRBATTING_BUILD_PLAYER_FADE, ConvUIParam2Float(kFadeTime));
            return;
        case B::eBTC_TUTORIAL_START_PLAY:
            // Locked first, so that no second press can start the match again during the fade.
            SetLock(true);
            if (ui) ui->HideUIGroup(G::eTG_TOPBAR, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
            HideGuideStep(LobbyGuideOutlet::kMatchPlayStep);
            FadeOut(kFadeTime);
            PushUIEvent(E::eUE_TUT_PITCHER_BUILD_PLAYER_FADE, ConvUIParam2Float(kFadeTime));
            if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 0.5f);
            return;
        case B::eBTC_TUTORIAL_REWARD: REQ_TUTORIAL_END(); return;
        case B::eBTC_QRB9_RTPLAY_UI_START: {
            const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
            // Checked before anything changes: without a pitcher who can play, the lobby stays up
            // and only a message appears.
            if (!cards || !cards->IsEnabledCurrentPitcher()) {
                Popup(1101430, POPUP_CASE::ePC_SHOW_MESSAGE);
                return;
            }
            if (online) {
                online->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
                // List rows count from 0 and league levels from 1, so the first row gives level 1.
                // The level is read before StartOnlineMatch takes the lobby down.
                online->LEAGUE_LEVEL(static_cast<uint8_t>(m_MatchUpListUI.GetSelectedLeague() + 1));
            }
            StartOnlineMatch();
            return;
        }
        case B::eBTC_QRB9_RTPLAY_UI_EVENT_JOIN:
        case B::eBTC_QRB9_RTPLAY_UI_EVENT_REWARD: {
            const auto level = static_cast<uint8_t>(m_EventMatchUpListUI.GetSelectedLeague() + 1);
            if (league) league->SELECTED_EVENT_LEAGUE_ID(level);
            // The popup's join, restart and reward buttons read the level back from here, so it
            // must be set before the popup opens.
            if (online) online->EVENT_LEAGUE_LEVEL(level);
            if (ui) ui->PushUIEvent(E::eUE_EVENT_START_POPUP_OPEN, 0);
            return;
        }
        case B::eBTC_QRB9_RTPLAY_UI_EVENT_START:
            if (online) {
                // Marks the request as an event match; the normal start button sets eRGT_NORMAL in
                // the same place, so each start overwrites the type left by the last one.
                online->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_EVENT);
                online->EVENT_LEAGUE_LEVEL(static_cast<uint8_t>(m_EventMatchUpListUI.GetSelectedLeague() + 1));
            }
            StartOnlineMatch();
            return;
        case B::eBTC_QRB9_RTPLAY_UI_EVENT_INFO:
            if (league) league->SELECTED_EVENT_LEAGUE_ID(static_cast<uint8_t>(m_EventMatchUpListUI.GetSelectedLeague() + 1));
            if (ui) ui->PushUIEvent(E::eUE_EVENT_LEAGUE_INFO_POPUP_OPEN, 0);
            return;
        case B::eBTC_EVENT_REWARD_POPUP_CLOSE:
            if (ui) ui->PushUIEvent(E::eUE_EVENT_LEAGUE_INFO_POPUP_CLOSE, 0);
            return;
        case B::eBTC_EVENT_START_POPUP_CLOSE:
            if (ui) ui->PushUIEvent(E::eUE_EVENT_START_POPUP_CLOSE, 0);
            return;
        case B::eBTC_EVENT_START_POPUP_JOIN:
        case B::eBTC_EVENT_START_POPUP_RESTART:
            // Uses the level stored when the popup was opened, or 0 when there is no online play
            // manager.
            REQ_EVENT_CHALLENGE_JOIN(online ? online->EVENT_LEAGUE_LEVEL() : 0);
            return;
        case B::eBTC_EVENT_START_POPUP_REWARD: {
            if (!items) return;
            OPEN_PACKAGE_INFO info;
            info.m_bRecvData = true;
            // A reward left from the last event league is claimed before one from the current run;
            // the two differ in request type and in where the clear level is found.
            const LAST_EVENT_LEAGUE_REWARD_INFO* last = league ? league->GetEventLeagueRewardInfo() : nullptr;
            std::uint8_t clearLevel = 0;
            if (last) {
                info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_LAST_EVENT_REWARD;
                info.m_IDValue = last->m_LeagueID;
                clearLevel = last->m_ClearLevel;
            } else {
                info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_EVENT_CHALLENGE;
                info.m_IDValue = online ? online->EVENT_LEAGUE_LEVEL() : 0;
                const CHALLENGE_LEAGUE_DATA* record = league ? league->GetChallengeLeagueData(info.m_IDValue) : nullptr;
                clearLevel = record ? record->m_ClearLevel : 0;
            }
            // A run's reward is one of the ten of its row, for 1 to 10 wins; any other clear level
            // names none, and the claim is not sent.
            if (clearLevel < 1 || clearLevel > kEventRewardCount) {
                LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED,
                                        Format("An event run of {0} wins has no reward to claim; nothing is sent", clearLevel));
                return;
            }
            items->AddOpenPackage(info);
            if (ui) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
            return;
        }
        // The three answers are sent as 2 for yes, 1 for no and 0 for later. ANS_MARKET_REVIEW
        // opens the store page when the server returns 2.
        case B::eBTC_REVIEW_POPUP_YES: REQ_MARKET_REVIEW(2); return;
        case B::eBTC_REVIEW_POPUP_NO: REQ_MARKET_REVIEW(1); return;
        case B::eBTC_REVIEW_POPUP_LATER: REQ_MARKET_REVIEW(0); return;
        case B::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE: {
            if (ui) ui->PushUIEvent(E::eUE_LEAGUE_UPDOWN_POPUP_CLOSE, 0);
            const TAccountManager* account = TINFO::ACCOUNT();
            // Scrolls to the player's own league, turning the level into a row: level 4 is row 3.
            // Without an account it is row 0.
            m_MatchUpListUI.ForceSelect((account ? account->LEAUGE_LEVEL() : 1) - 1, kLeagueScrollSeconds);
            const ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
            // The league-up offers are requested only after a rise, not a fall, and only when they
            // have not been received yet.
            if (account && account->LEAGUE_LEVEL_VAR() > 0 && shop && !shop->IS_RECV_LEAGUE_UP_ITEM())
                if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_LEAGUE_UP);
            return;
        }
        // Taken here with no effect, so that the base class does not see it.
        case B::eBTC_LOGO_FADE_IN: return;
        default: TPUIGroup::OnClick(iButton); return;
    }
}

// Handles buttons that carry a value, which is a row or slot index counted from 0.
void TPUIGroup_Main::OnClick(int32_t iButton, int32_t iValue) {
    TPUIManager* ui = UI();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_QRB9_RTPLAY_UI_LEAGUE_INFO:
            // The popup takes the league level, so row 0 opens level 1.
            if (ui) ui->OpenLeagueGradePopup(G::eTG_LEAGUE_INFO, iValue + 1);
            return;
        case B::eBTC_QRB9_RTPLAY_UI_LEAGUE_GUIDE: {
            LeagueInfoManager* info = TINFO::league_info();
            // Levels above the highest league, and levels that open no system, have nothing to
            // show, so the popup is not opened.
            if (!ui || !info || iValue + 1 > info->MaxLegueLevel() || !info->IsAnySystemOpen(iValue + 1)) return;
            ui->OpenLeagueGradePopup(G::eTG_LEAGUE_SYSTEM_OPEN_INFO, iValue + 1);
            return;
        }
        case B::eBTC_OPEN_REWARD_PACK: RewardSlotPress(iValue, false); return;
        case B::eBTC_TUTORIAL_OPEN_PACK:
            // The guide hears of the click first, because RewardSlotPress may hide the guide step
            // when the slot is already open.
            if (LobbyGuideOutlet* guide = Guide()) guide->Setp1_OepnBTClick();
            RewardSlotPress(iValue, true);
            return;
        default: TPUIGroup::OnClick(iButton, iValue); return;
    }
}

// ---- events ----

void TPUIGroup_Main::CheckMainStatusForFriend() {
    NetworkClient* client = TINFO::NET_CLIENT();
    // The shop and friend checks are made only while connected to a game channel; on another
    // server nothing is sent.
    if (!client || client->SERVER_TYPE() != NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL) return;
    if (const ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER()) {
        // At most one shop list is requested per call. The daily list comes first, and the event
        // list is asked for only once the daily one has arrived.
        if (!shop->IS_RECV())
            client->REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_DAILY);
        else if (!shop->IS_RECV_EVENT_ITEM())
            client->REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE::E_EVENT);
    }
    if (FriendManager* friends = TINFO::friend_()) friends->CheckFriendStatus(false);
}

void TPUIGroup_Main::BuildLocalMatch(TMatch* match, int32_t matchPlayerType) {
    // The match is null when there is no match manager or it could not add one, and then nothing
    // is built.
    if (!match) return;
    // AwayParam sets the director-play type. The practice or tutorial type is sent here, before
    // the modules are prepared and the players built.
    match->SendParameter(IPARAM_TYPE::eIPT_TPMATCHPLAYER_TYPE, matchPlayerType);
    match->PrepareModule(TINFO::PMANAGER());
    match->BuildPlayer();
    if (TPUIManager* ui = UI()) ui->SetActiveBG(false);
}

// Receives the follow-up events that OnUpdate raises after a wait, and those pushed directly, and
// carries out the step they announce.
void TPUIGroup_Main::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    TPUIManager* ui = UI();
    switch (eEvent) {
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            if (Transform* root = ROOT()) root->gameObject()->SetActive(false);
            // Passes the event on to the UI manager once the root is hidden, with the group id
            // still in its parameter.
            if (ui) ui->PushUIEvent(eEvent, uiParam);
            m_RewardPackagePopup.Destory();
            return;
        case E::eUE_UI_CHECK_MAIN_STATUS_FOR_FRIEND: CheckMainStatusForFriend(); return;
        case E::eUE_PAGE_CHANGE_COMPLETE: SetLock(false); return;
        case E::eUE_UI_INITIALIZE_END: InitializeEnd(); return;
        // A closed package changes the slots, so the row is filled again; after an advert reward
        // the advert package alone is refreshed.
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN: m_RewardPackage.FillData(); return;
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_ADS_REWARD: m_RewardPackage.FillData_ADPackage(); return;
        case E::eUE_PRBATTING_BUILD_PLAYER_START:
            BuildLocalMatch(CreateMatch4Away(kBattingPracticeTeamUID),
                            static_cast<int32_t>(TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER));
            return;
        case E::eUE_TUT_PITCHER_BUILD_PLAYER_START:
            BuildLocalMatch(CreateMatch4TutorialAway(kTutorialPitcherTeamUID),
                            static_cast<int32_t>(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER));
            // The tutorial match replaces the lobby, so the lobby hides itself and reports that it
            // is finished.
            if (Transform* root = ROOT()) root->gameObject()->SetActive(false);
            // OnUpdate sent this group's id with the timed event, and that id is what the manager
            // needs here.
            if (ui) ui->PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, uiParam);
            return;
        default: return;
    }
}

void TPUIGroup_Main::OnUpdate() {
    // Android reports its back button as the Escape key.
    if (engine::Application::platform() == engine::RuntimePlatform::Android && engine::Input::GetKeyUp(engine::KeyCode::Escape))
        Popup(1100103, POPUP_CASE::ePC_APPLICATION_EXIT);
    if (engine::Text* internet = m_InternetState.get()) internet->text("");
    const uint32_t self = static_cast<uint32_t>(UI_GROUP());
    // Each waiting event holds its delay as a float parameter. PassedTime gets that delay, the
    // event that should follow and its parameter, so a new timed step needs a case here and one in
    // OnUIEvent.
    switch (CUI_EVENT()) {
        case E::eUE_UI_HIDE_DESTROY_ACTION: PassedTime(GetUIParam2Float(), E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, self); break;
        case E::eUE_UI_CHECK_MAIN_STATUS_FOR_FRIEND_UPDATE:
            PassedTime(GetUIParam2Float(), E::eUE_UI_CHECK_MAIN_STATUS_FOR_FRIEND, 0);
            break;
        case E::eUE_PAGE_CHANGE: PassedTime(GetUIParam2Float(), E::eUE_PAGE_CHANGE_COMPLETE, 0); break;
        case E::eUE_UI_INITIALIZE: PassedTime(GetUIParam2Float(), E::eUE_UI_INITIALIZE_END, 0); break;
        case E::eUE_PRBATTING_BUILD_PLAYER_FADE: PassedTime(GetUIParam2Float(), E::eUE_PRBATTING_BUILD_PLAYER_START, 0); break;
        case E::eUE_TUT_PITCHER_BUILD_PLAYER_FADE:
            PassedTime(GetUIParam2Float(), E::eUE_TUT_PITCHER_BUILD_PLAYER_START, self);
            break;
        default: break;
    }
    // Unscaled time keeps the countdowns running at real speed even when the game's time scale is
    // changed or set to 0.
    m_StartTimer.TIME(m_StartTimer.TIME() + engine::Time::unscaledDeltaTime());
    if (LobbyGuideOutlet* guide = Guide(); guide && guide->CURRENT_STEP() == LobbyGuideOutlet::kOpenPackageStep) {
        const ItemManager* items = Items();
        const PACKAGE_SLOT_ITEM* slot = items && m_tuSlotItem >= 0 ? items->GetPackgeSlotInfo(m_tuSlotItem) : nullptr;
        // Shows the finger once the slot pressed in the tutorial has become open, which tells the
        // player to press it again.
        if (slot && slot->m_State == PACKAGE_SLOT_STATE::E_OPEN) guide->Step1_FingerActive();
    }
    // The timer must pass kTickSeconds before the slower updates run, which spares refreshing
    // every countdown in each frame.
    if (m_StartTimer.TIME() > kTickSeconds) Tick();
}

void TPUIGroup_Main::Tick() {
    ItemManager* items = Items();
    // True means the slots need a full refill. Otherwise only the remaining times are redrawn, in
    // the row and in the popup if one is open.
    if (items && items->CheckPackageSlotItems()) {
        m_RewardPackage.FillData();
    } else {
        m_RewardPackage.UpdateRemainTime();
        const PACKAGE_SLOT_ITEM* selected =
            items && m_SelectedPackageIndex != 0 ? items->GetPackgeSlotInfo(m_SelectedPackageIndex - 1) : nullptr;
        if (selected) m_RewardPackagePopup.UpdateRemainTime(*selected);
    }
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    // Only the event list on screen has its timer updated; with no event leagues there is nothing
    // to count.
    if (league && league->GetEventLeagueCount() > 0) {
        if (m_CurrentMatchListType == L::E_EVENT)
            m_EventMatchUpListUI.UpdateTimer();
        else if (m_CurrentMatchListType == L::E_EVENT_LOBBY)
            m_EventLeagueListUI.UpdateTimer();
    }
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    if (ads && ads->IsCoolTime() && ads->GetAdsRewardCoolTime() > 0.0f) m_RewardPackage.UpdateRemainTime_ADPackage();
    m_RewardPackage.ProductRemainTime();
    // Set to 0 rather than reduced by kTickSeconds, so time beyond the limit is dropped and ticks
    // lie slightly further apart than kTickSeconds.
    m_StartTimer.TIME(0.0f);
}

// ---- the advert adapter ----

void TPUIGroup_Main::RewardAdsClose() {
    // Undoes what the advert button set up: the spinner is stopped and the sound resumed.
    SetLock(false);
    if (QrbAdsManager* video = TINFO::ads()) video->SetDisable();
    if (TPU_LoadingGroup* loading = UI() ? UI()->LOADING_GROUP() : nullptr) loading->StopPacketWait();
    if (auto* sound = dynamic_cast<SoundManager*>(TINFO::SOUND())) sound->OnResume();
}

void TPUIGroup_Main::RewardAdsReward_DescTime() {
    // Must come before the request below, which sets the lock again until its answer arrives.
    SetLock(false);
    if (auto* sound = dynamic_cast<SoundManager*>(TINFO::SOUND())) sound->OnResume();
    // The package number chosen before the advert is still held, so the reduction goes to that
    // slot. If the popup was closed meanwhile, it is 0 and nothing is sent.
    if (m_SelectedPackageIndex != 0) REQ_REWARD_PACKAGE_REDUCTION(static_cast<uint8_t>(m_SelectedPackageIndex));
}

// ---- local matches ----

MATCH_PARAM TPUIGroup_Main::AwayParam(uint32_t opponentTeamUID, const std::string& homeName) {
    // Describes a local match against the computer: the player's team is the away side (the a
    // fields) and the computer's team the home side (the h fields).
    MATCH_PARAM param;
    param.matchUID = 0;
    param.matchLv = 1;
    param.ePlayInfoType = 6;
    param.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    param.eTBEType = TBE_TYPE::eTBET_ACTION;
    param.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    param.eEventMatchType = EVENT_MATCH_TYPE::E_NONE;
    param.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY;
    param.playInningCount = 0;
    // Without an account the away fields in this block keep the defaults of MATCH_PARAM.
    if (const SD_GAME_ACCOUNT_INFO* info = AccountInfo()) {
        param.aGameIndex = info->m_TeamDBKey;
        param.aTeamUID = info->m_TeamIndex;
        param.aTeamLogoID = info->m_EmblemNo;
        param.aTeamName = info->m_TeamName;
        param.aCountryCode = info->m_CountryCode;
        param.aLeagueLv = static_cast<uint8_t>(info->m_TeamLevel);
    }
    param.aTeamPUID = 0;
    param.aTeamControlType = 3;
    param.hGameIndex = 0;
    param.hTeamUID = opponentTeamUID;
    param.hTeamPUID = 0;
    // The sum is cut to one byte: opponent 1 gives logo 128, and opponent 129 gives 256, which
    // wraps to 0.
    param.hTeamLogoID = static_cast<uint8_t>(opponentTeamUID + 127u);
    param.hTeamControlType = 1;
    param.hCountryCode = 0;
    param.hLeagueLv = 1;
    param.hTeamName = homeName;
    return param;
}

// Adds the batting practice match, with the home name taken from ComputerTeamName. Returns null
// when no match could be added, which BuildLocalMatch accepts.
TMatch* TPUIGroup_Main::CreateMatch4Away(uint32_t opponentTeamUID) {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->AddMatch(AwayParam(opponentTeamUID, ComputerTeamName::DoubleBall())) : nullptr;
    if (match) match->PrepareModule(TINFO::PMANAGER());
    return match;
}

// Differs from CreateMatch4Away only in the fixed home name.
TMatch* TPUIGroup_Main::CreateMatch4TutorialAway(uint32_t opponentTeamUID) {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->AddMatch(AwayParam(opponentTeamUID, "Sharks")) : nullptr;
    if (match) match->PrepareModule(TINFO::PMANAGER());
    return match;
}

// ---- requests ----

bool TPUIGroup_Main::REQ_REWARD_PACKAGE_UNLOCK(uint8_t slotIndex) {
    PacketWriter* w = Prepare(PACKET_TYPE::R_REWARD_PACKAGE_UNLOCK);
    if (!w) return false;
    // Blocks further presses until the answer comes; OnProcessPacket releases the lock.
    SetLock(true);
    // The value is the slot number from 1 to 7, despite the parameter's name.
    w->Write(slotIndex);
    return w->PacketEnd();
}

bool TPUIGroup_Main::REQ_REWARD_PACKAGE_REDUCTION(uint8_t slotIndex) {
    PacketWriter* w = Prepare(PACKET_TYPE::R_REWARD_PACKAGE_REDUCTION);
    if (!w) return false;
    SetLock(true);
    w->Write(slotIndex);
    return w->PacketEnd();
}

// Has no fields: the packet type alone is the request, and the new step and any reward come with
// the answer.
bool TPUIGroup_Main::REQ_TUTORIAL_END() {
    PacketWriter* w = Prepare(PACKET_TYPE::R_TUTORIAL_END);
    if (!w) return false;
    SetLock(true);
    return w->PacketEnd();
}

bool TPUIGroup_Main::REQ_EVENT_CHALLENGE_JOIN(uint8_t eventLeagueID) {
    PacketWriter* w = Prepare(PACKET_TYPE::R_EVENT_CHALLENGE_JOIN);
    if (!w) return false;
    SetLock(true);
    w->Write(static_cast<uint8_t>(1));
    // The league id follows the fixed byte above; the order of the two writes is the packet's
    // layout.
    w->Write(eventLeagueID);
    return w->PacketEnd();
}

bool TPUIGroup_Main::REQ_MARKET_REVIEW(uint8_t answer) {
    // The popup closes on any answer, even when there is no client and nothing can be sent.
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_MARKET_REVIEW_CLOSE, 0);
    PacketWriter* w = Prepare(PACKET_TYPE::R_MARKET_REVIEW);
    if (!w) return false;
    SetLock(true);
    w->Write(answer);
    return w->PacketEnd();
}

// Sends an empty body. Its answer brings the reward uid, view count and cool-down, and opens the
// advert popup.
bool TPUIGroup_Main::REQ_ADS_REWARD_LIST() {
    PacketWriter* w = Prepare(PACKET_TYPE::R_ADS_REWARD_LIST);
    if (!w) return false;
    SetLock(true);
    return w->PacketEnd();
}

// ---- answers ----

void TPUIGroup_Main::ShowFailure(uint32_t stringID, const std::string& result) {
    std::string text;
    if (stringID == kReductionFailureStringID) {
        // Here the result is appended to the text: a result of 3 ends it with "No.3".
        text = Format("{0}. No.{1}", NMStringTBL::GetString(stringID), result);
    } else {
        const std::string format = NMStringTBL::GetString(stringID);
        // The other texts are formats that take the result. If formatting fails, the raw text is
        // shown with the result after it, so "Failed" with result 3 becomes "Failed (3)".
        if (!TryFormat(text, format, result)) text = format + " (" + result + ")";
    }
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
}

// Takes the lobby's six answers and returns true for them, even when the body was broken, since
// the packet has been dealt with. Any other type returns false and is left to someone else.
bool TPUIGroup_Main::OnProcessPacket(PACKET_TYPE ePacketType) {
    using P = PACKET_TYPE;
    // Pairs the method that reads an answer with the text shown when its body cannot be read, so
    // one try block serves all six.
    struct Reader {
        void (TPUIGroup_Main::*read)(PacketReader&);
        uint32_t failureStringID;
    };
    Reader reader{};
    switch (ePacketType) {
        case P::A_REWARD_PACKAGE_UNLOCK: reader = {&TPUIGroup_Main::ANS_REWARD_PACKAGE_UNLOCK, 1101390}; break;
        case P::A_REWARD_PACKAGE_REDUCTION: reader = {&TPUIGroup_Main::ANS_REWARD_PACKAGE_REDUCTION, 1101423}; break;
        case P::A_TUTORIAL_END: reader = {&TPUIGroup_Main::ANS_TUTORIAL_END, 1101391}; break;
        case P::A_EVENT_CHALLENGE_JOIN: reader = {&TPUIGroup_Main::ANS_EVENT_CHALLENGE_JOIN, 1101392}; break;
        case P::A_MARKET_REVIEW: reader = {&TPUIGroup_Main::ANS_MARKET_REVIEW, kMarketReviewStringID}; break;
        case P::A_ADS_REWARD_LIST: reader = {&TPUIGroup_Main::ANS_ADS_REWARD_LIST, 1101394}; break;
        default: return false;
    }
    // Released before the body is read, so an exception from a bad body cannot leave the screen
    // locked.
    SetLock(false);
    PacketReader* r = NetworkClient::READER();
    try {
        (this->*reader.read)(*r);
    } catch (const PacketReadError& error) {
        // A body that is not the answer it names: the lobby stays as it was.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("{0}: {1}", Enum<P>::ToString(ePacketType), error.what()));
        // A dash stands in for the result number, as a body that failed to read gives none to rely
        // on.
        ShowFailure(reader.failureStringID, "-");
        // ANS_EVENT_CHALLENGE_JOIN closes this popup at its end, which an exception from Read
        // skips, so it is closed here instead.
        if (ePacketType == P::A_EVENT_CHALLENGE_JOIN)
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_EVENT_START_POPUP_CLOSE, 0);
    }
    return true;
}

void TPUIGroup_Main::ANS_REWARD_PACKAGE_UNLOCK(PacketReader& r) {
    const RewardPackageUnlockAnswer a = RewardPackageUnlockAnswer::Read(r);
    if (a.m_Result != 0) {
        ShowFailure(1101390, std::to_string(a.m_Result));
        return;
    }
    // A negative time is raised to 0 before the cast; -5 would otherwise become 4294967291
    // seconds.
    if (ItemManager* items = Items())
        items->SetRewardPackageSlotState(a.m_SlotIndex, a.m_State, 0, static_cast<uint32_t>(std::max(a.m_RemainSec, 0)));
    m_RewardPackage.FillData();
}

void TPUIGroup_Main::ANS_REWARD_PACKAGE_REDUCTION(PacketReader& r) {
    const RewardPackageReductionAnswer a = RewardPackageReductionAnswer::Read(r);
    if (a.m_Result != 0) {
        ShowFailure(1101423, std::to_string(a.m_Result));
        return;
    }
    ItemManager* items = Items();
    if (!items) return;
    // Like the unlock answer, but with the reduction passed along. The slot must be updated before
    // the row and the popup are filled from it.
    items->SetRewardPackageSlotState(a.m_SlotIndex, a.m_State, a.m_Reduction, static_cast<uint32_t>(std::max(a.m_RemainSec, 0)));
    m_RewardPackage.FillData();
    // The answer names the slot by number, the lookup by index: number 4 reads index 3.
    const PACKAGE_SLOT_ITEM* slot = items->GetPackgeSlotInfo(a.m_SlotIndex - 1);
    // If the reduction has opened the slot, there is no time left to shorten and the popup closes.
    // If not, it is filled again with the new time.
    if (slot && slot->m_State == PACKAGE_SLOT_STATE::E_OPEN)
        HidePackagePopup();
    else if (slot)
        m_RewardPackagePopup.FillData(*slot);
}

void TPUIGroup_Main::ANS_TUTORIAL_END(PacketReader& r) {
    const TutorialEndAnswer a = TutorialEndAnswer::Read(r);
    if (a.m_Result != 0) {
        ShowFailure(1101391, std::to_string(a.m_Result));
        return;
    }
    // Stored in the account, from which TutorialStep reads it, so the next opening of the lobby
    // follows the new step.
    if (SD_GAME_ACCOUNT_INFO* info = AccountInfo()) info->m_TutorialStep = a.m_TutorialStep;
    if (a.m_SlotNumber != 0) {
        // InsertRewardPackage takes an index, so slot number 2 goes in as 1. Number 0 means no
        // package and is kept out by the test above, as it would give -1.
        if (ItemManager* items = Items()) items->InsertRewardPackage(a.m_SlotNumber - 1, a.m_State, a.m_ItemID, a.m_ItemLv);
        m_RewardPackage.FillData();
    }
    // Sent whether or not a package came with the answer, because the tutorial ends either way.
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_TUTORIAL_FINISH, 0);
    // Starts the music that InitializeEnd held back during the tutorial.
    if (SoundOutlet* sound = TINFO::SOUND()) sound->PlayBGM();
}

void TPUIGroup_Main::ANS_EVENT_CHALLENGE_JOIN(PacketReader& r) {
    const EventChallengeJoinAnswer a = EventChallengeJoinAnswer::Read(r);
    TPUIManager* ui = UI();
    if (a.m_Result != 0) {
        ShowFailure(1101392, std::to_string(a.m_Result));
    } else {
        // The server sends the new balance, not the price, so it replaces the old value.
        if (SD_GAME_ACCOUNT_INFO* info = AccountInfo()) info->m_Cash = a.m_Cash;
        if (LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER()) league->AddChallengeLeagueData(a.m_League);
        // Drawn after the league record is added, so the list shows the run just joined.
        m_EventMatchUpListUI.RefreshData();
        if (ui) ui->RefreshTopbarData();
    }
    // Reached on success and on refusal alike, so the start popup does not stay open over the
    // failure message.
    if (ui) ui->PushUIEvent(E::eUE_EVENT_START_POPUP_CLOSE, 0);
}

void TPUIGroup_Main::ANS_MARKET_REVIEW(PacketReader& r) {
    const MarketReviewAnswer a = MarketReviewAnswer::Read(r);
    if (a.m_Result != 0) {
        ShowFailure(kMarketReviewStringID, std::to_string(a.m_Result));
        return;
    }
    if (SD_GAME_ACCOUNT_INFO* info = AccountInfo()) {
        info->m_MarketReview = a.m_MarketReview;
        // The balance is stored before the top bar is refreshed below, which would otherwise still
        // show the old cash.
        info->m_Cash = a.m_Cash;
    }
    TPUIManager* ui = UI();
    if (ui) ui->RefreshTopbarData();
    // A review answer of 2 opens the store page (its address is a setting; none opens nothing).
    if (a.m_MarketReview == 2) {
        const std::string store = SdkSettings::StoreUrl();
        if (!store.empty()) engine::Application::OpenURL(store);
    }
}

void TPUIGroup_Main::ANS_ADS_REWARD_LIST(PacketReader& r) {
    const AdsRewardListAnswer a = AdsRewardListAnswer::Read(r);
    if (a.m_Result != 0) {
        ShowFailure(1101394, std::to_string(a.m_Result));
        return;
    }
    // The advert state is stored before the popup event is pushed, so the popup opens on the
    // values just received. A refused request returns above and opens nothing.
    if (AdsManager* ads = R27_GLOBAL::ADS_MANAGER()) ads->SetRewardState(a.m_RewardUID, a.m_ViewCount, a.m_CoolTimeSec);
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_ADS_REWARD_POPUP_OPEN, 0);
}

}  // namespace ballpark
