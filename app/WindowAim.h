#pragma once
// WindowAim: the pitcher's aim as the user at the window's controls sees it. Registered as the
// in-game UI outlet (TINFO::INGAME_UI_OUTLET) while the user pitches and bats, it runs the overlay's
// timing ring (PitchTrack's AimController): shown when the pitch is aimed, shrunk a step each match
// step, and read and stopped when the pitch stick is released, so the release grade follows the
// ring's scale at that moment. Every other in-game call goes to the UI manager as before. The
// auto-player's runs keep the UI manager's own answer (the middle of the ring's range).
#include "match/modes/InGameUIOutlet.h"

namespace ballpark::app {

class WindowAim : public InGameUIOutlet {
public:
    void SkipEnable(bool bShow) override;
    void ShowCapturedBackground() override;
    void LoadFielderInfoLabel() override;
    void DestroyFielderInfoLabel() override;
    void ClearFielderInfoLabel() override;
    void ApplyFielderInfoLabel(const TBAEPlayer* player) override;
    void UpdateAimImagePitcher() override;
    void ShowAimControl() override;
    void ForceUpdatePitcherAim() override;
    // The ring's scale, and the ring stopped; the middle of the range without an overlay.
    float StopAim() override;
};

}  // namespace ballpark::app
