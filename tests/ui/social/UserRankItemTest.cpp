// The rank rows on the shipped rank list template: the rank-change mark of a reused row, medals,
// the separator row, the user's slot, the fillers with an empty list, and the top-ranker boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/social/CountryRankItem.h"
#include "ui/social/UserRankItem.h"
#include "ui/social/_PREVIOUS_TOP_RANKER.h"

namespace ballpark::test {
namespace {

// The rank points are fixed at 12345, which is the number behind the point texts expected below. A
// test that needs m_IsMe or m_SlotIndex sets it on the returned entry.
COMMON_RANK_DATA Entry(uint32_t rank, int32_t change, uint16_t country = 410, const std::string& name = "Harbor Hawks") {
    COMMON_RANK_DATA e;
    e.m_Rank = rank;
    e.m_RankVar = change;
    e.m_CountryCode = country;
    e.m_Name = name;
    e.m_RankPoint = 12345;
    return e;
}

std::string SpriteName(const Ref<engine::Image>& image) {
    // An unbound image and an image without a sprite both come out as an empty name.
    const auto sprite = image.get() ? image->sprite() : nullptr;
    return sprite ? sprite->name() : "";
}

class UserRankItemTest : public UIManagerScene {
protected:
    void SetUp() override {
        tables["TBL/NMCountryTBL"] = {"410ㆍKORㆍKorea, Republic ofㆍflag_kr"};
        UIManagerScene::SetUp();
        popup = TPUIGroup::LoadUIPrefab("UIPrefabs/UpperUIRankingPopup");
        // The lookups below dereference popup, so a failed load has to stop here. A fatal failure
        // in SetUp also keeps the test body from running on null fillers.
        ASSERT_NE(popup, nullptr);
        users = UserRankItemContentFiller::Bind(popup->transform()->Find("InBox/LeagueGroup/RankGroup/RankItemFiller"));
        countries = CountryRankItemContentFiller::Bind(popup->transform()->Find("InBox/CountryGroup/RankGroup/RankItemFiller"));
        ASSERT_NE(users, nullptr);
        ASSERT_NE(countries, nullptr);
    }
    // Both overloads count a null object as not shown, so a true result also proves that the part
    // was bound.
    static bool Shown(const Ref<GameObject>& go) { return go.get() && go->activeSelf(); }
    static bool Shown(const Component* c) { return c && c->gameObject()->activeSelf(); }

