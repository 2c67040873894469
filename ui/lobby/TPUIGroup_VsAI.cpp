/*
 * Launches local matches against computer teams, plus the practice, tutorial, replay and
 * simulation modes, from a two-page panel. A launch button raises the background, starts a fade
 * and pushes a fade event; OnUpdate times that event and names its start event, and OnUIEvent then
 * has the match requested, parameterised and built. TPU_VsAI holds the choices a launch reads:
 * opponent, home or away side, and stadium number. The match parameters join those choices to the
 * signed-in account, or to fixed teams for the tutorials.
 */
#include "ui/lobby/TPUIGroup_VsAI.h"

#include <vector>

#include "engine/io/Application.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TutorialManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/lobby/ComputerTeamName.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;

constexpr int32_t Id(B b) { return static_cast<int32_t>(b); }

// Keeps only the low byte of uid + 127, so consecutive team UIDs give consecutive logos that wrap
// after 255. For 10000001 the low byte is 129, and 129 + 127 = 256 wraps to logo 0; 10000005 gives
// logo 4.
uint8_t ComputerLogo(uint32_t uid) { return static_cast<uint8_t>(uid + 127u); }

// Falls back to one shared, default-constructed account when none is loaded, so callers can read
// fields without a null check. The reference stays valid either way, because the fallback is
// static.
const SD_GAME_ACCOUNT_INFO& Account() {
    static const SD_GAME_ACCOUNT_INFO none;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account ? *account : none;
}

// Fields that every match parameter set built in this file shares. The sides are filled in
// afterwards, and the player type set here is only a starting value: RequestMatch sends the one
// for the chosen mode.
MATCH_PARAM CommonParam() {
    MATCH_PARAM param;
    param.matchUID = 0;
    param.matchLv = 1;
    param.ePlayInfoType = 6;
    param.eTBEType = TBE_TYPE::eTBET_ACTION;
    param.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    param.eEventMatchType = EVENT_MATCH_TYPE::E_NONE;
    param.playInningCount = 0;
    param.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    param.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY;
    return param;
}

// The account's team on the away side of the request.
void AccountAway(MATCH_PARAM& param, const SD_GAME_ACCOUNT_INFO& account) {
    // The account is known by two numbers: its database key goes in the game index and its team
    // index in the team UID. FillMyData looks the emblem up by the same database key.
    param.aGameIndex = account.m_TeamDBKey;
    param.aTeamUID = account.m_TeamIndex;
    param.aTeamPUID = 0;
    param.aTeamLogoID = account.m_EmblemNo;
    param.aTeamName = account.TEAM_NAME();
    param.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_USER);
    param.aCountryCode = account.m_CountryCode;
    // The level field is one byte wide, so only the low eight bits are kept: level 260 would
    // arrive as 4.
    param.aLeagueLv = static_cast<uint8_t>(account.m_TeamLevel & 0xFF);
}

// A computer team on the home side.
void ComputerHome(MATCH_PARAM& param, uint32_t uid, const std::string& name) {
    param.hGameIndex = 0;
    param.hTeamUID = uid;
    param.hTeamPUID = 0;
    param.hTeamLogoID = ComputerLogo(uid);
    param.hTeamName = name;
    param.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    param.hCountryCode = 0;
    param.hLeagueLv = 1;
}

// Returns null when there is no match manager or it yields no match; RequestMatch passes that on
// and BuildMatch then stops.
TMatch* AddAndPrepare(const MATCH_PARAM& param) {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->AddMatch(param) : nullptr;
    if (match) match->PrepareModule(TINFO::PMANAGER());
    return match;
}

// The launch event that follows a launch fade, eUE_NONE for any other event.
E LaunchOfFade(E eFade) {
    // Each launch mode needs a pair here, a button in OnClick, and its start event in both
    // OnUIEvent and RequestMatch. A fade missing from this table would fall through to the base
    // update and never reach BuildMatch from here.
    switch (eFade) {
        case E::eUE_PRBATTING_BUILD_PLAYER_FADE: return E::eUE_PRBATTING_BUILD_PLAYER_START;
        case E::eUE_PRPITCHING_BUILD_PLAYER_FADE: return E::eUE_PRPITCHING_BUILD_PLAYER_START;
        case E::eUE_AIPLAY_BUILD_PLAYER_FADE: return E::eUE_AIPLAY_BUILD_PLAYER_START;
        case E::eUE_DIRECTOR_TOOL_BUILD_PLAYER_FADE: return E::eUE_DIRECTOR_TOOL_BUILD_PLAYER_START;
        case E::eUE_TUT_BATTER_BUILD_PLAYER_FADE: return E::eUE_TUT_BATTER_BUILD_PLAYER_START;
        case E::eUE_TUT_PITCHER_BUILD_PLAYER_FADE: return E::eUE_TUT_PITCHER_BUILD_PLAYER_START;
        case E::eUE_REPLAY_TOOL_BUILD_PLAYER_FADE: return E::eUE_REPLAY_TOOL_BUILD_PLAYER_START;
        case E::eUE_SIMPLAY_BUILD_PLAYER_FADE: return E::eUE_SIMPLAY_BUILD_PLAYER_START;
        default: return E::eUE_NONE;
    }
}

