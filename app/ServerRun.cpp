#include "app/ServerRun.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "app/ClientRun.h"
#include "app/CreateTeamRun.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "data/MissionManager.h"
#include "app/ShopScreenRun.h"
#include "app/SocialScreenRun.h"
#include "app/SocialPopupsRun.h"
#include "app/TeamScreenRun.h"
#include "app/TutorialMatch.h"
#include "engine/enum/Enum.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"
#include "foundation/BTC_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark::app {

namespace {

// Bound on the real time the sign-in road may take from the channel request to the notice.
constexpr auto kRoadTimeLimit = std::chrono::seconds(30);

const char* AccountTypeText(uint8_t type) {
    switch (type) {
        case 0: return "guest";
        case 1: return "Google";
        case 2: return "Facebook";
        default: return "unknown type";
    }
}

}  // namespace

// ---------------------------------------------------------------- the screens of the road

void SignInScreens::ShowPopup(const std::string& text, POPUP_CASE ePopupCase) {
    m_PopupText = text;
    m_UI.ShowPopup(text, ePopupCase);
    m_bMessageShown = ePopupCase == POPUP_CASE::ePC_SHOW_MESSAGE;
}

std::vector<std::string> SignInScreens::TakeClosedMessages() { return std::exchange(m_ClosedMessages, {}); }

void SignInScreens::PushUIEvent(UI_EVENT eEvent, uint32_t param) {
    m_Events.push_back(eEvent);
    m_UI.PushUIEvent(eEvent, param);
}

void SignInScreens::OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) {
    if (m_Host) m_Host->OnConnectionEvent(eventType, eventParams);
}

void SignInScreens::OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                                    uint8_t btSequence) {
    if (m_Host) m_Host->OnProcessPacket(iType, usPacketType, pPacket, btSequence);
}

bool SignInScreens::StartTitlePatch() {
    if (!m_bPatchStarted && !m_UI.StartTitlePatch()) return false;
    m_bPatchStarted = true;
    return true;
}

void SignInScreens::Step() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPU_Popup* box = ui ? ui->POPUP() : nullptr;
    if (m_bMessageShown && box && box->IsShown() && box->IsPopupCase(POPUP_CASE::ePC_SHOW_MESSAGE) &&
        box->NoticeText() == m_PopupText) {
        m_UI.ClosePopupCase();
        m_ClosedMessages.push_back(m_PopupText);
    }
    m_bMessageShown = false;
    while (!m_Events.empty()) {
        const UI_EVENT e = m_Events.front();
        m_Events.pop_front();
        switch (e) {
            case UI_EVENT::eUE_ADVENCE_SETTING_OPEN: m_bFirstRun = true; break;
            case UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_START:
            case UI_EVENT::eUE_LOGO_2_MAIN:
            case UI_EVENT::eUE_TEAM_CREATE_MAKE_IMAGE_START: m_bDone = true; break;
            default: break;
        }
    }
}

// ---------------------------------------------------------------- the job

namespace {

// The team of a match entry as the report names it: "Sharks (team 10000001, logo 0)".
std::string TeamText(const MATCH_TEAM_INFO* team) {
    if (!team) return "none";
    return team->m_TeamName + " (team " + std::to_string(team->m_TeamUID) + ", logo " +
           std::to_string(static_cast<int>(team->m_TeamLogoNo)) + ")";
}

TMatch* CurrentMatch() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

}  // namespace

