#pragma once
// The main job's visit to the customizing screen from the team screen: the ace's detail popup's
// customizing button opens it; the visit switches the ace's skin (the face follows the new skin's
// list) and confirms it, types a new name ("Lee", or "Park" when the ace is LEE) and confirms it,
// enters a back number (17, or 23 when it is 17) and confirms it, each answered by the server and returned to the main menu, then leaves by the exit button, which opens
// the team screen again. Each step prints one line; a step the server refuses prints its popup's text.
#include <ostream>

#include "app/TeamScreenRun.h"

namespace ballpark::app {

// False when the screen could not be reached or left; a visit without an ace on the team screen's
// pages says so and is true.
bool RunCustomizing(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
