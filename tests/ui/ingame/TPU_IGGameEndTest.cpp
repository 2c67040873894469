// The game-end overlay on the shipped "TPU_GameEnd" template at the end of a match whose away side
// is the user's: the score digits, the result animation by result, side and kind of match, the
// trophies, reward and rematch buttons of each fill, the rematch handshake marks, today's record
// table and the sounds the animations name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/text/Format.h"
#include "engine/resources/Resources.h"
#include "cards/CardFixture.h"
#include "match/players/PLAY_EVENT.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "match/team/TBAETeam.h"
#include "support/RecordingSound.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "data/ItemManager.h"
#include "engine/resources/Asset.h"
#include "tables/SIItemTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/ingame/TPU_IGGameEnd.h"

namespace ballpark {
namespace {

using R = GAME_END_RESULT_TYPE;
using RGT = E_REQUEST_GAME_TYPE;

// Fills the overlay from a match, an account, a grade row and an online manager, then reads back
// texts, digit sprites, active flags and recorded sounds. Most tests set their inputs first and
// then call End, which stores the result and the kind of match and runs ShowData; a change made
// after End shows only with the next fill or event. Team(0) is the away side, the user's, and
// Team(1) the opponent. Later steps reach the same overlay through OnPlayEvent, ViewDetail and
// SetRecordData, so what one step leaves behind is part of what the next one checks.
class TPU_IGGameEndTest : public test::CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // The asset root has to be set before the template is loaded further down, and TearDown
        // resets it because it is shared, not part of this fixture.
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        AddMatchSides();
        Start();
        // Grade 1: a win gains 10 trophies, a defeat loses 5; a rematch costs 100 points; 2500 gold.
        files.Text("TBL/NMLeagueGradeTBL", {Row({"1", "1", "0", "99", "10", "5", "100", "2500", "0", "10000", "1"})});
        // The table takes up the row written above only when it is read again, so the reload must
        // follow the text.
        ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SIMATCH_GRADE_TBL));
        StartMatch(9, true);
        // Puts the match at the level of the grade row above, from which the trophies, the rematch
        // cost and the gold are taken.
        MInfo()->m_MatchLv = 1;
        // The match's settings name the user's side by its control type.
        MInfo()->AWAY_TEAM()->CONTROL_TYPE(static_cast<uint8_t>(CONTROL_TYPE::eCT_USER));
        // The manager must exist before End or VsTrophies, which both use it without a null check.
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        TINFO::SOUND(&m_sound);
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/TPU_GameEnd");
        ASSERT_NE(m_root, nullptr);
        m_end.SetUIObject(m_root->transform());
    }
    void TearDown() override {
        // TINFO was given the address of m_sound, a member of this fixture, so the pointer is
        // cleared before the member is destroyed.
        TINFO::SOUND(nullptr);
        engine::Resources::Reset();
        CardFixture::TearDown();
    }
    static TMatch* Match() { return TINFO::TMATCH_MANAGER()->CURR_MATCH(); }
    static MATCH_INFO* MInfo() { return Match()->MINFO(); }
    static SD_GAME_ACCOUNT_INFO& Account() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
    // Result and kind go in before ShowData, which reads both. It can be called repeatedly in a
    // test, and each call refills the same overlay, so it also shows what a fill resets and what
    // it leaves.
    void End(R result, RGT kind = RGT::eRGT_NORMAL) {
        MInfo()->GAME_END_RESULT(static_cast<uint8_t>(result));
        TINFO::RTPLAY()->REQUEST_GAME_TYPE(kind);
        m_end.ShowData();
    }
    static bool On(const Ref<GameObject>& go) { return go->activeSelf(); }
    static std::string Digit(const Ref<engine::Image>& image) {
        if (!image->enabled()) return "-";
        return image->sprite() ? image->sprite()->name() : "<none>";
    }
    static std::string Score(const STNUMBER_2& n) {
        // The order is hundreds, tens, ones and then the centred digit used alone below ten. So 7
        // reads "- - - score_7_w" and 12 reads "- score_1_w score_2_w -".
        return Digit(n.number100) + " " + Digit(n.number1) + " " + Digit(n.number0) + " " + Digit(n.number00);
    }
    std::string Cell(int row, int column) { return m_end.PAGE2().Cell(row, column)->text(); }
    // The opponent's trophy count as the online match received it (the user is away).
    static void VsTrophies(uint32_t count) {
        RTPlayManager* online = TINFO::RTPLAY();
        // Works on a copy and writes it back whole under the opponent's side, so only the trophy
        // count changes and the team's other fields survive.
        RTPLAY_TEAM team = online->GetRTPlayTeamInfo(false);
        team.m_TrophyCnt = count;
        online->SetRTPlayTeamInfo(online->GetVsTeamType(), team);
    }

    test::RecordingSound m_sound;
    GameObject* m_root = nullptr;
    TPU_IGGameEnd m_end;
};

