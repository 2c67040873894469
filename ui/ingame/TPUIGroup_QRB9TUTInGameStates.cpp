// The tutorial's in-game screen: the tables of match states and play events.
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/CommentaryOutlet.h"
#include "match/modes/TutorialManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"
#include "ui/ingame/TPUIGroup_QRB9TUTInGame.h"

namespace ballpark {

namespace {

using S = TMATCHPLAYER_STATE;
using P = PLAY_EVENT;
using TP = E_TUT_PARAM;

// With no current match this answers eTP_NONE, so callers can test the sub-step without checking
// for a match first.
int32_t TutorialSubStep() {
    TMatch* match = IGCurrentMatch();
    return match ? match->RetriveParameter(IPARAM_TYPE::eIPT_TUT_PARAM) : static_cast<int32_t>(TP::eTP_NONE);
}

// Values 0 and 1 are set before PlayCommentary, which takes only the type; the key goes in as
// value 1. With no commentary outlet the line is dropped and the panels still change.
void SpeakLine(int32_t key) {
    CommentaryOutlet* commentary = TINFO::COMMENTARY_OUTLET();
    if (commentary == nullptr) return;
    commentary->SetCommentaryValue(0, 1);
    commentary->SetCommentaryValue(1, key);
    commentary->PlayCommentary(COMMENTARY_TYPE::E_TUTORIAL);
}

// Both ends are included, and the test relies on the numeric order of E_TUT_PARAM. A sub-step
// inserted between two named ends falls into that range without any edit here.
bool Between(int32_t value, TP first, TP last) {
    return value >= static_cast<int32_t>(first) && value <= static_cast<int32_t>(last);
}

}  // namespace

// Works only from its two arguments, so the mapping can be checked without a match or widgets. The
// sub-step ranges are tried in order and the first that fits decides the row.
TPUIGroup_QRB9TUTInGame::TurnPrepareRow TPUIGroup_QRB9TUTInGame::TurnPrepareOf(int32_t eTutParam, bool bAfterStep16) {
    if (Between(eTutParam, TP::eTP_PREPARE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING))
        return {static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP4), -1, 0};
    if (Between(eTutParam, TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_CONTINUE_MOVE_BATTING))
        return {static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP13), -1, kMoveBattingLine};
    if (eTutParam == static_cast<int32_t>(TP::eTP_COMPLETE_MOVE_BATTING))
        return bAfterStep16 ? TurnPrepareRow{static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP17), -1, kLastStepLine}
                            : TurnPrepareRow{static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP14), -1, kMoveBattingAgainLine};
    if (Between(eTutParam, TP::eTP_PREPARE_PITCHING, TP::eTP_CONTINUE_PITCHING))
        return {-1, static_cast<int32_t>(TUT_PITCHER_STEP::eTUTP_STEP3), 0};
    // A sub-step outside the rows above gives -1, -1 and 0, so TurnPrepare changes no lesson panel
    // and speaks nothing.
    return {};
}

void TPUIGroup_QRB9TUTInGame::TurnPrepare() {
    m_TutHit.SetActive(false);
    // The batting step is read here, before the row below can activate another one; read later,
    // the test for step 16 could see the newly shown step instead.
    const TurnPrepareRow row = TurnPrepareOf(TutorialSubStep(), m_TutBatter.CURR_STEP() == TUT_BATTER_STEP::eTUT_STEP16);
    // The test is >= 0 because step values count from zero, so 0 is a real step and only a
    // negative value means no panel.
    if (row.batterStep >= 0) m_TutBatter.SetActiveTutStep(static_cast<TUT_BATTER_STEP>(row.batterStep));
    if (row.pitcherStep >= 0) m_TutPitcher.SetActiveTutStep(static_cast<TUT_PITCHER_STEP>(row.pitcherStep));
    if (row.line != 0) SpeakLine(row.line);
}

// ---- the table of states

