// The two developer lists on the recycling list view: saved situations (columns, backgrounds,
// selection, Clear back into the pool) and play modes (titles, select then confirm).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/team/SAVE_PLAY_DATA.h"
#include "match/team/TeamPoolTypes.h"
#include "support/RegistryFixture.h"
#include "support/match/RecordingHost.h"
#include "support/ui/ScrollViewScene.h"
#include "ui/framework/devtools/ContentsListFiller.h"
#include "ui/framework/devtools/SaveDataListFiller.h"

namespace ballpark {
namespace {

// Builds the lists from bare game objects and checks what their rows show and which entry is
// selected. The fixture makes an empty object the list's content source; a test adds its filler
// component there, gives it data and, where rows are looked at, calls Initialize, after which Rows
// reads them back in index order. The helper below allocates a situation with a plain new and the
// filler takes the pointer, so Clear on the filler, not the test, normally ends its life.
SAVE_PLAY_DATA* Situation(int32_t uid, int32_t inning, int32_t out, int32_t strike, int32_t ball,
                          const std::string& batter) {
    auto* data = new SAVE_PLAY_DATA();
    data->m_UID = uid;
    data->m_Inning = inning;
    data->m_Out = out;
    data->m_Strike = strike;
    data->m_Ball = ball;
    data->m_BatterName = batter;
    return data;
}

class DeveloperListsTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        auto scene = test::ScrollViewScene<ListScrollRect>::Make();
        list = scene.view;
        GameObject* fillerObject = GameObject::Create("Filler", scene.canvas->transform());
        // The list is given the object, not a component. The filler component is added later by
        // the test, and before Initialize where that is called.
        list->contentFillerInterface = fillerObject;
        filler = fillerObject;
    }
    void TearDown() override {
        test::ScrollViewScene<ListScrollRect>::Reset();
        RegistryFixture::TearDown();
    }
    template <class Row>
    std::vector<Row*> Rows() const {
        // The order of visibleObjs is not relied on: pairs compare by index first, so sorting puts
        // the row of entry 0 in front. Tests ask again after a click instead of keeping the old
        // vector, so they do not depend on an entry keeping its row object.
        std::vector<std::pair<int32_t, Row*>> rows;
        for (const auto& item : list->visibleObjs()) rows.emplace_back(item.index, item.obj->GetComponent<Row>());
        std::sort(rows.begin(), rows.end());
        std::vector<Row*> out;
        for (auto& [index, row] : rows) out.push_back(row);
        return out;
    }

    ListScrollRect* list = nullptr;
    GameObject* filler = nullptr;
};

TEST_F(DeveloperListsTest, SavedSituationRowsShowTheirColumnsAndTheSelectedRowIsBlue) {
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<RectTransform>()->sizeDelta({300, 40});
    auto* item = row->AddComponent<SaveDataItem>();
    item->m_BG = row->AddComponent<engine::Image>();
    // Five of the eight columns get text from a situation; the last three are expected to stay
    // empty.
    for (int i = 0; i < 8; ++i) {
        GameObject* column = GameObject::Create("Col" + std::to_string(i), row->transform());
        column->AddComponent<RectTransform>();
        item->m_Text[static_cast<std::size_t>(i)] = column->AddComponent<engine::Text>();
    }
    // This row is the template behind m_Item. It is inactive, so it does not show as a row of its
    // own.
    row->SetActive(false);
    auto* saved = filler->AddComponent<SaveDataListFiller>();
    saved->m_Item = item;
    saved->listScrollRect = list;
    EXPECT_EQ(saved->GetSelectItem(), nullptr);
    saved->AddRecordData(Situation(7, 0, 1, 2, 3, "Kim"));
    // Innings count in halves from 0: 17 / 2 + 1 = 9, and the odd number means the bottom half,
    // hence the ninth inning's end. The number 1234 is already longer than the three digits that 7
    // is padded to.
    saved->AddRecordData(Situation(1234, 17, 2, 0, 0, ""));
    saved->AddRecordData(Situation(3, 1, 0, 1, 1, "Lee"));
    list->Initialize();
    // Nothing was clicked: the first entry is the selected one from the start.
    EXPECT_EQ(saved->GetSelectItem()->m_UID, 7);

    auto rows = Rows<SaveDataItem>();
    ASSERT_EQ(rows.size(), 3u);
    auto texts = [](SaveDataItem* r) {
        std::vector<std::string> out;
        for (const auto& t : r->m_Text) out.push_back(t->text());
        return out;
    };
    EXPECT_EQ(texts(rows[0]), (std::vector<std::string>{"007", "1회초", "1", "2-3", "Kim", "", "", ""}));
    EXPECT_EQ(texts(rows[1])[0], "1234");
    EXPECT_EQ(texts(rows[1])[1], "9회말");
    EXPECT_EQ(texts(rows[2])[1], "1회말");
    EXPECT_EQ(rows[0]->m_BG->color(), Color(30.0f / 255.0f, 144.0f / 255.0f, 1.0f, 1.0f));
    EXPECT_EQ(rows[1]->m_BG->color(), Color(0, 0, 0, 0));
    // Unselected rows alternate by index, odd ones clear and even ones black at 0.314 alpha. Blue
    // replaces that shade, so row 0 must fall back to 0.314 once row 2 is clicked.
    EXPECT_EQ(rows[2]->m_BG->color(), Color(0, 0, 0, 0.314f));

    rows[2]->OnClick();
    EXPECT_EQ(saved->GetSelectItem()->m_UID, 3);
    EXPECT_EQ(Rows<SaveDataItem>()[0]->m_BG->color(), Color(0, 0, 0, 0.314f));
    EXPECT_EQ(Rows<SaveDataItem>()[2]->m_BG->color(), Color(30.0f / 255.0f, 144.0f / 255.0f, 1.0f, 1.0f));
    saved->SetSelectLastItem();
    EXPECT_EQ(saved->selectedListIndex, 2);
    saved->Clear();  // the list lets go of its situations (with no pool, they are freed)
}

