// The lobby's league, event league and event match-up carousels: what each card shows from the
// tables, the account and the league records, where the carousel starts, and how presses and the
// carousel's movement reach the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LeagueManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "net/TAccountManager.h"
#include "support/tables/GameUtilFixture.h"
#include "support/ui/LobbyCardScene.h"
#include "ui/lobby/TPU_EventLeagueList.h"
#include "ui/lobby/TPU_EventMatchUpList.h"
#include "ui/lobby/TPU_MatchUpList.h"

namespace ballpark::test {
namespace {

using Part = LobbyCardScene::Part;

// One text fills the six columns after the id, so a lookup gives the same words whichever language
// column it reads. A string id without a row reads as the id itself, which some expectations below
// count on.
std::string StringRow(const std::string& id, const std::string& text) {
    return TableRow({id, text, text, text, text, text, text});
}

// Runs the three carousels on hand-written tables, with an account of 150 balls at team level 2.
// The expected texts in the tests come straight from these rows, so a changed number here changes
// the cards there.
class MatchUpListsTest : public GameUtilFixture {
protected:
    // The order matters: the table texts are filled first, StartRegistry() follows, and the
    // managers and the account come last because the grade is worked out from both the rows and
    // the ball count.
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        // A frame is 0.1 s on this clock and time moves only when a test runs frames, so remaining
        // times and scroll positions come out exact.
        engine::Time::UseVirtualClock(0.1);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        // Grades 1 to 4: ball bounds, win and loss balls, stake and prize; grade 3 announces its
        // minimum, grade 4 is to come.
        tables["TBL/NMLeagueGradeTBL"] = {
            TableRow({"1", "1", "0", "99", "10", "0", "100", "200", "5", "10000", "1.15"}),
            TableRow({"2", "1", "100", "249", "10", "3", "200", "300", "4", "10000", "1.1"}),
            TableRow({"3", "1", "250", "449", "12", "5", "300", "450", "4", "10000", "1.05"}),
            TableRow({"4", "2", "450", "699", "12", "5", "400", "600", "4", "10000", "1.0"}),
        };
        // The {0} in a text is the place for a number: "need {0}" turns into "need 250" on the
        // grade 3 card, and "{0}s" into "42s" behind "ends in".
        tables["TBL/NMStringTBL"] = {StringRow("1100166", "need {0}"), StringRow("1101302", "ends in"),
                                     StringRow("1101301", "starts in"), StringRow("1100139", "{0}s")};
        // Event rows: levels 1-3 and 3-12; rewards by clear level (entry i for level i + 1).
        std::vector<std::string> rewards1, rewards2;
        // Packs repeat in threes: entries 0, 3, 6 and 9 hold 90000001, entry 1 holds 90000002 and
        // entry 2 holds 90000003. The second list differs only in entry 9, whose item has no pack.
        for (int i = 0; i < 10; ++i) {
            rewards1.push_back(std::to_string(90000001 + (i % 3)));
            rewards2.push_back(i == 9 ? "90000009" : std::to_string(90000001 + (i % 3)));
        }
        // Joins the seven leading values and the ten reward ids into one table row. The head is
        // taken by value because the ids are appended to it.
        auto eventRow = [](std::vector<std::string> head, const std::vector<std::string>& ids) {
            head.insert(head.end(), ids.begin(), ids.end());
            return TableRow(head);
        };
        tables["TBL/NMEventMatchTBL"] = {eventRow({"1", "1", "500", "5", "1", "3", "3"}, rewards1),
                                         eventRow({"2", "1", "1000", "5", "3", "12", "2"}, rewards2)};
        // All four reward ids get an item row, 90000009 included, so the missing pack test fails
        // at the pack lookup and not already at the item.
        std::vector<std::string> items;
        for (const char* id : {"90000001", "90000002", "90000003", "90000009"})
            items.push_back(TableRow({id, "1", "0", "0", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
        tables["TBL/SIItemTBL"] = items;
        // Pack 90000009 is an item without a pack row.
        tables["TBL/NMDPPackageInfoTBL"] = {TableRow({"90000001", "1000", "3", "0", "3", "0", "0", "0"}),
                                            TableRow({"90000002", "3000", "5", "0", "2", "3", "0", "0"}),
                                            TableRow({"90000003", "12000", "7", "0", "0", "3", "3", "1"})};
        // Account and play managers are replaced for each test, so balls, gold and the last league
        // asked for start anew. The league manager is created only when the registry holds none.
        StartRegistry();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        if (!R27_GLOBAL::LEAGUE_MANAGER()) R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
        league = R27_GLOBAL::LEAGUE_MANAGER();
        // Points into the account manager made just above. Tests change gold or level through it
        // after a list is built and then ask the list to refresh.
        account = &TINFO::ACCOUNT()->ACCOUNT_INFO();
        // 150 lies within grade 2's bounds of 100 to 249, which makes card 1 the account's own.
        // The count has to be set before BuildMatchGrade() runs.
        account->m_Ball = 150;  // grade 2
        account->m_TeamLevel = 2;
        TINFO::ACCOUNT()->BuildMatchGrade();
    }
    // Undoes the set-up in reverse: the asset root and the virtual clock go before the base
    // fixture ends.
    void TearDown() override {
        engine::Resources::Reset();
        engine::Time::Reset();
        GameUtilFixture::TearDown();
    }

    static std::string TextOf(GameObject* cell, const std::string& path) {
        auto* text = CellChild<engine::Text>(cell, path);
        return text ? text->text() : "<none>";
    }
    // Six hex digits without alpha, the form the expected colours are written in.
    static std::string HexOf(GameObject* cell, const std::string& path) {
        auto* graphic = CellChild<engine::Graphic>(cell, path);
        return graphic ? GameUtil::ColorToHex(graphic->color()) : "<none>";
    }
    static std::string SpriteOf(GameObject* cell, const std::string& path) {
        auto* image = CellChild<engine::Image>(cell, path);
        return image && image->sprite() ? image->sprite()->name() : "<none>";
    }
    // Reads the object's own flag, so a child of a hidden parent can still count as shown. A path
    // that does not exist counts as hidden.
    static bool Shown(GameObject* cell, const std::string& path) {
        GameObject* object = CellObject(cell, path);
        return object && object->activeSelf();
    }

    // Borrowed from the registry like the account below; the fixture frees neither.
    LeagueManager* league = nullptr;
    SD_GAME_ACCOUNT_INFO* account = nullptr;
};

// The parts a league card is built with, each a path below the card and the component put there.
// The card code finds its parts by these paths, so the names have to match the ones it looks up.
const LobbyCardScene::Parts kLeagueCard = {
    {"PlayBtn", Part::Button},        {"PlayBtn/BG", Part::Image},      {"PlayBtn/Icon", Part::Image},
    {"PlayBtn/Text", Part::Text},     {"PlayBtn/NeedGold", Part::Text}, {"GradeMark", Part::Image},
    {"GradeBGColor", Part::RawImage}, {"GradeGradientColor", Part::Image}, {"LeagueName", Part::Text},
    {"RecordWin", Part::Text},        {"RecordLose", Part::Text},       {"TrophyCnt", Part::Text},
    {"ProgressBar", Part::Slider},    {"LockGroup/NeedBall", Part::Text}, {"RewardGold", Part::Text},
    {"RewardWinBall", Part::Text},    {"RewardDefeatBall", Part::Text}, {"GuideBtnGroup", Part::Object},
    {"Image/LeagueInfoBtn", Part::Binding}, {"Image/GuideBtn", Part::Binding},
};

// Walks the four cards at 150 balls and 300 gold. The lock follows the balls and the play button
// the gold, so grade 3 is locked and yet playable.
TEST_F(MatchUpListsTest, LeagueCardsShowTheirGradeAgainstTheAccounts) {
    league->AddLeagueRecord({7, 2});  // grade 1's record only: the others count as none played
    account->m_Point = 300;           // grade 3's stake exactly
    TPU_MatchUpList list;
    list.SetUIObject(LobbyCardScene::MakeList("MatchUpList", kLeagueCard));
    // The controller starts from a count of 0, so what it shows afterwards comes from the prepare
    // call.
    list.ScrollView().Controller()->SetDataCount(0);
    list.PrepareMatchSelect();
    ASSERT_EQ(list.ScrollView().Items().size(), 4u);
    // The selection is an index from 0 while grades count from 1, so grade 2 is 1 here.
    EXPECT_EQ(list.GetSelectedLeague(), 1);  // the account's grade 2

    // The field grade is the card's index from 0: case 2 is the row of grade 3.
    struct Case {
        int grade;
        std::string name, wins, losses, needBall, trophies, playBG, icon;
        bool locked, playable;
    };
    // "150/249" is the account's balls over grade 2's top. Grade 3 starts at 250, above the 150
    // held, hence its lock, but its stake of 300 is just covered. Grade 4 would cost 400 and is
    // marked as still to come.
    const std::vector<Case> cases = {
        {0, "1100063", "7", "2", "", "219", "F9980E", "ico_gold", false, true},
        {1, "2", "0", "0", "", "150/249", "F9980E", "ico_gold", false, true},
        {2, "3", "0", "0", "need 250", "", "F9980E", "ico_gold", true, true},
        {3, "4", "0", "0", "Comming Soon", "", "7D899A", "ico_gold_dis", true, false},
    };
    for (const Case& c : cases) {
        // A scroll time of 0 moves the carousel at once, so the card can be read without running a
        // frame first.
        list.ForceSelect(c.grade, 0.0f);
        auto* cell = list.ScrollView().VisibleCell(c.grade);
        ASSERT_NE(cell, nullptr) << c.grade;
        GameObject* go = cell->gameObject();
        EXPECT_EQ(TextOf(go, "LeagueName"), c.name) << c.grade;
        EXPECT_EQ(TextOf(go, "RecordWin"), c.wins) << c.grade;
        EXPECT_EQ(TextOf(go, "RecordLose"), c.losses) << c.grade;
        EXPECT_EQ(TextOf(go, "LockGroup/NeedBall"), c.needBall) << c.grade;
        EXPECT_EQ(TextOf(go, "TrophyCnt"), c.trophies) << c.grade;
        EXPECT_EQ(Shown(go, "LockGroup"), c.locked) << c.grade;
        EXPECT_EQ(HexOf(go, "PlayBtn/BG"), c.playBG) << c.grade;
        EXPECT_EQ(SpriteOf(go, "PlayBtn/Icon"), c.icon) << c.grade;
        EXPECT_EQ(CellChild<engine::Button>(go, "PlayBtn")->interactable(), c.playable) << c.grade;
        EXPECT_EQ(HexOf(go, "PlayBtn/NeedGold"), c.playable ? "FFFFFF" : "B6BECA") << c.grade;
        EXPECT_EQ(SpriteOf(go, "GradeMark"), "emblem" + std::to_string(c.grade + 1));
        // The button carries the card's index, not the grade number, so the first card sends 0.
        EXPECT_EQ(CellChild<BTClickEvent>(go, "Image/LeagueInfoBtn")->BTEventValue, c.grade);
        EXPECT_EQ(CellChild<BTClickEvent>(go, "Image/LeagueInfoBtn")->BTEventString, "eBTC_QRB9_RTPLAY_UI_LEAGUE_INFO");
    }
    // Progress: the account's grade counts its balls against the grade's top; a locked one is empty.
    auto* current = CellChild<engine::Slider>(list.ScrollView().VisibleCell(1)->gameObject(), "ProgressBar");
    // The bar runs up to the grade's top and is filled with the whole ball count; the grade's
    // lower bound of 100 is not subtracted.
    EXPECT_FLOAT_EQ(current->maxValue(), 249.0f);
    EXPECT_FLOAT_EQ(current->value(), 150.0f);
    EXPECT_FLOAT_EQ(CellChild<engine::Slider>(list.ScrollView().VisibleCell(2)->gameObject(), "ProgressBar")->value(),
                    0.0f);
    // Kept across the refresh further down, which works because a refresh fills the existing cards
    // again and does not build new ones.
    GameObject* third = list.ScrollView().VisibleCell(2)->gameObject();
    // The signs are added by the card: the row of grade 3 holds plain 12 and 5 for a win and a
    // loss.
    EXPECT_EQ(TextOf(third, "RewardWinBall"), "+12");
    EXPECT_EQ(TextOf(third, "RewardDefeatBall"), "-5");
    EXPECT_EQ(TextOf(third, "RewardGold"), "450");
    EXPECT_EQ(TextOf(third, "PlayBtn/NeedGold"), "300");

    account->m_Point = 299;  // one short of grade 3's stake: greyed
    // Gold is read again on a refresh only. The stake is inclusive: 300 of 300 plays, 299 does
    // not.
    list.RefreshData();
    EXPECT_FALSE(CellChild<engine::Button>(third, "PlayBtn")->interactable());
    EXPECT_EQ(SpriteOf(third, "PlayBtn/Icon"), "ico_gold_dis");
}

// No league has been asked for at first, so the account's grade decides; after that the play
// manager's league wins over it.
TEST_F(MatchUpListsTest, TheLeagueCarouselStartsOnTheLastLeagueAskedForElseTheAccounts) {
    TPU_MatchUpList list;
    list.SetUIObject(LobbyCardScene::MakeList("MatchUpList", kLeagueCard));
    list.PrepareMatchSelect();
    EXPECT_EQ(list.GetSelectedLeague(), 1);
    EXPECT_FLOAT_EQ(list.ScrollView().Controller()->position(), 1.0f);
    // The play manager counts leagues from 1, so level 3 is card 2. The controller's position is
    // measured in cards, hence 2.0 below.
    TINFO::RTPLAY()->LEAGUE_LEVEL(3);
    list.PrepareMatchSelect();
    EXPECT_EQ(list.GetSelectedLeague(), 2);
    EXPECT_FLOAT_EQ(list.ScrollView().Controller()->position(), 2.0f);
}

// A press changes the selection at once, while the position follows over 0.4 s. The cards'
// animators play nothing by themselves; the carousel sets their time from each card's place.
TEST_F(MatchUpListsTest, PressingACardCentresItAndTheCarouselScrubsTheCardsAnimation) {
    TPU_MatchUpList list;
    list.SetUIObject(LobbyCardScene::MakeList("MatchUpList", kLeagueCard));
    list.PrepareMatchSelect();
    auto* cell = list.ScrollView().VisibleCell(2);
    ASSERT_NE(cell, nullptr);
    // Card 1 is in the centre at this point, so the press lands on a neighbour and makes the
    // carousel scroll by one card.
    CellChild<engine::Button>(cell->gameObject(), "PlayBtn")->onClick().Invoke();
    EXPECT_EQ(list.GetSelectedLeague(), 2);
    // With the game's time scale at 0 the carousel still has to move. If the scroll ran on scaled
    // time, the position would stay at 1.0 and the next checks would fail.
    engine::Time::timeScale(0.0f);
    engine::PlayerLoop::RunFrames(3);  // 0.3 s of the 0.4 s scroll
    EXPECT_GT(list.ScrollView().Controller()->position(), 1.5f);
    EXPECT_LT(list.ScrollView().Controller()->position(), 2.0f);
    // Five frames make 0.5 s, past the end of the scroll, and the position stops exactly on the
    // card without overshooting.
    engine::PlayerLoop::RunFrames(2);
    EXPECT_FLOAT_EQ(list.ScrollView().Controller()->position(), 2.0f);

    // Centred, the card sits at the middle place: its animation is held at half its length.
    auto* animator = list.ScrollView().VisibleCell(2)->gameObject()->GetComponent<engine::Animator>();
    // An update of 0 s applies the requested state without moving its time, so the value read is
    // the one the carousel set.
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("MatchUp_Animation"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
    auto* next = list.ScrollView().VisibleCell(3)->gameObject()->GetComponent<engine::Animator>();
    next->Update(0.0f);
    // One place to the right of the centre adds a quarter of the clip: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(next->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

// The parts of an event card. Level digits exist twice, on the card and on its locked cover, and
// both sets are filled alike.
const LobbyCardScene::Parts kEventCard = {
    {"JoinBtn", Part::Button},         {"PlayBtn", Part::Button},          {"RewardBtn", Part::Button},
    {"InfoBtn", Part::Button},         {"GradeBGColor", Part::RawImage},   {"GradientColor", Part::Image},
    {"PlayBtnType/Type0", Part::Object}, {"PlayBtnType/Type1", Part::Object}, {"PlayBtnType/Type2", Part::Object},
    {"PlayBtnType/Type3", Part::Object}, {"PlayBtnType/Type4", Part::Object}, {"ChanceGroup/Mark0", Part::Object},
    {"ChanceGroup/Mark1", Part::Object}, {"ChanceGroup/Mark2", Part::Object}, {"LockedCover/MinLv/Digit0", Part::Image},
    {"LockedCover/MinLv/Digit1", Part::Image}, {"LockedCover/MaxLv/Digit0", Part::Image},
    {"LockedCover/MaxLv/Digit1", Part::Image}, {"RewardMedal/Icon", Part::Image}, {"MinLvText0", Part::Text},
    {"MinLvText1", Part::Text},        {"MaxLvText0", Part::Text},         {"MaxLvText1", Part::Text},
    {"MinLv/Digit0", Part::Image},     {"MinLv/Digit1", Part::Image},      {"MaxLv/Digit0", Part::Image},
    {"MaxLv/Digit1", Part::Image},     {"RemainTime", Part::Text},         {"RewardWinsBG", Part::Image},
    {"RewardWins", Part::Text},        {"RewardGold", Part::Text},         {"RewardCardCount", Part::Text},
    {"RewardSlash0", Part::Object},    {"RewardSlash1", Part::Object},
};

// Takes one card through its looks: without challenge data, in five challenge states, then with an
// event league running. Each step changes only the data and refreshes the same card.
TEST_F(MatchUpListsTest, EventMatchUpCardsShowLevelsColoursAndTheChallengeState) {
    TPU_EventMatchUpList list;
    list.SetUIObject(LobbyCardScene::MakeList("EventMatchUpList", kEventCard));
    list.PrepareMatchSelect();
    ASSERT_EQ(list.ScrollView().Items().size(), 2u);
    // Both cards stay valid for the whole test, since the refreshes below fill them in place.
    GameObject* first = list.ScrollView().VisibleCell(0)->gameObject();
    GameObject* second = list.ScrollView().VisibleCell(1)->gameObject();

    // Row 0 (levels 1-3) takes the colours of any other level; row 1 those of level 1.
    EXPECT_EQ(HexOf(first, "GradeBGColor"), "00DE97");
    EXPECT_EQ(HexOf(first, "GradientColor"), "00D3C2");
    EXPECT_EQ(HexOf(second, "GradeBGColor"), "10A8FF");
    // Levels 3 to 12: one digit for the minimum, two for the maximum, on both digit sets.
    for (const std::string prefix : {"", "LockedCover/"}) {
        // Digit0 is the leading digit: 3 uses it alone and hides Digit1, while 12 becomes num_1
        // and num_2.
        EXPECT_EQ(SpriteOf(second, prefix + "MinLv/Digit0"), "num_3");
        EXPECT_FALSE(Shown(second, prefix + "MinLv/Digit1"));
        EXPECT_EQ(SpriteOf(second, prefix + "MaxLv/Digit0"), "num_1");
        EXPECT_TRUE(Shown(second, prefix + "MaxLv/Digit1"));
        EXPECT_EQ(SpriteOf(second, prefix + "MaxLv/Digit1"), "num_2");
    }
    EXPECT_EQ(TextOf(second, "MinLvText0"), "3");
    EXPECT_EQ(TextOf(second, "MaxLvText1"), "");  // level 12 has no grade name

    // Ready (no challenge data): the ten-win reward, the medal, the lock by the team level.
    EXPECT_EQ(TextOf(first, "RewardWins"), "10");
    EXPECT_EQ(HexOf(first, "RewardWinsBG"), "EF306A");
    // Entry 9 holds the first pack because 9 % 3 is 0. Its 1000 gold is shown with a thousands
    // separator.
    EXPECT_EQ(TextOf(first, "RewardGold"), "1,000");  // entry 9: pack 90000001
    EXPECT_EQ(TextOf(first, "RewardCardCount"), "3");
    EXPECT_TRUE(Shown(first, "RewardMedal"));
    EXPECT_EQ(SpriteOf(first, "RewardMedal/Icon"), "badge_gold");
    EXPECT_FALSE(Shown(first, "LockedCover"));  // team level 2 within 1-3
    // The chance marks belong to a joined challenge, so their group stays hidden as long as no
    // challenge data exists.
    EXPECT_FALSE(Shown(first, "ChanceGroup"));
    EXPECT_TRUE(Shown(first, "PlayBtnType/Type0"));
    // No event league is running yet; the last step of this test adds one.
    EXPECT_EQ(TextOf(first, "RemainTime"), "none");

    // The field look is the number of the one PlayBtnType object that has to show.
    struct Case {
        uint8_t state, clear, loses;
        std::string wins, gold, cards, winsBG;
        int look;
    };
    // The reward entry is the clear level less 1: level 2 reads entry 1, pack 90000002, with 3000
    // gold and 5 cards. From state 2 on the amounts carry an X. A clear level of 0 has no entry
    // and shows "0" in state 2 and "-" in state 3.
    const std::vector<Case> cases = {
        {1, 2, 1, "2", "3,000", "5", "2C4EEF", 1},       // joined, entry 1
        {2, 3, 2, "3", "X12,000", "X7", "4E7AC6", 2},    // reward waiting, entry 2
        {3, 11, 3, "11", "X1,000", "X3", "4E7AC6", 3},   // a clear level past 10 takes entry 0
        {2, 0, 0, "0", "0", "0", "4E7AC6", 2},
        {3, 0, 0, "0", "-", "-", "4E7AC6", 3},
    };
    for (const Case& c : cases) {
        // The list is emptied before each case, so the record added next is the only one there is.
        league->ClearChallengeLeagueList();
        league->AddChallengeLeagueData({1, 1, c.clear, c.state, c.loses});
        list.RefreshData();
        const std::string label = std::to_string(c.state) + "/" + std::to_string(c.clear);
        EXPECT_EQ(TextOf(first, "RewardWins"), c.wins) << label;
        EXPECT_EQ(TextOf(first, "RewardGold"), c.gold) << label;
        EXPECT_EQ(TextOf(first, "RewardCardCount"), c.cards) << label;
        EXPECT_EQ(HexOf(first, "RewardWinsBG"), c.winsBG) << label;
        // Exactly one of the five looks may be active, so the other four are checked as hidden
        // too. In the same way a loss count of 2 lights Mark0 and Mark1 but not Mark2.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(first, "PlayBtnType/Type" + std::to_string(i)), i == c.look) << label;
        EXPECT_TRUE(Shown(first, "ChanceGroup")) << label;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(first, "ChanceGroup/Mark" + std::to_string(i)), i < c.loses) << label;
        EXPECT_FALSE(Shown(first, "RewardMedal")) << label;
        EXPECT_FALSE(Shown(first, "RewardSlash1")) << label;
        EXPECT_FALSE(Shown(first, "LockedCover")) << label;
    }

    // A running challenge league: its time left on every card.
    EVENT_LEAGUE_INFO running;
    // The time left counts from m_StartTimer. No frame runs between here and the check, so the
    // full 42 seconds are still there.
    running.m_LeagueType = EVENT_LEAGUE_TYPE::E_CHALLENGE;
    running.m_IsStartEvent = true;
    running.m_EndDate_RemainSec = 42;
    running.m_StartTimer = engine::Time::unscaledTime();
    league->AddEventLeagueInfo(running);
    list.RefreshData();
    EXPECT_EQ(TextOf(first, "RemainTime"), "ends in 42s");
}

TEST_F(MatchUpListsTest, AMissingRewardPackLeavesTheRewardAreaAsItWas) {
    TPU_EventMatchUpList list;
    list.SetUIObject(LobbyCardScene::MakeList("EventMatchUpList", kEventCard));
    // Level 5 would lift the lock on this card. That the cover still shows below proves the fill
    // stopped before the lock and did not decide on it.
    account->m_TeamLevel = 5;  // within row 1's levels 3-12
    list.PrepareMatchSelect();
    GameObject* second = list.ScrollView().VisibleCell(1)->gameObject();
    // Ready: entry 9 is item 90000009, which has no pack row: the reward texts, the medal and the
    // lock stay untouched; the levels are filled before it.
    EXPECT_EQ(TextOf(second, "RewardWins"), "");
    EXPECT_TRUE(Shown(second, "LockedCover"));
    // A completed fill would have written "none" here, as the other event test shows, so an empty
    // text means this step was not reached.
    EXPECT_EQ(TextOf(second, "RemainTime"), "");
    EXPECT_EQ(SpriteOf(second, "MinLv/Digit0"), "num_3");
    // The same card in the joined state at clear level 1 uses entry 0, which has a pack.
    league->AddChallengeLeagueData({2, 1, 1, 1, 0});
    // Clear level 1 gives entry 0, pack 90000001. The reward area that was left alone before is
    // filled now, so a missing pack does not spoil the card for later refreshes.
    list.RefreshData();
    EXPECT_EQ(TextOf(second, "RewardWins"), "1");
    EXPECT_EQ(TextOf(second, "RewardGold"), "1,000");
}

const LobbyCardScene::Parts kEventLeagueCard = {
    {"Button", Part::Button}, {"Button/BG", Part::Image}, {"Button/Text", Part::Text},
    {"Desc", Part::Text},     {"RemainTime", Part::Text},
};

// Goes from no league to one announced league and back to none, and follows the empty group along
// with the cards.
TEST_F(MatchUpListsTest, EventLeagueCardsListRunningAndAnnouncedLeagues) {
    TPU_EventLeagueList list;
    Transform* root = LobbyCardScene::MakeList("EventLobbyList", kEventLeagueCard);
    list.SetUIObject(root);
    list.PrepareMatchSelect();  // none: the empty group
    EXPECT_TRUE(root->Find("EmptyGroup")->gameObject()->activeSelf());
    EXPECT_TRUE(list.ScrollView().Items().empty());

    // Not started, with 30 seconds to go: it is listed, but only as an announcement.
    EVENT_LEAGUE_INFO announced;
    announced.m_LeagueType = EVENT_LEAGUE_TYPE::E_CHALLENGE;
    announced.m_StartDate_RemainSec = 30;
    announced.m_StartTimer = engine::Time::unscaledTime();
    league->AddEventLeagueInfo(announced);
    EVENT_LEAGUE_INFO over;  // neither running nor ahead: not listed
    league->AddEventLeagueInfo(over);
    list.PrepareMatchSelect();
    EXPECT_FALSE(root->Find("EmptyGroup")->gameObject()->activeSelf());
    ASSERT_EQ(list.ScrollView().Items().size(), 1u);
    GameObject* card = list.ScrollView().VisibleCell(0)->gameObject();
    // The string table has no row for this id, so the description reads as the id.
    EXPECT_EQ(TextOf(card, "Desc"), "1101340");
    EXPECT_EQ(TextOf(card, "RemainTime"), "starts in 30s");
    // An announced league cannot be entered yet, so its button is off and wears the same greys as
    // the league card that cannot be played.
    EXPECT_FALSE(CellChild<engine::Button>(card, "Button")->interactable());
    EXPECT_EQ(HexOf(card, "Button/BG"), "7D899A");
    EXPECT_EQ(HexOf(card, "Button/Text"), "B6BECA");

    // With nothing left to list the view keeps its cards and shows the empty group.
    league->ClearEventLeagueList();
    list.PrepareMatchSelect();
    EXPECT_TRUE(root->Find("EmptyGroup")->gameObject()->activeSelf());
    // An emptied list leaves the old card in the view, so the item count does not tell whether
    // there is anything to show; the empty group does.
    EXPECT_EQ(list.ScrollView().Items().size(), 1u);
    EXPECT_EQ(list.GetSelectedLeague(), 0);
}

}  // namespace
}  // namespace ballpark::test
