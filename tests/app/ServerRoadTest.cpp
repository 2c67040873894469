// The --server road in process against the scripted main server and game channel: a fresh data
// folder takes the first run's branch (the graphics quality screen, the batting tutorial, then the
// create-team screen, which makes its account and team, and the photo job), a second start on it
// logs in with the stored account, each visits the team
// screen (a card change the next start's notice carries) and the shop and goes on to the match; a bad
// address is a one-line error.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/ServerRun.h"
#include "foundation/DBManager.h"
#include "support/RegistryFixture.h"
#include "foundation/TINFO.h"
#include "tools/server/RoadServer.h"
#include "tools/server/ScriptedGameServer.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;
using server::ScriptedGameServer;

class ServerRoadTest : public RegistryFixture {
public:
    app::CommandLine Line(bool uiDump = false) {
        app::CommandLine cl;
        cl.dumpUi = uiDump;
        cl.dataDir = dir.str();
        cl.assetsDir = assets;
        cl.server = true;
        cl.serverHost = GameServerDouble::host();
        cl.serverPort = scripted.port();
        return cl;
    }
    int Run(std::ostringstream& out, bool uiDump = false) { return app::RunClient(Line(uiDump), out); }
    // What a failed road shows: the packet types each server received, then the client's log.
    std::string Seen() {
        std::string seen = "main server:";
        for (const GameServerDouble::Frame& f : scripted.Main().Received()) seen += " " + std::to_string(f.type);
        seen += "\ngame channel:";
        for (const GameServerDouble::Frame& f : scripted.Channel().Received()) seen += " " + std::to_string(f.type);
        for (const engine::LogLine& line : console.lines()) seen += "\n" + line.text;
        return seen;
    }
    // Slot 13 of the signed-in user's local save: the home uniform's table id, -1 until one is kept.
    std::int32_t SavedUniform(std::uint32_t userIndex) {
        DBManager db;
        db.Initialize();
        db.OpenDataBase(userIndex);
        std::array<std::int32_t, DBManager::kLocalSaveSlots> slots{};
        return db.QueryLocalSaveData(slots) ? slots[13] : -2;
    }
    static bool Has(const std::ostringstream& out, const std::string& text) {
        return out.str().find(text) != std::string::npos;
    }

    std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    // Long enough for a slowed road; the fixture stops it as the test ends. The game channel's
    // battle room plays the lobby's real-time match against the substitute.
    server::RoadServer road{assets, "", std::chrono::seconds(600)};
    ScriptedGameServer& scripted = road.Game();
};

