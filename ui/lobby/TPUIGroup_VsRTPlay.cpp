/*
 * Takes the player from the request to the battle server to a match against a person or a computer
 * team. It works as a chain of UI events: a packet answer or a handler pushes an event, OnUIEvent
 * takes that event's entry step, and OnUpdate polls the current event until a time limit, a photo
 * or an animation lets it push the next. A human opponent goes through base info, detail, picture
 * and side animation to the ready message. A substitute asked for after the wait or by button goes
 * through its own two answers and the same animations, then asks the server to start.
 * RTPlayManager holds the state shared by both paths: match uid, opponent, AI flag and the check
 * status from which a broken exchange resumes.
 */
#include "ui/lobby/TPUIGroup_VsRTPlay.h"

#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatchManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/realtime/RTPlayManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/SingularMgr.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_WaitConnection.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/lobby/TPU_VsRTPlay_SoundEvent.h"
#include "ui/lobby/VsRTPlayAnswers.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using P = PACKET_TYPE;

// Kept as int32_t because OnPlayEvent takes its event in that form; the senders here and the
// filter in OnPlayEvent use this one value.
constexpr int32_t kOtherTeamBaseInfo = static_cast<int32_t>(PLAY_EVENT::ePE_RTLOBBY_OTHERTEAM_BASE_INFO);
constexpr uint8_t kNetworkControl = 2;  // eCT_NETWORK
// The m_Kind of a recover event on which the data exchange is taken up again; with another kind
// the handler stops after hiding the wait window.
constexpr uint8_t kRecoverResume = 3;

// These lookups can give null, so test the result before use.
RTPlayManager* RT() { return TINFO::RTPLAY(); }
NetworkClient* Client() { return TINFO::NET_CLIENT(); }
TPUIManager* UI() { return TINFO::UI_MANAGER(); }

void PlaySound(AUDIO_CLIP eClip, bool bLoop) {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, eClip, 0.0f, bLoop);
}

void MatchError(uint8_t errorType) {
    if (NetworkClient* client = Client()) client->REQ_BSERVER_MATCH_ERROR(errorType);
}

void Popup(const std::string& text, POPUP_CASE eCase) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, eCase);
}

// Without a manager the kind is eRGT_NONE, which matches none of the event, normal or friend tests
// below.
E_REQUEST_GAME_TYPE RequestKind() {
    const RTPlayManager* rt = RT();
    return rt ? rt->REQUEST_GAME_TYPE() : E_REQUEST_GAME_TYPE::eRGT_NONE;
}

// The AI flag is set when ANS_BSERVER_CHANGE_AI_MATCH adopts a substitute, so from then on this is
// false whatever MatchSucc says.
bool HumanMatchMade() {
    const RTPlayManager* rt = RT();
    return rt && rt->MatchSucc() && !rt->AI_Battle();
}

}  // namespace

// ---- life ----

void TPUIGroup_VsRTPlay::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    PlaySound(AUDIO_CLIP::eff_matching1, false);
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
}

void TPUIGroup_VsRTPlay::BindUIObjects(Transform* root) {
    m_Ani_Matching = root->gameObject()->GetComponent<engine::Animator>();
    // The sound component goes on the animator's own object, and only if it is not there yet, so
    // binding again does not stack a second one.
    if (m_Ani_Matching && !root->gameObject()->GetComponent<TPU_VsRTPlay_SoundEvent>())
        root->gameObject()->AddComponent<TPU_VsRTPlay_SoundEvent>();
    m_RTPosition = ComponentAt<UGUITweenRTPosition>(root, "ContentsGroup");
    m_VsRTPlay.SetUIObject(root->Find("ContentsGroup/Root"));
}

