// The command records against the play state: the attack command status built from the batting
// side's runners and applied to them (as the other client of a real-time match and the replay of a
// hit do), and the director's swing, runners, throw and formation.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/Binary.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "support/match/FieldPlayFixture.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;
using RT = RUNNER_TYPE;
using RS = RUNNER_STATE;
using LD = RUNNER_LEAD_DIST;
using ST = CP_SWING_TYPE;
using SR = CP_SWING_RESULT_TYPE;
using BR = BASE_ROLE;

// These tests move data between the command records and a live play state, in both directions. For
// the attack command, BuildCommandStatus reads runners and swing mode from the play,
// CopyCommandStatus turns them into seven bytes, and ReadCommandStatus with ApplyCommandStatus
// carries such bytes back onto the runners. The director tests skip the bytes: they fill an
// SIDirectorInfo, call ApplyByDirector and check the command as well as the attacking or fielding
// side it changed. The play is set up anew before each test, but cases inside one test share it,
// so a runner keeps what an earlier case gave him.
class CommandParamPlayTest : public test::FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
    }

    // A runner standing on his base, with an action brain that keeps his lead step.
    TBAEPlayer& OnBase(RT slot) {
        // Indexed by the slot number, while the base role is one lower: slot 1 gives eRRE_1B at
        // base role 0, slot 3 gives eRRE_3B at base role 2. The table has no entry past slot 3,
        // and slot 0 would ask for base role -1, so call this only with the three base slots.
        static constexpr RS kOn[] = {RS::eRRE_NONE, RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
        TBAEPlayer& r = Runner(slot, kOn[static_cast<int>(slot)], BasePos(static_cast<BR>(static_cast<int>(slot) - 1)));
        r.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        return r;
    }

    // Goes through the real writer, so a comparison covers the order and width of the fields as
    // well as their values.
    static Bytes StatusOf(const AttackCommandParam& command) {
        engine::BinaryWriter writer;
        command.CopyCommandStatus(writer);
        return writer.ToArray();
    }
    // Returns void because ASSERT_TRUE can only stand in a function that returns nothing. It only
    // fills the command; the play state changes when the test calls ApplyCommandStatus.
    static void Receive(AttackCommandParam& command, const Bytes& bytes) {
        engine::BinaryReader reader(bytes);
        ASSERT_TRUE(command.ReadCommandStatus(reader));
    }
};

TEST_F(CommandParamPlayTest, LeadBytesAreTheStepSizeForwardOrBackAndEmptyBasesGiveZero) {
    // Direction is lost in the byte: two steps forward and two steps back both become 2, and both
    // kinds of no lead become 0.
    const struct {
        LD lead;
        std::uint8_t byte;
    } cases[] = {{LD::eRLD_B_NONE, 0}, {LD::eRLD_F_1ST, 1}, {LD::eRLD_F_2ST, 2}, {LD::eRLD_F_3ST, 3},
                 {LD::eRLD_B_2ST, 2},  {LD::eRLD_B_1ST, 1}, {LD::eRLD_NONE, 0}};
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    TBAEPlayer& third = OnBase(RT::eRT_3ST_BASE);
    third.SetRunnerLead(LD::eRLD_F_3ST);
    // Only third base steals, which shows that the steal flags follow the three leads in base
    // order: the sixth byte is 1, the fourth and fifth stay 0.
    Runners().SetStealBaseOnOff(RT::eRT_3ST_BASE, true);
    Play().BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING);
    // Only the lead on first changes between cases. The new command in each pass holds nothing
    // from the one before, so the seven bytes come from the play state alone.
    for (const auto& c : cases) {
        first.SetRunnerLead(c.lead);
        AttackCommandParam command;
        command.BuildCommandStatus(Play());
        // Second base is empty: lead and steal 0.
        EXPECT_EQ(StatusOf(command), (Bytes{c.byte, 0, 3, 0, 0, 1, 3})) << static_cast<int>(c.lead);
    }
}

