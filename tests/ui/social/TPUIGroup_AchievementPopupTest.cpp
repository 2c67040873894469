// The achievements popup on its shipped template over the loopback: the honour cards two a row from
// the honour answer (replaced, not doubled, by a second one; refused whole when bad), the category
// rows that expand into their steps, and the claims: gold by request with the successor in place and
// the clear counter, a pack through the pack screen and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/ui/ImageSprite.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/shop/TPUIGroup_OpenPack.h"
#include "ui/social/TPUIGroup_AchievementPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using E = UI_EVENT;
using P = PACKET_TYPE;
using server::PacketBody;
using Cond = E_ACHIEVEMENT_CONDITION_TYPE;

// The same text goes into the six columns after the id, so a lookup gives the same string
// whichever of them it reads.
std::string StringRow(const std::string& id, const std::string& text) {
    return TableRow({id, text, text, text, text, text, text});
}

// uid, category, group, condition, level, next, title, desc, count, reward type, reward value
std::string AchievementRow(const std::vector<std::string>& fields) { return TableRow(fields); }

// Runs the real achievements popup and the real pack screen over a test main group. The tests
// press controls through ui, play the server's part with Deliver, and then read the popup's list,
// its rows and the manager. Rows are looked up again after a change, because a refill can give an
// index to another row object.
class TPUIGroup_AchievementPopupTest : public LoopbackUIScene {
protected:
    // The tables are filled before the base SetUp runs. The manager is fetched and given its
    // achievements after it, once the scene is connected and an account exists.
    void SetUp() override {
        // Home runs (category 2): the main achievement 2100, steps 2101 (gold), 2102 (a pack) and
        // 2101's successor 2103; the etc. category (6): main 6100 and the home-run clear counter 6001.
        tables["TBL/NMAchievementTBL"] = {
            AchievementRow({"2100", "2", "100", "10", "0", "0", "9100", "9200", "10", "1", "500"}),
            AchievementRow({"2101", "2", "1", "10", "1", "2103", "9101", "9201", "5", "1", "100"}),
            AchievementRow({"2102", "2", "1", "10", "2", "0", "9102", "9202", "10", "3", "90000001"}),
            AchievementRow({"2103", "2", "1", "10", "3", "0", "9103", "9203", "20", "2", "30"}),
            AchievementRow({"6100", "6", "100", "12", "0", "0", "9600", "9700", "1", "1", "10"}),
            AchievementRow({"6001", "6", "1", "95", "0", "0", "9601", "9701", "3", "1", "10"})};
        // The item that 2102 names as its reward (type 3, value 90000001). This makes 2102 a claim
        // through the pack screen, while 2101 with type 1 is claimed by a direct request.
        tables["TBL/SIItemTBL"] = {
            TableRow({"90000001", "1", "1", "1", "9", "0", "0", "0", "0", "1", "0", "0", "0", "90000001", "0"})};
        // The kinds in the honour answer count from 0 and these rows from 1: kind 0 takes the
        // first row, so its card is titled by string 9801 and shows em_fame3 from the last column.
        tables["TBL/NMHonorTBL"] = {TableRow({"1", "1", "9801", "3"}), TableRow({"2", "2", "9802", "4"}),
                                    TableRow({"3", "3", "9803", "5"})};
        // The {0} and {1} marks are filled in by the popup, so the expected texts show which value
        // went where. 1101372 takes the packet's name and the result, 1101371 the result alone.
        tables["TBL/NMStringTBL"] = {StringRow("9101", "Slugger {0}"), StringRow("9201", "Hit {0} home runs"),
                                     StringRow("9100", "Home runs"), StringRow("9801", "Home run king"),
                                     StringRow("20021", "top {0}"), StringRow("20022", "mine {0}"),
                                     StringRow("20043", "rank {0}"), StringRow("20023", "unranked"),
                                     StringRow("1101372", "{0} failed ({1})"), StringRow("1101371", "reward failed ({0})")};
        LoopbackUIScene::SetUp();
        Connect();
        ui->RegisterUIGroupClass(G::eTG_ACHIEVEMENT_POPUP, [] { return std::make_unique<TPUIGroup_AchievementPopup>(); });
        ui->RegisterUIGroupClass(G::eTG_OPEN_PACK, [] { return std::make_unique<TPUIGroup_OpenPack>(); });
        // The main group has to be current before Open, since the popup opens over it and the pack
        // test leaves it and comes back.
        RegisterTestGroup(G::eTG_MAIN);
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
        // The triples are uid, current count and goal. 2101 (5 of 5) and 2102 (10 of 10) can be
        // claimed, 2100 (3 of 10) cannot. 2103 is left out, so that it can come in only through
        // the answer to 2101's claim.
        for (const auto& [uid, now, goal] : std::vector<std::tuple<uint32_t, int32_t, int32_t>>{
                 {2100, 3, 10}, {2101, 5, 5}, {2102, 10, 10}, {6100, 0, 1}, {6001, 0, 3}})
            achievements->InsertAchievement(AchievementData::FromSnapshot(uid, now, goal, 0));
    }

