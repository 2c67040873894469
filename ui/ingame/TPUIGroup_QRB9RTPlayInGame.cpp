// The real-time in-game screen: building and showing, the button and UI-event tables and the
// screen's requests. The state and play-event tables are in TPUIGroup_QRB9RTPlayInGameStates.cpp.
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"

#include "data/FriendManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketWriter.h"
#include "net/SingularMgr.h"
#include "tables/NMStringTBL.h"
#include "tables/TimeScaleOutlet.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;

// Passes a null root through as a null child, so a lookup needs no check before it.
Transform* Child(Transform* root, const char* name) { return root ? root->Find(name) : nullptr; }

// Walks the sound types by number from 0 up to eST_MAX, so a new type is covered as long as it
// stands before eST_MAX in the enum.
void StopAllSounds() {
    SoundOutlet* sound = TINFO::SOUND();
    if (!sound) return;
    for (int i = 0; i < static_cast<int>(SOUND_TYPE::eST_MAX); ++i) sound->Stop(static_cast<SOUND_TYPE>(i), 0.0f);
}

}  // namespace

// ---- building and showing

void TPUIGroup_QRB9RTPlayInGame::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // If the template does not load, m_Root stays null, and Show, Hide and Destroy skip their work
    // on the root object.
    GameObject* go = LoadUIPrefab(path);
    if (go == nullptr) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "LoadUIPrefab LoadedObject " + path);
        return;
    }
    Transform* root = go->transform();
    root->SetParent(canvasRoot, false);
    // The index is a position among the canvas's children, so it can be set only once the parent
    // is in place.
    root->SetSiblingIndex(siblingIndex);
    m_Root = root;
    m_RootTR = go->GetComponent<RectTransform>();
    m_CanvasGroup = go->GetComponent<CanvasGroup>();

    // Widgets are found by child name, so these strings must match the template. A renamed child
    // is not reported here; its widget is handed a null object.
    m_InGameScore.SetUIObject(Child(root, "ScoreInfo"));
    m_GameInput.SetUIObject(Child(root, "ActionGroup"));
    m_AddScore.SetUIObject(Child(root, "AddScoreGroup"));
    m_NextBatter.SetUIObject(Child(root, "NextBatterGroup"));
    m_RunnerBoard.SetUIObject(Child(root, "RunnerInfoBoardGroup"));
    m_PitchingResult.SetUIObject(Child(root, "ResultGroup"));
    m_PlayerInfo.SetUIObject(Child(root, "PlayerInfo"));
    m_Replay.SetUIObject(Child(root, "ReplayGroup"));
    m_TImerMessage.SetUIObject(Child(root, "TimerMsgGroup"));
    m_Judgement.SetUIObject(Child(root, "Judgement"));
    m_Judgement.SetActive(false);  // the call shows only when the umpire makes one
    m_Emoticon.SetUIObject(Child(root, "Emoticon"));
    m_HighLight.SetUIObject(Child(root, "HighlightGroup"));
    m_ReleaseCall.SetUIObject(Child(root, "ReleaseGroup"));
    m_GameEnd.SetUIObject(Child(root, "TPU_GameEnd"));
    m_TimeMenu.SetUIObject(Child(root, "TimeMenuGroup"));
    m_GiveUpPopup = ObjectAt(root, "GiveUpPopup");
    m_exitBtn = ObjectAt(root, "ExitBtn");
    const RTPlayManager* rtplay = TINFO::RTPLAY();
    // Read once per load and kept for the life of the group; SetActiveExitBtn depends on it.
    // Without a real-time manager the game counts as an ordinary one.
    m_bEventGame = rtplay && rtplay->REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_EVENT;
    // Must stay last: the creation fill writes to the widgets bound above and hides most of them.
    Show(TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
}

void TPUIGroup_QRB9RTPlayInGame::Destroy() {
    // The object tree is destroyed while m_Root still points to it, then the references are
    // dropped. A second call finds no root and only clears them again.
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    m_Root = nullptr;
    m_RootTR = nullptr;
    m_CanvasGroup = nullptr;
}

void TPUIGroup_QRB9RTPlayInGame::Hide(TPUIG_ACTION_EVENT /*eAction*/, uint32_t /*uiParam*/) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
}

void TPUIGroup_QRB9RTPlayInGame::Show(TPUIG_ACTION_EVENT eAction) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->RemoveBackgroundImage();
    // The fill runs before the root is activated, so the screen does not appear with the
    // template's placeholder contents. Any other action shows the widgets as they were left.
    if (eAction == TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE) CreateFill();
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(true);
}

