/*
 * Runs a check in a forked child that sees one folder read-only, and brings its text back through
 * a pipe. The child makes the view, runs the check and sends a tag byte followed by text; the
 * parent reads to the end, reaps the child and turns the tag into a result or a reason.
 */
#include "support/ReadOnlyView.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ballpark::test {

namespace {

// The child's answer: one tag byte (0 the check's text, 1 no view could be made), then the text.
void Answer(int fd, char tag, const std::string& text) {
    std::string message(1, tag);
    message += text;
    const char* at = message.data();
    std::size_t left = message.size();
    // A pipe may accept only part of the text, so the rest is sent in further writes.
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n <= 0) return;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// The flags of the folder's mount that a remount inside a user namespace must keep.
unsigned long KeptFlags(const std::string& folder) {
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0) return 0;
    // The remount sets the mount's flags as a whole, so a flag not passed again would be dropped,
    // which the kernel refuses for locked ones.
    unsigned long flags = 0;
    if (st.f_flag & ST_NOSUID) flags |= MS_NOSUID;
    if (st.f_flag & ST_NODEV) flags |= MS_NODEV;
    if (st.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
    if (st.f_flag & ST_NOATIME) flags |= MS_NOATIME;
    if (st.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
    if (st.f_flag & ST_RELATIME) flags |= MS_RELATIME;
    return flags;
}

// In the child: a mount namespace of its own with the folder read-only; empty, or what failed.
std::string MakeView(const std::string& folder) {
    const unsigned long kept = KeptFlags(folder);
    // The plain call needs privilege; the second gains it inside a new user namespace. That call
    // demands a single-threaded process, which a freshly forked child is.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return Errno("no mount namespace of its own");
    // Nothing mounted here reaches the parent's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Errno("private mounts");
    // Binding the folder to itself makes it a mount of its own, so the remount below leaves the
    // rest of the tree writable.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
        return Errno("bind mount of " + folder);
    // A separate step, because the first bind call ignores the read-only flag.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr) != 0)
        return Errno("read-only remount of " + folder);
    return {};
}

}  // namespace

std::optional<std::string> InReadOnlyView(const std::string& folder, const std::function<std::string()>& check,
                                          std::string& why) {
    int ends[2];
    if (::pipe(ends) != 0) {
        why = Errno("pipe");
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // The reason is taken before the closes, which could overwrite errno.
        why = Errno("fork");
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    // The child leaves through _exit, so it neither runs the parent's exit handlers nor flushes
    // copied output buffers a second time.
    if (child == 0) {
        ::close(ends[0]);
        const std::string failed = MakeView(folder);
        if (!failed.empty()) {
            Answer(ends[1], 1, failed);
            ::_exit(0);
        }
        std::string text;
        // No exception may escape here, or the child would carry on as a second copy of the test
        // program.
        try {
            text = check();
        } catch (const std::exception& e) {
            text = std::string("check failed: ") + e.what();
        } catch (...) {
            text = "check failed: an exception";
        }
        Answer(ends[1], 0, text);
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string message;
    char chunk[4096];
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    for (;;) {
        const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        message.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Even an empty answer carries its tag byte, so no bytes at all means the child died early.
    // The status is the raw wait value: exit code 1 shows as 256.
    if (message.empty()) return "check failed: the child ended with status " + std::to_string(status);
    if (message[0] == 1) {
        why = "this machine gives no read-only view of a folder: " + message.substr(1);
        return std::nullopt;
    }
    return message.substr(1);
}

}  // namespace ballpark::test