    // Null while the group does not exist, which Open relies on as it polls.
    TPUIGroup_AchievementPopup* Popup() const {
        return dynamic_cast<TPUIGroup_AchievementPopup*>(ui->FindUIGroup(G::eTG_ACHIEVEMENT_POPUP));
    }
    // Waits until the popup exists, is shown and has dropped its lock. The honour request may
    // still be unanswered then: the tests deliver that answer themselves.
    void Open() {
        ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_ACHIEVEMENT));
        ASSERT_TRUE(Until([&] { return Popup() && Popup()->IsShow() && !Popup()->IsLocked(); }));
    }
    // One entry of the honour answer: the kind, a 16-bit field, the leader's record (70 + kind),
    // the leader's name, the player's own rank and own record (5). Rank 0 means unranked. The name
    // carries a colour tag so that a test can tell whether it is shown as plain text.
    static PacketBody Honour(uint8_t kind, uint32_t myRank) {
        return PacketBody().U8(kind).U16(410).U32(70 + kind).Str("<color=red>Lee</color>").U32(myRank).U32(5);
    }
    // The list's entries as uid and kind ('M' main, 'S' step).
    std::vector<std::string> Entries() const {
        // An expanded main achievement is listed twice, as its heading and as its own step, so the
        // uid alone would not tell the two entries apart.
        std::vector<std::string> out;
        for (const AchievementData& d : Popup()->ACHIEVEMENT_FILLER()->m_ItemList)
            out.push_back(std::to_string(d.m_UID) + (d.IsMainSlot ? "M" : "S"));
        return out;
    }
    // The shown row of the honour list at a row index.
    HonorItem* HonourRow(int32_t row) const {
        // A row holds two cards, so row r starts at card index 2r: row 1 is the one whose first
        // card has index 2. Inactive children are skipped, as they may still carry an old index.
        // Null when no shown row matches.
        Transform* content = Popup()->RECT_TR()->Find("InBox/HonorGroup/HonorItemFiller/Viewport/Content");
        for (int i = 0; content && i < content->childCount(); ++i) {
            auto* item = content->GetChild(i)->gameObject()->GetComponent<HonorItem>();
            if (item && item->gameObject()->activeSelf() && item->m_Index[0] == 2 * row) return item;
        }
        return nullptr;
    }
    // Main rows and step rows lie under the same content node, so a row is matched by its
    // component type as well as by its index. Asking for the wrong type at an index gives null.
    // The index is the position in the expanded list, the same one that Entries shows.
    template <class Row>
    Row* ListRow(int32_t index) const {
        Transform* content = Popup()->RECT_TR()->Find("InBox/AchievementGroup/AchievementItemFiller/Viewport/Content");
        for (int i = 0; content && i < content->childCount(); ++i) {
            auto* row = content->GetChild(i)->gameObject()->GetComponent<Row>();
            if (row && row->m_Index == index) return row;
        }
        return nullptr;
    }
    // The value is a position in the list and not a uid, so what a press means depends on which
    // categories are expanded at that moment.
    void Press(B eControl, int32_t index) { ui->OnValueChange(static_cast<int32_t>(eControl), index); }

    // Set in SetUp and not owned by the fixture.
    AchievementManager* achievements = nullptr;
};

