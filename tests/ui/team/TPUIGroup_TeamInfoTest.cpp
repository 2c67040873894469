// The team screen on its shipped template against the loopback server double: opening and page
// slides, the sort cycle, the selection machine and its events, greying and the rest rule, the
// requests and the answers (success, failures, cut and mismatched bodies), the level-up gold check,
// leaving with a misfit line-up, the photo gate, the timed follow-ups and the tutorial overlay's
// buttons on the real overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "support/ui/TeamInfoScene.h"
#include "ui/framework/UGUITweener.h"
#include "ui/lobby/TPU_Tutorial.h"
#include "ui/team/EquipItem2ContentFiller.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark::test {
namespace {

using S = LIST_CARD_STATE;
constexpr int32_t kSelectEquip = 406, kSelectInven = 407, kPitcherEquip = 408, kPitcherInven = 409, kChange = 411;

class TeamInfoTest : public TeamInfoScene {
protected:
    void SetUp() override {
        TeamInfoScene::SetUp();
        Connect();
    }
    Teaminfo_CardData* Inven(TeamInfoCardPage& page, int i) { return page.FILLER()->GetInvenCardItem(i); }
    std::string PopupText() const { return ui->POPUP()->NoticeText(); }
    // The swap the taps send: starter slot 4 (card 5, the shortstop) for inventory entry 0 (card 13,
    // the stronger shortstop), through the compare popup.
    void SendCardChange() {
        screen->OnValueChange(kSelectInven, 0);
        screen->OnClick(kChange);
        screen->OnClick(kSelectEquip, 4);
        Frame();
        ASSERT_TRUE(screen->BATTER_POPUP().IsShown());
        screen->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_CHANGE_CONFIRM));
        Frame();
        ASSERT_EQ(SentBody(4027), (Bytes{3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0}));
    }
};

TEST_F(TeamInfoTest, OpensOnThePreviousPageAndSlidesBetweenPages) {
    AddTeam();
    Open(1);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_BATTER);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(screen->BATTER().SLOT(0).m_Face.NAME()->text(), Cards().GetPlayerCard(1u)->GetPlayerName());  // rebuilt
    EXPECT_TRUE(screen->BOTTOM_BAR().IsOn(1));
    const UGUITweenRTPosition* slide = screen->ROOT()->Find("ContentsGroup")->gameObject()->GetComponent<UGUITweenRTPosition>();
    struct Case {
        int32_t button;
        Page page;
        float x;
    };
    for (const Case& c : {Case{399, Page::eUP_DEFENSE, 920.0f}, Case{401, Page::eUP_PITCHER, -920.0f},
                          Case{402, Page::eUP_EQUIP, -1840.0f}, Case{400, Page::eUP_BATTER, 0.0f}}) {
        screen->OnClick(c.button);
        EXPECT_EQ(screen->CURR_PAGE(), c.page);
        EXPECT_FLOAT_EQ(slide->to.x, c.x);
        EXPECT_TRUE(screen->BOTTOM_BAR().IsOn(static_cast<int>(c.page)));
    }
    // The page already shown: nothing slides and nothing is rebuilt (the choice stays).
    screen->OnClick(kSelectEquip, 0);
    screen->OnClick(400);
    EXPECT_NE(screen->BATTER().GetTargetCard(), nullptr);
    screen->OnClick(402);
    EXPECT_EQ(screen->EQUIP().FILLER()->GetItemCount(), EquipItem2ContentFiller::kMinRows);  // the page is drawn
    EXPECT_FALSE(ShownAt("MMUnchange/BackGround"));
}