void TPUIGroup_QRB9RTPlayInGame::CreateFill() {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    // Each step of this chain may be null. Without a match the score board and the added-score
    // panel are handed a null info, and the counts below are skipped.
    const TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    const TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    m_InGameScore.InitScoreBoardInfo(info, 0);
    if (play) {
        m_InGameScore.SetCurrentInning(play->CURR_INNING());
        // Slot 1 is the home team and slot 0 the away team. With the away side leading 3 to 2,
        // slot 0 gets 3 and slot 1 gets 2; a missing team shows 0.
        m_InGameScore.SetTeamScore(1, play->HOME_TEAM() ? play->HOME_TEAM()->TOTAL_SCORE() : 0);
        m_InGameScore.SetTeamScore(0, play->AWAY_TEAM() ? play->AWAY_TEAM()->TOTAL_SCORE() : 0);
        m_InGameScore.SetOutCount(play->OUT_COUNT());
        m_InGameScore.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
    }
    m_AddScore.SetInfo(info);

    m_InGameScore.SetActive(false);
    // The input switcher stays active as an object while its input groups are all switched off, so
    // no input is offered until a later state turns a group on.
    m_GameInput.SetActive(true);
    m_GameInput.ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
    m_AddScore.SetActive(false);
    m_NextBatter.SetActive(false);
    // The card panel shows once a batter or a pitcher comes up, filled with him.
    m_PlayerInfo.SetActive(false);
    m_RunnerBoard.SetActive(false);
    m_HighLight.SetActive(false);
    m_TImerMessage.SetActive(false);
    m_ReleaseCall.SetActive(false);
    m_GameEnd.SetActive(false);
    m_PitchingResult.SetActive(false);
    // Closed through its own dialog call, the same one the continue button uses, instead of
    // SetActive.
    m_TimeMenu.HideDialog();
}

TPU_IGEmoticon* TPUIGroup_QRB9RTPlayInGame::RTPlayEmoticon() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    // The cast gives null both when no such group is held and when the group is of another class.
    // The returned pointer leads into the group itself, so it must not be kept beyond the group's
    // life.
    auto* group = ui ? dynamic_cast<TPUIGroup_QRB9RTPlayInGame*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME))
                     : nullptr;
    return group ? &group->GetEmoticon() : nullptr;
}

// ---- own operations

void TPUIGroup_QRB9RTPlayInGame::SetActiveExitBtn(bool bActive) {
    // An event game returns before the button is touched, so calls from the state or event tables
    // cannot change what the template set.
    if (m_bEventGame) return;
    if (GameObject* exit = m_exitBtn.get()) ShowObject(exit->transform(), bActive);
}

void TPUIGroup_QRB9RTPlayInGame::RefreshScoreboard() {
    // Team scores are not part of this refresh; it covers the count, the outs, the inning and the
    // runners. Without a current match the board keeps its last values.
    const TBAEPlayInfo* play = CurrentPlayInfo();
    if (play == nullptr) return;
    m_InGameScore.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
    m_InGameScore.SetOutCount(play->OUT_COUNT());
    m_InGameScore.SetCurrentInning(play->CURR_INNING());
    Cheet_SetRunnerBoarder();
}

void TPUIGroup_QRB9RTPlayInGame::Cheet_SetRunnerBoarder() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    // With no attacking team the lamps keep their last state instead of going dark.
    if (attack == nullptr) return;
    // Sets the three lamps together from the current runners, so a base that has been left goes
    // dark in the same call. Runners on first and third give true, false, true.
    m_InGameScore.SetRunner(attack->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE), attack->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE),
                            attack->IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE));
}

// ---- requests

bool TPUIGroup_QRB9RTPlayInGame::SendEmpty(PACKET_TYPE eType) {
    // The shared path of the three requests below. The connection is tested before the shared
    // writer is prepared, and false means the packet was not sent. The packet type is the whole
    // message, as nothing is written between PacketPrepare and PacketEnd.
    NetworkClient* client = TINFO::NET_CLIENT();
    if (client == nullptr || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(eType, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool TPUIGroup_QRB9RTPlayInGame::REQ_BSERVER_RTPLAY_GAME_GIVEUP() {
    return SendEmpty(PACKET_TYPE::R_BSERVER_RTPLAY_GAME_GIVEUP);
}

bool TPUIGroup_QRB9RTPlayInGame::REQ_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP() {
    return SendEmpty(PACKET_TYPE::R_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP);
}

bool TPUIGroup_QRB9RTPlayInGame::REQ_BSERVER_RTPLAY_REMATCH_REQUEST() {
    return SendEmpty(PACKET_TYPE::R_BSERVER_RTPLAY_REMATCH_REQUEST);
}

// ---- buttons and values

void TPUIGroup_QRB9RTPlayInGame::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_ACTION_TIME_MENU: m_TimeMenu.ShowDialog(); return;
        // Quitting gives the match up at once, with no confirmation step in this case.
        case B::eBTC_ACTION_GAME_QUIT: {
            if (SingularMgr* analytics = TINFO::singular()) analytics->MatchGameEnd(0);
            const RTPlayManager* rtplay = TINFO::RTPLAY();
            // A friend match has its own give-up packet and also leaves the friend battle mode.
            // Without a real-time manager the ordinary packet is used.
            if (rtplay && rtplay->REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_FRIEND) {
                if (FriendManager* friends = TINFO::friend_()) friends->m_bFriendBattleMode = false;
                REQ_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP();
            } else {
                REQ_BSERVER_RTPLAY_GAME_GIVEUP();
            }
            // Applied after either branch, so friend matches and ordinary ones both stop the time
            // scale.
            if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_STOP);
            return;
        }
        case B::eBTC_ACTION_GAME_CONTINUE: m_TimeMenu.HideDialog(); return;
        case B::eBTC_ACTION_GIVEUP_CONFIRM:
            // The notice is hidden first, then the network client is asked to end the game. Each
            // step has its own null check, so a missing popup does not hold back the request.
            if (GameObject* notice = m_GiveUpPopup.get()) ShowObject(notice->transform(), false);
            if (NetworkClient* client = TINFO::NET_CLIENT()) client->_REQ_BSERVER_RTPLAY_GAMEEND();
            return;
        case B::eBTC_CHEET_ALL_AUTO: return;
        case B::eBTC_RE_LOGIN:
            if (TPUIManager* ui = TINFO::UI_MANAGER())
                ui->ShowPopup(NMStringTBL::GetString(kReLoginStringID), POPUP_CASE::ePC_RE_LOGIN);
            // Stands outside the UI manager check, so the sounds stop even when no popup could be
            // shown.
            StopAllSounds();
            return;
        case B::eBTC_QRB9_RTPLAY_GAMEEND_DETAIL: m_GameEnd.ViewDetail(); return;
        case B::eBTC_QRB9_RTPLAY_REMATCH_REQUEST: REQ_BSERVER_RTPLAY_REMATCH_REQUEST(); return;
        // Buttons without a case of their own belong to whichever input panel the switcher holds.
        default: m_GameInput.OnClick_Button(iButton); return;
    }
}

