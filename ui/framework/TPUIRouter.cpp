// The UI manager's screen flow: what its UI events, presses, match states and packets do to the
// registry, the current group and the match; the clearing operations; the tutorial match start.
//
// Face capture is the customisation system's (TINFO::PHOTO_OUTLET()): the photo rows switch its
// face camera on, and the rows that end a pass switch it off and destroy the pass's photo models.
// The cut-scene presses (280, 281) are the scene host's, which hands them to the timeline director
// above this layer. A screen whose class is not built is logged by the registry and the current
// group stays.
#include <any>
#include <cstdint>

#include "data/FriendManager.h"
#include "data/FriendMessageOutlet.h"
#include "data/ItemManager.h"
#include "data/LeagueInfoManager.h"
#include "data/ShopProductManager.h"
#include "engine/log/Verbose.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/DBManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "match/framework/CrowdOutlet.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TimeScaleManager.h"
#include "match/realtime/RTPlayManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/SingularMgr.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/framework/LeagueGradePopupOutlet.h"
#include "ui/framework/FriendBattleHopOutlet.h"
#include "ui/framework/OptionScreenOutlet.h"
#include "ui/framework/PlayerDetailOutlet.h"
#include "ui/framework/PlayerPhotoOutlet.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/MainLobbyOutlet.h"
#include "ui/framework/TopbarOutlet.h"
#include "ui/framework/UIViewCameraOutlet.h"

namespace ballpark {

namespace {

using G = TPUI_GROUP;
using E = UI_EVENT;
using B = BTC_TYPE;
// Turns UI events, button presses, match states and packets into changes of screens, the current
// group and the match. Work enters through OnUIEvent, OnClick, OnEnterModule and OnProcessPacket,
// and whatever has no row of its own in the press, state and packet routes goes on to the current
// group. Presses often queue an event, which the manager's next pass over the queue carries out.
// One remembered group id, m_PrevUIGroupType, links the opening of a popup with the return from
// it, so the current group must be remembered before the popup becomes current.
constexpr auto kHideDestroy = TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION;
// With this action an open group is shown again; a missing one is built by FindAndAddUIGroup.
constexpr auto kShowCreate = TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE;
// The team screen's line-up page (its first: the fielders on their positions and the batting order).
constexpr uint8_t kTeamInfoLineUpPage = 0;
// These three ranks lie above every sibling index in the registry table, whose highest is 2001.
// Their order matters: top bar 10000, player detail popup 10001, then popups raised by OnTop at
// 10005.
constexpr int32_t kTopbarSibling = 10000;
constexpr int32_t kOnTopSibling = 10005;
constexpr int32_t kDetailPopupSibling = 10001;

// Clears the match and the realtime play state together, so that neither outlives the other. Each
// is skipped when its manager does not exist.
void DestroyCurrentMatch() {
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER()) matches->DestoryCurrMatch();
    if (RTPlayManager* rtplay = TINFO::RTPLAY()) rtplay->Clear();
}

// Stops each sound type in turn, from 0 up to but not including eST_MAX.
void StopAllSounds() {
    SoundOutlet* sound = TINFO::SOUND();
    if (!sound) return;
    for (int i = 0; i < static_cast<int>(SOUND_TYPE::eST_MAX); ++i) sound->Stop(static_cast<SOUND_TYPE>(i), 0.0f);
}

void NormalTimeScale() {
    if (TimeScaleManager* timeScale = TINFO::TIME_SCALE()) timeScale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
}

// The local save keeps the table id of the home uniform the team wears (0 with none), once the
// photos of a team are made; without the user's own database open (none, or the device's account
// database that a re-login opened while the photos were made) there is nothing to keep it in.
void SaveUniform() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!db || !db->IsOpen() || db->OpenPath() != db->GameDBFile() || !items) return;
    db->UpdateLocalSaveForUniformID(items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_HOME));
}

// Starts a photo pass; the photo rows call it before RequestPhotos, so the camera is on when the
// request goes out. EndFaceCapture is its counterpart.
void FaceCameraOn() {
    if (PlayerPhotoOutlet* photos = TINFO::PHOTO_OUTLET()) photos->SetACtiveFaceCamera(true);
}

// Ends a photo pass and drops its models. The pack-closing routes call it too, since the pack
// screen can have started a pass for new players.
void EndFaceCapture() {
    if (PlayerPhotoOutlet* photos = TINFO::PHOTO_OUTLET()) {
        photos->SetACtiveFaceCamera(false);
        photos->DestroyFaceObj();
    }
}

// Empties the account state first and then opens the account database, so the new sign-in starts
// without the old member's data. Shared by ReconnectFail and ReLoginProcess.
void ReopenAccount() {
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        account->Clear();
        account->OpenAccountDB();
    }
}

}  // namespace

// ---- the short forms of the routing tables ----

void TPUIManager::CloseGroup(TPUI_GROUP eGroup) { HideUIGroup(eGroup, kHideDestroy); }

void TPUIManager::OpenGroup(TPUI_GROUP eGroup) { FindAndAddUIGroup(eGroup, kShowCreate); }

// If the screen cannot be built, SetCurrentUIGroup logs the missing group and the earlier current
// group stays.
void TPUIManager::OpenAndCurrent(TPUI_GROUP eGroup) {
    OpenGroup(eGroup);
    SetCurrentUIGroup(eGroup);
}

// The grade is handed over after opening because the popup does not exist before. If the popup
// could not be built, the cast gives null and the grade is dropped.
void TPUIManager::OpenLeagueGradePopup(TPUI_GROUP eGroup, int32_t grade) {
    OpenAndCurrent(eGroup);
    if (auto* popup = dynamic_cast<LeagueGradePopupOutlet*>(FindUIGroup(eGroup))) popup->SetTargetGrade(grade);
}

// Finishes a change of lobby screen: makes the group current and lifts the top bar back above it.
// The bar is looked up first because SetSiblingIndex logs an error for a missing group.
void TPUIManager::LobbyTail(TPUI_GROUP eGroup) {
    SetCurrentUIGroup(eGroup);
    if (FindUIGroup(G::eTG_TOPBAR)) SetSiblingIndex(G::eTG_TOPBAR, kTopbarSibling);
}

// Holds a single id, not a stack: a second popup that remembers overwrites the first. With no
// current group the older id stays.
void TPUIManager::RememberCurrent() {
    if (m_CurrentUIGroup) m_PrevUIGroupType = m_CurrentUIGroup->UI_GROUP();
}

// Does not open anything. The remembered group must still be in the registry, or an error is
// logged and the current group stays.
void TPUIManager::ReturnToPrevious() { SetCurrentUIGroup(m_PrevUIGroupType); }

// Calls the group straight away, past the queue and whether or not it is current; a missing group
// drops the event.
void TPUIManager::DirectUIEvent(TPUI_GROUP eGroup, UI_EVENT eEvent, uint32_t uiParam) {
    if (TPUIGroup* group = FindUIGroup(eGroup)) group->OnUIEvent(eEvent, uiParam);
}

// Both groups are opened before LobbyTail, which needs the lobby in the registry to make it
// current and the bar there to raise it.
void TPUIManager::OpenMainWithTopbar() {
    OpenGroup(G::eTG_MAIN);
    OpenGroup(G::eTG_TOPBAR);
    LobbyTail(G::eTG_MAIN);
}

// ---- UI events ----

