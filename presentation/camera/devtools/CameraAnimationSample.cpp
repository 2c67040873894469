/*
 * Both handlers forward straight to the animator and do nothing while a reference they need is
 * unset.
 */
#include "presentation/camera/devtools/CameraAnimationSample.h"

namespace ballpark {

void CameraAnimationSample::OnPlay() {
    Animator* animator = m_Animator.get();
    const InputField* name = m_AniName.get();
    if (animator && name) animator->Play(name->text());
}

void CameraAnimationSample::Reset() {
    if (Animator* animator = m_Animator.get()) animator->StopPlayback();
}

}  // namespace ballpark
