/*
 * Runs the create-team screen as a small state machine fed by clicks, UI events and network
 * answers. Two states are kept apart: the page, which picks what the preview shows, and the create
 * step, which picks what a confirm does. The random look is written into the ace card's own
 * costume, the preview is built from that costume, and the request sends the same one, so the user
 * gets the look on display. Fades and the delay before typing run through timed UI events whose
 * end events come back to OnUIEvent. Requests take the UI lock and answers arrive in
 * OnProcessPacket.
 */
#include "ui/custom/TPUIGroup_CreateTeam.h"

#include "cards/PlayerCard.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIProhibitWordTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TPU_CreateTeam.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/custom/TeamPlayerBuilder.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UGUITweener.h"
#include "ui/framework/UIViewCameraOutlet.h"

namespace ballpark {

namespace {

// T has to be the class stored under id, since the caller picks both separately. The result is
// null without a table manager, so callers test it before use.
template <class T>
T* Table(TBL id) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

void ShowMessage(const std::string& text, POPUP_CASE ePopupCase) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, ePopupCase);
}

void ShowMessage(uint32_t stringID, POPUP_CASE ePopupCase) { ShowMessage(NMStringTBL::GetString(stringID), ePopupCase); }

}  // namespace

// Constructor and destructor are defined here because the header just forward-declares the classes
// held by unique_ptr, and deleting those needs the complete types included above.
TPUIGroup_CreateTeam::TPUIGroup_CreateTeam() = default;
TPUIGroup_CreateTeam::~TPUIGroup_CreateTeam() = default;

// Creates the widget, card and preview but no player model; that waits for the first SetPage after
// the fade-in. root must not be null, while a missing ContentsGroup merely leaves m_RTPosition
// null.
void TPUIGroup_CreateTeam::BindUIObjects(Transform* root) {
    m_TeamItemsTBL = Table<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL);
    Transform* contents = root->Find("ContentsGroup");
    m_RTPosition = contents ? contents->gameObject()->GetComponent<UGUITweenRTPosition>() : nullptr;
    m_TeamCreate = std::make_unique<TPU_CreateTeam>();
    m_TeamCreate->SetUIObject(root);
    // There is no team yet to take settings from, so the preview wears the default ones.
    CompactTeamCustomizingData teamLook;
    teamLook.DefaultSetting();
    m_AcePlayer = std::make_unique<PlayerCard>();
    m_AcePlayer->Initialize(kAceCardID);
    m_AcePlayerView = std::make_unique<TPageTeamLineUP>();
    m_AcePlayerView->Initialize();
    m_AcePlayerView->SetInterActableMouseInput(false);
    m_AcePlayerView->CopyCTCData(teamLook);
}

// OnCreate: the upper background behind the fade-in.
void TPUIGroup_CreateTeam::CreateAction() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveUpperBG(true);
    FadeIn(kFadeTime);
    // The fade time travels as the event's parameter, so the event lasts as long as the fade. Its
    // end event leads to OnUIInitializeEnd, which lifts the lock.
    PushUIEvent(UI_EVENT::eUE_UI_INITIALIZE, ConvUIParam2Float(kFadeTime));
}

void TPUIGroup_CreateTeam::OnUIInitializeEnd() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (ui) ui->SetActiveUpperBG(false);
    SetUILock(false);
    if (ui && ui->UI_VIEW_CAMERA()) ui->UI_VIEW_CAMERA()->SetUIViewCameraActive(true);
    // Opening the look page also draws the first look and builds the first model, through
    // RefreshPlayer.
    SetPage(UI_PAGE::E_SELECT_LOOK);
    if (SBCommentaryManager* commentary = R27_GLOBAL::SB_COMMENTARY_MANAGER()) {
        commentary->SetValue(0, 2);
        commentary->PlayCommentary(COMMENTARY_TYPE::E_TUTORIAL);
    }
}

// Hide and the hide-complete event may already have released the preview or the widget, hence the
// null tests. The ace card stays until the destructor.
void TPUIGroup_CreateTeam::Destroy() {
    TPUIGroup::Destroy();
    if (m_TeamCreate) m_TeamCreate->Destroy();
    m_TeamCreate.reset();
    if (m_AcePlayerView) m_AcePlayerView->Destroy();
    m_AcePlayerView.reset();
}

