/*
 * Runs the batting practice screen: it binds the template, turns button and value callbacks into
 * changes of the pitch options, and moves the match on to the next set. Values picked in the
 * settings panel stay in m_PitchSetting, and the practice mode gets them through the outlet that
 * Initialize registers. Match states and play events show, hide and fill the shared widgets, and
 * UI events open the completion banner and the result popup. Confirming the result either sends
 * the count-up request, whose answer comes back through OnProcessPacket, or opens the select menu
 * directly. The account's practice count links these steps: it decides whether the settings open
 * at creation and whether a session is still reported.
 */
#include "ui/ingame/TPUIGroup_QRB9PracticeInGame.h"

#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/PracticeScoreOutlet.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;

// Text colour of an option that is no longer picked, parsed by GameUtil::HexToColor; the picked
// one is white.
constexpr const char* kHighlightOff = "333333";
constexpr const char* kHomerunState = "Homerun";

// The initially highlighted option button of each setting group, under "SettingGroup".
constexpr const char* kFirstHighlight[4] = {"BallsGroup/Random", "BallSpeedGroup/Random", "BallPowerGroup/P70",
                                            "BallContactGroup/P70"};

// Accepts a null button and a button without a "Text" child; both leave everything as it was, so
// callers need no check of their own.
void TextColour(GameObject* button, const Color& colour) {
    if (engine::Text* text = button ? ComponentAt<engine::Text>(button->transform(), "Text") : nullptr) text->color(colour);
}

// Returns a reference into the caller's option, so an assignment to the result changes that
// object. The contact case leaves the switch and shares the final return, which also catches a
// value outside the enum.
int32_t& OptionOf(STBALL_OPTION& option, SETTING_GROUP eGroup) {
    switch (eGroup) {
        case SETTING_GROUP::eSG_PITCH: return option.Pitch;
        case SETTING_GROUP::eSG_BALLSPEED: return option.BallSpeed;
        case SETTING_GROUP::eSG_POWER: return option.BallPower;
        case SETTING_GROUP::eSG_CONTACT: break;
    }
    return option.BallContact;
}

// A missing account reads as 0, the same as an account that has not practised yet: CreateFill then
// opens the settings, and the result's OK still counts the session.
uint8_t PracticeCount() {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account ? account->m_PracticsCount : 0;
}

bool ConnectionUp() {
    const NetworkClient* client = TINFO::NET_CLIENT();
    return client && client->IsConnected();
}

// The code fills the placeholder of the table string. If formatting fails, the bare code becomes
// the popup text, so the error is still shown.
void ShowNetworkError(uint32_t stringID, const std::string& code) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (ui == nullptr) return;
    std::string text;
    if (!engine::TryFormat(text, NMStringTBL::GetString(stringID), code)) text = code;
    ui->ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
}

}  // namespace

PracticeCountUpAnswer PracticeCountUpAnswer::Read(PacketReader& r) {
    PracticeCountUpAnswer a;
    a.m_Result = r.ReadByte();
    // The count byte is read on result 0 alone. After any other result m_PracticsCount keeps its
    // default 0, so a caller must test m_Result before using it.
    if (a.m_Result == 0) a.m_PracticsCount = r.ReadByte();
    return a;
}

TPUIGroup_QRB9PracticeInGame::~TPUIGroup_QRB9PracticeInGame() {
    // The comparison with this keeps a late destructor from clearing the registration of another
    // screen that has taken the outlet over.
    if (TINFO::PRACTICE_OPTION_OUTLET() == this) TINFO::PRACTICE_OPTION_OUTLET(nullptr);
}

void TPUIGroup_QRB9PracticeInGame::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // When loading fails nothing is bound, the outlet is not registered and the screen is not
    // shown.
    if (!LoadAndBind(canvasRoot, path, siblingIndex)) return;
    Transform* root = m_Root.get();
    Transform* setting = root->Find("SettingGroup");
    m_PitchSetting.SetUIObject(setting);
    m_PitchSetting.SetActive(true);
    // The array index is the setting group number that OnValueChange computes, so kFirstHighlight
    // must keep the order of the group controls.
    for (size_t group = 0; group < m_pitchSetObject.size(); ++group) {
        m_pitchSetObject[group] = ObjectAt(setting, kFirstHighlight[group]);
        TextColour(m_pitchSetObject[group].get(), Color::white());
    }
    m_PracticeResult.SetUIObject(root->Find("PracticeResultGroup"));
    m_practiceHomerunFX = ObjectAt(root, "FX_Homerun");
    m_homorunAnim = ComponentAt<engine::Animator>(root, "FX_Homerun");
    // Registered after the settings panel is bound, so a reader coming through the outlet finds a
    // panel with its objects in place.
    TINFO::PRACTICE_OPTION_OUTLET(this);
    Show(TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
}

void TPUIGroup_QRB9PracticeInGame::Destroy() {
    // The outlet is given up before the objects go, so the practice mode cannot reach this screen
    // through it during the teardown. A second call finds no root and destroys nothing.
    if (TINFO::PRACTICE_OPTION_OUTLET() == this) TINFO::PRACTICE_OPTION_OUTLET(nullptr);
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    m_Root = nullptr;
    m_RootTR = nullptr;
    m_CanvasGroup = nullptr;
}