TEST_F(TPU_IGGameEndTest, ScoresShowOneCentredDigitBelowTenAndEveryDigitFromTen) {
    const std::pair<int, std::string> rows[] = {
        {0, "- - - score_0_w"},
        {7, "- - - score_7_w"},
        {10, "- score_1_w score_0_w -"},
        {12, "- score_1_w score_2_w -"},
        {99, "- score_9_w score_9_w -"},
        {105, "score_1_w score_0_w score_5_w -"},  // the hundreds digit is kept
    };
    STNUMBER_2 number = m_end.PAGE1().Team(0).m_Point;
    // The same images serve each row in turn, so a step such as 7 to 10 also checks that the
    // centred digit is switched off again.
    for (const auto& [n, shown] : rows) {
        number.SetNumber(n);
        EXPECT_EQ(Score(number), shown) << n;
    }
    // The fill shows each side's total score.
    Match()->TPLAY_INFO()->HOME_TEAM()->TOTAL_SCORE(13);
    End(R::E_WIN);
    EXPECT_EQ(Score(m_end.PAGE1().Team(1).m_Point), "- score_1_w score_3_w -");
    // The away score was not set, so it stays 0 and takes the centred place.
    EXPECT_EQ(Score(m_end.PAGE2().Team(0).m_Point), "- - - score_0_w");
}