// The report's lines in order: each of `lines` is found after the one before it.
::testing::AssertionResult InOrder(const std::string& report, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = report.find(line, at);
        if (found == std::string::npos) return ::testing::AssertionFailure() << "no \"" << line << "\" after offset " << at;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> LinesStarting(const std::string& report, const std::string& prefix);

TEST_F(ServerRoadTest, AFreshDeviceTakesTheFirstRunsBranchAndASecondStartLogsIn) {
    std::ostringstream first;
    ASSERT_EQ(Run(first), 0) << first.str() << Seen();
    ASSERT_EQ(scripted.Accounts().size(), 1u);
    const ScriptedGameServer::Account account = scripted.Accounts().front();
    // Quality confirm, event 19, the tutorial match request (logos 0 and 1 from the uids), the
    // tutorial played, the create-team screen (a new look, the ace's name typed, OK), the photo job
    // and the lobby, then the match's result.
    EXPECT_TRUE(InOrder(first.str(), {
        "first run: no account on this device; the graphics quality screen opened\n",
        "graphics quality: confirmed at quality 1, crowd 25, options saved\n",
        "tutorial match: Sharks (team 10000001, logo 0) at YourTeam (team 10000002, logo 1), match-player type 6, "
        "game mode eGM_TUT_BATTER\n",
        "tutorial lesson: the batting tutorial plays on its in-game lesson screen\n",
        "batting tutorial: complete at step 16",
        "team creation: the create-team screen opened without an account; the ace (card 10043) in a drawn look, team "
        "item ",
        "team creation: another look drawn, team item ",
        "team creation: the name page; \"Kim\" typed, the back-name maker shows \"KIM\"\n",
        "team creation: OK: a guest account first, then the team\n",
        "team creation: team G",
        " created; the photo job over the team's cards runs\n",
        "lobby: the top bar shown",
        "sign-in: a new account and its team\n",
        "match: " + account.m_TeamName + " (the user's team) at Busan Harbor Gulls (AI), 9 innings",
        "\nresult: ",
        "\nreplay: ",
    })) << first.str();
    EXPECT_TRUE(Has(first, "account: user index 1001, guest, 1000 points")) << first.str();
    // From the lobby the achievements popup with the server's three honours, and the league info.
    // The shop's 80-gem Bronze Pack shows its gold and its three grade-2 cards on the pack screen.
    EXPECT_TRUE(InOrder(first.str(), {"shop: package opened by ", " taps: 1,000 gold, ", " (grade 2, card ", " (grade 2, card ",
                                      " (grade 2, card ", "shop: back in the lobby\n"}))
        << first.str();
    EXPECT_TRUE(InOrder(first.str(), {"shop: back in the lobby\n", "achievements: 3 honours on 2 rows\n",
                                      "league info: grade 1, rewards X 1, -, -, -, X 1\n",
                                      "achievements and league info: back in the lobby\n"}))
        << first.str();
    // The achievements tab: each category's main row; the first category expanded shows its main
    // row, that row again as a step, then its steps; the hits step's gold claim puts the next step in
    // its place and counts on the batting clear counter.
    EXPECT_TRUE(InOrder(first.str(), {"achievements: 6 rows on the achievements tab\n",
                                      "achievements: the first category expanded: 10101 main 0/1, 10101 0/1, 101 10/10, 201 0/5, "
                                      "10201 main 0/1,",
                                      "achievements: achievement 101 claimed, ",
                                      " gems: 10101 main 1/1, 10101 1/1, 102 0/50, 201 0/5, 10201 main 0/1,"}))
        << first.str();
    // Then the league list (no league match played, so no up-down popup; a first run has reached no
    // grade yet, so the guide buttons are inert) and the running event's popups and join.
    EXPECT_TRUE(InOrder(first.str(), {"league list: opened; no league change pending, so no up-down popup\n",
                                      "league systems: no play system opens up to grade 0, so the guide buttons are inert\n",
                                      "event start: a past event's reward, league 3: \"Event Result\", my prize 7 wins X8,000 "
                                      "X7, buttons 2\n",
                                      "event reward: league 3's reward claimed through the pack screen (",
                                      " taps): 8,000 gold, ", " (grade 5, card ", "; no past reward waits\n",
                                      "event rewards: league 1: 1 wins X3 X1,000; 3 wins X3 X1,000; 5 wins X5 X3,000; 7 wins X5 "
                                      "X3,000; 8 wins X7 X8,000; 9 wins X7 X8,000; 10 wins X7 X8,000; Ends in ",
                                      "event start: league 2, a finished run of 10 wins: \"Event Result\", my prize 10 wins "
                                      "X8,000 X7, buttons 2\n",
                                      "event start: league 1: \"Event League\", top prize 10 wins X8,000, buttons 0\n",
                                      "event join: joined, state 1; the popup closed\n",
                                      "league and event popups: back in the lobby\n", "match: from the lobby"}))
        << first.str();
    // From the lobby the team screen: every page, a card change, a level-up, back to the lobby; then
    // the match, in which the batter who came in bats.
    EXPECT_TRUE(InOrder(first.str(), {"lobby: the top bar shown", "team screen: opened on page 0", "team screen: page 2\n",
                                      "team screen: page 3\n", "team screen: card change: ", "team screen: detail popup of ",
                                      "team screen: level-up of ",
                                      "customizing: opened from the detail popup of KIM (card 13); ",
                                      "customizing: look confirmed; ",
                                      "customizing: name confirmed; ",
                                      "name \"LEE\", back name \"LEE\"",
                                      "customizing: back number confirmed; ",
                                      "number 17\n",
                                      "customizing: back on the team screen, page ",
                                      "team screen: back in the lobby\n",
                                      "match: from the lobby, the main job's simulated match with the signed-in team's line-up\n",
                                      "\nresult: "}))
        << first.str();
    const std::vector<std::string> changes = LinesStarting(first.str(), "team screen: card change: ");
    ASSERT_EQ(changes.size(), 1u) << first.str();
    const std::string incoming = changes[0].substr(0, changes[0].find(" (card "));
    const std::string incomingID = changes[0].substr(changes[0].find(" (card ") + 7, changes[0].find(',') - changes[0].find(" (card ") - 7);
    EXPECT_NE(changes[0].find("the starter there now: " + incoming), std::string::npos) << changes[0];
    EXPECT_TRUE(Has(first, " " + incoming + " vs ")) << "the incoming batter bats in the match\n" << first.str();
    // The match's sides: the signed-in team, under its own name, bats the top halves with the batter
    // who came in; the computer side bats the bottom halves without him.
    bool awayBats = false, homeBats = false;
    for (const std::string& turn : LinesStarting(first.str(), "PA ")) {
        EXPECT_NE(turn.find("; " + account.m_TeamName + " "), std::string::npos) << turn;
        if (turn.find(" " + incoming + " vs ") == std::string::npos) continue;
        (turn.find(" top ") != std::string::npos ? awayBats : homeBats) = true;
    }
    EXPECT_TRUE(awayBats) << first.str();
    EXPECT_FALSE(homeBats) << first.str();
    // The server keeps the change: the card is a starting batter in its store.
    bool stored = false;
    const auto accounts = scripted.Accounts();  // a copy: the loop reads it after the call
    ASSERT_FALSE(accounts.empty());
    for (const server::StoredCard& c : accounts.front().m_Team.m_Cards)
        stored = stored || (std::to_string(c.m_UID) == incomingID && c.m_Type == 2);
    EXPECT_TRUE(stored) << incomingID;
    // The customizing screen's look, name and number reached the server and were kept: one look
    // request, a name and a number request, and the ace stored with the skin the screen showed.
    EXPECT_EQ(scripted.Channel().Count(4046), 1u);
    EXPECT_EQ(scripted.Channel().Count(4048), 2u);
    EXPECT_EQ(accounts.front().m_AceLook.m_PlayerName, "LEE");
    EXPECT_EQ(accounts.front().m_AceLook.m_BackName, "LEE");
    EXPECT_EQ(accounts.front().m_AceLook.m_BackNo, 17);
    const std::vector<std::string> looks = LinesStarting(first.str(), "customizing: look confirmed; ");
    ASSERT_EQ(looks.size(), 1u) << first.str();
    const std::string newLook = looks[0].substr(0, looks[0].find(", name "));  // "skin E_..., face ..."
    // The team as the screen sent it: "G", five digits and the team key of the time (0), the ace last.
    const server::TeamCreateRequest team = server::TeamCreateRequest::Read(scripted.Channel().Received(4011).front().body);
    ASSERT_EQ(team.m_TeamName.size(), 7u);
    EXPECT_EQ(team.m_TeamName.front(), 'G');
    EXPECT_EQ(team.m_TeamName.back(), '0');
    EXPECT_EQ(team.m_AceCardID, 10043u);
    ASSERT_EQ(team.m_Looks.size(), 13u);
    EXPECT_EQ(team.m_AceIndex, 12);
    EXPECT_EQ(team.m_Looks[12].m_PlayerName, "KIM");
    EXPECT_EQ(team.m_Looks[12].m_BackName, "KIM");
    EXPECT_TRUE(Has(first, "team: " + team.m_TeamName + ", key 6001, index 10000001, level 1, ace card 10043\n")) << first.str();
    EXPECT_TRUE(Has(first, "ace: KIM (card 13), back name \"KIM\"\n")) << first.str();
    // The server keeps the emblem of the item set drawn (the sample sets' emblems are 70000000 plus
    // the set's id) and the looks: the ace's, and the line-up's in their order.
    EXPECT_EQ(account.m_Team.m_EmblemItemID, 70000000u + team.m_TeamItemID);
    EXPECT_EQ(account.m_AceLook.m_BackName, "LEE") << "renamed on the customizing screen";
    ASSERT_EQ(account.m_LineUpLooks.size(), 12u);
    EXPECT_EQ(account.m_LineUpLooks.front().m_BackName, team.m_Looks.front().m_BackName);
    // The photo job stored a face and a back name of every card in the keyed database.
    {
        DBManager db;
        db.Initialize();
        db.OpenDataBase(account.m_UserIndex);
        for (std::uint32_t uid = 1; uid <= 16; ++uid) {
            std::unique_ptr<DBImage> face, back;
            EXPECT_TRUE(db.QueryPlayerFaceImage(6001, uid, face) && face) << uid;
            EXPECT_TRUE(db.QueryPlayerBacknameImage(6001, uid, back) && back) << uid;
        }
    }
    // The sample line-up's twelve cards, the ace and three more in the inventory, and no item: the
    // end of team creation's photo pass keeps the home uniform, none, in the local save.
    EXPECT_TRUE(Has(first, "snapshot: player cards 24, items 0")) << first.str();
    EXPECT_EQ(SavedUniform(account.m_UserIndex), 0);

    // The road as the servers saw it: the main server's version and channel list, then the channel's
    // sign-in in its order and with its encryptions. The tutorial itself sends nothing.
    GameServerDouble& main = scripted.Main();
    GameServerDouble& channel = scripted.Channel();
    EXPECT_EQ(main.Count(103), 1u);
    EXPECT_EQ(main.Received(103).front().kind, 26);
    EXPECT_EQ(main.Count(101), 1u);
    std::vector<uint16_t> road;
    for (const GameServerDouble::Frame& f : channel.Received())
        if ((f.type > 4000 && f.type <= 4015) || f.type == 4133) road.push_back(f.type);
    // The second login and base information are the way back from the real-time match's battle room.
    EXPECT_EQ(road, (std::vector<uint16_t>{4133, 4001, 4003, 4005, 4011, 4013, 4005, 4013})) << Seen();
    for (uint16_t aes : {4133, 4001, 4003, 4005}) EXPECT_EQ(channel.Received(aes).front().kind, 26) << aes;
    EXPECT_EQ(channel.Received(4013).front().kind, 42);
    EXPECT_EQ(server::LoginRequest::Read(channel.Received(4005).front().body).m_Name, account.m_Name);
    // The create-team screen's OK asks for a guest's key, then, once logged in, for the team.
    EXPECT_EQ(server::UniqueKeyRequest::Read(channel.Received(4001).front().body).m_AccountType, 0);
    // The log names no account or key.
    for (const engine::LogLine& line : console.lines()) {
        EXPECT_EQ(line.text.find(account.m_Name), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(account.m_Key.ToString()), std::string::npos) << line.text;
    }

    {
        DBManager db;
        db.Initialize();
        db.OpenDataBase(account.m_UserIndex);
        db.UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE::E_EMPTY14, -1);
    }
    // A second start on the same data folder logs in with the stored name, key and type.
    std::ostringstream second;
    ASSERT_EQ(Run(second), 0) << second.str() << Seen();
    EXPECT_TRUE(InOrder(second.str(), {"lobby: the top bar shown", "sign-in: the account stored on this device\n",
                                       "\nresult: "}))
        << second.str();
    EXPECT_FALSE(Has(second, "first run")) << second.str();
    // The server keeps what the first start collected: the achievement's next step stands in its
    // place with nothing to claim, and the past event's reward is not offered again.
    EXPECT_TRUE(Has(second, "achievements: the first category expanded: 10101 main 0/1, 10101 0/1, 102 0/50, 201 0/5,"))
        << second.str();
    EXPECT_FALSE(Has(second, "claimed")) << second.str();
    EXPECT_TRUE(Has(second, "events: no past event's reward waits\n")) << second.str();
    // The grade reached is stored by now: grade 1's guide opens the system-open popup.
    EXPECT_TRUE(Has(second, "league systems: grade 1, page 1 of 1, left to page 1, right to page 1\n")) << second.str();
    // The play-information notice of the second start carries the changed line-up.
    const std::vector<std::string> opened = LinesStarting(second.str(), "team screen: opened on page 0; the starting batters");
    ASSERT_EQ(opened.size(), 1u) << second.str();
    EXPECT_NE((opened[0] + " ").find(" " + incomingID + " "), std::string::npos) << opened[0];
    EXPECT_EQ(SavedUniform(account.m_UserIndex), 0) << "the title's photo pass keeps it as well";
    EXPECT_TRUE(Has(second, "team: " + team.m_TeamName + ", key 6001, index 10000001")) << second.str();
    // The second start shows the ace as the customizing screen left it: its name, number and look.
    EXPECT_TRUE(Has(second, "ace: LEE (card 13), back name \"LEE\"\n")) << second.str();
    EXPECT_TRUE(Has(second, "customizing: opened from the detail popup of LEE (card 13); " + newLook +
                                ", name \"LEE\", back name \"LEE\", number 17\n"))
        << second.str();
    EXPECT_TRUE(Has(second, "snapshot: player cards 34")) << second.str();  // 24 and the first start's ten from packs
    EXPECT_EQ(channel.Count(4001), 1u) << "no new account";
    EXPECT_EQ(channel.Count(4011), 1u) << "no new team";
    // Each run logs in twice: at the sign-in and on its way back from the real-time match.
    ASSERT_EQ(channel.Count(4005), 4u);
    const server::LoginRequest login = server::LoginRequest::Read(channel.Received(4005).back().body);
    EXPECT_EQ(login.m_Name, account.m_Name);
    EXPECT_EQ(login.m_Key, account.m_Key);
    EXPECT_EQ(login.m_AccountType, 0);
    EXPECT_EQ(scripted.Accounts().size(), 1u);
}