TEST_F(TeamInfoTest, SortCyclesThroughFourOrdersAndDropsTheTarget) {
    AddTeam();
    Open(1);
    EXPECT_EQ(screen->SORT_TYPE(), INVEN_SORT_TYPE::E_GRADE_DOWN);
    screen->OnClick(kSelectEquip, 2);
    Frame();
    ASSERT_TRUE(screen->POPUP_MENU().IsShown());
    std::vector<INVEN_SORT_TYPE> seen;
    for (int i = 0; i < 5; ++i) {
        screen->OnClick(412);
        seen.push_back(screen->SORT_TYPE());
    }
    using T = INVEN_SORT_TYPE;
    EXPECT_EQ(seen, (std::vector<T>{T::E_GRADE_UP, T::E_LEVEL_DOWN, T::E_LEVEL_UP, T::E_GRADE_DOWN, T::E_GRADE_UP}));
    EXPECT_EQ(screen->BATTER().GetTargetCard(), nullptr);
    Frame();
    EXPECT_FALSE(screen->POPUP_MENU().IsShown());
}

TEST_F(TeamInfoTest, SelectionTapsLeadToMenuSwapOrComparePopup) {
    AddTeam();
    Open(1);
    // A starter: the card menu opens at it; the same starter again closes it.
    screen->OnClick(kSelectEquip, 0);
    Frame();
    EXPECT_TRUE(screen->POPUP_MENU().IsShown());
    screen->OnClick(kSelectEquip, 0);
    Frame();
    EXPECT_FALSE(screen->POPUP_MENU().IsShown());
    // An inventory card opens no menu.
    screen->OnValueChange(kSelectInven, 1);
    Frame();
    EXPECT_FALSE(screen->POPUP_MENU().IsShown());
    screen->OnClick(404);
    // Two starters swap at once, with no compare popup: a line-up change.
    screen->OnClick(kSelectEquip, 0);
    screen->OnClick(kChange);
    screen->OnClick(kSelectEquip, 1);
    Frame();
    EXPECT_FALSE(screen->BATTER_POPUP().IsShown());
    EXPECT_EQ(SentBody(4027), (Bytes{2, 1, 0, 0, 0, 2, 2, 0, 0, 0, 1}));
    EXPECT_TRUE(screen->IsLocked());
}

TEST_F(TeamInfoTest, CardChangeComparesThenSwapsOnTheAnswer) {
    AddTeam();
    Open(1);
    SendCardChange();
    EXPECT_TRUE(screen->IsLocked());
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMCARD_SWAP, {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 4, 6, 0, 0}));
    EXPECT_FALSE(screen->IsLocked());
    const PlayerCard* in = Cards().GetPlayerCard(13u);
    EXPECT_EQ(in->CARD_TYPE(), SLOT::ePCT_START_BATTER);
    EXPECT_EQ(in->DEFENSE_POSITION(), DEF_POSITION::ePDP_SSMAN);
    EXPECT_EQ(in->BATTING_ORDER(), 4);
    EXPECT_EQ(Cards().GetPlayerCard(5u)->CARD_TYPE(), SLOT::ePCT_INVEN);
    EXPECT_EQ(screen->BATTER().SLOT(4).m_PlayerCard, in);  // the page refilled
    EXPECT_EQ(screen->BATTER().GetTargetCard(), nullptr);
}

TEST_F(TeamInfoTest, SwapAnswerFailuresLeaveLineUpAndChoices) {
    struct Case {
        const char* what;
        Bytes body;
        POPUP_CASE popup;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"position mismatch", {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 2}, POPUP_CASE::ePC_TEAMCARD_POSITION_NOT_MATCH, "1100123"},
        {"unexpected result", {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 9}, POPUP_CASE::ePC_NETWORK_ERROR, "error 9"},
        {"cut body", {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 4, 6}, POPUP_CASE::ePC_NETWORK_ERROR, ""},
        {"position out of range", {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 4, 66, 0, 0}, POPUP_CASE::ePC_NETWORK_ERROR, ""},
        {"other cards than asked", {3, 12, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 4, 6, 0, 0}, POPUP_CASE::ePC_NETWORK_ERROR, ""},
    };
    AddTeam();
    Open(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SendCardChange();
        Deliver(PACKET_TYPE::A_TEAMCARD_SWAP, c.body);
        EXPECT_EQ(Shown(), c.popup);
        if (!c.text.empty()) {
            EXPECT_EQ(PopupText(), c.text);
        }
        EXPECT_FALSE(screen->IsLocked());
        EXPECT_EQ(Cards().GetPlayerCard(13u)->CARD_TYPE(), SLOT::ePCT_INVEN);
        EXPECT_NE(screen->BATTER().GetTargetCard(), nullptr);  // the choices stay
        ui->POPUP()->ClosePopupCase();
        screen->BATTER().ClearSelect();
    }
}

