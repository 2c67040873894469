#pragma once
// A bench for the substitution page tests: the account's side of a running match built from the
// collection as the client equips it (the fixture line-up, then two substitute batters, one more
// substitute batter who has already come in and gone, and a substitute pitcher, the side's bullpen
// after the rotation's three), and the names a bench list shows in sight, in list order. The
// substitute pitcher's card is of the fixture line-up's team, so a default side has him in its
// bullpen too.
//
//     class MyTest : public test::IGWidgetFixture {
//         void SetUp() override { test::AddBenchCardRows(cards); IGWidgetFixture::SetUp(); }
//     };
//     TBAETeam& mine = test::StartMatchWithBench();   // the away side: it bats first
//     EXPECT_EQ(BenchNames(*page.BENCH_LIST()), (std::vector<std::string>{"Pinch", "Swing"}));
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cards/PlayerCardManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "support/match/TestMatch.h"
#include "cards/CardFixture.h"
#include "ui/framework/BenchPlayerItemFiller.h"

namespace ballpark::test {

constexpr uint32_t kBenchPinch = 9201, kBenchSpent = 9202, kBenchSwing = 9203, kBenchArm = 9204;

// The card rows of the bench players, written with the fixture's tables.
inline void AddBenchCardRows(std::vector<CardRow>& cards) {
    cards.push_back(CardFixture::Batter(kBenchPinch, 3, 60));
    cards.back().name = "Pinch";
    cards.push_back(CardFixture::Batter(kBenchSpent, 7, 60));
    cards.back().name = "Spent";
    cards.push_back(CardFixture::Batter(kBenchSwing, 8, 60));
    cards.back().name = "Swing";
    cards.push_back(CardFixture::Pitcher(kBenchArm, 60, {{0, 60}}));
    cards.back().name = "Arm";
}

// The account's collection equipped with the fixture line-up and the bench, and a match whose away
// side is the account's, in its first half-inning; "Spent" entered and left. Returns that side.
inline TBAETeam& StartMatchWithBench() {
    PlayerCardManager& cards = CardFixture::Cards();
    for (int i = 0; i < 3; ++i)
        cards.AddPlayerCard(CardFixture::Info(1 + i, kMatchSideFirstPitcher + i, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, i));
    cards.AddPlayerCard(CardFixture::Info(4, kBenchArm, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER,
                                          static_cast<int>(DEF_POSITION::ePDP_SUB_PITCHER), 3));
    for (int i = 0; i < 9; ++i)
        cards.AddPlayerCard(CardFixture::Info(10 + i, kMatchSideFirstBatter + i, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER,
                                              kMatchSidePositions[i], i));
    int order = 9;
    for (uint32_t id : {kBenchPinch, kBenchSpent, kBenchSwing}) {
        cards.AddPlayerCard(CardFixture::Info(20 + order, id, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER,
                                              static_cast<int>(DEF_POSITION::ePDP_SUB_BATTER), order));
        ++order;
    }
    TestMatchSides sides;
    sides.awayGameIndex = CardFixture::kMyTeam;
    sides.awayControl = CONTROL_TYPE::eCT_USER;
    sides.awayTeamUID = kMatchSideTeamUID;
    TBAEPlayInfo& play = StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, 9, false, sides).play;
    SetUpHalfInning(play, 0);
    TBAETeam& mine = *play.AWAY_TEAM();
    mine.SetChangedSubPlayerList({static_cast<int32_t>(kBenchSpent)});
    return mine;
}

// The names on the list's rows in sight, in list order.
inline std::vector<std::string> BenchNames(const BenchPlayerItemFiller& bench) {
    std::vector<std::pair<int32_t, std::string>> rows;
    for (const auto& item : bench.listScrollRect->visibleObjs())
        rows.emplace_back(item.index, item.obj->GetComponent<BenchPlayerItem>()->m_PlayerName->text());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.second);
    return names;
}

}  // namespace ballpark::test
