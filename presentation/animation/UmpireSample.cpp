/*
 * Turns the clip's name into a motion by way of the animation table: the name's hash finds a row,
 * and the row's AnimID is what the umpire plays.
 */
#include "presentation/animation/UmpireSample.h"

#include "engine/anim/Animator.h"
#include "engine/io/Application.h"
#include "foundation/Debug.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/MOTION_CONVERT.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark {

void UmpireSample::Start() {
    R27_GLOBAL::Initilaize();
    Debug::Log(engine::Application::targetFrameRate());
}

void UmpireSample::OnCreateUmpire() {
    m_Player = std::make_unique<Umpire>(nullptr);
    m_Player->BuildPlayer(UMPIRE_TYPE::eUPT_1B);
}

// The umpire, the table and the row are tested in that order, so a missing one ends the call
// quietly.
void UmpireSample::OnPlay() {
    const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    if (!m_Player || !table || !table->FindFromNameIDTBL(Animator::StringToHash(m_AnimationClip.name), row) || !row)
        return;
    m_Player->PlayAnimation(row->AnimID);
}

}  // namespace ballpark