void TPUIGroup_VsRTPlay::CreateAction() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    // The fade length comes from the rule table, with kFadeTime when the table cannot be had. The
    // same value goes to FadeIn and, packed into the event's 32-bit parameter, to the initialize
    // event, so the two agree.
    const float fade = rules ? rules->GetData(ADJUST_RULE::eAR_SCRREN_FADE_TIME) : kFadeTime;
    if (TPUIManager* ui = UI()) ui->SetActiveBG(true);
    FadeIn(fade);
    PushUIEvent(E::eUE_UI_INITIALIZE, ConvUIParam2Float(fade));
}

// Destroys the object tree at once and then drops the references cleared below, so that later code
// does not reach the dead tree through them. A second call finds no root and destroys nothing.
void TPUIGroup_VsRTPlay::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    m_Root = nullptr;
    m_GroupAlpha = nullptr;
    m_CanvasGroup = nullptr;
}

void TPUIGroup_VsRTPlay::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    switch (eAction) {
        // A plain hide plays nothing, so its completion is pushed straight away.
        case TPUIG_ACTION_EVENT::eTAE_HIDE_NORMAL: PushUIEvent(E::eUE_UI_HIDE_ACTION_COMPLETE, 0); break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION: {
            SetLock(true);
            FadeOut(kFadeTime);
            const UGUITweenRTPosition* tween = m_RTPosition.get();
            // The event carries the duration of the position tween, or 0 without one, not the
            // fade's time: changing kFadeTime alone leaves this value as it is.
            PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(tween ? tween->duration : 0.0f));
            break;
        }
        default: break;
    }
}

// Undoes the background set by CreateAction, lifts the lock and starts the exchange with the
// battle server. In friend battle mode it returns before the request, as a second one would
// compete with the friend screen's.
void TPUIGroup_VsRTPlay::InitializeEnd() {
    if (TPUIManager* ui = UI()) ui->SetActiveBG(false);
    SetLock(false);
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 0.5f);
    FriendManager* friends = TINFO::friend_();
    if (friends && friends->m_bFriendBattleMode) return;  // the friend screen has asked for the match
    if (friends) friends->CheckFriendBattleRequestPopup();
    if (NetworkClient* client = Client()) client->REQ_BATTLE_SERVER_INFO(static_cast<uint32_t>(RequestKind()));
}

// ---- buttons ----

void TPUIGroup_VsRTPlay::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_WAIT_CONNECT_FORCE_OPEN:
            if (TPUIManager* ui = UI()) ui->WAIT_CONNECT()->SetActive(true);
            break;
        case B::eBTC_WAIT_CONNECT_FORCE_CLOSE:
            if (TPUIManager* ui = UI()) ui->HideWaitConnect();
            break;
        case B::eBTC_QRB9_RTPLAY_UI_CLOSE: {
            const RTPlayManager* rt = RT();
            // Once a match is made the close button does nothing; the player can leave this way
            // only while still waiting.
            if (rt && rt->MatchSucc()) break;
            // The waiting sound is played as a loop on the effect channel, so it has to be stopped
            // here or it would go on.
            if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_EFX, 0.0f);
            if (TPUIManager* ui = UI()) ui->ShowFullLoadingWin(true);
            if (NetworkClient* client = Client()) client->REQ_GSERVER_CHANNEL_INFO();
            break;
        }
        // The button takes the same route as the time-out of the wait, with the same refusals.
        case B::eBTC_QRB9_RTPLAY_CHANGE_AI_MATCH: REQ_BSERVER_CHANGE_AI_MATCH(); break;
        default: TPUIGroup::OnClick(iButton); break;
    }
}

// ---- the computer-controlled opponent ----

