#pragma once
// InGameUIOutlet: the in-game UI as a local match mode reaches it, above it: the skip panel, the
// captured picture the turn change fades over, the label that names the fielder on the ball, and
// the pitcher's aim (its image, its control, the ring's frame step, and the ring stopped). The
// registry hands out the client's (TINFO::INGAME_UI_OUTLET(): the UI manager, none before it
// exists).
#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayer;

class InGameUIOutlet {
public:
    // The rate of an aim ring that cannot be stopped elsewhere: the middle of its range.
    static constexpr float kMiddleAimRate = 0.5f;

    virtual ~InGameUIOutlet() = default;

    // The skip panel shown or hidden.
    virtual void SkipEnable(bool bShow) = 0;
    // The screen captured, and the picture shown behind the fading UI.
    virtual void ShowCapturedBackground() = 0;
    // The fielder label: loaded, destroyed, cleared, or naming a player (none leaves it as it is).
    virtual void LoadFielderInfoLabel() = 0;
    virtual void DestroyFielderInfoLabel() = 0;
    virtual void ClearFielderInfoLabel() = 0;
    virtual void ApplyFielderInfoLabel(const TBAEPlayer* player) = 0;
    // The pitcher's aim: its image, its control shown, and the ring's step of this frame.
    virtual void UpdateAimImagePitcher() = 0;
    virtual void ShowAimControl() = 0;
    virtual void ForceUpdatePitcherAim() = 0;
    // Stops the aim ring; its rate, 0 at the centre of the ring's range to 1 at its rim.
    virtual float StopAim() = 0;
};

}  // namespace ballpark
