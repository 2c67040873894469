// The tutorial's in-game screen: building and showing, the social-link wait and the screen
// transition, and the answers it reads. The state and play-event tables are in
// TPUIGroup_QRB9TUTInGameStates.cpp.
#include "ui/ingame/TPUIGroup_QRB9TUTInGame.h"

#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TimeScaleOutlet.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using E = UI_EVENT;
using P = PACKET_TYPE;

// Passes a null root on as null, so a lookup under a missing object needs no test of its own.
Transform* Child(Transform* root, const char* name) { return root ? root->Find(name) : nullptr; }

// Turns "UIPrefabs/UIGroupQRB9ReplayInGame" into "UIGroupQRB9ReplayInGame". A path without a slash
// comes back whole, and one ending in a slash gives an empty name.
std::string LastPathElement(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The built-in system string; the id stands in for a text the table lacks.
std::string SystemText(uint32_t id) {
    SISystemStringTBL* strings = TINFO::si_string();
    return strings ? strings->GetString(id) : std::to_string(id);
}

void ShowFormatted(const std::string& format, const std::string& argument, POPUP_CASE ePopupCase) {
    std::string text;
    // A text that cannot be formatted must not lose the error code: for the argument "3" the popup
    // then shows the raw format followed by " (3)".
    if (!TryFormat(text, format, argument)) text = format + " (" + argument + ")";
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, ePopupCase);
}

}  // namespace

// ---- building and showing

void TPUIGroup_QRB9TUTInGame::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // A failed load returns before any member is set, so the screen stays without a root and the
    // later calls that test it do nothing.
    GameObject* go = LoadUIPrefab(path);
    if (go == nullptr) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "LoadedObject go == null " + path);
        return;
    }
    go->name(LastPathElement(path));
    Transform* root = go->transform();
    root->SetParent(canvasRoot, false);
    root->SetSiblingIndex(siblingIndex);
    m_Root = root;
    m_RootTR = go->GetComponent<RectTransform>();
    m_CanvasGroup = go->GetComponent<CanvasGroup>();

    // The batter and pitcher lessons are bound to the whole screen, as is m_TutPitcher below,
    // while the other widgets get just their own child.
    m_TutBatter.SetUIObject(root);
    m_Judgement.SetUIObject(Child(root, "Judgement"));
    m_Judgement.SetActive(false);  // the call shows only when the umpire makes one
    m_TutHit.SetUIObject(Child(root, "TutHit"));
    m_RunnerBoard.SetUIObject(Child(root, "RunnerInfoBoardGroup"));
    m_PitchingResult.SetUIObject(Child(root, "ResultGroup"));
    m_GameEnd.SetUIObject(Child(root, "GameEndGroup"));
    m_TutPitcher.SetUIObject(root);
    m_ReleaseCall.SetUIObject(Child(root, "ReleaseGroup"));

    m_FBLogin = ObjectAt(root, "FBLogin");
    const GamePotManager* gamePot = TINFO::GamePot();
    // The link button is offered only to a guest login; with any other login, or no login manager,
    // it is hidden.
    if (GameObject* link = m_FBLogin.get())
        ShowObject(link->transform(), gamePot != nullptr && gamePot->m_eType == GAMEPOT_LOGIN_TYPE::GUEST);
    m_PITGroup = ObjectAt(root, "TPStep4/PITGroup");
    if (GameObject* pit = m_PITGroup.get()) ShowObject(pit->transform(), false);

    // These go off after binding and before Show, so the screen first appears without them
    // whatever the prefab had switched on.
    m_TutHit.SetActive(false);
    m_GameEnd.SetActive(false);
    m_ReleaseCall.SetActive(false);
    m_PitchingResult.SetActive(false);
    Show(TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
    // The loading window goes last, when the screen behind it is built and shown.
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->RemoveFullLoadingWin();
}

void TPUIGroup_QRB9TUTInGame::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    // Cleared handles make a repeated Destroy, and any later Show, Hide or SetUILock, skip the
    // objects that are gone.
    m_Root = nullptr;
    m_RootTR = nullptr;
    m_CanvasGroup = nullptr;
}

void TPUIGroup_QRB9TUTInGame::Hide(TPUIG_ACTION_EVENT /*eAction*/, uint32_t /*uiParam*/) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
}

void TPUIGroup_QRB9TUTInGame::Show(TPUIG_ACTION_EVENT /*eAction*/) {
    // The creation step only reads the match's play state; nothing is filled from it.
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowBackgroundImage(false);
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(true);
}

// Works on the whole screen through its canvas group. It is a plain switch, not a count, so one
// unlock ends the lock however often it was set.
void TPUIGroup_QRB9TUTInGame::SetUILock(bool bLock) {
    if (CanvasGroup* group = m_CanvasGroup.get()) group->interactable(!bLock);
}

