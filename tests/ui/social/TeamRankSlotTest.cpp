// The standalone rank slots and the derby rows, on small slot trees made here: the blank slot, the
// columns of teams and countries, the previous-season forms without the change mark, the user's
// form by rank, and a derby record's row.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "support/ui/UIManagerScene.h"
#include "ui/social/CountryRankSlot.h"
#include "ui/social/HDerbyRankItem.h"
#include "ui/social/TeamRankSlot.h"

namespace ballpark::test {
namespace {

// A slot's objects as BindParts finds them.
Transform* MakeSlot(int texts) {
    // The texts argument is the number of record columns: the team tests pass 5 and the country
    // test 4, the lengths of the lists they later compare with Texts().
    GameObject* slot = GameObject::Create("Slot");
    slot->AddComponent<engine::Image>();
    const auto child = [](Transform* parent, const std::string& name) { return GameObject::Create(name, parent); };
    child(slot->transform(), "InnerBG");
    child(slot->transform(), "Medal")->AddComponent<engine::Image>();
    child(slot->transform(), "Flag")->AddComponent<engine::Image>();
    for (int i = 0; i < texts; ++i) child(slot->transform(), "Text" + std::to_string(i))->AddComponent<engine::Text>();
    // Arrow, New and Value sit under Compare, so switching Compare off hides the whole change mark
    // and the tests need to look at that one object.
    GameObject* compare = child(slot->transform(), "Compare");
    child(compare->transform(), "Arrow")->AddComponent<engine::Image>();
    child(compare->transform(), "New")->AddComponent<engine::Image>();
    child(compare->transform(), "Value")->AddComponent<engine::Text>();
    return slot->transform();
}

template <class Slot>
std::vector<std::string> Texts(const Slot& slot) {
    // Reads m_Record in its own order, so one comparison checks the number of columns, their order
    // and their contents.
    std::vector<std::string> texts;
    for (const auto& t : slot.m_Record) texts.push_back(t->text());
    return texts;
}

std::string SpriteOf(const Ref<engine::Image>& image) {
    // An image without a sprite gives an empty name, but the image itself must be bound, as it is
    // dereferenced unchecked.
    const auto sprite = image->sprite();
    return sprite ? sprite->name() : "";
}

class TeamRankSlotTest : public UIManagerScene {
protected:
    void SetUp() override {
        // The row goes in before the base SetUp runs. It ties code 410 to the country name and the
        // flag_kr sprite that the tests expect.
        tables["TBL/NMCountryTBL"] = {"410ㆍKORㆍKorea, Republic ofㆍflag_kr"};
        UIManagerScene::SetUp();
    }
    // activeSelf is the object's own switch. It says nothing about a parent that is off.
    static bool Visible(const Component* c) { return c->gameObject()->activeSelf(); }
    static bool Visible(const Ref<GameObject>& go) { return go->activeSelf(); }
};

TEST_F(TeamRankSlotTest, ATeamSlotIsBlankWithoutARankAndShowsItsColumnsAndMarkWithOne) {
    Transform* t = MakeSlot(5);
    auto* slot = t->gameObject()->AddComponent<TeamRankSlot>();
    slot->BindParts(t);
    TEAM_RANK_DATA team;
    team.m_Rank = 7;
    // The sign gives the direction and is not printed: -2 shows as "2" in the change value.
    team.m_RankVar = -2;
    team.m_Name = "Harbor Hawks";
    team.m_CountryCode = 410;
    // The slot draws three of these six values: 1234 as "1,234", the rate 1234 / 2000 as "0.617",
    // and the last one as "12,345".
    team.m_Record = {2000, 1234, 0, 766, 2, 12345};
    slot->SetRankData(0, &team);
    EXPECT_EQ(SpriteOf(slot->m_BG), "btn_ranklist");
    EXPECT_EQ(Texts(*slot), (std::vector<std::string>{"7", "Harbor Hawks", "1,234", "0.617", "12,345"}));
    EXPECT_TRUE(Visible(slot->m_Flag.get()));
    EXPECT_EQ(SpriteOf(slot->m_Flag), "flag_kr");
    EXPECT_TRUE(Visible(slot->m_Change.m_Compare));
    EXPECT_EQ(slot->m_Change.m_CompareValue->text(), "2");
    // The entry still carries its change of -2, so the mark disappears because of the method
    // called and not because of the data.
    slot->SetPrevRankData(0, &team);
    EXPECT_FALSE(Visible(slot->m_Change.m_Compare)) << "the previous season shows no change";
    const auto expectBlank = [&](const char* what) {
        EXPECT_EQ(SpriteOf(slot->m_BG), "btn_ranklist_blank") << what;
        EXPECT_EQ(Texts(*slot), (std::vector<std::string>(5, ""))) << what;
        EXPECT_FALSE(Visible(slot->m_InnerBG)) << what;
        EXPECT_FALSE(Visible(slot->m_Flag.get())) << what;
        EXPECT_FALSE(Visible(slot->m_Change.m_Compare)) << what;
    };
    // Fills the slot again first. The previous-season call has already hidden the change mark, so
    // without this step the null entry would have no mark to clear.
    slot->SetRankData(0, &team);
    slot->SetRankData(0, nullptr);
    expectBlank("no entry");
    // Name, country and record stay set, so rank 0 alone has to keep the slot blank.
    team.m_Rank = 0;
    slot->SetRankData(0, &team);
    expectBlank("rank 0");
}

TEST_F(TeamRankSlotTest, TheUsersSlotTakesItsColourAndMedalFromTheRankAndKeepsOnlyTheNameUnranked) {
    Transform* t = MakeSlot(5);
    auto* slot = t->gameObject()->AddComponent<TeamRankSlot>();
    slot->BindParts(t);
    TEAM_RANK_DATA me;
    // Rank 2 picks both the background colour and the silver medal.
    me.m_Rank = 2;
    me.m_Name = "Seoul Comets";
    me.m_Record = {3, 2, 0, 1, 1, 900};
    slot->SetMyRankData(me);
    EXPECT_EQ(slot->m_BG->color(), GameUtil::GetRankBGColor(2));
    EXPECT_TRUE(Visible(slot->m_Medal.get()));
    EXPECT_EQ(SpriteOf(slot->m_Medal), "badge_silver");
    EXPECT_TRUE(Visible(slot->m_Change.m_Compare));
    // The same slot is used again, so the medal and mark left by rank 2 must be switched off.
    // Unlike SetRankData, which blanks everything at rank 0, SetMyRankData keeps the name.
    me.m_Rank = 0;
    slot->SetMyRankData(me);
    EXPECT_EQ(Texts(*slot), (std::vector<std::string>{"", "Seoul Comets", "", "", ""}));
    EXPECT_FALSE(Visible(slot->m_Medal.get()));
    EXPECT_FALSE(Visible(slot->m_Change.m_Compare));
}

TEST_F(TeamRankSlotTest, ACountrySlotDividesItsPointsByItsTeamsAndIsBlankWithoutTeams) {
    Transform* t = MakeSlot(4);
    auto* slot = t->gameObject()->AddComponent<CountryRankSlot>();
    slot->BindParts(t);
    COUNTRY_RANK_DATA country;
    country.m_Rank = 3;
    country.m_CountryCode = 410;
    // The record holds the points, then the number of teams: 10000 / 3 is 3333.33, shown without
    // its fraction as "3,333". The name column comes from the country table through code 410.
    country.m_Record = {10000, 3};
    slot->SetRankData(0, &country);
    EXPECT_EQ(Texts(*slot), (std::vector<std::string>{"3", "Korea, Republic of", "10,000", "3,333"}));
    // A team count of zero leaves nothing to divide by, and SetRankData then blanks the slot even
    // though the rank is still 3.
    country.m_Record = {10000, 0};
    slot->SetRankData(0, &country);
    EXPECT_EQ(SpriteOf(slot->m_BG), "btn_ranklist_blank");
    // The same zero-team data still fills the user's own slot: the last column falls back to the
    // undivided 10,000 and rank 3 keeps its bronze medal.
    slot->SetMyRankData(country);
    EXPECT_EQ(Texts(*slot)[3], "10,000") << "the points themselves without teams";
    EXPECT_EQ(SpriteOf(slot->m_Medal), "badge_bronze");
}

TEST_F(TeamRankSlotTest, ADerbyRowShowsItsRecordAndTheUsersMark) {
    GameObject* row = GameObject::Create("Row");
    auto* item = row->AddComponent<HDerbyRankItem>();
    item->m_Player = GameObject::Create("Player", row->transform())->AddComponent<engine::Image>();
    item->m_Rank = GameObject::Create("Rank", row->transform())->AddComponent<engine::Text>();
    item->m_TeamName = GameObject::Create("Name", row->transform())->AddComponent<engine::Text>();
    item->m_Score = GameObject::Create("Score", row->transform())->AddComponent<engine::Text>();
    item->m_Dist = GameObject::Create("Dist", row->transform())->AddComponent<engine::Text>();
    HRDerbyRecordData record{4, 410, "Harbor Hawks", 12500, 135, true};
    // Starts at -1, which no row uses as an index, so a click that never arrives can't pass for
    // one that does.
    int clicked = -1;
    // Index 6 differs from rank 4 on purpose of the check: the callback must receive the index
    // given here, not the rank.
    item->Initialize(6, [&](int32_t i) { clicked = i; }, record);
    EXPECT_EQ(item->m_Rank->text(), "4");
    EXPECT_EQ(item->m_Score->text(), "12,500");
    EXPECT_EQ(item->m_Dist->text(), "135M");
    EXPECT_TRUE(item->m_Player->gameObject()->activeSelf());
    item->OnClick();
    EXPECT_EQ(clicked, 6);
    // Initializing the row a second time must replace both the user's mark and the callback, so
    // the later click can't reach the first lambda.
    record.m_bPlayer = false;
    item->Initialize(1, nullptr, record);
    EXPECT_FALSE(item->m_Player->gameObject()->activeSelf());
    item->OnClick();  // no callback: nothing
    auto* filler = row->AddComponent<HDerbyRankListFiller>();
    // With one record held, index 1 is just past the end and gives null, so callers can probe an
    // index without checking the count first.
    filler->AddData(record);
    EXPECT_NE(filler->GetData(0), nullptr);
    EXPECT_EQ(filler->GetData(1), nullptr);
}

}  // namespace
}  // namespace ballpark::test
