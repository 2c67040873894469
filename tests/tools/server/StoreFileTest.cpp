// The account store's file: its changes replace it whole, owner-only, and two writers on one file
// (two threads here, each with its own handle, as two servers would be) keep each other's lines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TestTempDir.h"
#include "tools/server/StoreFile.h"

namespace ballpark::test {
namespace {

using server::StoreFile;

unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 0777) : 0u;
}

std::vector<std::string> Names(const TestTempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StoreFileTest, AChangeReplacesTheFileOwnerOnlyAndOpeningNarrowsAnOldFileAndClearsWhatAKilledWriterLeft) {
    TestTempDir dir("store-file");
    const std::string path = dir / "server-accounts";
    EXPECT_TRUE(StoreFile(path).Read().empty()) << "no file: an empty store";
    {
        StoreFile::Change change = StoreFile(path).Begin();
        EXPECT_TRUE(change.Lines().empty());
        change.Write({"aa01", "bb02"});
    }
    EXPECT_EQ(StoreFile(path).Read(), (std::vector<std::string>{"aa01", "bb02"}));
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"server-accounts", "server-accounts.lock"}))
        << "nothing but the store and its lock stays in the folder";

    // A store of an earlier version, readable by all, and what writers killed before their rename
    // left: the temporary files of both versions. A neighbour's file of a like name stays.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    dir.Write("server-accounts.new", "cc03\n");
    dir.Write("server-accounts.new-a1B2c3", "dd04\n");
    dir.Write("server-accounts.new-kept", "ee05\n");
    const StoreFile reopened(path);
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(reopened.Read(), (std::vector<std::string>{"aa01", "bb02"}));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"server-accounts", "server-accounts.lock", "server-accounts.new-kept"}));

    // A folder that is not there: a clear error naming the store.
    try {
        StoreFile(dir / "gone/server-accounts");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(dir / "gone/server-accounts"), std::string::npos) << e.what();
    }
}

TEST(StoreFileTest, TwoWritersOnOneFileEachReadUnderTheLockAndKeepTheOthersLines) {
    TestTempDir dir("store-file");
    const std::string path = dir / "server-accounts";
    constexpr int kEach = 40;
    // Each writer appends its own lines, one change a line, to the file as it reads it.
    const auto writer = [&](const std::string& tag) {
        const StoreFile file(path);
        for (int i = 0; i < kEach; ++i) {
            StoreFile::Change change = file.Begin();
            std::vector<std::string> lines = change.Lines();
            lines.push_back(tag + std::to_string(i));
            change.Write(lines);
        }
    };
    std::thread a(writer, "a"), b(writer, "b");
    a.join();
    b.join();
    const std::vector<std::string> lines = StoreFile(path).Read();
    EXPECT_EQ(lines.size(), 2u * kEach);
    for (const char* tag : {"a", "b"})
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), tag + std::to_string(i)), 1) << tag << i;
}

}  // namespace
}  // namespace ballpark::test
