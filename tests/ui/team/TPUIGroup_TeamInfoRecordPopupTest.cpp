// The team record popup on its shipped template over the team screen: the list the team screen's
// page opens, padding and row colours, paging and the season / total switch, the columns' formats
// on edge values, the older widget's titles, and answers going on past the popup.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/ui/TeamInfoScene.h"
#include "ui/team/TPUIGroup_TeamInfoRecordPopup.h"
#include "ui/team/TPU_TeamInfoRecordPopup.h"

namespace ballpark::test {
namespace {

using K = RECORD_DATA_TYPE;
// Control numbers: 424 belongs to the team screen and opens the popup. The others are handled by
// the popup, the season and total ones as toggles through OnValueChange().
constexpr int32_t kOpen = 424, kClose = 425, kSeason = 426, kTotal = 427, kPrev = 429, kNext = 430;

class TeamInfoRecordPopupTest : public TeamInfoScene {
protected:
    void SetUp() override {
        TeamInfoScene::SetUp();
        Connect();
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_TEAMINFO_RECORD_POPUP,
                                 [] { return std::make_unique<TPUIGroup_TeamInfoRecordPopup>(); });
    }
    // Looked up again on each call, so a null result tells that the popup has been destroyed and
    // not merely hidden.
    TPUIGroup_TeamInfoRecordPopup* Popup() const {
        return dynamic_cast<TPUIGroup_TeamInfoRecordPopup*>(ui->FindUIGroup(TPUI_GROUP::eTG_TEAMINFO_RECORD_POPUP));
    }
    TPUIGroup_TeamInfoRecordPopup* OpenPopup() {
        screen->OnClick(kOpen);
        EXPECT_TRUE(Until([&] { return Popup() && !Popup()->IsLocked(); }));
        return Popup();
    }
    // Counter types are plain ints because batter and pitcher records share this one class with
    // different enums. An empty list gives a record with no counter set, which still makes a row.
    static std::shared_ptr<PLAYER_CARD_RECORD> Record(uint32_t uid, std::vector<std::pair<int, int>> counters) {
        auto r = std::make_shared<PLAYER_CARD_RECORD>(uid);
        for (auto [type, value] : counters) r->SetRecord(type, value);
        return r;
    }
    // Files the record under its kind. This has to happen before the popup is opened or switched
    // to that kind, as the list is filled at that moment.
    static void Add(K kind, const std::shared_ptr<PLAYER_CARD_RECORD>& r) { R27_GLOBAL::RECORD_MANAGER()->SetRecord(kind, r); }
    // The texts of row i as the list draws it.
    static std::vector<std::string> Row(RecordItemContentFiller& filler, int i) {
        // Asks the filler for the row as the list would, so the texts come from the real fill with
        // the current page. Column 0 is the player's name, hence record column n is found at n +
        // 1.
        GameObject* row = filler.GetListItem(i, 0, nullptr);
        const RecordItem* item = row->GetComponent<RecordItem>();
        std::vector<std::string> texts;
        for (const auto& t : item->m_Record) texts.push_back(t->text());
        return texts;
    }
    static Color RowColor(RecordItemContentFiller& filler, int i) {
        return filler.GetListItem(i, 0, nullptr)->GetComponent<RecordItem>()->m_BG->color();
    }
    static std::string Title(const TPUIGroup_TeamInfoRecordPopup& popup, int i) { return popup.PARTS().m_RecordTitle[i]->text(); }
};

TEST_F(TeamInfoRecordPopupTest, OpensOnTheSeasonListOfTheTeamScreensPageAndClosesBackToIt) {
    AddTeam();
    Add(K::E_SEASON_PITCHER, Record(10, {{0, 3}}));
    Add(K::E_SEASON_BATTER, Record(1, {{0, 4}}));
    struct Case {
        int page;
        K kind;
        const char* title0;
    };
    // Only page 2 of the team screen leads to the pitcher list; the others give batters. The first
    // title differs between the two kinds and confirms that the headings followed.
    for (const Case& c : {Case{2, K::E_SEASON_PITCHER, "1100046"}, Case{1, K::E_SEASON_BATTER, "1100047"},
                          Case{0, K::E_SEASON_BATTER, "1100047"}, Case{3, K::E_SEASON_BATTER, "1100047"}}) {
        Open(c.page);
        TPUIGroup_TeamInfoRecordPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr) << c.page;
        // Unlike the player detail popup, this one becomes the current group, and closing it has
        // to hand that role back to the team screen.
        EXPECT_EQ(ui->CURR_UI(), popup);
        EXPECT_EQ(popup->SELECT_TYPE(), c.kind) << c.page;
        EXPECT_EQ(Title(*popup, 0), c.title0) << c.page;
        EXPECT_EQ(popup->PARTS().m_Text_CurPage->text(), "1/2");
        EXPECT_FALSE(popup->PARTS().m_PrevBtn->gameObject()->activeSelf());
        ui->OnClick(kClose);
        ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
        EXPECT_EQ(ui->CURR_UI(), screen);
        // The team screen is destroyed as well, so that the next Open() starts on the wanted page
        // with nothing carried over from this case.
        ui->HideUIGroup(TPUI_GROUP::eTG_TEAM_INFO, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
        ASSERT_TRUE(Until([&] { return ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO) == nullptr; }));
    }
}

