// Every interface group and in-game page is opened by some run of the program: the main job, a
// --mode or the --server road, each run with --ui-dump, side by side. A group or page that no run
// opens fails the test by its name, so a screen that only tests reach cannot go unnoticed.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TestTempDir.h"

namespace ballpark::test {
namespace {

// The groups of the interface's group list (the ENUM_VALUE rows of its definition), in order.
std::vector<std::string> InterfaceGroups() {
    std::ifstream def(std::string(BALLPARK_SOURCE_DIR) + "/net/TPUI_GROUP.def");
    const std::regex row(R"(^ENUM_VALUE\((eTG_\w+), *\d+\))");
    std::vector<std::string> groups;
    for (std::string line; std::getline(def, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row) && m[1] != "eTG_MAX") groups.push_back(m[1]);
    }
    return groups;
}

// The groups no screen stands for, with why: the group list holds them, but the interface builds no
// screen of theirs and no run can open one.
const std::map<std::string, std::string> kNoScreen = {
    {"eTG_POPUP", "no class: the common popup is a fixed overlay, named in the headings as the popup shown"},
    {"eTG_TEAM_LINEUP", "no class: the lobby's line-up button opens the team screen on its line-up page"},
    {"eTG_RTPLAY_RESULT", "no screen: the real-time match's result shows on the in-game screen's game-end pages"},
    {"eTG_TUTORIAL", "no class: the lobby tutorial is a fixed overlay over the lobby"},
};

// The in-game pages, by the words a --ui-dump heading names them with: the time menu and game-end
// page of the match screens, the tutorial's lesson pages, and practice's settings panel, complete
// banner, result popup and select menu.
const char* const kInGamePages[] = {"time menu",         "game-end page", "lesson page", "settings panel",
                                    "practice complete", "result popup",  "select menu"};

// The in-game pages with a screen that no run reaches yet, with why. The list only shrinks.
const std::map<std::string, std::string> kPageNotYetReached = {};

// The in-game pages no screen holds, with why: a dump that names one has a screen for it now.
const std::map<std::string, std::string> kNoInGamePage = {
    {"pinch-hitter page", "the time-menu panel that builds it is held by no in-game screen; the time menu is the quit dialog"},
    {"defender-change page", "the time-menu panel that builds it is held by no in-game screen; the time menu is the quit dialog"},
    {"in-game option page", "the time-menu panel that builds it is held by no in-game screen; the time menu is the quit dialog"},
};

// The runs, each as the options it adds to the program's. The real-time run's seed is one the
// user's side wins, so his promotion opens the league's up-down popup and its system-open notice.
const char* const kRuns[] = {"--mode sim --seed 1",      "--mode ai --seed 1",       "--mode practice --seed 1",
                             "--mode tutorial --seed 1", "--mode realtime --seed 3", "--mode substitute --seed 1",
                             "--mode friend --seed 1",   "--server --seed 1"};

struct ProgramRun {
    std::string options;
    int status = -1;
    std::string report;
};

ProgramRun RunWithDump(const std::string& options, const std::string& dataDir) {
    ProgramRun run;
    run.options = options;
    const std::string command = std::string("timeout 300 ") + BALLPARK_PROGRAM + " " + options + " --ui-dump --data-dir " + dataDir +
                                " --assets " + BALLPARK_SOURCE_DIR + "/assets 2>/dev/null";
    run.report = RunProgram(command, run.status);
    return run;
}

// What a run's dump headings ("ui: frame 3, status play, screen eTG_MAIN, time menu; groups ...")
// name: every group, and every in-game page.
void Opened(const std::string& report, std::set<std::string>& groups, std::set<std::string>& pages) {
    static const std::regex group(R"(\beTG_\w+)");
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ui: ", 0) != 0) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), group), end; it != end; ++it) groups.insert(it->str());
        for (const char* page : kInGamePages)
            if (line.find(page) != std::string::npos) pages.insert(page);
        for (const auto& [page, why] : kNoInGamePage)
            if (line.find(page) != std::string::npos) pages.insert(page);
    }
}

TEST(EveryScreenReachedTest, EachGroupAndInGamePageIsOpenedBySomeRun) {
    TestTempDir dir{"every-screen"};
    std::vector<std::future<ProgramRun>> running;
    int n = 0;
    for (const char* options : kRuns) {
        const std::string data = dir.str() + "/run" + std::to_string(n++);
        running.push_back(std::async(std::launch::async, RunWithDump, std::string(options), data));
    }
    std::set<std::string> groups, pages;
    for (std::future<ProgramRun>& f : running) {
        const ProgramRun run = f.get();
        EXPECT_EQ(run.status, 0) << run.options << " ended with status " << run.status;
        Opened(run.report, groups, pages);
    }
    std::string missing;
    for (const std::string& g : InterfaceGroups())
        if (!groups.count(g) && !kNoScreen.count(g)) missing += " " + g;
    for (const char* page : kInGamePages)
        if (!pages.count(page) && !kPageNotYetReached.count(page)) missing += std::string(" '") + page + "'";
    EXPECT_TRUE(missing.empty()) << "no run opens:" << missing;
    // A group listed as having no screen that a run opens after all has a screen now: the list is wrong.
    for (const auto& [g, why] : kNoScreen) EXPECT_FALSE(groups.count(g)) << g << " is opened, though listed as " << why;
    for (const auto& [page, why] : kNoInGamePage) EXPECT_FALSE(pages.count(page)) << page << " is opened, though listed as " << why;
    for (const auto& [page, why] : kPageNotYetReached) EXPECT_FALSE(pages.count(page)) << page << " is reached now: take it off the list";
}

}  // namespace
}  // namespace ballpark::test
