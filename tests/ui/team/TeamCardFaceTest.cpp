// The card face every team widget draws: the overall tint, the count
// text with "{0}/M" at the top level, the gauge and the marks, and the compare marks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/GameUtil.h"
#include "support/ui/TeamInfoScene.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark::test {
namespace {

TEST(TeamCardFaceDigitsTest, CompareMarks) {
    const StatMark same = StatMark::Of(70, 70), up = StatMark::Of(70, 75), down = StatMark::Of(70, 65);
    EXPECT_EQ(same.m_Mark, "━");
    ExpectColor(same.m_Color, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(up.m_Mark, "▲");
    ExpectColor(up.m_Color, 0.333f, 0.757f, 1.0f);
    EXPECT_EQ(down.m_Mark, "▼");
    ExpectColor(down.m_Color, 1.0f, 0.439f, 0.439f);
}

class TeamCardFaceTest : public TeamInfoScene {};

TEST_F(TeamCardFaceTest, SlotsShowCountsGaugesMarksAndTints) {
    AddTeam();
    PlayerCard* top = Cards().GetPlayerCard(1u);
    top->CUR_LEVEL(4);  // the upgrade table's top level
    top->CARD_COUNT(1500);
    PlayerCard* ready = Cards().GetPlayerCard(2u);
    ready->CARD_COUNT(2);
    Open(1);
    const TeamCardFace& a = screen->BATTER().SLOT(0).m_Face;
    EXPECT_EQ(a.COUNT()->text(), "1K/M");
    EXPECT_FLOAT_EQ(a.GAUGE()->value(), 1.0f);
    EXPECT_TRUE(a.CARD_MARK()->gameObject()->activeSelf());
    EXPECT_FALSE(a.UPGRADE_MARK()->gameObject()->activeSelf());
    const TeamCardFace& b = screen->BATTER().SLOT(1).m_Face;
    EXPECT_EQ(b.COUNT()->text(), "2/1");
    EXPECT_TRUE(b.UPGRADE_MARK()->gameObject()->activeSelf());
    EXPECT_FALSE(b.LEVEL(1)->gameObject()->activeSelf());
    EXPECT_EQ(b.LEVEL(0)->sprite()->name(), "1");
    EXPECT_EQ(b.GRADE_BG()->sprite()->name(), "card_bg_1");
    EXPECT_EQ(b.POSITION()->sprite()->name(), "pn_1B");
    const int overall = ready->GetOverAll();
    EXPECT_FALSE(b.OVERALL(0)->gameObject()->activeSelf());
    EXPECT_EQ(b.OVERALL(2)->sprite()->name(), "num_" + std::to_string(overall % 10) + "_f");
    const Color tint = GameUtil::GetOverallColor(overall);
    ExpectColor(b.OVERALL(1)->color(), tint.r, tint.g, tint.b);
    // The compare popup draws counts in plain digits.
    screen->OnValueChange(407, 0);
    screen->OnClick(411);
    Cards().GetPlayerCard(13u)->CARD_COUNT(1500);
    screen->OnClick(406, 4);
    Frame();
    ASSERT_TRUE(screen->BATTER_POPUP().IsShown());
    EXPECT_EQ(screen->BATTER_POPUP().ROW().m_InvenCard.COUNT()->text(), "1500/1");
    EXPECT_EQ(screen->BATTER_POPUP().ROW().m_Penalty->text(), "");  // a shortstop for the shortstop
}

TEST_F(TeamCardFaceTest, StarterMarksFollowTheLeaveChecksFitRule) {
    AddTeam();
    Cards().GetPlayerCard(2u)->DEFENSE_POSITION(DEF_POSITION::ePDP_LFMAN);  // a first baseman in left field
    Cards().GetPlayerCard(1u)->DEFENSE_POSITION(DEF_POSITION::ePDP_3STBASE);  // a catcher at third
    Open(1);
    const TPU_TeamInfoBatter& page = screen->BATTER();
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(page.SLOT(slot).m_Penalty->gameObject()->activeSelf());
        ExpectColor(page.SLOT(slot).m_Title->color(), page.MISMATCH_COLOR(0).r, page.MISMATCH_COLOR(0).g,
                    page.MISMATCH_COLOR(0).b);
    }
    EXPECT_FALSE(Cards().CheckBatterPosition());
    // The first baseman as designated hitter fits, with no penalty.
    EXPECT_FALSE(page.SLOT(5).m_Penalty->gameObject()->activeSelf());
    ExpectColor(page.SLOT(5).m_Title->color(), 1.0f, 1.0f, 1.0f);
}

}  // namespace
}  // namespace ballpark::test