// The lines of a report that begin with the prefix, in order.
std::vector<std::string> LinesStarting(const std::string& report, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
}

// The screens' part of a dump heading ("screen eTG_LOGO, full loading window"), before the registry.
std::vector<std::string> Screens(const std::string& report) {
    std::vector<std::string> screens;
    for (const std::string& heading : LinesStarting(report, "ui: frame ")) {
        const std::size_t from = heading.find(", screen ") + 2;
        screens.push_back(heading.substr(from, heading.find("; groups") - from));
    }
    return screens;
}

// The UI manager's registry at each dump heading: the current group, then the groups it holds
// ("eTG_ADVENCE_SETTING: eTG_LOGO eTG_ADVENCE_SETTING"); a heading that changes only the popup or
// an overlay repeats no entry.
std::vector<std::string> Registries(const std::string& report, bool bKeepReview = false) {
    std::vector<std::string> registries;
    for (const std::string& heading : LinesStarting(report, "ui: frame ")) {
        const std::size_t screen = heading.find(", screen ") + 9;
        const std::size_t groups = heading.find("; groups ");
        if (groups == std::string::npos) return {"no registry in: " + heading};
        std::string current = heading.substr(screen, heading.find_first_of(",;", screen) - screen);
        std::string entry = current + ":" + heading.substr(groups + 8);
        // The store review's popup is held over the lobby as the lobby opens after the sign-in that
        // made it due: after the match or after the line-up screen, as the answers come. Unless
        // kept, it is left out, and so is the frame it leaves the registry in.
        const std::string review = " eTG_REVIEW_POPUP";
        if (!bKeepReview)
            if (const std::size_t at = entry.find(review); at != std::string::npos) entry.erase(at, review.size());
        // The shop leaves the registry in the frame the lobby comes back or in the next, as the UI
        // manager's queue takes its close: that frame is not counted.
        if (entry == "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_SHOP") continue;
        if (registries.empty() || registries.back() != entry) registries.push_back(entry);
    }
    return registries;
}

