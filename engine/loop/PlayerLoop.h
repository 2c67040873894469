#pragma once
// PlayerLoop: runs frames of the scene.
//
// One frame:
//   1. Time::BeginFrame (the clock advances; in headless runs by the VirtualClock's step), then the
//      frame services in the order they were added (e.g. the HTTP layer's poll of finished work,
//      the input's latch of injected events), then a pending asynchronous scene load
//   2. Start of behaviours that have not started
//   3. the fixed steps owed by the accumulated time (Time::fixedDeltaTime as it read at the frame's
//      start): FixedUpdate on every enabled behaviour of active objects, in creation order; a
//      behaviour created in a fixed step gets Start before the next one
//   4. Start of behaviours created meanwhile, then Update
//   5. resumed routines (per behaviour in creation order, routines in start order)
//   6. LateUpdate, then the late frame services in the order they were added (the interface's
//      layout: the layout groups and size fitters marked for rebuild since the last frame are laid
//      out, engine/ui/Layout.h), then the immediate-mode GUI pass (OnGUI), so the GUI pass and
//      whatever draws or dumps the interface after the frame see the layout settled
//   7. end of frame: due delayed destroys, then OnDisable / OnDestroy and freeing of everything
//      destroyed during the frame
// A behaviour created during Update, routines or LateUpdate gets Start at the next frame's step 2.
//
// Headless runs:
//     engine::PlayerLoop::RunFrames(100);
//     bool done = engine::PlayerLoop::RunUntil([&] { return match.over(); }, 10000);
//
// Exceptions: a callback's or routine's exception goes to the handler installed with
// SetExceptionHandler (the game installs its watcher) and the frame goes on with the next
// behaviour; with no handler it leaves RunFrame. Either way the loop stays consistent: the next
// RunFrame starts a clean frame, and what was destroyed is freed at the end of a later frame.
// A stop requested by a signal (engine/loop/StopRequest.h) makes the next RunFrame throw
// StopRequested before the frame begins, so every loop that runs frames ends at its next step.
// Main thread only; RunFrame must not be called from inside a frame.

#include <functional>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

class PlayerLoop {
public:
    static void RunFrame();
    static void RunFrames(int count);  // count < 0 throws std::invalid_argument
    // Runs frames until the predicate holds (tested before the first frame and after each one), at
    // most maxFrames. Returns whether it held. maxFrames < 0 throws std::invalid_argument.
    static bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // Where callback exceptions go; an empty handler restores the default (rethrow).
    static void SetExceptionHandler(ExceptionHandler handler);

    // True while a frame runs.
    static bool inFrame();

    // A service run once per frame, before any behaviour (engine facilities whose worker threads
    // hand results to the main thread). Adding the same name again replaces it.
    static void AddFrameService(const std::string& name, std::function<void()> service);
    static void RemoveFrameService(const std::string& name);
    // A service run once per frame after LateUpdate, before the GUI pass (facilities that settle
    // what the frame's behaviours changed before anything reads or draws it). Names as above.
    static void AddLateFrameService(const std::string& name, std::function<void()> service);
    static void RemoveLateFrameService(const std::string& name);
};

}  // namespace engine