TEST_F(TPUIGroup_AchievementPopupTest, ThreeHonoursFillTwoRowsAndASecondAnswerReplacesTheList) {
    Open();
    // The manager holds no honour ranks yet, so opening the popup asks for them, with an empty
    // body.
    EXPECT_EQ(SentBody(4125), Bytes{});
    EXPECT_EQ(Popup()->CURRENT_TAB(), TPUIGroup_AchievementPopup::UI_TAB_TYPE::E_HONOR);
    // Result 0, a count of 3 and three entries. The player's own ranks 0, 4 and 9 cover both the
    // unranked and the ranked text.
    const PacketBody body = PacketBody().U8(0).U8(3).Raw(Honour(0, 0).bytes).Raw(Honour(1, 4).bytes).Raw(Honour(2, 9).bytes);
    ASSERT_TRUE(Deliver(P::A_HONOR_RANK_LIST, body.bytes));
    ASSERT_TRUE(Deliver(P::A_HONOR_RANK_LIST, body.bytes));
    EXPECT_EQ(achievements->HONOR_RANK_LIST().size(), 3u) << "the second answer replaces the first";
    // Three cards at two a row make two rows. A doubled list of six would make three.
    EXPECT_EQ(Popup()->HONOR_FILLER()->GetItemCount(), 2);
    // The row objects are read after a frame, once the list has had a chance to place them.
    Frame();

    HonorItem* first = HonourRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Title[0]->text(), "Home run king");
    EXPECT_EQ(SpriteOf(first->m_Emblem[0].get()), "em_fame3");
    EXPECT_EQ(first->m_RankerName[0]->text(), "<color=red>Lee</color>");
    EXPECT_FALSE(first->m_RankerName[0]->supportRichText()) << "another user's name shows as it stands";
    EXPECT_EQ(first->m_RankerRecord[0]->text(), "top 70");
    EXPECT_EQ(first->m_MyRecord[0]->text(), "mine 5");
    EXPECT_EQ(first->m_MyRank[0]->text(), "unranked");
    EXPECT_EQ(first->m_MyRank[1]->text(), "rank 4");
    HonorItem* second = HonourRow(1);
    ASSERT_NE(second, nullptr);
    // Row 1 covers cards 2 and 3 of a list that ends at card 2, so its left half is shown and its
    // right half hidden.
    EXPECT_TRUE(second->m_ItemGroup[0]->activeSelf());
    EXPECT_FALSE(second->m_ItemGroup[1]->activeSelf()) << "the fourth card is past the list";
}

// One entry is held from the start, and a refused answer must leave the count at one, show the
// network error and release the lock.
TEST_F(TPUIGroup_AchievementPopupTest, ABadHonourAnswerIsRefusedWholeWithItsPopup) {
    achievements->InsertHonorRankData(HONOR_RANK_DATA{});  // held: the popup asks nothing
    Open();
    EXPECT_EQ(SentCount(4125), 0u);
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
    };
    // Three of the bodies begin with a good entry, which must not be added to the held one when a
    // later part of the answer is bad. The last one promises 200 entries and carries one.
    const std::vector<Case> cases = {
        {"result 3", PacketBody().U8(3).bytes},
        {"kind 10 is no honour", PacketBody().U8(0).U8(2).Raw(Honour(0, 1).bytes).Raw(Honour(10, 1).bytes).bytes},
        {"cut in the second entry", PacketBody().U8(0).U8(2).Raw(Honour(0, 1).bytes).U8(1).U16(410).bytes},
        {"a count past the body", PacketBody().U8(0).U8(200).Raw(Honour(0, 1).bytes).bytes},
    };
    for (const Case& c : cases) {
        // The message is hidden and the lock set again before each answer, so that the checks
        // below see what this answer did and not what the one before it left.
        ui->POPUP()->SetActive(false);
        Popup()->SetUILock(true);
        ASSERT_TRUE(Deliver(P::A_HONOR_RANK_LIST, c.body)) << c.what;
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR) << c.what;
        EXPECT_EQ(achievements->HONOR_RANK_LIST().size(), 1u) << c.what;
        EXPECT_FALSE(Popup()->IsLocked()) << c.what;
    }
    ui->POPUP()->SetActive(false);
    // A refusal by result code also names the packet and the code in its text, from string
    // 1101372.
    ASSERT_TRUE(Deliver(P::A_HONOR_RANK_LIST, PacketBody().U8(7).bytes));
    EXPECT_EQ(ui->POPUP()->NoticeText(), "A_HONOR_RANK_LIST failed (7)");
}