void TPUIGroup_CreateTeam::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    // Other hide actions are ignored here, without a fade or a lock.
    if (eAction != TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) return;
    SetUILock(true);
    // The preview goes at once, before the fade-out, while the widget is kept until the
    // hide-complete event. From here on m_AcePlayerView is null, which is why the other methods
    // test it.
    if (m_AcePlayerView) m_AcePlayerView->Destroy();
    m_AcePlayerView.reset();
    FadeOut(kFadeTime);
    PushUIEvent(UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(kFadeTime));
}

void TPUIGroup_CreateTeam::RefreshPlayer() {
    // The drawn row is kept as a plain pointer, not owned, because RequestTeamCreate later sends
    // its m_UID. A new draw replaces row and look together.
    if (m_TeamItemsTBL) m_SelectTeamItem = m_TeamItemsTBL->GetRandomTeamItems();
    if (!m_AcePlayer) return;
    // This changes the card's own costume in place, the one RequestTeamCreate sends. It runs
    // before the preview test, so the look is drawn even without a preview.
    m_AcePlayer->COSTUME_INFO()->SetRandomCostumeData();
    if (!m_AcePlayerView) return;
    // The old model is removed before the new costume is handed over and built, so a refresh
    // replaces the player on show.
    m_AcePlayerView->DestroyPlayer();
    m_AcePlayerView->CopyPCData(*m_AcePlayer->COSTUME_INFO());
    // Without a drawn row the preview is built for team number 0, and the request likewise sends
    // team item 0.
    const uint8_t teamNo = m_SelectTeamItem ? m_SelectTeamItem->m_TeamNo : 0;
    m_AcePlayerView->BuildPlayer(teamNo, TEAM_TYPE::eTM_AWAY, *m_AcePlayer, false);
}

void TPUIGroup_CreateTeam::SetPage(UI_PAGE ePage) {
    m_eCurrPage = ePage;
    // The live back-name picture ends with its page.
    if (ePage != UI_PAGE::E_INPUT_BACKNME && m_AcePlayerView) m_AcePlayerView->EndBackNameLive();
    switch (ePage) {
        case UI_PAGE::E_SELECT_LOOK:
            if (m_TeamCreate) m_TeamCreate->SetPage(true);
            if (m_AcePlayerView) {
                m_AcePlayerView->SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_TEAM_CREATE, 1.0f);
                m_AcePlayerView->SetRotate(Quaternion::identity());
            }
            // Coming back to this page draws again, so the look shown before the name page is
            // replaced.
            RefreshPlayer();
            break;
        case UI_PAGE::E_INPUT_BACKNME:
            if (m_TeamCreate) m_TeamCreate->SetPage(false);
            if (m_AcePlayerView) {
                // The live picture starts from the text already in the input, so a name typed
                // earlier shows at once instead of waiting for the next change.
                m_AcePlayerView->EditBackNameLive(m_TeamCreate ? m_TeamCreate->CUR_INPUT_TEXT() : std::string());
                m_AcePlayerView->SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_TEAM_CREATE_FOCUS_BACKNO, 1.0f);
                // Half a turn about the vertical axis shows the player's back, where the name is
                // printed.
                m_AcePlayerView->SetRotate(Quaternion::Euler(0.0f, 180.0f, 0.0f));
            }
            // Input is not activated here: OnUpdate lets the fade time pass first, then the end
            // event activates it.
            PushUIEvent(UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_START, ConvUIParam2Float(kFadeTime));
            break;
    }
}

std::string TPUIGroup_CreateTeam::GetRandomName() {
    static constexpr const char* kDigits = "0123456789";
    std::string name;
    for (int i = 0; i < 5; ++i) name += kDigits[engine::Random::Range(0, 10)];
    return name;
}

void TPUIGroup_CreateTeam::OnClick(int32_t iButton) {
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_TEAM_CREATE_BACKNAME: SetPage(UI_PAGE::E_INPUT_BACKNME); break;
        case BTC_TYPE::eBTC_TEAM_CREATE_REFRESH: RefreshPlayer(); break;
        case BTC_TYPE::eBTC_TEAM_CREATE_OK:
            // A locked screen has a request on its way (or is not yet shown): the press is dropped.
            if (!IsLocked()) OnConfirm();
            break;
        default: break;  // the debug log facade writes nothing
    }
}

void TPUIGroup_CreateTeam::OnConfirm() {
    switch (m_CurCreateStep) {
        case CREATE_TEAM_STEP::E_NO_ACCOUNT: CreateGuestAccount(); break;
        case CREATE_TEAM_STEP::E_ACCOUNT_COMPLETE: RequestTeamCreate(); break;
        case CREATE_TEAM_STEP::E_TEAM_COMPLETE: break;
    }
}

