// Skill effects in play: which players an effect aimed at others reaches by its target type, the
// list of effects kept between the checks of a pitch, and what the cards' skill conditions read of
// the play state.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/CardPlayState.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark {
namespace {

using T = SKILL_TARGET_TYPE;
using RT = RUNNER_TYPE;
using RS = RUNNER_STATE;
using SR = SIPLAYER_ROLE;

class TBAEPlayInfoSkillTest : public test::FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        Attack().NextBatter();  // the lead-off man comes up
    }
    // A runner on his base carrying a card of his own.
    PlayerCard* RunnerWithCard(RT slot, RS state, int batter) {
        TBAEPlayer& r = Runner(slot, state, BasePos(static_cast<BASE_ROLE>(static_cast<int>(slot) - 1)));
        const PlayerCard* card = Attack().GetBatterLineup(batter)->PLAYER_CARD();
        EXPECT_TRUE(r.TBD_PLAYER()->CreatePlayer(card->TBL_CARD_ID(), DEF_POSITION::ePDP_NONE, card));
        return r.PLAYER_CARD();
    }
    PlayerCard* Fielder(SR role) { return F(role).PLAYER_CARD(); }
    std::vector<PlayerCard*> Fielders(std::initializer_list<SR> roles) {
        std::vector<PlayerCard*> cards;
        for (SR role : roles) cards.push_back(Fielder(role));
        return cards;
    }
    std::vector<PlayerCard*> Targets(T type) { return Play().SkillEffectTargets(type); }
};

TEST_F(TBAEPlayInfoSkillTest, EachTargetTypeReachesItsPlayers) {
    PlayerCard* first = RunnerWithCard(RT::eRT_1ST_BASE, RS::eRRE_1B, 1);
    PlayerCard* third = RunnerWithCard(RT::eRT_3ST_BASE, RS::eRRE_3B, 2);  // second base is empty
    PlayerCard* batter = Attack().CURR_BATTER()->PLAYER_CARD();
    ASSERT_NE(batter, nullptr);
    const std::vector<PlayerCard*> all = Fielders({SR::eSR_CATCHER, SR::eSR_PITCHER, SR::eSR_FBMAN, SR::eSR_SBMAN,
                                                   SR::eSR_TBMAN, SR::eSR_SSMAN, SR::eSR_LFMAN, SR::eSR_CFMAN,
                                                   SR::eSR_RFMAN});
    // Every card the fixture gives is a separate one.
    EXPECT_EQ(std::set<PlayerCard*>(all.begin(), all.end()).size(), 9u);

    for (int role = 0; role <= 8; ++role) {
        const auto type = static_cast<T>(static_cast<int>(T::E_CATCHER) + role);
        EXPECT_EQ(Targets(type), std::vector<PlayerCard*>{all[static_cast<size_t>(role)]}) << role;
    }
    EXPECT_EQ(Targets(T::E_BATTER), std::vector<PlayerCard*>{batter});
    EXPECT_EQ(Targets(T::E_1ST_RUNNER), std::vector<PlayerCard*>{first});
    EXPECT_EQ(Targets(T::E_2ST_RUNNER), std::vector<PlayerCard*>{});
    EXPECT_EQ(Targets(T::E_3ST_RUNNER), std::vector<PlayerCard*>{third});
    EXPECT_EQ(Targets(T::E_INFIELDER), Fielders({SR::eSR_FBMAN, SR::eSR_SBMAN, SR::eSR_TBMAN, SR::eSR_SSMAN}));
    EXPECT_EQ(Targets(T::E_OUTFIELDER), Fielders({SR::eSR_LFMAN, SR::eSR_CFMAN, SR::eSR_RFMAN}));
    EXPECT_EQ(Targets(T::E_RUNNER_ALL), (std::vector<PlayerCard*>{first, third}));
    EXPECT_EQ(Targets(T::E_DEFENDER_ALL), all);
    EXPECT_EQ(Targets(T::E_ATTACKER_ALL), (std::vector<PlayerCard*>{batter, first, third}));
    EXPECT_EQ(Targets(T::E_MINE), std::vector<PlayerCard*>{});
    EXPECT_EQ(Targets(static_cast<T>(0)), std::vector<PlayerCard*>{});
    EXPECT_EQ(Targets(static_cast<T>(20)), std::vector<PlayerCard*>{});
}

TEST_F(TBAEPlayInfoSkillTest, TheCardsViewReadsTheBattingTeamAndTheSettingsAndIsNeutralWithoutThem) {
    RunnerWithCard(RT::eRT_2ST_BASE, RS::eRRE_2B, 1);
    Attack().TOTAL_SCORE(2);
    Defense().TOTAL_SCORE(5);
    MATCH_INFO* const before = Play().MATCH_INFO();
    MATCH_INFO settings;
    settings.m_PlayInningCount = 7;
    Play().SetMatchInfo(&settings);
    const CardPlayState& view = Play();
    EXPECT_EQ(view.AttackScore(), 2);
    EXPECT_EQ(view.DefenseScore(), 5);
    EXPECT_TRUE(view.IsExistRunner(RT::eRT_2ST_BASE));
    EXPECT_FALSE(view.IsExistRunner(RT::eRT_3ST_BASE));
    EXPECT_EQ(view.RunnerCountExceptBatter(), 1);
    EXPECT_FALSE(view.IsActiveStealBase());
    Runners().IS_ACTIVE_STEALBASE(true);
    EXPECT_TRUE(view.IsActiveStealBase());
    EXPECT_EQ(view.PlayInningCount(), 7);
    Play().SetMatchInfo(before);

    // A play state whose teams are not in play: no runs, no runners, no settings.
    const TBAEPlayInfo fresh;
    const CardPlayState& none = fresh;
    EXPECT_EQ(none.AttackScore(), 0);
    EXPECT_EQ(none.DefenseScore(), 0);
    EXPECT_FALSE(none.IsExistRunner(RT::eRT_BATTER));
    EXPECT_EQ(none.RunnerCountExceptBatter(), 0);
    EXPECT_FALSE(none.IsActiveStealBase());
    EXPECT_EQ(none.PlayInningCount(), 0);
}

TEST_F(TBAEPlayInfoSkillTest, ACheckThatClearsStartsAFreshListAndOneThatDoesNotKeepsTheEarlierEffects) {
    // The fixture's cards have no skills, so a check fires none of its own.
    Play().AddSkillEffect({T::E_INFIELDER, 501});
    Play().AddSkillEffect({T::E_2ST_RUNNER, 502});
    Play().CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE::E_AFTERPITCHING, false);
    ASSERT_EQ(Play().SKILL_EFFECT_LIST().size(), 2u);
    EXPECT_EQ(Play().SKILL_EFFECT_LIST()[0].m_SkillEffectID, 501u);
    EXPECT_EQ(Play().SKILL_EFFECT_LIST()[1].m_TargetType, T::E_2ST_RUNNER);
    Play().CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE::E_DEFAULT, true);
    EXPECT_TRUE(Play().SKILL_EFFECT_LIST().empty());
}

}  // namespace
}  // namespace ballpark
