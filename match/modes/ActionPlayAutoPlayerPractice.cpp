// ActionPlayAutoPlayer: the presses of batting practice, as its in-game UI offers them: the ready
// button when the input shows it, the swing while the pitch flies, and continue at the end of a set.
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;

namespace {

constexpr int32_t kContinueKeepSettings = 1;

}  // namespace

void ActionPlayAutoPlayer::Practice(BehaviourExt& host, TMatchPlayQRB9PracticePlay& mode, TMATCHPLAYER_STATE eState,
                                    bool bFresh) {
    switch (eState) {
        case S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE:
            if (bFresh) Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
            return;
        case S::eTPS_QRB9_PRACTICE_THROW:
            if (TBAEPlayInfo* play = mode.TPLAY_INFO()) SwingAtPitch(host, *play);
            return;
        case S::eTPS_QRB9_PRACTICE_COMPLATED:
            if (!bFresh) return;
            if (++m_PracticeSetsDone >= m_PracticeSets) return;
            // Continue with the settings kept (value 1); the button reaches the group, then the mode.
            m_LastButton = static_cast<int32_t>(BTC_TYPE::eBTC_PRACTICE_CONTINUE);
            host.OnClick(m_LastButton, kContinueKeepSettings);
            return;
        default: return;
    }
}

}  // namespace ballpark