void TPUIGroup_QRB9RTPlayInGame::OnValueChange(int32_t iControl, bool bOn) {
    switch (static_cast<B>(iControl)) {
        case B::eBTC_COMMON_RECORD_BATTER:
            // Only the toggle being switched on loads a page. Moving from batters to pitchers can
            // report both toggles; the one going off is ignored, and the pitcher page is loaded
            // once, with true.
            if (bOn) m_GameEnd.SetRecordData(false);
            return;
        case B::eBTC_COMMON_RECORD_PITCHER:
            if (bOn) m_GameEnd.SetRecordData(true);
            return;
        default: m_GameInput.OnValueChange(iControl, bOn); return;
    }
}

void TPUIGroup_QRB9RTPlayInGame::OnValueChange(int32_t iControl, int32_t iValue) {
    m_GameInput.OnValueChange(iControl, iValue);
}

// ---- UI events and their timed steps

void TPUIGroup_QRB9RTPlayInGame::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    // May be null; the cases that use it check it, while the others work without it.
    TPUIManager* ui = TINFO::UI_MANAGER();
    switch (eEvent) {
        case E::eUE_GAME_SCREEN_TRANSITION_END:
            // Sent by OnUpdate once the transition wait of 0.5 s has passed; it switches the
            // background tween off.
            if (ui) ui->SetActiveBGTween(false, nullptr);
            return;
        case E::eUE_QRB9_RTPLAY_STURN_READY: m_GameInput.OnUIEvent(eEvent, uiParam); return;
        case E::eUE_QRB9_RTPLAY_AI_CHHET_RUNNER: Cheet_SetRunnerBoarder(); return;
        case E::eUE_QRB9_RTPLAY_LOST_CONNECT:
            // Shows the waiting notice and leaves the match alone. The 15 s limit is kept by
            // OnUpdate, and a recovery event takes the notice down again.
            if (ui) ui->ShowWaitConnect(NMStringTBL::GetString(kLostConnectStringID));
            return;
        case E::eUE_QRB9_RTPLAY_LOST_RECOVER:
            if (ui) ui->HideWaitConnect();
            return;
        case E::eUE_QRB9_RTPLAY_LOST_CONNECT_WAIT_COMPLETE:
            // The match is made ready to end before the lost-game request goes out. Without play
            // info the request is still sent.
            if (TBAEPlayInfo* play = CurrentPlayInfo()) play->EndGameReady();
            if (NetworkClient* client = TINFO::NET_CLIENT()) client->_REQ_BSERVER_RTPLAY_LOST_GAMEEND();
            return;
        default: return;
    }
}

void TPUIGroup_QRB9RTPlayInGame::OnUpdate() {
    // Runs on each update whatever the current event is, so the runner markers keep moving during
    // a transition or a lost connection.
    m_RunnerBoard.RunnerUpdate();
    switch (CUI_EVENT()) {
        case E::eUE_GAME_SCREEN_TRANSITION: PassedTime(kTransitionWait, E::eUE_GAME_SCREEN_TRANSITION_END, 0); break;
        // The wait is checked only while the lost connection is the current event. Once
        // kLostConnectWait has passed, the follow-up event reaches OnUIEvent, which ends the
        // match.
        case E::eUE_QRB9_RTPLAY_LOST_CONNECT:
            PassedTime(kLostConnectWait, E::eUE_QRB9_RTPLAY_LOST_CONNECT_WAIT_COMPLETE, 0);
            break;
        default: break;
    }
}

}  // namespace ballpark
