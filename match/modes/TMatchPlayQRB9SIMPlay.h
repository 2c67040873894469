#pragma once
// TMatchPlayQRB9SIMPlay: the mode of a simulated match, a whole match between the user's team and an
// AI team played locally (match-player type 10, first state eTPS_QRB9_SIMPLAY_PREPARE). It plays as
// the AI match does, with the AI match's handlers, and differs in two things: its own start and
// setting states, and an ordinary fair ball in play, which is simulated ahead by the match director
// and shown from the moment of the hit (a foul, home run or ground-rule double goes through the time
// machine as in the AI match). Timeline results of the director's playback (a base safe or out) are
// called and counted by this mode.
#include "foundation/Engine.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"

namespace ballpark {

class TMatchPlayQRB9SIMPlay : public TMatchPlayQRB9AIPlay {
public:
    TMatchPlayQRB9SIMPlay() = default;

    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;

protected:
    void OnEnterChangeInning() override;
    void HandOverHit() override;

private:
    void BuildSIMHitAfterAction();
    void OnEnterSimHitTimemachinePlay();
    void OnEnterSimHitTimemachineReset();
    void OnEnterSIMHitPlayEnd();
    void RestoreHitSwing();

    // The batter's swing that put the ball in play (the director replays it as a forced swing).
    BATTER_SWING_TYPE m_eHitSwingType = BATTER_SWING_TYPE::eBST_NONE;
};

}  // namespace ballpark
