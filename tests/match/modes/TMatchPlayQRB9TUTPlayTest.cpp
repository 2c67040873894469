// The tutorial's decisions as tables of cases: the sub-step completion, where the check turn leads,
// the ready and pitch-type buttons by sub-step, the scripted batted balls, the turn result by the
// batting script's step and the pitch release grade.
#include <gtest/gtest.h>

#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/modes/TutorialManager.h"
#include "match/physics/TBParameter.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using TP = E_TUT_PARAM;
using TR = TURN_RESULT;
using T = TMatchPlayQRB9TUTPlay;

TEST(TutorialDecisions, ALessonCompletesAndACompletedOneStays) {
    const struct {
        TP in, out;
    } cases[] = {
        {TP::eTP_PREPARE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING},
        {TP::eTP_CONTINUE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING},
        {TP::eTP_COMPLETE_PREDICT_BATTING, TP::eTP_COMPLETE_PREDICT_BATTING},
        {TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_CHNAGED_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_CONTINUE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_COMPLETE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING},
        {TP::eTP_PREPARE_PITCHING, TP::eTP_COMPLETE_PITCHING},
        {TP::eTP_CONTINUE_PITCHING, TP::eTP_COMPLETE_PITCHING},
        {TP::eTP_COMPLETE_PITCHING, TP::eTP_COMPLETE_PITCHING},
        {TP::eTP_PREPARE_PITCHING_VIEW, TP::eTP_PREPARE_PITCHING_VIEW},
        {TP::eTP_CONTINUE_PITCHING_VIEW, TP::eTP_CONTINUE_PITCHING_VIEW},
        {TP::eTP_COMPLETE_PITCHING_VIEW, TP::eTP_COMPLETE_PITCHING_VIEW},
        {TP::eTP_NONE, TP::eTP_NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(T::UpdateTUTParam(c.in), c.out) << static_cast<int>(c.in);
}

TEST(TutorialDecisions, TheCheckTurnLeadsBySubStep) {
    const struct {
        bool pitching;
        TP param;
        S next;
        bool reset;
    } cases[] = {
        {false, TP::eTP_COMPLETE_PREDICT_BATTING, S::eTPS_QRB9_TUT_BATTER_STEP5, true},
        // After the predict-batting lesson the check turn goes on to the turn preparation.
        {false, TP::eTP_PREPARE_MOVE_BATTING, S::eTPS_ACTION_TURN_PREPARE, true},
        {false, TP::eTP_CONTINUE_MOVE_BATTING, S::eTPS_ACTION_TURN_PREPARE, true},
        {false, TP::eTP_COMPLETE_MOVE_BATTING, S::eTPS_ACTION_TURN_PREPARE, true},
        {false, TP::eTP_PREPARE_PITCHING, S::eTPS_NONE, false},
        {false, TP::eTP_NONE, S::eTPS_NONE, false},
        {true, TP::eTP_PREPARE_PITCHING, S::eTPS_ACTION_TURN_PREPARE, false},
        {true, TP::eTP_CONTINUE_PITCHING, S::eTPS_ACTION_TURN_PREPARE, false},
        {true, TP::eTP_COMPLETE_PITCHING, S::eTPS_QRB9_TUT_PITCHER_STEP6, false},
        {true, TP::eTP_PREPARE_PITCHING_VIEW, S::eTPS_NONE, false},
        {true, TP::eTP_CONTINUE_PITCHING_VIEW, S::eTPS_NONE, false},
        {true, TP::eTP_COMPLETE_PITCHING_VIEW, S::eTPS_NONE, false},
    };
    for (const auto& c : cases) {
        bool reset = !c.reset;
        EXPECT_EQ(T::CheckTurnNext(c.pitching, c.param, reset), c.next) << c.pitching << " " << static_cast<int>(c.param);
        EXPECT_EQ(reset, c.reset) << c.pitching << " " << static_cast<int>(c.param);
    }
}

TEST(TutorialDecisions, TheReadyAndPitchTypeButtonsBySubStep) {
    EXPECT_EQ(T::ReadyNext(TP::eTP_CHNAGED_MOVE_BATTING), S::eTPS_QRB9_TUT_BATTER_STEP8);
    EXPECT_EQ(T::ReadyNext(TP::eTP_CONTINUE_MOVE_BATTING), S::eTPS_ACTION_THROW_START);
    for (TP other : {TP::eTP_NONE, TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_COMPLETE_MOVE_BATTING, TP::eTP_CONTINUE_PITCHING})
        EXPECT_EQ(T::ReadyNext(other), S::eTPS_NONE) << static_cast<int>(other);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_PREPARE_PITCHING), S::eTPS_QRB9_TUT_PITCHER_STEP4);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_CONTINUE_PITCHING), S::eTPS_QRB9_TUT_PITCHER_STEP5);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_COMPLETE_PITCHING_VIEW), S::eTPS_QRB9_TUT_PITCHER_STEP5);
    EXPECT_EQ(T::BallTypeNext(TP::eTP_COMPLETE_PITCHING), S::eTPS_NONE);
}