    GameObject* popup = nullptr;
    UserRankItemContentFiller* users = nullptr;
    CountryRankItemContentFiller* countries = nullptr;
};

TEST_F(UserRankItemTest, TheChangeMarkOfAReusedRowFollowsEachEntry) {
    // The flags say which of the three parts of the mark must be visible. turn is the arrow's
    // expected z angle in degrees.
    struct Case {
        int32_t change;
        bool bArrow, bNew, bValue;
        std::string sprite, value;
        float turn;
    };
    // The order matters, because one row passes through the cases from top to bottom. -2 turns the
    // arrow to 180, 0 changes the sprite but not the angle, and 3 must turn it back to 0 and show
    // the number again. The 180 expected for 0 holds because -2 comes before it.
    const Case cases[] = {
        {100000000, false, true, false, "", "", 0.0f},
        {-2, true, false, true, "ico_arrow_up", "2", 180.0f},
        {0, true, false, false, "ico_equal", "", 180.0f},  // the equal sign keeps the turn it had
        {3, true, false, true, "ico_arrow_up", "3", 0.0f},
    };
    users->SetDataList({Entry(5, 0)});
    countries->SetDataList({Entry(5, 0)});
    // Passing null asks the filler for a new row. The loop below passes that row back in, which is
    // how a scrolling list reuses it.
    GameObject* userRow = users->GetListItem(0, 0, nullptr);
    GameObject* countryRow = countries->GetListItem(0, 0, nullptr);
    ASSERT_NE(userRow, nullptr);
    for (const Case& c : cases) {
        // Replacing m_ItemList changes the entry behind index 0, and the next GetListItem call
        // draws it into the existing row.
        users->m_ItemList = {Entry(5, c.change)};
        countries->m_ItemList = {Entry(5, c.change)};
        ASSERT_EQ(users->GetListItem(0, 0, userRow), userRow);
        countries->GetListItem(0, 0, countryRow);
        // League and country rows share RankItemParts, so one set of checks serves both. The casts
        // give the two pointers the single type that the braced list needs.
        for (const RankItemParts* row : {static_cast<const RankItemParts*>(userRow->GetComponent<UserRankItem>()),
                                         static_cast<const RankItemParts*>(countryRow->GetComponent<CountryRankItem>())}) {
            const RankChangeMark& mark = row->m_Change;
            EXPECT_TRUE(Shown(mark.m_Compare)) << c.change;
            EXPECT_EQ(Shown(mark.m_CompareArrow.get()), c.bArrow) << c.change;
            EXPECT_EQ(Shown(mark.m_CompareNew.get()), c.bNew) << c.change;
            EXPECT_EQ(Shown(mark.m_CompareValue.get()), c.bValue) << c.change;
            // When the New mark replaces the arrow, the arrow is hidden and its sprite, angle and
            // colour don't matter.
            if (!c.bArrow) continue;
            EXPECT_EQ(SpriteName(mark.m_CompareArrow), c.sprite) << c.change;
            EXPECT_NEAR(mark.m_CompareArrow->transform()->localEulerAngles().z, c.turn, 0.01f) << c.change;
            EXPECT_EQ(mark.m_CompareArrow->color(), GameUtil::GetRankVarColor(c.change)) << c.change;
            // The number is compared just where it is visible; a hidden one may hold any text.
            if (c.bValue) {
                EXPECT_EQ(mark.m_CompareValue->text(), c.value) << c.change;
                EXPECT_EQ(mark.m_CompareValue->color(), GameUtil::GetRankVarColor(c.change)) << c.change;
            }
        }
    }
}

TEST_F(UserRankItemTest, MedalsGoToTheFirstThreeAndASeparatorShowsOnlyItsLook) {
    // The last entry has rank 0, which makes it a separator and not a player's row. Ranks 3 and 4
    // lie on either side of the medal limit.
    users->SetDataList({Entry(1, 0), Entry(3, 0), Entry(4, 0), Entry(0, 0)});
    GameObject* go = users->GetListItem(0, 0, nullptr);
    const auto* row = go->GetComponent<UserRankItem>();
    EXPECT_EQ(SpriteName(row->m_Medal), "badge_gold");
    EXPECT_EQ(row->m_Record[0]->text(), "1");
    EXPECT_EQ(row->m_Record[1]->text(), "Harbor Hawks");
    EXPECT_EQ(row->m_Record[2]->text(), "12345") << "no group separators";
    // go is refilled in place, so the row pointer taken above keeps showing the current entry
    // after each call.
    users->GetListItem(1, 0, go);
    EXPECT_TRUE(Shown(row->m_Medal.get()));
    EXPECT_EQ(SpriteName(row->m_Medal), "badge_bronze");
    users->GetListItem(2, 0, go);
    EXPECT_FALSE(Shown(row->m_Medal.get()));
    users->GetListItem(3, 0, go);
    EXPECT_FALSE(Shown(row->m_SlotGroup));
    EXPECT_TRUE(Shown(row->m_EmptyGroup));
    // Going back from the separator to rank 4 must swap the two groups again, or a reused row
    // would stay empty.
    users->GetListItem(2, 0, go);
    EXPECT_TRUE(Shown(row->m_SlotGroup));
    EXPECT_FALSE(Shown(row->m_EmptyGroup));
}

TEST_F(UserRankItemTest, TheUsersRowIsHighlightedAndOtherUsersNamesShowLiterally) {
    COMMON_RANK_DATA me = Entry(32, 1, 410, "<color=red>Me</color>");
    // m_IsMe marks the entry as the user's; neither the name nor the rank decides it.
    me.m_IsMe = true;
    users->SetDataList({Entry(31, 0), me});
    GameObject* go = users->GetListItem(1, 0, nullptr);
    const auto* row = go->GetComponent<UserRankItem>();
    EXPECT_TRUE(Shown(row->m_SelectGroup));
    EXPECT_EQ(row->m_Record[1]->text(), "<color=red>Me</color>");
    EXPECT_FALSE(row->m_Record[1]->supportRichText()) << "the markup shows as typed";
    EXPECT_EQ(row->m_BGColor->color(), GameUtil::HexToColor("D7E7FF"));
    EXPECT_EQ(row->m_BGColor2->color(), GameUtil::HexToColor("CEDFF9"));
    // Drawing another user's entry into the highlighted row must undo the highlight: the select
    // group goes off and the usual background colour returns.
    users->GetListItem(0, 0, go);
    EXPECT_FALSE(Shown(row->m_SelectGroup));
    EXPECT_EQ(row->m_BGColor->color(), GameUtil::HexToColor("f6f9ff"));
    EXPECT_EQ(SpriteName(row->m_Flag), "flag_kr");
}

TEST_F(UserRankItemTest, TheMySlotIsTheFirstOfTheUsersEntriesAndZeroWithoutOne) {
    std::vector<COMMON_RANK_DATA> list = {Entry(1, 0), Entry(2, 0), Entry(3, 0)};
    // Without an entry of the user's the result is 0, which is also a possible slot index, so it
    // can't be read as "not found".
    EXPECT_EQ(MySlotIndex(list), 0);
    // The result is the entry's m_SlotIndex and not its place in the list: the first match stands
    // at place 1 but gives 6. The later match with 9 is passed over.
    list[1].m_SlotIndex = 6;
    list[1].m_IsMe = true;
    list[2].m_SlotIndex = 9;
    list[2].m_IsMe = true;
    countries->SetDataList(list);
    EXPECT_EQ(countries->GetMySlotIndex(), 6);
}

TEST_F(UserRankItemTest, WithAnEmptyListTheLeagueFillerGivesNoRowAndTheCountryFillerAnUnfilledOne) {
    // SetUp gives the fillers no data, so both lists are empty here. The league filler returns
    // null, which its caller has to expect, while the country filler returns a row with its texts
    // left blank.
    EXPECT_EQ(users->GetListItem(0, 0, nullptr), nullptr);
    GameObject* row = countries->GetListItem(0, 0, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<CountryRankItem>()->m_Record[0]->text(), "");
}

TEST_F(UserRankItemTest, ATopRankerBoxHidesWithoutAnEntryAndNamesTheCountryOnCountryPages) {
    _PREVIOUS_TOP_RANKER box;
    // Binds the box to the template's objects, which must happen before FillData writes to them.
    box.SetUIObject(popup->transform()->Find("InBox/CountryGroup/PreviousRankGroup/SeasonTop0"));
    const COMMON_RANK_DATA e = Entry(1, 0);
    // The flag picks the source of the name: false looks up country code 410 in the table, true
    // takes the entry's own m_Name.
    box.FillData(false, &e);
    EXPECT_TRUE(box.m_RootObj->activeSelf());
    EXPECT_EQ(box.m_Name->text(), "Korea, Republic of");
    EXPECT_EQ(box.m_RP->text(), "12345 RP");
    EXPECT_EQ(box.m_Rank->text(), "1") << "the template's place";
    box.FillData(true, &e);
    EXPECT_EQ(box.m_Name->text(), "Harbor Hawks");
    EXPECT_FALSE(box.m_Name->supportRichText());
    // A null entry hides the box's root, so the texts of the last entry can stay in it unseen.
    box.FillData(true, nullptr);
    EXPECT_FALSE(box.m_RootObj->activeSelf());
}

}  // namespace
}  // namespace ballpark::test
