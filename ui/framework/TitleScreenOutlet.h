#pragma once
// TitleScreenOutlet: the title screen as the UI manager reaches it for the network client (the
// version answer starts its patch step; after the application regained focus it may unlock). The
// title group implements it; the manager finds it in the group slot eTG_LOGO.
#include "foundation/Engine.h"

namespace ballpark {

class TitleScreenOutlet {
public:
    virtual ~TitleScreenOutlet() = default;
    // The patch component's patch step starts.
    virtual void StartPatch() = 0;
    // Unlocks the screen when its start button is disabled and a patch pass has run.
    virtual void UnlockAfterFocus() = 0;
};

}  // namespace ballpark
