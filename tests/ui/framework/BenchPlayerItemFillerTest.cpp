// The bench list on the defender page's shipped template: each row shows its card's name and
// position (a substitute by his main position), a choice reports the card's id to the handler with
// the list's control, and an empty list builds no rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/TINFO.h"
#include "support/match/PlayEventRecorder.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "tables/NMPlayerBaseTBL.h"
#include "ui/framework/BenchPlayerItemFiller.h"

namespace ballpark {
namespace {

// A play manager that keeps the whole-number value changes it is given.
class ValueChangeHandler : public Cloneable<ValueChangeHandler, test::QuietPlayManager> {
public:
    ValueChangeHandler() = default;
    // Pairs of (control id, value) in order of arrival.
    std::vector<std::pair<int32_t, int32_t>> changes;
    void OnValueChange(int32_t iControl, int32_t iValue) override { changes.emplace_back(iControl, iValue); }
};

// Makes a card whose table id and unique id differ, so a test can tell which of the two was
// reported. The main position belongs to the shared base record and the current one to the card,
// which lets a card be a substitute with a main position of his own.
PlayerCard Card(uint32_t tblId, uint32_t uniqueId, const std::string& name, DEF_POSITION main, DEF_POSITION current) {
    auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
    base->m_UID = tblId;
    base->m_MainPosition = main;
    PlayerCard card;
    card.SetCardData(uniqueId, 0, base);
    card.COSTUME_INFO()->m_PlayerName = name;
    card.DEFENSE_POSITION(current);
    return card;
}

// Loads the real defender page and works on the list inside it, so the tests cover the template's
// settings as well as the code. Fill() supplies the cards, Rows() reads what is drawn, and the
// handler collects what is reported.
class BenchPlayerItemFillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Screen::SetResolution(1280, 720, true);
        // The asset root must be set before the page is loaded from it below.
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        handler = GameObject::Create("PlayManager")->AddComponent<ValueChangeHandler>();
        // Registered before the page exists, so the list finds this handler whenever it looks for
        // the play manager.
        TINFO::PMANAGER(handler);
        GameObject* page = test::ShippedWidgetOnCanvas("UIPrefabs/IGDefenderChange");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use filler
        // and list without null checks.
        ASSERT_NE(page, nullptr);
        Transform* at = page->transform()->Find("BackGround/BenchGroup/BenchPlayerItemFiller");
        ASSERT_NE(at, nullptr);
        filler = at->gameObject()->GetComponent<BenchPlayerItemFiller>();
        list = at->gameObject()->GetComponent<ListScrollRect>();
        ASSERT_NE(filler, nullptr);
        ASSERT_NE(list, nullptr);
        engine::PlayerLoop::RunFrames(1);  // the list and the filler start
    }
    void TearDown() override {
        // The global pointer is cleared before the scene that holds the handler is reset, so it
        // never points to a destroyed object.
        TINFO::PMANAGER(nullptr);
        engine::Resources::Reset();
        engine::Scene::Reset();
        engine::Screen::Reset();
        engine::Time::Reset();
    }
    // The rows in sight in list order: the row's item and its index.
    std::vector<std::pair<int32_t, BenchPlayerItem*>> Rows() const {
        std::vector<std::pair<int32_t, BenchPlayerItem*>> rows;
        for (const auto& item : list->visibleObjs()) rows.emplace_back(item.index, item.obj->GetComponent<BenchPlayerItem>());
        // Sorted by index, because the order in which the list keeps its visible rows need not be
        // the list order.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return rows;
    }
    // Three cases in three cards: a substitute batter, a fielder playing away from his main
    // position, and a substitute pitcher. The rows are drawn by RefreshItems, after all the cards
    // are in.
    void Fill() {
        filler->AddPlayerData(Card(7001, 91, "Bench Short", DEF_POSITION::ePDP_SSMAN, DEF_POSITION::ePDP_SUB_BATTER));
        filler->AddPlayerData(Card(7002, 92, "Starter Left", DEF_POSITION::ePDP_CFMAN, DEF_POSITION::ePDP_LFMAN));
        filler->AddPlayerData(Card(7003, 93, "Bench Arm", DEF_POSITION::ePDP_PITCHER, DEF_POSITION::ePDP_SUB_PITCHER));
        filler->RefreshItems();
    }

    ValueChangeHandler* handler = nullptr;
    BenchPlayerItemFiller* filler = nullptr;
    ListScrollRect* list = nullptr;
};

