/*
 * Appends numbers to one reused string, with and without a format, and hands the string to a text,
 * checking both what is shown and how it splits into lines.
 */
#include "ui/framework/TextEx.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace ballpark {
namespace {

TEST(TextEx, ACounterRefreshesItsTextFromOneBuffer) {
    engine::Scene::Reset();
    auto* text = GameObject::Create("Timer")->AddComponent<engine::Text>();
    std::string buffer;
    // Reserved beyond the longest case, "0:1,234,567" with 11 characters, so no append has to move
    // the storage whose address is taken next.
    buffer.reserve(32);
    const char* const capacity = buffer.data();
    struct Case {
        std::int64_t seconds;
        const char* format;
        const char* shown;
    } cases[] = {{59, nullptr, "0:59"}, {-7, nullptr, "0:-7"}, {5, "D2", "0:05"}, {1234567, "n0", "0:1,234,567"}};
    for (const Case& c : cases) {
        buffer.clear();
        buffer += "0:";
        if (c.format) TextEx::Append(buffer, c.seconds, c.format);
        else TextEx::Append(buffer, c.seconds);
        TextEx::SetZString(text, buffer);
        EXPECT_EQ(text->shownText(), c.shown);
        EXPECT_EQ(text->Lines(), std::vector<std::string>{c.shown});
    }
    EXPECT_EQ(buffer.data(), capacity);  // the buffer kept its storage
    // A null text has to be accepted; returning from the call is the whole check.
    TextEx::SetZString(nullptr, buffer);
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark
