// The card collection: building the views in server order, insertion order of the map, swaps and
// line-up changes, position checks, sorted inventory lists, the automatic line-up, team values and
// the daily card, and the player cards of team 1 built from the player-base table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CardFixture.h"
#include "cards/PlayerCardManager.h"
#include "data/LeagueManager.h"
#include "engine/log/Console.h"
#include "tables/RuleTypes.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/SIPlayerBaseTBL.h"

namespace ballpark::test {
namespace {

using SLOT = PLAYERCARD_SLOT_TYPE;
using D = DEF_POSITION;
using ST = NMPLAYER_STAT;

// Tests fill `cards` with the type rows first, then call Start(), then add held cards. A row is a
// card type, known by its table id. A held card has its own unique id, so several can share one
// type.
class CardManagerTest : public CardFixture {
public:
    void SetUp() override {
        CardFixture::SetUp();
        gameRules[static_cast<int>(SI_GAME_RULE_DEFINE::E_CONDITION_BUFF4)] = 10;
    }
    // A batter type whose five batter stats are all `overall` (so is its overall).
    static CardRow Rated(uint32_t id, int mainPosition, int overall, int grade = 1) {
        CardRow row = Batter(id, mainPosition, overall, overall, overall, overall, overall);
        row.grade = grade;
        return row;
    }
    // Returns whatever AddPlayerCard returns, which is null when the table id has no rows.
    static PlayerCard* Add(uint32_t uid, uint32_t tblID, SLOT type, int position, int order = 0, int level = 1) {
        return Cards().AddPlayerCard(Info(uid, tblID, type, position, order, level));
    }
    // Reduces a list to unique ids, so a comparison checks both its members and their order.
    static std::vector<uint32_t> Uids(const PlayerCardManager::CardList& list) {
        std::vector<uint32_t> uids;
        for (const PlayerCard* card : list) uids.push_back(card->UNIQUE_ID());
        return uids;
    }
    // The proposals as (starter uid, incoming uid, position).
    static std::vector<std::tuple<uint32_t, uint32_t, D>> Proposals() {
        // The fields that must be the same for each proposal are checked while collecting, so a
        // case has to list just the two cards and the position.
        std::vector<std::tuple<uint32_t, uint32_t, D>> list;
        for (const AUTO_SWAP_CARD_INFO& p : Cards().AUTO_SWAP_CARD_LIST()) {
            EXPECT_EQ(p.First_Card_Slot, SLOT::ePCT_START_BATTER);
            EXPECT_EQ(p.Second_Card_Slot, SLOT::ePCT_INVEN);
            EXPECT_EQ(p.Change_Type, PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD);
            list.emplace_back(p.First_Card->UNIQUE_ID(), p.Second_Card->UNIQUE_ID(), p.Change_Position);
        }
        return list;
    }
};

TEST_F(CardManagerTest, CardsJoinTheirViewInServerOrder) {
    // The ace is given as a table id, 102, and is expected to resolve to the held card of that
    // type, uid 30, once it is added.
    cards = {Pitcher(201, 80, {{0, 70}}), Rated(101, 6, 70), Rated(102, 4, 70)};
    aceCardID = 102;
    Start();
    // The load flag is still down after Start(), and a dropped card does not raise it. It is up
    // once real cards have been added.
    EXPECT_FALSE(Cards().IS_LOAD_DATA());
    EXPECT_EQ(Add(1, 999, SLOT::ePCT_INVEN, 6), nullptr);  // no table rows: dropped
    EXPECT_FALSE(Cards().IS_LOAD_DATA());
    Add(10, 201, SLOT::ePCT_START_PITCHER, 1, 2);
    Add(11, 201, SLOT::ePCT_START_PITCHER, 1, 0);
    PlayerCard* third = Add(12, 201, SLOT::ePCT_START_PITCHER, 1, 1);
    EXPECT_EQ(third->SLOT_INDEX(), 2);  // the third to arrive, whatever its batting order
    // Main position 6 played at position 4 costs contact 7. The level passed in is 3, while the
    // previous level starts at 1.
    PlayerCard* batter = Add(20, 101, SLOT::ePCT_START_BATTER, 4, 0, 3);
    EXPECT_EQ(batter->SLOT_INDEX(), 0);
    EXPECT_EQ(batter->m_PrevLevel, 1);
    EXPECT_EQ(batter->GetPositionStat(ST::E_CONTACT), -7);  // a shortstop at second base
    EXPECT_FLOAT_EQ(batter->STRENGTH(), 100.0f);
    PlayerCard* inven = Add(30, 102, SLOT::ePCT_INVEN, 4);
    EXPECT_EQ(inven->SLOT_INDEX(), 0);
    // A card of type NONE joins no view, so its slot index stays -1, yet the map holds it. That is
    // why the view count below is 5 and the full list has 6 entries.
    PlayerCard* nowhere = Add(40, 101, SLOT::ePCT_NONE, 0);
    EXPECT_EQ(nowhere->SLOT_INDEX(), -1);
    EXPECT_TRUE(Cards().IS_LOAD_DATA());
    EXPECT_EQ(Cards().ACE_PLAYERCARD(), inven);

    // A held unique id changes only its count.
    MAKE_PLAYERCARD_INFO again = Info(20, 102, SLOT::ePCT_INVEN, 6, 0, 9);
    again.m_CardCount = 4;
    EXPECT_EQ(Cards().AddPlayerCard(again), batter);
    EXPECT_EQ(batter->CARD_COUNT(), 4);
    EXPECT_EQ(batter->CUR_LEVEL(), 3);
    EXPECT_EQ(batter->TBL_CARD_ID(), 101u);
    EXPECT_EQ(batter->CARD_TYPE(), SLOT::ePCT_START_BATTER);

    EXPECT_EQ(Cards().PITCHER_CARD_COUNT(), 3);
    EXPECT_EQ(Cards().ALL_CARD_COUNT(), 5);
    EXPECT_EQ(Cards().GetAllCardList().size(), 6u);
    // A signed argument is an index across the joined views: the batter is 0, the pitchers 1 to 3
    // and the inventory card 4. An unsigned argument such as 9u picks the overload that looks up a
    // unique id, so the literal's suffix matters.
    EXPECT_EQ(Cards().GetPlayerCard(4), inven);  // batter view, pitcher view, then inventory
    EXPECT_EQ(Cards().GetPlayerCard(SLOT::ePCT_START_PITCHER, 3), nullptr);
    EXPECT_EQ(Cards().GetPlayerCard(SLOT::ePCT_NONE, 0), nullptr);
    // Three held cards share type 201; the first one inserted is returned.
    EXPECT_EQ(Cards().GetPlayerCardByTBL(201)->UNIQUE_ID(), 10u);
    EXPECT_EQ(Cards().GetPlayerCardIDList(), (std::vector<uint32_t>{201, 201, 201, 101, 102, 101}));
    PlayerCard* found = nullptr;
    // Uid 12 is a starting pitcher, yet it is found under the inventory type with its pitcher slot
    // 2, so the type argument does not limit the search. For an unknown uid the result is -1 and
    // the output pointer is reset to null.
    EXPECT_EQ(Cards().GetSlotIndex(SLOT::ePCT_INVEN, 12, found), 2);
    EXPECT_EQ(found, third);
    EXPECT_EQ(Cards().GetSlotIndex(SLOT::ePCT_INVEN, 99, found), -1);
    EXPECT_EQ(found, nullptr);

    // Clearing empties the views but leaves the load flag up and the ace's unique id in place.
    Cards().Clear();
    EXPECT_EQ(Cards().ALL_CARD_COUNT(), 0);
    EXPECT_TRUE(Cards().IS_LOAD_DATA());
    EXPECT_EQ(Cards().m_AcePlayerCardUID, 30u);  // kept for the next snapshot
}

TEST_F(CardManagerTest, DeletingAnInventoryCardFreesItsPlaceForTheNextOne) {
    // Captures the log, since the refusal to delete an equipped card is checked by its error
    // message.
    engine::ConsoleCapture console;
    cards = {Rated(101, 6, 70)};
    Start();
    Add(1, 101, SLOT::ePCT_INVEN, 6);
    Add(2, 101, SLOT::ePCT_INVEN, 6);
    Add(3, 101, SLOT::ePCT_INVEN, 6);
    Add(9, 101, SLOT::ePCT_START_BATTER, 6);
    // Removes a card from the middle, so that a freed place in the map and a shifted inventory
    // view can be told apart.
    Cards().DeletePlayerCard(2);
    Cards().DeletePlayerCard(77);  // none: nothing
    Cards().DeletePlayerCard(9);   // equipped: refused
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "DeletePlayerCard cardType is not INVEN"));
    EXPECT_NE(Cards().GetPlayerCard(9u), nullptr);
    Add(4, 101, SLOT::ePCT_INVEN, 6);
    // The map reuses the freed place; the inventory view keeps arrival order.
    EXPECT_EQ(Uids(Cards().GetAllCardList()), (std::vector<uint32_t>{1, 4, 3, 9}));
    EXPECT_EQ(Uids(Cards().GetInvenCardList()), (std::vector<uint32_t>{1, 3, 4}));
    // The new card takes its index from the view's size on arrival: two cards were left, so it
    // gets 2. Card 3 moved to place 1 but still says 2, so both claim the same slot until
    // RefreshInvenSlotIndex() renumbers the view.
    EXPECT_EQ(Cards().GetPlayerCard(4u)->SLOT_INDEX(), 2);
    EXPECT_EQ(Cards().GetPlayerCard(3u)->SLOT_INDEX(), 2);  // stale until refreshed
    Cards().RefreshInvenSlotIndex();
    EXPECT_EQ(Cards().GetPlayerCard(3u)->SLOT_INDEX(), 1);
    // Starts at -1 so that a write is visible. A miss writes 0, which is also a valid slot, so
    // callers must test the returned pointer and not the index.
    int32_t index = -1;
    EXPECT_EQ(Cards().GetInvenPlayerCardByUID(4, index)->UNIQUE_ID(), 4u);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Cards().GetInvenPlayerCardByUID(9, index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(CardManagerTest, SwapStarterWithInventoryRecomputesBothPositionStats) {
    cards = {Rated(101, 6, 70), Rated(102, 4, 80)};
    Start();
    // Nine starters and thirteen inventory cards let the swap use slots 5 and 12, so mixing up the
    // two views or falling back to slot 0 would show.
    for (uint32_t i = 0; i < 9; ++i) Add(100 + i, 101, SLOT::ePCT_START_BATTER, 6, static_cast<int>(i));
    for (uint32_t i = 0; i < 13; ++i) Add(200 + i, 102, SLOT::ePCT_INVEN, 4);
    PlayerCard* starter = Cards().GetPlayerCard(SLOT::ePCT_START_BATTER, 5);
    PlayerCard* incoming = Cards().GetPlayerCard(SLOT::ePCT_INVEN, 12);
    EXPECT_EQ(starter->GetPositionStat(ST::E_CONTACT), 0);
    // Each half gives a card's type, uid, batting order and position, and the other card takes
    // that order and position over. The incoming card therefore gets order 5 and position 6, while
    // the starter gets position 4.
    ASSERT_TRUE(Cards().Swap(SLOT::ePCT_START_BATTER, starter->UNIQUE_ID(), 5, 6, SLOT::ePCT_INVEN,
                             incoming->UNIQUE_ID(), 0, 4, PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD));
    EXPECT_EQ(Cards().GetPlayerCard(SLOT::ePCT_START_BATTER, 5), incoming);
    EXPECT_EQ(Cards().GetPlayerCard(SLOT::ePCT_INVEN, 12), starter);
    EXPECT_EQ(incoming->CARD_TYPE(), SLOT::ePCT_START_BATTER);
    EXPECT_EQ(incoming->BATTING_ORDER(), 5);
    EXPECT_EQ(incoming->SLOT_INDEX(), 5);
    EXPECT_EQ(incoming->DEFENSE_POSITION(), D::ePDP_SSMAN);
    // Position stats are worked out again for both cards, also for the one going to the inventory:
    // -8 for the second baseman at shortstop and -7 for the shortstop at second base.
    EXPECT_EQ(incoming->GetPositionStat(ST::E_CONTACT), -8);  // a second baseman at shortstop
    EXPECT_EQ(starter->CARD_TYPE(), SLOT::ePCT_INVEN);
    EXPECT_EQ(starter->SLOT_INDEX(), 12);
    EXPECT_EQ(starter->DEFENSE_POSITION(), D::ePDP_2STBASE);
    EXPECT_EQ(starter->GetPositionStat(ST::E_CONTACT), -7);

    // An unknown uid returns false, unlike the bad slot index below, which throws.
    EXPECT_FALSE(Cards().Swap(SLOT::ePCT_START_BATTER, 999, 0, 0, SLOT::ePCT_INVEN, incoming->UNIQUE_ID(), 0, 0,
                              PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD));
    // A slot outside its view is an error and changes nothing.
    starter->SLOT_INDEX(40);
    EXPECT_THROW(Cards().Swap(SLOT::ePCT_START_BATTER, incoming->UNIQUE_ID(), 5, 6, SLOT::ePCT_INVEN,
                              starter->UNIQUE_ID(), 0, 4, PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD),
                 std::out_of_range);
    EXPECT_EQ(incoming->CARD_TYPE(), SLOT::ePCT_START_BATTER);
    EXPECT_EQ(starter->SLOT_INDEX(), 40);
}

TEST_F(CardManagerTest, PositionSwapAndLineupChanges) {
    cards = {Rated(101, 6, 70), Rated(102, 4, 70), Pitcher(201, 80, {{0, 70}})};
    Start();
    PlayerCard* ss = Add(1, 101, SLOT::ePCT_START_BATTER, 6, 0);
    PlayerCard* second = Add(2, 102, SLOT::ePCT_START_BATTER, 4, 1);
    PlayerCard* sub = Add(3, 102, SLOT::ePCT_START_BATTER, static_cast<int>(D::ePDP_SUB_BATTER), 9);
    // A position exchange within the batters: positions written again, no view change, no recompute.
    ASSERT_TRUE(Cards().Swap(SLOT::ePCT_START_BATTER, ss->UNIQUE_ID(), 0, 6, SLOT::ePCT_START_BATTER,
                             second->UNIQUE_ID(), 1, 4, PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_POSITION));
    EXPECT_EQ(ss->DEFENSE_POSITION(), D::ePDP_2STBASE);
    EXPECT_EQ(second->DEFENSE_POSITION(), D::ePDP_SSMAN);
    EXPECT_EQ(ss->GetPositionStat(ST::E_CONTACT), 0);
    EXPECT_EQ(Uids(Cards().GetEquipBatterCardList()), (std::vector<uint32_t>{1, 2, 3}));

    // A substitute entering takes the starter's position; the starter goes to the bench.
    ASSERT_TRUE(Cards().ChangeLineup(SLOT::ePCT_START_BATTER, 1, 2));
    EXPECT_EQ(Uids(Cards().GetEquipBatterCardList()), (std::vector<uint32_t>{1, 3, 2}));
    EXPECT_EQ(sub->DEFENSE_POSITION(), D::ePDP_SSMAN);
    EXPECT_EQ(sub->BATTING_ORDER(), 1);
    EXPECT_EQ(sub->SLOT_INDEX(), 1);
    EXPECT_EQ(second->DEFENSE_POSITION(), D::ePDP_SUB_BATTER);
    // The view has three batters, so slot 5 is empty and the call returns false.
    EXPECT_FALSE(Cards().ChangeLineup(SLOT::ePCT_START_BATTER, 1, 5));
    // Slot 0 stands at second base and slot 1 now holds the former substitute at shortstop, so the
    // exchange brings uid 1 back to shortstop.
    EXPECT_TRUE(Cards().ChangePosition(0, 1));
    EXPECT_EQ(ss->DEFENSE_POSITION(), D::ePDP_SSMAN);
    EXPECT_FALSE(Cards().ChangePosition(0, 9));

    // One equipped and one inventory card trade places.
    PlayerCard* p1 = Add(10, 201, SLOT::ePCT_START_PITCHER, 1, 0);
    PlayerCard* p2 = Add(11, 201, SLOT::ePCT_INVEN, 101, 0);
    // This form addresses both cards by type and slot. It changes the views as well as the cards'
    // own fields, so p1 leaves the rotation as a substitute pitcher.
    ASSERT_TRUE(Cards().ChangeCard(SLOT::ePCT_START_PITCHER, 0, SLOT::ePCT_INVEN, 0));
    EXPECT_EQ(Cards().GetEquipPitcherCard(0), p2);
    EXPECT_EQ(Cards().GetPlayerCard(SLOT::ePCT_INVEN, 0), p1);
    EXPECT_EQ(p2->CARD_TYPE(), SLOT::ePCT_START_PITCHER);
    EXPECT_EQ(p1->DEFENSE_POSITION(), D::ePDP_SUB_PITCHER);
    EXPECT_FALSE(Cards().ChangeCard(SLOT::ePCT_START_PITCHER, 3, SLOT::ePCT_INVEN, 0));
    // This overload takes a unique id and then a table id: 11 is a held card, whereas 201 is a
    // card type and no held card's uid. An unknown uid gives false.
    EXPECT_TRUE(Cards().ChangeCard(11u, 201u));
    EXPECT_FALSE(Cards().ChangeCard(99u, 201u));
}

TEST_F(CardManagerTest, BatterPositionCheckOfTheNineStarters) {
    cards = {Rated(104, 4, 70), Rated(108, 8, 70), Rated(102, 2, 70), Rated(103, 3, 70)};
    Start();
    struct Case {
        std::vector<std::pair<uint32_t, D>> starters;
        bool ok;
    };
    // The first case is the allowed mix: an infielder at another infield position, an outfielder
    // at another outfield position, a catcher at his own, and a first baseman as designated
    // hitter. In the others a single bad starter fails the check.
    const std::vector<Case> cases = {
        {{{104, D::ePDP_SSMAN}, {108, D::ePDP_LFMAN}, {102, D::ePDP_CATCHER}, {103, D::ePDP_DH}}, true},
        {{{102, D::ePDP_1STBASE}}, false},  // a catcher at first base
        {{{103, D::ePDP_CATCHER}}, false},  // a first baseman at catcher
        {{{108, D::ePDP_2STBASE}}, false},
    };
    for (const Case& c : cases) {
        // The uids start at 1 again in each case. Without clearing, a repeated uid would count as
        // a held card and change its count alone, leaving the previous case's line-up in place.
        Cards().Clear();
        uint32_t uid = 1;
        for (auto [tbl, pos] : c.starters) Add(uid++, tbl, SLOT::ePCT_START_BATTER, static_cast<int>(pos));
        EXPECT_EQ(Cards().CheckBatterPosition(), c.ok);
    }
    // A tenth batter, a substitute, is not checked.
    Cards().Clear();
    // Nine second basemen at their own position fill the checked places, so the catcher put at
    // shortstop comes tenth.
    for (uint32_t i = 0; i < 9; ++i) Add(i + 1, 104, SLOT::ePCT_START_BATTER, 4);
    Add(10, 102, SLOT::ePCT_START_BATTER, 6);
    EXPECT_TRUE(Cards().CheckBatterPosition());
}

TEST_F(CardManagerTest, InventoryListsFilterAndSortStably) {
    cards = {Rated(101, 6, 75, 2), Rated(102, 6, 65, 3), Rated(103, 6, 75, 1), Pitcher(201, 80, {{0, 70}})};
    Start();
    // Uids 1 and 4 share rating 75 and level 5 but differ in grade. They tie by overall and by
    // level, which tests stability, while the grade sorts still have to separate them.
    Add(1, 101, SLOT::ePCT_INVEN, 6, 0, 5);
    Add(2, 201, SLOT::ePCT_INVEN, 1);
    Add(3, 102, SLOT::ePCT_INVEN, 6, 0, 9);
    Add(4, 103, SLOT::ePCT_INVEN, 6, 0, 5);
    using L = LIST_CARD_TYPE;
    using S = INVEN_SORT_TYPE;
    EXPECT_EQ(Uids(Cards().GetInvenCardList(L::E_INVEN_BATTER, S::E_OVERALL)), (std::vector<uint32_t>{3, 1, 4}));
    EXPECT_EQ(Uids(Cards().GetInvenCardList(L::E_INVEN_BATTER, S::E_GRADE_DOWN)), (std::vector<uint32_t>{3, 1, 4}));
    EXPECT_EQ(Uids(Cards().GetInvenCardList(L::E_INVEN_BATTER, S::E_GRADE_UP)), (std::vector<uint32_t>{4, 1, 3}));
    EXPECT_EQ(Uids(Cards().GetInvenCardList(L::E_INVEN_BATTER, S::E_LEVEL_DOWN)), (std::vector<uint32_t>{3, 1, 4}));
    // Ties keep arrival order in both directions, so the rising list 1, 4, 3 is not the falling
    // list 3, 1, 4 reversed.
    EXPECT_EQ(Uids(Cards().GetInvenCardList(L::E_INVEN_BATTER, S::E_LEVEL_UP)), (std::vector<uint32_t>{1, 4, 3}));
    EXPECT_EQ(Uids(Cards().GetInvenCardList(L::E_INVEN_PITCHER, S::E_OVERALL)), (std::vector<uint32_t>{2}));
    // Despite the name, the pitcher with uid 2 is in this list, in arrival order. Use the filtered
    // call above when batters alone are wanted.
    EXPECT_EQ(Uids(Cards().GetInvenBatterList()), (std::vector<uint32_t>{1, 2, 3, 4}));  // unfiltered
    // Null although the inventory has four cards, so 0 is not read as the first slot.
    EXPECT_EQ(Cards().GetInvenPlayerCard(0), nullptr);
}

TEST_F(CardManagerTest, RotationPitcherAndSwapHints) {
    cards = {Pitcher(201, 70, {{0, 70}}), Pitcher(202, 90, {{0, 70}}), Rated(101, 6, 70), Rated(102, 6, 80)};
    Start();
    Add(1, 201, SLOT::ePCT_START_PITCHER, 1, 0);
    PlayerCard* second = Add(2, 201, SLOT::ePCT_START_PITCHER, 1, 1);
    Add(3, 101, SLOT::ePCT_START_BATTER, 6, 0);
    Add(4, 202, SLOT::ePCT_INVEN, 1);
    PlayerCard* better = Add(5, 102, SLOT::ePCT_INVEN, 6);
    // The defence line-up starts with the pitcher whose turn it is, here slot 1 with uid 2,
    // followed by the batter.
    R27_GLOBAL::LEAGUE_MANAGER()->PITCHER_ROT(1);
    EXPECT_EQ(Uids(Cards().GetDefenseLineupCardList()), (std::vector<uint32_t>{2, 3}));
    // One turn of rest is enough to make the current pitcher unavailable. The fallback to the
    // first starter below makes him available again, since uid 1 has no rest set.
    second->REST_COUNT(1);
    EXPECT_FALSE(Cards().IsEnabledCurrentPitcher());
    R27_GLOBAL::LEAGUE_MANAGER()->PITCHER_ROT(5);  // beyond the rotation: the first starter
    EXPECT_EQ(Uids(Cards().GetDefenseLineupCardList()), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(Cards().IsEnabledCurrentPitcher());

    EXPECT_TRUE(Cards().IsSwapPitcherCard(second));      // an inventory pitcher rates higher
    // Card 4 is itself the best pitcher in the inventory, so nothing there beats it. The next
    // check turns the view round and asks whether it beats an equipped pitcher, 90 against 70.
    EXPECT_FALSE(Cards().IsSwapPitcherCard(Cards().GetPlayerCard(4u)));
    EXPECT_TRUE(Cards().IsSwapEquipPitcherCard(Cards().GetPlayerCard(4u)));
    EXPECT_TRUE(Cards().IsSwapEquipBatterCard(better));  // the shortstop starter rates lower
    EXPECT_FALSE(Cards().IsSwapEquipBatterCard(Cards().GetPlayerCard(3u)));
    // The single batter plays shortstop, so no catcher is equipped and the result is null.
    EXPECT_EQ(Cards().GetCatcherCard(), nullptr);
}

TEST_F(CardManagerTest, AutoSwapReplacesBySamePositionThenDhThenWidened) {
    struct Case {
        const char* what;
        std::vector<CardRow> rows;
        std::vector<std::tuple<uint32_t, uint32_t, int>> starters;  // uid, table id, position
        std::vector<std::pair<uint32_t, uint32_t>> inventory;       // uid, table id
        std::vector<std::tuple<uint32_t, uint32_t, D>> proposals;
    };
    // In the ordering case the same-position pass first gives 21 (70) the place of 12 (60) at
    // first base. The designated hitter pass then takes the best card left, 22 with 99, for 13.
    // The widened pass lets the second baseman 20 (90) replace 11 (60) at third base. Right
    // fielder 10 stays, because no outfielder is left.
    const std::vector<Case> cases = {
        {"the better shortstop only; the widened pass skips a position already proposed",
         {Rated(1, 6, 60), Rated(2, 6, 80), Rated(3, 6, 70)}, {{10, 1, 6}}, {{20, 2}, {21, 3}},
         {{10, 20, D::ePDP_SSMAN}}},
        {"equal candidates: the earlier in the inventory", {Rated(1, 6, 60), Rated(2, 6, 75)}, {{10, 1, 6}},
         {{20, 2}, {21, 2}}, {{10, 20, D::ePDP_SSMAN}}},
        {"an equal starter stays", {Rated(1, 6, 75), Rated(2, 6, 75)}, {{10, 1, 6}}, {{20, 2}}, {}},
        {"an outfielder off his position in the widened pass", {Rated(1, 7, 65), Rated(2, 8, 90)}, {{10, 1, 7}},
         {{20, 2}}, {{10, 20, D::ePDP_LFMAN}}},
        {"the designated hitter takes him first", {Rated(1, 7, 65), Rated(2, 8, 90), Rated(3, 3, 70)},
         {{10, 1, 7}, {11, 3, 0}}, {{20, 2}}, {{11, 20, D::ePDP_DH}}},
        {"order: same position, then DH, then widened",
         {Rated(1, 3, 60), Rated(2, 3, 70), Rated(3, 5, 60), Rated(4, 4, 90), Rated(5, 9, 60), Rated(6, 7, 99)},
         {{10, 5, 9}, {11, 3, 5}, {12, 1, 3}, {13, 1, 0}}, {{20, 4}, {21, 2}, {22, 6}},
         {{12, 21, D::ePDP_1STBASE}, {13, 22, D::ePDP_DH}, {11, 20, D::ePDP_3STBASE}}},
        {"pitchers are never proposed", {Rated(1, 6, 60), Pitcher(2, 99, {{0, 99}})}, {{10, 1, 6}}, {{20, 2}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Proposals and held cards must not carry over, so the state is reset before the rows are
        // replaced and Start() is called again.
        Reset();
        cards = c.rows;
        Start();
        for (auto [uid, tbl, pos] : c.starters) Add(uid, tbl, SLOT::ePCT_START_BATTER, pos);
        // Inventory cards are added with position 100, yet they are matched to shortstop or first
        // base, so candidates are judged by their type's main position and not by the position
        // they hold.
        for (auto [uid, tbl] : c.inventory) Add(uid, tbl, SLOT::ePCT_INVEN, 100);
        Cards().CalcAutoSwapBatterCardList();
        EXPECT_EQ(Proposals(), c.proposals);
    }
    // This runs on what the last case left behind: an empty proposal list, so no proposal has
    // taken shortstop.
    EXPECT_TRUE(Cards().CheckSwapPosition(D::ePDP_SSMAN));
}

TEST_F(CardManagerTest, TeamValuesAndLimits) {
    CardRow left = Rated(101, 6, 70);
    // The hand values are set so that one batter and two pitchers each count once in the left,
    // side and under limits checked below.
    left.hand = 3;
    CardRow side = Pitcher(201, 80, {{0, 70}, {1, 70}}, 60, 70);
    side.pitcherHand = 1;
    CardRow under = Pitcher(202, 80, {{0, 70}, {1, 70}}, 60, 81);
    under.pitcherHand = 5;
    cards = {left, Batter(102, 6, 71, 72, 60, 63, 60), side, under};
    Start();
    // An empty team must give 0 and not divide by the number of cards.
    EXPECT_EQ(Cards().GetTeamBattingPower(), 0);
    EXPECT_FLOAT_EQ(Cards().GetTotalPlayerGrowRate(), 0.0f);
    Add(1, 101, SLOT::ePCT_START_BATTER, 6);
    Add(2, 102, SLOT::ePCT_START_BATTER, 6);
    Add(3, 201, SLOT::ePCT_START_PITCHER, 1);
    Add(4, 202, SLOT::ePCT_START_PITCHER, 1, 0, 60);
    // The averages summed, truncated, then divided: batting (70 + 71.5) -> 141 / 2, fielding
    // (70 + 61.5) -> 131 / 2, pitching (75 + 80.5) -> 155 / 2.
    EXPECT_EQ(Cards().GetTeamBattingPower(), 70);
    EXPECT_EQ(Cards().GetTeamFieldingPower(), 65);
    EXPECT_EQ(Cards().GetTeamPitchingPower(), 77);
    // Integer division makes 220 / 3 equal 73, so each pitcher adds 72 and the total is 70 + 66 +
    // 144 = 280.
    EXPECT_EQ(Cards().GetTeamOverallTotal(), 70 + 66 + 2 * (-1 + 220 / 3));
    EXPECT_EQ(Cards().GetTeamOverall(), 0);
    EXPECT_EQ(Cards().GetPlayerLimit_LeftHitter(), 1);
    EXPECT_EQ(Cards().GetPlayerLimit_SidePitcher(), 1);
    EXPECT_EQ(Cards().GetPlayerLimit_UnderPitcher(), 1);
    // The level 60 pitcher is 59 levels above the start and the three level 1 cards add nothing.
    // The divisor 708 is 12 times 59, not 4 times, so the rate does not depend on how many cards
    // are held.
    EXPECT_FLOAT_EQ(Cards().GetTotalPlayerGrowRate(), 59.0f / 708.0f);
    // The result is a code, not a count. Recording a stat change on the levelled card clears 1 to
    // 0, and skill points left on another card then give 2.
    EXPECT_EQ(Cards().CheckPlayerGrowRate(), 1);  // a levelled card without a stat change
    Cards().GetPlayerCard(4u)->STAT_CHANGED_COUNT(1);
    EXPECT_EQ(Cards().CheckPlayerGrowRate(), 0);
    Cards().GetPlayerCard(1u)->REMAIN_SP(3);
    EXPECT_EQ(Cards().CheckPlayerGrowRate(), 2);
}

TEST_F(CardManagerTest, DailyCardFallsBackToLowerGrades) {
    cards = {Rated(101, 6, 70, 2), Rated(102, 6, 70, 2), Rated(103, 6, 70, 3)};
    Start();
    Add(1, 101, SLOT::ePCT_INVEN, 6);
    Add(2, 102, SLOT::ePCT_INVEN, 6);
    Add(3, 103, SLOT::ePCT_INVEN, 6);
    // A drawn type is not drawn again. The one grade 3 card goes first, so the next two requests
    // for grade 3 fall to grade 2; their order is random, hence the set.
    EXPECT_EQ(Cards().GetRandomDailyCard(3), 103u);
    std::set<uint32_t> drawn;
    drawn.insert(Cards().GetRandomDailyCard(3));
    drawn.insert(Cards().GetRandomDailyCard(3));
    EXPECT_EQ(drawn, (std::set<uint32_t>{101, 102}));
    // Zero means that nothing is left to draw.
    EXPECT_EQ(Cards().GetRandomDailyCard(3), 0u);  // no grade 1 either
    EXPECT_EQ(Cards().GetRandomDailyCard(1), 0u);
    Cards().ResetPick();
    // All three ids divided by 100 give 1 and an empty draw gives 0, so this shows that the reset
    // made cards available again, whichever one comes up.
    EXPECT_EQ(Cards().GetRandomDailyCard(2) / 100, 1u);
}

TEST_F(CardManagerTest, OptionStatsDrawFromTheCandidateTypes) {
    cards = {Rated(101, 6, 70)};
    Start();
    // Nine are asked for but the result has four entries. The types come in random order, so they
    // are compared as a multiset, which also catches a type drawn twice.
    const SI_OPTION_STAT pitcher = Cards().GetNewOptionStat(true, 9);
    std::multiset<uint8_t> types(pitcher.m_Type.begin(), pitcher.m_Type.end());
    EXPECT_EQ(types, (std::multiset<uint8_t>{1, 6, 11, 12}));
    for (uint8_t v : pitcher.m_Value) EXPECT_TRUE(v >= 1 && v <= 5);
    const SI_OPTION_STAT batter = Cards().GetNewOptionStat(false, 2);
    // With two options asked for, the entries from index 2 on stay 0.
    EXPECT_EQ(batter.m_Type[2], 0);
    EXPECT_EQ(batter.m_Value[3], 0);
    EXPECT_TRUE(std::set<uint8_t>({3, 5, 7, 8, 9}).count(batter.m_Type[0]));
}

// ---- the player cards of team 1 ----

class TeamPlayerListTest : public testing::Test {
protected:
    // Names of country type 2 (N0 to N3) and 3 (Y0 to Y7) in the Korean file.
    void SetUp() override {
        // The fields of a row are id, country type, a fixed 1, name and back name. The back name
        // is the name with a B in front, which the looks test relies on.
        std::vector<std::string> kr;
        for (int i = 0; i < 4; ++i) kr.push_back(TBLTestRow({std::to_string(100 + i), "2", "1", "N" + std::to_string(i), "BN" + std::to_string(i)}));
        for (int i = 0; i < 8; ++i) kr.push_back(TBLTestRow({std::to_string(200 + i), "3", "1", "Y" + std::to_string(i), "BY" + std::to_string(i)}));
        files.Text("TBL/N_KR", kr);
        for (const char* suffix : {"_JP", "_EN", "_CN"}) files.Text(std::string("TBL/N") + suffix, {});
        // All four language files must exist in the memory source before this call reads them by
        // the shared prefix.
        names.Initialize("TBL/N");
    }
    // Fills in just the fields these tests need: id, team and main position.
    void Add(uint32_t id, int team, D position) {
        SI_PLAYER_BASE_INFO row;
        row.m_UID = id;
        row.m_TeamNo = static_cast<uint16_t>(team);
        row.m_MainPosition = position;
        players.m_PlayerBaseTBL.Add(id, row);
    }
    // Team 1: pitchers 901 and 902 around eleven batters 1 to 11 (catcher to right field, then
    // catcher, first and second base), with a player of team 2 between them.
    void AddTeam() {
        Add(901, 1, D::ePDP_PITCHER);
        for (int b = 1; b <= 11; ++b) {
            // The position repeats every eight batters: b = 1 gives 2 (catcher), b = 8 gives 9
            // (right field), and b = 9 starts again at 2.
            Add(static_cast<uint32_t>(b), 1, static_cast<D>(2 + (b - 1) % 8));
            if (b == 3) Add(800, 2, D::ePDP_3STBASE);
        }
        Add(902, 1, D::ePDP_PITCHER);
    }

    TBLMemorySource files;
    // Declared after `files` because it refers to it; members are destroyed in reverse order, so
    // the source outlives its use.
    ScopedTBLSource use{files};
    SIGlobalNameTBL names;
    SIPlayerBaseTBL players;
};

TEST_F(TeamPlayerListTest, PitchersFirstThenNineBattersTheSixthAsDesignatedHitter) {
    AddTeam();
    const auto list = PlayerCardManager::GetTeamPlayerList(players, 3, 0, 0, 0);  // Spanish: no looks
    ASSERT_EQ(list.size(), 11u);
    // Of the thirteen team 1 players, batters 10 and 11 are dropped. Batter 6 has left field as
    // main position but is listed as designated hitter, and batter 9 is a second catcher.
    const std::vector<D> expected = {D::ePDP_PITCHER, D::ePDP_PITCHER, D::ePDP_CATCHER, D::ePDP_1STBASE,
                                     D::ePDP_2STBASE, D::ePDP_3STBASE, D::ePDP_SSMAN,   D::ePDP_DH,
                                     D::ePDP_CFMAN,   D::ePDP_RFMAN,   D::ePDP_CATCHER};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->DEFENSE_POSITION(), expected[i]);
        // Batting order starts again at 0 after the two pitchers, so entry 2 has order 0 and entry
        // 10 has order 8.
        EXPECT_EQ(list[i]->BATTING_ORDER(), static_cast<int32_t>(i < 2 ? i : i - 2));
        EXPECT_EQ(list[i]->TODAY_CONDITION_TYPE(), PLAYER_CONDITION_TYPE::E_NORMAL);
        EXPECT_EQ(list[i]->COSTUME_INFO()->m_BackNo, 0);
    }
}

TEST_F(TeamPlayerListTest, JapaneseSkinGroupsNamesAndBackNumbers) {
    AddTeam();
    // A fixed seed makes the random name draw repeatable.
    Random::InitState(5);
    const auto list = PlayerCardManager::GetTeamPlayerList(players, 2, 5, 1, 2);  // yellow 5, white 1, black 2
    ASSERT_EQ(list.size(), 11u);
    std::set<std::string> mixed, yellow;
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const PlayerCostumeData& look = *list[i]->COSTUME_INFO();
        EXPECT_EQ(look.m_BackNo, i + 1);
        // Looks go out along the list in the order black, white, yellow, although the arguments
        // are in the opposite order: entries 0 and 1, then 2, then 3 to 7.
        EXPECT_EQ(look.m_SkinType, i < 2 ? CS_SKIN_TYPE::E_BLACK : i == 2 ? CS_SKIN_TYPE::E_WHITE : CS_SKIN_TYPE::E_YELLOW);
        EXPECT_EQ(look.m_BackName, "B" + look.m_PlayerName);
        ASSERT_FALSE(look.m_PlayerName.empty());
        (i < 3 ? mixed : yellow).insert(look.m_PlayerName);
        EXPECT_EQ(look.m_PlayerName[0], i < 3 ? 'N' : 'Y');  // country type 2, then 3
    }
    // Black and white draw from the same four N names, so their three cards are checked for
    // duplicates as one group.
    EXPECT_EQ(mixed.size(), 3u);  // no name twice within a group
    EXPECT_EQ(yellow.size(), 5u);
    // 5 + 1 + 2 makes eight looks for eleven cards; the last three keep back number 0.
    for (std::size_t i = 8; i < list.size(); ++i) EXPECT_EQ(list[i]->COSTUME_INFO()->m_BackNo, 0) << i;
}

TEST_F(TeamPlayerListTest, CountsBeyondTheCardsOrTheNamesGiveNoMoreLooks) {
    Add(1, 1, D::ePDP_CATCHER);
    Add(2, 1, D::ePDP_PITCHER);
    Add(3, 1, D::ePDP_1STBASE);
    Random::InitState(9);
    // Korean: the yellow group asks country type 1, which has no names: no looks at all.
    auto list = PlayerCardManager::GetTeamPlayerList(players, 0, 50, 0, 0);
    for (const auto& card : list) EXPECT_EQ(card->COSTUME_INFO()->m_BackNo, 0);
    // Black and white ask country type 2 (four names) for far more cards than there are.
    list = PlayerCardManager::GetTeamPlayerList(players, 1, 0, 300, 1000);
    ASSERT_EQ(list.size(), 3u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->COSTUME_INFO()->m_BackNo, i + 1);
        EXPECT_EQ(list[i]->COSTUME_INFO()->m_SkinType, CS_SKIN_TYPE::E_BLACK);
    }
}

}  // namespace
}  // namespace ballpark::test
