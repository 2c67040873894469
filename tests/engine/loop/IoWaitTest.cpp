// The frame loop's wait for its clients' I/O: it ends when what is owed has arrived (a worker's raise
// makes it look, also a raise that came before the wait), when the reply window of what is still
// owed passes, and when a stop is requested; with nothing owed it returns at once. A group of clients
// waits for what one's notice makes the server send the others too; a client alone only for the
// answers to its requests.
#include "engine/loop/IoWait.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/context/EngineContext.h"
#include "engine/loop/StopRequest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = IoWait::Clock;

// The time a call takes.
template <class F>
Clock::duration Took(F f) {
    const auto start = Clock::now();
    f();
    return Clock::now() - start;
}

IoWait::Await Asked(Clock::time_point at, Clock::time_point heard = {}) {
    IoWait::Await await;
    await.asked = at;
    await.heard = heard;
    return await;
}

// A client whose Await is what the test holds.
IoWait::Waiter Client(const IoWait::Await& await) {
    return IoWait::Waiter{std::make_shared<WakeEvent>(), [await] { return await; }};
}

TEST(IoWaitTest, ARaiseFromAWorkerEndsTheWaitAtOnceAndOneBeforeTheWaitIsKept) {
    // A request owed until the worker's bytes arrive.
    std::atomic<bool> arrived{false};
    const auto asked = Clock::now();
    IoWait::Waiter waiter{std::make_shared<WakeEvent>(), [&] { return Asked(asked, arrived ? Clock::now() : Clock::time_point{}); }};
    std::thread worker([&, event = waiter.event] {
        std::this_thread::sleep_for(30ms);
        arrived = true;
        event->Raise();
    });
    IoWait::Outcome outcome{};
    const auto took = Took([&] { outcome = IoWait::Wait({waiter}); });
    worker.join();
    EXPECT_EQ(outcome, IoWait::Outcome::Woken);
    EXPECT_GE(took, 30ms);
    EXPECT_LT(took, 2s);
    // Cleared by the wait that it ended; a raise before the next wait ends that one at once.
    EXPECT_FALSE(waiter.event->Clear());
    IoWait::Await polled;
    polled.until = Clock::now() + 10s;
    IoWait::Waiter pollWaiter = Client(polled);
    pollWaiter.event->Raise();
    EXPECT_LT(Took([&] { outcome = IoWait::Wait({pollWaiter}); }), 1s);
    EXPECT_EQ(outcome, IoWait::Outcome::Woken);
}

TEST(IoWaitTest, ARaiseThatAnswersNothingOwedLeavesTheWaitGoingOn) {
    // The other client's bytes come first; the wait ends when the request's answer does.
    std::atomic<bool> answered{false};
    const auto asked = Clock::now();
    IoWait::Waiter asker{std::make_shared<WakeEvent>(), [&] { return Asked(asked, answered ? Clock::now() : Clock::time_point{}); }};
    IoWait::Waiter other = Client(IoWait::Await{});
    std::thread server([&] {
        std::this_thread::sleep_for(5ms);
        other.event->Raise();
        std::this_thread::sleep_for(20ms);
        answered = true;
        asker.event->Raise();
    });
    IoWait::Outcome outcome{};
    const auto took = Took([&] { outcome = IoWait::Wait({asker, other}); });
    server.join();
    EXPECT_EQ(outcome, IoWait::Outcome::Woken);
    EXPECT_GE(took, 25ms);
}

TEST(IoWaitTest, ASendNobodyAnswersIsWaitedForTheReplyWindowOnly) {
    IoWait::Outcome outcome{};
    const auto took = Took([&] { outcome = IoWait::Wait({Client(Asked(Clock::now()))}); });
    EXPECT_EQ(outcome, IoWait::Outcome::DeadlinePassed);
    EXPECT_GE(took, IoWait::kReplyWindow - 1ms);
    EXPECT_LT(took, IoWait::kReplyWindow + 1s);
}

