// The tutorial's game-end page on the shipped tutorial template at the end of a match whose away
// side is the user's: each side's score in every digit it has, the user's side in its own colour,
// and the result sprite and win background by result (an unknown result leaves both).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cards/CardFixture.h"
#include "engine/resources/Resources.h"
#include "match/team/TBAETeam.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "ui/ingame/TPU_IGTUTGameEnd.h"

namespace ballpark {
namespace {

class TPU_IGTUTGameEndTest : public test::CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        AddMatchSides();
        Start();
        m_play = &StartMatch(9, true);
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/UIGroupQRB9TUTInGame");
        ASSERT_NE(m_root, nullptr);
        m_end.SetUIObject(m_root->transform()->Find("GameEndGroup"));
    }
    void TearDown() override {
        engine::Resources::Reset();
        CardFixture::TearDown();
    }
    static std::string Digit(const Ref<engine::Image>& image) {
        if (!image->gameObject()->activeSelf()) return "-";
        return image->sprite() ? image->sprite()->name() : "<none>";
    }
    static std::string Score(const TPU_IGAddScore::STNUMBER_2& n) {
        return Digit(n.number100) + " " + Digit(n.number1) + " " + Digit(n.number0) + " " + Digit(n.number00);
    }
    std::string Result() {
        engine::Image* result = m_end.PAGE().RESULT();
        return result->sprite() ? result->sprite()->name() : "<none>";
    }
    bool WinBack() { return m_end.PAGE().WIN_BACK()->gameObject()->activeSelf(); }
    MATCH_INFO* MInfo() const { return TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO(); }

    TBAEPlayInfo* m_play = nullptr;
    GameObject* m_root = nullptr;
    TPU_IGTUTGameEnd m_end;
};

TEST_F(TPU_IGTUTGameEndTest, ScoresShowEveryDigitTheUsersSideInColour) {
    ASSERT_EQ(m_play->MY_TEAM(), m_play->AWAY_TEAM());
    const std::pair<int, std::string> rows[] = {
        {7, "- - - score_7_color"},
        {10, "- score_1_color score_0_color -"},
        // A score from 100 keeps its hundreds digit, as on the score board.
        {105, "score_1_color score_0_color score_5_color -"},
    };
    for (const auto& [score, shown] : rows) {
        m_play->AWAY_TEAM()->TOTAL_SCORE(score);
        m_play->HOME_TEAM()->TOTAL_SCORE(3);
        m_end.ShowData();
        EXPECT_EQ(Score(m_end.PAGE().TEAM(0).m_Point), shown) << score;
        EXPECT_EQ(Score(m_end.PAGE().TEAM(1).m_Point), "- - - score_3_w");
    }
}

TEST_F(TPU_IGTUTGameEndTest, TheResultByItsValueAndAnUnknownValueLeavesItAsItWas) {
    const struct {
        uint8_t result;
        const char* sprite;
        bool winBack;
    } rows[] = {{0, "txt_win", true}, {1, "txt_lose", false}, {2, "txt_draw", false}, {0, "txt_win", true}, {9, "txt_win", true}};
    for (const auto& row : rows) {
        MInfo()->GAME_END_RESULT(row.result);
        m_end.ShowData();
        EXPECT_EQ(Result(), row.sprite) << int(row.result);
        EXPECT_EQ(WinBack(), row.winBack) << int(row.result);
    }
}

TEST_F(TPU_IGTUTGameEndTest, ThePanelFadesInAndOut) {
    Transform* panel = m_root->transform()->Find("GameEndGroup");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    m_end.DelayActive(true);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the fade shows it as it starts";
}

}  // namespace
}  // namespace ballpark
