// The defender page on its shipped template with the fielding side of a running match: the fielder
// blocks, the current pitcher as the opening target, the bench filter switching between substitute
// pitchers and substitute fielders, which refills the list and empties the chosen block, and the
// list showing the team's bench of the target's kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "foundation/GameUtil.h"
#include "support/ui/BenchPlayers.h"
#include "support/ui/IGWidgetFixture.h"
#include "tables/NMPlayerBaseTBL.h"
#include "ui/ingame/TPU_IGDefenderChange.h"

namespace ballpark {
namespace {

class TPU_IGDefenderChangeTest : public test::IGWidgetFixture {
protected:
    void SetUp() override {
        test::AddBenchCardRows(cards);
        IGWidgetFixture::SetUp();
        page.SetUIObject(ShowTemplate("IGDefenderChange"));
        ASSERT_NE(page.BENCH_LIST(), nullptr);
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_UID = 9001;
        base->m_MainPosition = DEF_POSITION::ePDP_PITCHER;
        benchPitcher.SetCardData(77, 0, base);
        benchPitcher.COSTUME_INFO()->m_PlayerName = "Relief";
        benchPitcher.DEFENSE_POSITION(DEF_POSITION::ePDP_SUB_PITCHER);
        engine::Screen::SetResolution(1280, 720, true);
        engine::PlayerLoop::RunFrames(1);  // the list starts
    }
    void TearDown() override {
        engine::Screen::Reset();
        IGWidgetFixture::TearDown();
    }
    std::vector<std::string> BenchNames() const { return test::BenchNames(*page.BENCH_LIST()); }
    static bool Shown(const Ref<engine::Image>& image) { return image->gameObject()->activeSelf(); }
    const PlayerCard* FielderCard(DEFENSE_ROLE role) { return Defense().GetDefenceLineup(role)->PLAYER_CARD(); }
    // A bench pitcher listed and chosen, as the time menu does on the list's report.
    void ChooseBenchPitcher() {
        page.BENCH_LIST()->AddPlayerData(benchPitcher);
        page.SelectSubPlayer(&benchPitcher);
    }

    TPU_IGDefenderChange page;
    PlayerCard benchPitcher;
};

TEST_F(TPU_IGDefenderChangeTest, OpeningThePageShowsTheFieldersAndTheCurrentPitcherWithBenchPitchers) {
    page.BENCH_LIST()->FILTER_POSITION(DEF_POSITION::ePDP_SUB_BATTER);
    page.SelectSubPlayer(FielderCard(DEFENSE_ROLE::eDR_CATCHER));
    page.FillData(&Defense());
    for (int role = 0; role < TPU_IGDefenderChange::kFielders; ++role) {
        const PlayerCard* card = FielderCard(static_cast<DEFENSE_ROLE>(role));
        ASSERT_NE(card, nullptr) << role;
        EXPECT_EQ(page.DEFENSE_ROW(role).m_PlayerName->text(), card->GetPlayerName()) << role;
        EXPECT_EQ(page.DEFENSE_ROW(role).m_Position->text(), GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
    }
    EXPECT_EQ(page.DEFENSE_ROW(1).m_Position->text(), "P");
    EXPECT_EQ(page.BENCH_LIST()->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER);
    EXPECT_EQ(page.SELECT_PLAYER().m_PlayerName->text(), "");  // the fill empties the chosen block
    EXPECT_FALSE(Shown(page.SELECT_PLAYER().m_Condition));

    const PlayerCard* pitcher = Defense().CURR_PITCHER()->PLAYER_CARD();
    page.SelectTargetPlayer(pitcher);
    EXPECT_EQ(page.TARGET_PLAYER().m_PlayerName->text(), pitcher->GetPlayerName());
    EXPECT_EQ(page.TARGET_PLAYER().m_Position->text(), GameUtil::GetDefensePositionName_Eng(pitcher->MainPosition()));
    EXPECT_TRUE(Shown(page.TARGET_PLAYER().m_Condition));
    EXPECT_EQ(page.BENCH_LIST()->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER);
}

TEST_F(TPU_IGDefenderChangeTest, TheBenchFilterSwitchesWithTheKindOfTargetAndDropsTheChoice) {
    page.FillData(&Defense());
    page.SelectTargetPlayer(Defense().CURR_PITCHER()->PLAYER_CARD());
    ChooseBenchPitcher();

    // The short stop: substitute fielders; the bench pitcher leaves the list and the chosen block.
    EXPECT_EQ(page.SetElectTargetPlayer(5), FielderCard(DEFENSE_ROLE::eDR_SSMAN));
    EXPECT_EQ(page.BENCH_LIST()->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_BATTER);
    EXPECT_EQ(page.BENCH_LIST()->GetItemCount(), 0);
    EXPECT_EQ(page.SELECT_PLAYER().m_PlayerName->text(), "");
    EXPECT_FALSE(Shown(page.SELECT_PLAYER().m_Condition));
    EXPECT_EQ(page.TARGET_PLAYER().m_PlayerName->text(), FielderCard(DEFENSE_ROLE::eDR_SSMAN)->GetPlayerName());

    // Another fielder is the same kind: the list and the choice stay.
    page.BENCH_LIST()->AddPlayerData(benchPitcher);
    page.SelectSubPlayer(&benchPitcher);
    page.SetElectTargetPlayer(6);
    EXPECT_EQ(page.BENCH_LIST()->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_BATTER);
    EXPECT_EQ(page.BENCH_LIST()->GetItemCount(), 1);
    EXPECT_EQ(page.SELECT_PLAYER().m_PlayerName->text(), "Relief");

    // Back to the pitcher: the team's substitute pitchers again (the default side's bullpen, its
    // team's other pitcher card), the card listed by hand gone.
    page.SetElectTargetPlayer(1);
    EXPECT_EQ(page.BENCH_LIST()->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER);
    EXPECT_EQ(BenchNames(), (std::vector<std::string>{"Arm"}));
    EXPECT_EQ(page.SELECT_PLAYER().m_PlayerName->text(), "");

    // No such block: nothing changes.
    ChooseBenchPitcher();
    EXPECT_EQ(page.SetElectTargetPlayer(9), nullptr);
    EXPECT_EQ(page.SetElectTargetPlayer(-1), nullptr);
    EXPECT_EQ(page.SELECT_PLAYER().m_PlayerName->text(), "Relief");

    page.ClearData();
    EXPECT_EQ(page.BENCH_LIST()->GetItemCount(), 0);
}

// The account's bench: the list shows the substitutes of the target's kind who have not come in, in
// the order they joined; the rotation's pitchers are not on it, the equipped pitcher after them is.
TEST_F(TPU_IGDefenderChangeTest, TheBenchListShowsTheTeamsUnusedSubstitutesOfTheTargetsKind) {
    TBAETeam& mine = test::StartMatchWithBench();
    page.FillData(&mine);
    EXPECT_EQ(BenchNames(), (std::vector<std::string>{"Arm"}));
    page.SetElectTargetPlayer(5);  // the short stop: the substitute fielders
    EXPECT_EQ(BenchNames(), (std::vector<std::string>{"Pinch", "Swing"}));
    // Once he has come in he is on the list no more.
    mine.SetChangedSubPlayerList({static_cast<int32_t>(test::kBenchSpent), static_cast<int32_t>(test::kBenchArm)});
    page.SetElectTargetPlayer(1);
    EXPECT_TRUE(BenchNames().empty());
    page.SetElectTargetPlayer(6);
    page.ClearData();
    EXPECT_TRUE(BenchNames().empty());
}

}  // namespace
}  // namespace ballpark