TEST_F(TPU_IGGameEndTest, TheResultAnimationFollowsResultSideAndKindOfMatch) {
    struct Case {
        R result;
        TEAM_TYPE side;
        RGT kind;
        const char* state;
    };
    // In an ordinary match the name joins the user's side and the user's result. Event and friend
    // matches have names for the winning side only: a defeat of the away user means the home side
    // won, hence "ChallengeHomeWin". A draw has one name for both sides and each kind.
    const Case cases[] = {
        {R::E_WIN, TEAM_TYPE::eTM_AWAY, RGT::eRGT_NORMAL, "AwayWin"},
        {R::E_WIN, TEAM_TYPE::eTM_HOME, RGT::eRGT_NONE, "HomeWin"},
        {R::E_LOSE, TEAM_TYPE::eTM_AWAY, RGT::eRGT_NORMAL, "AwayLose"},
        {R::E_LOSE, TEAM_TYPE::eTM_HOME, RGT::eRGT_NORMAL, "HomeLose"},
        {R::E_DRAW, TEAM_TYPE::eTM_HOME, RGT::eRGT_NORMAL, "DRAW"},
        {R::E_WIN, TEAM_TYPE::eTM_AWAY, RGT::eRGT_EVENT, "ChallengeAwayWin"},
        {R::E_WIN, TEAM_TYPE::eTM_HOME, RGT::eRGT_FRIEND, "ChallengeHomeWin"},
        {R::E_LOSE, TEAM_TYPE::eTM_AWAY, RGT::eRGT_FRIEND, "ChallengeHomeWin"},
        {R::E_LOSE, TEAM_TYPE::eTM_HOME, RGT::eRGT_EVENT, "ChallengeAwayWin"},
        {R::E_DRAW, TEAM_TYPE::eTM_AWAY, RGT::eRGT_EVENT, "DRAW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPU_IGGameEnd::GetResultAniName(static_cast<uint8_t>(c.result), c.side, c.kind), c.state) << c.state;
    // A result value with no animation gives an empty name, whatever the side and kind.
    EXPECT_EQ(TPU_IGGameEnd::GetResultAniName(7, TEAM_TYPE::eTM_AWAY, RGT::eRGT_NORMAL), "");

    // The fade's end plays it on page 1.
    m_root->SetActive(false);
    End(R::E_LOSE);
    m_end.DelayActive(true);
    // DelayActive only starts the fade and the animation is named at its end, so the frames must
    // outlast the fade before the name is read.
    engine::PlayerLoop::RunFrames(90);
    EXPECT_EQ(m_end.PAGE1().PLAY_ANI_NAME(), "AwayLose");
}

TEST_F(TPU_IGGameEndTest, TrophiesRewardAndSoundOfANormalWin) {
    // Both counts are set before End because the fill reads them. The user's 42 is shown as the
    // account holds it, without the 10 of the win, while the opponent's count is worked out by the
    // fill.
    Account().m_Ball = 42;
    VsTrophies(3);
    End(R::E_WIN);
    const TPU_IGGameEndPage1& page = m_end.PAGE1();
    EXPECT_EQ(page.Team(0).m_TrophyCount->text(), "42");
    EXPECT_EQ(page.Team(1).m_TrophyCount->text(), "0");  // 3 less the 5 of a defeat, floored at 0
    // The team block writes the gold plainly and the reward block groups its thousands, so one
    // amount gives "2500" and "2,500".
    EXPECT_EQ(page.Team(0).m_GoldCount->text(), "2500");
    EXPECT_TRUE(page.REWARD_GROUP()->activeSelf());
    EXPECT_EQ(page.REWARD_GOLD()->text(), "2,500");
    EXPECT_EQ(page.REWARD_GOLD2()->text(), "2,500");
    // Calling back() on an empty vector is undefined, so the test stops here if no sound was
    // played.
    ASSERT_FALSE(m_sound.played.empty());
    EXPECT_EQ(m_sound.played.back().eClip, AUDIO_CLIP::eff_result_win);
    EXPECT_EQ(m_sound.played.back().eType, SOUND_TYPE::eST_EFX_SPECIAL);
    EXPECT_TRUE(m_root->transform()->Find("GameResultGroup")->gameObject()->activeSelf());
    EXPECT_FALSE(m_root->transform()->Find("GameResultDetailGroup")->gameObject()->activeSelf());

    // The user's defeat is the opponent's win, so 10 is added: 4000000010. That is above the
    // signed 32-bit limit of 2147483647 but still below the unsigned one of 4294967295.
    VsTrophies(4000000000u);  // as the battle server sent it: no count wraps
    End(R::E_LOSE);
    EXPECT_EQ(page.Team(1).m_TrophyCount->text(), "4000000010");
    EXPECT_FALSE(page.REWARD_GROUP()->activeSelf());
    // The second gold text is filled after a defeat too, although the reward group is hidden.
    EXPECT_EQ(page.REWARD_GOLD2()->text(), "2,500");
    EXPECT_EQ(m_sound.played.back().eClip, AUDIO_CLIP::eff_result_lose);
}

// A win's reward block shows the package the win put in the newest reward slot, or the all-full
// icon when the win found no free slot; a slot the item table does not know leaves the icon.
TEST_F(TPU_IGGameEndTest, AWinShowsTheIconOfTheNewestRewardPackage) {
    // Registers a small texture under the resource path the page looks up. The texture carries the
    // bare name, which is how shown() tells one icon from another.
    auto icon = [](const std::string& name) {
        auto texture = std::make_shared<engine::Texture2D>(name, 4, 4);
        engine::Resources::Add(name == "fullslot" ? TPU_IGGameEndPage1::kFullSlotIcon
                                                  : engine::Format(TPU_IGGameEndPage1::kPackageIcon, name),
                               texture);
    };
    // A package item (consumable, package effect) whose icon is 71.
    files.Text("TBL/SIItemTBL", {Row({"10000001", "1", "1", "1", "1", "0", "0", "0", "8", "0", "0", "0", "0", "71", "0"})});
    ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SIITEM_TBL));
    const SI_ITEM* package = SIItemTBL::GetItem(10000001);
    ASSERT_NE(package, nullptr);
    icon(std::to_string(package->m_IconFileName));
    icon("fullslot");
    auto shown = [&] {
        const auto texture = m_end.PAGE1().REWARD_PACKAGE_ICON()->texture();
        return texture ? texture->name() : std::string("<none>");
    };
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    // Putting a package in slot 2 also makes it the newest reward, so the next win picks its icon
    // without the index being set by hand.
    items->InsertRewardPackage(2, PACKAGE_SLOT_STATE::E_LOCKED, package->m_UID, 1);
    End(R::E_WIN);
    EXPECT_EQ(shown(), std::to_string(package->m_IconFileName));
    // -1 stands for a win that found no slot, though slot 2 still holds its package; the icon
    // follows the index, not the slots.
    items->NEW_REWARD_PACKAGE_INDEX(-1);
    End(R::E_WIN);
    EXPECT_EQ(shown(), "fullslot");
    items->InsertRewardPackage(3, PACKAGE_SLOT_STATE::E_LOCKED, 99999999, 1);  // no such item
    End(R::E_WIN);
    EXPECT_EQ(shown(), "fullslot");
    // The index points at the known package again, so a win would now show its icon. The full-slot
    // icon staying proves that a defeat doesn't touch it.
    items->NEW_REWARD_PACKAGE_INDEX(2);
    End(R::E_LOSE);  // no reward block: the icon stays
    EXPECT_EQ(shown(), "fullslot");
}