void TPUIGroup_VsRTPlay::SendMatchUID(PACKET_TYPE eType) {
    NetworkClient* client = Client();
    if (!client || !client->CheckConnect()) return;
    const RTPlayManager* rt = RT();
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(eType, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(rt ? rt->GetMatchUID() : 0u);
    if (eType == P::R_BSERVER_AITEAM_DETAILINFO) w->Write(rt ? rt->VsTeamGetTeamDBKey() : 0u);
    w->PacketEnd();
}

void TPUIGroup_VsRTPlay::REQ_BSERVER_CHANGE_AI_MATCH() {
    // A made human match keeps its opponent: a late time-out, the button or a failed join ask for
    // no substitute then; nor does a client on its way back to a game channel.
    if (HumanMatchMade()) return;
    if (const NetworkClient* client = Client(); client && client->IsLeavingBattleServer()) return;
    // Drops what the packet watch still holds from the earlier exchange; it is armed again when
    // the substitute's detail is requested.
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Clear();
    // An event match needs a substitute within the level range of its league, so it sends its own
    // packet with the range; the other kinds send the uid alone.
    if (RequestKind() != E_REQUEST_GAME_TYPE::eRGT_EVENT) {
        SendMatchUID(P::R_BSERVER_CHANGE_AI_MATCH);
        return;
    }
    const RTPlayManager* rt = RT();
    const uint8_t level = rt ? rt->EVENT_LEAGUE_LEVEL() : 0;
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMEventMatchTBL* events = tables ? tables->GetTable<NMEventMatchTBL>(TBL::eTBL_NMEVENT_MATCH_TBL) : nullptr;
    const EVENT_MATCH_DATA* row = events ? events->Find(level) : nullptr;
    // With no table row for the level there is no range to send, so the error is logged and no
    // request goes out.
    if (!row) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " REQ_BSERVER_CHANGE_AI_MATCH  " + std::to_string(level));
        return;
    }
    NetworkClient* client = Client();
    if (!client || !client->CheckConnect()) return;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_BSERVER_CHANGE_CHALLENGE_AI_MATCH, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(rt->GetMatchUID());
    w->Write(row->m_JoinLvMin);
    w->Write(row->m_JoinLvMax);
    w->PacketEnd();
}

// Common end for an opponent record that cannot be read: the cause goes to the log, the player
// gets a general message, and the cancel button is enabled so that the screen can still be left.
void TPUIGroup_VsRTPlay::BadOpponentRecord(const char* packet, const std::exception& e) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string(packet) + ": " + e.what());
    Popup(kDetailError, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    m_VsRTPlay.SetCancelBtn(true);
}

void TPUIGroup_VsRTPlay::Notice(const char* format, int32_t code) {
    std::string text;
    // If formatting fails the pattern itself is shown: code 7 normally ends the text in "No.7",
    // after a failure it ends in "No.{0}".
    if (!TryFormat(text, format, code)) text = format;
    if (TPUIManager* ui = UI()) ui->ShowNotice(text);
}

// Handles the answer to both the plain and the event request. The record is read into a local
// first, so a broken one leaves RTPlayManager untouched.
void TPUIGroup_VsRTPlay::ANS_BSERVER_CHANGE_AI_MATCH() {
    AIMatchAnswer a;
    try {
        a = AIMatchAnswer::Read(*NetworkClient::READER());
    } catch (const std::exception& e) {  // a cut record or text that is not UTF-16
        BadOpponentRecord("A_BSERVER_CHANGE_AI_MATCH", e);
        return;
    }
    if (a.m_Result != 0) {
        Notice("죄송합니다. 우천으로 경기가 취소되었습니다. (Sorry, the match was called off for rain.) No.{0}", a.m_Result);
        MatchError(9);
        return;
    }
    RTPlayManager* rt = RT();
    if (!rt) return;
    SD_USER_TEAM_BASE_INFO& team = a.m_Info;
    const SI_ITEM* emblem = team.m_TeamEmblemItemID ? SIItemTBL::GetItem(team.m_TeamEmblemItemID) : nullptr;
    // The emblem number is the item's effect value less one, cut to 8 bits: 5 gives 4. With no
    // emblem item, 0 - 1 wraps around and the cut leaves 255.
    team.m_TeamEmblemNo = static_cast<uint8_t>((emblem ? emblem->m_EffectCondition : 0u) - 1u);
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // The name sent by the server is replaced only when all three hold: a normal match, league
    // level 1 and an account team of level 1.
    if (rt->REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_NORMAL && rt->LEAGUE_LEVEL() == 1 && account &&
        account->m_TeamLevel == 1)
        team.m_TeamName = "COM";
    // The flag, control type and base info must be in the manager before the next two calls:
    // OnPlayEvent builds the teams from it, and SendMatchUID reads the opponent's key from it.
    rt->AI_Battle(true);
    // The computer team is registered with the network control type, the same value whatever the
    // request kind.
    rt->VsTeamSetControlType(kNetworkControl);
    rt->VsTeamSetTeamBaseInfo(team);
    OnPlayEvent(kOtherTeamBaseInfo, std::any());
    SendMatchUID(P::R_BSERVER_AITEAM_DETAILINFO);
    // Arms the watch for the answer; ANS_BSERVER_AITEAM_DETAILINFO reports the arrival before it
    // reads the record, so a broken or refused answer counts as received too.
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Send(P::R_BSERVER_AITEAM_DETAILINFO);
    m_VsRTPlay.FillTipData();
    m_VsRTPlay.FillWaitMessage("");
}

