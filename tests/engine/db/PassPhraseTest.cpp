/*
 * Checks where the database pass phrase comes from: a non-empty environment variable first, then
 * the key file, and failing both a newly made key file, unless the caller refuses one. The origin
 * argument tells which of these was used. Other tests cover the key file's mode, line break and
 * error cases, and keep the secret out of the log. The environment belongs to the whole process,
 * so the fixture clears the variable before and after each test.
 */
#include "engine/db/PassPhrase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "engine/log/Console.h"
#include "support/TestTempDir.h"

using engine::LoadOrCreatePassPhrase;
using engine::MissingKeyFile;
using engine::MissingKeyFileError;
using engine::PassPhraseError;
using engine::PassPhraseOrigin;

namespace {

constexpr const char* kEnv = "BALLPARK_TEST_DB_PASSPHRASE";

class PassPhraseTest : public ::testing::Test {
protected:
    void SetUp() override { ::unsetenv(kEnv); }
    void TearDown() override { ::unsetenv(kEnv); }
    ballpark::test::TestTempDir dir{"passphrase"};
    std::string keyFile = dir / "db.key";
};

TEST_F(PassPhraseTest, FirstUseCreatesAnOwnerOnlyKeyFileThatLaterUsesRead) {
    PassPhraseOrigin origin{};
    const std::string first = LoadOrCreatePassPhrase(keyFile, kEnv, &origin);
    EXPECT_EQ(origin, PassPhraseOrigin::CreatedKeyFile);
    EXPECT_EQ(first.size(), 47u);
    for (char c : first) {
        // The cast is needed because isalnum is undefined for a negative char.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << c;
    }
    struct stat st {};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const std::string second = LoadOrCreatePassPhrase(keyFile, kEnv, &origin);
    // The second call returns the same text, but now reports the file as read and not as created.
    EXPECT_EQ(origin, PassPhraseOrigin::KeyFile);
    EXPECT_EQ(second, first);
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(PassPhraseTest, EnvironmentVariableWinsAndCreatesNoFile) {
    ::setenv(kEnv, "from the environment", 1);
    PassPhraseOrigin origin{};
    EXPECT_EQ(LoadOrCreatePassPhrase(keyFile, kEnv, &origin), "from the environment");
    EXPECT_EQ(origin, PassPhraseOrigin::Environment);
    EXPECT_FALSE(std::filesystem::exists(keyFile));
    ::setenv(kEnv, "", 1);  // set but empty: the key file is used
    LoadOrCreatePassPhrase(keyFile, kEnv, &origin);
    // The file is created only now, which also shows that the earlier call with the variable set
    // made none.
    EXPECT_EQ(origin, PassPhraseOrigin::CreatedKeyFile);
}

TEST_F(PassPhraseTest, AKeyFileThatMayNotBeMadeIsReadOrRefusedButNeverWritten) {
    // Refuse turns a missing key file into an error of its own type, so a caller can tell it from
    // other failures.
    EXPECT_THROW(LoadOrCreatePassPhrase(keyFile, kEnv, nullptr, MissingKeyFile::Refuse), MissingKeyFileError);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing is written";
    ::setenv(kEnv, "given", 1);
    // The variable is consulted before the file, so Refuse does not matter while it is set.
    EXPECT_EQ(LoadOrCreatePassPhrase(keyFile, kEnv, nullptr, MissingKeyFile::Refuse), "given");
    ::unsetenv(kEnv);
    dir.Write("db.key", "kept\n");
    EXPECT_EQ(LoadOrCreatePassPhrase(keyFile, kEnv, nullptr, MissingKeyFile::Refuse), "kept");
}

TEST_F(PassPhraseTest, KeyFileLineBreakIsDroppedAndEmptyFileIsAnError) {
    dir.Write("db.key", "my secret\r\n");
    // Both the carriage return and the line feed go, while the space inside stays. A null variable
    // name means no variable is consulted.
    EXPECT_EQ(LoadOrCreatePassPhrase(keyFile, nullptr), "my secret");
    // Nothing remains once the line break is dropped, so this counts as empty although the file
    // has one byte.
    dir.Write("db.key", "\n");
    try {
        LoadOrCreatePassPhrase(keyFile, nullptr);
        FAIL() << "an empty key file must not be used";
    } catch (const PassPhraseError& e) {
        EXPECT_NE(std::string(e.what()).find("empty"), std::string::npos);
    }
    EXPECT_EQ(ballpark::test::TestTempDir::Read(keyFile), "\n");  // left as found
}

TEST_F(PassPhraseTest, AKeyFileOpenToOthersIsNarrowedToTheOwnerWithAWarning) {
    dir.Write("db.key", "shared secret\n");
    // Sets the mode explicitly, so the result does not depend on the process's umask.
    ASSERT_EQ(::chmod(keyFile.c_str(), 0644), 0);
    // Must exist before the load, so that the warning is captured.
    engine::ConsoleCapture console;
    EXPECT_EQ(LoadOrCreatePassPhrase(keyFile, nullptr), "shared secret");
    struct stat st {};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "had mode 0644, open to other users; its mode is now 0600"));
    EXPECT_FALSE(console.Contains("shared secret"));
    // Already narrow: no word.
    console.Clear();
    // The first load narrowed the mode to 0600, so this one finds nothing to report.
    LoadOrCreatePassPhrase(keyFile, nullptr);
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(PassPhraseTest, MissingFolderIsAnError) {
    // The folders above the key file are not created on demand.
    EXPECT_THROW(LoadOrCreatePassPhrase(dir / "no/such/folder/db.key", nullptr), PassPhraseError);
}

TEST_F(PassPhraseTest, GeneratedPassPhrasesDiffer) {
    EXPECT_NE(engine::GeneratePassPhrase(), engine::GeneratePassPhrase());
    EXPECT_EQ(engine::GeneratePassPhrase(12).size(), 12u);
}

}  // namespace
