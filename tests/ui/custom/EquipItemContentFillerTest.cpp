// The equipment grids: entries padded to twelve in rows of four, the chosen entry from the worn
// item, hidden cells past the end, the press reports, and the team variant's choice and badges by
// side.
#include "ui/custom/EquipItemContentFiller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "foundation/R27_GLOBAL.h"
#include "support/match/RecordingHost.h"
#include "support/ui/UIManagerScene.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/EquipItemExContentFiller.h"

namespace ballpark::test {
namespace {

constexpr uint32_t kGlove = 90010001, kUniform = 50010001, kEmblem = 70010001;

class EquipItemContentFillerTest : public UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        AddRow(kGlove, ITEM_TYPE::E_EQUIPPLAYER, EQUIP_ITEM_TYPE::E_GLOVE);
        AddRow(kUniform, ITEM_TYPE::E_EQUIPTEAM, EQUIP_ITEM_TYPE::E_BODY);
        AddRow(kEmblem, ITEM_TYPE::E_EMBLEM, EQUIP_ITEM_TYPE{});
        host = GameObject::Create("Host")->AddComponent<RecordingHost>();
    }
    static void AddRow(uint32_t uid, ITEM_TYPE type, EQUIP_ITEM_TYPE equip) {
        SI_ITEM row;
        row.m_UID = uid;
        row.m_Grade = 1;
        row.m_Type = type;
        row.m_EquipType = equip;
        SIItemTBL::m_ItemList().Add(uid, row);
    }
    // `count` items of a table row; the slots of those worn.
    ItemManager::ItemList Items(uint32_t tbl, int count, std::vector<std::pair<int, uint8_t>> worn = {}) {
        ItemManager::ItemList list;
        for (int i = 0; i < count; ++i) {
            ITEM_BASE base;
            base.m_UID = static_cast<uint32_t>(100 + i);
            base.m_tblID = tbl;
            base.m_Count = 1;
            for (auto [index, slot] : worn)
                if (index == i) base.m_EquipSlot = slot;
            auto& item = owned.emplace_back(std::make_unique<ItemData>());
            item->SetData(base);
            list.push_back(item.get());
        }
        return list;
    }
    // A row object of four cells, each with the parts the rows bind by path.
    template <class Row>
    static Row* MakeRow() {
        GameObject* row = GameObject::Create("Row");
        for (int c = 0; c < 4; ++c) {
            GameObject* cell = GameObject::Create("Item" + std::to_string(c), row->transform());
            cell->AddComponent<engine::Button>();
            GameObject::Create("Icon", cell->transform())->AddComponent<engine::RawImage>();
            GameObject::Create("Select", cell->transform());
            GameObject::Create("EquipMark", cell->transform())->AddComponent<engine::Image>();
            GameObject::Create("BG", cell->transform());
            GameObject::Create("ChangeBtn", cell->transform());
        }
        return row->AddComponent<Row>();
    }
    template <class Filler>
    Filler* MakeFiller() {
        auto* filler = GameObject::Create("Filler")->AddComponent<Filler>();
        filler->BTEventString = "eBTC_PERSONAL_EQUIP_SELECT";
        filler->Handler = host;
        return filler;
    }
    static bool On(GameObject* go) { return go && go->activeSelf(); }

    std::vector<std::unique_ptr<ItemData>> owned;
    RecordingHost* host = nullptr;
};