TEST_F(TeamInfoTest, ArmingAnInventoryShortstopGreysOutfieldAndCatcherNeverTheDH) {
    AddTeam();
    Open(1);
    screen->OnValueChange(kSelectInven, 0);  // card 13, a shortstop
    screen->OnClick(kChange);
    std::vector<S> states;
    for (int i = 0; i < 9; ++i) states.push_back(screen->BATTER().SLOT_DATA(i).m_eCardState);
    // Slots: C, 1B, 2B, 3B, SS, DH, LF, CF, RF.
    EXPECT_EQ(states, (std::vector<S>{S::E_INACTIVE, S::E_NONE, S::E_NONE, S::E_NONE, S::E_NONE, S::E_NONE,
                                      S::E_INACTIVE, S::E_INACTIVE, S::E_INACTIVE}));
    EXPECT_EQ(Inven(screen->BATTER(), 1)->m_eCardState, S::E_INACTIVE);  // two inventory cards never swap
    screen->OnClick(kSelectEquip, 0);                                     // a greyed slot ignores the tap
    EXPECT_EQ(screen->BATTER().GetSelectPlayerCard(), nullptr);
    // A starter at second base armed: only infielders of the inventory stay.
    screen->OnClick(404);
    screen->OnClick(kSelectEquip, 2);
    screen->OnClick(kChange);
    EXPECT_EQ(Inven(screen->BATTER(), 0)->m_eCardState, S::E_NONE);
    EXPECT_EQ(Inven(screen->BATTER(), 1)->m_eCardState, S::E_INACTIVE);
}

TEST_F(TeamInfoTest, PitcherRestGreysTheSlotsThatPitchTooSoon) {
    // Rotation A (rest 0), B (rest 2), C (rest 0), inventory D (rest 1); A starts the next match.
    AddCard(1, 201, SLOT::ePCT_START_PITCHER, 1, 0);
    AddCard(2, 202, SLOT::ePCT_START_PITCHER, 1, 1, 1, 1, 2);
    AddCard(3, 203, SLOT::ePCT_START_PITCHER, 1, 2);
    AddCard(4, 204, SLOT::ePCT_INVEN, 1, 0, 1, 1, 1);
    Rotation(0);
    Open(2);
    TPU_TeamInfoPitcher& page = screen->PITCHER();
    auto states = [&] {
        return std::vector<S>{page.SLOT_DATA(0).m_eCardState, page.SLOT_DATA(1).m_eCardState, page.SLOT_DATA(2).m_eCardState};
    };
    screen->OnValueChange(kPitcherInven, 0);
    screen->OnClick(kChange);
    EXPECT_EQ(states(), (std::vector<S>{S::E_INACTIVE, S::E_NONE, S::E_NONE}));
    screen->OnClick(404);
    screen->OnClick(kPitcherEquip, 1);
    screen->OnClick(kChange);
    EXPECT_EQ(states(), (std::vector<S>{S::E_INACTIVE, S::E_TARGET, S::E_NONE}));
    EXPECT_EQ(Inven(page, 0)->m_eCardState, S::E_NONE);
    // A swap the rest forbids by the time it is sent goes nowhere, and both choices stay.
    screen->OnClick(404);
    screen->OnClick(kPitcherEquip, 0);
    screen->OnClick(kChange);
    screen->OnClick(kPitcherEquip, 2);
    Cards().GetPlayerCard(1u)->REST_COUNT(3);
    Frame();
    EXPECT_EQ(SentCount(4027), 0u);
    EXPECT_NE(page.GetTargetCard(), nullptr);
    EXPECT_NE(page.GetSelectPlayerCard(), nullptr);
}

