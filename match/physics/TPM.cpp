/*
 * Installs each play-scene manager in R27_GLOBAL before initializing it through that global, and
 * finishes the object manager before creating the ball manager.
 */
#include "match/physics/TPM.h"

#include <memory>

#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/GObjectManager.h"

namespace ballpark {

void TPM::Initilaize() {
    R27_GLOBAL::PS_OBJMANAGER(std::make_unique<GObjectManager>());
    R27_GLOBAL::PS_OBJMANAGER()->Initilaize();
    R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
    R27_GLOBAL::PS_BALLMAMANAGER()->Initialize();
}

}  // namespace ballpark