// The registry entry of the road's match: its in-game screen over the lobby.
constexpr const char* kMatchScreen = "eTG_QRB9AI_INGAME: eTG_TOPBAR eTG_MAIN eTG_QRB9AI_INGAME";

// The road after the shop: the achievements popup and the league info popup over the lobby, each
// closed back to it; the league system-open popup where a grade is reached (`guide`); the event
// reward and start popups over the lobby, which stays current: a past event's reward (`pastReward`,
// the first start's) claimed through the pack screen, the reward table, the finished run's result
// and the entry; then the match.
std::vector<std::string> ThenLobbyTail(std::vector<std::string> road, bool guide, bool pastReward) {
    for (const char* step : {"eTG_ACHIEVEMENT_POPUP: eTG_TOPBAR eTG_MAIN eTG_ACHIEVEMENT_POPUP",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_ACHIEVEMENT_POPUP", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                             "eTG_LEAGUE_INFO: eTG_TOPBAR eTG_MAIN eTG_LEAGUE_INFO",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_LEAGUE_INFO", "eTG_MAIN: eTG_TOPBAR eTG_MAIN"})
        road.push_back(step);
    if (guide)
        for (const char* step : {"eTG_LEAGUE_SYSTEM_OPEN_INFO: eTG_TOPBAR eTG_MAIN eTG_LEAGUE_SYSTEM_OPEN_INFO",
                                 "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_LEAGUE_SYSTEM_OPEN_INFO", "eTG_MAIN: eTG_TOPBAR eTG_MAIN"})
            road.push_back(step);
    if (pastReward)
        for (const char* step : {"eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_EVENT_START", "eTG_OPEN_PACK: eTG_MAIN eTG_EVENT_START eTG_OPEN_PACK",
                                 "eTG_OPEN_PACK: eTG_MAIN eTG_OPEN_PACK", "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_OPEN_PACK",
                                 "eTG_MAIN: eTG_TOPBAR eTG_MAIN"})
            road.push_back(step);
    for (const char* step : {"eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_EVENT_REWARD", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_EVENT_START", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_EVENT_START", "eTG_MAIN: eTG_TOPBAR eTG_MAIN"})
        road.push_back(step);
    // The profile, the options and the advert rewards over the lobby, each closed back to it; the
    // line-up button's team screen with its record popup; then the play button's matching lobby,
    // which gives way to the real-time in-game screen, whose confirm brings the lobby back; the
    // team screen again and back (the lobby's next opening); the simulated match, whose game-end
    // confirm brings the launcher, and its replay tool's screen.
    for (const char* step : {"eTG_USER_PROFILE: eTG_TOPBAR eTG_USER_PROFILE eTG_MAIN",
                             "eTG_MAIN: eTG_TOPBAR eTG_USER_PROFILE eTG_MAIN", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                             "eTG_OPTION: eTG_TOPBAR eTG_MAIN eTG_OPTION", "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_OPTION",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN", "eTG_ADS_REWARD_POPUP: eTG_TOPBAR eTG_MAIN eTG_ADS_REWARD_POPUP",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_ADS_REWARD_POPUP", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                             "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO",
                             "eTG_TEAMINFO_RECORD_POPUP: eTG_TOPBAR eTG_TEAM_INFO eTG_TEAMINFO_RECORD_POPUP",
                             "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_TEAMINFO_RECORD_POPUP",
                             "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO", "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_TEAM_INFO",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN", "eTG_VS_RTPLAY: eTG_TOPBAR eTG_MAIN eTG_VS_RTPLAY",
                             "eTG_VS_RTPLAY: eTG_TOPBAR eTG_VS_RTPLAY", "eTG_VS_RTPLAY: eTG_VS_RTPLAY",
                             "eTG_QRB9_RTPLAY_INGAME: eTG_VS_RTPLAY eTG_QRB9_RTPLAY_INGAME",
                             "eTG_QRB9_RTPLAY_INGAME: eTG_QRB9_RTPLAY_INGAME", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                             "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO", "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_TEAM_INFO",
                             "eTG_MAIN: eTG_TOPBAR eTG_MAIN", kMatchScreen, "eTG_VS_AI: eTG_TOPBAR eTG_MAIN eTG_VS_AI",
                             "eTG_QRB9_REPLAY_INGAME: eTG_TOPBAR eTG_MAIN eTG_VS_AI eTG_QRB9_REPLAY_INGAME",
                             "eTG_QRB9_REPLAY_INGAME: eTG_TOPBAR eTG_MAIN eTG_QRB9_REPLAY_INGAME"})
        road.push_back(step);
    return road;
}

