// The older inventory player list on its own panel: rows draw the name, the main position and the
// first/second selection mark, every row tap sends the filler's id with its index whatever the
// entry holds, and a filler whose name gives no id sends nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/match/RecordingHost.h"
#include "support/ui/TeamInfoScene.h"
#include "ui/team/InvenPlayerItemFiller.h"

namespace ballpark::test {
namespace {

using Sel = LIST_SELECT_TYPE;

// Each test calls MakePanel itself instead of relying on SetUp, because the event name must be
// known before the filler starts.
class InvenPlayerItemFillerTest : public TeamInfoScene {
protected:
    // A 300 x 200 list view whose row template carries the row's texts and marks.
    void MakePanel(const std::string& eventName) {
        // Every call builds a new panel and points list, filler and host at it, so calls recorded
        // by an earlier host don't carry over.
        GameObject* canvas = GameObject::Create("Panel");
        canvas->AddComponent<engine::Canvas>();
        GameObject* view = GameObject::Create("View", canvas->transform());
        // The view is 200 high and a row 40, so the three rows of the drawing test take 120 and
        // all lie in view.
        view->AddComponent<RectTransform>()->sizeDelta({300, 200});
        list = view->AddComponent<ListScrollRect>();
        GameObject* content = GameObject::Create("Content", view->transform());
        auto* rect = content->AddComponent<RectTransform>();
        // The content is stretched along the view's top edge with its pivot at the top, so it
        // grows downwards as rows are added.
        rect->anchorMin({0, 1});
        rect->anchorMax({1, 1});
        rect->pivot({0.5f, 1});
        list->content(rect);
        GameObject* row = GameObject::Create("Row", canvas->transform());
        row->AddComponent<RectTransform>()->sizeDelta({300, 40});
        auto* item = row->AddComponent<InvenPlayerItem>();
        auto part = [&](const char* name) {
            GameObject* go = GameObject::Create(name, row->transform());
            go->AddComponent<RectTransform>();
            return go;
        };
        item->m_PlayerName = part("Name")->AddComponent<engine::Text>();
        item->m_PlayerPosition = part("Position")->AddComponent<engine::Text>();
        item->m_Selected = part("Selected")->AddComponent<engine::Image>();
        // The template is switched off so that it doesn't appear on the canvas beside the rows
        // made from it.
        row->SetActive(false);
        GameObject* fillerObject = GameObject::Create("InvenPlayerFiller", canvas->transform());
        filler = fillerObject->AddComponent<InvenPlayerItemFiller>();
        filler->listScrollRect = list;
        filler->listItemPrefab = row;
        // The name and the handler are set before Start, which works out the control id from the
        // name. Setting the name later would need another Start.
        filler->BTEventString = eventName;
        host = GameObject::Create("Host")->AddComponent<RecordingHost>();
        filler->Handler = host;
        filler->Start();
        list->contentFillerInterface = fillerObject;
    }
    // Returns the list's visible rows by entry index. They are sorted here so that the tests don't
    // depend on the order in which the list keeps its objects.
    std::vector<InvenPlayerItem*> Rows() const {
        std::vector<std::pair<int32_t, InvenPlayerItem*>> rows;
        for (const auto& item : list->visibleObjs()) rows.emplace_back(item.index, item.obj->GetComponent<InvenPlayerItem>());
        std::sort(rows.begin(), rows.end());
        std::vector<InvenPlayerItem*> out;
        for (auto& [index, row] : rows) out.push_back(row);
        return out;
    }

    ListScrollRect* list = nullptr;
    InvenPlayerItemFiller* filler = nullptr;
    RecordingHost* host = nullptr;
};

TEST_F(InvenPlayerItemFillerTest, RowsDrawTheirEntriesAndEveryTapSendsItsIndex) {
    MakePanel("eBTC_TEAM_INFO_BATTER_SELECT_INVEN");
    PlayerCard* shortstop = AddCard(1, 110, SLOT::ePCT_INVEN, 0);
    PlayerCard* catcher = AddCard(2, 111, SLOT::ePCT_INVEN, 0);
    LineUPItemData first{LIST_ITEM_TYPE::eLIT_DATA, "", Sel::eLST_FIRST, shortstop};
    LineUPItemData plain{LIST_ITEM_TYPE::eLIT_DATA, "", Sel::eLST_NONE, catcher};
    // The spacer has no card but is marked as second selection, which shows that the mark follows
    // the selection type alone.
    LineUPItemData spacer{LIST_ITEM_TYPE::eLIT_SPACER, "Bench", Sel::eLST_SECOND, nullptr};
    for (const LineUPItemData& e : {first, plain, spacer}) filler->AddPlayerData(e);
    // Rows() reads the objects the list has made, so the list is refreshed once the entries are
    // in.
    filler->RefreshItems();
    const std::vector<InvenPlayerItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->m_PlayerName->text(), shortstop->GetPlayerName());
    EXPECT_EQ(rows[0]->m_PlayerPosition->text(), "SS");
    EXPECT_EQ(rows[1]->m_PlayerPosition->text(), "C");
    EXPECT_EQ(rows[2]->m_PlayerName->text(), "");  // no card: empty texts
    std::vector<bool> marks;
    for (InvenPlayerItem* row : rows) marks.push_back(row->m_Selected->gameObject()->activeSelf());
    // First and second selection both switch the mark on; eLST_NONE switches it off.
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true}));
    for (InvenPlayerItem* row : rows) row->OnClick();
    // 407 is the id that the filler's event name stands for and the number after it is the row's
    // index. The spacer at index 2 sends its tap like the others.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnValueChange 407 = 0", "OnValueChange 407 = 1", "OnValueChange 407 = 2"}));
    EXPECT_EQ(filler->GetLineUPItem(2)->m_TitleString, "Bench");
    // Three entries end at index 2, so index 3 gives null.
    EXPECT_EQ(filler->GetLineUPItem(3), nullptr);
    EXPECT_EQ(filler->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_BATTER);
    // No refresh follows: Clear has to remove the drawn rows as well as the entries.
    filler->Clear();
    EXPECT_EQ(filler->GetItemCount(), 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(InvenPlayerItemFillerTest, ANameThatGivesNoIdSendsNothing) {
    // With both names CONTROL() stays at eBTC_NONE, and a tap must then send nothing instead of
    // passing that value on.
    for (const char* name : {"", "eBTC_NO_SUCH_CONTROL"}) {
        SCOPED_TRACE(name);
        MakePanel(name);
        // Adds a default entry so that index 0 exists, which leaves the missing id as the reason
        // for the silence.
        filler->AddPlayerData({});
        filler->OnListItemClicked(0);
        EXPECT_EQ(filler->CONTROL(), BTC_TYPE::eBTC_NONE);
        EXPECT_TRUE(host->calls.empty());
    }
    MakePanel("eBTC_TEAM_INFO_2_MAIN");
    // MakePanel has already run Start without a list of allowed controls, so Start runs again to
    // apply it. The name is a known control this time but isn't on the list, and the tap is
    // dropped.
    filler->AllowControls({BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_INVEN});
    filler->Start();
    filler->OnListItemClicked(0);
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace ballpark::test
