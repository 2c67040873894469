// The fielding side's set-up and positions from a fixture formation: taking the field, the resets
// before a pitch and after a replayed hit, the formation change and its fallback, the ready motions,
// the pitcher's poses, the end of a play and the walks to and from the dugout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "match/team/TBAETeam.h"
#include "support/match/FieldPlayFixture.h"
#include "tables/SIFormationDataTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::test {
namespace {

using PMT = PLAYER_MOTION_TYPE;
using SR = SIPLAYER_ROLE;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;

constexpr uint32_t kShiftFormation = 100007;
constexpr uint32_t kMissingFormation = 123456;
const Vector3 kHomeDugout(25.0f, 0.0f, -6.0f);
const Vector3 kAwayDugout(-25.0f, 0.0f, -6.0f);

// Slot i of the fixture formation stands at (i, 0, 10 + 10 i); the shift moves everybody 3 to the
// right.
Vector3 Place(int slot, float shift = 0.0f) {
    return {static_cast<float>(slot) + shift, 0.0f, 10.0f + 10.0f * static_cast<float>(slot)};
}

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TBAETeamDefenceTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        formations = R27_GLOBAL::TBL_MANAGER()->GetTable<SIFormationDataTBL>(TBL::eTBL_FORMATION_TBL);
        ASSERT_NE(formations, nullptr);
        AddFormation(TBAETeam::kNormalFormation, 0.0f);
        AddFormation(kShiftFormation, 3.0f);
        positions.m_PositionList[static_cast<int>(OBJECT_POSITION::eOP_DUGOUT_1ST)] = kHomeDugout;
        positions.m_PositionList[static_cast<int>(OBJECT_POSITION::eOP_DUGOUT_3ST)] = kAwayDugout;
    }
    void TearDown() override {
        formations->m_FormationTBL.Clear();
        FieldPlayFixture::TearDown();
    }
    void AddFormation(uint32_t id, float shift) {
        SIFormationData data;
        data.SetID(id);
        for (int i = 0; i < 9; ++i) data.SetPosition(static_cast<DEFENSE_ROLE>(i), Place(i, shift));
        formations->m_FormationTBL.Set(id, data);
    }
    static PMT Motion(const TBAEPlayer& p) { return p.LAST_MOTION(); }
    // The fielder faces the point: his forward runs along the ground toward it.
    static bool Faces(TBAEPlayer& p, const Vector3& point) {
        Vector3 to = point - p.GetPosition();
        to.y = 0.0f;
        Vector3 forward = p.GetForward();
        forward.y = 0.0f;
        return Vector3::Angle(forward, to) < 0.5f;
    }
    SIFormationDataTBL* formations = nullptr;
};

TEST_F(TBAETeamDefenceTest, TakingTheFieldAndTheResetBeforeAPitch) {
    Defense().Initialize4Defense();
    for (int i = 0; i < 9; ++i) {
        TBAEPlayer& f = *Defense().GetDefenceLineup(static_cast<DEFENSE_ROLE>(i));
        EXPECT_EQ(f.PLAYER_ROLE(), static_cast<SR>(i));
        ExpectNear(f.GetPosition(), Place(i), "slot " + std::to_string(i));
        EXPECT_TRUE(Faces(f, Vector3::zero())) << i;
        EXPECT_EQ(Defense().GetDefencePosition(i).z, Place(i).z);
    }
    EXPECT_EQ(Defense().GetDefencePosition(9), Vector3::zero());

    // Each role's waiting motion; the first baseman holds a lone runner on first.
    struct Case {
        bool first, second;
        bool holds;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        NewPlay(true);
        if (c.first) Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
        if (c.second) Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BASE_ROLE::eBR_2BASE));
        Defense().ResetDefensePosition(&Attack());
        const std::string trace = std::string("runners ") + (c.first ? "1" : "-") + (c.second ? "2" : "-");
        EXPECT_EQ(Motion(F(SR::eSR_CATCHER)), PMT::ePMT_C_WAIT) << trace;
        EXPECT_EQ(Motion(F(SR::eSR_PITCHER)), PMT::ePMT_P_START_WAIT) << trace;
        EXPECT_EQ(Motion(F(SR::eSR_SSMAN)), PMT::ePMT_DC_WAIT_00) << trace;
        ExpectNear(F(SR::eSR_RFMAN).GetPosition(), Place(8), trace);
        TBAEPlayer& first = F(SR::eSR_FBMAN);
        if (c.holds) {
            ExpectNear(first.GetPosition(), Vector3(19, 0, 19), trace);
            EXPECT_EQ(Motion(first), PMT::ePMT_DI_BASECATCH_1B_WAIT);
            EXPECT_TRUE(Faces(first, Vector3::zero())) << "engine mode: toward home plate";
        } else {
            ExpectNear(first.GetPosition(), Place(2), trace);
            EXPECT_EQ(Motion(first), PMT::ePMT_DC_WAIT_00) << trace;
        }
    }
    // In action mode the holding first baseman faces second base.
    NewPlay(false);
    Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    Defense().ResetDefensePosition(&Attack());
    EXPECT_TRUE(Faces(F(SR::eSR_FBMAN), BasePos(BASE_ROLE::eBR_2BASE)));
}