TEST_F(TPU_IGGameEndTest, TheOpponentsTrophiesMoveByTheGradeAndADrawLeavesThemAsTheyAre) {
    MATCH_GRADE_DATA grade;
    grade.m_WinBall = 10;
    grade.m_DefeatBall = 5;
    // The first argument is the user's result, so the opponent's count moves the other way: a
    // user's defeat gives 30 + 10 = 40, a win 30 - 5 = 25. 3 - 5 stops at 0, and a draw adds
    // nothing.
    const auto win = static_cast<uint8_t>(R::E_WIN), lose = static_cast<uint8_t>(R::E_LOSE), draw = static_cast<uint8_t>(R::E_DRAW);
    EXPECT_EQ(TPU_IGGameEndPage1::CalcVsTeamTrophyCount(lose, 30, grade), 40);
    EXPECT_EQ(TPU_IGGameEndPage1::CalcVsTeamTrophyCount(win, 30, grade), 25);
    EXPECT_EQ(TPU_IGGameEndPage1::CalcVsTeamTrophyCount(win, 3, grade), 0);
    EXPECT_EQ(TPU_IGGameEndPage1::CalcVsTeamTrophyCount(draw, 30, grade), 30);
}

TEST_F(TPU_IGGameEndTest, TheRematchButtonNeedsLevelAndPointsAndAGiveUpShowsTheLosersMark) {
    struct Case {
        uint16_t teamLevel;
        uint32_t points;
        bool live;
    };
    // The first case has exactly the 100 points a rematch costs and the second is one short. The
    // third has points to spare, so there the level alone blocks the button.
    for (const Case c : {Case{1, 100, true}, Case{1, 99, false}, Case{0, 500, false}}) {
        Account().m_TeamLevel = c.teamLevel;
        Account().m_Point = c.points;
        End(R::E_WIN);
        EXPECT_EQ(m_end.PAGE1().RM_BUTTON()->activeSelf(), c.live) << c.points;
        // On page 1 exactly one of the live and the disabled button shows, never both and never
        // neither.
        EXPECT_NE(m_end.PAGE1().RM_DISABLE_BUTTON()->activeSelf(), c.live) << c.points;
        EXPECT_EQ(m_end.PAGE2().RM_BUTTON()->activeSelf(), c.live) << c.points;
    }
    // A give-up won by the home team: the away team's mark, the disabled button whatever the points.
    Account().m_TeamLevel = 5;
    Account().m_Point = 9999;
    // The give-up is read from the match result, not from what End sets, and it stays there for
    // both fills below.
    Match()->MATCH_RESULT()->m_IsGiveUpMatch = true;
    Match()->MATCH_RESULT()->m_Winner = TEAM_TYPE::eTM_HOME;
    End(R::E_LOSE);
    EXPECT_FALSE(m_end.PAGE1().RM_BUTTON()->activeSelf());
    EXPECT_TRUE(m_end.PAGE1().RM_DISABLE_BUTTON()->activeSelf());
    EXPECT_TRUE(On(m_end.PAGE1().Team(0).m_GiveupStatus));
    EXPECT_FALSE(On(m_end.PAGE1().Team(1).m_GiveupStatus));
    EXPECT_TRUE(On(m_end.PAGE2().Team(0).m_GiveupStatus));
    // Only the winner changes while the give-up flag stays set, so this fill has to move the mark:
    // clear it on the away side and show it on the home side.
    Match()->MATCH_RESULT()->m_Winner = TEAM_TYPE::eTM_AWAY;
    End(R::E_WIN);
    EXPECT_FALSE(On(m_end.PAGE1().Team(0).m_GiveupStatus));
    EXPECT_TRUE(On(m_end.PAGE1().Team(1).m_GiveupStatus));
}

