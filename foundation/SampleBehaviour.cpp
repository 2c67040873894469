/*
 * Registers each sample scene's behaviour as play manager on Awake.
 */
#include "foundation/SampleBehaviour.h"

#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void SampleBehaviour::Awake() { R27_GLOBAL::TPLAY_MANAGER(this); }

}  // namespace ballpark