void TPUIGroup_QRB9PracticeInGame::CreateFill() {
    LocalInGameGroup::CreateFill();
    // With a stored count of 0 the settings panel opens by itself; from 1 on the player opens it
    // with the practice option button.
    if (PracticeCount() == 0) m_PitchSetting.SetSettingPopup();
}

// ---- buttons and values

void TPUIGroup_QRB9PracticeInGame::OnClick(int32_t iButton) {
    // These ids end here instead of reaching the practice panel through the default case. The
    // ranges leave gaps: 219 and 222 are dropped, while 220, 221 and 231 go on to the switch.
    const bool ignored = (iButton >= 214 && iButton <= 219) || (iButton >= 222 && iButton <= 230) ||
                         (iButton >= 232 && iButton <= 242) || iButton == static_cast<int32_t>(B::eBTC_CHEET_ALL_AUTO);
    if (ignored) return;
    TPUIManager* ui = TINFO::UI_MANAGER();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_ACTION_TIME_MENU: m_TimeMenu.ShowDialog(); return;
        case B::eBTC_ACTION_GAME_CONTINUE: m_TimeMenu.HideDialog(); return;
        // Opens the confirmation popup and nothing more; the practice goes on until that popup is
        // answered.
        case B::eBTC_ACTION_GIVEUP_CONFIRM:
            if (ui) ui->ShowPopup(NMStringTBL::GetString(kExitStringID), POPUP_CASE::ePC_PRACTICS_EXIT);
            return;
        case B::eBTC_QRB9AI_GAMEEND_DETAIL: m_GameEnd.ViewDetail(); return;
        case B::eBTC_ACTION_PRACTICE_OPTION: m_PitchSetting.SetSettingPopup(); return;
        case B::eBTC_PRACTICE_DATA_POPUP_OK:
            // The count-up's answer opens the select menu. With no connection up (an offline practice)
            // there is no one to count the session: the menu opens at once, the count stays, and no
            // not-connected popup is shown for a request that was never due.
            if (PracticeCount() <= kCountedSessions && ConnectionUp() && REQ_PRACTICS_COUNT_UP()) return;
            // Reached when the count is past the limit, the connection is down or the request was
            // not sent. A count of 5 still tries the request; a count of 6 fails the first test
            // and comes straight here.
            m_PracticeResult.ShowSelectMenuPopup();
            return;
        case B::eBTC_PRACTICE_EXIT:
            if (ui) ui->PushUIEvent(UI_EVENT::eUE_QRB9_PRACTICS__GAME_END, 0);
            return;
        default: m_GameInput.OnClick_Button(iButton); return;
    }
}

void TPUIGroup_QRB9PracticeInGame::OnClick(int32_t iButton, int32_t iValue) {
    if (static_cast<B>(iButton) != B::eBTC_PRACTICE_CONTINUE) return;
    // The menu closes whatever the value is. A value that is neither continue nor reset skips both
    // branches but still clears the board and restarts the batting state.
    m_PracticeResult.DisableShowSelectMenuPopup();
    if (iValue == static_cast<int32_t>(CONTINUE_OPTION::eCO_CONTINUE)) {
        m_GameInput.SetActive(true);
    } else if (iValue == static_cast<int32_t>(CONTINUE_OPTION::eCO_RESET)) {
        m_PitchSetting.SetSettingPopup();
        m_GameInput.SetActive(true);
    }
    // The old results are cleared before the ready state is pushed, so the next set starts on an
    // empty board.
    if (PracticeScoreOutlet* board = TINFO::PRACTICE_SCORE_OUTLET()) board->ClearPracticeData();
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (TMatch* match = matches ? matches->CURR_MATCH() : nullptr)
        match->PushState(S::eTPS_QRB9_PRACTICE_BATTING_READY, true);
}

void TPUIGroup_QRB9PracticeInGame::OnValueChange(int32_t iControl, int32_t iValue) {
    const auto eControl = static_cast<B>(iControl);
    if (eControl == B::eBTC_COMMON_ATTACK_CHANGE_SUB || eControl == B::eBTC_COMMON_DEFENSE_CHANGE_SUB) return;
    // Turns the control id into a group index: 1071 gives 0 and 1073 gives 2, the entry that
    // starts at "BallPowerGroup/P70". Ids outside the four groups belong to the practice panel.
    const int32_t group = iControl - static_cast<int32_t>(B::eBTC_ACTION_PRACTICE_BALLGROUP);
    if (group < 0 || group >= static_cast<int32_t>(m_pitchSetObject.size())) {
        m_GameInput.OnValueChange(iControl, iValue);
        return;
    }
    // Writes straight into the panel's own option, which GetOptionValue hands to the practice
    // mode.
    int32_t& stored = OptionOf(m_PitchSetting.GetBallOption(), static_cast<SETTING_GROUP>(group));
    if (stored != iValue) stored = iValue;
    Ref<GameObject>& highlighted = m_pitchSetObject[static_cast<size_t>(group)];
    // The old button is dimmed before the new one is lit. When the same button is picked twice
    // both calls hit one text, and this order leaves it white.
    TextColour(highlighted.get(), GameUtil::HexToColor(kHighlightOff));
    const engine::EventSystem* events = engine::EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    TextColour(selected, Color::white());
    highlighted = selected;
}