// Runs before a tutorial launch so that progress left in the shared manager by an earlier run does
// not carry over. Without a manager the launch goes ahead unchanged.
void ResetTutorial() {
    if (TutorialManager* tutorial = TINFO::TUT_MANAGER()) {
        tutorial->TUT_PARAM(E_TUT_PARAM::eTP_PITCHING);
        tutorial->TUT_STEP(E_TUT_STEP::eTS_START);
    }
}

}  // namespace

// ---- TPU_VsAI ----

void TPU_VsAI::SetUIObject(Transform* root) {
    m_Root = root;
    if (Transform* view = root ? root->Find("Image/SelectTeam/ScrollView") : nullptr) {
        // Reuses a scroll view already on the object and adds one only when it is absent, so
        // binding again does not stack a second component.
        TeamScrollView* list = view->gameObject()->GetComponent<TeamScrollView>();
        m_TeamScrollView = list ? list : view->gameObject()->AddComponent<TeamScrollView>();
    }
    m_MyTeamName = ComponentAt<engine::Text>(root, "Image/MyTeam/TeamName");
    m_MyTeamLogo = ComponentAt<engine::RawImage>(root, "Image/MyTeam/RawImage");
    m_StadiumID = ComponentAt<engine::InputField>(root, "Image/StadiumID");
    // Prefills the field, so a launch with the text untouched sends stadium 10000.
    if (engine::InputField* field = m_StadiumID.get()) field->text("10000");
}

void TPU_VsAI::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

// Fills the list first, then reports its selected index under the same control id that a user's
// pick uses, so the opponent UID is set along one path. The index must be read after UpdateData,
// once the view has its cells.
void TPU_VsAI::PrepareTeamSelect() {
    std::vector<TeamScrollCell> items;
    for (int32_t i = 0; i < kTeamCount; ++i)
        items.push_back({static_cast<uint8_t>(i), "Cell " + std::to_string(i)});
    if (TeamScrollView* view = m_TeamScrollView.get()) {
        // The cells are moved into the view, so items must not be read after this call.
        view->UpdateData(std::move(items));
        if (TPUIManager* ui = TINFO::UI_MANAGER())
            ui->OnValueChange(Id(B::eBTC_TEAMLOGO_SELECT_CHANGE), view->GetSelectedIndex());
    }
    FillMyData();
}

void TPU_VsAI::FillMyData() {
    const SD_GAME_ACCOUNT_INFO& account = Account();
    if (engine::RawImage* logo = m_MyTeamLogo.get()) {
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        const EmblemTexture* emblem = custom ? custom->GetEmblem(account.m_TeamDBKey, account.m_EmblemNo) : nullptr;
        // With no customise system or no emblem found, the texture is cleared rather than left
        // showing an earlier team's logo.
        logo->texture(emblem ? emblem->m_EmblemBig : nullptr);
    }
    if (engine::Text* name = m_MyTeamName.get()) name->text(account.TEAM_NAME());
}

void TPU_VsAI::OnValueChange(int32_t iControl, bool bOn) {
    if (iControl == Id(B::eBTC_QRB9AI_UI_SELECT_HOMETEAM)) m_HomeTeamPlay = bOn;
}

void TPU_VsAI::OnValueChange(int32_t iControl, int32_t iValue) {
    if (iControl == Id(B::eBTC_TEAMLOGO_SELECT_CHANGE)) {
        // The list index is an offset from the first computer team: cell 0 selects kFirstTeamUID
        // and cell 3 selects kFirstTeamUID + 3. The cells must therefore stay in UID order.
        m_VSTeamUID = kFirstTeamUID + static_cast<uint32_t>(iValue);
        return;
    }
    // The group forwards every integer control without filtering, so an unknown one ends here: it
    // is logged by name and the selection stays as it was.
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("버튼 핸들링이 없습니다. 버튼타입 = {0}",
                                                      Enum<BTC_TYPE>::ToString(static_cast<BTC_TYPE>(iControl))));
}

