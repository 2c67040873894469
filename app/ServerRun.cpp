#include "app/ServerRun.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/ClientRun.h"
#include "app/CreateTeamRun.h"
#include "app/LobbyMatchRun.h"
#include "app/LobbyScreensRun.h"
#include "app/LostServer.h"
#include "app/PopupVerdict.h"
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
#include "engine/loop/IoWait.h"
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

// Each wait of the road counts the client's frames: a step takes about a hundred at most (a
// screen's fade of a second or so at 60 frames a second, the local server's answers within a few
// frames each), so the budget is generous, also for a server slow to answer (a frame after a
// request waits for its answer, up to the connection layer's answer window), and a slow renderer
// or a loaded machine, whose frames take longer, never runs it out. The wall-clock guard, far above
// any frame's time, only catches a client that stopped making frames: it bounds the time from one
// frame to the next, not a whole step, which a slow renderer under a sanitizer on a loaded machine
// may take longer over. Frames spent waiting to get a lost connection back do not count: the
// reconnection's own schedule bounds them.
constexpr int kRoadStepFrames = 20000;
constexpr auto kRoadWallGuard = std::chrono::minutes(5);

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
}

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

// An informational popup (a reward, a notice) the step does not wait for is closed by its button,
// said, and the road goes on; true when one was.
bool CloseNotice(std::ostream& out) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui || !ui->POPUP() || !ui->POPUP()->IsShown()) return false;
    const POPUP_CASE shown = ui->POPUP()->PCASE();
    if (VerdictOf(shown) != PopupVerdict::Informational) return false;
    out << "notice: \"" << ui->POPUP()->NoticeText() << "\" (" << Enum<POPUP_CASE>::ToString(shown)
        << ") closed by its button\n";
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK));
    return true;
}

// Frames of the session's client (the screens' events answered after each) until a step is done;
// false, with what failed said, when the run fails first or the step's frames run out. While the
// client gets a lost connection back the road waits for it, as a user before the wait overlay does,
// a frame at a time in real time (the connection layer's pace of frames while its connect timer
// waits); when the client gives the connection up, the run fails with the
// server, what it did and the attempts spent. The failure is said once: after it every wait of the
// road fails at once.
RunUntil RoadRunUntil(ClientSession& session) {
    auto said = std::make_shared<bool>(false);
    return [&session, said](const std::function<bool()>& done, const char* failed, const char* missing) {
        if (*said) return false;
        std::ostream& out = session.out;
        const auto fail = [&out, &said](const std::string& line) {
            out << "server: " << line << "\n";
            *said = true;
            return false;
        };
        int frames = 0;
        for (;;) {
            if (const std::string lost = LostServerText(); !lost.empty()) return fail(std::string(failed) + ": " + lost);
            const bool reconnecting = ServerReconnecting();
            if (!reconnecting && done()) return true;
            if (session.failed()) return fail(std::string(failed) + ": " + session.failure());
            if (!reconnecting && CloseNotice(out)) continue;
            if (!reconnecting && ++frames > kRoadStepFrames)
                return fail(std::string(failed) + ": " + missing + " within " + std::to_string(kRoadStepFrames) + " frames");
            const auto begin = std::chrono::steady_clock::now();
            PlayerLoop::RunFrame();
            session.afterFrame();
            session.screens->Step();
            engine::IoWait::ForCurrent();
            if (std::chrono::steady_clock::now() - begin > kRoadWallGuard)
                return fail(std::string(failed) + ": " + missing + ", a frame of the client took over " +
                            std::to_string(std::chrono::duration_cast<std::chrono::minutes>(kRoadWallGuard).count()) +
                            " minutes");
        }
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
    const RunUntil runUntil = RoadRunUntil(session);
    if (session.holdTitle && !runUntil([&] { return !session.holdTitle(); }, "sign-in failed", "the title held on screen"))
        return false;
    // The title's start button: the channel list of the main server.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ONLINE_PLAY));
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
        out << "tutorial lesson: the batting tutorial plays on its in-game lesson screen\n";
        if (!tutorial.PlayStartedBatting()) return false;
        session.afterFrame();
        // The tutorial's end opens the create-team screen: a look, the ace's name and OK.
        if (!RunCreateTeamScreen(out, runUntil)) return false;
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
        << (ui->FindUIGroup(TPUI_GROUP::eTG_MAIN) ? "shown" : "not open") << "\n";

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
    const RunUntil runUntil = RoadRunUntil(session);

    // The team screen: a card change, an automatic change and a level-up against the server, then
    // back to the lobby.
    if (!RunTeamScreen(out, runUntil)) return 1;
    // The shop: a gold exchange, a store purchase and a package revealed by taps, then the lobby.
    if (!RunShopScreen(out, runUntil)) return 1;
    // The mail box (a mail received) and the rank list (its league and country pages), then the lobby.
    if (!RunSocialScreens(out, runUntil)) return 1;
    // The achievements popup with the server's honour list, and the league info of the account's grade.
    if (!RunSocialPopups(out, runUntil)) return 1;
    // The profile, the options and the advert rewards, then the line-up button's team screen with
    // its record popup, each back to the lobby.
    if (!RunLobbyPopups(out, runUntil)) return 1;
    if (!RunLineUpScreen(out, runUntil)) return 1;
    // The lobby's play button: a real-time match against the substitute through the matching lobby,
    // its game end and the way back to the lobby.
    if (!RunLobbyRealtimeMatch(session, runUntil)) return 1;
    // A new account's first match makes the store review due: the lobby asks it as it opens after
    // the way back's sign-in, else at its next opening, the way back from the team screen.
    if (!RunReviewPopup(out, runUntil)) return 1;
    if (!RunLineUpScreen(out, runUntil, false)) return 1;
    if (!RunReviewPopup(out, runUntil)) return 1;

    // From the lobby, the main job's match, in which the signed-in team's line-up takes the field.
    out << "match: from the lobby, the main job's simulated match with the signed-in team's line-up\n";
    MatchJob match(session, seed, 9, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    match.KeepSignedInTeam();
    // Its replay plays again on the replay screen once the match is left.
    match.ReplayOnItsScreen();
    if (!match.Start()) return 1;
    // The match is the client's own, but the run stays on the game server: a connection lost
    // during it is got back or given up, and given up it ends the run at once. A reconnection still
    // under way when the match ends is waited for before the result counts.
    const char* const kDuringTheMatch = " during the match";
    while (match.Step()) {
        if (const std::string lost = LostServerText(kDuringTheMatch); !lost.empty()) {
            out << "server: " << lost << "\n";
            return 1;
        }
        engine::IoWait::ForCurrent();
    }
    const auto guard = std::chrono::steady_clock::now() + kRoadWallGuard;
    while (ServerReconnecting() && std::chrono::steady_clock::now() < guard) {
        PlayerLoop::RunFrame();
        session.afterFrame();
        engine::IoWait::ForCurrent();
    }
    if (const std::string lost = LostServerText(kDuringTheMatch); !lost.empty()) {
        out << "server: " << lost << "\n";
        return 1;
    }
    return match.Finish();
}

}  // namespace ballpark::app
