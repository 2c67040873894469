// Substitutions during a match: pinch hitters and runners while the team bats, fielders and pitchers
// while it fields, the substitute list, the refusals that change nothing, and a new fielder's
// walk-on from the dugout.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/physics/BBAttachBall.h"
#include "match/players/TBAE3DObject.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using CPT = CHANGED_PLAYER_TYPE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

// The fixture line-up: batting place i holds card 1101 + i; places 0 to 7 field (catcher, first,
// second, third, shortstop, left, centre, right), place 8 is the designated hitter. Pitchers 1201
// to 1203; 1202 starts, 1203 waits on the bench.
constexpr uint32_t kThirdBaseman = 1104;
// Batting places count from 0, so a place plus 1101 gives its card: 3 + 1101 = 1104 here and 6 +
// 1101 = 1107 below. Change a card and its place together.
constexpr int kThirdBasemanPlace = 3;
constexpr uint32_t kCentreFielder = 1107;
constexpr int kCentreFielderPlace = 6;
constexpr uint32_t kDesignatedHitter = 1109;
// This one card enters as hitter, runner and fielder in the tests below. It has to stay out of the
// starting line-ups, because an entering player who is already in the line-up is refused.
constexpr uint32_t kBench = 1203;

// A rendered body that remembers the pitcher's hand it was built against.
class HandBody : public TBAE3DObject {
public:
    // The hand is noted before the base class builds, so it is recorded even if that build returns
    // false. The base result is passed on unchanged.
    bool BuildPlayerBasic(TBAEPlayer* tPlayer, PITCHER_HAND ePPHand) override {
        builtHand = ePPHand;
        return TBAE3DObject::BuildPlayerBasic(tPlayer, ePPHand);
    }
    // Holds ePH_MAX until a build replaces it, so a body that was not built shows up when the hand
    // is compared.
    PITCHER_HAND builtHand = PITCHER_HAND::ePH_MAX;
};

class TBAETeamChangePlayerTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        // Passing false puts the play in action mode, without the timeline. The base SetUp has to
        // run first.
        NewPlay(false);
    }
    // Returns 0 for a missing player or a player without a card. No fixture card has that id, so a
    // failed lookup ends as a mismatch in the expectation instead of a null dereference.
    uint32_t Card(const TBAEPlayer* p) const { return p && p->PLAYER_CARD() ? p->PLAYER_CARD()->TBL_CARD_ID() : 0; }
    // The away side's batter of a place steps in.
    TBAEPlayer& BatterUp(int place) {
        // CreateBatter moves on to the next place before it makes the batter, so the order is set
        // one short: for place 3 it is set to 2, and card 1104 steps in.
        Attack().BATTING_ORDER(place - 1);
        Attack().CreateBatter(&Defense());
        return *Attack().CURR_BATTER();
    }
    // Takes a snapshot of the nine entity pointers, from the batting or the fielding list. Two
    // equal snapshots mean the same objects in the same slots, which is stricter than equal card
    // ids.
    std::vector<const TBAEPlayer*> Lineup(const TBAETeam& team, bool batting) const {
        std::vector<const TBAEPlayer*> list;
        for (int i = 0; i < 9; ++i)
            list.push_back(batting ? team.GetBatterLineup(i) : team.GetDefenceLineup(static_cast<DEFENSE_ROLE>(i)));
        return list;
    }
};