TEST_F(TeamInfoRecordPopupTest, ListIsPaddedToEightRowsInAlternatingColours) {
    AddTeam();
    for (uint32_t uid : {1u, 2u, 3u}) Add(K::E_SEASON_BATTER, Record(uid, {}));
    // Twelve records against a minimum of eight rows: padding only fills up a short list (three
    // records get five blank rows) and never cuts a long one.
    for (uint32_t uid = 1; uid <= 12; ++uid) Add(K::E_TOTAL_BATTER, Record(uid, {}));
    Open(1);
    TPUIGroup_TeamInfoRecordPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    RecordItemContentFiller& filler = *popup->PARTS().m_RecordListFiller;
    ASSERT_EQ(filler.GetItemCount(), 8);
    EXPECT_EQ(Row(filler, 2)[0], Cards().GetPlayerCard(3u)->GetPlayerName());
    EXPECT_EQ(Row(filler, 3), std::vector<std::string>(6, ""));
    const RecordItem defaults;
    // The colour depends on the row index alone, so the blank padding rows go on alternating after
    // the filled ones.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(RowColor(filler, i), defaults.slotColor[static_cast<size_t>(i % 2)]) << i;
    popup->OnValueChange(kTotal, true);
    EXPECT_EQ(popup->SELECT_TYPE(), K::E_TOTAL_BATTER);
    EXPECT_EQ(filler.GetItemCount(), 12);
}

TEST_F(TeamInfoRecordPopupTest, PagingSwapsColumnsAndTitlesAndTheKindSwitchKeepsThePage) {
    AddTeam();
    using BR = BATTER_RECORD_TYPE;
    // The counters are split over the pages: at-bats appear on the first page, doubles and steals
    // on the second. The total record has 9 doubles against 2, so the lists can be told apart on
    // the same page.
    Add(K::E_SEASON_BATTER, Record(1, {{static_cast<int>(BR::E_BATS), 4}, {static_cast<int>(BR::E_HIT2), 2},
                                       {static_cast<int>(BR::E_STEAL_SUCCESS), 5}}));
    Add(K::E_TOTAL_BATTER, Record(1, {{static_cast<int>(BR::E_HIT2), 9}}));
    Open(1);
    TPUIGroup_TeamInfoRecordPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    RecordItemContentFiller& filler = *popup->PARTS().m_RecordListFiller;
    EXPECT_EQ(Row(filler, 0)[2], "4");
    // At either end the button does nothing; the page neither wraps around nor leaves the range 0
    // to 1.
    popup->OnClick(kPrev);  // already on page 0
    EXPECT_EQ(popup->CURRENT_PAGE(), 0);
    popup->OnClick(kNext);
    EXPECT_EQ(popup->CURRENT_PAGE(), 1);
    EXPECT_EQ(popup->PARTS().m_Text_CurPage->text(), "2/2");
    EXPECT_TRUE(popup->PARTS().m_PrevBtn->gameObject()->activeSelf());
    EXPECT_FALSE(popup->PARTS().m_NextBtn->gameObject()->activeSelf());
    EXPECT_EQ(Title(*popup, 0), "1100085");
    EXPECT_EQ(Title(*popup, 2), "1100056");
    EXPECT_EQ(Row(filler, 0)[1], "2");
    EXPECT_EQ(Row(filler, 0)[5], "5");
    popup->OnClick(kNext);  // already on page 1
    EXPECT_EQ(popup->CURRENT_PAGE(), 1);
    popup->OnValueChange(kTotal, true);
    // Switching the kind fills the list again but keeps the page, so the same column now shows the
    // total's 9 instead of the season's 2.
    EXPECT_EQ(popup->CURRENT_PAGE(), 1);
    EXPECT_EQ(Row(filler, 0)[1], "9");
    // A toggle also reports being switched off. Only the "on" report may choose a list, otherwise
    // turning one toggle off would undo the other's choice.
    popup->OnValueChange(kSeason, false);  // switching off does nothing
    EXPECT_EQ(popup->SELECT_TYPE(), K::E_TOTAL_BATTER);
    popup->OnClick(kPrev);
    EXPECT_EQ(popup->PARTS().m_Text_CurPage->text(), "1/2");
    EXPECT_EQ(Title(*popup, 0), "1100047");
}

