#pragma once
// DeveloperConsole: the in-game console of a developer build's run (--console). It is made in the
// client's scene before start-up, so it takes every line of the run; the console hides and shows the
// UI manager's canvases as it opens and closes (F12 in the window). At the end of the run Finish
// prints its records and exports them as CSV to the data folder. A build without the developer
// components has no console: --console is refused on the command line.
#include <iosfwd>
#include <string>

#include "engine/scene/Object.h"

namespace ballpark {
class InGameConsole;
}

namespace ballpark::app {

class DeveloperConsole {
public:
    // Makes the console in the current client context.
    DeveloperConsole();
    // Prints "console: ..." lines to out: the counters, one line per distinct record, and where the
    // CSV went (or why it could not be written). Returns false when the export failed.
    bool Finish(std::ostream& out);

private:
    engine::Ref<InGameConsole> m_Console;
};

}  // namespace ballpark::app