void TPUIManager::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    // Rows run one after another from ProcessUIEvent. A row that calls OnUIEvent itself runs the
    // other row at once, while PushUIEvent puts it behind the events already waiting. CloseGroup
    // asks the group to hide and be destroyed; the registry slot is emptied by the
    // eUE_UI_HIDE_DESTROY_ACTION_COMPLETE row or by a direct DestroyUIGroup. Events without a row
    // are dropped.
    switch (eEvent) {
        case E::eUE_SHOW_MAINS_SHOP:
            CloseGroup(G::eTG_MAIN);
            OpenAndCurrent(G::eTG_SHOP);
            break;
        case E::eUE_SHOW_MAINS_TEAMINFO:
        case E::eUE_MAIN_TO_TEAMINFO:
            CloseGroup(G::eTG_MAIN);
            OpenGroup(G::eTG_TEAM_INFO);
            LobbyTail(G::eTG_TEAM_INFO);
            break;
        case E::eUE_SHOW_SHOP_TO_TEAMINFO:
            CloseGroup(G::eTG_SHOP);
            OpenGroup(G::eTG_TEAM_INFO);
            LobbyTail(G::eTG_TEAM_INFO);
            break;
        case E::eUE_SHOW_FRIEND_TO_TEAMINFO:
            CloseGroup(G::eTG_FRIEND);
            CloseGroup(G::eTG_MAIN);
            OpenGroup(G::eTG_TEAM_INFO);
            LobbyTail(G::eTG_TEAM_INFO);
            break;
        case E::eUE_SHOW_TOPBAR_BUY_GOLD:
            // The top bar lies over several screens, so whichever one is current is closed.
            // OnClick does not queue this event while the shop is current; it scrolls the shop
            // instead.
            if (m_CurrentUIGroup) CloseGroup(m_CurrentUIGroup->UI_GROUP());
            OpenAndCurrent(G::eTG_SHOP);
            break;
        case E::eUE_SHOW_TEAM_INFO_TEAMCARD_NOT_GOLE:
            CloseGroup(G::eTG_TEAM_INFO);
            CloseGroup(G::eTG_PLAYER_DETIAL);
            OpenAndCurrent(G::eTG_SHOP);
            break;
        case E::eUE_SHOW_FRIEND_TO_SHOP:
            CloseGroup(G::eTG_FRIEND);
            // Run directly, so the lobby closes and the shop opens in the same call that closes
            // the friend screen.
            OnUIEvent(E::eUE_SHOW_MAINS_SHOP, uiParam);
            break;
        case E::eUE_SHOW_FRIEND_TO_MAIN:
            CloseGroup(G::eTG_FRIEND);
            OpenAndCurrent(G::eTG_MAIN);
            ShowLoadingGroup(false);
            break;
        // Here uiParam is the id of the group whose hide action has ended; HideAndDestory checks
        // its range before using it.
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE: HideAndDestory(eEvent, uiParam); break;
        case E::eUE_ADVENCE_SETTING_OPEN:
            CloseGroup(G::eTG_LOGO);
            OpenAndCurrent(G::eTG_ADVENCE_SETTING);
            break;
        case E::eUE_TUTORIAL_BATTER_START: StartTutorialBatter(); break;
        case E::eUE_ACCOUNT_CREATE_VIEW:
            CloseGroup(G::eTG_LOGO);
            OpenAndCurrent(G::eTG_CREATE_TEAM);
            break;
        case E::eUE_LOGO_TEAM_CREATE_VIEW:
            // Has to run at once, not through the queue: the command below goes to the current
            // group, which must already be the team creation screen.
            OnUIEvent(E::eUE_ACCOUNT_CREATE_VIEW, uiParam);
            ExecuteUICommand(TPUI_COMMAND::eTUC_TEAMCREATE_TEAM_INFO);
            break;
        case E::eUI_OPTION_GAMEPOT_PUSH_REUSLT:
        case E::eUI_OPTION_GAMEPOT_NIGHT_PUSH_RESULT:
            // A push setting result that arrives when the options screen is not current is dropped
            // by the cast.
            if (auto* options = dynamic_cast<OptionScreenOutlet*>(m_CurrentUIGroup))
                options->GamePotPushSuccess(static_cast<int32_t>(uiParam));
            break;
        case E::eUE_SETTING_CLOSE:
            if (CrowdOutlet* crowd = TINFO::CROWD_OUTLET()) crowd->ReApplyVisualData();
            CloseGroup(G::eTG_OPTION);
            ReturnToPrevious();
            // ReturnToPrevious does not reset m_PrevUIGroupType, so it still tells here which
            // screen the options were opened from. The friend screen is then told to carry on as
            // if its own show had just finished.
            if (m_PrevUIGroupType == G::eTG_FRIEND && m_CurrentUIGroup)
                m_CurrentUIGroup->PushUIEvent(E::eUE_UI_FRIEND_SHOW_HIDE_COMPLETE, 0);
            break;
        case E::eUE_TEAM_LINEUP_CLOSE:
            CloseGroup(G::eTG_TEAM_INFO);
            OpenGroup(G::eTG_MAIN);
            LobbyTail(G::eTG_MAIN);
            break;
        case E::eUE_TEAM_CREATE_MAKE_IMAGE_START:
            // The loading group goes up before the photos are requested and covers the screen
            // while they are made. The eUE_TEAM_CREATE_COMPLETE row takes it down and ends the
            // capture.
            ShowLoadingGroup(true);
            m_LoadingGroup->SetBGColor("000000");
            m_LoadingGroup->SetText(NMStringTBL::GetString(kTeamPhotoStringID));
            FaceCameraOn();
            RequestPhotos(kPhotoMakeTeam);
            break;
        case E::eUE_TEAM_CREATE_COMPLETE:
            ShowLoadingGroup(false);
            if (m_ViewCamera) m_ViewCamera->SetUIViewCameraActive(false);
            // The capture ends before the uniform is saved and the screens change, so no photo
            // model is left behind once the lobby opens.
            EndFaceCapture();
            SaveUniform();
            CloseGroup(G::eTG_CREATE_TEAM);
            OpenAndCurrent(G::eTG_MAIN);
            OpenGroup(G::eTG_TOPBAR);
            break;
        case E::eUE_MAKE_PHOTO_FOR_LOGO_START:
            FaceCameraOn();
            RequestPhotos(kPhotoMakeLogo);
            break;
        case E::eUE_MAKE_PHOTO_FOR_LOGO_END:
            EndFaceCapture();
            SaveUniform();
            // Queued instead of called. ProcessUIEvent loops until the queue is empty, so the
            // lobby still opens in the same pass, after any events already waiting.
            PushUIEvent(E::eUE_LOGO_2_MAIN, 0);
            break;
        case E::eUE_LOGO_2_MAIN:
            CloseGroup(G::eTG_LOGO);
            OpenAndCurrent(G::eTG_MAIN);
            OpenGroup(G::eTG_TOPBAR);
            break;
        case E::eUE_MARKET_REVIEW_OPEN:
            CloseGroup(G::eTG_LEAGUE_SYSTEM_OPEN_INFO);
            OpenGroup(G::eTG_REVIEW_POPUP);
            break;
        case E::eUE_MARKET_REVIEW_CLOSE: CloseGroup(G::eTG_REVIEW_POPUP); break;
        case E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO:
            // The sign-in's wait for the member's photo runs on the title.
            if (TPUIGroup* title = FindUIGroup(G::eTG_LOGO)) title->PushUIEvent(eEvent, uiParam);
            break;
        case E::eUE_RECONNECT_FAIL: ReconnectFail(); break;
        case E::eUE_RE_LOGIN: ReLoginProcess(); break;
        // Destroyed at once, with no hide action.
        case E::eUE_TOPBAR_DESTORY: DestroyUIGroup(G::eTG_TOPBAR); break;
        case E::eUE_TOPBAR_GET_GOLD:
        case E::eUE_TOPBAR_GET_GEM:
            // One animation call serves both events: gold passes true and gem passes false.
            if (TopbarOutlet* topbar = TOPBAR()) topbar->PlayGetGoldAni(eEvent == E::eUE_TOPBAR_GET_GOLD);
            break;
        case E::eUE_QRB9_DIRECTOR_MATCH_START:
            CloseGroup(G::eTG_VS_AI);
            OpenAndCurrent(G::eTG_QRB9_DIRECTOR_INGAME);
            break;
        case E::eUE_QRB9_DIRECTOR_FORCE_EXIT:
            // The match goes first, then whichever screen is current is destroyed without a hide
            // action, and the play-against-AI screen opens again.
            DestroyCurrentMatch();
            if (m_CurrentUIGroup) DestroyUIGroup(m_CurrentUIGroup->UI_GROUP());
            OpenAndCurrent(G::eTG_VS_AI);
            break;
        case E::eUE_QRB9_REPLAY_MATCH_START:
            CloseGroup(G::eTG_VS_AI);
            OpenAndCurrent(G::eTG_QRB9_REPLAY_INGAME);
            break;
        // The numbers in these rows are steps of the lobby guide. They are not consecutive: after
        // 3 the next entry is 10 and then 16; the steps in between are reached through
        // eUE_TUTORIAL_NEXT_STEP.
        case E::eUE_TUTORIAL_START: OpenTutorialGuide(0); break;
        case E::eUE_TUTORIAL_OPEN_PACKAGE: OpenTutorialGuide(1); break;
        case E::eUE_TUTORIAL_GO_TEAMINFO: OpenTutorialGuide(2); break;
        case E::eUE_TUTORIAL_CHANGE_PLAYER: OpenTutorialGuide(3); break;
        case E::eUE_TUTORIAL_UPGRADE_PLAYER: OpenTutorialGuide(10); break;
        case E::eUE_TUTORIAL_REWARD: OpenTutorialGuide(16); break;
        case E::eUE_TUTORIAL_FINISH:
            // Destroy is called on the guide but the pointer is kept, so a later OpenTutorialGuide
            // can initialize the same object again.
            if (m_TutorialGuide) m_TutorialGuide->Destroy();
            Full_GC_Collect();
            break;
        case E::eUE_TUTORIAL_NEXT_STEP:
            if (m_TutorialGuide) m_TutorialGuide->NextStep();
            break;
        case E::eUE_EVENT_LEAGUE_INFO_POPUP_OPEN:
            // Opened on top without becoming current, so presses that have no row of their own
            // still go to the screen beneath. The close row therefore has no current group to
            // restore.
            OpenGroup(G::eTG_EVENT_REWARD);
            OnTop(G::eTG_EVENT_REWARD);
            break;
        case E::eUE_EVENT_LEAGUE_INFO_POPUP_CLOSE: CloseGroup(G::eTG_EVENT_REWARD); break;
        case E::eUE_EVENT_START_POPUP_OPEN:
            OpenGroup(G::eTG_EVENT_START);
            OnTop(G::eTG_EVENT_START);
            break;
        case E::eUE_EVENT_START_POPUP_CLOSE: CloseGroup(G::eTG_EVENT_START); break;
        case E::eUE_LEAGUE_INFO_POPUP_CLOSE:
            CloseGroup(G::eTG_LEAGUE_INFO);
            OpenAndCurrent(G::eTG_MAIN);
            break;
        case E::eUE_LEAGUE_SYSTEM_INFO_POPUP_CLOSE:
            CloseGroup(G::eTG_LEAGUE_SYSTEM_OPEN_INFO);
            OpenAndCurrent(G::eTG_MAIN);
            break;
        case E::eUE_LEAGUE_UPDOWN_POPUP_OPEN:
            OpenGroup(G::eTG_LEGUE_UPDOWN_POPUP);
            OnTop(G::eTG_LEGUE_UPDOWN_POPUP);
            break;
        case E::eUE_LEAGUE_UPDOWN_POPUP_CLOSE:
            CloseGroup(G::eTG_LEGUE_UPDOWN_POPUP);
            // The new grade is reported before ClearLeagueLevelVar resets the account's league
            // change, and the check for a further league popup comes last, when this one is
            // already closing.
            if (SingularMgr* analytics = TINFO::singular()) analytics->Event_league(TINFO::BuildMatchGrade());
            if (TAccountManager* account = TINFO::ACCOUNT()) account->ClearLeagueLevelVar();
            if (LeagueInfoManager* leagues = TINFO::league_info()) leagues->CheckSystemPopup_For_LeageUPDown();
            break;
        case E::eUE_ACHIEVEMENT_POPUP_CLOSE:
            CloseGroup(G::eTG_ACHIEVEMENT_POPUP);
            ReturnToPrevious();
            break;
        case E::eUE_ADS_REWARD_POPUP_OPEN:
            // Must come before OpenAndCurrent; afterwards the popup itself would be remembered as
            // the screen to return to.
            RememberCurrent();
            OpenAndCurrent(G::eTG_ADS_REWARD_POPUP);
            OnTop(G::eTG_ADS_REWARD_POPUP);
            break;
        case E::eUE_ADS_REWARD_POPUP_CLOSE:
            CloseGroup(G::eTG_ADS_REWARD_POPUP);
            // Returns to the lobby by name rather than to the remembered group, and then gives the
            // lobby the same event it gets after an advert reward pack.
            SetCurrentUIGroup(G::eTG_MAIN);
            DirectUIEvent(G::eTG_MAIN, E::eUE_OPENED_PACKAGE_CLOSE_TO_ADS_REWARD, 0);
            break;
        case E::eUE_OPENED_PACKAGE_OPEN:
            // While the pack screen is up, a new opening waits in the item manager's queue; the
            // screen's destruction opens it (HideAndDestory).
            if (FindUIGroup(G::eTG_OPEN_PACK)) break;
            RememberCurrent();
            // The top bar is taken away for the time the pack is open. Each row that closes the
            // pack opens it again and then refreshes its figures.
            DestroyUIGroup(G::eTG_TOPBAR);
            OpenGroup(G::eTG_OPEN_PACK);
            // Raised before it is made current; SetCurrentUIGroup does not touch the drawing
            // order.
            OnTop(G::eTG_OPEN_PACK);
            SetCurrentUIGroup(G::eTG_OPEN_PACK);
            break;
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN:
            ClosePackTo(G::eTG_MAIN, E::eUE_OPENED_PACKAGE_CLOSE_TO_MAIN);
            // At this tutorial step the player is led on from the lobby to the team screen. The
            // page is set before the guide event is queued: m_PrevUIPage is 1 here, where the
            // line-up press sets 0.
            if (const TAccountManager* account = TINFO::ACCOUNT(); account && account->ACCOUNT_INFO().m_TutorialStep == kTutorialStepGoTeamInfo) {
                m_PrevUIPage = 1;
                PushUIEvent(E::eUE_TUTORIAL_GO_TEAMINFO, 0);
            }
            break;
        // The shop receives a list refresh in place of the close event, which the achievement and
        // advert popups get unchanged.
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_SHOP: ClosePackTo(G::eTG_SHOP, E::eUI_SHOP_REFRESH_LIST); break;
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_ACHIEVEMENT: ClosePackTo(G::eTG_ACHIEVEMENT_POPUP, eEvent); break;
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_ADS_REWARD: ClosePackTo(G::eTG_ADS_REWARD_POPUP, eEvent); break;
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_EXCEPTION:
            EndFaceCapture();
            CloseGroup(G::eTG_OPEN_PACK);
            OpenGroup(G::eTG_TOPBAR);
            // This way out names no target, so it relies on the group remembered when the pack
            // opened.
            ReturnToPrevious();
            RefreshTopbarData();
            // Purchases that are still waiting are handled last, after the pack has been closed
            // and the top bar is back.
            if (GamePotManager* publisher = TINFO::GamePot()) publisher->ProcessSuccPurchaseList();
            break;
        case E::eUE_OPENED_PACKAGE_MAKE_IMAGE_START:
            FaceCameraOn();
            RequestPhotos(kPhotoMakeNewPlayer);
            break;
        case E::eUE_OPENED_PACKAGE_MAIN:
        case E::eUE_PRPITCHING_ONE_COMPLETED:
        case E::eUE_PRPITCHING_RESULT_POPUP:
            if (m_CurrentUIGroup) m_CurrentUIGroup->OnUIEvent(eEvent, uiParam);
            break;
        case E::eUE_OPENED_PACKAGE_CLOSE_FROM_MAIN_TO_TEAMINFO: ClosePackToTeamInfo(G::eTG_MAIN); break;
        case E::eUE_OPENED_PACKAGE_CLOSE_FROM_SHOP_TO_TEAMINFO: ClosePackToTeamInfo(G::eTG_SHOP); break;
        case E::eUE_OPENED_PACKAGE_CLOSE_FROM_ACHIEVEMENT_TO_TEAMINFO:
            ClosePackToTeamInfo(G::eTG_ACHIEVEMENT_POPUP);
            break;
        case E::eUE_OPENED_PACKAGE_CLOSE_FROM_ADS_TO_TEAMINFO:
            // Similar to ClosePackToTeamInfo, but two screens lie under the pack here, the advert
            // popup and the lobby. Both are destroyed at once before the team screen opens.
            EndFaceCapture();
            DestroyUIGroup(G::eTG_ADS_REWARD_POPUP);
            DestroyUIGroup(G::eTG_MAIN);
            CloseGroup(G::eTG_OPEN_PACK);
            OpenAndCurrent(G::eTG_TEAM_INFO);
            OpenGroup(G::eTG_TOPBAR);
            RefreshTopbarData();
            break;
        case E::eUE_TEAM_INFO_OPEN_DETAIL_POPUP:
            OpenGroup(G::eTG_PLAYER_DETIAL);
            // Placed one rank above the top bar. The popup is not made current, so the team screen
            // keeps receiving presses and its close has nothing to restore.
            if (FindUIGroup(G::eTG_PLAYER_DETIAL)) SetSiblingIndex(G::eTG_PLAYER_DETIAL, kDetailPopupSibling);
            break;
        case E::eUE_DETAIL_POPUP_UPGRADE_ANI_START:
            if (TPUIGroup* detail = FindUIGroup(G::eTG_PLAYER_DETIAL)) {
                // The type is checked before anything is sent, so the event, the animation and the
                // sound happen together or not at all.
                if (auto* popup = dynamic_cast<PlayerDetailOutlet*>(detail)) {
                    detail->PushUIEvent(eEvent, 0);
                    popup->Play_UpgradeAni();
                    if (SoundOutlet* sound = TINFO::SOUND())
                        sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_card_upgrade, 0.0f, false);
                }
            }
            break;
        case E::eUE_TEAM_INFO_MAKE_IMAGE_START:
            // Same pattern as the team creation photos, but for all players. The
            // eUE_TEAM_INFO_MAKE_IMAGE_END row ends the capture and takes the loading group down.
            ShowLoadingGroup(true);
            m_LoadingGroup->SetText(NMStringTBL::GetString(kTeamInfoPhotoStringID));
            FaceCameraOn();
            RequestPhotos(kPhotoMakeAll);
            break;
        case E::eUE_TEAM_INFO_MAKE_IMAGE_END:
            EndFaceCapture();
            SaveUniform();
            ShowLoadingGroup(false);
            // Told last, when the photos are finished and the loading group is gone, so the screen
            // can draw the new pictures.
            if (m_CurrentUIGroup) m_CurrentUIGroup->OnUIEvent(eEvent, uiParam);
            break;
        case E::eUE_TEAM_INFO_TEAMCARD_NOT_GOLE:
            ShowLoadingGroup(true);
            // The change to the shop is a separate queued event, so the team screen can finish its
            // own call before it is closed.
            PushUIEvent(E::eUE_SHOW_TEAM_INFO_TEAMCARD_NOT_GOLE, 0);
            break;
        case E::eUE_TEAM_INFO_RECORD_POPUP_OPEN:
            RememberCurrent();
            OpenAndCurrent(G::eTG_TEAMINFO_RECORD_POPUP);
            OnTop(G::eTG_TEAMINFO_RECORD_POPUP);
            break;
        case E::eUE_TEAM_INFO_RECORD_POPUP_CLOSE:
            CloseGroup(G::eTG_TEAMINFO_RECORD_POPUP);
            ReturnToPrevious();
            break;
        case E::eUI_CUSTOMIZING_CHANGE_CARD_END:
            CloseGroup(G::eTG_CHANGE_POSITION);
            // The customizing screen stayed in the registry under the change-position popup, so it
            // is made current again without being opened.
            SetCurrentUIGroup(G::eTG_CUSTOMIZING);
            RefreshTopbarData();
            break;
        case E::eUE_AIPLAY_GAME_COMPLETE:
            // Just the match and the realtime state are cleared here; the rows that call StopMatch
            // also silence all sounds.
            DestroyCurrentMatch();
            DestroyUIGroup(G::eTG_QRB9AI_INGAME);
            OpenAndCurrent(G::eTG_VS_AI);
            break;
        case E::eUE_RTLOBBY_2_MAIN:
            // Turns the lobby background on again, which OnEnterModule switches off when it has to
            // do without an in-game screen.
            SetActiveBG(true);
            DestroyUIGroup(G::eTG_VS_RTPLAY);
            OpenGroup(G::eTG_TOPBAR);
            OpenGroup(G::eTG_MAIN);
            LobbyTail(G::eTG_MAIN);
            break;
        case E::eUE_QRB9_RTPLAY_MATCH_START: {
            const TMatchManager* matches = TINFO::TMATCH_MANAGER();
            // Without a valid match there is nothing to show, so the event is dropped and the
            // matching lobby stays as it is.
            if (!matches || !matches->IsCurrMatchValid()) break;
            OnUIEvent(E::eUE_QRB9_RTPLAY_DIRECTOR_START, uiParam);
            break;
        }
        case E::eUE_QRB9_RTPLAY_DIRECTOR_START:
            // A realtime match also puts the top bar away, which is why the row for its end goes
            // through OpenMainWithTopbar.
            CloseGroup(G::eTG_TOPBAR);
            CloseGroup(G::eTG_VS_RTPLAY);
            OpenAndCurrent(G::eTG_QRB9_RTPLAY_INGAME);
            break;
        case E::eUE_QRB9_RTPLAY_AI_GAME_END:
            // The match is destroyed while its screen still exists; the screen goes next and the
            // lobby is opened last.
            StopMatch();
            DestroyUIGroup(G::eTG_QRB9_RTPLAY_INGAME);
            OpenMainWithTopbar();
            break;
        case E::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI:
            StopMatch();
            m_Transition->DeActiveTransition();
            // The in-game screen is removed and the time scale reset first, so both outcomes below
            // start from the same state.
            DestroyUIGroup(G::eTG_QRB9_RTPLAY_INGAME);
            NormalTimeScale();
            // While the matching lobby stands, a computer-controlled substitute for the opponent the
            // watchdog noted; without it the client goes back to the game channel.
            if (FindUIGroup(G::eTG_VS_RTPLAY)) {
                // The opponent's team index comes from the match watchdog; -1 is sent when there
                // is no watchdog.
                const MatchCheckManager* watchdog = TINFO::match_check();
                if (NetworkClient* client = TINFO::NET_CLIENT())
                    client->REQ_BSERVER_MATCH_AI_CREATE(watchdog ? watchdog->VSTeamIdex() : -1);
            } else {
                ShowFullLoadingWin(true);
                if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_GSERVER_CHANNEL_INFO();
            }
            break;
        case E::eUE_RTPLAY_RESULT_2_MAIN:
            DestroyCurrentMatch();
            CloseGroup(G::eTG_RTPLAY_RESULT);
            OpenGroup(G::eTG_MAIN);
            LobbyTail(G::eTG_MAIN);
            break;
        case E::eUE_TUTBATTER_GAME_COMPLETE:
            StopMatch();
            DestroyUIGroup(G::eTG_QRB9_TUT_INGAME);
            // After the batter tutorial the player goes on to create a team, so the background
            // image is shown behind that screen. The pitcher tutorial below leads to the lobby
            // instead.
            ShowBackgroundImage(true);
            OpenAndCurrent(G::eTG_CREATE_TEAM);
            break;
        case E::eUE_TUTPITCHER_GAME_COMPLETE:
            StopMatch();
            DestroyUIGroup(G::eTG_QRB9_TUT_INGAME);
            OpenMainWithTopbar();
            break;
        case E::eUE_QRB9_PRACTICS__GAME_END:
            StopMatch();
            ShowBackgroundImage(true);
            DestroyUIGroup(G::eTG_QRB9_PRACTICE_INGAME);
            OpenMainWithTopbar();
            break;
        default: break;
    }
}

