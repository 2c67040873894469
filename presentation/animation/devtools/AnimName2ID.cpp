/*
 * Hashes with Animator::StringToHash, the call UmpireSample also uses to find a table row.
 */
#include "presentation/animation/devtools/AnimName2ID.h"

#include "engine/anim/Animator.h"
#include "engine/log/Console.h"

namespace ballpark {

void AnimName2ID::Start() {
    engine::Console::LogError("AnimationID = " + std::to_string(Animator::StringToHash(m_AnimationName)));
}

}  // namespace ballpark
