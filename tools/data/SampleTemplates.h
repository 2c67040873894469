#pragma once
// The UI templates that are put together from other shipped templates: the real-time in-game
// group ("UIPrefabs/UIGroupQRB9RTPlayInGame") is the in-game widgets' own templates placed under
// one root, each renamed to the child the group looks it up by, plus the few children only this
// group has (the give-up popup, the exit button, the log line). make_sample_templates writes them
// under assets/ after a widget template changes.
//
// The text is JSON indented by one space, keys in the order written, and a closing line break.
#include <map>
#include <string>

namespace ballpark::sampledata {

// Every composed template's text by its path under the assets folder, read from the widget
// templates under that folder. A widget template that is missing or is not JSON is an error naming
// the file.
std::map<std::string, std::string> GenerateSampleTemplates(const std::string& assetsFolder);

}  // namespace ballpark::sampledata