// Checks for the group first, so a screen that could not be built does not cause a second error
// from SetSiblingIndex.
void TPUIManager::OnTop(TPUI_GROUP eGroup) {
    if (FindUIGroup(eGroup)) SetSiblingIndex(eGroup, kOnTopSibling);
}

// Ends a match together with its sounds. The match is destroyed first, so sounds it starts while
// going down are stopped as well.
void TPUIManager::StopMatch() {
    DestroyCurrentMatch();
    StopAllSounds();
}

// Passes the photo request to the player manager as a play event with an empty argument. Nothing
// is returned here; completion comes back later as a UI event whose row ends the capture.
void TPUIManager::RequestPhotos(int32_t ePlayEvent) {
    if (BehaviourExt* host = TINFO::PMANAGER()) host->OnPlayEvent(ePlayEvent, std::any());
}

// Returns from the pack screen to a screen that stayed open beneath it. The target has to be in
// the registry still, because it is made current and not opened. The top bar, destroyed when the
// pack opened, must be opened before the refresh, which does nothing without a bar.
void TPUIManager::ClosePackTo(TPUI_GROUP eTarget, UI_EVENT eDirect) {
    EndFaceCapture();
    CloseGroup(G::eTG_OPEN_PACK);
    OpenGroup(G::eTG_TOPBAR);
    SetCurrentUIGroup(eTarget);
    DirectUIEvent(eTarget, eDirect, 0);
    RefreshTopbarData();
}