void TPUIGroup_VsRTPlay::ANS_BSERVER_AITEAM_DETAILINFO() {
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv(" ANS_BSERVER_AITEAM_DETAILINFO .");
    OTHERTEAM_DETAIL_ANSWER a;
    try {
        a = AITeamDetailAnswer::Read(*NetworkClient::READER());
    } catch (const std::exception& e) {  // cut, past its slots, a look byte outside its list
        BadOpponentRecord("A_BSERVER_AITEAM_DETAILINFO", e);
        return;
    }
    if (a.result != 0) {
        Popup(kDetailError, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    NetworkClient::AdoptOtherTeamDetail(a);
    // Starts the computer path's animations: picture, then side, then the start request. The human
    // path enters by eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO instead, and that difference decides the
    // later steps in OnUpdate.
    PushUIEvent(E::eUE_RTLOBBY_MATCHING_PIC, 0);
}

void TPUIGroup_VsRTPlay::ANS_BSERVER_AIPLAY_START() {
    NetworkClient::READER()->ReadByte();
    RTPlayManager* rt = RT();
    if (!rt) return;
    // The opponent's player cards are built before either CreateMatch call below.
    rt->VsTeamBuildPlayerCard();
    E_CREATE_MATCH_RESULT made = E_CREATE_MATCH_RESULT::eCMR_STARTED;
    switch (rt->REQUEST_GAME_TYPE()) {
        case E_REQUEST_GAME_TYPE::eRGT_EVENT: made = rt->CreateMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT_AI); break;
        case E_REQUEST_GAME_TYPE::eRGT_NORMAL: made = rt->CreateMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI); break;
        // Only event and normal requests have a match type against the computer. Another kind, a
        // friend match included, ends in a message naming the kind, and no match is created.
        default: {
            const std::string kind = Enum<E_REQUEST_GAME_TYPE>::ToString(rt->REQUEST_GAME_TYPE());
            std::string text;
            if (!TryFormat(text, NMStringTBL::GetString(kUnknownKindMessage), kind))
                text = NMStringTBL::GetString(kUnknownKindMessage);
            Popup(text, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
            return;
        }
    }
    if (made == E_CREATE_MATCH_RESULT::eCMR_STARTED) return;
    // A match that could not be started is handed to the network client with the result, so that
    // the refusal is dealt with there.
    if (NetworkClient* client = Client()) client->RefuseUnbuildableMatch(made);
}

// ---- the opponent leaves or loses its connection ----

void TPUIGroup_VsRTPlay::EVENT_BSERVER_MATCH_LEAVE() {
    const MatchLeaveEvent e = MatchLeaveEvent::Read(*NetworkClient::READER());
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("E_BSERVER_MATCH_LEAVE");
    static constexpr const char* kLeft = "대전 상대가 경기장을 벗어났습니다. (Your opponent left the stadium.) No.{0}";
    // Reasons fall into three bands: up to 5 shows the notice and reports error 10, 6 to 9 keeps
    // the player here and looks for another opponent, 10 and above shows the notice and reports
    // error 1.
    if (e.m_Reason < 6) {
        Notice(kLeft, e.m_Reason);
        MatchError(10);
    } else if (e.m_Reason <= 9) {
        PushUIEvent(E::eUE_RTLOBBY_VS_LEAVE, 0);
    } else {
        Notice(kLeft, e.m_Reason);
        MatchError(1);
    }
}

void TPUIGroup_VsRTPlay::EVENT_BSERVER_MATCH_LEAVE_LOST() {
    const MatchLeaveEvent e = MatchLeaveEvent::Read(*NetworkClient::READER());
    static constexpr const char* kLeft = "대전 상대가 , 경기장을 떠낫습니다. (Your opponent has left the stadium.) No.{0}";
    // Reason 0 closes the wait window opened when the connection was lost and returns to waiting
    // for an opponent. Otherwise the notice is shown and an error reported: reasons 1 and 2 send
    // 2, reason 3 and above sends 3.
    if (e.m_Reason == 0) {
        if (TPUIManager* ui = UI()) ui->HideWaitConnect();
        PushUIEvent(E::eUE_RTLOBBY_VS_LEAVE, 0);
    } else {
        Notice(kLeft, e.m_Reason);
        MatchError(e.m_Reason <= 2 ? 2 : 3);
    }
}

void TPUIGroup_VsRTPlay::EVENT_BSERVER_RTPLAY_MATCH_LOST() {
    if (TPUIManager* ui = UI()) ui->ShowWaitConnect("");
    // This event's entry step shows the window again with the message text, and OnUpdate then
    // counts kLostWaitSeconds from it.
    PushUIEvent(E::eUE_QRB9_RTPLAY_LOST_CONNECT, 0);
}

void TPUIGroup_VsRTPlay::EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER() {
    const MatchLostRecoverEvent e = MatchLostRecoverEvent::Read(*NetworkClient::READER());
    if (TPUIManager* ui = UI()) ui->HideWaitConnect();
    // Replaces the lost-connection event as the current one, so that OnUpdate stops counting
    // towards the wait-complete message.
    PushUIEvent(E::eUE_QRB9_RTPLAY_LOST_RECOVER, 0);
    if (e.m_Kind != kRecoverResume) return;
    const RTPlayManager* rt = RT();
    NetworkClient* client = Client();
    if (!rt || !client) return;
    // The status names the last step finished, so the exchange goes on with the one after it. If
    // the connection broke after the base info but before the detail, the status is
    // eCDS_OTHERTEAM_BASE and the detail is asked for again. With the detail in hand, ready is
    // pushed directly and the rest of the animation is skipped.
    switch (rt->CHECK_DATA_STATUS()) {
        case E_CHECK_DATA_STATUS::eCDS_NONE: client->REQ_BASERVER_OTHERTEAM_BASEINFO(rt->GetMatchUID()); break;
        case E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_BASE: client->REQ_BSERVER_OTHERTEAM_DETAILINFO(); break;
        case E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_DETAIL: PushUIEvent(E::eUE_RTLOBBY_READY, 0); break;
        default: break;
    }
}

// The error is only logged, with both numbers turned into their enum names; the current event and
// the match stay as they are.
void TPUIGroup_VsRTPlay::ANS_BSERVER_RTPLAY_ERROR() {
    const RTPlayErrorAnswer a = RTPlayErrorAnswer::Read(*NetworkClient::READER());
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          Format("ANS_BSERVER_RTPLAY_ERROR, PACKET = {0}, Return = {1}",
                                 Enum<PACKET_TYPE>::ToString(static_cast<PACKET_TYPE>(a.m_PacketType)),
                                 Enum<BSERVER_RTPLAY_ERROR>::ToString(static_cast<BSERVER_RTPLAY_ERROR>(a.m_Return))));
}