TEST_F(EquipItemContentFillerTest, AShortListIsPaddedToTwelveAndALongOneKeepsItsLength) {
    auto* filler = MakeFiller<EquipItemContentFiller>();
    filler->SetDataList(Items(kGlove, 5, {{3, 1}}));
    ASSERT_EQ(filler->ENTRY_COUNT(), 12);
    EXPECT_EQ(filler->GetItemCount(), 3);
    EXPECT_EQ(filler->SELECTED_INDEX(), 3);
    for (int i = 5; i < 12; ++i) {
        const SI_ITEM* row = filler->GetItem(i)->ITEM_DATA_INFO();
        EXPECT_EQ(row->m_UID, 0u) << i;
        EXPECT_EQ(row->m_Type, ITEM_TYPE::E_EQUIPPLAYER) << i;
        EXPECT_EQ(row->m_EquipType, EQUIP_ITEM_TYPE::E_GLOVE) << i;
    }
    // Row 1 shows entries 4-7: the fifth glove, then empty cells that cannot be pressed.
    auto* row = MakeRow<EquipItem>();
    filler->GetListItem(1, 0, row->gameObject());
    EXPECT_TRUE(row->m_ItemGroup[0]->interactable());
    EXPECT_TRUE(On(row->m_Icon[0]->gameObject()));
    EXPECT_FALSE(On(row->m_BG[0].get()));
    EXPECT_FALSE(On(row->m_Select[0].get()));
    EXPECT_FALSE(row->m_ItemGroup[1]->interactable());
    EXPECT_TRUE(On(row->m_BG[1].get()));
    EXPECT_FALSE(On(row->m_Icon[1]->gameObject()));
    // Row 0 carries the worn glove's chosen and equipped marks.
    filler->GetListItem(0, 0, row->gameObject());
    EXPECT_TRUE(On(row->m_Select[3].get()));
    EXPECT_TRUE(On(row->m_EquipMark[3].get()));
    EXPECT_FALSE(On(row->m_Select[2].get()));

    // Thirteen items: four rows, the last showing one cell.
    filler->SetDataList(Items(kGlove, 13));
    ASSERT_EQ(filler->ENTRY_COUNT(), 13);
    EXPECT_EQ(filler->GetItemCount(), 4);
    EXPECT_EQ(filler->SELECTED_INDEX(), -1) << "a list with nothing worn shows no earlier choice";
    filler->GetListItem(3, 0, row->gameObject());
    EXPECT_TRUE(On(row->m_ItemGroup[0]->gameObject()));
    for (int c = 1; c < 4; ++c) EXPECT_FALSE(On(row->m_ItemGroup[c]->gameObject())) << c;

    // No items: twelve empty entries of no type.
    filler->SetDataList({});
    ASSERT_EQ(filler->ENTRY_COUNT(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(filler->GetItem(i)->ITEM_DATA_INFO()->m_Type, ITEM_TYPE{}) << i;
        EXPECT_EQ(filler->GetItem(i)->ITEM_DATA_INFO()->m_EquipType, EQUIP_ITEM_TYPE{}) << i;
    }
}

TEST_F(EquipItemContentFillerTest, OnlyANewItemCellReportsItsIndex) {
    auto* filler = MakeFiller<EquipItemContentFiller>();
    Frame();  // the filler starts: its event id is parsed
    filler->SetDataList(Items(kGlove, 5, {{0, 1}}));
    auto* row = MakeRow<EquipItem>();
    filler->GetListItem(1, 0, row->gameObject());
    row->OnClick_Item(2);  // entry 6: empty
    filler->GetListItem(0, 0, row->gameObject());
    row->OnClick_Item(0);  // the chosen entry
    EXPECT_TRUE(host->calls.empty());
    row->OnClick_Item(2);
    EXPECT_EQ(filler->SELECTED_INDEX(), 2);
    ASSERT_EQ(host->calls, (std::vector<std::string>{"OnValueChange 833 = 2"}));
}

TEST_F(EquipItemContentFillerTest, TheTeamVariantChoosesTheUniformWornOnItsSideAndBadgesBySlot) {
    auto* filler = MakeFiller<EquipItemExContentFiller>();
    const ItemManager::ItemList uniforms = Items(kUniform, 2, {{0, 2}, {1, 1}});
    filler->SetDataList(uniforms, TEAM_TYPE::eTM_HOME);
    EXPECT_EQ(filler->SELECTED_INDEX(), 1);
    auto* row = MakeRow<EquipItemEx>();
    filler->GetListItem(0, 0, row->gameObject());
    EXPECT_FALSE(On(row->m_Select[0].get()));
    ASSERT_NE(row->m_EquipMark[0]->sprite(), nullptr);
    EXPECT_EQ(row->m_EquipMark[0]->sprite()->name(), "badge_away");
    EXPECT_EQ(row->m_EquipMark[1]->sprite()->name(), "badge_home");
    EXPECT_FALSE(On(row->m_ChangeBtn[0].get()));
    filler->SetDataList(uniforms, TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(filler->SELECTED_INDEX(), 0);
    // Any worn emblem is chosen and badged "badge_select"; an item not worn offers the change.
    filler->SetDataList(Items(kEmblem, 3, {{2, 5}}), TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(filler->SELECTED_INDEX(), 2);
    filler->GetListItem(0, 0, row->gameObject());
    EXPECT_EQ(row->m_EquipMark[2]->sprite()->name(), "badge_select");
    EXPECT_TRUE(On(row->m_ChangeBtn[0].get()));
    EXPECT_FALSE(row->m_ItemGroup[3]->interactable());
}

}  // namespace
}  // namespace ballpark::test
