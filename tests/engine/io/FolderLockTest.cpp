// One holder of a folder at a time: the lock file names its holder, a killed holder leaves no lock
// behind, a child process does not keep it, and a folder that cannot be written is refused.
#include "engine/io/FolderLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ReadOnlyView.h"
#include "support/TestTempDir.h"

extern char** environ;

namespace {

using engine::FolderLock;
using State = FolderLock::State;
using ballpark::test::TestTempDir;

std::string Pid(long pid) { return std::to_string(pid) + "\n"; }

TEST(FolderLockTest, OneHolderAtATimeAndTheLockFileNamesIt) {
    TestTempDir dir("lock");
    const std::string folder = dir / "data/deeper";  // made, with its parent
    FolderLock first = FolderLock::Acquire(folder);
    ASSERT_EQ(first.state(), State::Held) << first.error();
    EXPECT_EQ(TestTempDir::Read(folder + "/.lock"), Pid(::getpid()));

    // A second taker, in this process too, finds it in use by the holder.
    FolderLock second = FolderLock::Acquire(folder);
    EXPECT_EQ(second.state(), State::InUse);
    EXPECT_EQ(second.owner(), ::getpid());
    EXPECT_FALSE(second.held());

    // Given up, it is free again; the lock file stays and names no one.
    first.Release();
    EXPECT_EQ(first.state(), State::None);
    EXPECT_EQ(TestTempDir::Read(folder + "/.lock"), "");
    FolderLock third = FolderLock::Acquire(folder);
    EXPECT_EQ(third.state(), State::Held) << third.error();
    // A moved lock is still held, by its new owner only.
    FolderLock moved = std::move(third);
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(FolderLock::Acquire(folder).state(), State::InUse);
}

TEST(FolderLockTest, AKilledHolderLeavesNoStaleLock) {
    TestTempDir dir("lock-killed");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        FolderLock lock = FolderLock::Acquire(dir.str());
        const char held = lock.held() ? 1 : 0;
        if (::write(ready[1], &held, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(held, 1);

    FolderLock taken = FolderLock::Acquire(dir.str());
    EXPECT_EQ(taken.state(), State::InUse);
    EXPECT_EQ(taken.owner(), holder);

    ::kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    // The dead holder's id is still in the file; the lock is free and the new holder names itself.
    EXPECT_EQ(TestTempDir::Read(dir / ".lock"), Pid(holder));
    FolderLock after = FolderLock::Acquire(dir.str());
    EXPECT_EQ(after.state(), State::Held) << after.error();
    EXPECT_EQ(TestTempDir::Read(dir / ".lock"), Pid(::getpid()));
}

// A server program the holder starts must not keep the folder locked after the holder lets go.
TEST(FolderLockTest, AChildProcessDoesNotKeepTheLock) {
    TestTempDir dir("lock-child");
    FolderLock lock = FolderLock::Acquire(dir.str());
    ASSERT_TRUE(lock.held()) << lock.error();
    pid_t child = 0;
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    lock.Release();
    // The kernel lets the spawning parent go on a moment before the child's close-on-exec files are
    // closed, so the child may hold the lock for that moment; one that kept it would hold it 30 s.
    FolderLock again = FolderLock::Acquire(dir.str());
    for (int tries = 0; again.state() == State::InUse && tries < 200; ++tries) {
        ::usleep(5000);
        again = FolderLock::Acquire(dir.str());
    }
    EXPECT_EQ(again.state(), State::Held) << "the child still holds the lock";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(FolderLockTest, AFolderThatCannotBeMadeOrWrittenIsRefused) {
    TestTempDir dir("lock-refused");
    const std::string file = dir.Write("plain-file", "x");
    FolderLock under = FolderLock::Acquire(file + "/data");
    EXPECT_EQ(under.state(), State::Failed);
    EXPECT_FALSE(under.error().empty());

    // A read-only folder, with or without a lock file from an earlier holder.
    const std::string folder = dir / "data";
    const std::string old = dir / "old";
    { FolderLock earlier = FolderLock::Acquire(old); }
    ::mkdir(folder.c_str(), 0755);
    for (const std::string& f : {folder, old}) {
        SCOPED_TRACE(f);
        std::string why;
        const std::optional<std::string> seen = ballpark::test::InReadOnlyView(f, [&f] {
            const FolderLock lock = FolderLock::Acquire(f);
            return std::to_string(static_cast<int>(lock.state())) + " " + lock.error();
        }, why);
        if (!seen) GTEST_SKIP() << why;
        EXPECT_EQ(*seen, std::to_string(static_cast<int>(State::ReadOnly)) + " Read-only file system");
    }
    EXPECT_EQ(FolderLock::Acquire(folder).state(), State::Held) << "writable again outside the view";
}

}  // namespace