// Gives 0 when the field is missing or its text does not parse as a 32-bit integer. RequestMatch
// sends that 0 on like any other number.
int32_t TPU_VsAI::STADIUM_ID() const {
    const engine::InputField* field = m_StadiumID.get();
    int32_t id = 0;
    if (!field || !engine::TryParseInt32(field->text(), id)) return 0;
    return id;
}

// ---- TPUIGroup_VsAI ----

void TPUIGroup_VsAI::BindUIObjects(Transform* root) {
    m_RTPosition = ComponentAt<UGUITweenRTPosition>(root, "ContentsGroup");
    m_VsAI.SetUIObject(root->Find("ContentsGroup/VsAI"));
    // Has to follow SetUIObject, since it writes to the list, name and logo bound there.
    m_VsAI.PrepareTeamSelect();
}

void TPUIGroup_VsAI::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    switch (eAction) {
        // A normal hide has no fade, so completion is reported at once. The two faded hides below
        // carry the fade time in the event parameter instead.
        case TPUIG_ACTION_EVENT::eTAE_HIDE_NORMAL: PushUIEvent(E::eUE_UI_HIDE_ACTION_COMPLETE, 0); break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION:
            Fade(1.0f, 0.0f, kFadeTime);
            PushUIEvent(E::eUE_UI_HIDE_ACTION, ConvUIParam2Float(kFadeTime));
            break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION:
            Fade(1.0f, 0.0f, kFadeTime);
            PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(kFadeTime));
            break;
        default: break;
    }
}

void TPUIGroup_VsAI::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_PAGE_PREV: SetPage(UI_PAGE::eUP_VS_AI, true); break;
        case B::eBTC_PAGE_NEXT: SetPage(UI_PAGE::eUP_REPLAY_VIEW, true); break;
        case B::eBTC_APPLICATION_QUIT: engine::Application::Quit(); break;
        case B::eBTC_PRACTICE_BATTING: Launch(E::eUE_PRBATTING_BUILD_PLAYER_FADE); break;
        case B::eVTC_PRACTICE_PITCHING: Launch(E::eUE_PRPITCHING_BUILD_PLAYER_FADE); break;
        case B::eBTC_QRB9AI_UI_PLAY_START: Launch(E::eUE_AIPLAY_BUILD_PLAYER_FADE); break;
        case B::eBTC_QRB9_DIRECTOR_TOOL_START: Launch(E::eUE_DIRECTOR_TOOL_BUILD_PLAYER_FADE); break;
        case B::eBTC_QRB9_REPLAY_TOOL_START: Launch(E::eUE_REPLAY_TOOL_BUILD_PLAYER_FADE); break;
        case B::eBTC_QRB9_SIMPLAY_START: Launch(E::eUE_SIMPLAY_BUILD_PLAYER_FADE); break;
        // The tutorial is reset before the fade begins, so its state is already in place when the
        // match is built.
        case B::eBTC_QRB9AI_TUTBATTER_PLAY_START:
            ResetTutorial();
            Launch(E::eUE_TUT_BATTER_BUILD_PLAYER_FADE);
            break;
        case B::eBTC_QRB9AI_TUTPITCHER_PLAY_START:
            ResetTutorial();
            Launch(E::eUE_TUT_PITCHER_BUILD_PLAYER_FADE);
            break;
        default: break;
    }
}

void TPUIGroup_VsAI::OnValueChange(int32_t iControl, bool bOn) {
    // Only the home-team toggle is passed on; other on/off controls are dropped silently, unlike
    // integer ones, which TPU_VsAI logs when it does not know them.
    if (iControl == Id(B::eBTC_QRB9AI_UI_SELECT_HOMETEAM)) m_VsAI.OnValueChange(iControl, bOn);
}

void TPUIGroup_VsAI::OnValueChange(int32_t iControl, int32_t iValue) { m_VsAI.OnValueChange(iControl, iValue); }

// Starts every launch the same way: background up, panel faded out, fade event pushed. No match is
// created yet; that waits for the start event, so the selections are read after the fade and not
// at the press.
void TPUIGroup_VsAI::Launch(UI_EVENT eFade) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(true);
    Fade(1.0f, 0.0f, kFadeTime);
    // The event parameter is a uint32_t, so the fade time travels as a converted float, which
    // OnUpdate reads back with GetUIParam2Float.
    PushUIEvent(eFade, ConvUIParam2Float(kFadeTime));
}