// Returns the screen to the state of waiting for an opponent: the match is dropped if one exists,
// the opponent's data cleared, the widgets and animation set back, and the wait begun again. If
// nobody comes in that time, the usual time-out follows.
void TPUIGroup_VsRTPlay::OpponentLeft() {
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
        if (matches->CURR_MATCH()) matches->DestoryCurrMatch();
    if (RTPlayManager* rt = RT()) {
        // The user stays in the same room: its match uid outlives the clearing.
        const uint32_t room = rt->GetMatchUID();
        rt->Clear();
        rt->ClearVSTeamInfo();
        rt->SetMatcUID(room);
    }
    m_VsRTPlay.OnUIEvent(E::eUE_RTLOBBY_VS_LEAVE, 0);
    if (engine::Animator* ani = m_Ani_Matching.get()) {
        // The parameter is reset before "Wait" is played from its start; left at 1, it could send
        // the animator on to the picture with no opponent there.
        ani->SetInteger("PicState", 0);
        ani->Play("Wait", 0, 0.0f);
    }
    m_VsRTPlay.SetCancelBtn(true);
    PushUIEvent(E::eUE_RTPLAY_MATCH_CREATE_WAIT, 0);
}

// ---- the matching animation ----

bool TPUIGroup_VsRTPlay::IsPlay(const std::string& state) const {
    const engine::Animator* ani = m_Ani_Matching.get();
    return ani && ani->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// True once the named state has played through: a normalized time of 1.0 is the end of the first
// pass, so 0.99 is still running. A state not yet entered, or a missing animator, gives false, and
// the steps in OnUpdate that wait on this then stay where they are.
bool TPUIGroup_VsRTPlay::IsPlayComplete(const std::string& state) const {
    const engine::Animator* ani = m_Ani_Matching.get();
    if (!ani) return false;
    const engine::AnimatorStateInfo info = ani->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state) && info.normalizedTime >= 1.0f;
}

