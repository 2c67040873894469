#pragma once
// ClientContext: one client of the game in one object. Everything a client keeps lives in it:
// - its engine state (clock and frame times, random source, scene, frame services, input, screen,
//   console sink, HTTP worker: engine::EngineContext);
// - its registries: every slot of TINFO and R27_GLOBAL, with the managers they own (the network
//   client and its connection layer, the match manager and its matches, the tables, the cards);
// - the values a class keeps for all its objects (options, the table containers, the ball physics'
//   class values, cached table pointers, the patch loader's and resource facade's instances).
//
// The registries' and the engine's static accessors read the context current on the calling thread.
// A program with one client runs on the process's default context; a test or a benchmark that holds
// several makes each current around that client's work, on one thread or on many:
//
//     ClientContext home, away;
//     { ClientContext::Scope s(home); PlayerLoop::RunFrame(); }   // one frame of each, in turn
//     { ClientContext::Scope s(away); PlayerLoop::RunFrame(); }
//
// A context is used by one thread at a time. Its own worker threads (a connection's reader, the
// HTTP worker) never touch it: they hand their results to the frame loop through locked queues.
//
// Where things go:
// - A new service is a slot of a registry (TINFO for the scene's services, R27_GLOBAL for the data
//   side), which owns it; a lower layer that must reach a service above it does so through a small
//   interface it owns, which the registry hands out (TINFO::SOUND, TINFO::EXCEPTION_OUTLET, ...).
// - A value a class keeps for all its objects (a C# static field) is a member of a struct in the
//   class, reached through a `S()` that returns `EngineContext::Current().Get<State>()`; never a
//   `static` variable.
// - A running match's state (its play state, ball manager, recorder, clock) belongs to the match and
//   is handed to the objects that use it when they are built; it is not looked up through a registry.
// - Process-wide may be only what is the same for every client: constants, stateless outlets, the
//   engine's type registries, and locks that guard a process resource (stderr, the log file).
#include "engine/context/EngineContext.h"

namespace ballpark {

class ClientContext : public engine::EngineContext {
public:
    using Scope = engine::EngineContext::Scope;

    ClientContext() = default;
    // Lets go of the registries' managers in the client's order (TINFO, then R27_GLOBAL) with this
    // context current, then of the engine state.
    ~ClientContext() override;
};

}  // namespace ballpark