TEST_F(TPUIGroup_AchievementPopupTest, AnExpandedCategoryShowsItsMainRowItsOwnStepThenItsSteps) {
    Open();
    // Collapsed categories list their main rows alone. The steps 2101, 2102 and 6001 are in the
    // manager but have no entry yet.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"2100M", "6100M"}));
    Press(B::eBTC_ACHIEVEMENT_ACHIEVEMENT, 0);  // an int value on the tab control is nothing
    // The tab answers to the bool form of the call, so the achievement rows exist from here on.
    ui->OnValueChange(static_cast<int32_t>(B::eBTC_ACHIEVEMENT_ACHIEVEMENT), true);
    Frame();
    auto* main = ListRow<AchievementMainItem>(0);
    ASSERT_NE(main, nullptr);
    // 2100 stands at 3 of 10, which gives the gauge 0.3 and the text 3/10.
    EXPECT_FLOAT_EQ(main->m_ProgressGauge->fillAmount(), 0.3f);
    EXPECT_EQ(main->m_ProgressText->text(), "3/10");
    EXPECT_EQ(main->m_Title->text(), "Home runs");
    EXPECT_EQ(SpriteOf(main->m_Emblem.get()), "em_achievement2");
    EXPECT_EQ(main->m_RewardCount->text(), "X500");
    EXPECT_TRUE(main->m_RewardMark->activeSelf()) << "2101 waits for its claim";

    // Position 0 is 2100's main row. Its own copy comes first, then the steps by level. 2103 is
    // missing because the manager does not hold it, and category 6 stays collapsed.
    Press(B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT, 0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"2100M", "2100S", "2101S", "2102S", "6100M"}));
    Frame();
    auto* step = ListRow<AchievementSubItem>(2);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->m_Title->text(), "Slugger I");
    EXPECT_EQ(step->m_Desc->text(), "Hit 5 home runs");
    // A step that has reached its goal shows the reward button in place of the progress group.
    EXPECT_TRUE(step->m_Reward->gameObject()->activeSelf());
    EXPECT_FALSE(step->m_ProgressGroup->activeSelf());
    EXPECT_FALSE(ListRow<AchievementSubItem>(1)->m_Reward->gameObject()->activeSelf()) << "2100 is not complete";

    Press(B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT, 0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"2100M", "6100M"})) << "collapsing hides the copy too";
}

