#include "app/FriendRun.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/ClientRun.h"
#include "app/OnlineMatchSide.h"
#include "app/RealtimeMatch.h"
#include "app/ScreenGroups.h"
#include "app/ScreenTaps.h"
#include "app/ServerProcess.h"
#include "app/ServerRun.h"
#include "data/CFriendInfo.h"
#include "data/FriendManager.h"
#include "engine/io/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/ClientContext.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/SdkSettings.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/friend/CFriendMessageUIData.h"
#include "ui/friend/TPUIGroup_Friend.h"

namespace ballpark::app {

namespace {

using Side = OnlineMatchSide;
using B = BTC_TYPE;

// Bound on the real time one step of the road may take (a sign-in has the sign-in road's own).
constexpr auto kStepLimit = std::chrono::seconds(30);
// The local server program outlives the road and its match.
constexpr auto kServerLifetime = std::chrono::seconds(1200);

// The messages the friends send each other (1 to 24 letters, no filter word).
constexpr const char* kAwayMessage = "Fancy a game tonight?";
constexpr const char* kHomeMessage = "Sure, send the request";

const char* Who(const Side& side) { return side.eSide == TEAM_TYPE::eTM_HOME ? "home" : "away"; }

// What a side's client holds of its account, read in its context.
struct Account {
    std::int32_t userIndex = 0;
    std::string id;
    std::string team;
};

template <class F>
auto In(Side& side, F f) {
    ClientContext::Scope scope(side.client.Context());
    return f();
}

void Press(B eButton) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnClick(static_cast<int32_t>(eButton));
}
void Press(B eButton, std::int32_t iValue) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnClick(static_cast<int32_t>(eButton), iValue);
}

TPUIGroup_Friend* FriendScreen() { return FindGroup<TPUIGroup_Friend>(TPUI_GROUP::eTG_FRIEND); }

// The friend screen is open, current and takes input.
bool FriendScreenReady() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPUIGroup_Friend* screen = FriendScreen();
    return ui && screen && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_FRIEND && screen->IsShow() && !screen->IsUILocked() &&
           !screen->IsLocked();
}

// The row of the message tab of that kind from that sender, none while it is not listed.
const CFriendMessageUIData* MessageRow(std::uint8_t btMailType, std::int32_t nSenderIndex) {
    TPUIGroup_Friend* screen = FriendScreen();
    if (!screen) return nullptr;
    for (const auto& row : screen->MESSAGE_TAB().Rows())
        if (row && row->m_Data.btMailType == btMailType && row->m_Data.nSenderIndex == nSenderIndex) return row.get();
    return nullptr;
}

std::string MessageTabText() {
    TPUIGroup_Friend* screen = FriendScreen();
    if (!screen) return "no friend screen";
    std::string text;
    for (const auto& row : screen->MESSAGE_TAB().Rows()) {
        if (!row) continue;
        if (!text.empty()) text += "; ";
        const char* kind = row->m_Data.btMailType == 1 ? "received" : row->m_Data.btMailType == 2 ? "sent" : "other";
        text += std::string(kind) + " \"" + row->m_Data.szTitle + "\"";
    }
    return text.empty() ? "empty" : text;
}

// A box that shows on the side's screen, said and put away. Any box but the publisher's login box
// (which says the road goes on with the stored token) ends the run as a failure (Until), so this
// puts away only that one, once its text has been printed.
void PutAwayPopup(Side& side, std::ostream& out) {
    In(side, [&] {
        TPUIManager* ui = TINFO::UI_MANAGER();
        if (!ui || !ui->POPUP() || !ui->POPUP()->IsShown()) return;
        out << "friend: the " << Who(side) << " client's popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
        ui->POPUP()->ClosePopupCase();
    });
}

// One frame of each client in turn (the sign-in screens' events answered after each). What a client
// sent the server lands before the next frame of either: after each frame the loop waits for the
// server's reply.
void FrameBoth(Side& away, Side& home) {
    for (Side* side : {&away, &home}) {
        {
            ClientContext::Scope scope(side->client.Context());
            ClientSession& session = *side->client.Session();
            PlayerLoop::RunFrame();
            session.afterFrame();
            if (session.screens) session.screens->Step();
        }
        AwaitServers({&away, &home});
    }
}