// The plain negation, so it is also true for a state that has not begun or when there is no
// animator.
bool TPUIGroup_VsRTPlay::IsPlayingMatchingAni(const std::string& state) const { return !IsPlayComplete(state); }

void TPUIGroup_VsRTPlay::PlayPicture() {
    engine::Animator* ani = m_Ani_Matching.get();
    if (!ani) return;
    // From the two opening states the parameter leaves the change to the animator's own
    // transition; from any other state "Pic" is started directly.
    if (IsPlay("Start") || IsPlay("Wait"))
        ani->SetInteger("PicState", 1);
    else
        ani->Play("Pic");
}

// Gives the animator state for the player's side: "Home" or "Away" for a normal match,
// "HomeChallenge" or "AwayChallenge" for other kinds. OnUIEvent plays this name and OnUpdate waits
// for it, so the side and kind must not change in between, or the wait would look for a state that
// is not playing.
std::string TPUIGroup_VsRTPlay::SideAnimation() const {
    const RTPlayManager* rt = RT();
    const bool home = rt && rt->GetMyTeamType() == TEAM_TYPE::eTM_HOME;
    const bool normal = RequestKind() == E_REQUEST_GAME_TYPE::eRGT_NORMAL;
    return std::string(home ? "Home" : "Away") + (normal ? "" : "Challenge");
}

// ---- events ----

