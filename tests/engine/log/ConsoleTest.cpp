/*
 * Tests console logging by letting a ConsoleCapture take the lines while it is in scope, then
 * reading back their levels and texts. Captures stack, so the innermost one receives a line and
 * its end hands the console back to the one outside it. The verbose test also listens through
 * LogMessages, a second path that does not depend on the verbose setting, and the last test checks
 * tag stripping by itself.
 */
#include "engine/log/Console.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogMessages.h"
#include "engine/log/Verbose.h"

using namespace engine;

TEST(Console, CaptureKeepsLevelsAndTextWithColourTags) {
    ConsoleCapture capture;
    Console::Log("plain");
    Console::LogWarning("<color=yellow>careful</color>");
    Console::LogError("<color=red>broken</color>");

    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "plain");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].text, "<color=red>broken</color>");
    // Contains matches part of a line: the stored text still has its colour tags around "broken".
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "broken"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    capture.Clear();
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(Console, CapturesNestAndRestoreThePreviousSink) {
    ConsoleCapture outer;
    {
        ConsoleCapture inner;
        Console::Log("inner");
        EXPECT_EQ(inner.Count(), 1u);
    }
    // The end of the block has put outer back as the sink; its count of one shows that "inner" was
    // not passed on to it.
    Console::Log("outer");
    ASSERT_EQ(outer.Count(), 1u);
    EXPECT_EQ(outer.lines()[0].text, "outer");
}

TEST(Console, ThreadsLogWithoutLosingLines) {
    ConsoleCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Console::Log("line");
        });
    // Joining first makes the count final: 4 threads of 250 lines give 1000.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.Count(), 1000u);
}

// A debug line reaches the log only under the verbose setting, as an info line; the in-game
// console's notification gets it either way.
TEST(Console, DebugLinesShowOnlyWhenVerbose) {
    const bool was = IsVerbose();
    std::vector<std::string> raised;
    const int id = LogMessages::Subscribe(
        [&](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Log) raised.push_back(text);
        });
    ConsoleCapture capture;
    SetVerbose(false);
    LogDebug("HitPos = (0, 1, 0.4)");
    EXPECT_EQ(capture.Count(), 0u);
    SetVerbose(true);
    LogDebug("HitPos = (0, 1, 0.5)");
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.lines()[0].text, "HitPos = (0, 1, 0.5)");
    // Lines still waiting for the handler are handed over here, before the comparison. The handler
    // writes to a local vector, so it has to be unsubscribed before the test returns.
    LogMessages::Drain();
    EXPECT_EQ(raised, (std::vector<std::string>{"HitPos = (0, 1, 0.4)", "HitPos = (0, 1, 0.5)"}));
    LogMessages::Unsubscribe(id);
    SetVerbose(was);
}

// Only complete colour tags go: other markup, loose angle brackets and a tag without its closing
// bracket come back as they were.
TEST(Console, ColourTagsAreStrippedForTheTerminal) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"<color=red>broken</color>", "broken"},
        {"<color=#ff0000ff>a</color> and <color=yellow>b</color>", "a and b"},
        {"no tags < here > at all", "no tags < here > at all"},
        {"<b>bold</b> stays", "<b>bold</b> stays"},
        {"<color=red unclosed", "<color=red unclosed"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StripColorTags(c.text), c.plain) << c.text;
}