TEST_F(TPU_IGGameEndTest, EventAndFriendFillsHideRewardAndRematchAndAFriendsExitKeepsTheButtons) {
    RectTransform* detail = m_end.PAGE1().DETAIL_BUTTON();
    // Taken before the first fill, so it is the place the template gives the button.
    const Vector3 before = detail->transform()->localPosition();
    End(R::E_WIN, RGT::eRGT_EVENT);
    EXPECT_FALSE(m_end.PAGE1().REWARD_GROUP()->activeSelf());
    // Here both buttons are hidden, whereas a normal match swaps one for the other.
    EXPECT_FALSE(m_end.PAGE1().RM_BUTTON()->activeSelf());
    EXPECT_FALSE(m_end.PAGE1().RM_DISABLE_BUTTON()->activeSelf());
    EXPECT_FALSE(m_end.PAGE2().RM_DISABLE_BUTTON()->activeSelf());
    EXPECT_EQ(detail->transform()->localPosition(), before);

    End(R::E_DRAW, RGT::eRGT_FRIEND);
    // A friend match moves the button to x = 0 and keeps y and z; the event fill above left it
    // where it was.
    EXPECT_EQ(detail->transform()->localPosition(), Vector3(0, before.y, before.z));
    EXPECT_EQ(m_sound.played.back().eClip, AUDIO_CLIP::eff_result_draw);
    // In a normal match the opponent's exit brings up the disabled button. A friend match has no
    // rematch, so the event may set the quit mark but must not bring either button back.
    m_end.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_EXIT), {});
    EXPECT_FALSE(m_end.PAGE1().RM_BUTTON()->activeSelf());
    EXPECT_FALSE(m_end.PAGE1().RM_DISABLE_BUTTON()->activeSelf());
    EXPECT_TRUE(On(m_end.PAGE1().Team(1).m_QuitStatus));
}

