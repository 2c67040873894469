// The pinch-hitter page on its shipped template with the batting side of a running match: each
// batter's place on the bases by colour and marker, the picked rows, a choice refused while no
// local team bats, and the bench list of the team's unused substitute batters. Strings absent from the fixture's table read as their ids.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerCard.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "foundation/GameUtil.h"
#include "support/tables/GameUtilFixture.h"
#include "support/ui/BenchPlayers.h"
#include "support/ui/IGWidgetFixture.h"
#include "ui/ingame/TPU_IGAttackerChange.h"

namespace ballpark {
namespace {

class TPU_IGAttackerChangeTest : public test::IGWidgetFixture {
protected:
    void SetUp() override {
        test::AddBenchCardRows(cards);
        IGWidgetFixture::SetUp();
        page.SetUIObject(ShowTemplate("IGAttackerChange"));
    }
    static bool Shown(const Ref<engine::Image>& image) { return image->gameObject()->activeSelf(); }
    TPU_IGAttackerChange page;
};

TEST_F(TPU_IGAttackerChangeTest, BasePlacesShowInTheirColoursAndMarkers) {
    PutBatter(0, RUNNER_TYPE::eRT_BATTER, RUNNER_STATE::eRRE_BATTER);
    PutBatter(3, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_STATE::eRRE_2B);
    page.FillData(&Attack());

    const UITEAM_PLAYER& atBat = page.LINEUP_ROW(0);
    EXPECT_EQ(atBat.m_RunnerPos->text(), "1100015");
    test::ExpectColor(atBat.m_RunnerPos->color(), 0.0f, 0.7f, 0.9f);
    EXPECT_TRUE(Shown(atBat.m_Active));
    EXPECT_FALSE(Shown(atBat.m_InActive));

    const UITEAM_PLAYER& onBase = page.LINEUP_ROW(3);
    EXPECT_EQ(onBase.m_RunnerPos->text(), "1100144");
    test::ExpectColor(onBase.m_RunnerPos->color(), 0.0f, 0.63f, 0.3f);
    EXPECT_TRUE(Shown(onBase.m_Active));

    for (int row : {1, 2, 4, 8}) {
        const UITEAM_PLAYER& off = page.LINEUP_ROW(row);
        EXPECT_EQ(off.m_RunnerPos->text(), "") << row;
        EXPECT_FALSE(Shown(off.m_Active)) << row;
        EXPECT_TRUE(Shown(off.m_InActive)) << row;
    }
    for (int row = 0; row < 9; ++row) {
        const PlayerCard* card = Attack().GetBatterLineup(row)->PLAYER_CARD();
        EXPECT_EQ(page.LINEUP_ROW(row).m_Order->text(), std::to_string(row + 1));
        EXPECT_EQ(page.LINEUP_ROW(row).m_Position->text(), GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
    }
}

TEST_F(TPU_IGAttackerChangeTest, PickedRowsFillAndClearAndNoChoiceWithoutABattingLocalTeam) {
    const PlayerCard* card = Attack().GetBatterLineup(2)->PLAYER_CARD();
    page.SelectSubBatter(card);
    EXPECT_EQ(page.SELECT_PLAYER().m_Position->text(), GameUtil::GetDefensePositionName_Eng(card->MainPosition()));
    EXPECT_TRUE(Shown(page.SELECT_PLAYER().m_Condition));
    page.FillData(&Attack());  // a new fill empties the picked rows
    EXPECT_EQ(page.SELECT_PLAYER().m_Position->text(), "");
    EXPECT_FALSE(Shown(page.SELECT_PLAYER().m_Condition));

    PutBatter(0, RUNNER_TYPE::eRT_BATTER, RUNNER_STATE::eRRE_BATTER);
    ASSERT_EQ(Play().MY_TEAM(), nullptr);
    EXPECT_EQ(page.AttackerSelect(0), nullptr);  // the batter, but no local team bats
    EXPECT_EQ(page.AttackerSelect(9), nullptr);
    EXPECT_EQ(page.TARGET_PLAYER().m_Position->text(), "");
}

TEST_F(TPU_IGAttackerChangeTest, TheBenchListShowsTheUnusedSubstituteBattersUnderThePinchHitterControl) {
    BenchPlayerItemFiller* bench = page.BENCH_LIST();
    ASSERT_NE(bench, nullptr);
    engine::Screen::SetResolution(1280, 720, true);
    engine::PlayerLoop::RunFrames(1);  // the list starts
    EXPECT_EQ(bench->CONTROL(), BTC_TYPE::eBTC_COMMON_ATTACK_CHANGE_SUB);
    TBAETeam& mine = test::StartMatchWithBench();
    bench->AddPlayerData(*mine.GetBatterLineup(4)->PLAYER_CARD());  // a stale row: the fill replaces it
    page.FillData(&mine);
    EXPECT_EQ(test::BenchNames(*bench), (std::vector<std::string>{"Pinch", "Swing"}));
    page.ClearData();
    EXPECT_EQ(bench->GetItemCount(), 0);
    engine::Screen::Reset();
}

}  // namespace
}  // namespace ballpark
