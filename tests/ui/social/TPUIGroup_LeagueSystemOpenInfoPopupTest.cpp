// The system-open popup: one page per open system in the order bunt, defence shift, steal, lead,
// pick-off, page buttons for the pages only, arrows that wrap both ways, a fill again from page 0 on
// every Show, the guide button's grade check and the league info manager's own opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LeagueInfoManager.h"
#include "foundation/BTC_TYPE.h"
#include "support/ui/ImageSprite.h"
#include "tests/ui/social/LeagueTables.h"
#include "tests/ui/social/LobbyPopupScene.h"
#include "ui/social/TPUIGroup_LeagueSystemOpenInfoPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using K = enumLeagueForamtionType;

// Drives the system-open popup through the lobby's guide button or through
// ShowLeagueSystemOpenInfo and reads the result back from the popup's page state and its object
// tree. SetUp has to run first, since it registers the popup class, opens the lobby and sets the
// highest level reached, which decides whether a guide press opens anything. Pages() gives the
// page types in order, while Buttons() turns the page buttons into a short string, so a test can
// compare both with one expected value.
class TPUIGroup_LeagueSystemOpenInfoPopupTest : public LobbyPopupScene {
protected:
    void SetUp() override {
        AddLeagueTables(tables);
        tables["TBL/NMStringTBL"] = {TableRow({"7000011", "Bunt", "Bunt", "b", "b", "b", "b"}),
                                     TableRow({"7000005", "Steal", "Steal", "s", "s", "s", "s"})};
        LobbyPopupScene::SetUp();
        ui->RegisterUIGroupClass(G::eTG_LEAGUE_SYSTEM_OPEN_INFO,
                                 [] { return std::make_unique<TPUIGroup_LeagueSystemOpenInfoPopup>(); });
        OpenLobby();
        info = TINFO::league_info();
        // The guide button is checked against this level: grade 5 opens the popup and grade 6 does
        // not.
        info->MaxLegueLevel(5);
    }
    TPUIGroup_LeagueSystemOpenInfoPopup* Popup() const {
        return dynamic_cast<TPUIGroup_LeagueSystemOpenInfoPopup*>(ui->FindUIGroup(G::eTG_LEAGUE_SYSTEM_OPEN_INFO));
    }
    // The click argument counts grades from 0, so Guide(5) sends 4.
    void Guide(int32_t grade) { ui->OnClick(static_cast<int32_t>(B::eBTC_QRB9_RTPLAY_UI_LEAGUE_GUIDE), grade - 1); }
    void Press(B eButton) { ui->OnClick(static_cast<int32_t>(eButton)); }
    std::vector<K> Pages() const {
        std::vector<K> pages;
        for (std::size_t i = 0; i < static_cast<std::size_t>(Popup()->PAGE_COUNT()); ++i) pages.push_back(Popup()->PAGE_TYPE(i));
        return pages;
    }
    // One character stands for a visible page button, "*" for the one with the paging_on sprite
    // and "o" for the rest. Hidden buttons add nothing, so the length is the number of buttons
    // shown: five pages on page 0 give "*oooo".
    std::string Buttons() const {
        std::string out;
        for (int i = 0; i < 6; ++i) {
            const std::string path = "PageBtGroup/SubGroup0/page_" + std::to_string(i);
            if (!ActiveAt(Popup()->RECT_TR(), path)) continue;
            auto* image = Popup()->RECT_TR()->Find(path)->gameObject()->GetComponent<engine::Image>();
            out += SpriteOf(image) == "paging_on" ? "*" : "o";
        }
        return out;
    }

    LeagueInfoManager* info = nullptr;
};

TEST_F(TPUIGroup_LeagueSystemOpenInfoPopupTest, FiveOpenSystemsGiveFivePagesThatWrapBothWays) {
    Guide(5);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_LEAGUE_SYSTEM_OPEN_INFO);
    EXPECT_EQ(Pages(), (std::vector<K>{K::bunt, K::defence_shift, K::steal, K::Lead, K::pick_off}));
    EXPECT_EQ(Buttons(), "*oooo") << "five buttons, the sixth hidden";
    Transform* root = Popup()->RECT_TR();
    EXPECT_EQ(TextAt(root, "InBox/Text_Title"), "Bunt");
    EXPECT_TRUE(ActiveAt(root, "FormationGroup_2"));
    EXPECT_FALSE(ActiveAt(root, "PrizeGroup"));

    Press(B::eBTC_LEAGUE_SYSTEM_INFO_LEFT);
    EXPECT_EQ(Popup()->PAGE(), 4) << "left on page 0 goes to the last page";
    EXPECT_EQ(Buttons(), "oooo*");
    Press(B::eBTC_LEAGUE_SYSTEM_INFO_RIGHT);
    EXPECT_EQ(Popup()->PAGE(), 0) << "right on the last page goes to page 0";
    // Page buttons count from 0, so PAGE_2 is the third page, steal, with its own title and
    // formation group.
    Press(B::eBTC_LEAGUE_SYSTEM_INFO_PAGE_2);
    EXPECT_EQ(Popup()->PAGE(), 2);
    EXPECT_EQ(TextAt(root, "InBox/Text_Title"), "Steal");
    EXPECT_TRUE(ActiveAt(root, "FormationGroup_3"));
    EXPECT_FALSE(ActiveAt(root, "FormationGroup_2"));
    Press(B::eBTC_LEAGUE_SYSTEM_INFO_PAGE_5);  // no sixth page
    EXPECT_EQ(Popup()->PAGE(), 2);

    // The popup stands on page 2 here, so a page of 0 afterwards can come from nothing but the new
    // fill.
    Popup()->Show(TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
    EXPECT_EQ(Popup()->PAGE(), 0) << "a Show fills again from page 0";
}

TEST_F(TPUIGroup_LeagueSystemOpenInfoPopupTest, OneSystemStaysOnItsPageAndTheGuideChecksTheGrade) {
    // This has to come before the valid guide press, because the check is that no popup exists
    // yet.
    Guide(6);  // above the highest level reached: nothing
    EXPECT_EQ(Popup(), nullptr);
    Guide(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Pages(), (std::vector<K>{K::steal}));
    EXPECT_EQ(Buttons(), "*");
    // With one page both arrows wrap onto page 0 itself.
    Press(B::eBTC_LEAGUE_SYSTEM_INFO_LEFT);
    Press(B::eBTC_LEAGUE_SYSTEM_INFO_RIGHT);
    EXPECT_EQ(Popup()->PAGE(), 0);
}

TEST_F(TPUIGroup_LeagueSystemOpenInfoPopupTest, TheLeagueInfoManagerOpensItForItsGradeAndNoSystemShowsNoPage) {
    info->IsAnySystemOpen(1);  // no system is open at grade 1
    ui->ShowLeagueSystemOpenInfo(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_LEAGUE_SYSTEM_OPEN_INFO);
    EXPECT_EQ(Popup()->PAGE_COUNT(), 0);
    EXPECT_EQ(Buttons(), "");
    // With a page count of 0 the wrap has no last page to go to, so the page must stay 0 and not
    // become -1.
    Press(B::eBTC_LEAGUE_SYSTEM_INFO_LEFT);  // nothing to wrap to
    EXPECT_EQ(Popup()->PAGE(), 0);
    // The emblem follows the grade and not the pages, so it is filled even when the popup has no
    // page.
    auto* emblem = Popup()->RECT_TR()->Find("InBox/Img_Title")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(SpriteOf(emblem), "emblem1");
}

}  // namespace
}  // namespace ballpark::test