TEST(IoWaitTest, WhatIsOwedDecidesWhetherTheLoopWaits) {
    const auto now = Clock::now();
    IoWait::Await told;
    told.told = now;
    IoWait::Await polled;
    polled.until = now + 5ms;
    IoWait::Await joined;
    joined.joined = now;
    joined.joinedCount = 1;
    // A group's step: the first to send it, then the second, which one of them has heard after.
    IoWait::Await first = joined, second = joined;
    first.joined = now - 2ms;
    IoWait::Await heardFirst = first, heardSecond = second;
    heardFirst.heard = now - 1ms;
    heardSecond.heard = now + 1ms;
    struct Case {
        const char* what;
        std::vector<IoWait::Await> awaits;
        bool replies, due;
    };
    const Case cases[] = {
        {"no client", {}, false, false},
        {"nothing sent", {IoWait::Await{}}, false, false},
        {"a request answered after it was sent", {Asked(now - 1ms, now)}, false, false},
        {"a request whose bytes came before it", {Asked(now - 1ms, now - 2ms)}, true, false},
        {"a request past its reply window", {Asked(now - IoWait::kReplyWindow - 1ms)}, false, false},
        {"a notice of a client alone", {told}, false, false},
        {"a notice of one client of a group", {told, IoWait::Await{}}, true, false},
        {"a notice whose bytes reached the other", {told, Asked({}, now + 1ms)}, false, false},
        {"a request of one, bytes only for the other", {Asked(now - 1ms), Asked({}, now)}, true, false},
        {"I/O under way", {polled}, false, true},
        {"a step both sides report, of a client alone", {joined}, true, false},
        {"a step both sides report, of one client of a group", {joined, IoWait::Await{}}, false, false},
        {"the step sent by both, neither has heard after the second", {first, second}, true, false},
        {"the step sent by both, only one has heard after the second", {heardFirst, heardSecond}, true, false},
        {"the step sent by both, both have heard after the second", {heardSecond, heardSecond}, false, false},
        {"the step sent once more by one than by the other", {first, [&] {
             IoWait::Await ahead = second;
             ahead.joinedCount = 2;
             return ahead;
         }()}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IoWait::Owed owed = IoWait::Owing(c.awaits, now);
        EXPECT_EQ(owed.replies.has_value(), c.replies);
        EXPECT_EQ(owed.due.has_value(), c.due);
    }
}

TEST(IoWaitTest, TheSourcesOfAContextAreMergedAndGoWithTheirRegistrations) {
    EngineContext client;
    EngineContext::Scope scope(client);
    const auto now = Clock::now();
    IoWait::Registration asked = IoWait::AddSource([now] {
        IoWait::Await await;
        await.asked = now;
        return await;
    });
    IoWait::Registration heard = IoWait::AddSource([now] {
        IoWait::Await await;
        await.heard = now - 1ms;
        await.until = now + 3ms;
        return await;
    });
    IoWait::Waiter waiter = IoWait::Current();
    EXPECT_EQ(waiter.event, IoWait::Event());
    const IoWait::Await merged = waiter.read();
    EXPECT_EQ(merged.asked, now);
    EXPECT_EQ(merged.heard, now - 1ms);
    EXPECT_EQ(merged.until, now + 3ms);
    asked = IoWait::Registration();
    heard = IoWait::Registration();
    EXPECT_EQ(IoWait::Current().read().asked, Clock::time_point{});
    EXPECT_EQ(IoWait::ForCurrent(), IoWait::Outcome::NothingAwaited);
}

// A stop requested by a signal ends a wait within a slice, whichever thread the signal lands on.
// The child process of a death test has the signal handlers and the stop request to itself.
TEST(IoWaitDeathTest, AStopEndsAWaitWithinASlice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool otherThread : {false, true}) {
        SCOPED_TRACE(otherThread ? "the signal on another thread" : "the signal on the waiting thread");
        EXPECT_EXIT(
            {
                StopRequest::InstallSignalHandlers();
                IoWait::Await far;
                far.until = Clock::now() + 30s;
                IoWait::Waiter waiter = Client(far);
                const pthread_t waiting = pthread_self();
                // raise() delivers the signal to the thread that calls it.
                std::thread signaller([otherThread, waiting] {
                    std::this_thread::sleep_for(50ms);
                    if (otherThread)
                        ::raise(SIGTERM);
                    else
                        pthread_kill(waiting, SIGTERM);
                });
                signaller.detach();
                const auto start = Clock::now();
                try {
                    IoWait::Wait({waiter});
                } catch (const StopRequested& stop) {
                    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
                    std::fprintf(stderr, "stopped by %s, %s\n", stop.SignalName().c_str(),
                                 took < 1s ? "within a second" : "late");
                    std::_Exit(stop.ExitCode());
                }
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(128 + SIGTERM), "stopped by SIGTERM, within a second");
    }
}

}  // namespace