TEST_F(CommandParamPlayTest, TheOtherClientAppliesTheBytesToTheRunnersThereAndTheSwingMode) {
    // 1, 0, 0, 1, 0, 0, 2 with a runner on first only: he leads one step forward and steals, the
    // bytes of second and third have no runner to reach, and the batter is in the bunt mode.
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    AttackCommandParam command;
    // Bytes 1 to 3 are the leads of first, second and third, bytes 4 to 6 their steals, byte 7 the
    // swing mode. Second and third get nonzero leads (3 and 2) and steals on purpose: applying
    // them must neither fail nor create a runner.
    Receive(command, {1, 3, 2, 1, 1, 1, 2});
    command.ApplyCommandStatus(Play());
    EXPECT_EQ(first.GetRunnerLeadType(), LD::eRLD_F_1ST);
    EXPECT_TRUE(Runners().GetActiveStealBase(RT::eRT_1ST_BASE));
    EXPECT_FALSE(Attack().IsExistRunner(RT::eRT_2ST_BASE));
    EXPECT_FALSE(Attack().IsExistRunner(RT::eRT_3ST_BASE));
    EXPECT_EQ(Play().BSWING_MODE(), BATTER_SWING_MODE::eBST_BUNT_SWING);
}

// A round trip through two commands: eRLD_B_2ST is sent as 2, and 2 is read back as eRLD_F_2ST,
// since the receiver has no way to know the direction.
TEST_F(CommandParamPlayTest, ALeadTwoStepsBackArrivesAsTwoStepsForward) {
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    first.SetRunnerLead(LD::eRLD_B_2ST);
    AttackCommandParam sender;
    sender.BuildCommandStatus(Play());
    AttackCommandParam receiver;
    Receive(receiver, StatusOf(sender));
    // The lead is cleared after the bytes were taken and before they are applied, so the forward
    // lead found below can only have come from the receiver.
    first.SetRunnerLead(LD::eRLD_B_NONE);
    receiver.ApplyCommandStatus(Play());
    EXPECT_EQ(first.GetRunnerLeadType(), LD::eRLD_F_2ST);
    EXPECT_FALSE(Runners().GetActiveStealBase(RT::eRT_1ST_BASE));
}

// Lead bytes 0 to 3 are applied, higher ones are ignored. The steal byte works one way: 1 switches
// the steal on, but 0 does not switch it off, so a steal already set survives a command without
// one.
TEST_F(CommandParamPlayTest, ALeadByteAboveThreeLeavesTheLeadAndAZeroStealByteLeavesTheSteal) {
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    second.SetRunnerLead(LD::eRLD_B_1ST);
    Runners().SetStealBaseOnOff(RT::eRT_2ST_BASE, true);
    for (std::uint8_t lead : {std::uint8_t{4}, std::uint8_t{9}, std::uint8_t{255}}) {
        AttackCommandParam command;
        // The second byte is the lead of second base and the fifth its steal. The 0 in the fifth
        // place is what the steal check below relies on.
        Receive(command, {0, lead, 0, 0, 0, 0, 1});
        command.ApplyCommandStatus(Play());
        EXPECT_EQ(second.GetRunnerLeadType(), LD::eRLD_B_1ST) << static_cast<int>(lead);
        EXPECT_TRUE(Runners().GetActiveStealBase(RT::eRT_2ST_BASE));
    }
    // Lead byte 0 takes him back to no lead at all.
    AttackCommandParam command;
    // The runner still has eRLD_B_1ST from the loop, so the change to eRLD_B_NONE shows that a
    // lead byte of 0 is a real value, unlike a steal byte of 0.
    Receive(command, {0, 0, 0, 0, 0, 0, 1});
    command.ApplyCommandStatus(Play());
    EXPECT_EQ(second.GetRunnerLeadType(), LD::eRLD_B_NONE);
}

