// The league info popup opened by the lobby's info button: the grade's emblem and its five reward
// slots (a value of 0 hides its slot), filled again for another grade, left unfilled for a grade the
// tables do not know, and closed back to the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/BTC_TYPE.h"
#include "foundation/Define.h"
#include "support/ui/ImageSprite.h"
#include "tests/ui/social/LeagueTables.h"
#include "tests/ui/social/LobbyPopupScene.h"
#include "ui/social/TPUIGroup_LeagueInfoPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;

class TPUIGroup_LeagueInfoPopupTest : public LobbyPopupScene {
protected:
    void SetUp() override {
        AddLeagueTables(tables);
        LobbyPopupScene::SetUp();
        ui->RegisterUIGroupClass(G::eTG_LEAGUE_INFO, [] { return std::make_unique<TPUIGroup_LeagueInfoPopup>(); });
        OpenLobby();
    }
    TPUIGroup_LeagueInfoPopup* Popup() const {
        return dynamic_cast<TPUIGroup_LeagueInfoPopup*>(ui->FindUIGroup(G::eTG_LEAGUE_INFO));
    }
    // The slots as text: "-" for a hidden slot, else its count.
    std::string Slots() const {
        std::string out;
        for (int i = 0; i < 5; ++i) {
            const std::string slot = "PrizeGroup/SubGroup" + std::to_string(i < 3 ? 0 : 1) + "/item_" + std::to_string(i);
            out += (out.empty() ? "" : "|") + (ActiveAt(Popup()->RECT_TR(), slot) ? TextAt(Popup()->RECT_TR(), slot + "/item_cnt") : "-");
        }
        return out;
    }
    engine::Image* Emblem() const {
        return Popup()->RECT_TR()->Find("InBox/Img_Title")->gameObject()->GetComponent<engine::Image>();
    }
};

TEST_F(TPUIGroup_LeagueInfoPopupTest, TheInfoButtonShowsTheGradesEmblemAndOnlyItsNonZeroSlots) {
    ui->OnClick(static_cast<int32_t>(B::eBTC_QRB9_RTPLAY_UI_LEAGUE_INFO), 2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_LEAGUE_INFO);
    EXPECT_EQ(Popup()->TARGET_GRADE(), 3);
    EXPECT_EQ(SpriteOf(Emblem()), "emblem3");
    EXPECT_EQ(Slots(), "-|X 2|-|X 1|-");
    auto* first = Popup()->RECT_TR()->Find("PrizeGroup/SubGroup0/item_0/item_img")->gameObject()->GetComponent<engine::Image>();
    ExpectColor(first->color(), Define::GRADE_3_COLOR.r, Define::GRADE_3_COLOR.g, Define::GRADE_3_COLOR.b);

    ui->OpenLeagueGradePopup(G::eTG_LEAGUE_INFO, 5);
    EXPECT_EQ(Slots(), "X 1|X 2|X 3|X 4|X 5");
    EXPECT_EQ(SpriteOf(Emblem()), "emblem5");

    ui->OpenLeagueGradePopup(G::eTG_LEAGUE_INFO, 4);  // a grade without a league info row
    EXPECT_EQ(SpriteOf(Emblem()), "emblem5") << "nothing is filled";

    Frames(20);
    ui->OnClick(static_cast<int32_t>(B::eBTC_LEAGUE_INFO_POPUP_CLOSE));
    ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN);
}

}  // namespace
}  // namespace ballpark::test