void TPUIGroup_VsAI::OnUpdate() {
    // While a launch fade is the current event, each frame hands its duration and start event to
    // PassedTime and skips the base update. For example, the AI play fade leads to
    // eUE_AIPLAY_BUILD_PLAYER_START, which OnUIEvent turns into BuildMatch.
    const E next = LaunchOfFade(CUI_EVENT());
    if (next != E::eUE_NONE) {
        PassedTime(GetUIParam2Float(), next, 0);
        return;
    }
    // The fade of a plain hide has no follow-up here.
    if (CUI_EVENT() == E::eUE_UI_HIDE_ACTION) return;
    TPUIGroup::OnUpdate();
}

void TPUIGroup_VsAI::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_PRBATTING_BUILD_PLAYER_START:
        case E::eUE_PRPITCHING_BUILD_PLAYER_START:
        case E::eUE_AIPLAY_BUILD_PLAYER_START:
        case E::eUE_DIRECTOR_TOOL_BUILD_PLAYER_START:
        case E::eUE_TUT_BATTER_BUILD_PLAYER_START:
        case E::eUE_TUT_PITCHER_BUILD_PLAYER_START:
        case E::eUE_REPLAY_TOOL_BUILD_PLAYER_START:
        case E::eUE_SIMPLAY_BUILD_PLAYER_START: BuildMatch(eEvent); break;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
    }
}

// The background raised by Launch comes down only after BuildPlayer has been called, so it covers
// the scene while the match is requested and built.
void TPUIGroup_VsAI::BuildMatch(UI_EVENT eStart) {
    TMatch* match = RequestMatch(eStart);
    if (!match) return;
    match->BuildPlayer();
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(false);
}

// Picks the sides, player type and stadium use for one start event, then sends them to the new
// match. An event that is not a launch start returns null before any match is created.
TMatch* TPUIGroup_VsAI::RequestMatch(UI_EVENT eStart) {
    const uint32_t vs = m_VsAI.VS_TEAM_UID();
    const bool home = m_VsAI.PLAY_HOME();
    TMatch* match = nullptr;
    TPMATCHPLAYER_TYPE type = TPMATCHPLAYER_TYPE::eTPMT_NONE;
    bool bStadium = false;
    switch (eStart) {
        case E::eUE_PRBATTING_BUILD_PLAYER_START:
            // Batting practice ignores the home toggle and puts the account on the away side,
            // which bats first in baseball. Pitching practice below puts it at home, the side that
            // pitches first.
            match = CreateMatch4Away(vs);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER;
            break;
        case E::eUE_PRPITCHING_BUILD_PLAYER_START:
            match = CreateMatch4Home(vs);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_PITCHER;
            break;
        case E::eUE_AIPLAY_BUILD_PLAYER_START:
            // Here the toggle decides: on makes the account the home team, off makes it the
            // visitor. The director, replay and simulation modes choose in the same way.
            match = home ? CreateMatch4Home(vs) : CreateMatch4Away(vs);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY;
            bStadium = true;
            break;
        case E::eUE_DIRECTOR_TOOL_BUILD_PLAYER_START:
            match = home ? CreateMatch4Home(vs) : CreateMatch4Away(vs);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY;
            break;
        case E::eUE_TUT_BATTER_BUILD_PLAYER_START:
            // Both tutorials use fixed team UIDs, so the opponent picked in the list has no effect
            // on them.
            match = CreateMatch4TutorialHome(kTutorialAwayTeamUID, kTutorialHomeTeamUID);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER;
            break;
        case E::eUE_TUT_PITCHER_BUILD_PLAYER_START:
            match = CreateMatch4TutorialAway(kTutorialAwayTeamUID);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER;
            break;
        case E::eUE_REPLAY_TOOL_BUILD_PLAYER_START:
            match = home ? CreateMatch4Home(vs) : CreateMatch4Away(vs);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_REPLAY_PLAY;
            bStadium = true;
            break;
        case E::eUE_SIMPLAY_BUILD_PLAYER_START:
            match = home ? CreateMatch4Home(vs) : CreateMatch4Away(vs);
            type = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
            bStadium = true;
            break;
        default: return nullptr;
    }
    if (!match) return nullptr;
    // Replaces the director type that CommonParam gives every match; without it the modes could
    // not be told apart by player type.
    match->SendParameter(IPARAM_TYPE::eIPT_TPMATCHPLAYER_TYPE, static_cast<int32_t>(type));
    // Only AI play, replay and simulation send a stadium. The practice, director and tutorial
    // matches send neither of these two parameters, whatever the field holds.
    if (bStadium) {
        match->SendParameter(IPARAM_TYPE::eIPT_LOAD_STADIUM_TYPE, 1);
        match->SendParameter(IPARAM_TYPE::eIPT_LOAD_STADIUM_ID, m_VsAI.STADIUM_ID());
    }
    // AddAndPrepare ran this before the type and stadium were sent; this call comes after them, so
    // keep it below the SendParameter lines.
    match->PrepareModule(TINFO::PMANAGER());
    return match;
}