TEST_F(CommandParamPlayTest, TheDirectorsSwingTypeSetsTheSwingAndItsResult) {
    using DS = E_DSWING_TYPE;
    // The director's value is kept as an int so that the table can also hold 0 and 11, which lie
    // outside the named swing types.
    const struct {
        int director;
        ST type;
        SR result;
    } cases[] = {
        {static_cast<int>(DS::eDST_LOOKING), ST::eCST_LOOKING, SR::eCSRT_NONE},
        {static_cast<int>(DS::eDST_HIT), ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_HIT},
        {static_cast<int>(DS::eDST_HUTSWING), ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_MISS},
        {static_cast<int>(DS::eDST_1B_BUNT), ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_HIT},
        {static_cast<int>(DS::eDST_3B_BUNT), ST::eCST_BUNT_3B_SWING, SR::eCSRT_FORCE_HIT},
        {static_cast<int>(DS::eDST_BUNT_FAIL), ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_MISS},
        {static_cast<int>(DS::eDST_SUDDEN_BUNT), ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_HIT},
        {static_cast<int>(DS::eDST_SUDDEN_BUNT_FAIL), ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_MISS},
        {static_cast<int>(DS::eDST_FAKE_BUNT), ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_HIT},
        {static_cast<int>(DS::eDST_FAKE_BUNT_HUTSWING), ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_MISS},
        // Outside 1 to 10: the swing stays as it was.
        {0, ST::eCST_PULL_SWING, SR::eCSRT_FORCE_HIT_TBL},
        {11, ST::eCST_PULL_SWING, SR::eCSRT_FORCE_HIT_TBL},
    };
    for (const auto& c : cases) {
        AttackCommandParam command;
        // Seeded with a type and a result that none of the ten valid director values produces. A
        // row that expects this pair therefore proves the command was left alone, and the other
        // rows prove it was overwritten.
        command.SWING_TYPE(ST::eCST_PULL_SWING);
        command.SWING_RESULT(SR::eCSRT_FORCE_HIT_TBL);
        SIDirectorInfo info;
        info.m_eSwingType = static_cast<DS>(c.director);
        info.m_fLHValue = 12.0f;
        info.m_fLRValue = -3.0f;
        info.m_fHitForce = 88.0f;
        command.ApplyByDirector(Play(), info);
        EXPECT_EQ(command.SWING_TYPE(), c.type) << c.director;
        EXPECT_EQ(command.SWING_RESULT(), c.result) << c.director;
        // These three are copied whatever the swing type is, so they are also expected for 0 and
        // 11, where type and result stay. The comparison is exact because the values pass through
        // unchanged.
        EXPECT_EQ(command.LHVALUE(), 12.0f);
        EXPECT_EQ(command.LRVALUE(), -3.0f);
        EXPECT_EQ(command.HIT_FORCE(), 88.0f);
    }
}

// The test puts nobody on base itself: ApplyByDirector creates the runners. eDST_STEAL gives both
// a runner and a steal flag, eDST_EXIST a runner alone, and eDRT_NONE neither.
TEST_F(CommandParamPlayTest, TheDirectorsRunnersTakeTheirBasesAndAStealerHisStealFlag) {
    SIDirectorInfo info;
    info.m_e1BRunnerType = E_DRUNNER_TYPE::eDRT_NONE;
    info.m_e2BRunnerType = E_DRUNNER_TYPE::eDST_STEAL;
    info.m_e3BRunnerType = E_DRUNNER_TYPE::eDST_EXIST;
    AttackCommandParam command;
    command.ApplyByDirector(Play(), info);
    EXPECT_FALSE(Attack().IsExistRunner(RT::eRT_1ST_BASE));
    EXPECT_TRUE(Attack().IsExistRunner(RT::eRT_2ST_BASE));
    EXPECT_TRUE(Attack().IsExistRunner(RT::eRT_3ST_BASE));
    // The steal flags are read from the command by base role, whereas the runners above are looked
    // up on the attacking side by runner slot.
    EXPECT_FALSE(command.GetStealStatus(BR::eBR_1BASE));
    EXPECT_TRUE(command.GetStealStatus(BR::eBR_2BASE));
    EXPECT_FALSE(command.GetStealStatus(BR::eBR_3BASE));
}