// ---- the screen's events, states and play events

void TPUIGroup_QRB9PracticeInGame::OnUIEvent(UI_EVENT eEvent, uint32_t /*uiParam*/) {
    switch (eEvent) {
        case UI_EVENT::eUE_PRPITCHING_ONE_COMPLETED:
            m_GameInput.SetActive(false);
            m_PitchSetting.Create_PracticeCompleted();
            return;
        case UI_EVENT::eUE_PRPITCHING_RESULT_POPUP: {
            // Stands in when no score board is registered: the popup still opens, with no entries.
            // Being static, the list outlives the call.
            static const std::vector<PracticeData> kNoEntries;
            const PracticeScoreOutlet* board = TINFO::PRACTICE_SCORE_OUTLET();
            m_PracticeResult.ShowResultPopup(board ? board->GetPracticeData() : kNoEntries);
            return;
        }
        default: return;
    }
}

void TPUIGroup_QRB9PracticeInGame::OnEnterModule(int32_t eState) {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    switch (static_cast<S>(eState)) {
        case S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE: m_GameInput.ActiveSTBGrounp(); break;
        case S::eTPS_QRB9_PRACTICE_BATTING_READY:
            m_GameInput.SetActive(true);
            m_PitchingResult.SetActive(false);
            break;
        case S::eTPS_QRB9_PRACTICE_THROW_START:
            ShowReleaseCall();
            SetAim(false);
            break;
        case S::eTPS_QRB9_PRACTICE_THROW:
            // The aim was switched off at the throw's start and comes back here for the batting
            // side alone. Without play info it stays off.
            if (play && play->IsMyTeamAttack()) SetAim(true);
            break;
        case S::eTPS_QRB9_PRACTICE_THROW_END_RESULT:
            m_PitchingResult.SetActive(true);
            m_InGameScore.FillBallSpeed();
            m_PitchingResult.FillData();
            break;
        case S::eTPS_QRB9_PRACTICE_THROW_END_VISUAL1: m_GameInput.SetActive(false); break;
        default: break;
    }
    // The cases break instead of returning because the practice panel must receive each state,
    // after the screen's own changes to it.
    m_GameInput.OnEnterModule(eState);
}

void TPUIGroup_QRB9PracticeInGame::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    if (static_cast<PLAY_EVENT>(ePlayEvent) == PLAY_EVENT::ePE_PRACTICE_HOMERUN) {
        // Playing from time 0 starts the effect again from its beginning, even if the previous
        // home run's effect is still running. The event stops here and does not reach the shared
        // play-event table.
        if (engine::Animator* animator = m_homorunAnim.get(); animator && animator->isInitialized())
            animator->Play(kHomerunState, 0, 0.0f);
        return;
    }
    PlayEventTable(ePlayEvent, tbeObj, false);
}

// ---- the count-up

bool TPUIGroup_QRB9PracticeInGame::REQ_PRACTICS_COUNT_UP() {
    // CheckConnect comes before the shared writer is touched, so a refused request leaves no
    // half-built packet. A true result means the packet was sent; the new count arrives later
    // through OnProcessPacket.
    NetworkClient* client = TINFO::NET_CLIENT();
    if (client == nullptr || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(PACKET_TYPE::R_PRACTICS_COUNT_UP, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool TPUIGroup_QRB9PracticeInGame::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType != PACKET_TYPE::A_PRACTICS_COUNT_UP) return false;
    // The packet counts as handled even if its body is cut short or reports a failure, since the
    // handler deals with both itself.
    _ANS_TUTORIAL_END();
    return true;
}

void TPUIGroup_QRB9PracticeInGame::_ANS_TUTORIAL_END() {
    // The menu opens before the answer is read, so a failed count-up still lets the player
    // continue or leave; the error popup comes after it.
    m_PracticeResult.ShowSelectMenuPopup();
    PracticeCountUpAnswer a;
    try {
        a = PracticeCountUpAnswer::Read(*NetworkClient::READER());
    } catch (const PacketReadError& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("A_PRACTICS_COUNT_UP: ") + e.what());
        ShowNetworkError(kCountUpFailStringID, "A_PRACTICS_COUNT_UP");
        return;
    }
    // The result number becomes the code in the message: result 3 is shown as "3". The stored
    // count stays unchanged.
    if (a.m_Result != 0) {
        ShowNetworkError(kCountUpFailStringID, std::to_string(a.m_Result));
        return;
    }
    // Takes the count from the answer instead of adding one locally. If 5 was stored and the
    // answer holds 6, the next OK opens the menu without a request.
    if (TAccountManager* account = TINFO::ACCOUNT()) account->ACCOUNT_INFO().m_PracticsCount = a.m_PracticsCount;
}

}  // namespace ballpark
