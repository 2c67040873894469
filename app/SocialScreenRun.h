#pragma once
// The main job's visit to the mail box and the rank list from the lobby, by the lobby's buttons and
// taps on the screens' rows and tabs: the mail box's pages fetched, the first mail received, back to
// the lobby; the rank list's league page, then its country page, then closed. Each step prints one
// line; a step the server refuses prints its popup's text and the visit goes on.
#include <ostream>

#include "app/TeamScreenRun.h"

namespace ballpark::app {

// False when a screen could not be reached or left.
bool RunSocialScreens(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
