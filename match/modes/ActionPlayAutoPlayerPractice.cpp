// ActionPlayAutoPlayer: the presses of batting practice, as its in-game UI offers them: the ready
// button when the input shows it and the swing while the pitch flies. The end of a set is the
// screen's: its result popup and select menu wait for the user.
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;

void ActionPlayAutoPlayer::Practice(BehaviourExt& host, TMatchPlayQRB9PracticePlay& mode, TMATCHPLAYER_STATE eState,
                                    bool bFresh) {
    switch (eState) {
        case S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE:
            if (bFresh) Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
            return;
        case S::eTPS_QRB9_PRACTICE_THROW:
            if (TBAEPlayInfo* play = mode.TPLAY_INFO()) SwingAtPitch(host, *play);
            return;
        default: return;
    }
}

}  // namespace ballpark
