// The developer tool that plays a seeded match between two sample teams: the same seed prints the
// same lines, and what it prints is a whole, consistent game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ballpark::test {
namespace {

// Runs the sample match program as a child process and judges it by its exit status and printed
// text. Tool captures one run and Lines splits its text. The tests then compare whole outputs or
// read them line by line with regular expressions, carrying score, outs and half-innings forward.
struct ToolRun {
    int status;
    std::string out;
};

ToolRun Tool(const std::string& args) {
    std::string out;
    const std::string command = std::string(PLAY_SAMPLE_MATCH) + " --assets " + BALLPARK_SOURCE_DIR + "/assets " + args;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // pclose waits for the child and returns an encoded wait status, so exit code 2 has to be
    // unpacked. A run ended by a signal becomes -1, which matches no expected status.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SampleMatchTest, TheSameSeedPrintsTheSameLines) {
    const ToolRun first = Tool("--seed 7");
    const ToolRun second = Tool("--seed 7");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(first.out, second.out);
    const ToolRun other = Tool("--seed 8");
    ASSERT_EQ(other.status, 0);
    EXPECT_NE(other.out, first.out);
}

TEST(SampleMatchTest, AWholeConsistentGame) {
    for (const char* seed : {"1", "7", "20"}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> lines = Lines(Tool(std::string("--seed ") + seed).out);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], std::string("seed ") + seed + ": Seoul Comets at Busan Harbor Gulls, 9 innings");
        EXPECT_EQ(lines[1], "== top 1: Seoul Comets bat");
        // Groups: 1 half, 2 inning, 3 turn result, 4 runs, 5 outs, 6 away total, 7 home total.
        const std::regex turn(
            R"((top|bottom) (\d+) \| .+ #\d card \d+ \| eSI_\w+ \| (eTR_\w+) \| runs (\d+) \| B\d S\d O(\d) \| .. .. .. \| .+ (\d+) - (\d+) .+)");
        const std::regex change(R"(-- change after (top|bottom) (\d+): .+, end-game type E_\w+)");
        const std::regex end(R"(== game end after (top|bottom) (\d+): .+ (\d+) - (\d+) .+, (won by .+|a draw))");
        int halves = 1, outs = 0, away = 0, home = 0;
        bool ended = false;
        std::size_t i = 2;
        for (; i < lines.size() && !ended; ++i) {
            std::smatch m;
            if (std::regex_match(lines[i], m, turn)) {
                outs = std::stoi(m[5]);
                const int a = std::stoi(m[6]), h = std::stoi(m[7]);
                // The runs of a turn go to the side at bat.
                EXPECT_EQ((a - away) + (h - home), std::stoi(m[4])) << lines[i];
                // The side in the field must not score. From 2 - 1 to 2 - 3 in a bottom half with
                // runs 2, the sum is 0 + 2 and the away gain is 0.
                EXPECT_EQ(m[1] == "top" ? h - home : a - away, 0) << lines[i];
                away = a;
                home = h;
                EXPECT_LE(outs, 3) << lines[i];
                // The loop still increments i before it stops, so i then rests on the game end
                // line and the two line score rows are i + 1 and i + 2.
                if (m[3] == "eTR_GAME_END") ended = std::regex_match(lines[i + 1], end);
            } else if (std::regex_match(lines[i], m, change)) {
                EXPECT_EQ(outs, 3) << lines[i];
                ASSERT_LT(i + 1, lines.size());
                EXPECT_EQ(lines[i + 1].rfind("== ", 0), 0u);
                ++halves;
                // Steps over the next half's heading, checked just above, which would otherwise
                // count as an unexpected line.
                ++i;
            } else {
                ADD_FAILURE() << "unexpected line " << lines[i];
            }
        }
        ASSERT_TRUE(ended);
        // Nine innings at least (the home side need not bat the last bottom half), ten at most.
        EXPECT_GE(halves, 17);
        // Seventeen halves are nine tops and eight bottoms; twenty are ten full innings.
        EXPECT_LE(halves, 20);
        EXPECT_TRUE(away != home || halves == 20) << "a draw only after the tenth";
        // The line score adds up to the totals.
        ASSERT_EQ(lines.size(), i + 3);
        for (const auto& [line, total] : {std::pair{lines[i + 1], away}, std::pair{lines[i + 2], home}}) {
            // For a row like "name | 0 2 1 | 3" the cells sum to 3 up to the second bar, and the
            // number after it is read as shown.
            std::istringstream cells(line.substr(line.find('|') + 1));
            int sum = 0;
            for (std::string cell; cells >> cell && cell != "|";) sum += std::stoi(cell);
            int shown = -1;
            cells >> shown;
            EXPECT_EQ(sum, total) << line;
            EXPECT_EQ(shown, total) << line;
        }
    }
}

TEST(SampleMatchTest, BadArgumentsAreRefused) {
    EXPECT_EQ(Tool("--seed x").status, 2);
    EXPECT_EQ(Tool("--colour red").status, 2);
    // Tool puts args last, so here the option really ends the command without a value.
    EXPECT_EQ(Tool("--seed").status, 2);
}

}  // namespace
}  // namespace ballpark::test
