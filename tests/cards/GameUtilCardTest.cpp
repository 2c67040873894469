// The card swap rule against the league's pitcher rotation.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "cards/GameUtilCard.h"
#include "cards/PlayerCard.h"
#include "data/LeagueManager.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {
namespace {

// The league manager is global, so it is released both before and after a test. The last test
// depends on this: it expects a logic_error because no league manager is installed.
class GameUtilCardTest : public testing::Test {
protected:
    void SetUp() override { R27_GLOBAL::Release(); }
    void TearDown() override { R27_GLOBAL::Release(); }
};

TEST_F(GameUtilCardTest, SwapRuleFollowsTheRotation) {
    auto league = std::make_unique<LeagueManager>();
    // The rotation has to be set before the move, since the local pointer is null afterwards.
    league->PITCHER_ROT(1);
    R27_GLOBAL::LEAGUE_MANAGER(std::move(league));
    // For a starting pitcher the batting order serves as the rotation slot, which is what the turn
    // distance is taken from.
    auto starter = [](int slot, int rest) {
        auto card = std::make_unique<PlayerCard>();
        card->CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
        card->BATTING_ORDER(slot);
        card->REST_COUNT(static_cast<std::uint8_t>(rest));
        return card;
    };
    auto bench = [](int rest) {
        auto card = std::make_unique<PlayerCard>();
        card->CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_INVEN);
        card->REST_COUNT(static_cast<std::uint8_t>(rest));
        return card;
    };
    // Current rotation index 1: slot 1 pitches now (distance 0), slot 2 next (1), slot 0 after (2).
    struct Case {
        const char* what;
        std::unique_ptr<PlayerCard> a, b;
        bool expected;
    };
    std::vector<Case> cases;
    cases.push_back({"two rested starters", starter(2, 0), starter(0, 0), true});
    // The incoming card rests 2 turns but slot 2 comes up in 1, so it would still be resting:
    // refused. In slot 0, whose distance is 2, the same rest just fits.
    cases.push_back({"resting card into the next slot", starter(2, 0), bench(2), false});
    cases.push_back({"resting card into the slot after next", starter(0, 0), bench(2), true});
    cases.push_back({"resting card into the current slot", starter(1, 0), bench(1), false});
    // The bench card is now the first argument, so the rule has to find the starter on either
    // side. A rest of 1 against a distance of 1 is allowed.
    cases.push_back({"bench card taking the next slot, resting one turn", bench(1), starter(2, 0), true});
    cases.push_back({"bench card taking the current slot, resting one turn", bench(1), starter(1, 0), false});
    // With no starter involved there is no turn to meet, and a rest of 5 does not matter.
    cases.push_back({"two bench cards", bench(5), bench(5), true});
    for (Case& c : cases) EXPECT_EQ(GameUtilCard::IsChangeCard(c.a.get(), c.b.get()), c.expected) << c.what;
    PlayerCard card;
    EXPECT_FALSE(GameUtilCard::IsChangeCard(&card, nullptr));
    EXPECT_FALSE(GameUtilCard::IsChangeCard(nullptr, &card));
    // A card trades with itself, which the broken starter below also relies on.
    EXPECT_TRUE(GameUtilCard::IsChangeCard(&card, &card));
}

// A rotation slot outside 0-2 (a broken notice) has no turn: such a starter trades with nothing but
// itself, and the count never loops.
TEST_F(GameUtilCardTest, ARotationSlotOutsideTheCycleIsNotSwappable) {
    auto league = std::make_unique<LeagueManager>();
    league->PITCHER_ROT(2);
    R27_GLOBAL::LEAGUE_MANAGER(std::move(league));
    // The count wraps: from rotation index 2 the turns go 2, 0, 1, giving distances 0, 1 and 2.
    EXPECT_EQ(GameUtilCard::TurnDistance(2), 0);
    EXPECT_EQ(GameUtilCard::TurnDistance(0), 1);
    EXPECT_EQ(GameUtilCard::TurnDistance(1), 2);
    EXPECT_EQ(GameUtilCard::TurnDistance(3), -1);
    EXPECT_EQ(GameUtilCard::TurnDistance(-1), -1);
    PlayerCard broken, bench;
    broken.CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
    broken.BATTING_ORDER(7);
    bench.CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_INVEN);
    EXPECT_FALSE(GameUtilCard::IsChangeCard(&broken, &bench));
    EXPECT_FALSE(GameUtilCard::IsChangeCard(&bench, &broken));
    EXPECT_TRUE(GameUtilCard::IsChangeCard(&broken, &broken));
    // Now the current index is the one outside the cycle, so even the valid slot 0 has no distance
    // and a proper starter cannot trade.
    R27_GLOBAL::LEAGUE_MANAGER()->PITCHER_ROT(9);
    PlayerCard starter;
    starter.CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
    EXPECT_EQ(GameUtilCard::TurnDistance(0), -1);
    EXPECT_FALSE(GameUtilCard::IsChangeCard(&starter, &bench));
}

TEST_F(GameUtilCardTest, AStarterNeedsTheRotationAndOtherCardsDoNot) {
    PlayerCard pitcher, other;
    pitcher.CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
    // The distance is needed for a starter, and reading it without a league manager throws instead
    // of returning false.
    EXPECT_THROW(GameUtilCard::IsChangeCard(&pitcher, &other), std::logic_error);
    EXPECT_TRUE(GameUtilCard::IsChangeCard(&other, &other));
}

}  // namespace
}  // namespace ballpark
