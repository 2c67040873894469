#pragma once
// PlayEventSink: the way the match's objects (balls, players, teams, both brains, the timeline
// engine) raise a play event (a PLAY_EVENT id with its object) to the match that runs them, without
// reaching up into it. The match, or the director for its calculation copy, implements it and hands
// it to the objects with their play state (MatchContext).
//
// Events are handled in the order they are raised. The raiser says whether it waits for the
// handling:
// - Post: nothing after the raise, in this step, depends on the handling; the match handles the
//   event at its next drain (the end of its step, or the start of the next one for an event raised
//   between steps). The object must live until then (a player, a ball, or none; never a timeline
//   message, which goes back to its pool at once).
// - Send: the raiser, or the rest of the step, reads what the handler changes; the events posted
//   before it are handled first, then it, before Send returns.
#include <any>
#include <cstdint>
#include <deque>
#include <utility>

#include "foundation/Engine.h"

namespace ballpark {

class PlayEventSink {
public:
    virtual ~PlayEventSink() = default;
    virtual void Post(int32_t ePlayEvent, std::any tbeObj) = 0;
    virtual void Send(int32_t ePlayEvent, const std::any& tbeObj) = 0;
};

// The posted events a sink has not handled yet, oldest first.
class PlayEventQueue {
public:
    struct Event {
        int32_t ePlayEvent = 0;
        std::any tbeObj;
    };

    void Push(int32_t ePlayEvent, std::any tbeObj) { m_Events.push_back({ePlayEvent, std::move(tbeObj)}); }
    // Hands every queued event to `handle`, oldest first, the ones a handler posts meanwhile
    // included.
    template <class Handle>
    void Drain(Handle&& handle) {
        while (!m_Events.empty()) {
            Event event = std::move(m_Events.front());
            m_Events.pop_front();
            handle(event.ePlayEvent, event.tbeObj);
        }
    }
    void Clear() { m_Events.clear(); }
    bool Empty() const { return m_Events.empty(); }
    std::size_t Count() const { return m_Events.size(); }

private:
    std::deque<Event> m_Events;
};

}  // namespace ballpark