void TPUIGroup_VsRTPlay::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_INITIALIZE_END: InitializeEnd(); break;
        case E::eUE_RTPLAY_MATCH_CREATE_WAIT: PlaySound(AUDIO_CLIP::eff_matching2_loop, true); break;
        case E::eUE_RTPLAY_MATCH_CREATE_WAIT_END:
            // A friend match gets no computer substitute: the player is told that the friend is
            // gone.
            if (RequestKind() == E_REQUEST_GAME_TYPE::eRGT_FRIEND)
                Popup("친구가 대전에서 이탈 하였습니다 (Your friend left the match) ", POPUP_CASE::ePC_NETWORK_ERROR);
            else
                REQ_BSERVER_CHANGE_AI_MATCH();
            break;
        case E::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO:
            PlayPicture();
            PlaySound(AUDIO_CLIP::eff_matching3, false);
            // Records that the detail has arrived, so that a connection recovered after this point
            // resumes with the ready message.
            if (RTPlayManager* rt = RT()) rt->CHECK_DATA_STATUS(E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_DETAIL);
            m_VsRTPlay.OnUIEvent(eEvent, uiParam);
            break;
        case E::eUE_RTLOBBY_PLAYBALL: m_VsRTPlay.OnUIEvent(eEvent, uiParam); break;
        case E::eUE_RTLOBBY_READY:
            PushUIEvent(E::eUE_RTLOBBY_PLAYBALL, 0);
            if (NetworkClient* client = Client()) client->REQ_BSERVER_MATCH_READY(true);
            break;
        case E::eUE_RTLOBBY_VS_LEAVE: OpponentLeft(); break;
        case E::eUE_RTLOBBY_MATCHING_PIC:
            PlayPicture();
            PlaySound(AUDIO_CLIP::eff_matching3, false);
            break;
        // Both events play the same animation; they are kept apart because a different step
        // follows each in OnUpdate.
        case E::eUE_RTLOBBY_MATCHING_TEAM_TYPE:
        case E::eUE_RTLOBBY_MATCHING_TEAM_TYPE_FOR_PVP:
            if (engine::Animator* ani = m_Ani_Matching.get()) ani->Play(SideAnimation());
            break;
        case E::eUE_RTLOBBY_AIPLAY_REQUEST_START:
            // The answer to this request is what creates the match, in ANS_BSERVER_AIPLAY_START.
            SendMatchUID(P::R_BSERVER_AIPLAY_START);
            if (SingularMgr* analytics = TINFO::singular()) analytics->Event_First_match();
            break;
        case E::eUE_QRB9_RTPLAY_LOST_CONNECT:
            if (TPUIManager* ui = UI()) ui->ShowWaitConnect(NMStringTBL::GetString(kLostConnectMessage));
            break;
        case E::eUE_QRB9_RTPLAY_LOST_CONNECT_WAIT_COMPLETE:
            // Reached when kLostWaitSeconds pass without a recover or leave event; the server is
            // told that the wait is over.
            if (NetworkClient* client = Client()) client->_REQ_BSERVER_RTPLAY_LOST_WAIT_COMPLETE();
            break;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
    }
}