void TPUIGroup_CreateTeam::CreateGuestAccount() {
    TAccountManager* account = TINFO::ACCOUNT();
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!account || !client) return;
    account->REQ_ACCOUNT_TYPE(GAME_ACCOUNT_TYPE::eGAT_GUEST);
    // Account info that has already been read needs no request; the screen returns to the look
    // page, which draws a new look, and takes no lock.
    if (account->ACCOUNT_INFO().m_bInfoRead) {
        SetPage(UI_PAGE::E_SELECT_LOOK);
        return;
    }
    // A guest account stored on this device logs in; its login answer (no team) brings the screen
    // back with eUE_TEAM_CREATE_VIEW.
    if (account->LoadAccountByType(GAME_ACCOUNT_TYPE::eGAT_GUEST)) {
        SetUILock(true);
        client->REQ_ACCOUNT_LOGIN_THIRD_PARTY(account->ACCOUNT_INFO());
        return;
    }
    SetUILock(true);
    const GamePotManager* gamePot = TINFO::GamePot();
    // Without a GamePot manager the request goes out with a default-constructed member.
    client->REQ_GAMEACCOUNT_UNIQUEKEY_CREATE(gamePot ? gamePot->Member() : PublisherMember());
}

uint32_t TPUIGroup_CreateTeam::CheckName(const std::string& name) {
    // Length counts UTF-16 units, so a character outside the basic plane counts as two. One unit
    // gets the short-name message, 2 to 12 go on to the character and word checks, and 13 are
    // refused.
    if (Utf16Length(name) < 2) return kShortNameString;
    if (Utf16Length(name) > kMaxNameUnits || !SIProhibitWordTBL::IsValidString(name)) return kRefusedNameString;
    const auto* words = Table<SIProhibitWordTBL>(TBL::eTBL_SIPROHIBIT_WORD_TBL);
    if (words && words->IsProhibitWord(name)) return kRefusedNameString;
    return 0;
}

void TPUIGroup_CreateTeam::RequestTeamCreate() {
    TAccountManager* account = TINFO::ACCOUNT();
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!account || !client || !m_AcePlayer || !m_TeamCreate) return;
    const std::string name = m_TeamCreate->CUR_INPUT_TEXT();
    // CheckName returns a string ID, so any nonzero value is both the refusal and the message to
    // show.
    if (const uint32_t refused = CheckName(name)) {
        ShowMessage(refused, POPUP_CASE::ePC_SHOW_MESSAGE);
        return;
    }
    const uint16_t nation = NMCountryTBL::GetRandomCountryCode();
    SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
    // With drawn digits 04718 and team DB key 52 the name becomes G0471852.
    info.m_TeamName = Format("G{0}{1}", GetRandomName(), info.m_TeamDBKey);
    info.m_TeamIndex = kNewTeamIndex;
    info.m_CountryCode = nation;
    PlayerCostumeData& ace = *m_AcePlayer->COSTUME_INFO();
    // The typed name reaches the costume here, at confirm, and serves as both the player's name
    // and the name on his back.
    ace.m_PlayerName = name;
    ace.m_BackName = name;
    std::vector<PlayerCostumeData> looks = TeamPlayerBuilder::LineUpLooks();
    looks.push_back(ace);
    // The ace is appended last, so his index is the size less one: after 24 line-up looks he is
    // entry 24 of 25. The list holds at least him, so the index cannot be negative.
    const int32_t aceIndex = static_cast<int32_t>(looks.size()) - 1;
    const uint32_t teamItem = m_SelectTeamItem ? m_SelectTeamItem->m_UID : 0;
    client->_REQ_TEAM_CREATE(nation, m_AcePlayer->TBL_CARD_ID(), aceIndex, teamItem, looks);
    // The lock is taken after the early returns, so a press of OK with a refused name leaves the
    // screen open for another try.
    SetUILock(true);
}

void TPUIGroup_CreateTeam::OnValueChange(int32_t iControl, const std::string& /*text*/) {
    if (static_cast<BTC_TYPE>(iControl) != BTC_TYPE::eBTC_TEAM_CREATE_BACKNAME_CHANGE) return;
    // The passed text is ignored in favour of the widget's own, which the name check and the
    // request also read, so the shirt shows the name that would be sent.
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM())
        customize->SetBacknameText(m_TeamCreate ? m_TeamCreate->CUR_INPUT_TEXT() : std::string());
}