void TPUIGroup_VsAI::SetPage(UI_PAGE ePage, bool bTransition) {
    const float duration = bTransition ? kPageTime : 0.0f;
    if (UGUITweenRTPosition* slide = m_RTPosition.get()) {
        // The slide starts from where the panel is now, not from a page edge, so pressing the
        // other button halfway does not make it jump.
        if (auto* rt = slide->gameObject()->GetComponent<RectTransform>()) slide->from = rt->anchoredPosition();
        // The pages sit side by side: offset 0 shows the match page, and moving the contents left
        // by one page width shows the replay page.
        if (ePage == UI_PAGE::eUP_VS_AI) slide->to = Vector2(0.0f, 0.0f);
        if (ePage == UI_PAGE::eUP_REPLAY_VIEW) slide->to = Vector2(-kPageWidth, 0.0f);
        slide->duration = duration;
        slide->enabled(true);
        // The end points and duration are set before the restart, so the tween does not begin with
        // values from the previous slide.
        slide->ResetToBeginning();
        slide->PlayForward();
    }
    // Input is locked for the slide and is not released in this method. The page-change event
    // carries the slide's length, 0 without a transition, and is pushed even when no tween was
    // bound.
    SetLock(true);
    PushUIEvent(E::eUE_PAGE_CHANGE, ConvUIParam2Float(duration));
    m_CurrPage = ePage;
}

MATCH_PARAM TPUIGroup_VsAI::Match4AwayParam(uint32_t vsTeamUID, const SD_GAME_ACCOUNT_INFO& account) {
    MATCH_PARAM param = CommonParam();
    AccountAway(param, account);
    ComputerHome(param, vsTeamUID, ComputerTeamName::DoubleBall());
    return param;
}

// Mirror of Match4AwayParam with the sides swapped: the computer team takes the away fields under
// its practice name, and the account takes the home fields. A change to how AccountAway maps the
// account must be repeated here by hand.
MATCH_PARAM TPUIGroup_VsAI::Match4HomeParam(uint32_t vsTeamUID, const SD_GAME_ACCOUNT_INFO& account) {
    MATCH_PARAM param = CommonParam();
    param.aGameIndex = 0;
    param.aTeamUID = vsTeamUID;
    param.aTeamPUID = 0;
    param.aTeamLogoID = ComputerLogo(vsTeamUID);
    param.aTeamName = ComputerTeamName::PracticeTeam();
    param.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    param.aCountryCode = 0;
    param.aLeagueLv = 1;
    param.hGameIndex = account.m_TeamDBKey;
    param.hTeamUID = account.m_TeamIndex;
    param.hTeamPUID = 0;
    param.hTeamLogoID = account.m_EmblemNo;
    param.hTeamName = account.TEAM_NAME();
    param.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_USER);
    param.hCountryCode = account.m_CountryCode;
    param.hLeagueLv = static_cast<uint8_t>(account.m_TeamLevel & 0xFF);
    return param;
}

// Differs from Match4AwayParam only in the fixed name of the home team.
MATCH_PARAM TPUIGroup_VsAI::Match4TutorialAwayParam(uint32_t vsTeamUID, const SD_GAME_ACCOUNT_INFO& account) {
    MATCH_PARAM param = CommonParam();
    AccountAway(param, account);
    ComputerHome(param, vsTeamUID, "Sharks");
    return param;
}

TMatch* TPUIGroup_VsAI::CreateMatch4Away(uint32_t vsTeamUID) { return AddAndPrepare(Match4AwayParam(vsTeamUID, Account())); }
TMatch* TPUIGroup_VsAI::CreateMatch4Home(uint32_t vsTeamUID) { return AddAndPrepare(Match4HomeParam(vsTeamUID, Account())); }
TMatch* TPUIGroup_VsAI::CreateMatch4TutorialHome(uint32_t awayTeamUID, uint32_t homeTeamUID) {
    // The batter tutorial takes its whole parameter set from the UI manager and passes no account,
    // unlike the pitcher tutorial, which puts the account on the away side.
    return AddAndPrepare(TPUIManager::TutorialHomeParam(awayTeamUID, homeTeamUID));
}
TMatch* TPUIGroup_VsAI::CreateMatch4TutorialAway(uint32_t vsTeamUID) {
    return AddAndPrepare(Match4TutorialAwayParam(vsTeamUID, Account()));
}

}  // namespace ballpark
