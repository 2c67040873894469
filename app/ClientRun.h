#pragma once
// The client's main job, headless: the settings from the command line, the start-up scene, the frame
// loop on the virtual clock, and a report of what ran.
#include <functional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace ballpark {
class QRB_9Zavedud;
}

namespace ballpark::app {

// What a job of the client works with once the client is in play: the scene host, the report, the
// per-frame status trace and the start-up scene's failure check.
struct ClientContext {
    QRB_9Zavedud& host;
    std::ostream& out;
    std::function<void()> afterFrame;
    std::function<bool()> failed;
    std::function<std::string()> failure;
};
using ClientJob = std::function<int(ClientContext&)>;

// The main job: with --frames that many steps of the main loop, else the simulated match. Returns the
// process exit code: 0 when the job ran to its end, 1 when start-up or the job failed.
int RunClient(const CommandLine& cl, std::ostream& out);
// Start-up, the patch flow and the tables, then the job; the client ends as the application quits.
int RunClient(const CommandLine& cl, std::ostream& out, const ClientJob& job);

}  // namespace ballpark::app