// Frames of both clients until `done` holds; false, with the reason said, when a client fails or
// the step's time is up first.
bool Until(Side& away, Side& home, const std::function<bool()>& done, const std::string& what, std::ostream& out) {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    while (!done()) {
        for (Side* side : {&away, &home}) {
            const std::string failure = In(*side, [&] {
                ClientSession& session = *side->client.Session();
                return session.failed() ? session.failure() : std::string();
            });
            if (!failure.empty()) {
                out << "friend: the " << Who(*side) << " client failed while waiting for " << what << ": " << failure << "\n";
                return false;
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            out << "friend: " << what << " did not come within " << kStepLimit.count() << " s\n";
            return false;
        }
        FrameBoth(away, home);
    }
    return true;
}

// The lobby's friend button on the side's client, then its friend screen ready for input.
bool OpenFriendScreen(Side& side, Side& away, Side& home, std::ostream& out) {
    In(side, [] { Press(B::eBTC_FRIEND_DIALOG); });
    if (!Until(away, home, [&] { return In(side, FriendScreenReady); }, std::string("the ") + Who(side) + " client's friend screen", out))
        return false;
    out << "friend: the " << Who(side) << " client opened its friend screen, "
        << In(side, [] { return TINFO::friend_()->GetFriendCount(); }) << " friends listed\n";
    return true;
}

// Each friend manager holds the other as a friend.
bool AreFriends(Side& away, Side& home, const Account& a, const Account& h) {
    return In(away, [&] { return TINFO::friend_()->Find(h.userIndex) != nullptr; }) &&
           In(home, [&] { return TINFO::friend_()->Find(a.userIndex) != nullptr; });
}

// The friendship: the away client asks for the home account by its ID, the home client accepts the
// invitation from its message tab's invitation bar.
bool MakeFriends(Side& away, Side& home, const Account& a, const Account& h, std::ostream& out) {
    if (!OpenFriendScreen(away, away, home, out)) return false;
    In(away, [&] {
        Press(B::eBTC_FRIEND_INVITE_INPUT_POPUP_BTN);
        TPUIGroup_Friend* screen = FriendScreen();
        if (engine::InputField* input = screen ? screen->ADD_FRIEND_POPUP().Input() : nullptr) input->text(h.id);
        Press(B::eBTC_FRIEND_INVITE_INPUT_POPUP_OK_BTN);
    });
    out << "friend: the away client asked for the home account by its ID\n";
    // The invitation reaches the home client as the server's push: its notice banner announces it.
    const auto invited = [&] {
        return In(home, [] {
            FriendManager* friends = TINFO::friend_();
            return friends && friends->IsShow_BattleNoticePopup();
        });
    };
    if (!Until(away, home, invited, "the home client's invitation notice", out)) return false;
    out << "friend: the home client's notice banner shows the invitation\n";
    PutAwayPopup(away, out);
    if (!OpenFriendScreen(home, away, home, out)) return false;
    In(home, [] { Press(B::eBTC_FRIEND_POPUP_MSG_LIST); });
    const auto listed = [&] { return In(home, [&] { return FriendScreenReady() && MessageRow(0, a.userIndex) != nullptr; }); };
    if (!Until(away, home, listed, "the invitation on the home client's message tab", out)) return false;
    In(home, [&] { Press(B::eBTC_FRIEND_MESSAGE_LIST_MEMBER, MessageRow(0, a.userIndex)->m_Data.nMailUID); });
    // The invitation bar under the row: its buttons take taps once it has started (a frame on).
    const auto invitationBar = [] {
        TPUIGroup_Friend* screen = FriendScreen();
        Transform* bar = screen ? screen->MESSAGE_TAB().InvitePopup().m_RootObj.get() : nullptr;
        return bar && bar->gameObject()->activeInHierarchy() ? bar : nullptr;
    };
    int frames = 0;
    if (!Until(away, home, [&] { return In(home, invitationBar) && ++frames > 1; }, "the home client's invitation bar", out))
        return false;
    In(home, [&] { TapIn(invitationBar(), "OkBtn"); });
    out << "friend: the home client accepted the invitation from its message tab\n";
    if (!Until(away, home, [&] { return AreFriends(away, home, a, h); }, "the friendship on both clients", out)) return false;
    out << "friend: " << a.team << " and " << h.team << " are friends on both clients\n";
    PutAwayPopup(away, out);
    PutAwayPopup(home, out);
    return true;
}

// A message each way: the away client's from its friend menu, the home client's reply from the
// received message's mail bar; each message tab then lists both.
bool ExchangeMessages(Side& away, Side& home, const Account& a, const Account& h, std::ostream& out) {
    const auto send = [](const char* text) {
        TPUIGroup_Friend* screen = FriendScreen();
        if (!screen) return;
        if (engine::InputField* input = screen->MESSAGE_EDIT_POPUP().m_MessageInput.get()) input->text(text);
        Press(B::eBTC_FRIEND_MESSAGE_EDIT_SEND);
    };
    In(away, [&] {
        Press(B::eBTC_FRIEND_POPUP_FRIEND_LIST);
        Press(B::eBTC_FRIEND_LIST_MEMBER, h.userIndex);
        Press(B::eBTC_FRIEND_MESSAGE_POPUP_SHOW_BTN);
        send(kAwayMessage);
    });
    out << "friend: the away client sent \"" << kAwayMessage << "\"\n";
    In(home, [] {
        if (FriendScreen()->CurrentMenu() != TPUIGroup_Friend::enumMenu::message) Press(B::eBTC_FRIEND_POPUP_MSG_LIST);
    });
    const auto received = [&] { return In(home, [&] { return FriendScreenReady() && MessageRow(1, a.userIndex) != nullptr; }); };
    if (!Until(away, home, received, "the away client's message on the home client's message tab", out)) return false;
    In(home, [&] {
        Press(B::eBTC_FRIEND_MESSAGE_LIST_MEMBER, MessageRow(1, a.userIndex)->m_Data.nMailUID);
        Press(B::eBTC_FRIEND_MAIL_POPUP_BTN, 0);
        send(kHomeMessage);
    });
    out << "friend: the home client replied \"" << kHomeMessage << "\"\n";
    In(away, [] { Press(B::eBTC_FRIEND_POPUP_MSG_LIST); });
    const auto both = [&] {
        return In(away, [&] { return FriendScreenReady() && MessageRow(1, h.userIndex) && MessageRow(2, h.userIndex); }) &&
               In(home, [&] { return MessageRow(2, a.userIndex) != nullptr; });
    };
    if (!Until(away, home, both, "both messages on both message tabs", out)) {
        out << "friend: the away client's message tab: " << In(away, MessageTabText) << "\n";
        out << "friend: the home client's message tab: " << In(home, MessageTabText) << "\n";
        return false;
    }
    out << "friend: the away client's message tab: " << In(away, MessageTabText) << "\n";
    out << "friend: the home client's message tab: " << In(home, MessageTabText) << "\n";
    return true;
}

// The friend battle: the home client back in the lobby, the away client's request from its friend
// menu, the home client's request banner, its popup and the accept.
bool AgreeOnBattle(Side& away, Side& home, const Account& a, const Account& h, std::ostream& out) {
    In(home, [] { Press(B::eBTC_FRIEND_TO_BACK); });
    const auto inLobby = [&] {
        return In(home, [] {
            const TPUIManager* ui = TINFO::UI_MANAGER();
            const TPUIGroup* lobby = ui ? ui->FindUIGroup(TPUI_GROUP::eTG_MAIN) : nullptr;
            return lobby && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !lobby->IsLocked();
        });
    };
    if (!Until(away, home, inLobby, "the home client's way back to the lobby", out)) return false;
    out << "friend: the home client is back in the lobby\n";
    In(away, [&] {
        Press(B::eBTC_FRIEND_POPUP_FRIEND_LIST);
        Press(B::eBTC_FRIEND_LIST_MEMBER, h.userIndex);
        Press(B::eBTC_FRIEND_BATTLE_BTN);
    });
    const auto ready = [&] {
        return In(away, [] {
            TPUIGroup_Friend* screen = FriendScreen();
            return screen && screen->BATTLE_READY_POPUP().IsShow();
        });
    };
    if (!Until(away, home, ready, "the away client's ready popup", out)) return false;
    out << "friend: the away client asked " << h.team << " for a friend battle; its ready popup shows\n";
    const auto banner = [&] { return In(home, [] { return TINFO::friend_()->IsShow_RequestNoticePopup(); }); };
    if (!Until(away, home, banner, "the home client's request banner", out)) return false;
    out << "friend: the home client's request banner shows " << a.team << "'s request\n";
    In(home, [] { Press(B::eBTC_FRIEND_BATTLE_REQUEST_SHOW_BTN); });
    const auto popup = [&] { return In(home, [] { return TINFO::friend_()->IsShow_BattleRequestPopup(); }); };
    if (!Until(away, home, popup, "the home client's request popup", out)) return false;
    out << "friend: the home client tapped the banner; the request popup shows\n";
    In(home, [] { Press(B::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN); });
    out << "friend: the home client accepted the friend battle\n";
    return true;
}

// Each client's record of the battle: its friend's wins, draws and losses and the recent opponents.
bool ReportRecords(Side& side, const Account& other, std::ostream& out) {
    return In(side, [&] {
        FriendManager* friends = TINFO::friend_();
        const CFriendInfo* info = friends ? friends->Find(other.userIndex) : nullptr;
        if (!info) {
            out << "friend: the " << Who(side) << " client no longer holds " << other.team << " as a friend\n";
            return false;
        }
        std::string opponents;
        for (std::int32_t i = 0; i < friends->GetBattlePlayerCount(); ++i)
            opponents += (i ? ", " : "") + friends->GetBattlePlayer(i)->strName;
        const bool recorded = friends->m_BattleData.m_nFriendBattleID == 0;
        out << "friend: the " << Who(side) << " side's battle " << (recorded ? "is recorded" : "is still open")
            << "; against " << other.team << " " << info->nWinGame << " won, " << info->nDrawGame << " drawn, "
            << info->nLoseGame << " lost; recent opponents: " << (opponents.empty() ? "none" : opponents) << "\n";
        return recorded && info->nWinGame + info->nDrawGame + info->nLoseGame == 1;
    });
}

}  // namespace

