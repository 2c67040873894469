#pragma once
// IoWait: a frame loop's wait for its clients' input and output instead of a sleep.
//
// A headless client steps its frames on the virtual clock as fast as they compute. After it has
// sent its server something the server answers (or passes on to the other client of the loop),
// further frames would only burn time and, worse, let a varying number of frames pass before the
// answer lands, which a match that reads the answer in a given frame must not see. So the loop
// waits instead, from the send until bytes come back or the reply window (kReplyWindow) has passed,
// and once they do, until the reply's burst has landed (the connections quiet for kSettle): the
// answer lands in the frame after the one that sent, however long the server took within the
// window, and a send nobody answers costs one window, never a wait for ever.
//
// What a client has sent and heard is told by its I/O sources (the connection layer, the HTTP
// worker), each an Await: the latest request (a packet the server answers to its sender), the latest
// notice (a packet it passes on to the other clients of the room, or files), the latest bytes
// received, and I/O under way that has no answer to wait for but is looked at once a frame (a connect
// attempt, a download, a timer's next try) with the time until which a frame may wait for it. The
// worker threads that hand the main thread their results (a connection's read thread, the HTTP
// worker) raise the context's wake event when they do, which ends a wait at once:
//
//     // the source, registered once on the main thread with the client's context current:
//     registration = engine::IoWait::AddSource([this] { return m_Await; });
//     // the read thread, when it has queued bytes:
//     event->Raise();
//     // the frame loop, after each frame that left its condition open:
//     engine::IoWait::ForCurrent();
//
// A client waits for the answers to its requests: from its latest request until bytes arrive on its
// connection; and for bytes that have reached the system and its read thread has yet to take. A
// request the server answers only once the other clients of its room have sent theirs too (a step
// of a match that needs both sides) is waited for so by a client alone; in a group, once every
// client has sent as many such steps, the last one to send waits until its answer has landed on all
// of them. A loop that runs several
// clients of one server in turn (two real-time clients and their room) waits also for what one
// client's notice makes the server send the others: from the
// latest notice a client sent until bytes arrive for another one. A wait lasts until nothing it waits
// for is owed (each raise looks again), until the reply window of what is still owed passes, until
// I/O under way is due for its frame, or until a stop is requested (engine/loop/StopRequest.h: the
// wait looks at it at least every kStopSlice and throws StopRequested), so a wait can neither
// outlast what it waits for nor hold up a stop. With nothing awaited, a loop's frames follow each
// other at once.
//
// The wake event is an eventfd: raising it is one write, safe from any thread. A raise that comes
// while nobody waits is kept and ends the next wait at once (no wake-up is lost between a drain
// and the wait after it).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // From any thread: ends the current or the next wait on this event.
    void Raise() noexcept;
    // Forgets the raises so far; true when there was one.
    bool Clear() noexcept;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

class IoWait {
public:
    using Clock = std::chrono::steady_clock;
    // The longest a wait goes without looking whether a stop was requested.
    static constexpr std::chrono::milliseconds kStopSlice{50};
    // How long after a send the loop waits for bytes to come back.
    static constexpr std::chrono::milliseconds kReplyWindow{50};
    // The longest a frame waits for I/O that is looked at once a frame (a connect attempt, a
    // download): its worker's raise ends the wait sooner.
    static constexpr std::chrono::milliseconds kPollPace{1};
    // How long the connections stay quiet before a reply that has begun to land counts as whole.
    static constexpr std::chrono::microseconds kSettle{200};

    // What a source (or a client, all its sources together) has sent and heard.
    struct Await {
        Clock::time_point asked{};  // the latest request sent (the epoch: none)
        Clock::time_point told{};   // the latest notice sent
        // The latest request the server answers only once every client of its room has sent its
        // own (a phase step both sides report): a client alone waits for its answer as for any
        // request; in a group it waits for nothing, since the last of the group to send waits for
        // the notice that answers them all.
        Clock::time_point joined{};
        // How many such steps the client has sent: once every client of a group has sent as many,
        // the last of them to send waits until each has heard after its send (the notice that
        // answers the step goes to all).
        std::uint64_t joinedCount = 0;
        Clock::time_point heard{};  // the latest bytes received
        // I/O under way that a frame may wait for until then at most; none when there is none.
        std::optional<Clock::time_point> until;
        // Bytes have reached the system that its worker has yet to take (they are on their way).
        bool unread = false;
        // The later of each (the earlier deadline of I/O under way).
        void Merge(const Await& other);
    };
    using Source = std::function<Await()>;

    // A context's sources and its event (kept in the context, shared with the registrations).
    struct Sources;

    // A source for as long as the handle lives (its context may be current or not when it goes).
    class Registration {
    public:
        Registration() = default;
        ~Registration();
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        friend class IoWait;
        std::shared_ptr<Sources> m_Sources;
        unsigned long long m_Key = 0;
    };

    // The current context's wake event, for the worker threads of its sources.
    static std::shared_ptr<WakeEvent> Event();
    // A source of the current context. Main thread.
    [[nodiscard]] static Registration AddSource(Source source);

    // One client's part of a wait: its event and its sources' Await merged (read afresh, with its
    // context current, each time the wait looks).
    struct Waiter {
        std::shared_ptr<WakeEvent> event;
        std::function<Await()> read;
    };
    // The current context's part.
    static Waiter Current();

    // What a group owes and until when it waits, given each client's Await (see the top of this
    // file): `replies` until the reply window of the earliest reply still owed ends, `due` until I/O
    // under way is due for a frame.
    struct Owed {
        std::optional<Clock::time_point> replies, due;
    };
    static Owed Owing(const std::vector<Await>& awaits, Clock::time_point now);

    enum class Outcome { NothingAwaited, Woken, DeadlinePassed };
    // Waits while the group owes something: until no reply is owed any more (Woken; the raised
    // events are cleared), until I/O under way is due after a raise or at its time, or until the
    // window of an owed reply passes (DeadlinePassed); NothingAwaited, at once, when nothing is owed.
    // Throws StopRequested once a stop is requested.
    static Outcome Wait(const std::vector<Waiter>& waiters);
    // The current context alone.
    static Outcome ForCurrent();
};

}  // namespace engine