// Follows one claim from the press to the answer, then a claim without a successor, then two
// answers that must change nothing. The parts build on each other: the gold of 2000 checked at the
// end comes from the second claim.
TEST_F(TPUIGroup_AchievementPopupTest, AGoldClaimPutsTheSuccessorInPlaceExpandedAndCountsTheClear) {
    Open();
    Press(B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT, 0);
    Press(B::eBTC_ACHIEVEMENT_SELECT_REWARD, 1);  // 2100 is not complete: nothing
    // With the category expanded, position 2 is step 2101.
    Press(B::eBTC_ACHIEVEMENT_SELECT_REWARD, 2);
    // The body is the uid in little-endian order: 0x0835 is 2101. The count of one also proves
    // that the press on the incomplete 2100 sent nothing.
    EXPECT_EQ(SentBody(4123), (Bytes{0x35, 0x08, 0, 0}));
    EXPECT_EQ(server.Count(4123), 1u);
    EXPECT_TRUE(Popup()->IsLocked());

    // Result 0, the new gold and gem totals, the claimed uid, its successor and the successor's
    // goal. The totals replace the account's values and are not added to them.
    ASSERT_TRUE(Deliver(P::A_ACHIEVEMENT_REWARD, PacketBody().U8(0).U32(1500).U32(20).U32(2101).U32(2103).U32(20).bytes));
    EXPECT_FALSE(Popup()->IsLocked());
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 1500u);
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash, 20u);
    // 2103 stands where 2101 stood, ahead of 2102, although its level is higher.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"2100M", "2100S", "2103S", "2102S", "6100M"}));
    const AchievementData* next = achievements->GetAchievement(2103);
    ASSERT_NE(next, nullptr);
    // The successor takes over the expanded state, so its row stays visible in the open category.
    EXPECT_TRUE(next->IsExpend);
    EXPECT_EQ(next->m_GoalCount, 20);
    EXPECT_EQ(achievements->GetAchievement(6001)->m_NowCount, 1) << "a home-run step counts on condition 95";
    // The clear counter is reported to the server as well: 0x1771 is 6001, followed by 1.
    EXPECT_EQ(SentBody(4122), (Bytes{0x71, 0x17, 0, 0, 1}));

    // A main achievement's reward (group above 99) counts on no clear counter; next id 0 keeps it.
    achievements->UpdateAchievement(2100, 10, false);
    // The manager was changed directly, so the list is filled again before the press. Position 1
    // is 2100's own step, now at 10 of 10.
    Popup()->FillData_Achievement();
    Press(B::eBTC_ACHIEVEMENT_SELECT_REWARD, 1);
    ASSERT_TRUE(Deliver(P::A_ACHIEVEMENT_REWARD, PacketBody().U8(0).U32(2000).U32(20).U32(2100).U32(0).U32(10).bytes));
    EXPECT_TRUE(achievements->GetAchievement(2100)->IsRewardRecv);
    EXPECT_EQ(achievements->GetAchievement(6001)->m_NowCount, 1);
    // Without a successor the claimed achievement stays in the list, marked as received.
    EXPECT_EQ(Entries().front(), "2100M");

    // A failed claim and a cut answer show their popup and change nothing.
    ASSERT_TRUE(Deliver(P::A_ACHIEVEMENT_REWARD, PacketBody().U8(4).bytes));
    EXPECT_EQ(ui->POPUP()->NoticeText(), "reward failed (4)");
    ui->POPUP()->SetActive(false);
    // No press precedes this answer, so the lock is set by hand to show that a cut answer releases
    // it too.
    Popup()->SetUILock(true);
    // The body ends after the claimed uid, without successor and goal. The 9999 gold has already
    // been sent by then, but must not reach the account, which keeps 2000.
    ASSERT_TRUE(Deliver(P::A_ACHIEVEMENT_REWARD, PacketBody().U8(0).U32(9999).U32(20).U32(2103).bytes));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    EXPECT_FALSE(Popup()->IsLocked());
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 2000u);
    EXPECT_NE(achievements->GetAchievement(2103), nullptr);
}

// A pack claim is split in two: the popup leaves the request with the item manager and the pack
// screen sends it. No claim answer is delivered here, so the manager is brought to the claimed
// state by hand.
TEST_F(TPUIGroup_AchievementPopupTest, APackClaimGoesThroughThePackScreenAndComesBackWith115) {
    Open();
    Press(B::eBTC_ACHIEVEMENT_SELECT_MAINSLOT, 0);
    // Position 3 is step 2102, whose reward is the pack.
    Press(B::eBTC_ACHIEVEMENT_SELECT_REWARD, 3);
    const OPEN_PACKAGE_INFO pending = R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE();
    EXPECT_EQ(pending.m_GetType, OPEN_PACKAGE_REQ_TYPE::E_ACHIEVEMENT_REWARD);
    EXPECT_EQ(pending.m_IDValue, 2102u);
    ASSERT_TRUE(Until([&] { return ui->CURR_UI_TYPE() == G::eTG_OPEN_PACK; }));
    // 0x0836 is 2102, the uid the popup left in the pending request.
    EXPECT_EQ(SentBody(4123), (Bytes{0x36, 0x08, 0, 0})) << "the pack screen sends the claim";

    achievements->UpdateAchievement(2102, 10, true);
    ui->PushUIEvent(E::eUE_OPENED_PACKAGE_CLOSE_TO_ACHIEVEMENT, 0);
    ASSERT_TRUE(Until([&] { return ui->CURR_UI_TYPE() == G::eTG_ACHIEVEMENT_POPUP; }));
    Frames(2);
    // Position 3 exists only while category 2 is expanded, since a collapsed list ends at position
    // 1. Finding the step here shows that the expanded state also came through the round trip.
    auto* step = ListRow<AchievementSubItem>(3);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->m_CompleteGroup->activeSelf()) << "the list was built again from the manager";
}

}  // namespace
}  // namespace ballpark::test
