// Each mode and the --server road, run as the program with --ui-dump, read as a user reads the
// screens: no text is a bare string id where words belong, no panel the screens fill is shown with
// an empty text, and no overlay is left over from a screen that is gone. On the road's mail box each
// kind of the sample mails shows in a row with its own title and body. One run per mode, each its
// own test, so the runs go side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RunProgram.h"
#include "support/TestTempDir.h"
#include "tools/server/ScriptedMail.h"

namespace ballpark::test {
namespace {

// One dump: its heading ("screen eTG_MAIN; groups ...") and its active nodes, each with its path from
// the canvas and its text when it is a text.
struct Node {
    std::string path;
    std::string name;
    bool hasText = false;
    std::string text;
};

struct Dump {
    std::string heading;
    std::vector<Node> nodes;
    bool Shows(const std::string& name) const {
        for (const Node& n : nodes)
            if (n.name == name) return true;
        return false;
    }
};

std::vector<Dump> Dumps(const std::string& report) {
    std::vector<Dump> dumps;
    std::istringstream lines(report);
    std::vector<std::string> stack;
    const std::regex node(R"(^(  +)(\S+)(.*)$)");
    const std::regex text(R"re( text="((?:[^"\\]|\\.)*)")re");
    bool inDump = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ui: ", 0) == 0) {
            dumps.push_back({line, {}});
            stack.clear();
            inDump = true;
            continue;
        }
        std::smatch m;
        if (!inDump || !std::regex_match(line, m, node)) {
            inDump = false;
            continue;
        }
        const std::size_t depth = m[1].length() / 2 - 1;
        std::string name = m[2].str();
        if (name == "canvas") {
            std::istringstream rest(m[3].str());
            rest >> name;
        }
        stack.resize(depth);
        stack.push_back(name);
        Node n;
        n.name = name;
        for (const std::string& part : stack) n.path += "/" + part;
        std::smatch t;
        const std::string rest = m[3].str();
        if (std::regex_search(rest, t, text)) {
            n.hasText = true;
            n.text = t[1].str();
        }
        dumps.back().nodes.push_back(n);
    }
    return dumps;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The screen a heading names: "screen eTG_MAIN, ..." -> "eTG_MAIN".
std::string Screen(const std::string& heading) {
    static const std::regex screen(R"(screen (\w+))");
    std::smatch m;
    return std::regex_search(heading, m, screen) ? m[1].str() : std::string();
}

// The screens the lobby guide leads through: the lobby on its own under the top bar, the team screen
// and its player detail.
bool GuidedScreen(const std::string& heading) {
    const std::string screen = Screen(heading);
    if (screen == "eTG_TEAM_INFO" || screen == "eTG_PLAYER_DETIAL") return true;
    if (screen != "eTG_MAIN") return false;
    const std::size_t groups = heading.find("; groups ");
    std::istringstream names(groups == std::string::npos ? std::string() : heading.substr(groups + 9));
    for (std::string name; names >> name;)
        if (name != "eTG_MAIN" && name != "eTG_TOPBAR") return false;
    return true;
}

// The kinds of thing the sample mails give in turn (gold, gems, coins, team equipment, player
// equipment, an emblem).
constexpr std::uint32_t kMailKinds = 6;

// A text that is only digits, six or more of them: a string id shown in place of its words (the
// screens' figures come with separators, and no count of the sample data runs to six digits bare).
bool BareStringID(const std::string& text) {
    return text.size() >= 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The texts the screens fill whenever their panel shows, by the end of their path.
const char* const kFilledTexts[] = {
    "/PlayerInfo/BatterInfo/PlayerName",  "/PlayerInfo/BatterInfo/Level",     "/PlayerInfo/PitcherInfo/PlayerName",
    "/PlayerInfo/PitcherInfo/Level",      "/Batter_Info/Name",                "/Batter_Info/Today_value",
    "/Pitcher_Info/Pos",                  "/Pitcher_Info/Name",               "/Pitcher_Info/Record",
    "/ShopItemSlot/Text_Name",            "/ShopItemSlot/Text_Price",         "/TitleGroup/Text_Title",
    "/TitleGroup/Text_Desc",              "/ResultPopup/Title",               "/UIPraticeComplated/Title",
};

// Every fault of the run's dumps, one line each.
std::vector<std::string> Faults(const std::vector<Dump>& dumps) {
    std::vector<std::string> faults;
    for (const Dump& d : dumps) {
        const std::string screen = Screen(d.heading);
        for (const Node& n : d.nodes) {
            if (n.hasText && BareStringID(n.text)) faults.push_back(d.heading + ": " + n.path + " reads \"" + n.text + "\"");
            if (n.hasText && n.text.empty()) {
                for (const char* filled : kFilledTexts)
                    if (EndsWith(n.path, filled)) faults.push_back(d.heading + ": " + n.path + " is empty");
            }
        }
        // The lobby guide's overlay lies over the lobby (with nothing but the top bar over it) and the
        // team screen it guides, never over another screen or a popup.
        if (d.Shows("UpperUITutorial") && !GuidedScreen(d.heading))
            faults.push_back(d.heading + ": the lobby guide's overlay lies over it");
        // The upper canvas's full-screen background belongs to a screen's opening; over an in-game
        // screen it hides the match.
        if (screen.find("INGAME") != std::string::npos) {
            for (const Node& n : d.nodes)
                if (n.path == "/UpperCanvas/GameBackGround")
                    faults.push_back(d.heading + ": the upper full-screen background covers the match");
        }
    }
    return faults;
}

// The mail box's rows as its dumps show them: title, body, kind and time left of each.
struct MailRow {
    std::string title, body, kind, remain;
};

// Each dump's rows on their own, in the order they show (the list reuses its rows for other mails
// as it scrolls), named by the dump's heading and the row's place.
std::vector<std::pair<std::string, MailRow>> MailRows(const std::vector<Dump>& dumps) {
    static const std::string kRow = "MailItem(Clone)";
    std::vector<std::pair<std::string, MailRow>> rows;
    for (const Dump& d : dumps) {
        if (Screen(d.heading) != "eTG_MAILBOX") continue;
        int place = 0;
        for (const Node& n : d.nodes) {
            if (n.name == kRow) rows.emplace_back(d.heading + ": row " + std::to_string(++place), MailRow{});
            if (place == 0 || !n.hasText || n.path.find("/" + kRow + "/") == std::string::npos) continue;
            MailRow& row = rows.back().second;
            if (n.name == "Text_Contents") row.title = n.text;
            if (n.name == "Text_Desc") row.body = n.text;
            if (n.name == "Text_Type") row.kind = n.text;
            if (n.name == "Text_RemainTime") row.remain = n.text;
        }
    }
    return rows;
}

// Each kind of mail the sample box sends shows in some row with its own title and body, and every
// row shows a title, words for its time left and no string id in place of words.
std::vector<std::string> MailFaults(const std::vector<Dump>& dumps) {
    std::vector<std::string> faults;
    const std::vector<std::pair<std::string, MailRow>> rows = MailRows(dumps);
    if (rows.empty()) return {"no mail box dump shows a mail row"};
    for (const auto& [where, row] : rows) {
        if (row.title.empty()) faults.push_back(where + ": an empty title");
        for (const std::string* text : {&row.title, &row.body, &row.remain})
            if (BareStringID(*text)) faults.push_back(where + ": \"" + *text + "\" in place of words");
        if (row.remain.find_first_not_of("0123456789 ") == std::string::npos)
            faults.push_back(where + ": the time left reads \"" + row.remain + "\"");
    }
    for (const server::ScriptedMail::Mail& kind : server::ScriptedMail::SampleMails(kMailKinds)) {
        bool shown = false;
        for (const auto& [where, row] : rows) shown = shown || (row.title == kind.m_Title && row.body == kind.m_Body);
        if (!shown) faults.push_back("no mail row shows the " + kind.m_Title + " mail (\"" + kind.m_Body + "\")");
    }
    return faults;
}

struct Mode {
    const char* name;
    const char* options;
};

class ScreenDumpCheckTest : public testing::TestWithParam<Mode> {
protected:
    std::string Run(const std::string& options) {
        const std::string command = std::string("timeout 110 ") + BALLPARK_PROGRAM + " " + options + " --ui-dump --seed 1 --data-dir " +
                                    dir.str() + " --assets " + BALLPARK_SOURCE_DIR + "/assets 2>/dev/null";
        return RunProgram(command, status);
    }
    TestTempDir dir{"screens"};
    int status = -1;
};

TEST_P(ScreenDumpCheckTest, EveryScreenShowsWordsFilledPanelsAndNoStrayOverlay) {
    const std::string report = Run(GetParam().options);
    ASSERT_EQ(status, 0) << report.substr(report.size() > 4000 ? report.size() - 4000 : 0);
    const std::vector<Dump> dumps = Dumps(report);
    ASSERT_FALSE(dumps.empty()) << "no screen dump";
    std::string all;
    for (const std::string& f : Faults(dumps)) all += f + "\n";
    EXPECT_TRUE(all.empty()) << all;
    // The road opens the mail box: each kind of the sample mails shows with its own texts.
    if (std::string(GetParam().name) == "server") {
        std::string mail;
        for (const std::string& f : MailFaults(dumps)) mail += f + "\n";
        EXPECT_TRUE(mail.empty()) << mail;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenDumpCheckTest,
                         testing::Values(Mode{"sim", "--mode sim"}, Mode{"ai", "--mode ai"},
                                         Mode{"practice", "--mode practice --language ko"},
                                         Mode{"tutorial", "--mode tutorial"}, Mode{"realtime", "--mode realtime"},
                                         Mode{"substitute", "--mode substitute"}, Mode{"friend", "--mode friend"},
                                         Mode{"server", "--server"}),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

// The reading itself, on a made-up report: a raw id, an empty filled text and a stray overlay are
// found; figures and the lobby's own guide are not faults.
TEST(ScreenDumpReadingTest, FindsRawIdsEmptyPanelsAndStrayOverlays) {
    const std::string report =
        "ui: frame 1, status play, screen eTG_MAIN; groups eTG_MAIN\n"
        "  canvas UpperCanvas order=0\n"
        "    UpperUITutorial\n"
        "      Text text=\"Ready?\"\n"
        "    Gold text=\"10,800\"\n"
        "ui: frame 2, status play, screen eTG_VS_RTPLAY; groups eTG_VS_RTPLAY\n"
        "  canvas Canvas order=0\n"
        "    WaitText text=\"1100175\"\n"
        "    PlayerInfo\n"
        "      BatterInfo\n"
        "        PlayerName text=\"\"\n"
        "  canvas UpperCanvas order=0\n"
        "    UpperUITutorial\n"
        "ui: frame 3, status play, screen eTG_MAIN; groups eTG_TOPBAR eTG_MAIN eTG_MAILBOX\n"
        "  canvas UpperCanvas order=0\n"
        "    UpperUITutorial\n"
        "done\n";
    const std::vector<std::string> faults = Faults(Dumps(report));
    ASSERT_EQ(faults.size(), 4u) << testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("/Canvas/WaitText reads \"1100175\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("/Canvas/PlayerInfo/BatterInfo/PlayerName is empty"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("eTG_VS_RTPLAY"), std::string::npos) << faults[2];
    EXPECT_NE(faults[3].find("eTG_MAILBOX: the lobby guide's overlay lies over it"), std::string::npos) << faults[3];
}

}  // namespace
}  // namespace ballpark::test