// Leaves both the pack and the screen it was opened from and goes to the team screen. Unlike
// ClosePackTo, the target is opened here because it was not lying underneath.
void TPUIManager::ClosePackToTeamInfo(TPUI_GROUP eFrom) {
    EndFaceCapture();
    CloseGroup(G::eTG_OPEN_PACK);
    CloseGroup(eFrom);
    OpenAndCurrent(G::eTG_TEAM_INFO);
    OpenGroup(G::eTG_TOPBAR);
    RefreshTopbarData();
}

void TPUIManager::StartTutorialBatter() {
    CloseGroup(G::eTG_ADVENCE_SETTING);
    TMatch* match = CreateMatch4TutorialHome(kTutorialAwayTeamUID, kTutorialHomeTeamUID);
    // If no match could be made, the setup is skipped, but the loading window and the background
    // are still put away below.
    if (match) {
        match->SendParameter(IPARAM_TYPE::eIPT_TPMATCHPLAYER_TYPE,
                             static_cast<int32_t>(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER));
        match->PrepareModule(TINFO::PMANAGER());
        match->BuildPlayer();
    }
    ShowFullLoadingWin(false);
    SetActiveBG(false);
}

void TPUIManager::ReconnectFail() {
    // CURR_MATCH is tested first, so nothing is destroyed when the connection failed outside a
    // match.
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER(); matches && matches->CURR_MATCH()) matches->DestoryCurrMatch();
    if (RTPlayManager* rtplay = TINFO::RTPLAY()) rtplay->Clear();
    // Read before the disconnect and the account reset, so that whatever those do to the current
    // group, the screen closed below is the one the failure happened on.
    const TPUI_GROUP noted = CURR_UI_TYPE();
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->ForceDisConnect();
    HideWaitConnect();
    NormalTimeScale();
    ReopenAccount();
    if (noted != G::eTG_MAX) CloseGroup(noted);
    OpenAndCurrent(G::eTG_LOGO);
    // Comes after the title is opened and relies on the title being skipped by that sweep. Every
    // other group still registered is destroyed at once, including those just asked to hide.
    AllHideUIGroupForReLogin();
}