TEST_F(TBAETeamChangePlayerTest, APinchHitterTakesTheBattersPlaceAndLaterHisBase) {
    // The count is in half innings from 0, with even numbers for the top half: 2 is the top of the
    // second and 3, used further down, is its bottom half.
    Play().SetCurrInning(2);  // the top of the second
    TBAEPlayer& batter = BatterUp(kThirdBasemanPlace);
    const TBAEPlayer* oldFielder = Attack().GetDefenceLineup(DEFENSE_ROLE::eDR_TBMAN);
    ASSERT_EQ(Card(oldFielder), kThirdBaseman);
    // Fetched before the change, since afterwards neither line-up leads to this card any more, and
    // the checks below still read its batting order and end inning.
    PlayerCard* leaving = batter.PLAYER_CARD();

    ASSERT_TRUE(Attack().ChangePlayer(kThirdBaseman, kBench));
    TBAEPlayer* pinch = Attack().GetBatterLineup(kThirdBasemanPlace);
    EXPECT_EQ(Card(pinch), kBench);
    // Compares addresses only. After the change nothing in this test reads through the batter
    // reference.
    EXPECT_NE(pinch, &batter);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), pinch);
    EXPECT_EQ(pinch->PLAYER_ROLE(), SR::eSR_BATTER);
    EXPECT_EQ(Attack().CHECK_CHANGE_PLAYER(), CPT::eCPT_BATTER);
    EXPECT_EQ(ScoreBoardChangeType(Attack().CHECK_CHANGE_PLAYER()), CHANGE_PLAYER_TYPE::E_BATTER);
    EXPECT_EQ(pinch->PLAYER_CARD()->OPPONENT_PITCHER_TBLID(), Card(Defense().CURR_PITCHER()));
    EXPECT_EQ(pinch->PLAYER_CARD()->BATTING_ORDER(), leaving->BATTING_ORDER());
    // His twin holds the third baseman's fielding slot; both old entities are gone.
    const TBAEPlayer* twin = Attack().GetDefenceLineup(DEFENSE_ROLE::eDR_TBMAN);
    EXPECT_EQ(Card(twin), kBench);
    EXPECT_NE(twin, pinch);
    EXPECT_EQ(Attack().FindBatterLineUp(kThirdBaseman), nullptr);
    EXPECT_EQ(Attack().FindDefenseLineUp(kThirdBaseman), nullptr);
    // The bookkeeping the score board, the snapshot and the records read.
    EXPECT_EQ(Attack().GetChangedSubPlayerList(), std::vector<uint32_t>{kBench});
    EXPECT_EQ(Attack().PREV_CHANGE_PLAYER().TBL_CARD_ID(), kThirdBaseman);
    EXPECT_EQ(Attack().NEW_CHANGE_PLAYER().TBL_CARD_ID(), kBench);
    EXPECT_EQ(leaving->PITCHER_END_INNING(), 2);
    EXPECT_EQ(pinch->PLAYER_CARD()->PITCHER_START_INNING(), 2);

    // In the bottom half his side fields, and he plays third base.
    SetUpHalfInning(Play(), 3);
    // The sides have swapped, so the team that was batting is now reached through DEFENSE_TEAM().
    TBAEPlayer* fielder = Play().DEFENSE_TEAM()->GetDefenceLineup(DEFENSE_ROLE::eDR_TBMAN);
    EXPECT_EQ(Card(fielder), kBench);
    EXPECT_EQ(fielder->PLAYER_CARD()->DEFENSE_POSITION(), DEF_POSITION::ePDP_3STBASE);
}

TEST_F(TBAETeamChangePlayerTest, APinchHitterForTheDesignatedHitterChangesOnlyTheBattingLineUp) {
    BatterUp(8);
    // The designated hitter holds no fielding slot, so this snapshot must match pointer for
    // pointer after the change.
    const std::vector<const TBAEPlayer*> fielders = Lineup(Attack(), false);
    ASSERT_TRUE(Attack().ChangePlayer(kDesignatedHitter, kBench));
    EXPECT_EQ(Card(Attack().GetBatterLineup(8)), kBench);
    EXPECT_EQ(Lineup(Attack(), false), fielders);
    EXPECT_EQ(Attack().FindDefenseLineUp(kBench), nullptr);
}