TEST_F(TeamInfoTest, AutomaticChangeShowsProposalsAndAppliesTheWholeAnswer) {
    AddTeam();
    AddCard(15, 112, SLOT::ePCT_INVEN, 0);  // a stronger centre fielder too
    Open(1);
    screen->OnClick(413);
    ASSERT_TRUE(screen->AUTO_POPUP().IsShown());
    const size_t proposals = Cards().AUTO_SWAP_CARD_LIST().size();
    ASSERT_EQ(proposals, 3u);
    EXPECT_FLOAT_EQ(screen->AUTO_POPUP().CONTENT()->sizeDelta().y, 939.0f);
    screen->OnClick(416);
    const Bytes request = SentBody(4090);
    ASSERT_EQ(request.size(), 1u + proposals * 10u);
    // An entry naming a card the client lacks applies nothing and asks for fresh play information.
    Deliver(PACKET_TYPE::A_TEAMCARD_AUTO_SWAP, {0, 2, 2, 5, 0, 0, 0, 4, 6, 3, 13, 0, 0, 0, 0, 0,  //
                                                2, 8, 0, 0, 0, 7, 8, 3, 99, 0, 0, 0, 0, 0});
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_FALSE(screen->AUTO_POPUP().IsShown());
    EXPECT_EQ(Cards().GetPlayerCard(13u)->CARD_TYPE(), SLOT::ePCT_INVEN);
    EXPECT_EQ(SentCount(4013), 1u);
    // A refusal; then an empty success still refills the page.
    Deliver(PACKET_TYPE::A_TEAMCARD_AUTO_SWAP, {5});
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    EXPECT_EQ(PopupText(), "1101345");
    screen->OnValueChange(kSelectInven, 0);
    Deliver(PACKET_TYPE::A_TEAMCARD_AUTO_SWAP, {0, 0});
    EXPECT_EQ(screen->BATTER().GetTargetCard(), nullptr);
    Deliver(PACKET_TYPE::A_TEAMCARD_AUTO_SWAP, {0, 1, 2, 5, 0, 0, 0, 4, 6, 3, 13, 0, 0, 0, 0, 0});
    EXPECT_EQ(Cards().GetPlayerCard(13u)->DEFENSE_POSITION(), DEF_POSITION::ePDP_SSMAN);
    EXPECT_EQ(screen->BATTER().SLOT(4).m_PlayerCard, Cards().GetPlayerCard(13u));
}

TEST_F(TeamInfoTest, LevelUpChecksGoldAndTakesTheAnswer) {
    AddTeam();
    Open(1);
    screen->OnClick(kSelectEquip, 0);
    Account().m_Point = 100;
    screen->OnClick(432);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAMCARD_NOT_GOLD);
    EXPECT_EQ(SentCount(4054), 0u);
    ui->POPUP()->ClosePopupCase();
    Account().m_Point = 1000;
    screen->OnClick(432);
    EXPECT_EQ(SentBody(4054), (Bytes{1, 0, 0, 0, 0}));
    EXPECT_TRUE(screen->IsLocked());
    // A count past 16 bits is kept at 65535.
    Deliver(PACKET_TYPE::A_TEAMCARD_LEVELUP, {1, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 0x20, 0x03, 0, 0});
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(Cards().GetPlayerCard(1u)->CUR_LEVEL(), 2);
    EXPECT_EQ(Cards().GetPlayerCard(1u)->CARD_COUNT(), 65535);
    EXPECT_EQ(Account().m_Point, 800u);
    // A card the client does not know: the gold is still what the server says.
    Deliver(PACKET_TYPE::A_TEAMCARD_LEVELUP, {99, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0x58, 0x02, 0, 0});
    EXPECT_EQ(Account().m_Point, 600u);
    Deliver(PACKET_TYPE::A_TEAMCARD_LEVELUP, {1, 0, 0, 0, 0, 3});
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAMCARD_ADDEXP_NMONEY);
    EXPECT_EQ(PopupText(), "1100121");
    Deliver(PACKET_TYPE::A_TEAMCARD_LEVELUP, {1, 0, 0, 0, 0, 1});
    EXPECT_EQ(PopupText(), "level-up 1");
}