// ---- presses ----

void TPUIManager::OnClick(int32_t iButton) {
    // Rows that return have dealt with the press and the current group does not see it. Only the
    // default row falls through to the hand-over at the end. Presses that change the whole screen
    // show the loading group and queue an event, so the screen is not closed inside its own button
    // call.
    switch (static_cast<BTC_TYPE>(iButton)) {
        case B::eBTC_POPUP_OK:
        case B::eBTC_POPUP_CANCEL:
            // Hidden before its case is processed; in the other order a new popup shown by that
            // case would be hidden again at once.
            m_Popup->SetActive(false);
            m_Popup->ProcessPopupCase(iButton);
            return;
        case B::eBTC_MAINS_SETTING:
            // The group is remembered before the options open, which lets eUE_SETTING_CLOSE return
            // to it. The same order holds for the ranking, achievement and profile popups.
            RememberCurrent();
            CloseTopbarMenu();
            OpenAndCurrent(G::eTG_OPTION);
            return;
        case B::eBTC_MAINS_RANK:
            RememberCurrent();
            CloseTopbarMenu();
            OpenAndCurrent(G::eTG_RANK_LIST);
            OnTop(G::eTG_RANK_LIST);
            return;
        case B::eBTC_MAINS_TEAMINFO:
            ShowLoadingGroup(true);
            // The lobby is closed when the queue is next processed, not during the press.
            PushUIEvent(E::eUE_SHOW_MAINS_TEAMINFO, 0);
            return;
        case B::eBTC_MAINS_ACHIEVEMENT:
            RememberCurrent();
            CloseTopbarMenu();
            OpenAndCurrent(G::eTG_ACHIEVEMENT_POPUP);
            OnTop(G::eTG_ACHIEVEMENT_POPUP);
            return;
        // The line-up is the team screen's line-up page (its close, eUE_TEAM_LINEUP_CLOSE, closes
        // eTG_TEAM_INFO): the press opens the team screen on that page.
        case B::eBTC_MAINS_LINEUP:
            // Set before the event is queued, so the page is in place when the team screen is
            // opened.
            m_PrevUIPage = kTeamInfoLineUpPage;
            ShowLoadingGroup(true);
            PushUIEvent(E::eUE_SHOW_MAINS_TEAMINFO, 0);
            return;
        case B::eBTC_MAINS_MAILBOX:
            CloseGroup(G::eTG_MAIN);
            OpenAndCurrent(G::eTG_MAILBOX);
            return;
        case B::eBTC_PROFILE_POPUP_OPEN:
            RememberCurrent();
            OpenAndCurrent(G::eTG_USER_PROFILE);
            return;
        case B::eBTC_PROFILE_POPUP_CLOSE:
            CloseGroup(G::eTG_USER_PROFILE);
            // Relies on the id that the open press remembered; the profile popup does not replace
            // the screen beneath.
            ReturnToPrevious();
            return;
        case B::eBTC_MAILBOX_CLOSE:
            CloseGroup(G::eTG_MAILBOX);
            OpenAndCurrent(G::eTG_MAIN);
            return;
        case B::eBTC_OPEN_PACK_CLICK:
            // Sent to the pack screen by id, so it arrives even if another group is current;
            // without a pack screen the press is dropped.
            if (TPUIGroup* pack = FindUIGroup(G::eTG_OPEN_PACK)) pack->OnClick(iButton);
            return;
        case B::eBTC_DETAIL_POPUP_CLOSE: CloseGroup(G::eTG_PLAYER_DETIAL); return;
        case B::eBTC_DETAIL_POPUP_CUSTOMIZING:
            // The current group gets the press first, while the team screen and the popup still
            // exist, and they are closed after that.
            if (m_CurrentUIGroup) m_CurrentUIGroup->OnClick(iButton);
            CloseGroup(G::eTG_TEAM_INFO);
            CloseGroup(G::eTG_PLAYER_DETIAL);
            OpenGroup(G::eTG_CUSTOMIZING);
            LobbyTail(G::eTG_CUSTOMIZING);
            ShowLoadingGroup(true);
            return;
        case B::eBTC_RANK_LIST_POPUP_CLOSE:
            CloseGroup(G::eTG_RANK_LIST);
            ReturnToPrevious();
            return;
        case B::eBTC_CUSTOMIZING_EXIT:
            CloseGroup(G::eTG_CUSTOMIZING);
            // The team screen was closed on the way in, so it is opened anew here and not merely
            // made current.
            OpenGroup(G::eTG_TEAM_INFO);
            LobbyTail(G::eTG_TEAM_INFO);
            return;
        case B::eBTC_CHANGE_POSITION_CLOSE:
            CloseGroup(G::eTG_CHANGE_POSITION);
            SetCurrentUIGroup(G::eTG_CUSTOMIZING);
            return;
        // Taken here and ignored, so the current group does not receive it.
        case B::eBTC_MAINS_QRB9_AIPLAY: return;
        case B::eBTC_QRB9AI_UI_PLAY_CLOSE:
            CloseGroup(G::eTG_VS_AI);
            OpenAndCurrent(G::eTG_MAIN);
            OpenGroup(G::eTG_TOPBAR);
            return;
        case B::eBTC_TOPBAR_BUY_GOLD:
        case B::eBTC_TOPBAR_BUY_CASH:
            // The shop's starting position is set first because both ways on need it: the refresh
            // of an open shop and the opening of a new one. Gold starts at E_GOLD, cash at E_CASH.
            if (ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER())
                shop->SHOP_START_POS_TYPE(static_cast<B>(iButton) == B::eBTC_TOPBAR_BUY_GOLD ? SHOP_SCROLL_POS_TYPE::E_GOLD
                                                                              : SHOP_SCROLL_POS_TYPE::E_CASH);
            // This comparison also proves that m_CurrentUIGroup is not null, since without a
            // current group the type would be eTG_MAX.
            if (CURR_UI_TYPE() == G::eTG_SHOP) {
                m_CurrentUIGroup->PushUIEvent(E::eUI_SHOP_REFRESH_SCROLL, 0);
                return;
            }
            ShowLoadingGroup(true);
            // Locks the bar while the change waits in the queue, so that further presses on it do
            // not start a second change.
            SetTopbarUILock(true);
            PushUIEvent(E::eUE_SHOW_TOPBAR_BUY_GOLD, 0);
            return;
        case B::eBTC_TOPBAR_MENU_OPEN:
            if (TopbarOutlet* topbar = TOPBAR()) topbar->OpenMenuPopup(true);
            return;
        case B::eBTC_TOPBAR_MENU_CLOSE: CloseTopbarMenu(); return;
        case B::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN:
        case B::eBTC_FRIEND_BATTLE_REQUEST_CANCEL_BTN:
            // The friend battle popups and banners belong to the friend manager, not to the group
            // registry, so they are reached through it and each pointer is checked.
            if (FriendManager* friends = TINFO::friend_())
                if (FriendRequestPopupOutlet* popup = friends->FRIEND_BATTLE_REQUEST_POPUP()) popup->OnClick(iButton);
            return;
        case B::eBTC_FRIEND_BATTLE_REQUEST_SHOW_BTN:
            if (FriendManager* friends = TINFO::friend_())
                if (FriendRequestBannerOutlet* banner = friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP()) {
                    // The banner is hidden first and then acts on the press.
                    banner->SetActive(false);
                    banner->Click();
                }
            return;
        case B::TC_FRIEND_BATTLE_NOTICE_BTN:
            if (FriendManager* friends = TINFO::friend_())
                if (FriendNoticeBannerOutlet* banner = friends->FRIEND_BATTLE_NOTICE_POPUP()) banner->SetActive(false);
            return;
        case B::eBTC_FRIEND_INVITE_SNS_BTN:
            engine::LogDebug("eBTC_FRIEND_INVITE_SNS_BTN");
            if (FriendManager* friends = TINFO::friend_()) friends->ClickSnsInvite();
            return;
        case B::eBTC_FRIEND_INVITE_INPUT_POPUP_BTN:
            engine::LogDebug("eBTC_FRIEND_INVITE_INPUT_POPUP_BTN");
            if (FriendManager* friends = TINFO::friend_()) friends->ShowAddFriendInputPopup();
            return;
        default: break;
    }
    // Buttons without a row above belong to the screen itself.
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnClick(iButton);
}