TEST_F(TPU_IGGameEndTest, TheRematchHandshakeMarksEachSide) {
    Account().m_Point = 1000;
    End(R::E_WIN);
    // The button must be live to begin with, otherwise the check at the end that it is hidden
    // would prove nothing.
    ASSERT_TRUE(m_end.PAGE1().RM_BUTTON()->activeSelf());
    // The user's own request marks the away side on both pages, and the opponent's mark stays off
    // until the opponent's event arrives.
    m_end.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_IAM_READY), {});
    EXPECT_TRUE(On(m_end.PAGE1().Team(0).m_RMRequest));
    EXPECT_TRUE(On(m_end.PAGE2().Team(0).m_RMRequest));
    EXPECT_FALSE(On(m_end.PAGE1().Team(1).m_RMRequest));
    m_end.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_READY), {});
    EXPECT_TRUE(On(m_end.PAGE1().Team(1).m_RMRequest));
    EXPECT_FALSE(On(m_end.PAGE2().Team(1).m_RMRequest));  // page 2 does not show it
    m_end.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_EXIT), {});
    // An exit replaces the request by the quit mark on both pages, so the two are not shown
    // together for a side that asked and then left.
    for (const UITEAM_RESULT* other : {&m_end.PAGE1().Team(1), &m_end.PAGE2().Team(1)}) {
        EXPECT_FALSE(On(other->m_RMRequest));
        EXPECT_TRUE(On(other->m_QuitStatus));
    }
    EXPECT_FALSE(m_end.PAGE1().RM_BUTTON()->activeSelf());
    EXPECT_TRUE(m_end.PAGE1().RM_DISABLE_BUTTON()->activeSelf());
    EXPECT_TRUE(m_end.PAGE2().RM_DISABLE_BUTTON()->activeSelf());
}

TEST_F(TPU_IGGameEndTest, TheRecordPageShowsTodaysRowsWithBlanksAndIsFilledOnEveryShowing) {
    // Only cards 1 and 2 are in the collection. The records below name a card by this id, and the
    // table needs the card to find the player's name.
    Cards().AddPlayerCard(Info(1, kFirstBatter, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, 6));
    Cards().AddPlayerCard(Info(2, kFirstBatter + 1, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, 7));
    RecordManager& records = *R27_GLOBAL::RECORD_MANAGER();
    records.AddRecord(RECORD_DATA_TYPE::E_TODAY_BATTER, 1, 1, 4);  // at-bats
    records.AddRecord(RECORD_DATA_TYPE::E_TODAY_BATTER, 1, 2, 2);  // singles
    records.AddRecord(RECORD_DATA_TYPE::E_TODAY_BATTER, 1, 8, 3);  // runs batted in
    // This record sits between the two known ones on purpose: it still uses up a row, left blank,
    // so card 2 lands in row 2 and not in row 1.
    records.AddRecord(RECORD_DATA_TYPE::E_TODAY_BATTER, 77, 1, 3);  // a card the collection lacks
    records.AddRecord(RECORD_DATA_TYPE::E_TODAY_BATTER, 2, 1, 1);

    End(R::E_WIN);
    m_end.ViewDetail();
    EXPECT_FALSE(m_root->transform()->Find("GameResultGroup")->gameObject()->activeSelf());
    EXPECT_TRUE(m_root->transform()->Find("GameResultDetailGroup")->gameObject()->activeSelf());
    EXPECT_FALSE(m_end.IS_PITCHER());
    // A plain pointer into the record list, so it may be used only until ClearRecord below; row0
    // keeps its own copies of the texts.
    const PLAYER_CARD_RECORD* first = records.GetRecordList(RECORD_DATA_TYPE::E_TODAY_BATTER)[0].get();
    // The columns are name, average to three decimals, at-bats, hits, runs batted in and one more
    // that has no record here and so shows "0". The average comes from the record itself, so the
    // test repeats no formula.
    const std::vector<std::string> row0 = {Cards().GetPlayerCard(uint32_t{1})->BASE_INFO()->m_Name,
                                           engine::Format("{0:F3}", first->GetBA()), "4", "2", "3", "0"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(0, c), row0[static_cast<size_t>(c)]) << c;
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(1, c), "") << c;  // unknown card
    EXPECT_EQ(Cell(2, 2), "1");
    // Three records fill rows 0 to 2 of the nine, and the rows left over must be empty text, not
    // zeros.
    for (int r = 3; r < 9; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
    // The chosen tab is white and the other one keeps its entry of MenuTextColor, so the colours
    // tell which list is shown.
    EXPECT_EQ(m_end.PAGE2().MenuText(0)->color(), Color::white());
    EXPECT_EQ(m_end.PAGE2().MenuText(1)->color(), m_end.PAGE2().MenuTextColor[1]);

    // The same tab again does not refill; the pitcher tab (no pitcher records) blanks every cell.
    records.ClearRecord(RECORD_DATA_TYPE::E_TODAY_BATTER);
    // The records are already gone, so the "4" still in the cell shows that choosing the current
    // tab again reads nothing.
    m_end.SetRecordData(false);
    EXPECT_EQ(Cell(0, 2), "4");
    m_end.SetRecordData(true);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
    EXPECT_EQ(m_end.PAGE2().MenuText(1)->color(), Color::white());

    // A later showing with the batter tab still chosen reads the records anew.
    m_end.SetRecordData(false);
    // Added after the batter tab was filled from an empty list, so the table doesn't show it yet.
    // SetRecordData(false) would skip it as the same tab, but ViewDetail refills. With the old
    // records cleared, card 2 now comes first and its 5 at-bats stand in row 0.
    records.AddRecord(RECORD_DATA_TYPE::E_TODAY_BATTER, 2, 1, 5);
    m_end.ViewDetail();
    EXPECT_EQ(Cell(0, 2), "5");
}

