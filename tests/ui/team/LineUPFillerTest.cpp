// The line-up lists: the order, bench and position texts of batter and pitcher rows, title rows,
// the kinds each list draws, the first data row, the selectable lists' report of the order (not the
// row index) with their highlight, and a control outside the line-up selections reporting nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/match/RecordingHost.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMPlayerBaseTBL.h"
#include "ui/team/LUList_BatterItemFiller.h"
#include "ui/team/LineUPFiller.h"
#include "ui/team/SelectableListFiller.h"

namespace ballpark::test {
namespace {

using T = LIST_ITEM_TYPE;

// The row name and the costume name differ on purpose ("base Ace" against "Ace"), so a test can
// tell which of the two a row printed. The numbers derive from the batting order: order 2 gives
// table uid 102 and a first SetCardData() argument of 3, so order 0 still gets a non-zero one.
std::unique_ptr<PlayerCard> Card(const std::string& name, DEF_POSITION main, DEF_POSITION current, int order) {
    auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
    base->m_UID = 100 + static_cast<uint32_t>(order);
    base->m_Name = "base " + name;
    base->m_MainPosition = main;
    auto card = std::make_unique<PlayerCard>();
    card->SetCardData(static_cast<uint32_t>(order) + 1, 0, base);
    card->COSTUME_INFO()->m_PlayerName = name;
    card->DEFENSE_POSITION(current);
    card->BATTING_ORDER(order);
    return card;
}

engine::Text* TextChild(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
}

// Wires a row by hand where the game would use a prefab. Item must offer m_AObject, m_TitleText,
// m_DataType and m_Selected, as both LineUPItem and PitcherLineUPItem do.
template <class Item>
Item* LineUpRow() {
    GameObject* go = GameObject::Create("Row");
    auto* item = go->AddComponent<Item>();
    item->m_AObject[0] = GameObject::Create("Title", go->transform());
    item->m_AObject[1] = GameObject::Create("Data", go->transform());
    item->m_TitleText = TextChild(item->m_AObject[0].get(), "Text");
    // The four texts hang under the data object, not the row, so switching m_AObject[1] off for a
    // title row hides them with it.
    for (size_t i = 0; i < 4; ++i) item->m_DataType[i] = TextChild(item->m_AObject[1].get(), "T" + std::to_string(i));
    item->m_Selected = GameObject::Create("Mark", go->transform())->AddComponent<engine::Image>();
    return item;
}

// Returns the texts in column order (order or bench, level, name, position), so one comparison
// covers the whole row and a failure prints all of it.
template <class Item>
std::vector<std::string> Texts(const Item& item) {
    std::vector<std::string> out;
    for (const auto& t : item.m_DataType) out.push_back(t->text());
    return out;
}

class LineUPFillerTest : public GameUtilFixture {
protected:
    void SetUp() override {
        // The fixture's SetUp() and StartRegistry() come before the first GameObject is made. The
        // host is a component, so the test keeps only a raw pointer and never deletes it.
        GameUtilFixture::SetUp();
        StartRegistry();
        host = GameObject::Create("Host")->AddComponent<RecordingHost>();
    }
    RecordingHost* host = nullptr;
};

TEST_F(LineUPFillerTest, RowsShowOrderOrBenchAndThePositionByKind) {
    auto pitcher2 = Card("Ace", DEF_POSITION::ePDP_PITCHER, DEF_POSITION::ePDP_PITCHER, 2);
    // Main position pitcher, current position substitute pitcher: the two row classes part here.
    // LineUPItem writes the bench text, while PitcherLineUPItem writes the order, 3 + 1 = "4".
    auto pitcher3 = Card("Reliever", DEF_POSITION::ePDP_PITCHER, DEF_POSITION::ePDP_SUB_PITCHER, 3);
    // The current position is designated hitter but the expected text is "SS", so the last column
    // comes from the main position. Order 8 counts from zero and is shown as "9".
    auto batter8 = Card("Nine", DEF_POSITION::ePDP_SSMAN, DEF_POSITION::ePDP_DH, 8);
    auto batter9 = Card("Bench", DEF_POSITION::ePDP_CFMAN, DEF_POSITION::ePDP_SUB_BATTER, 9);
    struct Case {
        T kind;
        // Not owned: the unique_ptrs above must outlive the cases.
        PlayerCard* card;
        std::vector<std::string> line;      // LineUPItem
        std::vector<std::string> pitchers;  // PitcherLineUPItem
    };
    // The same record is fed to both row classes. The last case uses the plain data kind, which
    // LineUPItem leaves blank but PitcherLineUPItem draws just like a batter row.
    const std::vector<Case> cases = {
        {T::eLIT_PITCHER_DATA, pitcher2.get(), {"3", "1", "Ace", "P"}, {"3", "1", "Ace", "P"}},
        {T::eLIT_PITCHER_DATA, pitcher3.get(), {"벤치", "1", "Reliever", "P"}, {"4", "1", "Reliever", "P"}},
        {T::eLIT_BATTER_DATA, batter8.get(), {"9", "1", "Nine", "SS"}, {"9", "1", "Nine", "SS"}},
        {T::eLIT_BATTER_DATA, batter9.get(), {"벤치", "1", "Bench", "CF"}, {"벤치", "1", "Bench", "CF"}},
        {T::eLIT_DATA, batter8.get(), {"", "", "", ""}, {"9", "1", "Nine", "SS"}},
    };
    for (const Case& c : cases) {
        LineUPItemData record;
        record.m_eItemType = c.kind;
        record.m_PlayerCard = c.card;
        record.m_eSelectType = LIST_SELECT_TYPE::eLST_SECOND;
        // A new row for each case, so texts left by an earlier case cannot satisfy a later one.
        LineUPItem* line = LineUpRow<LineUPItem>();
        line->Initialize(4, [](int32_t) {}, record);
        EXPECT_EQ(Texts(*line), c.line) << c.card->GetPlayerName();
        // The click callback is kept only for a kind the row draws; the plain data kind leaves it
        // empty, like the title row below.
        EXPECT_EQ(static_cast<bool>(line->m_CallBack), c.kind != T::eLIT_DATA);
        // The mark follows m_eSelectType and not the kind: it is on even for the plain data row,
        // whose texts stay blank.
        EXPECT_TRUE(line->m_Selected->gameObject()->activeSelf());
        PitcherLineUPItem* pitch = LineUpRow<PitcherLineUPItem>();
        pitch->Initialize(4, [](int32_t) {}, record);
        EXPECT_EQ(Texts(*pitch), c.pitchers) << c.card->GetPlayerName();
    }
    // A title record carries no card. The row must take the spacer path, which shows only the
    // title object and stores no callback, so a title cannot be clicked.
    LineUPItemData title;
    title.m_eItemType = T::eLIT_SPACER;
    title.m_TitleString = "Pitchers";
    LineUPItem* line = LineUpRow<LineUPItem>();
    line->Initialize(0, [](int32_t) {}, title);
    EXPECT_TRUE(line->m_AObject[0]->activeSelf());
    EXPECT_FALSE(line->m_AObject[1]->activeSelf());
    EXPECT_EQ(line->m_TitleText->text(), "Pitchers");
    EXPECT_FALSE(line->m_CallBack);
    EXPECT_FALSE(line->m_Selected->gameObject()->activeSelf());
}

TEST_F(LineUPFillerTest, FillerReportsTheRowIndexAndFindsTheFirstDataRow) {
    auto* filler = GameObject::Create("LineUp")->AddComponent<LineUPFiller>();
    // Handler and BTEventString are set before Start(). The control name given here comes back as
    // number 405 in the host's recorded call.
    filler->Handler = host;
    filler->BTEventString = "eBTC_TEAM_INFO_LINEUP_SELECT";
    filler->Start();
    LineUPItemData title, other;
    title.m_eItemType = T::eLIT_SPACER;
    // The list keeps the pointer and makes no copy: GetFirstData() below returns the address of
    // the local itself. Records passed this way must live as long as the list uses them.
    filler->AddPlayerData(&title);
    EXPECT_EQ(filler->GetFirstData(), nullptr);
    // The kind of this record is left at its default, which counts as data, so the search skips
    // the title at index 0 and stops here.
    filler->AddPlayerData(&other);
    EXPECT_EQ(filler->GetFirstData(), &other);
    // The list has two rows; an index past the end gives null instead of reading out of range.
    EXPECT_EQ(filler->GetLineUPItem(5), nullptr);
    // This list reports the row index itself, title rows counted: the data row is second, so the
    // value is 1.
    filler->OnListItemClicked(1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnValueChange 405 = 1"}));
    // An empty list hands a row back unfilled.
    filler->Clear();
    filler->listItemPrefab = LineUpRow<LineUPItem>();
    GameObject* row = filler->GetListItem(0, 0, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<LineUPItem>()->m_TitleText->text(), "");
}

// Rows are added with orders 4, 7, 2, 0, 5. Row 3 therefore holds order 0, and a click on it must
// report 0, which an index-based report would get wrong.
TEST_F(LineUPFillerTest, SelectableListReportsTheBattingOrderAndHighlightsTheRow) {
    auto* filler = GameObject::Create("LUList")->AddComponent<LUList_BatterItemFiller>();
    filler->Handler = host;
    filler->BTEventString = "eBTC_TEAM_INFO_BATTER_SELECT_EQUIP";
    filler->Start();
    // Owns the cards; the list rows hold plain pointers to them (m_PCard), so this vector has to
    // outlive the filler's use of the rows.
    std::vector<std::unique_ptr<PlayerCard>> cards;
    LUList_BatterListData data;
    for (int order : {4, 7, 2, 0, 5}) {
        cards.push_back(Card("B" + std::to_string(order), DEF_POSITION::ePDP_LFMAN, DEF_POSITION::ePDP_LFMAN, order));
        auto row = std::make_unique<LUList_BatterData>();
        row->UpdateData(cards.back().get());
        data.AddData(std::move(row));
    }
    filler->SetPlayerDataList(data);
    ASSERT_EQ(filler->GetItemCount(), 5);
    EXPECT_EQ(data.Count(), 0);  // the filler took the rows
    // The click comes before the rows are drawn, so the highlight is checked on rows made
    // afterwards from the stored selection.
    filler->OnListItemClicked(3);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnValueChange 406 = 0"}));
    EXPECT_EQ(filler->GetSelectItem()->m_PCard, cards[3].get());
    // The row as drawn: order + 1, level, name, position; row 3 blue, the others by parity.
    GameObject* go = GameObject::Create("Row");
    auto* item = go->AddComponent<LUList_BatterItem>();
    item->m_BG = go->AddComponent<engine::Image>();
    for (size_t i = 0; i < 4; ++i) item->m_Text[i] = TextChild(go, "T" + std::to_string(i));
    filler->listItemPrefab = item;
    // Compares with SelectableRowColor() itself, which proves only that the row passes the right
    // index and selection. The fixed colours further down pin the function's own results.
    for (int i = 0; i < 5; ++i) {
        GameObject* row = filler->GetListItem(i, 0, nullptr);
        EXPECT_EQ(row->GetComponent<LUList_BatterItem>()->m_BG->color(), SelectableRowColor(i, i == 3)) << i;
    }
    GameObject* row3 = filler->GetListItem(3, 0, nullptr);
    // This is RGB 30, 144, 255 at full opacity: 30 / 255 = 0.1176 and 144 / 255 = 0.5647.
    EXPECT_EQ(row3->GetComponent<LUList_BatterItem>()->m_BG->color(), Color(0.11764706f, 0.5647059f, 1.0f, 1.0f));
    EXPECT_EQ(SelectableRowColor(0, false), Color(0.0f, 0.0f, 0.0f, 0.314f));
    EXPECT_EQ(SelectableRowColor(1, false), Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Order 0 plus one. The click reported the raw 0, so the shown number and the reported number
    // differ by one.
    EXPECT_EQ(row3->GetComponent<LUList_BatterItem>()->m_Text[0]->text(), "1");
    EXPECT_EQ(row3->GetComponent<LUList_BatterItem>()->m_Text[3]->text(), "LF");
    // A pitcher row takes its base row's name.
    auto pitcher = Card("Costume", DEF_POSITION::ePDP_PITCHER, DEF_POSITION::ePDP_PITCHER, 1);
    LUList_PitcherData prow;
    prow.UpdateData(pitcher.get());
    EXPECT_EQ(prow.m_PlayerName, "base Costume");
    // The stored number is the raw batting order, 1 here, with nothing added.
    EXPECT_EQ(prow.m_PitcherNo, 1);
    // Initialize() drops the card pointer, so a cleared row no longer refers to a card that may be
    // gone.
    prow.Initialize();
    EXPECT_EQ(prow.m_PCard, nullptr);
}

// Start() accepts only the line-up selection controls. Another control name leaves CONTROL() at
// eBTC_NONE, and a click then sends nothing to the host.
TEST_F(LineUPFillerTest, AControlOutsideTheLineUpSelectionsReportsNothing) {
    auto* filler = GameObject::Create("LUList")->AddComponent<LUList_PitcherItemFiller>();
    filler->Handler = host;
    filler->BTEventString = "eBTC_SHOP_BUY_PLAYERCARD";
    filler->Start();
    EXPECT_EQ(filler->CONTROL(), BTC_TYPE::eBTC_NONE);
    // One row is added so that index 0 is in range and the click does not land on an empty list.
    filler->AddPlayerData(std::make_unique<LUList_PitcherData>());
    filler->OnListItemClicked(0);
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace ballpark::test