TEST_F(TBAETeamChangePlayerTest, APitcherChangeLeavesTheBattingLineUpAsItWas) {
    BatterUp(kThirdBasemanPlace);
    Defense().TOTAL_SCORE(3);  // a three-run lead, bases empty: the newcomer can save it in 3 outs
    const uint32_t starter = Card(Defense().CURR_PITCHER());
    // Picks a pitcher who is not the starter: with 1202 starting this gives 1203, and 1201 is used
    // only if 1203 starts.
    const uint32_t bench = starter == 1203 ? 1201 : 1203;
    const std::vector<const TBAEPlayer*> batters = Lineup(Defense(), true);
    ASSERT_TRUE(Defense().ChangePlayer(starter, bench));
    TBAEPlayer* pitcher = Defense().CURR_PITCHER();
    EXPECT_EQ(Card(pitcher), bench);
    EXPECT_EQ(pitcher->PLAYER_ROLE(), SR::eSR_PITCHER);
    // The pitcher has no batting place, as the designated hitter fills the ninth, so not even one
    // batting entity may be rebuilt.
    EXPECT_EQ(Lineup(Defense(), true), batters);
    EXPECT_EQ(Defense().CHECK_CHANGE_PLAYER(), CPT::eCPT_PITCHER2);
    EXPECT_EQ(ScoreBoardChangeType(CPT::eCPT_PITCHER2), CHANGE_PLAYER_TYPE::E_PITCHER);
    const BBAttachBall* ball = R27_GLOBAL::PS_BALLMAMANAGER()->ATTACH_BALL();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->AttachedPlayer(), pitcher);
    EXPECT_EQ(Attack().CURR_BATTER()->PLAYER_CARD()->OPPONENT_PITCHER_TBLID(), bench);
    EXPECT_EQ(pitcher->PLAYER_CARD()->PITCHER_SAVE_CONDITION_OUT_COUNT(), 3);
    EXPECT_EQ(Defense().GetChangedSubPlayerList(), std::vector<uint32_t>{bench});
}

TEST_F(TBAETeamChangePlayerTest, ANewCentreFielderAlsoTakesHisBattingPlace) {
    const TBAEPlayer* oldBatter = Defense().GetBatterLineup(kCentreFielderPlace);
    ASSERT_EQ(Card(oldBatter), kCentreFielder);
    ASSERT_TRUE(Defense().ChangePlayer(kCentreFielder, kBench));
    EXPECT_EQ(Defense().CHECK_CHANGE_PLAYER(), CPT::eCPT_DEFENCE_CF);
    // Pins the number itself, so adding or moving an enumerator ahead of this one fails here.
    EXPECT_EQ(static_cast<int>(CPT::eCPT_DEFENCE_CF), 13);
    const TBAEPlayer* fielder = Defense().GetDefenceLineup(DEFENSE_ROLE::eDR_CFMAN);
    const TBAEPlayer* batter = Defense().GetBatterLineup(kCentreFielderPlace);
    EXPECT_EQ(Card(fielder), kBench);
    EXPECT_EQ(fielder->PLAYER_ROLE(), SR::eSR_CFMAN);
    EXPECT_EQ(Card(batter), kBench);
    EXPECT_NE(batter, fielder);
    EXPECT_EQ(Defense().FindBatterLineUp(kCentreFielder), nullptr);
    EXPECT_EQ(ScoreBoardChangeType(CPT::eCPT_DEFENCE_CF), CHANGE_PLAYER_TYPE::E_DEFENDER);
}

TEST_F(TBAETeamChangePlayerTest, APinchRunnerTakesTheBase) {
    // A runner is taken from the place before the current order: 2 - 1 = 1, which is card 1101 + 1
    // = 1102. CreateBatter goes the other way and takes the place after it.
    Attack().BATTING_ORDER(2);
    Attack().CreateAndAddRunner(SR::eSR_2ST_RUNNER);  // the batter of place 1 (first baseman 1102)
    ASSERT_EQ(Card(Runners().GetRunner(RT::eRT_2ST_BASE)), 1102u);
    ASSERT_TRUE(Attack().ChangePlayer(1102, kBench));
    TBAEPlayer* runner = Runners().GetRunner(RT::eRT_2ST_BASE);
    EXPECT_EQ(Card(runner), kBench);
    EXPECT_EQ(runner->PLAYER_ROLE(), SR::eSR_2ST_RUNNER);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), runner);
    EXPECT_EQ(Attack().CHECK_CHANGE_PLAYER(), CPT::eCPT_RUNNER_2B);
    EXPECT_EQ(ScoreBoardChangeType(CPT::eCPT_RUNNER_2B), CHANGE_PLAYER_TYPE::E_RUNNER);
}

TEST_F(TBAETeamChangePlayerTest, APinchHittersBodyFacesThePitchersHand) {
    BatterUp(kThirdBasemanPlace);
    TBAECache& pool = *R27_GLOBAL::TBAE_CACHE();
    auto body = std::make_unique<HandBody>();
    // Ownership of the body moves into the pool below, so this reference is what the test keeps to
    // inspect it.
    HandBody& made = *body;
    while (pool.GetCacheSize(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT) > 0) pool.PopTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT);
    // The pool has just been emptied, so the pinch hitter can only be handed this body.
    pool.PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT, std::move(body));
    ASSERT_TRUE(Attack().ChangePlayer(kThirdBaseman, kBench));
    EXPECT_EQ(Attack().CURR_BATTER()->POBJECT(), &made);
    EXPECT_EQ(made.builtHand, Defense().PITCHER_HAND());
}