TEST_F(TeamInfoTest, TutorialSwapAndLevelUpAdvanceTheStepWithoutAchievements) {
    AddTeam();
    Account().m_TutorialStep = 3;
    Open(1);
    EXPECT_TRUE(screen->IsLocked());  // the overlay drives the screen
    SendCardChange();
    Deliver(PACKET_TYPE::A_TEAMCARD_SWAP, {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 4, 6, 0, 0});
    EXPECT_EQ(Account().m_TutorialStep, 4);
    Deliver(PACKET_TYPE::A_TEAMCARD_LEVELUP, {13, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0x20, 0x03, 0, 0});
    EXPECT_EQ(Account().m_TutorialStep, 5);
    EXPECT_EQ(SentCount(4122), 0u);
}

TEST_F(TeamInfoTest, EquipmentAnswerIsReadWholeAndTheChangeButtonWaitsForAnItem) {
    AddTeam();
    Open(3);
    screen->OnClick(419);
    EXPECT_EQ(SentCount(4050), 0u);
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_ITEM_EQUIP, {0, 0, 0, 0, 1, 77, 0, 0, 0, 5, 76, 0, 0, 0}));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAM_EQUIP_ERROR);
    EXPECT_EQ(PopupText(), "equip 5");
    ui->POPUP()->ClosePopupCase();
    Deliver(PACKET_TYPE::A_EMBLEM_ITEM_EQUIP, {78, 0, 0, 0, 0, 1});  // a cut success
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_NETWORK_ERROR);
    EXPECT_FALSE(screen->IsLocked());
}

TEST_F(TeamInfoTest, LeavingWithAMisfitStaysAndResetsThePreviousPage) {
    AddTeam();
    Cards().GetPlayerCard(1u)->DEFENSE_POSITION(DEF_POSITION::ePDP_3STBASE);  // the catcher at third
    Open(2);
    screen->OnClick(398);
    EXPECT_EQ(ui->PREV_UI_PAGE(), 0);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAMCARD_POSITION_NOT_MATCH);
    EXPECT_EQ(PopupText(), "1100106");
    Frames(3);
    EXPECT_EQ(ui->CURR_UI(), screen);
}

TEST_F(TeamInfoTest, ChangedHomeUniformGatesThePageButtonsNotTheEquipmentButton) {
    AddTeam();
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    ITEM_BASE uniform;
    uniform.m_UID = 70;
    uniform.m_tblID = kHomeUniform;
    uniform.m_Count = 1;
    items->InsertItem(uniform, false);
    Open(1);
    ASSERT_FALSE(screen->IsMakePhoto());
    items->SwapTeamEquip(1, 70, 0);
    ASSERT_TRUE(screen->IsMakePhoto());
    screen->OnClick(402);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_EQUIP);
    screen->OnClick(401);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_EQUIP);  // waits for the photos
    screen->OnUIEvent(UI_EVENT::eUE_TEAM_INFO_MAKE_IMAGE_END, 0);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_PITCHER);
    EXPECT_FALSE(screen->IsMakePhoto());
}