void TPUIGroup_VsRTPlay::OnUpdate() {
    switch (CUI_EVENT()) {
        case E::eUE_RTPLAY_MATCH_CREATE_WAIT:
            PassedTime(kMatchWaitSeconds, E::eUE_RTPLAY_MATCH_CREATE_WAIT_END, static_cast<uint32_t>(UI_GROUP()));
            break;
        case E::eUI_RTLOBBY_OTHERTEAM_FB_DATA: {
            // The photo is awaited as long as its download may take; one that fails never arrives,
            // and the opponent then goes on without it.
            const GamePotManager* publisher = TINFO::GamePot();
            // Waits only while a photo was requested, has not come and the time limit still runs.
            // With no user id requested, the step goes on at the first update.
            if (publisher && !publisher->Request_UserID().empty() &&
                !publisher->IsRecvProfilePhoto(publisher->Request_UserID()) && TIME() <= GamePotManager::kPictureTimeOutSec)
                break;
            // Sets the status to base info received before the detail is requested, so a break
            // after this point resumes with the detail.
            OnPlayEvent(kOtherTeamBaseInfo, std::any());
            if (NetworkClient* client = Client()) client->REQ_BSERVER_OTHERTEAM_DETAILINFO();
            // Moves on from the photo event, so the request above is sent once and not at each
            // update.
            PushUIEvent(E::eUE_RTLOBBY_OTHERTEAM_BASE_INFO, 0);
            break;
        }
        case E::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO:
        case E::eUE_RTLOBBY_MATCHING_PIC:
            if (!IsPlayComplete("Pic")) break;
            if (engine::Animator* ani = m_Ani_Matching.get()) ani->SetInteger("PicState", 1);
            // The current event tells the two paths apart: the computer path's picture leads to
            // its own side event, the human path's to the PVP one.
            PushUIEvent(CUI_EVENT() == E::eUE_RTLOBBY_MATCHING_PIC ? E::eUE_RTLOBBY_MATCHING_TEAM_TYPE
                                                                   : E::eUE_RTLOBBY_MATCHING_TEAM_TYPE_FOR_PVP,
                        0);
            break;
        case E::eUE_RTLOBBY_MATCHING_TEAM_TYPE:
        case E::eUE_RTLOBBY_MATCHING_TEAM_TYPE_FOR_PVP:
            if (!IsPlayComplete(SideAnimation())) break;
            // After the side animation the computer path asks the server to start the match, while
            // the human path reports the player ready.
            PushUIEvent(CUI_EVENT() == E::eUE_RTLOBBY_MATCHING_TEAM_TYPE ? E::eUE_RTLOBBY_AIPLAY_REQUEST_START
                                                                         : E::eUE_RTLOBBY_READY,
                        0);
            break;
        case E::eUE_QRB9_RTPLAY_LOST_CONNECT: PassedTime(kLostWaitSeconds, E::eUE_QRB9_RTPLAY_LOST_CONNECT_WAIT_COMPLETE, 0); break;
        default: TPUIGroup::OnUpdate(); break;
    }
}

void TPUIGroup_VsRTPlay::OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) {
    if (ePlayEvent != kOtherTeamBaseInfo) return;
    if (RTPlayManager* rt = RT()) {
        rt->CHECK_DATA_STATUS(E_CHECK_DATA_STATUS::eCDS_OTHERTEAM_BASE);
        // The teams are built before the widgets are told of the event below, so that they find
        // the new opponent.
        rt->BuildTeamInfo();
    }
    m_VsRTPlay.OnPlayEvent(ePlayEvent);
}

// ---- packets ----

bool TPUIGroup_VsRTPlay::OnProcessPacket(PACKET_TYPE ePacketType) {
    switch (ePacketType) {
        case P::A_BSERVER_CHANGE_AI_MATCH:
        case P::A_BSERVER_CHANGE_CHALLENGE_AI_MATCH: ANS_BSERVER_CHANGE_AI_MATCH(); return true;
        case P::A_BSERVER_AITEAM_DETAILINFO: ANS_BSERVER_AITEAM_DETAILINFO(); return true;
        case P::A_BSERVER_AIPLAY_START: ANS_BSERVER_AIPLAY_START(); return true;
        case P::E_BSERVER_MATCH_LEAVE: EVENT_BSERVER_MATCH_LEAVE(); return true;
        case P::E_BSERVER_MATCH_LOST: EVENT_BSERVER_RTPLAY_MATCH_LOST(); return true;
        case P::E_BSERVER_MATCH_LOST_RECOVER: EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER(); return true;
        case P::E_BSERVER_MATCH_LEAVE_LOST: EVENT_BSERVER_MATCH_LEAVE_LOST(); return true;
        case P::A_BSERVER_RTPLAY_ERROR: ANS_BSERVER_RTPLAY_ERROR(); return true;
        // Breaks instead of returning: the screen only enables its cancel button, and the packet
        // still has to reach the network client below.
        case P::A_BATTLE_SERVER_INFO: m_VsRTPlay.SetCancelBtn(true); break;
        default: break;
    }
    NetworkClient* client = Client();
    return client && client->DispatchBattleLobby(static_cast<uint16_t>(ePacketType));
}

}  // namespace ballpark