TEST_F(DeveloperListsTest, ClearGivesTheSituationsBackToThePool) {
    R27_GLOBAL::TBAE_CACHE(std::make_unique<TBAECache>());
    TBAECache& cache = *R27_GLOBAL::TBAE_CACHE();
    // The types are registered before the first pool size is read, so both readings below are of
    // the same pool.
    TeamPoolTypes::Register(cache);
    auto* saved = filler->AddComponent<SaveDataListFiller>();
    SAVE_PLAYDATA_LIST given;
    given.AddData(Situation(1, 0, 0, 0, 0, "a"));
    given.AddData(Situation(2, 0, 0, 0, 0, "b"));
    saved->AddRecordData(Situation(9, 0, 0, 0, 0, "replaced"));
    // The test frees this entry itself, so SetRecordDataList must drop the old pointer without
    // reading or freeing it. If it started to release replaced entries, this would become a double
    // free.
    delete saved->m_RecordDataList[0];
    saved->SetRecordDataList(given);
    ASSERT_EQ(saved->GetItemCount(), 2);
    EXPECT_EQ(saved->m_RecordDataList[1]->m_BatterName, "b");
    // Read just before Clear, so the check counts the two returned situations whatever the pool
    // held already.
    const int before = cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA);
    saved->Clear();
    EXPECT_EQ(saved->GetItemCount(), 0);
    EXPECT_EQ(cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA), before + 2);
    EXPECT_EQ(saved->GetSelectItem(), nullptr);
}

TEST_F(DeveloperListsTest, AContentsRowIsSelectedByOneClickAndConfirmedByASecond) {
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<RectTransform>()->sizeDelta({300, 40});
    auto* item = row->AddComponent<ContentsItem>();
    item->m_ItemTitle = row->AddComponent<engine::Text>();
    GameObject* marker = GameObject::Create("Marker", row->transform());
    marker->AddComponent<RectTransform>();
    item->m_SelectImage = marker->AddComponent<engine::Image>();
    row->SetActive(false);
    auto* host = GameObject::Create("Host")->AddComponent<test::RecordingHost>();
    auto* contents = filler->AddComponent<ContentsListFiller>();
    contents->m_Item = item;
    contents->listScrollRect = list;
    contents->Handler = host;
    contents->BTSelectEventString = "eBTC_ONLINE_PLAY";
    contents->BTConfirmEventString = "eBTC_POPUP_OK";
    for (const CONTENTS_TYPE type : {CONTENTS_TYPE::eCT_SEASON_PLAY, CONTENTS_TYPE::eCT_NONE, CONTENTS_TYPE::eCT_RTPLAY}) {
        ContentsData data;
        data.m_eContentsType = type;
        contents->AddData(data);
    }
    engine::PlayerLoop::RunFrame();  // the two names are parsed on the first frame
    list->Initialize();
    auto rows = Rows<ContentsItem>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->m_ItemTitle->text(), "시즌");
    EXPECT_EQ(rows[1]->m_ItemTitle->text(), "");
    EXPECT_EQ(rows[2]->m_ItemTitle->text(), "실시간대전");
    // Unlike the saved situations, this list starts with no selection.
    EXPECT_EQ(contents->GetSelectedItem(), nullptr);

    rows[2]->OnClick();
    // The first click changed the selection, so the rows are fetched anew before the second click
    // on the same entry, which is what turns it into a confirm.
    rows = Rows<ContentsItem>();
    rows[2]->OnClick();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnValueChange 1 = 2", "OnValueChange 56 = 2"}));
    EXPECT_EQ(contents->GetSelectedItem()->m_eContentsType, CONTENTS_TYPE::eCT_RTPLAY);
    EXPECT_TRUE(Rows<ContentsItem>()[2]->m_SelectImage->gameObject()->activeSelf());
    EXPECT_FALSE(Rows<ContentsItem>()[0]->m_SelectImage->gameObject()->activeSelf());
    contents->Clear();
    EXPECT_EQ(contents->GetSelectedItem(), nullptr);
}

}  // namespace
}  // namespace ballpark