TEST_F(TeamInfoTest, DefencePageDrawsPlacesStatsAndChangeMarks) {
    AddTeam();  // stronger inventory batters for the catcher and the shortstop
    Open(0);
    TPU_TeamInfoLineUp& page = screen->LINEUP();
    for (int place = 0; place < TPU_TeamInfoLineUp::kPlaces; ++place)
        EXPECT_EQ(page.PLACE(place).m_ChangeCardMark->gameObject()->activeSelf(), place == 2 || place == 6) << place;
    EXPECT_EQ(page.PLACE(6).m_Face.POSITION()->sprite()->name(), "pn_SS");
    // The pitcher shows his control and his three pitches; the designated hitter the batting rows.
    const TPU_TeamInfoLineUp::UITEAM_PLAYER& pitcher = page.PLACE(1);
    for (int row = 1; row < 7; ++row) EXPECT_EQ(pitcher.m_StatGroup[static_cast<size_t>(row)]->gameObject()->activeSelf(), row <= 3) << row;
    EXPECT_EQ(pitcher.m_StatName[0]->text(), "1100118");
    EXPECT_EQ(page.PLACE(0).m_StatName[0]->text(), "1100115");
    // The stats button flips every place and back.
    screen->OnClick(403);
    EXPECT_TRUE(page.PLACE(4).m_StepGroup2->gameObject()->activeSelf());
    screen->OnClick(403);
    EXPECT_TRUE(page.PLACE(4).m_StepGroup1->gameObject()->activeSelf());
    EXPECT_FALSE(page.PLACE(4).m_StepGroup2->gameObject()->activeSelf());
    // A tap opens the detail popup's target: the pitcher's place a pitcher record, the others a batter's.
    screen->OnClick(405, 1);
    EXPECT_EQ(screen->GetTargetCardData()->m_eCardType, LIST_CARD_TYPE::E_EQUIP_PITCHER);
    screen->OnClick(405, 7);
    EXPECT_EQ(screen->GetTargetCardData()->m_eCardType, LIST_CARD_TYPE::E_EQUIP_BATTER);
    EXPECT_EQ(screen->GetTargetCard(), Cards().GetPlayerCard(7u));
}

TEST_F(TeamInfoTest, PitcherChangeMarkIsDecidedWithoutBatterProposals) {
    const std::vector<std::pair<uint32_t, int>> starters = {{101, 2}, {102, 3}, {103, 4}, {104, 5}, {105, 6},
                                                            {106, 0}, {107, 7}, {108, 8}, {109, 9}};
    uint32_t uid = 1;
    for (size_t i = 0; i < starters.size(); ++i)
        AddCard(uid++, starters[i].first, SLOT::ePCT_START_BATTER, starters[i].second, static_cast<int>(i));
    for (int i = 0; i < 3; ++i) AddCard(uid++, 201 + static_cast<uint32_t>(i), SLOT::ePCT_START_PITCHER, 1, i);
    AddCard(uid++, 205, SLOT::ePCT_INVEN, 1);  // the strongest pitcher waits in the inventory
    Open(0);
    EXPECT_TRUE(Cards().AUTO_SWAP_CARD_LIST().empty());
    for (int place = 0; place < TPU_TeamInfoLineUp::kPlaces; ++place)
        EXPECT_EQ(screen->LINEUP().PLACE(place).m_ChangeCardMark->gameObject()->activeSelf(), place == 1) << place;
}

TEST_F(TeamInfoTest, PitcherComparePopupMarksOnlySlotsBothHold) {
    AddCard(1, 201, SLOT::ePCT_START_PITCHER, 1, 0);
    AddCard(2, 202, SLOT::ePCT_START_PITCHER, 1, 1);
    AddCard(3, 203, SLOT::ePCT_START_PITCHER, 1, 2);
    AddCard(4, 205, SLOT::ePCT_INVEN, 1);
    Open(2);
    screen->OnValueChange(kPitcherInven, 0);
    screen->OnClick(kChange);
    screen->OnClick(kPitcherEquip, 2);
    Frame();
    ASSERT_TRUE(screen->PITCHER_POPUP().IsShown());
    TPU_TeamInfoPitcherChangePopup& popup = screen->PITCHER_POPUP();
    // Slots 0-2 hold a pitch on both sides, the incoming pitcher's two points better in each.
    EXPECT_EQ(popup.COMPARE(0)->text(), "▲");
    EXPECT_EQ(popup.INVEN_STAT(0)->text(), std::to_string(Cards().GetPlayerCard(4u)->GetPitchingStat(0)));
    // A slot neither holds: "━" on both sides and no mark.
    EXPECT_EQ(popup.EQUIP_STAT(5)->text(), "━");
    EXPECT_EQ(popup.INVEN_STAT(5)->text(), "━");
    EXPECT_EQ(popup.COMPARE(5)->text(), "");
    screen->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_CHANGE_CONFIRM));
    Frame();
    EXPECT_EQ(SentBody(4027), (Bytes{3, 4, 0, 0, 0, 1, 3, 0, 0, 0, 0}));
}