TEST_F(BenchPlayerItemFillerTest, RowsShowNamesAndASubstituteByHisMainPosition) {
    // These two values come from the template or the component's defaults; no test code has set
    // them yet.
    EXPECT_EQ(filler->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_BATTER);
    EXPECT_EQ(filler->m_eIDType, ID_TYPE::eIT_TBL_ID);
    Fill();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The first and third cards are substitutes and show their main positions, SS and P. The
    // second is a centre fielder now in left field, so his current position, LF, is shown.
    const std::pair<const char*, const char*> shown[] = {{"Bench Short", "SS"}, {"Starter Left", "LF"}, {"Bench Arm", "P"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].first, i);
        EXPECT_EQ(rows[i].second->m_PlayerName->text(), shown[i].first);
        EXPECT_EQ(rows[i].second->m_PlayerPosition->text(), shown[i].second);
    }
    filler->FILTER_POSITION(DEF_POSITION::ePDP_SUB_PITCHER);  // stored only: the rows stay
    EXPECT_EQ(filler->FILTER_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(BenchPlayerItemFillerTest, ATapOnARowSelectsItsCardAndReportsItsId) {
    Fill();
    EXPECT_EQ(filler->CONTROL(), BTC_TYPE::eBTC_COMMON_DEFENSE_CHANGE_SUB);
    Rows()[1].second->GetComponent<engine::Button>()->OnSubmit();
    ASSERT_EQ(handler->changes.size(), 1u);
    // 231 is the number of eBTC_COMMON_DEFENSE_CHANGE_SUB, and 7002 is the table id of the second
    // card, since the id type is still eIT_TBL_ID.
    EXPECT_EQ(handler->changes[0], std::make_pair(231, 7002));
    ASSERT_NE(filler->GetSelectItem(), nullptr);
    EXPECT_EQ(filler->GetSelectItem()->TBL_CARD_ID(), 7002u);

    // The id type is read at each choice, so changing it needs no refresh: the next tap reports
    // unique id 93 instead of table id 7003.
    filler->m_eIDType = ID_TYPE::eIT_UNIQUE_ID;
    // Rows() is called again instead of keeping the earlier result, whose item pointers may no
    // longer be the ones drawn.
    Rows()[2].second->GetComponent<engine::Button>()->OnSubmit();  // the rows were redrawn by the first tap
    ASSERT_EQ(handler->changes.size(), 2u);
    EXPECT_EQ(handler->changes[1], std::make_pair(231, 93));

    filler->SetSelectLastItem();
    EXPECT_EQ(filler->SELECTED_INDEX(), 2);
}

TEST_F(BenchPlayerItemFillerTest, AnEmptyListBuildsNoRowsAndAStaleChoiceIsNone) {
    filler->RefreshItems();
    EXPECT_TRUE(list->visibleObjs().empty());
    // An index without a card still yields a row object, so the list never gets null; its texts
    // are left empty.
    GameObject* row = filler->GetListItem(0, 0, nullptr);  // asked for anyway: returned unfilled
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<BenchPlayerItem>()->m_PlayerName->text(), "");

    Fill();
    // Calls the click entry directly. This valid choice makes the one report that the final count
    // expects.
    filler->OnListItemClicked(2);
    filler->Clear();  // the selected index outlives the cards
    EXPECT_TRUE(list->visibleObjs().empty());
    EXPECT_EQ(filler->SELECTED_INDEX(), 2);
    // Index 2 now lies past the end of the empty list, so the lookup gives null. Callers must
    // check the result even when an index is selected.
    EXPECT_EQ(filler->GetSelectItem(), nullptr);
    filler->OnListItemClicked(0);  // no such row: nothing reported
    EXPECT_EQ(handler->changes.size(), 1u);
}

TEST_F(BenchPlayerItemFillerTest, AControlOutsideTheSubstitutionPagesReportsNothing) {
    // A template naming another screen's control (the shop's purchase) makes a list that stays silent.
    GameObject* go = GameObject::Create("TamperedBench");
    auto* tampered = go->AddComponent<BenchPlayerItemFiller>();
    // The name is a valid control, but not one this list accepts, so it resolves to eBTC_NONE once
    // the component has started.
    tampered->BTEventString = "eBTC_SHOP_BUY_PLAYERCARD";
    engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(tampered->CONTROL(), BTC_TYPE::eBTC_NONE);
    tampered->AddPlayerData(Card(7001, 91, "Bench Short", DEF_POSITION::ePDP_SSMAN, DEF_POSITION::ePDP_SUB_BATTER));
    tampered->OnListItemClicked(0);
    EXPECT_TRUE(handler->changes.empty());
    // The selection still moves to row 0; only the report is held back.
    EXPECT_EQ(tampered->SELECTED_INDEX(), 0);
}

}  // namespace
}  // namespace ballpark
