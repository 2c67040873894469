/*
 * Creates the console as a component on its own scene object and, at the end, prints and exports
 * what it collected. Where BALLPARK_DEVELOPER_BUILD is not defined, the second half is compiled
 * instead, and its constructor throws.
 */
#include "app/DeveloperConsole.h"

#include <ostream>
#include <stdexcept>

#ifdef BALLPARK_DEVELOPER_BUILD

#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "foundation/devtools/InGameConsole.h"
#include "match/framework/QRB_9Zavedud.h"

namespace ballpark::app {

namespace {

void ShowCanvas(Transform* canvas, bool shown) {
    if (canvas) canvas->gameObject()->SetActive(shown);
}

}  // namespace

DeveloperConsole::DeveloperConsole() {
    InGameConsole* console = GameObject::Create("InGameConsole")->AddComponent<InGameConsole>();
    // The host is looked up at each call, not captured, so the console can be made before the host
    // exists; until then the callback does nothing.
    console->m_CanvasOutlet = [](bool shown) {
        if (QRB_9Zavedud* host = TINFO::qrb9()) {
            ShowCanvas(host->GetUICanvas(), shown);
            ShowCanvas(host->GetUpperUICanvas(), shown);
        }
    };
    m_Console = console;
}

bool DeveloperConsole::Finish(std::ostream& out) {
    // The reference can be empty by now, so it is tested before any use.
    InGameConsole* console = m_Console.get();
    if (!console) {
        out << "console: gone before the end of the run\n";
        return false;
    }
    out << "console: " << console->collapsedLogs_List.size() << " records, " << console->logs_List.size()
        << " arrivals (logs " << console->numOfLogs << ", warnings " << console->numOfLogsWarning << ", errors "
        << console->numOfLogsError << ")\n";
    for (const auto& record : console->collapsedLogs_List) {
        std::string text = record->condition;
        // Keeps each record on one line: "a\nb" prints as "a ...".
        if (const auto end = text.find('\n'); end != std::string::npos) text = text.substr(0, end) + " ...";
        out << "console: " << engine::LogTypeName(record->logType) << " x" << record->count << ": " << text << "\n";
    }
    const std::string path = console->ExportCSV();
    // An empty path is how a failed export shows; the reason is then in the status text.
    if (path.empty()) {
        out << "console: " << console->m_ExportStatus << "\n";
        return false;
    }
    out << "console: exported to " << path << "\n";
    return true;
}

}  // namespace ballpark::app

#else

namespace ballpark::app {

// Without the developer components the command line refuses --console before a run starts.
DeveloperConsole::DeveloperConsole() {
    throw std::logic_error("the in-game console is not in this build (BALLPARK_DEVTOOLS=OFF)");
}

// The constructor above throws, so no object exists to call this on; the definition only completes
// the class.
bool DeveloperConsole::Finish(std::ostream&) { return false; }

}  // namespace ballpark::app

#endif