TEST_F(TeamInfoTest, LeavingAfterAUniformChangeWaitsForThePhotosThenCloses) {
    AddTeam();
    RegisterTestGroup(TPUI_GROUP::eTG_MAIN);
    ITEM_BASE uniform;
    uniform.m_UID = 70;
    uniform.m_tblID = kHomeUniform;
    uniform.m_Count = 1;
    R27_GLOBAL::ITEM_MANAGER()->InsertItem(uniform, false);
    Open(1);
    R27_GLOBAL::ITEM_MANAGER()->SwapTeamEquip(1, 70, 0);
    screen->OnClick(398);
    Frames(3);
    EXPECT_EQ(ui->CURR_UI(), screen);  // the photo job runs first
    EXPECT_EQ(made, nullptr);
    ui->PushUIEvent(UI_EVENT::eUE_TEAM_INFO_MAKE_IMAGE_END, 0);  // the job's end, as the scene root sends it
    Frames(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ui->CURR_UI(), made);
    EXPECT_EQ(ui->PREV_UI_PAGE(), 0);
}

TEST_F(TeamInfoTest, TimedEventsPushTheirFollowUpOnceTheirTimeHasPassed) {
    AddTeam();
    Open(1);
    using E = UI_EVENT;
    for (auto [start, end] : {std::pair{E::eUE_LINEUP_2BATTER_START, E::eUE_LINEUP_2BATTER_END},
                              std::pair{E::eUE_LINEUP_2PITCHER_START, E::eUE_LINEUP_2PITCHER_END},
                              std::pair{E::eUE_LINEUP_2DEFENSE_START, E::eUE_LINEUP_2DEFENSE_END},
                              std::pair{E::eUE_LINEUP_2INVEN_BATTER_START, E::eUE_LINEUP_2INVEN_BATTER_END},
                              std::pair{E::eUE_PAGE_CHANGE, E::eUE_PAGE_CHANGE_COMPLETE}}) {
        SCOPED_TRACE(static_cast<int>(start));
        screen->SetUILock(true);
        screen->PushUIEvent(start, 100);  // milliseconds
        Frame();
        ASSERT_EQ(screen->CUI_EVENT(), start);
        Frames(4);  // 1/15 s
        EXPECT_EQ(screen->CUI_EVENT(), start);
        Frames(4);
        EXPECT_EQ(screen->CUI_EVENT(), end);
        EXPECT_EQ(screen->IsLocked(), start != E::eUE_PAGE_CHANGE);  // only 30 acts here: it unlocks
        screen->SetUILock(false);
    }
}