TEST(TutorialDecisions, TheScriptedBattedBallBySubStep) {
    for (TP predict : {TP::eTP_PREPARE_PREDICT_BATTING, TP::eTP_CONTINUE_PREDICT_BATTING,
                       TP::eTP_COMPLETE_PREDICT_BATTING, TP::eTP_CONTINUE_MOVE_BATTING})
        EXPECT_TRUE(T::PredictHit(predict)) << static_cast<int>(predict);
    for (TP other : {TP::eTP_NONE, TP::eTP_PREPARE_MOVE_BATTING, TP::eTP_CHNAGED_MOVE_BATTING,
                     TP::eTP_COMPLETE_MOVE_BATTING, TP::eTP_CONTINUE_PITCHING})
        EXPECT_FALSE(T::PredictHit(other)) << static_cast<int>(other);
}

TEST(TutorialDecisions, TheTurnResultByTheBattingStep) {
    const struct {
        int32_t step, runs;
        bool over, inning, atPlate;
        TR result;
    } cases[] = {
        // Steps 11 and 12: a run never ends the game.
        {11, 1, true, false, false, TR::eTR_NEXT_BATTER},
        {12, 1, true, false, true, TR::eTR_NEXT_BALL},
        {11, 0, true, false, false, TR::eTR_GAME_END},
        {11, 0, false, true, false, TR::eTR_CHANGE_INNING},
        // Step 16: a run always ends it; without one neither the game end nor the inning end counts.
        {16, 1, false, false, false, TR::eTR_GAME_END},
        {16, 0, true, true, false, TR::eTR_NEXT_BATTER},
        {16, 0, true, true, true, TR::eTR_NEXT_BALL},
        // Any other step as the AI match.
        {-1, 0, true, true, false, TR::eTR_GAME_END},
        {-1, 1, false, false, false, TR::eTR_GET_POINT},
        {-1, 0, false, true, false, TR::eTR_CHANGE_INNING},
        {15, 0, false, false, true, TR::eTR_NEXT_BALL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::TurnResultByStep(c.step, c.runs, c.over, c.inning, c.atPlate), c.result)
            << c.step << " " << c.runs << " " << c.over << " " << c.inning << " " << c.atPlate;
}

TEST(TutorialDecisions, TheReleaseGradeAtItsBounds) {
    const struct {
        float rate;
        PITCHER_RELEASE grade;
    } cases[] = {{0.2f, PITCHER_RELEASE::ePR_PERFECT}, {0.21f, PITCHER_RELEASE::ePR_GOOD},
                 {0.7f, PITCHER_RELEASE::ePR_NICE},    {0.71f, PITCHER_RELEASE::ePR_BAD}};
    for (const auto& c : cases) EXPECT_EQ(T::CalcReleaseGrade(c.rate), static_cast<int32_t>(c.grade)) << c.rate;
}

TEST(TutorialManagerRecord, BothFieldsStartUnset) {
    TutorialManager record;
    EXPECT_EQ(record.TUT_PARAM(), TP::eTP_NONE);
    EXPECT_EQ(record.TUT_STEP(), E_TUT_STEP::eTS_NONE);
}

}  // namespace
}  // namespace ballpark::test
