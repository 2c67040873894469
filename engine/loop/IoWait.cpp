#include "engine/loop/IoWait.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/loop/StopRequest.h"

namespace engine {

WakeEvent::WakeEvent() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_fd < 0) throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
}

WakeEvent::~WakeEvent() { ::close(m_fd); }

void WakeEvent::Raise() noexcept {
    const std::uint64_t one = 1;
    // A full counter (never reached) still reads as raised.
    while (::write(m_fd, &one, sizeof(one)) < 0 && errno == EINTR) {
    }
}

bool WakeEvent::Clear() noexcept {
    std::uint64_t count = 0;
    ssize_t n = 0;
    while ((n = ::read(m_fd, &count, sizeof(count))) < 0 && errno == EINTR) {
    }
    return n == sizeof(count) && count > 0;
}

// The sources of one context and its event. Shared with the registrations, which may outlive the
// context's slot (or go before it) in either order.
struct IoWait::Sources {
    std::shared_ptr<WakeEvent> event = std::make_shared<WakeEvent>();
    std::vector<std::pair<unsigned long long, Source>> list;
    unsigned long long next = 0;
};

namespace {

struct IoWaitState {
    std::shared_ptr<IoWait::Sources> sources = std::make_shared<IoWait::Sources>();
};

IoWaitState& S() { return EngineContext::Current().Get<IoWaitState>(); }

}  // namespace

IoWait::Registration::~Registration() {
    if (!m_Sources) return;
    std::erase_if(m_Sources->list, [this](const auto& entry) { return entry.first == m_Key; });
}

IoWait::Registration::Registration(Registration&& other) noexcept
    : m_Sources(std::move(other.m_Sources)), m_Key(other.m_Key) {
    other.m_Sources.reset();
}

IoWait::Registration& IoWait::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Registration gone(std::move(*this));
        m_Sources = std::move(other.m_Sources);
        m_Key = other.m_Key;
        other.m_Sources.reset();
    }
    return *this;
}

std::shared_ptr<WakeEvent> IoWait::Event() { return S().sources->event; }

IoWait::Registration IoWait::AddSource(Source source) {
    Registration registration;
    registration.m_Sources = S().sources;
    registration.m_Key = ++registration.m_Sources->next;
    registration.m_Sources->list.emplace_back(registration.m_Key, std::move(source));
    return registration;
}

void IoWait::Await::Merge(const Await& other) {
    asked = std::max(asked, other.asked);
    told = std::max(told, other.told);
    joined = std::max(joined, other.joined);
    joinedCount = std::max(joinedCount, other.joinedCount);
    heard = std::max(heard, other.heard);
    unread = unread || other.unread;
    if (other.until) until = std::min(until.value_or(*other.until), *other.until);
}

IoWait::Waiter IoWait::Current() {
    EngineContext* context = &EngineContext::Current();
    std::shared_ptr<Sources> sources = S().sources;
    return Waiter{sources->event, [context, sources] {
                      EngineContext::Scope scope(*context);
                      Await merged;
                      for (const auto& [key, source] : sources->list) merged.Merge(source());
                      return merged;
                  }};
}

IoWait::Owed IoWait::Owing(const std::vector<Await>& awaits, Clock::time_point now) {
    Owed owed;
    const auto owe = [&](Clock::time_point sent, Clock::time_point heard) {
        if (sent > heard && now < sent + kReplyWindow)
            owed.replies = std::min(owed.replies.value_or(sent + kReplyWindow), sent + kReplyWindow);
    };
    for (std::size_t i = 0; i < awaits.size(); ++i) {
        const Await& a = awaits[i];
        owe(a.asked, a.heard);
        if (awaits.size() == 1) owe(a.joined, a.heard);
        // The last of a group to send the step they all report waits for every client to hear.
        if (awaits.size() > 1 && a.joinedCount > 0) {
            bool last = true;
            for (std::size_t j = 0; j < awaits.size(); ++j)
                if (awaits[j].joinedCount != a.joinedCount || (j != i && awaits[j].joined > a.joined)) last = false;
            if (last)
                for (const Await& each : awaits) owe(a.joined, each.heard);
        }
        // What a notice makes the server send goes to the others of a group.
        if (awaits.size() > 1) {
            Clock::time_point others{};
            for (std::size_t j = 0; j < awaits.size(); ++j)
                if (j != i) others = std::max(others, awaits[j].heard);
            owe(a.told, others);
        }
        if (a.until && *a.until > now) owed.due = std::min(owed.due.value_or(*a.until), *a.until);
        // Bytes on their way to a client land before its next frame, as those already queued do.
        if (a.unread) owed.replies = std::min(owed.replies.value_or(now + kReplyWindow), now + kReplyWindow);
    }
    return owed;
}

IoWait::Outcome IoWait::Wait(const std::vector<Waiter>& waiters) {
    std::vector<pollfd> polls;
    for (const Waiter& waiter : waiters)
        if (waiter.event) polls.push_back({waiter.event->fd(), POLLIN, 0});
    const auto clear = [&] {
        for (const Waiter& waiter : waiters)
            if (waiter.event) waiter.event->Clear();
    };
    bool woken = false;
    // I/O under way is due for its frame at the earliest time it named.
    Clock::time_point dueBy = Clock::time_point::max();
    for (;;) {
        StopRequest::ThrowIfRequested();
        std::vector<Await> awaits;
        for (const Waiter& waiter : waiters) awaits.push_back(waiter.read ? waiter.read() : Await{});
        const Clock::time_point now = Clock::now();
        const Owed owed = Owing(awaits, now);
        if (owed.due) dueBy = std::min(dueBy, *owed.due);
        const bool due = dueBy != Clock::time_point::max();
        if (!owed.replies && (!due || woken)) return woken ? Outcome::Woken : Outcome::NothingAwaited;
        const Clock::time_point deadline = std::min(owed.replies.value_or(Clock::time_point::max()), dueBy);
        if (now >= deadline) return Outcome::DeadlinePassed;
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(std::min<Clock::duration>(deadline - now, kStopSlice));
        const timespec timeout{static_cast<time_t>(left.count() / 1000000000), static_cast<long>(left.count() % 1000000000)};
        const int ready = ::ppoll(polls.data(), polls.size(), &timeout, nullptr);
        if (ready < 0 && errno != EINTR) throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        if (ready == 0 && Clock::now() >= deadline) return Outcome::DeadlinePassed;
        if (ready <= 0) continue;
        // The rest of the reply: what a server sends in answer to one packet (an answer to the sender
        // and a notice to every client, say) leaves it as a burst of writes, which lands whole only
        // once the connections have been quiet for a moment.
        const Clock::time_point raised = Clock::now();
        for (;;) {
            clear();
            if (Clock::now() - raised > kReplyWindow) break;
            const auto settle = std::chrono::duration_cast<std::chrono::nanoseconds>(kSettle);
            const timespec quiet{0, static_cast<long>(settle.count())};
            const int more = ::ppoll(polls.data(), polls.size(), &quiet, nullptr);
            if (more == 0 || (more < 0 && errno != EINTR)) break;
        }
        woken = true;
    }
}

IoWait::Outcome IoWait::ForCurrent() { return Wait({Current()}); }

}  // namespace engine