void TPUIManager::OnClick(int32_t iButton, int32_t iValue) {
    const auto eButton = static_cast<BTC_TYPE>(iButton);
    // These mail buttons go to the friend screen by id, even when another group is current; if
    // that screen is not open, the press is dropped.
    if (eButton == B::eBTC_FRIEND_MAIL_POPUP_BTN || eButton == B::eBTC_FRIEND_MAIL_DEL_BTN) {
        if (TPUIGroup* friends = FindUIGroup(G::eTG_FRIEND)) friends->OnClick(iButton, iValue);
        return;
    }
    if (eButton == B::eBTC_FRIEND_INVITE_RESPON_BTN || eButton == B::eBTC_FRIEND_BATTLE_INVITE_RESPON_BTN) {
        // The flag tells where the answer came from: true for the battle notice banner, false for
        // the message tab.
        AnswerFriendInvitation(eButton == B::eBTC_FRIEND_BATTLE_INVITE_RESPON_BTN, iValue);
        return;
    }
    if (m_CurrentUIGroup) m_CurrentUIGroup->OnClick(iButton, iValue);
}

// An invitation answered from the notice banner names the banner's mail and inviter; one answered
// from the message tab's invitation bar names the selected row's, whatever the banner shows.
void TPUIManager::AnswerFriendInvitation(bool bFromBanner, int32_t iResponse) {
    FriendManager* friends = TINFO::friend_();
    if (!friends) return;
    FriendNoticeBannerOutlet* banner = friends->FRIEND_BATTLE_NOTICE_POPUP();
    FriendMessageOutlet* messages = friends->GetMessageList();
    int32_t mailUID = -1;
    int32_t userIndex = -1;
    if (bFromBanner) {
        if (!banner) return;
        mailUID = banner->GetCurMailID();
        userIndex = banner->GetCurUserIndex();
        // The message tab is brought into line if it exists and holds this mail. The reply below
        // is sent either way, with the ids taken from the banner.
        if (messages && messages->SelectByMailUID(mailUID)) messages->OnClickInviteBtn();
    } else {
        const FRIEND_MAILCONTENTS* mail = messages ? messages->GetCurrentMail() : nullptr;
        // With no row selected there is no invitation to answer, so nothing is sent. A mail that
        // is not null also proves that the message list exists.
        if (!mail) return;
        // Both ids are copied before OnClickInviteBtn, so the reply does not depend on what that
        // call does to the selected mail.
        mailUID = mail->nMailUID;
        userIndex = mail->nSenderIndex;
        messages->OnClickInviteBtn();
    }
    if (NetworkClient* net = TINFO::NET_CLIENT())
        net->REQ_FRIEND_REQUEST_RESPONSE(static_cast<uint8_t>(iResponse), mailUID, userIndex);
    // Whichever place the answer came from, a visible banner is put away, so the invitation is not
    // offered again.
    if (banner && banner->IsShow()) banner->SetActive(false);
}