TEST_F(TBAETeamDefenceTest, TheResetAfterAReplayedHit) {
    Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
    Defense().DirectorResetDefencePosition(&Attack());
    ExpectNear(F(SR::eSR_PITCHER).GetPosition(), Vector3(-0.4f, 0.4f, 16.7f), "pitcher");
    EXPECT_EQ(Motion(F(SR::eSR_PITCHER)), PMT::ePMT_P_THROW_END_WAIT);
    EXPECT_EQ(Motion(F(SR::eSR_CATCHER)), PMT::ePMT_C_WAIT);
    EXPECT_EQ(Motion(F(SR::eSR_FBMAN)), PMT::ePMT_DI_BASECATCH_1B_WAIT);
    EXPECT_EQ(Motion(F(SR::eSR_SBMAN)), PMT::ePMT_DO_DEFENSE_WAIT);
    EXPECT_EQ(Motion(F(SR::eSR_CFMAN)), PMT::ePMT_DO_DEFENSE_WAIT);
    NewPlay(true);
    Defense().DirectorResetDefencePosition(&Attack());
    EXPECT_EQ(Motion(F(SR::eSR_FBMAN)), PMT::ePMT_DI_DEFENSE_WAIT);
    ExpectNear(F(SR::eSR_FBMAN).GetPosition(), Place(2), "first baseman");
}

TEST_F(TBAETeamDefenceTest, AFormationMissingFromTheTableFallsBackToTheNormalOne) {
    Defense().ChangeFormation(kShiftFormation, &Attack(), true);
    EXPECT_EQ(Defense().FORMATION(), kShiftFormation);
    ExpectNear(F(SR::eSR_LFMAN).GetPosition(), Place(6, 3.0f), "shifted");

    engine::ConsoleCapture log;
    Defense().ChangeFormation(kMissingFormation, &Attack(), true);
    EXPECT_EQ(Defense().FORMATION(), kMissingFormation);  // the id is kept as given
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "formation 123456 is not in the formation table"));
    ExpectNear(F(SR::eSR_LFMAN).GetPosition(), Place(6), "normal places");
    EXPECT_EQ(Defense().GetDefencePosition(6).x, Place(6).x);

    // Without the normal formation either, nobody moves and the places are the origin.
    formations->m_FormationTBL.Remove(TBAETeam::kNormalFormation);
    F(SR::eSR_LFMAN).SetPosition(Vector3(-40, 0, 60));
    Defense().ResetDefensePosition(&Attack());
    ExpectNear(F(SR::eSR_LFMAN).GetPosition(), Vector3(-40, 0, 60), "unmoved");
    EXPECT_EQ(Defense().GetDefencePosition(6), Vector3::zero());
}

TEST_F(TBAETeamDefenceTest, ReadyMotionsOfAPitch) {
    for (const bool engineMode : {true, false}) {
        NewPlay(engineMode);
        Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BASE_ROLE::eBR_1BASE));
        Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BASE_ROLE::eBR_2BASE));
        Defense().ResetDefensePosition(&Attack());
        Defense().DefensePrepareByPitcherThrow(&Attack(), false);
        const std::string mode = engineMode ? "engine" : "action";
        // Neither the catcher nor the pitcher plays anything; the first baseman holds the runner.
        EXPECT_EQ(Motion(F(SR::eSR_CATCHER)), PMT::ePMT_C_WAIT) << mode;
        EXPECT_EQ(Motion(F(SR::eSR_PITCHER)), PMT::ePMT_P_START_WAIT) << mode;
        EXPECT_EQ(Call(F(SR::eSR_FBMAN), "DEFFBManDefencePosition_Wait"), "DEFFBManDefencePosition_Wait()") << mode;
        // Played on the body in engine mode, through a motion status of the brain in action mode.
        EXPECT_EQ(Motion(F(SR::eSR_SSMAN)), PMT::ePMT_DI_DEFENSE_READY) << mode;
        EXPECT_EQ(Motion(F(SR::eSR_LFMAN)), PMT::ePMT_DO_DEFENSE_WAIT) << mode;
    }
    // With nobody on, the first baseman gets ready like the other infielders.
    NewPlay(true);
    Defense().DefensePrepare(&Attack(), true);
    EXPECT_EQ(Motion(F(SR::eSR_FBMAN)), PMT::ePMT_DI_DEFENSE_READY);
    EXPECT_EQ(Motion(F(SR::eSR_RFMAN)), PMT::ePMT_DO_DEFENSE_WAIT);
    EXPECT_EQ(Call(F(SR::eSR_FBMAN), "DEFFBManDefencePosition_Wait"), "");

    Defense().DefenseEnd();
    EXPECT_EQ(Motion(F(SR::eSR_SBMAN)), PMT::ePMT_DI_DEFENSE_END);
    EXPECT_EQ(Motion(F(SR::eSR_CFMAN)), PMT::ePMT_DI_DEFENSE_END);
    EXPECT_NE(Motion(F(SR::eSR_CATCHER)), PMT::ePMT_DI_DEFENSE_END);
    EXPECT_NE(Motion(F(SR::eSR_PITCHER)), PMT::ePMT_DI_DEFENSE_END);
}