TEST_F(TeamInfoRecordPopupTest, OnTheDefencePageTheTogglesChangeNothingAndAnswersGoOn) {
    AddTeam();
    Open(0);
    TPUIGroup_TeamInfoRecordPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Opened from page 0 the popup shows the season batters, and there the total toggle is
    // ignored.
    popup->OnValueChange(kTotal, true);
    EXPECT_EQ(popup->SELECT_TYPE(), K::E_SEASON_BATTER);
    // False means the popup did not consume the answer, so it remains available to other
    // receivers.
    EXPECT_FALSE(popup->OnProcessPacket(PACKET_TYPE::A_TEAMCARD_SWAP));
    EXPECT_FALSE(popup->OnProcessPacket(PACKET_TYPE::A_SHOP_BUY));
}

TEST_F(TeamInfoRecordPopupTest, ColumnsFormatRatesAndShowOutOfRangeCounters) {
    using BR = BATTER_RECORD_TYPE;
    using PR = PITCHER_RECORD_TYPE;
    // Calls the column function directly with no list or popup, so the results hold record columns
    // only and index 0 is the first one after the name.
    auto batter = [](std::vector<std::pair<BR, int>> c) {
        PLAYER_CARD_RECORD r(1);
        for (auto [t, v] : c) r.SetRecord(static_cast<int>(t), v);
        return RecordItem::Columns(r, false, 0);
    };
    auto pitcher = [](std::vector<std::pair<PR, int>> c, int page) {
        PLAYER_CARD_RECORD r(1);
        for (auto [t, v] : c) r.SetRecord(static_cast<int>(t), v);
        return RecordItem::Columns(r, true, page);
    };
    // With no at-bats the average is written as zero, not divided. The next line shows the
    // rounding: 1 / 16 = 0.0625 becomes "0.063".
    EXPECT_EQ(batter({})[0], "0.000");
    EXPECT_EQ(batter({{BR::E_BATS, 16}, {BR::E_HIT1, 1}})[0], "0.063");
    // Runs without a single out have no finite average, so a fixed "99.990" stands in for it.
    EXPECT_EQ(pitcher({{PR::E_RUNS, 2}}, 0)[0], "99.990");
    // Innings are written as whole innings, then the outs left over: 7 outs are 2 innings and 1
    // out, "2.1". The digit after the point is not a decimal fraction.
    EXPECT_EQ(pitcher({{PR::E_OUTS, 7}}, 0)[1], "2.1");
    EXPECT_EQ(pitcher({}, 1)[4], "");
    // Negative at-bats count as none for the average, which stays "0.000" even with INT_MAX hits.
    // The plain counter columns print the stored value unchanged, down to INT_MIN.
    const auto odd = batter({{BR::E_BATS, -5}, {BR::E_HIT1, INT_MAX}, {BR::E_RBI, INT_MIN}});
    EXPECT_EQ(odd[0], "0.000");
    EXPECT_EQ(odd[1], "-5");
    EXPECT_EQ(odd[3], std::to_string(INT_MIN));
}

TEST_F(TeamInfoRecordPopupTest, OlderWidgetPagesWithItsOwnSecondBatterTitle) {
    AddTeam();
    Add(K::E_TOTAL_PITCHER, Record(10, {{static_cast<int>(PITCHER_RECORD_TYPE::E_HITS), 6}}));
    GameObject* copy = TPUIGroup::LoadUIPrefab("UIPrefabs/UpperUIRecordListPopup");
    ASSERT_NE(copy, nullptr);
    TPU_TeamInfoRecordPopup widget;
    // The widget is not a group of its own: it has to be bound to a loaded prefab copy before
    // FillData() can write to its parts.
    widget.SetUIObject(copy->transform());
    widget.FillData(K::E_SEASON_BATTER);
    widget.OnClick(kNext);
    // The one heading that differs: the popup group shows "1100056" in this place on the second
    // batter page.
    EXPECT_EQ(widget.PARTS().m_RecordTitle[2]->text(), "1100084");
    // Filling with another kind keeps the second page, so the checks below read the pitchers'
    // second page. Its fifth column is unused there, and its title is blank too.
    widget.FillData(K::E_TOTAL_PITCHER);
    EXPECT_EQ(widget.PARTS().m_RecordTitle[4]->text(), "");
    EXPECT_EQ(Row(*widget.PARTS().m_RecordListFiller, 0)[1], "6");
    widget.OnClick(kClose);  // not the widget's: nothing changes
    EXPECT_EQ(widget.CURRENT_PAGE(), 1);
    // Reset() goes back to page 0 and also rewrites the page text, without needing another
    // FillData().
    widget.Reset();
    EXPECT_EQ(widget.CURRENT_PAGE(), 0);
    EXPECT_EQ(widget.PARTS().m_Text_CurPage->text(), "1/2");
}

}  // namespace
}  // namespace ballpark::test