// ---- match states ----

TPUIManager::StartStateRow TPUIManager::StartStateOf(int32_t eState) {
    using S = TMATCHPLAYER_STATE;
    // Builds a row from the screen to destroy, the screen to open and the state to enter next.
    // eTPS_QRB9_AIPLAY_PREPARE, for example, gives eTG_VS_AI, eTG_QRB9AI_INGAME and
    // eTPS_QRB9_AIPLAY_START.
    auto row = [](G destroy, G open, S next) { return StartStateRow{destroy, open, static_cast<int32_t>(next)}; };
    switch (static_cast<S>(eState)) {
        case S::eTPS_QRB9_AIPLAY_PREPARE: return row(G::eTG_VS_AI, G::eTG_QRB9AI_INGAME, S::eTPS_QRB9_AIPLAY_START);
        case S::eTPS_QRB9_SIMPLAY_PREPARE: return row(G::eTG_VS_AI, G::eTG_QRB9AI_INGAME, S::eTPS_QRB9_SIMPLAY_START);
        case S::eTPS_QRB9_PRACTICE_BATTING_INITIALIZE:
            // Practice starts from the lobby, so this row replaces eTG_MAIN where the others
            // replace the play-against-AI screen.
            return row(G::eTG_MAIN, G::eTG_QRB9_PRACTICE_INGAME, S::eTPS_QRB9_PRACTICE_BATTING_PREPARE);
        case S::eTPS_QRB9_TUT_BATTER_PREPARE:
            return row(G::eTG_VS_AI, G::eTG_QRB9_TUT_INGAME, S::eTPS_QRB9_TUT_BATTER_START);
        case S::eTPS_QRB9_TUT_PITCHER_PREPARE:
            return row(G::eTG_VS_AI, G::eTG_QRB9_TUT_INGAME, S::eTPS_QRB9_TUT_PITCHER_START);
        // A next state of eTPS_NONE marks a state that starts nothing; OnEnterModule tests for
        // exactly this value.
        default: return StartStateRow{G::eTG_MAX, G::eTG_MAX, static_cast<int32_t>(S::eTPS_NONE)};
    }
}

// Gives eTPS_NONE for any state that is not one of the five start states.
int32_t TPUIManager::NextOfStartState(int32_t eState) { return StartStateOf(eState).next; }

void TPUIManager::OnEnterModule(int32_t eState) {
    const StartStateRow row = StartStateOf(eState);
    // Not a start state: the screen stays and the current group handles the state itself.
    if (row.next == static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_NONE)) {
        if (m_CurrentUIGroup) m_CurrentUIGroup->OnEnterModule(eState);
        return;
    }
    // The pitching tutorial starts from the lobby or from the developer match screen: the group
    // current as it starts is the one it replaces.
    if (eState == static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE) &&
        CURR_UI_TYPE() != G::eTG_MAX)
        DestroyUIGroup(CURR_UI_TYPE());
    else
        DestroyUIGroup(row.destroy);
    // Asked beforehand, because OpenAndCurrent would fail for an unregistered screen and leave the
    // old one current.
    if (HasUIGroupClass(row.open)) {
        OpenAndCurrent(row.open);
    } else {
        // Without the in-game screen the opening it would do still happens, so the match goes on.
        if (!m_bInGameNotBuiltSaid) {
            // Set at the first warning and shared by all in-game screens, so the log gets one line
            // and not one for every match.
            m_bInGameNotBuiltSaid = true;
            LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                    "The in-game screen " + Enum<TPUI_GROUP>::ToString(row.open) +
                                        " is not built: the match goes on to its next state without it");
        }
        RemoveBackgroundImage();
        SetActiveBG(false);
        // The in-game group would be current from here: the screen the match started from (the
        // lobby, when the row replaces another) no longer takes the match's presses and packets.
        m_CurrentUIGroup = nullptr;
        // SetCurrentUIGroup would have set the in-game threshold; it is skipped on this path, so
        // the threshold is set here.
        SetDragThreshold(true);
        // The tutorial's group removes the full loading window as it is built; the other in-game
        // groups leave it.
        if (row.open == G::eTG_QRB9_TUT_INGAME) RemoveFullLoadingWin();
    }
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (TMatch* match = matches ? matches->CURR_MATCH() : nullptr)
        match->PushState(static_cast<TMATCHPLAYER_STATE>(row.next), true);
}

// ---- packets ----

bool TPUIManager::OnProcessPacket(PACKET_TYPE ePacketType) {
    // Handled before any screen sees it: the popup asks for a new sign-in, and its OK or cancel
    // press comes back through ProcessPopupCase. Returning true marks the packet as taken.
    if (ePacketType == PACKET_TYPE::N_NOT_GAMESERVER_PACKET) {
        m_Popup->ShowPopup(NMStringTBL::GetString(kReLoginStringID), POPUP_CASE::ePC_RE_LOGIN);
        return true;
    }
    // The friend battle hop is asked before the current screen; a packet it takes does not reach
    // that screen.
    if (m_FriendBattleHop && m_FriendBattleHop->OnProcessPacket(ePacketType)) return true;
    // A packet no screen reads is left for the match and the network client.
    return m_CurrentUIGroup ? m_CurrentUIGroup->OnProcessPacket(ePacketType) : false;
}