TEST_F(TBAETeamDefenceTest, ThePitchersPoses) {
    TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
    Defense().PitcherReady(&Attack());  // nobody on (a batter does not count)
    EXPECT_EQ(Motion(pitcher), PMT::ePMT_P_WAIT_1);
    Defense().PitcherStartReady(&Attack());
    EXPECT_EQ(Motion(pitcher), PMT::ePMT_P_START1);
    Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BASE_ROLE::eBR_3BASE));
    Defense().PitcherReady(&Attack());
    EXPECT_EQ(Motion(pitcher), PMT::ePMT_P_WAIT_2);
    Defense().PitcherStartReady(&Attack());
    EXPECT_EQ(Motion(pitcher), PMT::ePMT_P_START2);

    // After the throw a right-hander stands just left of the mound's middle, looking to the first
    // base side.
    Defense().PitcherThrowEndWait();
    EXPECT_EQ(Motion(pitcher), PMT::ePMT_P_THROW_END_WAIT);
    ExpectNear(pitcher.GetPosition(), Vector3(-0.2f, 0.4f, 16.8f), "right-hander");
    EXPECT_TRUE(Faces(pitcher, Vector3(5.68f, 0, 5.68f)));

    pitcher.SetPosition(Vector3(2, 0, 30));
    Defense().PitcherResetPosition();
    ExpectNear(pitcher.GetPosition(), Place(1), "back at his place");
    EXPECT_TRUE(Faces(pitcher, Vector3::zero()));
}

TEST_F(TBAETeamDefenceTest, TheWalksToAndFromTheDugout) {
    engine::Random::InitState(42);
    Defense().DefenseVisualInningChange2MyPosition();  // the home side takes the field from its dugout
    ExpectNear(F(SR::eSR_CATCHER).GetPosition(), kHomeDugout, "the catcher starts at the dugout");
    for (int i = 1; i < 9; ++i) {
        const Vector3 at = F(static_cast<SR>(i)).GetPosition();
        const float rate = Vector3::Distance(kHomeDugout, at) / Vector3::Distance(kHomeDugout, Place(i));
        EXPECT_GE(rate, 0.2f - 1e-4f) << i;
        EXPECT_LE(rate, 0.4f + 1e-4f) << i;
    }
    // Off the field: the outfielders start 10 % to 30 % of the way to the dugout, infielders from
    // where they are.
    Defense().ResetDefensePosition(&Attack());
    Defense().DefenseVisualInningChange2DugOut();
    ExpectNear(F(SR::eSR_SSMAN).GetPosition(), Place(5), "an infielder");
    for (SR role : {SR::eSR_LFMAN, SR::eSR_CFMAN, SR::eSR_RFMAN}) {
        const int i = static_cast<int>(role);
        const float rate = Vector3::Distance(Place(i), F(role).GetPosition()) / Vector3::Distance(Place(i), kHomeDugout);
        EXPECT_GE(rate, 0.1f - 1e-4f) << i;
        EXPECT_LE(rate, 0.3f + 1e-4f) << i;
    }
}

TEST_F(TBAETeamDefenceTest, LineupGetters) {
    EXPECT_EQ(Defense().GetDefenceLineup(SR::eSR_NONE), nullptr);
    EXPECT_EQ(Defense().GetDefenceLineup(static_cast<SR>(9)), nullptr);
    EXPECT_EQ(Defense().GetDefenceLineup(static_cast<DEFENSE_ROLE>(9)), nullptr);
    EXPECT_EQ(Defense().FindDefensePlayer(DEFENSE_ROLE::eDR_SSMAN), &F(SR::eSR_SSMAN));
    const std::vector<PlayerCard*> cards = Defense().GetCurrentDefenseLineup();
    ASSERT_EQ(cards.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cards[static_cast<size_t>(i)], F(static_cast<SR>(i)).PLAYER_CARD()) << i;
}

}  // namespace
}  // namespace ballpark::test
