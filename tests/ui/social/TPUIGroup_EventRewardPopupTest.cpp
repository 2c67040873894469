// The event reward popup on its shipped template: the reward table of the selected league (1, 3, 5,
// 7, 8, 9 wins and the 10-win top prize), the gold format, the medal, and the time left in the
// running challenge event, "none" without one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/LeagueManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "support/ui/ImageSprite.h"
#include "support/ui/UIManagerScene.h"
#include "tests/ui/social/EventLeagueTables.h"
#include "ui/social/TPUIGroup_EventRewardPopup.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using E = UI_EVENT;

// Needs no server: the popup is filled from the tables and the league manager, so the plain UI
// scene is enough.
class TPUIGroup_EventRewardPopupTest : public UIManagerScene {
protected:
    void SetUp() override {
        AddEventLeagueTables(tables);
        UIManagerScene::SetUp();
        ui->RegisterUIGroupClass(G::eTG_EVENT_REWARD, [] { return std::make_unique<TPUIGroup_EventRewardPopup>(); });
        RegisterTestGroup(G::eTG_MAIN);
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        league = R27_GLOBAL::LEAGUE_MANAGER();
    }
    // The open event carries 0, so the league must be selected before it is pushed. Two frames
    // then let the event be handled and the popup filled.
    TPUIGroup_EventRewardPopup* Open(uint8_t leagueID) {
        league->SELECTED_EVENT_LEAGUE_ID(leagueID);
        ui->PushUIEvent(E::eUE_EVENT_LEAGUE_INFO_POPUP_OPEN, 0);
        Frames(2);
        return dynamic_cast<TPUIGroup_EventRewardPopup*>(ui->FindUIGroup(G::eTG_EVENT_REWARD));
    }
    // A missing node or text component gives "<unbound>", which keeps a wrong path apart from a
    // text that is there but empty.
    std::string Text(TPUIGroup_EventRewardPopup* popup, const std::string& path) const {
        Transform* t = popup->RECT_TR()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<unbound>";
    }

    LeagueManager* league = nullptr;
};

TEST_F(TPUIGroup_EventRewardPopupTest, TheTableShowsSixRowsAndTheTenWinTopPrize) {
    // A running event with three hours left, which the end time line has to show.
    league->AddEventLeagueInfo(EVENT_LEAGUE_INFO::FromSnapshotSeconds(3 * 3600));
    TPUIGroup_EventRewardPopup* popup = Open(kEventLeague);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN) << "the popup never becomes current";
    const std::vector<std::string> wins = {"1", "3", "5", "7", "8", "9"};
    for (size_t i = 0; i < wins.size(); ++i) {
        // Prizes sit two to a subgroup: Prize3, the one for 7 wins, is below SubGroup1.
        const std::string prize = "InBox/PrizeGroup/SubGroup" + std::to_string(i / 2) + "/Prize" + std::to_string(i) + "/";
        EXPECT_EQ(Text(popup, prize + "Text_Num"), wins[i]);
        // The card count equals the wins except at 5 wins, which give 3 cards. This tells a count
        // read from the package from one copied from the wins.
        EXPECT_EQ(Text(popup, prize + "CardGroup/Text_Card"), "X" + (wins[i] == "5" ? std::string("3") : wins[i]));
    }
    EXPECT_EQ(Text(popup, "InBox/PrizeGroup/SubGroup0/Prize1/GoldGroup/Text_Gold"), "X300");
    EXPECT_EQ(Text(popup, "InBox/TopPrizeGroup/RewardBox/Text_Num"), "10");
    // 123,456 gold is shortened to whole thousands, while the 300 of the 3-win prize is written
    // out.
    EXPECT_EQ(Text(popup, "InBox/TopPrizeGroup/RewardBox/GoldGroup/Text_Gold"), "X123K");
    auto* medal = popup->RECT_TR()->Find("InBox/TopPrizeGroup/Img_Medal")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(SpriteOf(medal), "badge_gold");
    EXPECT_EQ(Text(popup, "InBox/EndTimeGroup/Text"), "ends in " + GameUtilText::ConvertTimeSecCompact(3 * 3600));
}

TEST_F(TPUIGroup_EventRewardPopupTest, WithoutAnEventTheTimeReadsNoneAndAnUnknownLeagueKeepsTheTemplate) {
    // League 7 has no row in the event table and no event is running, so one opening covers both
    // cases.
    TPUIGroup_EventRewardPopup* popup = Open(7);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "InBox/EndTimeGroup/Text"), "none");
    // The empty text is the template's own. A wrong path would have read "<unbound>".
    EXPECT_EQ(Text(popup, "InBox/TopPrizeGroup/RewardBox/Text_Num"), "");
}

}  // namespace
}  // namespace ballpark::test