// The dump under the first heading whose screens begin with `screens`: its indented lines.
std::string DumpUnder(const std::string& report, const std::string& screens) {
    const std::size_t heading = report.find(", " + screens);
    if (heading == std::string::npos) return "no heading " + screens;
    std::istringstream lines(report.substr(report.find('\n', heading) + 1));
    std::string dump;
    for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) dump += line + "\n";
    return dump;
}

TEST_F(ServerRoadTest, TheTitleWalksTheRoadToTheGraphicsScreenThenOnAStoredAccountToTheTopBar) {
    std::ostringstream first;
    ASSERT_EQ(Run(first, true), 0) << first.str() << Seen();
    // The game statuses in order, from the title's opening to play.
    std::vector<std::string> statuses;
    for (const std::string& line : LinesStarting(first.str(), "frame "))
        statuses.push_back(line.substr(line.find("status ") + 7, line.find(',') - line.find("status ") - 7));
    EXPECT_EQ(statuses, (std::vector<std::string>{"none", "check_ver", "patch", "load", "load", "play"})) << first.str();
    // The start button's channel request, once, unencrypted, as its bytes.
    ASSERT_EQ(scripted.Main().Count(101), 1u);
    EXPECT_EQ(scripted.Main().Received(101).front().kind, 10);
    EXPECT_EQ(scripted.Main().Received(101).front().body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
    // The title's opening and its patch print headings only; its dump waits for the start button.
    const std::vector<std::string> fresh = Screens(first.str());
    ASSERT_GE(fresh.size(), 3u) << first.str();
    EXPECT_EQ(fresh.front(), "screen eTG_LOGO");
    EXPECT_EQ(DumpUnder(first.str(), "screen eTG_LOGO; groups"), "") << first.str();
    EXPECT_NE(std::find(fresh.begin(), fresh.end(), "screen eTG_LOGO, the patch"), fresh.end()) << first.str();
    EXPECT_EQ(DumpUnder(first.str(), "screen eTG_LOGO, the patch;"), "") << first.str();
    const std::string title = DumpUnder(first.str(), "screen eTG_LOGO, start button;");
    for (const char* shown : {"VersionText text=\"Ver. 20240101\"", "Text_Title", "Text text=\"Touch the screen to start\""})
        EXPECT_NE(title.find(shown), std::string::npos) << shown << " in\n" << title;
    // Under load the hop's wait may add overlays of its own to the heading (the wait-connection
    // overlay once the connect takes long): the title with the full loading window is what counts.
    EXPECT_NE(std::find_if(fresh.begin(), fresh.end(),
                           [](const std::string& s) {
                               return s.rfind("screen eTG_LOGO, start button", 0) == 0 &&
                                      s.find(", full loading window") != std::string::npos;
                           }),
              fresh.end())
        << "the channel hop shows the full loading window\n" << first.str();
    EXPECT_NE(std::find_if(fresh.begin(), fresh.end(),
                           [](const std::string& s) { return s.rfind("screen eTG_ADVENCE_SETTING", 0) == 0; }),
              fresh.end())
        << first.str();
    // The title stays in the registry while it fades out behind the graphics quality screen; the
    // tutorial's lesson screen takes the current screen from that screen, which then closes; the
    // tutorial's end closes the lesson screen and opens the create-team screen, and the photo job's
    // end opens the main lobby under the top bar while the create-team screen fades out.
    EXPECT_EQ(Registries(first.str()),
              ThenLobbyTail(std::vector<std::string>{"eTG_LOGO: eTG_LOGO", "eTG_ADVENCE_SETTING: eTG_LOGO eTG_ADVENCE_SETTING",
                                        "eTG_ADVENCE_SETTING: eTG_ADVENCE_SETTING",
                                        "eTG_QRB9_TUT_INGAME: eTG_QRB9_TUT_INGAME eTG_ADVENCE_SETTING",
                                        "eTG_QRB9_TUT_INGAME: eTG_QRB9_TUT_INGAME", "eTG_CREATE_TEAM: eTG_CREATE_TEAM",
                                        "eTG_MAIN: eTG_TOPBAR eTG_CREATE_TEAM eTG_MAIN", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_PLAYER_DETIAL",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO",
                                        // the ace's detail popup opens the customizing screen, whose exit reopens the team screen
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_PLAYER_DETIAL",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_TEAM_INFO eTG_CUSTOMIZING eTG_PLAYER_DETIAL",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_CUSTOMIZING",
                                        // the position change popup over it, closed by its button
                                        "eTG_CHANGE_POSITION: eTG_TOPBAR eTG_CUSTOMIZING eTG_CHANGE_POSITION",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_CUSTOMIZING eTG_CHANGE_POSITION",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_CUSTOMIZING",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_CUSTOMIZING",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO", "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_TEAM_INFO",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN", "eTG_SHOP: eTG_TOPBAR eTG_SHOP",
                                        "eTG_OPEN_PACK: eTG_SHOP eTG_OPEN_PACK", "eTG_SHOP: eTG_TOPBAR eTG_SHOP eTG_OPEN_PACK",
                                        "eTG_SHOP: eTG_TOPBAR eTG_SHOP", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                                        // the mail box and the rank list, each back to the lobby
                                        "eTG_MAILBOX: eTG_TOPBAR eTG_MAIN eTG_MAILBOX", "eTG_MAILBOX: eTG_TOPBAR eTG_MAILBOX",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_MAILBOX", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                                        "eTG_RANK_LIST: eTG_TOPBAR eTG_MAIN eTG_RANK_LIST",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_RANK_LIST", "eTG_MAIN: eTG_TOPBAR eTG_MAIN"},
                            false, true))
        << first.str();
    // The event popups print their screens as they open.
    EXPECT_NE(DumpUnder(first.str(), "screen eTG_MAIN; groups eTG_TOPBAR eTG_MAIN eTG_EVENT_REWARD").find("UpperUIEventRewardPopup"),
              std::string::npos)
        << first.str();
    EXPECT_NE(DumpUnder(first.str(), "screen eTG_MAIN; groups eTG_TOPBAR eTG_MAIN eTG_EVENT_START").find("UpperUIEventStartPopup"),
              std::string::npos)
        << first.str();
    // The mail box and the rank list print their screens as they open.
    EXPECT_NE(DumpUnder(first.str(), "screen eTG_MAILBOX; groups eTG_TOPBAR eTG_MAILBOX").find("UIGroupMailBox"), std::string::npos)
        << first.str();
    EXPECT_NE(DumpUnder(first.str(), "screen eTG_RANK_LIST;").find("UpperUIRankingPopup"), std::string::npos) << first.str();
    EXPECT_TRUE(Has(first, "mail: first mail received;")) << first.str();
    // The create-team screen's look page, then its name page with the typed name, then the photo
    // job's loading overlay over it.
    const auto shownFrom = [&](const std::string& prefix) {
        return std::find_if(fresh.begin(), fresh.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    };
    EXPECT_NE(shownFrom("screen eTG_CREATE_TEAM, look page"), fresh.end()) << first.str();
    const auto loading = std::find_if(fresh.begin(), fresh.end(), [](const std::string& s) {
        return s.rfind("screen eTG_CREATE_TEAM, name page", 0) == 0 && s.find("loading overlay") != std::string::npos;
    });
    ASSERT_NE(loading, fresh.end()) << first.str();
    const std::string named = DumpUnder(first.str(), *loading + ";");
    EXPECT_NE(named.find("InputField_Name sprite=Sprites/Q9_CTRL_A:panel_plain color=#FFFFFFFF input=\"Kim\""), std::string::npos) << named;
    EXPECT_NE(named.find("Text text=\"Creating team images...\""), std::string::npos) << named;
    // The team screen's pages print one dump each.
    for (const char* page : {"screen eTG_TEAM_INFO, page 0", "screen eTG_TEAM_INFO, page 1", "screen eTG_TEAM_INFO, page 2",
                             "screen eTG_TEAM_INFO, page 3"})
        EXPECT_NE(std::find(fresh.begin(), fresh.end(), page), fresh.end()) << page << "\n" << first.str();
    EXPECT_NE(DumpUnder(first.str(), "screen eTG_TEAM_INFO, page 3;").find("Text text=\"Uniforms\""), std::string::npos);
    // The detail popup of the lead-off batter over the team screen, which stays current.
    const std::string detail = DumpUnder(first.str(), "screen eTG_TEAM_INFO, page 1; groups eTG_TOPBAR eTG_TEAM_INFO eTG_PLAYER_DETIAL");
    EXPECT_NE(detail.find("UpperUIPlayerDetailPopup"), std::string::npos) << first.str();
    EXPECT_NE(detail.find("BaseInfoGroup"), std::string::npos) << detail;
    // The customizing screen's menu and each panel the road visits print a dump of their own.
    for (const char* page : {"screen eTG_CUSTOMIZING, page E_MAIN", "screen eTG_CUSTOMIZING, page E_SKIN",
                             "screen eTG_CUSTOMIZING, page E_BACKNAME", "screen eTG_CUSTOMIZING, page E_BACKNO"})
        EXPECT_NE(shownFrom(page), fresh.end()) << page << "\n" << first.str();
    EXPECT_NE(DumpUnder(first.str(), "screen eTG_CUSTOMIZING, page E_BACKNAME;").find("InputField_Name sprite=Sprites/Q9_CTRL_A:panel_plain color=#FFFFFFFF input=\"KIM\""), std::string::npos)
        << first.str();
    // The tutorial's start removes the full loading window, which the hop showed.
    const std::vector<std::string> afterTutorial = LinesStarting(first.str().substr(first.str().find("batting tutorial: started")), "ui: frame ");
    ASSERT_FALSE(afterTutorial.empty()) << first.str();
    for (const std::string& heading : afterTutorial) EXPECT_EQ(heading.find("full loading window"), std::string::npos) << heading;

    // The stored account: the photo pass over its cards, then the title closes and the main lobby shows
    // under the top bar.
    std::ostringstream second;
    ASSERT_EQ(Run(second, true), 0) << second.str() << Seen();
    EXPECT_TRUE(Has(second, "lobby: the top bar shown; the main lobby's screen shown\n")) << second.str();
    const std::vector<std::string> stored = Screens(second.str());
    ASSERT_FALSE(stored.empty());
    // The lobby removes the full loading window as it is built; the road's match then plays under
    // its in-game screen, which the router opens over the lobby, to the game-end page, whose confirm
    // brings the launcher, whose replay tool's screen the run ends on.
    EXPECT_NE(std::find_if(stored.begin(), stored.end(),
                           [](const std::string& shown) { return shown.rfind("screen eTG_QRB9AI_INGAME, game-end page", 0) == 0; }),
              stored.end())
        << second.str();
    EXPECT_EQ(stored.back().rfind("screen eTG_QRB9_REPLAY_INGAME", 0), 0u) << second.str();
    const auto lobby = std::find_if(stored.rbegin(), stored.rend(),
                                    [](const std::string& shown) { return shown.rfind("screen eTG_MAIN", 0) == 0; });
    ASSERT_NE(lobby, stored.rend()) << second.str();
    EXPECT_EQ(lobby->find("full loading window"), std::string::npos) << second.str();
    const std::size_t lobbyAt = second.str().rfind(", " + *lobby + ";");
    const std::string lastDump = second.str().substr(lobbyAt, second.str().find("ui: frame ", lobbyAt) - lobbyAt);
    EXPECT_NE(lastDump.find("UpperUIGroupTopbar"), std::string::npos) << lastDump;
    EXPECT_NE(lastDump.find("UIGroupMainTitle"), std::string::npos) << lastDump;
    EXPECT_EQ(lastDump.find("UIGroupLogo"), std::string::npos) << lastDump;
    // The top bar and the lobby join the title, the lobby current; then the title goes.
    EXPECT_EQ(Registries(second.str()),
              ThenLobbyTail(std::vector<std::string>{"eTG_LOGO: eTG_LOGO", "eTG_MAIN: eTG_TOPBAR eTG_LOGO eTG_MAIN",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN", "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_PLAYER_DETIAL",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_PLAYER_DETIAL",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_TEAM_INFO eTG_CUSTOMIZING eTG_PLAYER_DETIAL",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_CUSTOMIZING",
                                        // the position change popup over it, closed by its button
                                        "eTG_CHANGE_POSITION: eTG_TOPBAR eTG_CUSTOMIZING eTG_CHANGE_POSITION",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_CUSTOMIZING eTG_CHANGE_POSITION",
                                        "eTG_CUSTOMIZING: eTG_TOPBAR eTG_CUSTOMIZING",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO eTG_CUSTOMIZING",
                                        "eTG_TEAM_INFO: eTG_TOPBAR eTG_TEAM_INFO",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_TEAM_INFO", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                                        "eTG_SHOP: eTG_TOPBAR eTG_SHOP", "eTG_OPEN_PACK: eTG_SHOP eTG_OPEN_PACK",
                                        "eTG_SHOP: eTG_TOPBAR eTG_SHOP eTG_OPEN_PACK", "eTG_SHOP: eTG_TOPBAR eTG_SHOP",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                                        // the mail box and the rank list, each back to the lobby
                                        "eTG_MAILBOX: eTG_TOPBAR eTG_MAIN eTG_MAILBOX", "eTG_MAILBOX: eTG_TOPBAR eTG_MAILBOX",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_MAILBOX", "eTG_MAIN: eTG_TOPBAR eTG_MAIN",
                                        "eTG_RANK_LIST: eTG_TOPBAR eTG_MAIN eTG_RANK_LIST",
                                        "eTG_MAIN: eTG_TOPBAR eTG_MAIN eTG_RANK_LIST", "eTG_MAIN: eTG_TOPBAR eTG_MAIN"},
                            true, false))
        << second.str();
    EXPECT_NE(DumpUnder(second.str(), "screen eTG_LEAGUE_SYSTEM_OPEN_INFO;").find("UpperUILeagueInfoList"), std::string::npos)
        << second.str();
    bool photoPass = false;
    for (const engine::LogLine& line : console.lines())
        photoPass = photoPass || line.text.find("each photo is a stand-in picture") != std::string::npos;
    EXPECT_TRUE(photoPass) << "the title's photo pass ran";
}

// From the lobby the road opens the profile, the options, the advert rewards, the position change
// (over the customizing screen), the line-up button's team screen with its record popup, each by
// its button and each left by its own; then the lobby's play button: the matching lobby, a
// real-time match against the room's substitute, its game end and the confirm back to the lobby;
// the team screen again and back; the store review the first match made due, answered No; the
// simulated match and its replay on the replay tool's screen.
TEST_F(ServerRoadTest, TheLobbyOpensEachScreenByItsButtonAndItsPlayButtonPlaysTheSubstitute) {
    std::ostringstream out;
    ASSERT_EQ(Run(out, true), 0) << out.str() << Seen();
    const std::string report = out.str();
    const std::string team = scripted.Accounts().front().m_TeamName;
    EXPECT_TRUE(InOrder(report, {
        "position change: the ace LEE is a pitcher, so the popup offers no position; closed by its button, nothing "
        "changed\n",
        "customizing: back on the team screen, page ",
        "achievements and league info: back in the lobby\n",
        "profile: " + team + ", user ", ", league level 1, 0 games, 0 wins, ace ", "; name unchanged\n",
        "options: the sound, help, options tabs shown; BGM on, effects on, commentary on, language E_EN; closed by its button\n",
        "advert rewards: the ladder of 7 rewards, 0 watched, the next reward 1; closed by its button\n",
        "line-up: the team screen opened on its line-up page; starting batters ",
        "records: E_SEASON_BATTER, page 1/2, then 2/2; closed by its button\n",
        "line-up: back in the lobby\n",
        "matching lobby: opened by the lobby's play button, league 1\n",
        "matching lobby: no opponent within 10 s; the substitute COM (team key 2), the user away\n",
        "match: " + team + " (the user's team, away) at ",
        "\nPA   1  top 9 ",
        "\ngame end: the result page shows " + team + " (trophies ",
        "\nresult: ",
        "\nlobby: back from the match by the game end's confirm button; ",
        "\nlobby: the lobby guide at step 2; reward slots: 1 ", " (E_OPEN); free box E_OPEN; win-ball box ",
        "line-up: the team screen opened on its line-up page; starting batters ",
        "line-up: back in the lobby\n",
        "match: from the lobby, the main job's simulated match",
        "\nreplay tool: the exported plate appearance loaded and played to its end on the replay screen, ",
    })) << report;
    // The first match's game end made the review due: the lobby asks it after the match or after the
    // line-up screen, as the sign-in's answers come; the server keeps the No.
    EXPECT_TRUE(InOrder(report, {"\nlobby: back from the match by the game end's confirm button; ",
                                 "\nreview popup: asked as the lobby opened (no review given, no games left): \"Enjoying the game? ",
                                 "\nreview popup: closed by its No button; the server answered review state 1, asked no more\n",
                                 "match: from the lobby, the main job's simulated match"}))
        << report;
    EXPECT_EQ(scripted.Channel().Count(4088), 1u) << Seen();
    EXPECT_EQ(scripted.Accounts().front().m_MarketReview, 1);
    // The first match moved the lobby guide on to opening the package its game end gave.
    EXPECT_EQ(scripted.Accounts().front().m_TutorialStep, ScriptedGameServer::kTutorialPackageStep);
    EXPECT_EQ(scripted.Accounts().front().m_RewardSlots[0].m_ItemID, ScriptedGameServer::kTutorialRewardPackage);
    // The lobby asked the game channel for the battle server, the room for the substitute, sent
    // its result, and went back to the game channel, where it logged in again.
    EXPECT_EQ(scripted.Channel().Count(4016), 1u) << Seen();
    EXPECT_EQ(road.Room().Seat(0).Count(5029), 1u) << Seen();
    EXPECT_EQ(road.Room().Seat(0).Count(5109), 1u) << Seen();
    EXPECT_EQ(road.Room().Seat(0).Count(5152), 1u) << Seen();
    EXPECT_EQ(scripted.Channel().Count(4005), 2u) << Seen();
    EXPECT_TRUE(road.Room().Refusals().empty()) << road.Room().Refusals().front();

    // Each screen showed as the current one, and the registry after it holds it no more.
    const std::vector<std::string> registries = Registries(report, true);
    // The review popup is held over the lobby, which stays the current screen, then let go.
    const auto holds = [](const std::string& entry, const std::string& group) {
        return (entry + " ").find(" " + group + " ") != std::string::npos;
    };
    const auto review = std::find_if(registries.begin(), registries.end(),
                                     [&](const std::string& e) { return holds(e, "eTG_REVIEW_POPUP"); });
    ASSERT_NE(review, registries.end()) << report;
    EXPECT_EQ(review->rfind("eTG_MAIN:", 0), 0u) << *review;
    EXPECT_NE(std::find_if(review, registries.end(), [&](const std::string& e) { return !holds(e, "eTG_REVIEW_POPUP"); }),
              registries.end())
        << report;
    for (const char* group : {"eTG_USER_PROFILE", "eTG_OPTION", "eTG_ADS_REWARD_POPUP", "eTG_CHANGE_POSITION",
                              "eTG_TEAMINFO_RECORD_POPUP", "eTG_VS_RTPLAY", "eTG_QRB9_RTPLAY_INGAME"}) {
        SCOPED_TRACE(group);
        const std::string current = std::string(group) + ":";
        const auto shown = std::find_if(registries.begin(), registries.end(),
                                        [&](const std::string& entry) { return entry.rfind(current, 0) == 0; });
        ASSERT_NE(shown, registries.end()) << report;
        const auto left = std::find_if(shown, registries.end(), [&](const std::string& entry) {
            return (entry + " ").find(" " + std::string(group) + " ") == std::string::npos;
        });
        EXPECT_NE(left, registries.end()) << report;
    }
}

// The road's own verdicts on a fresh device: a reward the server grants on the way to the lobby
// (a gem purchase an earlier run left unanswered, reported again as the sign-in ends) shows its
// popup, which the road closes by its button before it goes on; and frames that come slowly (a slow
// renderer, a loaded machine) make the road slower, never a failure: its waits count frames.
TEST_F(ServerRoadTest, TheRoadClosesARewardPopupAndGoesOnAndSlowFramesNeverFailIt) {
    struct Case {
        const char* what;
        const char* order;              // a stored purchase the sign-in reports again, or none
        std::chrono::milliseconds slow;  // added to each frame until the lobby shows
    };
    const Case cases[] = {
        {"a reward popup on the way to the lobby", "order-of-a-lost-run", std::chrono::milliseconds(0)},
        {"frames slowed until the lobby", nullptr, std::chrono::milliseconds(16)},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::CommandLine cl = Line();
        cl.dataDir = dir.str() + "/device" + std::to_string(++run);
        if (c.order) {
            // Kept in the database of the user the device is about to become: the server's first
            // account.
            engine::Application::persistentDataPath(cl.dataDir);
            DBManager db;
            db.Initialize();
            db.OpenDataBase(ScriptedGameServer::kFirstUserIndex);
            db.InsertPurchase(c.order, "ballpark_gem_60", "0.99", "GEM_60", 1001, 4);
        }
        std::optional<std::chrono::steady_clock::time_point> first, lobby;
        std::ostringstream out;
        const int rc = app::RunClient(cl, out, [&](app::ClientSession& session) {
            const std::function<void()> inner = session.afterFrame;
            session.afterFrame = [&, inner] {
                if (inner) inner();
                if (lobby || c.slow.count() == 0) return;
                const TPUIManager* ui = TINFO::UI_MANAGER();
                if (ui && ui->FindUIGroup(TPUI_GROUP::eTG_TOPBAR)) {
                    lobby = std::chrono::steady_clock::now();
                    return;
                }
                if (!first) first = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(c.slow);
            };
            return app::RunServerJob(session, 1);
        });
        EXPECT_EQ(rc, 0) << out.str() << Seen();
        EXPECT_TRUE(InOrder(out.str(), {"lobby: the top bar shown", "shop: back in the lobby\n", "\nresult: "})) << out.str();
        if (c.order) {
            EXPECT_TRUE(InOrder(out.str(), {"notice: \"You received 60 gems.\" (ePC_SHOW_MESSAGE) closed by its button\n",
                                            "lobby: the top bar shown"}))
                << out.str();
            // The server took the order again: its R_CASH_PURCHASE (shop id, member id, order id).
            bool reported = false;
            for (const GameServerDouble::Frame& f : scripted.Channel().Received(4131)) {
                server::BodyReader r(f.body);
                const std::uint32_t shop = r.U32();
                r.Str();
                reported = reported || (shop == 1001u && r.Str() == c.order);
            }
            EXPECT_TRUE(reported) << Seen();
        } else {
            // Slower than a wall-clock bound of the sign-in road's 30 s would have allowed.
            ASSERT_TRUE(first && lobby);
            EXPECT_GT(*lobby - *first, std::chrono::seconds(30)) << "the frames were not slow enough to show it";
            EXPECT_EQ(out.str().find("notice: \"You received"), std::string::npos) << out.str();
        }
    }
}

TEST_F(ServerRoadTest, AServerThatIsNotThereEndsTheRunWithOneLine) {
    scripted.Stop();
    std::ostringstream out;
    EXPECT_EQ(Run(out), 1);
    EXPECT_TRUE(Has(out, "server: no version answer from 127.0.0.1:" + std::to_string(scripted.port()))) << out.str();
}

TEST(ServerAddressTest, AnAddressIsAHostAndAPortFromOneTo65535) {
    for (const char* bad : {"localhost", "host:0", "host:65536", ":80", "a b:80", "host:x", "host:", "-a:80", "a..b:80"}) {
        SCOPED_TRACE(bad);
        try {
            app::ParseCommandLine({std::string("--server=") + bad});
            ADD_FAILURE() << "accepted";
        } catch (const app::CommandLineError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("--server: ", 0), 0u) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
    const app::CommandLine cl = app::ParseCommandLine({"--server=game.example.org:65535", "--seed", "3"});
    EXPECT_TRUE(cl.server);
    EXPECT_EQ(cl.serverHost, "game.example.org");
    EXPECT_EQ(cl.serverPort, 65535);
    const app::CommandLine own = app::ParseCommandLine({"--server", "--seed", "3"});
    EXPECT_TRUE(own.server);
    EXPECT_TRUE(own.serverHost.empty()) << "no address: the run starts its own server";
    EXPECT_EQ(own.seed, 3u);
}

}  // namespace
}  // namespace ballpark::test