namespace {

// Frames of the session's client (the screens' events answered after each) until a step is done;
// false, with the failure or the time-out said, when the run fails first or `deadline` passes.
RunUntil RoadRunUntil(ClientSession& session, const std::chrono::steady_clock::time_point& deadline) {
    return [&session, &deadline](const std::function<bool()>& done, const char* failed, const char* missing) {
        std::ostream& out = session.out;
        while (!done()) {
            if (session.failed()) {
                out << "server: " << failed << ": " << session.failure() << "\n";
                return false;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                out << "server: " << failed << ": " << missing << " within " << kRoadTimeLimit.count() << " s\n";
                return false;
            }
            PlayerLoop::RunFrame();
            session.afterFrame();
            session.screens->Step();
            for (const std::string& message : session.screens->TakeClosedMessages())
                out << "server: the popup says \"" << message << "\"; closed\n";
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
}

}  // namespace

bool RunSignInRoad(ClientSession& session) {
    std::ostream& out = session.out;
    SignInScreens* screens = session.screens;
    NetworkClient* client = TINFO::NET_CLIENT();
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!screens || !client || !ui) {
        out << "server: sign-in failed: the client did not start through a main server\n";
        return false;
    }
    // The title's start button: the channel list of the main server.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ONLINE_PLAY));
    auto deadline = std::chrono::steady_clock::now() + kRoadTimeLimit;
    const RunUntil runUntil = RoadRunUntil(session, deadline);
    if (!runUntil([&] { return screens->Done() || screens->FirstRun(); }, "sign-in failed", "no play information"))
        return false;

    if (screens->FirstRun()) {
        // A fresh device: the graphics quality screen, whose confirm (the quality preselected)
        // starts the batting tutorial once its input opens.
        out << "first run: no account on this device; the graphics quality screen opened\n";
        const auto qualityOpen = [&] {
            const TPUIGroup* quality = ui->FindUIGroup(TPUI_GROUP::eTG_ADVENCE_SETTING);
            return quality && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_ADVENCE_SETTING && !quality->IsLocked();
        };
        if (!runUntil(qualityOpen, "the first run failed", "no graphics quality screen open for input")) return false;
        TutorialMatch tutorial(session.host, out);
        tutorial.PrepareScene();
        tutorial.AfterFrame(session.afterFrame);
        ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ADVENCE_SETTING_CONFIRM));
        out << "graphics quality: confirmed at quality " << static_cast<int>(GAME_OPTION_MANAGER::QUALITY())
            << ", crowd " << engine::Format("{0:0}", GAME_OPTION_MANAGER::CROWD_AMOUNT()) << ", options saved\n";
        const auto tutorialStarted = [&] {
            const TMatch* match = CurrentMatch();
            return match && match->MINFO() &&
                   match->MINFO()->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER;
        };
        if (!runUntil(tutorialStarted, "the first run failed", "no tutorial match")) return false;
        const MATCH_INFO& request = *CurrentMatch()->MINFO();
        out << "tutorial match: " << TeamText(request.AWAY_TEAM()) << " at " << TeamText(request.HOME_TEAM())
            << ", match-player type " << static_cast<int>(request.m_eMatchPlayerType) << ", game mode "
            << Enum<GAME_MODE>::ToString(request.m_eGameMode) << "\n";
        if (!ui->HasUIGroupClass(TPUI_GROUP::eTG_QRB9_TUT_INGAME))
            out << "tutorial lesson: the tutorial's in-game lesson screen is not built; the batting tutorial plays "
                   "without it\n";
        else
            out << "tutorial lesson: the batting tutorial plays on its in-game lesson screen\n";
        if (!tutorial.PlayStartedBatting()) return false;
        session.afterFrame();
        // The tutorial's end opens the create-team screen: a look, the ace's name and OK.
        if (!RunCreateTeamScreen(out, runUntil)) return false;
        deadline = std::chrono::steady_clock::now() + kRoadTimeLimit;
        if (!runUntil([&] { return screens->Done(); }, "team creation failed", "no play information")) return false;
    }

    // The photo pass over the team's cards, then the title (or team creation) gives way to the main
    // lobby with the top bar.
    const auto inLobby = [&] {
        return ui->FindUIGroup(TPUI_GROUP::eTG_TOPBAR) && !ui->FindUIGroup(TPUI_GROUP::eTG_LOGO) &&
               !ui->FindUIGroup(TPUI_GROUP::eTG_CREATE_TEAM);
    };
    if (!runUntil(inLobby, "the way to the lobby failed", "no top bar")) return false;
    out << "lobby: the top bar shown; the main lobby's screen "
        << (ui->FindUIGroup(TPUI_GROUP::eTG_MAIN) ? "shown" : "is not built") << "\n";

    TAccountManager& account = *TINFO::ACCOUNT();
    const SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    out << "sign-in: " << (screens->FirstRun() ? "a new account and its team" : "the account stored on this device")
        << "\n";
    // The account's name and key stay out of the report as they stay out of the log.
    out << "account: user index " << info.m_UserIndex << ", " << AccountTypeText(info.m_AccountType) << ", "
        << info.m_Point << " points, " << info.m_Cash << " cash, " << info.m_Ball << " balls, " << info.m_PlayTicket
        << " tickets, league level " << static_cast<int>(account.LEAUGE_LEVEL()) << "\n";
    out << "team: " << info.m_TeamName << ", key " << info.m_TeamDBKey << ", index " << info.m_TeamIndex << ", level "
        << info.m_TeamLevel << ", ace card " << info.m_AceCardUID << "\n";
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    // The ace wears the name and back name given at team creation.
    if (const PlayerCard* ace = cards ? cards->ACE_PLAYERCARD() : nullptr)
        out << "ace: " << ace->GetPlayerName() << " (card " << ace->UNIQUE_ID() << "), back name \""
            << ace->COSTUME_INFO()->m_BackName << "\"\n";
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    const MissionManager* missions = R27_GLOBAL::MISSION_MANAGER();
    const AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    out << "snapshot: player cards " << (cards ? cards->GetAllCardList().size() : 0) << ", items "
        << (items ? items->ALL_ITEM_COUNT() : 0) << ", daily missions "
        << (missions ? missions->DAILY_MISSION_LIST().size() : 0) << ", achievements "
        << (achievements ? achievements->ACHIEVEMENT_LIST().size() : 0) << ", league records "
        << (league ? league->GetLeagueRecordCount() : 0) << ", event leagues "
        << (league ? league->GetEventLeagueCount() : 0) << ", saved plays " << info.m_SaveDataList.size() << "\n";
    return true;
}

int RunServerJob(ClientSession& session, uint32_t seed) {
    std::ostream& out = session.out;
    if (!RunSignInRoad(session)) return 1;
    const auto deadline = std::chrono::steady_clock::now() + kRoadTimeLimit;
    const RunUntil runUntil = RoadRunUntil(session, deadline);

    // The team screen: a card change, an automatic change and a level-up against the server, then
    // back to the lobby.
    if (!RunTeamScreen(out, runUntil)) return 1;
    // The shop: a gold exchange, a store purchase and a package revealed by taps, then the lobby.
    if (!RunShopScreen(out, runUntil)) return 1;
    // The mail box (a mail received) and the rank list (its league and country pages), then the lobby.
    if (!RunSocialScreens(out, runUntil)) return 1;
    // The achievements popup with the server's honour list, and the league info of the account's grade.
    if (!RunSocialPopups(out, runUntil)) return 1;

    // From the lobby, the main job's match, in which the signed-in team's line-up takes the field.
    out << "match: from the lobby, the main job's simulated match with the signed-in team's line-up\n";
    MatchJob match(session, seed, 9, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    match.KeepSignedInTeam();
    if (!match.Start()) return 1;
    while (match.Step()) {
    }
    return match.Finish();
}

}  // namespace ballpark::app
