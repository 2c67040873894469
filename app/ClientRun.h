#pragma once
// The client's main job, headless: the settings from the command line, the start-up scene, the frame
// loop on the virtual clock, and a report of what ran.
#include <ostream>

#include "app/CommandLine.h"

namespace ballpark::app {

// Returns the process exit code: 0 when the job ran to its end, 1 when start-up failed.
int RunClient(const CommandLine& cl, std::ostream& out);

}  // namespace ballpark::app