void TPUIGroup_CreateTeam::OnUpdate() {
    // While the start event is current, the wait replaces the base update. The parameter is the
    // fade time pushed by SetPage.
    if (CUI_EVENT() == UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_START) {
        PassedTime(GetUIParam2Float(), UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_END, 0);
        return;
    }
    TPUIGroup::OnUpdate();
}

void TPUIGroup_CreateTeam::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            if (m_TeamCreate) m_TeamCreate->Destroy();
            m_TeamCreate.reset();
            TPUIGroup::OnUIEvent(eEvent, uiParam);
            break;
        case UI_EVENT::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); break;
        case UI_EVENT::eUE_TEAM_CREATE_VIEW:
            m_CurCreateStep = CREATE_TEAM_STEP::E_ACCOUNT_COMPLETE;
            // Carries on with the team request, so the user need not press OK again once the
            // account exists. It calls OnConfirm directly, past the lock test in OnClick, because
            // the lock of a stored account's login may still hold.
            OnConfirm();
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(true);
            break;
        case UI_EVENT::eUE_TEAM_CREATE_COMPLETE_VIEW:
            m_CurCreateStep = CREATE_TEAM_STEP::E_ACCOUNT_COMPLETE;
            OnConfirm();
            break;
        case UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_END:
            if (m_TeamCreate) m_TeamCreate->ActivateInput();
            break;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
    }
}

void TPUIGroup_CreateTeam::ExecuteUICommand(TPUI_COMMAND eCommand) {
    // Commands just set the step and send nothing; the next confirm acts on it.
    switch (eCommand) {
        case TPUI_COMMAND::eTUC_TEAMCREATE_TEAM_INFO:
        case TPUI_COMMAND::eTUC_TEAMCREATE_STEP2: m_CurCreateStep = CREATE_TEAM_STEP::E_ACCOUNT_COMPLETE; break;
        case TPUI_COMMAND::eTUC_TEAMCREATE_STEP1: m_CurCreateStep = CREATE_TEAM_STEP::E_NO_ACCOUNT; break;
        case TPUI_COMMAND::eTUC_TEAMCREATE_STEP3: m_CurCreateStep = CREATE_TEAM_STEP::E_TEAM_COMPLETE; break;
        default: break;
    }
}

// True means the packet was taken here; false leaves it to the caller, as does a missing network
// client.
bool TPUIGroup_CreateTeam::OnProcessPacket(PACKET_TYPE ePacketType) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client) return false;
    switch (ePacketType) {
        case PACKET_TYPE::A_GAMEACCOUNT_UNIQUEKEY_CREATE:
            // Unlocking comes before the answer is handled, so a lock taken during the handling is
            // not undone afterwards.
            SetUILock(false);
            client->ANS_GAMEACCOUNT_UNIQUEKEY_CREATE();
            return true;
        case PACKET_TYPE::A_GAMEACCOUNT_CREATE_THIRD_PARTY:
            SetUILock(false);
            client->ANS_ACCOUNT_CREATE_THIRD_PARTY();
            return true;
        case PACKET_TYPE::A_GAMEACCOUNT_LOGIN_THIRD_PARTY: client->ANS_ACCOUNT_LOGIN_THIRD_PARTY(); return true;
        case PACKET_TYPE::A_TEAM_CREATE:
            // Unlocking first also means that an unreadable answer, which throws below, still
            // leaves the screen usable.
            SetUILock(false);
            try {
                client->ANS_CREATE_TEAM();
            } catch (const PacketReadError& e) {
                // A body that is not the answer it names: the account keeps no team, and the popup
                // of a failed creation (the format of an unexpected result) names the answer.
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, e.what());
                std::string text;
                // If the table's format cannot be filled in, the popup shows the bare packet name
                // rather than an empty text.
                if (!TryFormat(text, NMStringTBL::GetString(kUnexpectedResultString), "A_TEAM_CREATE")) text = "A_TEAM_CREATE";
                ShowMessage(text, POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH);
            }
            return true;
        case PACKET_TYPE::A_GAME_BASEINFO: client->ANS_GAMEBASE_INFO(); return true;
        case PACKET_TYPE::N_GAME_PLAYINFO: client->NOTIFY_GAME_PLAYINFO(); return true;
        default: return false;
    }
}

}  // namespace ballpark