void TPUIGroup_QRB9TUTInGame::OnEnterModule(int32_t eState) {
    const S state = static_cast<S>(eState);
    // The two first-step states serve as bases: a state minus its base gives the step's enum
    // value. The step states and the step enums must therefore keep the same order without gaps.
    const int32_t batter183 = static_cast<int32_t>(S::eTPS_QRB9_TUT_BATTER_STEP1);
    const int32_t pitcher204 = static_cast<int32_t>(S::eTPS_QRB9_TUT_PITCHER_STEP1);
    // States with their own handling return from this switch; only the remaining ones reach the
    // range tests after it.
    switch (state) {
        case S::eTPS_ACTION_GAME_END:
            m_PitchingResult.SetActive(false);
            m_GameEnd.DelayActive(true);
            m_GameEnd.ShowData();
            return;
        case S::eTPS_ACTION_TURN_PREPARE: TurnPrepare(); return;
        case S::eTPS_ACTION_CHECK_TURN: m_PitchingResult.DelayActive(false); return;
        case S::eTPS_ACTION_BATTER_APP:
            m_PitchingResult.DelayActive(false);
            m_TutHit.SetActive(false);
            // The range runs across both batting exercises, from preparing the predicted swing to
            // completing the moved one. In other sub-steps the batting panel stays as it is.
            if (Between(TutorialSubStep(), TP::eTP_PREPARE_PREDICT_BATTING, TP::eTP_COMPLETE_MOVE_BATTING))
                m_TutBatter.SetDisableAllTutStep();
            return;
        case S::eTPS_ACTION_THROW_START: {
            // The batting lesson swaps its panel for the hit stick and leaves here, so the release
            // grade below belongs to the pitching lesson alone.
            if (!IsPitchingLesson()) {
                m_TutBatter.SetDisableAllTutStep();
                m_TutHit.SetActive(true);
                m_TutHit.ActiveHitStick();
                return;
            }
            const TBAEPlayInfo* play = CurrentPlayInfo();
            // MY_TEAM is tested for null first; otherwise two missing teams would compare equal
            // and pass as the player's side defending.
            if (play && play->MY_TEAM() && play->MY_TEAM() == play->DEFENSE_TEAM())
                if (const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play)) m_ReleaseCall.AciveCall(param->PITCH_RELEASE());
            m_TutPitcher.SetDisableAllTutStep();
            return;
        }
        case S::eTPS_ACTION_THROW_END_RESULT:
            m_PitchingResult.DelayActive(true);
            m_PitchingResult.FillData();
            return;
        case S::eTPS_ACTION_HIT_PLAY: m_TutHit.SetActive(false); return;
        case S::eTPS_QRB9_TUT_BATTER_STEP1:
            m_TutBatter.SetActiveTutStep(TUT_BATTER_STEP::eTUT_STEP1);
            m_TutBatter.FillStep1();
            return;
        case S::eTPS_QRB9_TUT_BATTER_STEP16B: m_TutBatter.SetTut16B(); return;
        case S::eTPS_QRB9_TUT_BATTER_STEP17: m_TutBatter.SetActiveTutStep(TUT_BATTER_STEP::eTUT_STEP17); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP1:
            m_TutPitcher.SetActiveTutStep(TUT_PITCHER_STEP::eTUTP_STEP1);
            m_TutPitcher.FillStep1();
            if (GameObject* link = m_FBLogin.get()) ShowObject(link->transform(), false);
            return;
        // These two steps are shown without FillData, unlike the other pitching steps, which is
        // why they are caught before the range test at the end.
        case S::eTPS_QRB9_TUT_PITCHER_STEP4:
        case S::eTPS_QRB9_TUT_PITCHER_STEP5:
            m_TutPitcher.SetActiveTutStep(static_cast<TUT_PITCHER_STEP>(eState - pitcher204));
            return;
        default: break;
    }
    // The lower bound is strict because step 1 was handled above with its own fill. The state one
    // past the base gives step value 1, the second step.
    if (eState > batter183 && eState <= static_cast<int32_t>(S::eTPS_QRB9_TUT_BATTER_STEP16)) {
        m_TutBatter.SetActiveTutStep(static_cast<TUT_BATTER_STEP>(eState - batter183));
        return;
    }
    if (eState > pitcher204 && eState <= static_cast<int32_t>(S::eTPS_QRB9_TUT_PITCHER_STEP9)) {
        const auto step = static_cast<TUT_PITCHER_STEP>(eState - pitcher204);
        m_TutPitcher.SetActiveTutStep(step);
        m_TutPitcher.FillData(step);
    }
}

// ---- the table of play events

void TPUIGroup_QRB9TUTInGame::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    switch (static_cast<P>(ePlayEvent)) {
        case P::ePE_TBA_BASE_OUT:
            // A negative slot means the event names no runner on the board. The board is then left
            // alone, but the out call is still shown.
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerOut(slot);
            m_Judgement.AciveCall(E_UI_JUDGE_CALL::eUJC_OUT);
            return;
        case P::ePE_TBA_BASE_SAFE: m_Judgement.AciveCall(E_UI_JUDGE_CALL::eUJC_SAFE); return;
        case P::ePE_TBA_RUNNER_CLEAR_ADVANCE:
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerNormal(slot);
            return;
        case P::ePE_TBA_RUNNER_ACTIVE_ADVANCE:
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerAdvance(slot);
            return;
        // Who hides the finger depends on the lesson and, when batting, on the match state: the
        // lesson panel during turn preparation, the hit stick during the throw. In other states,
        // or with no match, nothing happens.
        case P::ePE_TUT_FINGER_HIDE: {
            if (IsPitchingLesson()) {
                m_TutPitcher.OnPlayEvent(ePlayEvent);
                return;
            }
            const TMatch* match = IGCurrentMatch();
            const S state = match ? match->MD_STATE() : S::eTPS_NONE;
            if (state == S::eTPS_ACTION_TURN_PREPARE)
                m_TutBatter.OnPlayEvent(ePlayEvent);
            else if (state == S::eTPS_ACTION_THROW_START || state == S::eTPS_ACTION_THROW)
                m_TutHit.SetActiveFinger(false);
            return;
        }
        default:
            // Events without a call must stop here: AciveCall with eUJC_NONE would switch the call
            // panel on and start no hiding.
            if (const E_UI_JUDGE_CALL call = TPU_IGJudgement::CallOfPlayEvent(ePlayEvent); call != E_UI_JUDGE_CALL::eUJC_NONE)
                m_Judgement.AciveCall(call);
            return;
    }
}

}  // namespace ballpark