TEST_F(CommandParamPlayTest, TheDirectorsThrowAndFormationReachTheFieldingSide) {
    using DP = E_DPITCHER_THROW_TYPE;
    using TT = E_DCP_THROW_TYPE;
    // Automatic, strike and ball all end as eDTT_NORMAL; the remaining named types each have a
    // throw type of their own. The int allows the row with 9.
    const struct {
        int director;
        TT throwType;
    } cases[] = {
        {static_cast<int>(DP::eDPT_AUTO), TT::eDTT_NORMAL},          {static_cast<int>(DP::eDST_STRIKE), TT::eDTT_NORMAL},
        {static_cast<int>(DP::eDST_BALL), TT::eDTT_NORMAL},          {static_cast<int>(DP::eDST_DEADBALL), TT::eDDT_HIT_BY_PITCH},
        {static_cast<int>(DP::eDST_ITN4BALL), TT::eDDT_ITN_4BALL},   {static_cast<int>(DP::eDST_POUT), TT::eDDT_PITCH_OUT},
        {static_cast<int>(DP::eDST_PICKOFF_1B), TT::eDTT_PICKOFF_1B}, {static_cast<int>(DP::eDST_PICKOFF_2B), TT::eDTT_PICKOFF_2B},
        {static_cast<int>(DP::eDST_PICKOFF_3B), TT::eDTT_PICKOFF_3B},
        {9, TT::eDDT_PITCH_OUT},  // above 8: the throw type stays
    };
    for (const auto& c : cases) {
        DefenceCommandParam command;
        command.SetDCPThrowType(TT::eDDT_PITCH_OUT);
        SIDirectorInfo info;
        info.m_ePThrowType = static_cast<DP>(c.director);
        info.m_eLThrowCourse = E_DCPTHROW_COURSE::eDC_LD;
        info.m_eRThrowCourse = E_DCPTHROW_COURSE::eDC_RU;
        info.m_eBallType = E_DCP_BALL_TYPE::eDBT_CURVEBALL;
        info.m_eFormation = E_DFORMATION::eDF_LEFT;
        command.ApplyByDirector(Play(), info);
        EXPECT_EQ(command.GetDCPThrowType(), c.throwType) << c.director;
        EXPECT_EQ(command.VS_LBATTER_COURSE(), E_DCPTHROW_COURSE::eDC_LD);
        EXPECT_EQ(command.VS_RBATTER_COURSE(), E_DCPTHROW_COURSE::eDC_RU);
        EXPECT_EQ(command.BALL_TYPE(), E_DCP_BALL_TYPE::eDBT_CURVEBALL);
        EXPECT_EQ(command.FORMATION(), E_DFORMATION::eDF_LEFT);
        // The formation is stored twice, as an enum in the command and as an unsigned number on
        // the fielding side, and the two have to agree.
        EXPECT_EQ(Defense().FORMATION(), static_cast<uint32_t>(E_DFORMATION::eDF_LEFT));
    }
    // Formation 0 is the normal one.
    DefenceCommandParam command;
    SIDirectorInfo info;
    // The cast makes a value of 0, which ApplyByDirector replaces with eDF_NORMAL before it stores
    // it, so the fielding side ends with 100001 and not with 0.
    info.m_eFormation = static_cast<E_DFORMATION>(0);
    command.ApplyByDirector(Play(), info);
    EXPECT_EQ(command.FORMATION(), E_DFORMATION::eDF_NORMAL);
    EXPECT_EQ(Defense().FORMATION(), 100001u);

    // Run on a command that has already been applied, so it checks that Initialize brings a used
    // command back to its defaults.
    command.Initialize();
    EXPECT_EQ(command.GetDCPThrowType(), TT::eDTT_NORMAL);
    EXPECT_EQ(command.VS_LBATTER_COURSE(), E_DCPTHROW_COURSE::eDC_C);
    EXPECT_EQ(command.VS_RBATTER_COURSE(), E_DCPTHROW_COURSE::eDC_C);
    EXPECT_EQ(command.BALL_TYPE(), E_DCP_BALL_TYPE::eDBT_AUTO);
}

}  // namespace
}  // namespace ballpark
