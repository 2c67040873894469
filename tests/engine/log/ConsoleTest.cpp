#include "engine/log/Console.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.Count(), 1000u);
}
