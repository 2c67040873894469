// The player detail popup over the team screen on its shipped template: opening from the pages'
// targets without becoming current, both pages' fills (digits, cost, count, button state, gauges,
// penalty), the tooltips and the level-up animation's timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/ui/TeamInfoScene.h"
#include "foundation/GameUtil.h"
#include "tables/NMStringTBL.h"
#include "ui/team/TPUIGroup_PlayerDetailPopup.h"

namespace ballpark::test {
namespace {

// Control numbers as the team screen receives them: 406 chooses a batter slot, 410 opens the
// detail popup for that choice, and 405 is a tap on a line-up card, which does both at once.
constexpr int32_t kSelectEquip = 406, kDetail = 410, kLineupSelect = 405;

// Opens the popup through the team screen's own buttons, so the target card and the unlocking
// follow the same path as in play. The tests then read the popup's widgets directly.
class PlayerDetailPopupTest : public TeamInfoScene {
protected:
    // The table rows are put in place before the base SetUp() runs, and the popup class is
    // registered after it, when `ui` can be used.
    void SetUp() override {
        // Growth rows: type 0 gives no bonus, type 1 gives power +2 and pitch slot 0 +1.
        std::vector<std::string> enchant = {
            TableRow({"0", "1000001", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
            TableRow({"1", "1000002", "0", "2", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0"})};
        tables["TBL/NMPlayerEnchantTBL"] = enchant;
        // A rule is found by its line, so 65 filler lines are needed for index 64 to exist. Adding
        // or removing a line before it would move the penalty to another rule.
        std::vector<std::string> rules(65, TableRow({"0", "E_RULE"}));
        rules[64] = TableRow({"5", "E_POSITION_PENALTY"});  // the out-of-position penalty in percent
        tables["TBL/SIGameRuleTBL"] = rules;
        TeamInfoScene::SetUp();
        Connect();
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_PLAYER_DETIAL,
                                 [] { return std::make_unique<TPUIGroup_PlayerDetailPopup>(); });
    }
    // Gives null when the group does not exist, as dynamic_cast passes null through. The tests use
    // that as the sign that the popup is closed.
    TPUIGroup_PlayerDetailPopup* Popup() const {
        return dynamic_cast<TPUIGroup_PlayerDetailPopup*>(ui->FindUIGroup(TPUI_GROUP::eTG_PLAYER_DETIAL));
    }
    // The batter page's detail button on starter slot `slot`, run until the popup has opened.
    TPUIGroup_PlayerDetailPopup* OpenOnBatter(int slot) {
        // The slot must be chosen before the detail button, which opens the popup for the chosen
        // target. Slots count from zero while the team's cards count from 1, so slot 4 shows card
        // 5.
        screen->OnClick(kSelectEquip, slot);
        screen->OnClick(kDetail);
        // The popup is built over several frames, so its pointer is tested before its lock. Tests
        // go on only when both conditions hold, since a locked popup is still opening.
        EXPECT_TRUE(Until([&] { return Popup() && !Popup()->IsLocked(); }));
        return Popup();
    }
};

TEST_F(PlayerDetailPopupTest, OpensOverTheTeamScreenWithThePagesTargetAndLeavesItCurrent) {
    AddTeam();
    Open(1);
    TPUIGroup_PlayerDetailPopup* popup = OpenOnBatter(4);
    ASSERT_NE(popup, nullptr);
    // The popup lies on top without taking over as current group, so clicks sent to `ui` still go
    // to the team screen first.
    EXPECT_EQ(ui->CURR_UI(), screen);
    // The last sibling is drawn over the others, which is what keeps the popup above the team
    // screen.
    EXPECT_EQ(popup->ROOT()->GetSiblingIndex(), popup->ROOT()->parent()->childCount() - 1);
    EXPECT_EQ(popup->BASE_INFO().NAME()->text(), Cards().GetPlayerCard(5u)->GetPlayerName());
    EXPECT_EQ(popup->BASE_INFO().PLAYER_CARD().m_Face.NAME()->text(), Cards().GetPlayerCard(5u)->GetPlayerName());
    // The line-up page: a tap on a line-up card makes it the target and opens the popup, which
    // existing already only refills.
    screen->OnClick(399);
    screen->OnClick(kLineupSelect, 0);
    // The refill is not immediate; the frames let it happen before the texts are read.
    Frames(2);
    Teaminfo_CardData* target = screen->GetTargetCardData();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Popup(), popup);
    EXPECT_EQ(popup->BASE_INFO().NAME()->text(), target->m_PlayerCard->GetPlayerName());
    // Close (431) fades out and destroys it; the team screen stays current.
    ui->OnClick(431);
    // Popup() is looked up afresh on each pass. The old `popup` pointer must not be used after
    // this point, as the group has been destroyed.
    ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
    EXPECT_EQ(ui->CURR_UI(), screen);
}

TEST_F(PlayerDetailPopupTest, BaseInfoShowsCostCountAndTheButtonByCardsAndGold) {
    AddTeam();
    Open(1);
    TPUIGroup_PlayerDetailPopup* popup = OpenOnBatter(0);
    ASSERT_NE(popup, nullptr);
    TPU_DetailPopupBaseInfo& base = popup->BASE_INFO();
    // This is the live card of the team, so changing it here is what the next FillData() reads.
    PlayerCard* card = Cards().GetPlayerCard(1u);
    struct Case {
        uint16_t count;
        uint8_t level;
        const char* text;
        bool ready;
    };
    // Grade 1 needs one card a level up to level 4, the top.
    for (const Case& c : {Case{0, 1, "0/1", false}, Case{999, 1, "999/1", true}, Case{1000, 2, "1K/1", true},
                          Case{3, 4, "3/M", false}}) {
        card->CARD_COUNT(c.count);
        card->CUR_LEVEL(c.level);
        // Nothing refreshes on its own when the card or account changes, so the widget is filled
        // again after each change.
        base.FillData(*card);
        EXPECT_EQ(base.PLAYER_CARD().m_Face.COUNT()->text(), c.text) << c.count;
        EXPECT_EQ(base.UPGRADE_BTN()->interactable(), c.ready) << c.count;
        EXPECT_EQ(base.UPGRADE_BTN_BG()->color(), GameUtil::HexToColor(c.ready ? "f98806" : "6c6c6c"));
        EXPECT_EQ(base.UPGRADE_BTN_TEXT()->color(), c.ready ? Color::white() : GameUtil::HexToColor("aeaeae"));
    }
    EXPECT_EQ(base.COST()->text(), "0");  // the top level costs nothing
    // Back from the top level to level 1, where the cost is 200. With 100 points the price turns
    // red; exactly 200 is enough and turns it white.
    card->CUR_LEVEL(1);
    Account().m_Point = 100;
    base.FillData(*card);
    EXPECT_EQ(base.COST()->text(), "200");
    EXPECT_EQ(base.COST()->color(), Color::red());
    Account().m_Point = 200;
    base.FillData(*card);
    EXPECT_EQ(base.COST()->color(), Color::white());
    EXPECT_FALSE(base.CUSTOMIZING_BTN()->gameObject()->activeSelf());  // not the ace
    // Below 10,000 the cost is written in full with a comma. From there on it is cut to thousands,
    // not rounded: 1,234,567 / 1000 gives 1234, written "1,234K".
    for (auto [cost, text] : std::vector<std::pair<int, std::string>>{{9999, "9,999"}, {10000, "10K"}, {12345, "12K"},
                                                                       {1234567, "1,234K"}})
        EXPECT_EQ(TPU_DetailPopupBaseInfo::CostText(cost), text);
}

TEST_F(PlayerDetailPopupTest, StatPageGaugesFontsAndPenaltyFollowTheCard) {
    // The gauge stays at 160 up to a stat of 60, then grows evenly to 375 at 100, which is 5.375 a
    // point with the fraction dropped: 61 gives 165.375, so 165, and 70 gives 213.75, so 213. The
    // font size goes up in steps instead, 28 still at 70 and 32 at 71.
    for (auto [stat, width, font] : std::vector<std::tuple<int, int, int>>{
             {0, 160, 28}, {60, 160, 28}, {61, 165, 28}, {70, 213, 28}, {71, 219, 32}, {90, 321, 36}, {91, 326, 38},
             {100, 375, 38}}) {
        EXPECT_EQ(TPU_DetailPopupStat::GetStatGaugeWidth(stat), width) << stat;
        EXPECT_EQ(TPU_DetailPopupStat::GetFontSizeByStat(stat), font) << stat;
    }
    AddTeam();
    // Must be set before the popup opens, because the penalty is worked out when the page is
    // filled. Slot 3 below is this card 4.
    Cards().GetPlayerCard(4u)->DEFENSE_POSITION(DEF_POSITION::ePDP_SSMAN);  // a third baseman at short
    Open(1);
    TPUIGroup_PlayerDetailPopup* popup = OpenOnBatter(3);
    ASSERT_NE(popup, nullptr);
    TPU_DetailPopupStat& stat = popup->STAT_INFO();
    EXPECT_EQ(stat.PENALTY()->text(), "-5%");
    EXPECT_EQ(stat.PENALTY2()->text(), NMStringTBL::GetString(TPU_DetailPopupStat::kPenaltyStringID));
    EXPECT_TRUE(stat.BATTER_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(stat.PITCHER_GROUP()->gameObject()->activeSelf());
    const PlayerCard* card = Cards().GetPlayerCard(4u);
    EXPECT_EQ(stat.OVERALL()->text(), std::to_string(card->GetOverAll()));
    const TPU_DetailPopupStat::UISTATGAUGE& power = stat.BATTER_GAUGE(0);
    const int value = card->GetStat(NMPLAYER_STAT::E_POWER);
    EXPECT_EQ(power.m_StatValue->text(), std::to_string(value));
    // The width is computed from the card's real stat, so this checks that the gauge uses the same
    // value as the text. The numbers of the curve itself are fixed at the top of the test.
    EXPECT_EQ(power.m_GaugeRect->sizeDelta().x, static_cast<float>(TPU_DetailPopupStat::GetStatGaugeWidth(value)));
    EXPECT_EQ(power.m_GaugeColor->color(), GameUtil::GetStatColor(value));
    EXPECT_EQ(power.m_AddStatValue->text(), "");
    // The same card as an inventory entry shows no penalty; a designated hitter none either.
    Teaminfo_CardData inven{LIST_CARD_TYPE::E_INVEN_BATTER, LIST_CARD_STATE::E_NONE, Cards().GetPlayerCard(4u), nullptr};
    // The card is still out of position, so only the list type in the record has changed: the
    // penalty belongs to equipped cards.
    stat.FillData(inven);
    EXPECT_EQ(stat.PENALTY()->text(), "");
    Teaminfo_CardData dh{LIST_CARD_TYPE::E_EQUIP_BATTER, LIST_CARD_STATE::E_NONE, Cards().GetPlayerCard(6u), nullptr};
    stat.FillData(dh);
    EXPECT_EQ(stat.PENALTY2()->text(), "");
    // A pitcher: the control gauge and eight pitch slots; a slot without a pitch is 0 and grey.
    Teaminfo_CardData pitcher{LIST_CARD_TYPE::E_EQUIP_PITCHER, LIST_CARD_STATE::E_NONE, Cards().GetPlayerCard(10u), nullptr};
    stat.FillData(pitcher);
    EXPECT_TRUE(stat.PITCHER_GROUP()->gameObject()->activeSelf());
    EXPECT_FALSE(stat.BATTER_GROUP()->gameObject()->activeSelf());
    // Index 8 is the last of the nine pitcher gauges, a slot this pitcher has no pitch for. It
    // keeps the minimum width of 160 instead of shrinking to nothing.
    EXPECT_EQ(stat.PITCHER_GAUGE(8).m_StatValue->text(), "0");
    EXPECT_EQ(stat.PITCHER_GAUGE(8).m_GaugeRect->sizeDelta().x, 160.0f);
    EXPECT_EQ(stat.PITCHER_GAUGE(8).m_GaugeColor->color(), GameUtil::GetStatColor(0));
    EXPECT_EQ(TPU_DetailPopupStat::GetStateSpriteName(true, 0, 0), "btn_detail_default");
    EXPECT_EQ(TPU_DetailPopupStat::GetStateSpriteName(true, 70, 2), "btn_detail_upgrade");
    // Both colour checks use a stat of 70, so the difference comes from the third argument alone:
    // 2 picks the upgrade look and 0 the normal one.
    EXPECT_EQ(TPU_DetailPopupStat::GetStateColor(true, 70, 2), GameUtil::HexToColor("e3ffd1"));
    EXPECT_EQ(TPU_DetailPopupStat::GetStateColor(true, 70, 0), GameUtil::HexToColor("add9ff"));
}

TEST_F(PlayerDetailPopupTest, TooltipButtonsReachThePopupThroughTheTeamScreen) {
    AddTeam();
    Open(1);
    TPUIGroup_PlayerDetailPopup* popup = OpenOnBatter(0);
    ASSERT_NE(popup, nullptr);
    TPU_DetailPopupStat& stat = popup->STAT_INFO();
    EXPECT_FALSE(stat.TOOLTIP()->gameObject()->activeSelf());
    // Sent to `ui`, not to the popup. The team screen is the current group and has to pass the
    // button on, which is the path under test.
    ui->OnClick(434, 3);
    EXPECT_TRUE(stat.TOOLTIP()->gameObject()->activeSelf());
    EXPECT_FALSE(stat.TOOLTIP_PITCH()->gameObject()->activeSelf());
    EXPECT_EQ(stat.TOOLTIP_STAT_TEXT()->text(), "204");
    // Exactly one arrow may be lit, so the loop also catches an arrow left on from an earlier
    // tooltip.
    for (int i = 0; i < TPU_DetailPopupStat::kArrows; ++i) EXPECT_EQ(stat.ARROW(i)->gameObject()->activeSelf(), i == 3) << i;
    ui->OnClick(435, 7);
    EXPECT_TRUE(stat.TOOLTIP_PITCH()->gameObject()->activeSelf());
    EXPECT_EQ(stat.TOOLTIP_PITCH_TEXT()->text(), "214");
    EXPECT_EQ(stat.TOOLTIP_STAT_TEXT()->text(), "");
    // Stat and pitch tooltips share one array of arrows. Stat index 3 lights arrow 3, while pitch
    // index 7 lights arrow 13, so pitch arrows are shifted by six.
    for (int i = 0; i < TPU_DetailPopupStat::kArrows; ++i) EXPECT_EQ(stat.ARROW(i)->gameObject()->activeSelf(), i == 13) << i;
    ui->OnClick(436);
    EXPECT_FALSE(stat.TOOLTIP()->gameObject()->activeSelf());
}

TEST_F(PlayerDetailPopupTest, LevelUpLocksChangesDataAfterHalfASecondAndUnlocksAtTheStatesEnd) {
    AddTeam();
    Open(1);
    TPUIGroup_PlayerDetailPopup* popup = OpenOnBatter(0);
    ASSERT_NE(popup, nullptr);
    PlayerCard* card = Cards().GetPlayerCard(1u);
    // The level-up answer has written the new level; the popup still shows the old one.
    card->CUR_LEVEL(3);
    // Taken while the popup still shows the old data. The count is then set to 0 without a refill,
    // so this text can change only when the animation's data step fills the popup again.
    const std::string before = popup->BASE_INFO().PLAYER_CARD().m_Face.COUNT()->text();
    card->CARD_COUNT(0);
    // The event is queued, so one frame has to pass before the popup has locked and enabled its
    // animator.
    ui->PushUIEvent(UI_EVENT::eUE_DETAIL_POPUP_UPGRADE_ANI_START, 0);
    Frame();
    EXPECT_TRUE(popup->IsLocked());
    EXPECT_TRUE(popup->UPGRADE_ANIMATOR()->enabled());
    // The clock is read after the frame that started the animation; the tolerance of 0.05 s in the
    // checks takes up the difference of single frames.
    const float start = engine::Time::time();
    ASSERT_TRUE(Until([&] { return popup->CUI_EVENT() == UI_EVENT::eUE_DETAIL_POPUP_UPGRADE_ANI_DATA; }));
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 0.05f);
    EXPECT_NE(popup->BASE_INFO().PLAYER_CARD().m_Face.COUNT()->text(), before);
    // The new data is visible by now, but input stays blocked until the animation state ends.
    EXPECT_TRUE(popup->IsLocked());
    ASSERT_TRUE(Until([&] { return !popup->IsLocked(); }));
    EXPECT_NEAR(engine::Time::time() - start, 1.5f, 0.05f);  // the stand-in "Card_Upgrade" runs 1.5 s
    // The popup reports the end to the team screen, which is still the current group and may have
    // its own data to refresh.
    EXPECT_EQ(screen->PUSHED_UI_EVENT(), UI_EVENT::eUE_DETAIL_POPUP_UPGRADE_ANI_END);
    // A few more frames show that the animator settles in "Loop" and that the end event does not
    // lock the popup again.
    Frames(3);
    EXPECT_TRUE(popup->UPGRADE_ANIMATOR()->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    EXPECT_FALSE(popup->IsLocked());
}

// The start event can arrive when the popup has never been opened. It must neither create the
// popup nor change the current group.
TEST_F(PlayerDetailPopupTest, UpgradeEventWithoutThePopupDoesNothing) {
    AddTeam();
    Open(1);
    ui->PushUIEvent(UI_EVENT::eUE_DETAIL_POPUP_UPGRADE_ANI_START, 0);
    Frames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ui->CURR_UI(), screen);
}

}  // namespace
}  // namespace ballpark::test