// Also false when there is no match or match info, so callers see an unknown lesson as not a
// pitching one.
bool TPUIGroup_QRB9TUTInGame::IsPitchingLesson() const {
    const TMatch* match = IGCurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    return info && info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER;
}

// Undoes the stop set when the link wait begins. Each way out of that wait has to call it, or the
// game clock stays stopped.
void TPUIGroup_QRB9TUTInGame::NormalTimeScale() {
    if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
}

// ---- UI events and their timed steps

void TPUIGroup_QRB9TUTInGame::OnUIEvent(UI_EVENT eEvent, uint32_t /*uiParam*/) {
    // Does the one-off work when an event arrives; OnUpdate then carries on each frame for as long
    // as the event stays current.
    switch (eEvent) {
        case E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_TUT:
            // Reset at the start of each wait, so a second attempt to link can send its own check.
            m_bLinkCheckSent = false;
            SetUILock(true);
            if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_STOP);
            return;
        case E::eUE_ACCOUNT_FACEBOOK_CANCELED:
            SetUILock(false);
            NormalTimeScale();
            return;
        case E::eUE_GAME_SCREEN_TRANSITION:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBGTween(false, nullptr);
            return;
        default: return;
    }
}

void TPUIGroup_QRB9TUTInGame::OnUpdate() {
    // Polls the current UI event, so frames with neither of these two events current cost nothing
    // more.
    switch (CUI_EVENT()) {
        case E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_TUT: {
            FaceBookManager* facebook = R27_GLOBAL::FB_MANAGER();
            // Until the profile has arrived, each frame stops here and the lock and the stopped
            // clock stay in force.
            if (facebook == nullptr || !facebook->IsRecvComplete(facebook->USER_ID())) return;
            PassedTime(0.0f, E::eUE_ACCOUNT_FACEBOOK_PROFILE_RECV, 0);
            // The check goes once a wait, on the first frame the profile is there.
            if (m_bLinkCheckSent || facebook->REQ_FB_TYPE() != FB_REQ_TYPE::E_CREATE) return;
            // Only a create request gets this far, and the flag is raised before sending because
            // the following frames may come through here again.
            m_bLinkCheckSent = true;
            NetworkClient* client = TINFO::NET_CLIENT();
            const GamePotManager* gamePot = TINFO::GamePot();
            if (client && gamePot) client->REQ_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER(gamePot->Member(), facebook->USER_ID());
            return;
        }
        case E::eUE_GAME_SCREEN_TRANSITION: PassedTime(kTransitionWait, E::eUE_GAME_SCREEN_TRANSITION_END, 0); return;
        default: return;
    }
}

// ---- packets

bool TPUIGroup_QRB9TUTInGame::OnProcessPacket(PACKET_TYPE ePacketType) {
    // True means the packet was taken by this screen. That holds even when there is no client to
    // handle it; only unlisted types return false.
    NetworkClient* client = TINFO::NET_CLIENT();
    switch (ePacketType) {
        case P::A_GAMEACCOUNT_LOGIN_THIRD_PARTY:
            if (client) client->ANS_ACCOUNT_LOGIN_THIRD_PARTY();
            return true;
        case P::A_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER: ANS_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER(); return true;
        case P::A_GAME_BASEINFO:
            if (client) client->ANS_GAMEBASE_INFO();
            return true;
        case P::N_GAME_PLAYINFO:
            if (client) client->NOTIFY_GAME_PLAYINFO();
            return true;
        case P::A_TUTORIAL_PLAY_END: ANS_TUTORIAL_PLAY_END(); return true;
        default: return false;
    }
}

// Reads the fields in the order they are sent. Only result 1 carries a key and a name, so for any
// other result reading on would run past the answer's end.
TPUIGroup_QRB9TUTInGame::LINK_CHECK_ANSWER TPUIGroup_QRB9TUTInGame::LINK_CHECK_ANSWER::Read(PacketReader& r) {
    LINK_CHECK_ANSWER a;
    a.result = r.ReadByte();
    if (a.result != 1) return a;
    a.uniqueKey = r.ReadGuid();
    a.accountName = r.ReadString();
    return a;
}

