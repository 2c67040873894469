// ActionPlayAutoPlayer: the presses of the tutorial panels, step by step of both scripts.
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using B = BTC_TYPE;
using TP = E_TUT_PARAM;

bool ActionPlayAutoPlayer::Tutorial(BehaviourExt& host, TMatchPlayQRB9TUTPlay& mode, TMATCHPLAYER_STATE eState,
                                    bool bFresh) {
    TBAEPlayInfo& play = *mode.TPLAY_INFO();
    auto press = [&](B button) {
        if (bFresh) Click(host, static_cast<int32_t>(button));
        return true;
    };
    const bool pitching = mode.IsPitchingTutorial();
    switch (eState) {
        case S::eTPS_ACTION_GAME_END: return press(B::eBTC_COMMON_GAMEEND_CONFIRM);
        // The batting script's panels.
        case S::eTPS_QRB9_TUT_BATTER_STEP1: return press(B::eBTC_ACTION_TUT_STEP1_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP6: return press(B::eBTC_ACTION_TUT_STEP6_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP7: return press(B::eBTC_ACTION_TUT_STEP7_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP8: return press(B::eBTC_ACTION_TUT_STEP8_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP9: return press(B::eBTC_ACTION_TUT_STEP9_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP10: return press(B::eBTC_ACTION_TUT_STEP10_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP15: return press(B::eBTC_ACTION_TUT_STEP15_BT);
        case S::eTPS_QRB9_TUT_BATTER_STEP11:
            // The step-11 button acts once the state's time has passed: it is pressed every frame.
            Click(host, static_cast<int32_t>(B::eBTC_ACTION_TUT_STEP11_BT));
            return true;
        case S::eTPS_QRB9_TUT_PITCHER_STEP7:
            if (bFresh) host.OnValueChange(static_cast<int32_t>(B::eBTC_ACTION_CAMERA), 1);
            return true;
        case S::eTPS_QRB9_TUT_PITCHER_STEP2:
        case S::eTPS_QRB9_TUT_PITCHER_STEP9:
            if (bFresh) {
                int typeID = 0;
                TBAEPlayInfo::MATCH_PARAM(&play)->RTPlayAICalcThrowBallType(play, m_BallSlot, typeID);
                Click(host, static_cast<int32_t>(B::eBTC_ACTION_BALLTYPE_1) + m_BallSlot);
            }
            return true;
        case S::eTPS_QRB9_TUT_PITCHER_STEP4:
        case S::eTPS_QRB9_TUT_PITCHER_STEP5:
            Field(host, mode, S::eTPS_ACTION_PTHROW_POS, bFresh);
            return true;
        case S::eTPS_ACTION_TURN_PREPARE:
            if (pitching) {
                // The pitching panel of step 3: a pitch type.
                Field(host, mode, S::eTPS_ACTION_TURN_PREPARE, bFresh);
                return true;
            }
            // The panel the batting lesson shows after a pitch: "TBStep13" while the move-batting
            // lesson goes on, "TBStep14" once it is done, "TBStep17" after the final pitch; the
            // move-batting lesson's start after the predict-batting one.
            switch (mode.TUT_PARAM()) {
                case TP::eTP_PREPARE_MOVE_BATTING: return press(B::eBTC_ACTION_TUT_STEP1_BT);
                case TP::eTP_COMPLETE_MOVE_BATTING:
                    return press(mode.BATTER_STEP() == 16 ? B::eBTC_ACTION_TUT_STEP17_BT : B::eBTC_ACTION_TUT_STEP14_BT);
                default: return press(B::eBTC_ACTION_TUT_STEP13_BT);
            }
        case S::eTPS_ACTION_THROW:
            if (pitching) return true;
            if (m_Swing == 0) {
                // Every pitch of the batting tutorial is swung at.
                m_Swing = 2;
                if (TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER())
                    batter->CalcBatterHitTimming(TBAEPlayInfo::MATCH_PARAM(&play));
            }
            Bat(host, mode, eState, bFresh);
            return true;
        default: return eState != S::eTPS_USER_CONTROL_WAIT && eState != S::eTPS_ACTION_THROW;
    }
}

}  // namespace ballpark
