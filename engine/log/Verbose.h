#pragma once
// Debug lines: the console's lines for developers (a hit's parameters, the step time of a foul), which
// stay out of the log unless the verbose setting is on. With it off a debug line reaches no sink and
// not stderr, but is still raised as a LogMessages notification, so the in-game console lists it.
// With it on the line is written as an info line. Each engine context starts with the setting from
// the environment: BALLPARK_VERBOSE set to anything but "" or "0" turns it on.
//
//     engine::LogDebug("HitPos = (0.1, 0.9, 0.4)");   // shown only under BALLPARK_VERBOSE=1
#include <string>

namespace engine {

void LogDebug(const std::string& text);
// The current context's verbose setting.
bool IsVerbose();
void SetVerbose(bool verbose);
// True when the environment's BALLPARK_VERBOSE asks for debug lines.
bool VerboseFromEnvironment();

// The text without its colour tags ("<color=red>", "<color=#ff0000ff>", "</color>"): the in-game
// console draws them, a terminal would print them as they are.
std::string StripColorTags(const std::string& text);

}  // namespace engine