// ---- clearing ----

void TPUIManager::ClearAllUI() {
    // Photo capture is ended while the current group can still be read, because the sweep further
    // down clears it. The team screen counts as capturing only while its view camera is active.
    if (CURR_UI_TYPE() == G::eTG_OPEN_PACK) EndFaceCapture();
    if (CURR_UI_TYPE() == G::eTG_TEAM_INFO && m_ViewCamera && m_ViewCamera->IsUIViewCameraActive()) {
        m_ViewCamera->SetUIViewCameraActive(false);
        EndFaceCapture();
    }
    // The friend manager's own references are cleared right after the screen is destroyed, so it
    // does not go on using a screen that is gone.
    if (FriendManager* friends = TINFO::friend_(); friends && friends->FriendScreen()) {
        DestroyUIGroup(G::eTG_FRIEND);
        friends->ClearUI();
    }
    // A match is destroyed here only once it has a result; one without a result is left in the
    // match manager. The realtime state is cleared in both cases.
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER();
        matches && matches->CURR_MATCH() && matches->CURR_MATCH()->MATCH_RESULT())
        matches->DestoryCurrMatch();
    if (RTPlayManager* rtplay = TINFO::RTPLAY()) rtplay->Clear();
    StopAllSounds();
    m_Transition->Clear();
    NormalTimeScale();
    SetActiveBG(true);
    DestroyUIGroup(G::eTG_QRB9AI_INGAME);
    DestroyUIGroup(G::eTG_QRB9_RTPLAY_INGAME);
    // The title and the fixed popup are skipped, so a title that is already open survives and
    // ReLoginProcess shows it again instead of building it.
    AllHideUIGroupForReLogin();
    Full_GC_Collect();
}

// Takes the player from any state back to a fresh lobby. ClearAllUI destroys the old groups at
// once, so the two opens below build new ones, and the bar is refreshed after it exists.
void TPUIManager::ClearMatchPlay() {
    ClearAllUI();
    OpenGroup(G::eTG_MAIN);
    OpenGroup(G::eTG_TOPBAR);
    LobbyTail(G::eTG_MAIN);
    RefreshTopbarData();
    Full_GC_Collect();
}

// The connection is cut first, so no reply to the old session arrives while the screens are
// cleared. The account is reopened before the title appears, which then starts from the account
// database.
void TPUIManager::ReLoginProcess() {
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->ForceDisConnect();
    ClearAllUI();
    ReopenAccount();
    OpenAndCurrent(G::eTG_LOGO);
}

// Closes the tutorial match screen and removes the guide's display. The guide object itself is
// kept for later use.
void TPUIManager::DisconnectForTutorial() {
    CloseGroup(G::eTG_QRB9_TUT_INGAME);
    if (m_TutorialGuide) m_TutorialGuide->Destroy();
}

// When the lobby is not open the mark is not stored here, so the call has no effect.
void TPUIManager::SetFriendNewMark(bool bShow) {
    if (auto* lobby = dynamic_cast<MainLobbyOutlet*>(FindUIGroup(G::eTG_MAIN))) lobby->SetFriendNewMark(bShow);
}

// Builds the guide's display under the upper canvas, clears prompts that have been passed and then
// sets the step. Without a guide object nothing happens.
void TPUIManager::OpenTutorialGuide(int32_t step) {
    if (!m_TutorialGuide) return;
    m_TutorialGuide->Initialize(m_UpperCanvasTransform.get(), kTutorialGuideTemplate);
    // The lobby's two prompts (the first match and the package it won) are put away by their own
    // buttons; a guide that has gone past one another way (the first match played from the play
    // button) puts it away here, so no stale prompt stays under the new one.
    for (const int32_t prompt : {LobbyGuideOutlet::kMatchPlayStep, LobbyGuideOutlet::kOpenPackageStep})
        if (step > prompt) m_TutorialGuide->SetActive_TutorialUI(prompt, false);
    // Set after the old prompts are gone. The comparison above is strict, so the prompt that
    // belongs to the step being opened is not put away.
    m_TutorialGuide->SetTutorialStep(step);
}

// Returns null when there is no match manager or when the manager adds no match;
// StartTutorialBatter checks for that before using it.
TMatch* TPUIManager::CreateMatch4TutorialHome(uint32_t awayTeamUID, uint32_t homeTeamUID) {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (!matches) return nullptr;
    TMatch* match = matches->AddMatch(TutorialHomeParam(awayTeamUID, homeTeamUID));
    if (match) match->PrepareModule(TINFO::PMANAGER());
    return match;
}

// Fills in a fixed description of the batter tutorial, a match against the AI. Just the two team
// UIDs come from the caller, and the logo ids are worked out from them.
MATCH_PARAM TPUIManager::TutorialHomeParam(uint32_t awayTeamUID, uint32_t homeTeamUID) {
    MATCH_PARAM param;
    param.matchUID = 0;
    param.matchLv = 1;
    param.eGameMode = GAME_MODE::eGM_TUT_BATTER;
    param.eTBEType = TBE_TYPE::eTBET_ACTION;
    param.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    param.eEventMatchType = EVENT_MATCH_TYPE::E_NONE;
    param.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER;
    param.aGameIndex = 1000;
    param.aTeamUID = awayTeamUID;
    param.aTeamPUID = 0;
    // The sum is cut to eight bits, so it wraps at 256: a team UID of 1 gives logo 128, and 129
    // gives 0. The home team's logo follows the same rule.
    param.aTeamLogoID = static_cast<uint8_t>(awayTeamUID + 127u);
    param.aTeamName = "Sharks";
    param.aTeamControlType = 1;
    param.aCountryCode = 0;
    param.aLeagueLv = 1;
    param.hGameIndex = 1001;
    param.hTeamUID = homeTeamUID;
    param.hTeamPUID = 0;
    param.hTeamLogoID = static_cast<uint8_t>(homeTeamUID + 127u);
    param.hTeamName = "YourTeam";
    param.hTeamControlType = 3;
    param.hCountryCode = 0;
    param.hLeagueLv = 1;
    param.ePlayInfoType = 6;
    param.playInningCount = 0;
    return param;
}

// ---- the top bar ----

TopbarOutlet* TPUIManager::TOPBAR() const { return dynamic_cast<TopbarOutlet*>(FindUIGroup(G::eTG_TOPBAR)); }

// Without a top bar the lock is not kept for later; a bar opened afterwards does not learn of it
// from here.
void TPUIManager::SetTopbarUILock(bool bLock) {
    if (TopbarOutlet* topbar = TOPBAR()) topbar->SetUILock(bLock);
}

// Has to follow the opening of the bar, as in the rows that close a pack; called earlier, it would
// find no bar and do nothing.
void TPUIManager::RefreshTopbarData() {
    if (TopbarOutlet* topbar = TOPBAR()) topbar->RefreshData();
}

// Called before a popup opened from the menu becomes current, so the menu does not stay open
// behind it.
void TPUIManager::CloseTopbarMenu() {
    if (TopbarOutlet* topbar = TOPBAR()) topbar->OpenMenuPopup(false);
}

}  // namespace ballpark
