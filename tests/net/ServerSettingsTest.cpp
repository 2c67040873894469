#include "net/ServerSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Console.h"

namespace ballpark {
namespace {

TEST(ServerSettingsTest, TheConnectAnswerTimeOutIsAWholeNumberOfMillisecondsInRange) {
    struct Case {
        const char* value;  // none: unset
        int32_t expected;
        bool warns;
    };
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

}  // namespace
}  // namespace ballpark