int RunFriendRoad(const CommandLine& cl, const std::string& host, int awayPort, int homePort, std::ostream& out) {
    const uint32_t seed = cl.seed.value_or(1);
    const std::string base = cl.dataDir.empty() ? Application::persistentDataPath() : cl.dataDir;
    std::array<std::unique_ptr<Side>, 2> sides;
    std::array<Account, 2> accounts;
    for (const TEAM_TYPE eSide : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        const std::size_t i = eSide == TEAM_TYPE::eTM_HOME ? 1 : 0;
        auto side = std::make_unique<Side>();
        side->eSide = eSide;
        CommandLine own = cl;
        own.server = true;
        own.serverHost = host;
        own.serverPort = i == 0 ? awayPort : homePort;
        own.seed = seed + static_cast<uint32_t>(i);
        // Each account on a device of its own: a fresh data folder, so the first run's road.
        own.dataDir = base + "/friend-" + Who(*side);
        std::error_code ec;
        std::filesystem::remove_all(own.dataDir, ec);
        std::filesystem::create_directories(own.dataDir, ec);
        if (eSide == TEAM_TYPE::eTM_HOME) own.dumpUi = false;
        std::ostream& report = eSide == TEAM_TYPE::eTM_AWAY ? out : side->startup;
        // ... and an identifier of its own, which its publisher sign-in and game-server logins carry.
        {
            ClientContext::Scope scope(side->client.Context());
            SdkSettings::SetDeviceId(std::string("friend-") + Who(*side) + "-device");
        }
        bool ok = side->client.Start(own, report);
        if (ok) {
            ClientContext::Scope scope(side->client.Context());
            ok = RunSignInRoad(*side->client.Session());
            const SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
            accounts[i] = Account{static_cast<std::int32_t>(info.m_UserIndex), info.m_AccountName, info.m_TeamName};
            std::string why;
            if (ok && !PrepareOnlineClient(why)) {
                report << "friend: " << why << "\n";
                ok = false;
            }
        }
        if (!ok) {
            if (eSide == TEAM_TYPE::eTM_HOME) out << side->startup.str();
            out << "friend: the " << Who(*side) << " client did not sign in\n";
            return 1;
        }
        out << "friend: the " << Who(*side) << " client signed in: " << accounts[i].team << ", user index "
            << accounts[i].userIndex << "\n";
        sides[i] = std::move(side);
    }
    Side& away = *sides[0];
    Side& home = *sides[1];
    const Account& a = accounts[0];
    const Account& h = accounts[1];

    int rc = 1;
    if (MakeFriends(away, home, a, h, out) && ExchangeMessages(away, home, a, h, out) && AgreeOnBattle(away, home, a, h, out)) {
        rc = PlayOnlineMatch(away, home, a.team, h.team, "friend battle", seed, cl.dumpUi, out);
        // The battle's end reaches each friend manager: the result against the other, the battle closed.
        if (!ReportRecords(away, h, out)) rc = 1;
        if (!ReportRecords(home, a, out)) rc = 1;
    }
    EndOnlineSides(sides);
    return rc;
}

int RunFriendJob(const CommandLine& cl, std::ostream& out) {
    ServerProcess servers;
    std::string why;
    const std::string program = ServerProcess::NextToSelf("ballpark-server");
    if (!servers.Start(program, {"--friend-run", "--port", "0", "--assets", cl.assetsDir, "--lifetime",
                                 std::to_string(kServerLifetime.count())},
                       why)) {
        out << "friend: the local servers did not start: " << why << "\n";
        return 1;
    }
    out << "friend: the local servers started for the run, main server on 127.0.0.1:" << servers.port() << "\n";
    const int rc = RunFriendRoad(cl, "127.0.0.1", servers.port(), servers.port(), out);
    servers.Stop();
    return rc;
}

}  // namespace ballpark::app
