#pragma once
// The play-scene holder that the scene root creates after the patch download.
// Initilaize makes the play scene's object manager and ball manager.
#include "foundation/Engine.h"

namespace ballpark {

class TPM {
public:
    TPM() = default;
    virtual ~TPM() = default;
    // Creates and initializes the object manager and the ball manager, into R27_GLOBAL's
    // PS_OBJMANAGER and then PS_BALLMAMANAGER.
    void Initilaize();
};

}  // namespace ballpark