void TPUIGroup_QRB9TUTInGame::ANS_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER() {
    // Unlocking comes before the answer is read, so the broken-answer return below also leaves a
    // usable screen.
    SetUILock(false);
    // The link ends here, however it ends: the clock stopped for it runs again.
    NormalTimeScale();
    LINK_CHECK_ANSWER a;
    try {
        // The whole answer is read into a local first, so an answer that breaks off halfway
        // changes nothing in the account.
        a = LINK_CHECK_ANSWER::Read(*NetworkClient::READER());
    } catch (const PacketReadError& error) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("A_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER: ") + error.what());
        ShowFormatted(SystemText(kLinkErrorStringID), "-", POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    TAccountManager* account = TINFO::ACCOUNT();
    switch (a.result) {
        case 0:
            // Result 0 changes the account type and removes the link button, with no new identity
            // and no new login.
            if (GameObject* link = m_FBLogin.get()) ShowObject(link->transform(), false);
            if (account) account->REQ_ACCOUNT_TYPE(GAME_ACCOUNT_TYPE::eGAT_FACEBOOK);
            return;
        case 1: {
            if (account) {
                // The key and name from the answer go both to the account manager and to its
                // account info, so the two agree.
                account->REQ_ACCOUNT_TYPE(GAME_ACCOUNT_TYPE::eGAT_FACEBOOK);
                account->RECV_UNIQUE_KEY(a.uniqueKey);
                account->RECV_ACCOUNT_NAME(a.accountName);
                SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
                info.m_AccountType = static_cast<uint8_t>(GAME_ACCOUNT_TYPE::eGAT_FACEBOOK);
                info.m_UniqueKey = a.uniqueKey;
                info.m_AccountName = a.accountName;
            }
            // Logging in comes after the identity is stored; the other way round the login would
            // start with the old key in place.
            if (NetworkClient* client = TINFO::NET_CLIENT()) client->GameServerAccountLogin();
            return;
        }
        default:
            // Any other result is shown as its number, so an answer of 4 puts "4" into the
            // message.
            ShowFormatted(SystemText(kLinkErrorStringID), std::to_string(a.result),
                          POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
            return;
    }
}

// The length depends on what was read: a failure is 1 byte, a success without a reward 1 + 1 + 4 +
// 4 + 1 = 11 bytes, and one with a reward 6 more, 17 in all.
TPUIGroup_QRB9TUTInGame::TUTORIAL_END_ANSWER TPUIGroup_QRB9TUTInGame::TUTORIAL_END_ANSWER::Read(PacketReader& r) {
    TUTORIAL_END_ANSWER a;
    a.result = r.ReadByte();
    if (a.result != 0) return a;
    a.tutorialStep = r.ReadByte();
    a.points = r.ReadUInt32();
    a.balls = r.ReadUInt32();
    a.rewardSlot = r.ReadByte();
    // Checked before the reward fields are read, as the slot later becomes an index. Slot 0 is
    // valid and means no reward.
    if (a.rewardSlot > kMaxRewardSlot)
        throw PacketReadError("A_TUTORIAL_PLAY_END: reward slot " + std::to_string(a.rewardSlot) + " is not 0 to " +
                              std::to_string(kMaxRewardSlot));
    if (a.rewardSlot == 0) return a;
    a.slotState = r.ReadByte();
    a.itemLv = r.ReadByte();
    a.itemID = r.ReadUInt32();
    // Keeps the later cast to PACKAGE_SLOT_STATE within the enum, whose highest accepted value is
    // E_OPEN.
    if (a.slotState > static_cast<uint8_t>(PACKAGE_SLOT_STATE::E_OPEN))
        throw PacketReadError("A_TUTORIAL_PLAY_END: slot state " + std::to_string(a.slotState) + " names no state");
    return a;
}

void TPUIGroup_QRB9TUTInGame::ANS_TUTORIAL_PLAY_END() {
    // Fetched once up front because both the broken answer and the refused one show it.
    const std::string failure = NMStringTBL::GetString(kTutorialEndErrorStringID);
    TUTORIAL_END_ANSWER a;
    try {
        a = TUTORIAL_END_ANSWER::Read(*NetworkClient::READER());
    } catch (const PacketReadError& error) {
        // A broken answer grants nothing: the screen stays on its game-end page.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, error.what());
        ShowFormatted(failure, "-", POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    if (a.result != 0) {
        ShowFormatted(failure, std::to_string(a.result), POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
        // The step, points and balls are totals that replace the stored values, so handling the
        // same answer again would not add them twice.
        info.m_TutorialStep = a.tutorialStep;
        info.m_Point = a.points;
        info.m_Ball = a.balls;
    }
    // Slots count from 1 in the answer and from 0 in the item manager: slot 1 goes in at index 0.
    // Without the test, slot 0 would become -1.
    if (a.rewardSlot != 0)
        if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER())
            items->InsertRewardPackage(a.rewardSlot - 1, static_cast<PACKAGE_SLOT_STATE>(a.slotState), a.itemID, a.itemLv);
    // Announced last, so whoever reacts to the event finds the account and the reward already
    // updated. The failure paths above return before it.
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(E::eUE_TUTPITCHER_GAME_COMPLETE, 0);
}

}  // namespace ballpark