TEST_F(TeamInfoTest, TutorialButtonsWalkTheOverlayThroughACardChangeAndALevelUp) {
    auto overlay = std::make_unique<TPU_Tutorial>();
    TPU_Tutorial* guide = overlay.get();
    ui->TUTORIAL_GUIDE(std::move(overlay));
    Account().m_AceCardUID = 103;  // the second baseman, batting third
    AddTeam();
    Account().m_TutorialStep = 3;
    Open(1);
    Frame();
    ASSERT_TRUE(guide->IsInitialized());
    ASSERT_EQ(guide->CURRENT_STEP(), 3);
    EXPECT_TRUE(screen->IsLocked());
    auto press = [&](int32_t button) {
        screen->OnClick(button);
        Frame();
    };
    auto frameAt = [&](const char* path) { return guide->ROOT()->Find(path)->position(); };
    TPU_TeamInfoBatter& page = screen->BATTER();
    // 649 marks the first inventory card only at the third description.
    press(649);
    EXPECT_EQ(guide->CURRENT_STEP(), 4);
    guide->SetTutorialStep(5);
    press(649);
    EXPECT_EQ(guide->CURRENT_STEP(), 6);
    EXPECT_EQ(frameAt("Step6/Select"), page.GetInvenFirstCardPos());
    EXPECT_NE(page.GetInvenFirstCardPos(), Vector3::zero());
    press(650);  // choose the first inventory card (13, a shortstop)
    EXPECT_EQ(screen->BATTER().GetTargetPlayerCard(), Cards().GetPlayerCard(13u));
    EXPECT_EQ(frameAt("Step7/Select"), page.GetInvenFirstCardPos("MenuGroup/Menu0"));
    press(651);  // arm the change: the starter at its position is the one to tap
    EXPECT_EQ(screen->BATTER().GetTargetCard()->m_eCardState, S::E_TARGET);
    EXPECT_EQ(screen->BATTER().GetTutorialChangeCardIndex(), 4);
    EXPECT_EQ(frameAt("Step8/Select"), screen->BATTER().GetTutorialChangeCardPos());
    EXPECT_EQ(frameAt("Step8/Select2"), page.GetInvenFirstCardPos());
    press(652);
    EXPECT_TRUE(screen->BATTER_POPUP().IsShown());
    EXPECT_EQ(guide->CURRENT_STEP(), 9);
    press(653);
    EXPECT_FALSE(screen->BATTER_POPUP().IsShown());
    EXPECT_EQ(SentBody(4027), (Bytes{3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0}));
    Deliver(PACKET_TYPE::A_TEAMCARD_SWAP, {3, 13, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 4, 6, 0, 0});
    Frame();
    EXPECT_EQ(Account().m_TutorialStep, 4);
    EXPECT_EQ(SentBody(4076), Bytes{4}) << "the step reported to the server, which keeps it";
    EXPECT_EQ(guide->CURRENT_STEP(), 10);  // the answer's step
    press(654);
    EXPECT_EQ(guide->CURRENT_STEP(), 11);
    EXPECT_EQ(frameAt("Step11/Select"), page.GetTutorialAceCardPos());
    press(655);  // the ace is chosen and the menu's detail button marked
    EXPECT_EQ(guide->CURRENT_STEP(), 12);
    ASSERT_EQ(page.GetTargetPlayerCard(), Cards().GetPlayerCard(3u));
    EXPECT_EQ(frameAt("Step12/Select"), screen->POPUP_MENU().GetInfoBtPos());
    press(656);
    EXPECT_FALSE(guide->ROOT()->Find("Step12")->gameObject()->activeSelf());
    const uint32_t ace = page.GetTargetPlayerCard()->UNIQUE_ID();
    press(657);
    EXPECT_EQ(SentBody(4054), (Bytes{static_cast<uint8_t>(ace), 0, 0, 0, 0}));
    EXPECT_EQ(guide->CURRENT_STEP(), 13);
    Deliver(PACKET_TYPE::A_TEAMCARD_LEVELUP, {static_cast<uint8_t>(ace), 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0x20, 0x03, 0, 0});
    EXPECT_EQ(Account().m_TutorialStep, 5);
    ASSERT_TRUE(Until([&] { return server.Count(4076) >= 2; }));
    EXPECT_EQ(server.Received(4076).back().body, Bytes{5});
    press(658);
    EXPECT_EQ(guide->CURRENT_STEP(), 14);
    guide->SetTutorialStep(15);
    RegisterTestGroup(TPUI_GROUP::eTG_MAIN);
    press(659);
    EXPECT_FALSE(guide->ROOT()->Find("Step15")->gameObject()->activeSelf());
    Frames(2);
    EXPECT_EQ(ui->CURR_UI(), made);
}

}  // namespace
}  // namespace ballpark::test
