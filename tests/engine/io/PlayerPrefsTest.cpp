/*
 * Checks that preferences set by one EngineContext are read back by a later one through the file
 * in the persistent data folder, with each value keeping its kind. It also covers a broken file,
 * which is logged and then replaced, and the parser's messages for bad texts.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "support/TestTempDir.h"

namespace engine {
namespace {

// The temporary folder is a member, so it exists before SetUp passes its path on.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Application::persistentDataPath(dir.str()); }
    void TearDown() override { Application::Reset(); }
    ballpark::test::TestTempDir dir{"prefs"};
};

TEST_F(PlayerPrefsTest, PreferencesOutliveTheClientAndKeepTheirKind) {
    {
        EngineContext client;
        EngineContext::Scope scope(client);
        // The folder is set again once the scope is open, and the second client below does the
        // same, so both use one file.
        Application::persistentDataPath(dir.str());
        EXPECT_EQ(PlayerPrefs::GetFloat("Sound", 1.0f), 1.0f);
        PlayerPrefs::SetFloat("Sound", 0.3f);
        PlayerPrefs::SetInt("Quality", 2);
        PlayerPrefs::SetString("Name", "Guest");
        PlayerPrefs::SetInt("Gone", 1);
        PlayerPrefs::DeleteKey("Gone");
    }
    EngineContext next;
    EngineContext::Scope scope(next);
    Application::persistentDataPath(dir.str());
    // The comparison is exact, so the text form of 0.3f must read back as the very same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("Sound", 1.0f), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetInt("Quality"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Guest");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    // Asked for another kind than the key holds: the fallback, as for a missing key.
    EXPECT_EQ(PlayerPrefs::GetFloat("Quality", 7.0f), 7.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Sound", "none"), "none");
    // The division gives infinity, which JSON has no number for.
    EXPECT_THROW(PlayerPrefs::SetFloat("Sound", 1.0f / 0.0f), std::invalid_argument);
}

TEST_F(PlayerPrefsTest, AFileThatIsNoPreferencesIsLoggedAndReplacedAtTheNextChange) {
    // path() is asked before the client exists, so it relies on the folder set in SetUp.
    File::WriteAllText(PlayerPrefs::path(), "{\"Sound\": ");
    EngineContext client;
    EngineContext::Scope scope(client);
    ConsoleCapture console;
    Application::persistentDataPath(dir.str());
    EXPECT_EQ(PlayerPrefs::GetFloat("Sound", 1.0f), 1.0f);
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "prefs.json"));
    PlayerPrefs::SetFloat("Sound", 0.5f);
    EXPECT_EQ(PlayerPrefs::Parse(File::ReadAllText(PlayerPrefs::path())).at("Sound"), PlayerPrefs::Value(0.5f));
}

TEST(PlayerPrefsText, BadTextsSayWhy) {
    // 3000000000 exceeds the 32-bit limit of 2147483647, and 1e39 the largest float, about 3.4e38.
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"[1]", "expected an object"},
        {"{\"a\": true}", "'a': expected a number or a text"},
        {"{\"a\": 3000000000}", "'a': integer out of range"},
        {"{\"a\": 1e39}", "'a': number out of range"},
        {"{\"a\": ", "bad JSON"},
    };
    for (const Case& c : cases) {
        try {
            PlayerPrefs::Parse(c.text);
            ADD_FAILURE() << c.text;
        } catch (const PreferencesFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.text << " -> " << e.what();
        }
    }
    // The decimal point makes 1.0 a float, while -2 is an integer. Write has to keep that
    // difference, or the round trip below would turn 1.0 into an integer.
    const auto values = PlayerPrefs::Parse("{\"f\": 1.0, \"i\": -2, \"s\": \"x\"}");
    EXPECT_EQ(values.at("f"), PlayerPrefs::Value(1.0f));
    EXPECT_EQ(values.at("i"), PlayerPrefs::Value(-2));
    EXPECT_EQ(PlayerPrefs::Parse(PlayerPrefs::Write(values)), values);
}

}  // namespace
}  // namespace engine
