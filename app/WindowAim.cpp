/*
 * Passes in-game UI calls on to one of two targets: screen and label calls go to the UI manager,
 * aim calls to the pitch track. Both are looked up again on each call, and a call whose target is
 * missing does nothing, except StopAim, which must still give a rate.
 */
#include "app/WindowAim.h"

#include "foundation/TINFO.h"
#include "match/physics/PitchTrack.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::app {

namespace {
// Asks for the UI manager itself and not the registered outlet, which may be this object; a
// forwarded call would then come back here without end.
InGameUIOutlet* Screens() { return TINFO::UI_MANAGER(); }
}  // namespace

void WindowAim::SkipEnable(bool bShow) {
    if (InGameUIOutlet* ui = Screens()) ui->SkipEnable(bShow);
}
void WindowAim::ShowCapturedBackground() {
    if (InGameUIOutlet* ui = Screens()) ui->ShowCapturedBackground();
}
void WindowAim::LoadFielderInfoLabel() {
    if (InGameUIOutlet* ui = Screens()) ui->LoadFielderInfoLabel();
}
void WindowAim::DestroyFielderInfoLabel() {
    if (InGameUIOutlet* ui = Screens()) ui->DestroyFielderInfoLabel();
}
void WindowAim::ClearFielderInfoLabel() {
    if (InGameUIOutlet* ui = Screens()) ui->ClearFielderInfoLabel();
}
void WindowAim::ApplyFielderInfoLabel(const TBAEPlayer* player) {
    if (InGameUIOutlet* ui = Screens()) ui->ApplyFielderInfoLabel(player);
}

void WindowAim::UpdateAimImagePitcher() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->UpdateAimImage(AIM_IMAGE::eAI_PITCHER);
}

void WindowAim::ShowAimControl() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::AimControl, true);
}

void WindowAim::ForceUpdatePitcherAim() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ForceUpdatePitcherAim();
}

float WindowAim::StopAim() {
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (!track || !track->AIM_CONTROL()) return kMiddleAimRate;
    // Read before the ring is stopped, so the rate is the one at the release.
    const float rate = track->GetAimRate();
    track->StopAim();
    return rate;
}

}  // namespace ballpark::app