TEST_F(TPU_IGGameEndTest, BothPagesDetailAndRematchButtonsCarryTheOnlineMatchsIds) {
    for (const std::string page : {"GameResultGroup", "GameResultDetailGroup"}) {
        // Each pair is looked up under both pages by a path such as
        // "GameResultGroup/ScoreBoard/BtnGroup/DetailButton". Renaming or moving a button in the
        // template therefore stops the test at the null check.
        for (auto [button, id] : {std::pair{"DetailButton", BTC_TYPE::eBTC_QRB9_RTPLAY_GAMEEND_DETAIL},
                                  std::pair{"RematchButton", BTC_TYPE::eBTC_QRB9_RTPLAY_REMATCH_REQUEST}}) {
            Transform* t = m_root->transform()->Find(page + "/ScoreBoard/BtnGroup/" + button);
            ASSERT_NE(t, nullptr) << page << " " << button;
            const BTClickEvent* binding = t->gameObject()->GetComponent<BTClickEvent>();
            ASSERT_NE(binding, nullptr) << page << " " << button;
            // The template stores the control id as text, so it is parsed before it is compared
            // with the enum value.
            EXPECT_EQ(ParseControlId(binding->BTEventString), id) << page << " " << button;
        }
    }
}

TEST_F(TPU_IGGameEndTest, ResultAnimationEventsPlayTheirEffectAndUnknownNamesNothing) {
    // The component is added by hand and called directly, so the names are tested without playing
    // an animation.
    auto* sounds = m_root->AddComponent<TPU_IGGameEnd_SoundEvent>();
    const std::pair<const char*, AUDIO_CLIP> rows[] = {
        {"MGE_VS_HIGHLIGHT", AUDIO_CLIP::eff_matching6},         {"MGE_RESULT_HIGHLIGHT", AUDIO_CLIP::eff_result_winner},
        {"MGE_PLAYER_UP", AUDIO_CLIP::eff_result_player_up},     {"MGE_COIN_BATTING", AUDIO_CLIP::eff_matching5},
        {"MGE_COIN_REWARD", AUDIO_CLIP::eff_result_reward_coin},
    };
    for (auto [name, clip] : rows) {
        // Emptied for each name, so a size of exactly one proves that the event played one sound
        // and nothing is left from the row before.
        m_sound.played.clear();
        sounds->GameEnd_Anim_SoundPlay(name);
        ASSERT_EQ(m_sound.played.size(), 1u) << name;
        EXPECT_EQ(m_sound.played[0].eClip, clip) << name;
        // These go out as plain effects, unlike the win sound of the fill, which uses
        // eST_EFX_SPECIAL.
        EXPECT_EQ(m_sound.played[0].eType, SOUND_TYPE::eST_EFX) << name;
    }
    m_sound.played.clear();
    // Names are matched with their case: the lower-case form of a known name plays nothing, just
    // like an empty one.
    sounds->GameEnd_Anim_SoundPlay("mge_vs_highlight");
    sounds->GameEnd_Anim_SoundPlay("");
    EXPECT_TRUE(m_sound.played.empty());
}

}  // namespace
}  // namespace ballpark