TEST_F(TBAETeamChangePlayerTest, ARefusedChangeWritesNothing) {
    TBAEPlayer& batter = BatterUp(kThirdBasemanPlace);
    // Cleared to 0 so that an end inning written by a refused change would be noticed.
    batter.PLAYER_CARD()->PITCHER_END_INNING(0);
    Play().SetCurrInning(4);
    const std::vector<const TBAEPlayer*> batters = Lineup(Attack(), true);
    struct Case {
        const char* what;
        uint32_t out, in;
    };
    // The cases share one match state and run in turn, which works only because each refusal
    // leaves that state untouched.
    const Case cases[] = {{"an unknown leaving card", 999001, kBench},
                          {"an unknown entering card", kThirdBaseman, 999002},
                          {"an entering player already in the line-up", kThirdBaseman, kCentreFielder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Attack().ChangePlayer(c.out, c.in));
        EXPECT_EQ(Lineup(Attack(), true), batters);
        EXPECT_TRUE(Attack().GetChangedSubPlayerList().empty());
        EXPECT_EQ(batter.PLAYER_CARD()->PITCHER_END_INNING(), 0);
        EXPECT_EQ(Attack().CHECK_CHANGE_PLAYER(), CPT::eCPT_NONE);
    }
}

TEST_F(TBAETeamChangePlayerTest, TheSubstituteListKeepsOnlyRealIdsInOrder) {
    // Zero and negative ids are dropped and the rest keep their order. A positive id is enough:
    // 1200 and 77 stay although neither is a fixture card. A later substitution is added at the
    // end.
    Attack().SetChangedSubPlayerList({0, 1200, -5, 77});
    EXPECT_EQ(Attack().GetChangedSubPlayerList(), (std::vector<uint32_t>{1200, 77}));
    BatterUp(kThirdBasemanPlace);
    ASSERT_TRUE(Attack().ChangePlayer(kThirdBaseman, kBench));
    EXPECT_EQ(Attack().GetChangedSubPlayerList(), (std::vector<uint32_t>{1200, 77, kBench}));
}

TEST_F(TBAETeamChangePlayerTest, ANewFielderWalksOnFromHisSidesDugout) {
    const Vector3 dugout(25.0f, 0.0f, -5.0f);  // the first-base dugout: the home side fields
    positions.m_PositionList[static_cast<int>(OBJECT_POSITION::eOP_DUGOUT_1ST)] = dugout;
    TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
    const Vector3 mound = pitcher.GetPosition();
    // Index 1 is the pitcher, who stays on the mound and receives no movement call.
    Defense().ActionDefenderChange(1);
    EXPECT_EQ(pitcher.GetPosition(), mound);
    EXPECT_TRUE(Calls(pitcher).empty());

    TBAEPlayer& centre = F(SR::eSR_CFMAN);
    // Fielding index 7 is centre field, one more than his batting place 6, because the pitcher has
    // a fielding slot but no batting place.
    const Vector3 place = Defense().GetDefencePosition(7);
    Defense().ActionDefenderChange(7);
    // He starts 70 % of the way from the dugout to his place and covers the rest at a slow run.
    EXPECT_EQ(centre.GetPosition(), dugout + (place - dugout) * 0.7f);
    EXPECT_EQ(Call(centre, "DefenderSlowRun"), "DefenderSlowRun(" + V(place) + ")");

    TBAEPlayer& catcher = F(SR::eSR_CATCHER);
    Defense().ActionDefenderChange(0);
    // The catcher follows a different rule: he starts at 0.7 of the dugout position, (17.5, 0,
    // -3.5), only 30 % of the way to home. The fielders' formula would put him at (7.5, 0, -1.5).
    EXPECT_EQ(catcher.GetPosition(), dugout * 0.7f);
    EXPECT_EQ(Call(catcher, "DefenderWalk"), "DefenderWalk(" + V(Vector3::zero()) + ")");
}

}  // namespace
}  // namespace ballpark::test
