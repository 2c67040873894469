#include "app/ServerRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/ClientRun.h"
#include "cards/PlayerCardManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "data/MissionManager.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PublisherMember.h"
#include "net/TAccountManager.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SITeamCreateInfoTBL.h"
#include "tables/TBLManager.h"
#include "foundation/BTC_TYPE.h"
#include "ui/framework/TPUIManager.h"

extern char** environ;

namespace ballpark::app {

namespace {

// Bound on the real time the sign-in road may take from the channel request to the notice.
constexpr auto kRoadTimeLimit = std::chrono::seconds(30);

PublisherMember MemberOf(const GamePotManager* gamePot) {
    PublisherMember member;
    if (!gamePot || gamePot->TryLoginType() == GAMEPOT_LOGIN_TYPE::NONE) return member;
    member.m_bLogin = true;
    member.m_MemberID = gamePot->MemberID();
    member.m_Token = gamePot->Token();
    member.m_UserID = gamePot->UserID();
    member.m_ProfileName = gamePot->ProfileName();
    member.m_ProfileURL = gamePot->ProfileUrl();
    return member;
}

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
            case UI_EVENT::eUE_ADVENCE_SETTING_OPEN: CreateAccount(); break;
            case UI_EVENT::eUE_LOGO_TEAM_CREATE_VIEW:
            case UI_EVENT::eUE_TEAM_CREATE_VIEW: CreateTeam(); break;
            case UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_START:
            case UI_EVENT::eUE_LOGO_2_MAIN:
            case UI_EVENT::eUE_TEAM_CREATE_MAKE_IMAGE_START: m_bDone = true; break;
            default: break;
        }
    }
}

// The account set-up: a guest account, on the create-team screen.
void SignInScreens::CreateAccount() {
    m_bNewAccount = true;
    m_eCurrent = TPUI_GROUP::eTG_CREATE_TEAM;
    TINFO::ACCOUNT()->REQ_ACCOUNT_TYPE(GAME_ACCOUNT_TYPE::eGAT_GUEST);
    TINFO::NET_CLIENT()->REQ_GAMEACCOUNT_UNIQUEKEY_CREATE(MemberOf(TINFO::GamePot()));
}

// The create-team screen: the team's name and its ace, the ace's look.
void SignInScreens::CreateTeam() {
    m_eCurrent = TPUI_GROUP::eTG_CREATE_TEAM;
    SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
    info.m_TeamName = kTeamName;
    uint32_t ace = 0;
    const SI_TEAM_CREATE_INFO* row = nullptr;
    if (TBLManager* tables = R27_GLOBAL::TBL_MANAGER())
        if (auto* teams = dynamic_cast<SITeamCreateInfoTBL*>(tables->GetTable(TBL::eTBL_SITEAM_CREATE_INFO_TBL)))
            if (teams->FindFromTBL(0, row) && row) ace = row->m_AcePlayerID;
    PlayerCostumeData look;
    look.m_PlayerName = "Ace";
    look.m_BackNo = 1;
    TINFO::NET_CLIENT()->_REQ_TEAM_CREATE(0, ace, 0, 0, {look});
}

// ---------------------------------------------------------------- the server program

std::string ServerProcess::NextToSelf(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? name : (self.parent_path() / name).string();
}

bool ServerProcess::Start(const std::string& program, const std::vector<std::string>& args, std::string& why) {
    int input[2], output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = ::posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    m_Input = input[1];
    if (rc != 0) {
        m_Pid = -1;
        why = "cannot start " + program + ": " + std::strerror(rc);
        ::close(output[0]);
        return false;
    }
    // The first line: "ballpark-server: listening on 127.0.0.1:PORT".
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{output[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char c[256];
        const ssize_t n = ::read(output[0], c, sizeof(c));
        if (n <= 0) break;
        line.append(c, static_cast<std::size_t>(n));
    }
    ::close(output[0]);
    const std::size_t end = line.find('\n');
    const std::size_t colon = line.rfind(':', end);
    if (end == std::string::npos || colon == std::string::npos) {
        why = program + " named no port";
        return false;
    }
    try {
        m_Port = std::stoi(line.substr(colon + 1, end - colon - 1));
    } catch (const std::exception&) {
        m_Port = 0;
    }
    if (m_Port <= 0 || m_Port > 65535) {
        why = program + " named no port: " + line.substr(0, end);
        return false;
    }
    return true;
}

void ServerProcess::Stop() {
    if (m_Input >= 0) ::close(m_Input);
    m_Input = -1;
    if (m_Pid <= 0) return;
    const auto waitFor = [this](std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(m_Pid, nullptr, WNOHANG) == m_Pid) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    if (!waitFor(std::chrono::seconds(5))) {
        ::kill(m_Pid, SIGTERM);
        if (!waitFor(std::chrono::seconds(5))) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, nullptr, 0);
        }
    }
    m_Pid = -1;
}

ServerProcess::~ServerProcess() { Stop(); }

// ---------------------------------------------------------------- the job

int RunServerJob(ClientSession& session) {
    std::ostream& out = session.out;
    SignInScreens* screens = session.screens;
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!screens || !client) {
        out << "server: sign-in failed: the client did not start through a main server\n";
        return 1;
    }
    // The title's start button: the channel list of the main server.
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ONLINE_PLAY));
    const auto deadline = std::chrono::steady_clock::now() + kRoadTimeLimit;
    // Frames (the screens' events answered after each) until the step is done; false, with the
    // failure or the time-out said, when the run fails first.
    const auto runUntil = [&](const std::function<bool()>& done, const char* failed, const char* missing) {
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
            screens->Step();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    if (!runUntil([&] { return screens->Done(); }, "sign-in failed", "no play information")) return 1;

    // A stored account goes on through the photo pass into the main lobby with the top bar.
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!screens->NewAccount() && ui) {
        const auto inLobby = [&] { return ui->FindUIGroup(TPUI_GROUP::eTG_TOPBAR) && !ui->FindUIGroup(TPUI_GROUP::eTG_LOGO); };
        if (!runUntil(inLobby, "the way to the lobby failed", "no top bar")) return 1;
        out << "lobby: the title closed, the top bar shown; the main lobby's screen "
            << (ui->FindUIGroup(TPUI_GROUP::eTG_MAIN) ? "shown" : "is not built") << "\n";
    }

    // A fresh device's road goes from the graphics quality screen into the tutorial's lesson
    // screens and team creation, which are not built: the run creates the account and its team in
    // their place and says so.
    if (screens->NewAccount())
        out << "first run: the graphics quality screen opened; the tutorial's lesson screens and team creation are "
               "not built, so a guest account and its team are created in their place\n";

    TAccountManager& account = *TINFO::ACCOUNT();
    const SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    out << "sign-in: " << (screens->NewAccount() ? "a new account and its team" : "the account stored on this device")
        << "\n";
    // The account's name and key stay out of the report as they stay out of the log.
    out << "account: user index " << info.m_UserIndex << ", " << AccountTypeText(info.m_AccountType) << ", "
        << info.m_Point << " points, " << info.m_Cash << " cash, " << info.m_Ball << " balls, " << info.m_PlayTicket
        << " tickets, league level " << static_cast<int>(account.LEAUGE_LEVEL()) << "\n";
    out << "team: " << info.m_TeamName << ", key " << info.m_TeamDBKey << ", index " << info.m_TeamIndex << ", level "
        << info.m_TeamLevel << ", ace card " << info.m_AceCardUID << "\n";
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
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
    return 0;
}

}  // namespace ballpark::app
