/*
 * Drives ServerSettings through the process environment: each case sets or unsets the variables,
 * calls the getter, then compares the value returned and the warnings logged. The getters are
 * called again for every row, so the tables hold only if a setting is read afresh on each call.
 * The environment is shared by the whole process, which is why both tests unset their variables at
 * the end.
 */
#include "net/ServerSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/log/Console.h"

namespace ballpark {
namespace {

TEST(ServerSettingsTest, TheConnectAnswerTimeOutIsAWholeNumberOfMillisecondsInRange) {
    struct Case {
        const char* value;  // none: unset
        int32_t expected;
        bool warns;
    };
    // Unset and empty both give 2000 silently. The bounds 1 and 600000 are accepted, while 0 and
    // 600001 fall back with a warning. "15s" falls back too: trailing text rejects the whole
    // value, it is not read as 15.
    const Case cases[] = {
        {nullptr, 2000, false}, {"", 2000, false},     {"500", 500, false},     {"1", 1, false},
        {"600000", 600000, false}, {"0", 2000, true}, {"-5", 2000, true},     {"600001", 2000, true},
        {"15s", 2000, true},     {"abc", 2000, true},  {"99999999999", 2000, true},
    };
    for (const Case& c : cases) {
        engine::ConsoleCapture console;
        if (c.value)
            ::setenv(ServerSettings::kConnectAnswerTimeOut, c.value, 1);
        else
            ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
        EXPECT_EQ(ServerSettings::ConnectAnswerTimeOutMs(), c.expected) << (c.value ? c.value : "unset");
        EXPECT_EQ(console.Contains(engine::LogLevel::Warning, ServerSettings::kConnectAnswerTimeOut), c.warns)
            << (c.value ? c.value : "unset");
    }
    ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
}

TEST(ServerSettingsTest, TheReconnectionScheduleComesFromThreeSettingsWithSaneDefaults) {
    struct Case {
        const char* delay;  // none: unset
        const char* longest;
        const char* attempts;
        ReconnectSchedule expected;
        int warnings;
    };
    // A bad setting falls back on its own and warns once, so three bad ones give three warnings.
    // Raising the longest delay from 1000 to a first delay of 5000 is a correction without a
    // warning.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, {2000, 8000, 5}, 0},
        {"250", "1000", "3", {250, 1000, 3}, 0},
        {"600000", "600000", "1000", {600000, 600000, 1000}, 0},
        {"5000", "1000", nullptr, {5000, 5000, 5}, 0},  // the longest delay is never below the first
        {"0", "-1", "0", {2000, 8000, 5}, 3},
        {"2s", "600001", "1001", {2000, 8000, 5}, 3},
        {"", "", "", {2000, 8000, 5}, 0},
    };
    const auto put = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        engine::ConsoleCapture console;
        put(ServerSettings::kReconnectDelay, c.delay);
        put(ServerSettings::kReconnectMaxDelay, c.longest);
        put(ServerSettings::kReconnectAttempts, c.attempts);
        const ReconnectSchedule got = ServerSettings::Reconnect();
        const std::string what = std::string(c.delay ? c.delay : "unset") + " " + (c.longest ? c.longest : "unset") + " " +
                                 (c.attempts ? c.attempts : "unset");
        EXPECT_EQ(got.firstDelayMs, c.expected.firstDelayMs) << what;
        EXPECT_EQ(got.maxDelayMs, c.expected.maxDelayMs) << what;
        EXPECT_EQ(got.attempts, c.expected.attempts) << what;
        int warnings = 0;
        // Adds one for each warning line that holds the prefix shared by the three names; other
        // console output does not count.
        for (const engine::LogLine& line : console.lines())
            warnings += line.level == engine::LogLevel::Warning && line.text.find("BALLPARK_RECONNECT_") != std::string::npos;
        EXPECT_EQ(warnings, c.warnings) << what;
    }
    for (const char* name : {ServerSettings::kReconnectDelay, ServerSettings::kReconnectMaxDelay, ServerSettings::kReconnectAttempts})
        ::unsetenv(name);
}

}  // namespace
}  // namespace ballpark
