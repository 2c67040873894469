#pragma once
// The main job's visit to the shop from the lobby, by taps on the screen's controls (the lobby's
// shop button is pressed as the team button is): the sections shown, a gold exchange through the
// buy popup, a gem purchase through the store's stand-in (which the job scripts to succeed), a
// gem-paid package through the package popup and the pack screen's reveal by taps, then back to the
// lobby. Each step prints one line; a step the server refuses prints its popup's text and the
// visit goes on.
#include <ostream>

#include "app/TeamScreenRun.h"

namespace ballpark::app {

// False when the shop could not be reached or left.
bool RunShopScreen(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
