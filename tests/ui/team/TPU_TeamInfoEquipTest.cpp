// The team equipment page on the shipped template against the loopback server double: the
// uniform and emblem lists padded to six, the selection and badges by side, the toggles, the
// choice (418) and the change request (419) with its answer re-entering the page, the photo job on
// leaving, and the worn slot found anew at each list update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "support/match/RecordingHost.h"
#include "support/ui/TeamInfoScene.h"
#include "ui/custom/TBAEUIPlayer.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/team/EquipItem2ContentFiller.h"

namespace ballpark::test {
namespace {

constexpr int32_t kUniforms = 420, kEmblems = 421, kAway = 422, kHome = 423, kChange = 419;
constexpr uint32_t kEmblem = 70010001;

// The scene root's part here: the lists' and buttons' reports go to the UI manager.
class ForwardingHost : public engine::Cloneable<ForwardingHost, RecordingHost> {
public:
    void OnClick(int32_t iButton) override { TINFO::UI_MANAGER()->OnClick(iButton); }
    void OnValueChange(int32_t iControl, int32_t iValue) override { TINFO::UI_MANAGER()->OnValueChange(iControl, iValue); }
};

class TeamInfoEquipTest : public TeamInfoScene {
protected:
    void SetUp() override {
        TeamInfoScene::SetUp();
        R27_GLOBAL::TPLAY_MANAGER(GameObject::Create("Root")->AddComponent<ForwardingHost>());
        Account().m_AceCardUID = 101;
        SI_ITEM emblem;
        emblem.m_UID = kEmblem;
        emblem.m_Grade = 1;
        emblem.m_Type = ITEM_TYPE::E_EMBLEM;
        SIItemTBL::m_ItemList().Add(kEmblem, emblem);
        Connect();
        AddTeam();
    }
    static void AddItem(uint32_t uid, uint32_t tbl, uint8_t slot) {
        ITEM_BASE item;
        item.m_UID = uid;
        item.m_tblID = tbl;
        item.m_Count = 1;
        item.m_EquipSlot = slot;
        R27_GLOBAL::ITEM_MANAGER()->InsertItem(item, false);
    }
    EquipItem2ContentFiller& Filler() { return *screen->EQUIP().FILLER(); }
    // The row that shows entry i, none when it is out of view.
    EquipItem2* Row(int32_t i) {
        const auto* list = Filler().listScrollRect.get();
        for (const auto& shown : list->visibleObjs())
            if (shown.index == i) return shown.obj->GetComponent<EquipItem2>();
        return nullptr;
    }
    static bool On(GameObject* go) { return go && go->activeSelf(); }
    std::string Badge(int32_t i) {
        const auto sprite = Row(i)->m_EquipMark->sprite();
        return sprite ? sprite->name() : "";
    }
};

TEST_F(TeamInfoEquipTest, ListsArePaddedToSixAndTheWornItemIsSelectedAndBadged) {
    AddItem(70, kHomeUniform, 0);
    AddItem(71, kOtherUniform, 1);  // worn at home
    Open(3);
    EquipItem2ContentFiller& filler = Filler();
    ASSERT_EQ(filler.GetItemCount(), 6);
    EXPECT_EQ(filler.SELECTED_INDEX(), 1);
    EXPECT_EQ(screen->EQUIP().EQUIPED_SLOT(), 1);
    for (int i = 2; i < 6; ++i) {
        const SI_ITEM* row = filler.GetItem(i)->ITEM_DATA_INFO();
        EXPECT_EQ(row->m_UID, 0u) << i;
        EXPECT_EQ(row->m_Type, ITEM_TYPE::E_EQUIPTEAM) << i;
        EXPECT_EQ(row->m_EquipType, EQUIP_ITEM_TYPE::E_BODY) << i;
    }
    // The worn row: selected, badged for home, no change button; the other offers the change.
    EXPECT_TRUE(On(Row(1)->m_Select.get()));
    EXPECT_FALSE(On(Row(1)->m_ChangeBtn.get()));
    EXPECT_EQ(Badge(1), "badge_home");
    EXPECT_FALSE(On(Row(0)->m_Select.get()));
    EXPECT_TRUE(On(Row(0)->m_ChangeBtn.get()));
    EXPECT_FALSE(On(Row(0)->m_EquipMark->gameObject()));
    // An empty row cannot be pressed and shows its background only.
    EXPECT_FALSE(Row(2)->m_ItemGroup->interactable());
    EXPECT_TRUE(On(Row(2)->m_BG.get()));
    EXPECT_FALSE(On(Row(2)->m_Icon->gameObject()));
    EXPECT_FALSE(On(Row(2)->m_ChangeBtn.get()));
    // No emblem held: six empty entries of no type, and no slot found.
    screen->OnValueChange(kEmblems, true);
    EXPECT_EQ(screen->EQUIP().CUR_SLOT_TYPE(), ITEM_EQUIP_SLOT::E_EMBLEM);
    ASSERT_EQ(filler.GetItemCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(filler.GetItem(i)->ITEM_DATA_INFO()->m_Type, ITEM_TYPE{}) << i;
    EXPECT_EQ(screen->EQUIP().EQUIPED_SLOT(), 255);
}

TEST_F(TeamInfoEquipTest, TheSideMovesTheSelectionToTheUniformWornThereAndTheSlotIsFoundAnew) {
    AddItem(70, kHomeUniform, 1);
    AddItem(71, kOtherUniform, 2);
    Open(3);
    EXPECT_EQ(Filler().SELECTED_INDEX(), 0);
    screen->OnValueChange(kAway, true);
    EXPECT_EQ(screen->EQUIP().SELECT_TEAM_TYPE(), TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(Filler().SELECTED_INDEX(), 1);
    EXPECT_EQ(screen->EQUIP().EQUIPED_SLOT(), 2);
    EXPECT_EQ(Badge(1), "badge_away");
    // Nothing worn away: the selection stays, the slot is none.
    R27_GLOBAL::ITEM_MANAGER()->GetItem(71)->ITEM_INFO().m_EquipSlot = 0;
    screen->OnValueChange(kHome, true);
    screen->OnValueChange(kAway, true);
    EXPECT_EQ(Filler().SELECTED_INDEX(), 0);
    EXPECT_EQ(screen->EQUIP().EQUIPED_SLOT(), 255);
}

TEST_F(TeamInfoEquipTest, AToggleAlreadyOnOrTurnedOffRebuildsNothing) {
    AddItem(70, kHomeUniform, 1);
    Open(3);
    ASSERT_NE(screen->EQUIP().PLAYER_VIEW(), nullptr);
    const TBAEUIPlayer* model = screen->EQUIP().PLAYER_VIEW()->SELECT_PLAYER();
    ASSERT_NE(model, nullptr);
    for (auto [control, on] : {std::pair{kUniforms, true}, std::pair{kHome, true}, std::pair{kEmblems, false},
                               std::pair{kAway, false}})
        screen->OnValueChange(control, on);
    EXPECT_EQ(screen->EQUIP().PLAYER_VIEW()->SELECT_PLAYER(), model);
    EXPECT_EQ(screen->EQUIP().CUR_SLOT_TYPE(), ITEM_EQUIP_SLOT::E_UNIFORM);
    EXPECT_EQ(screen->EQUIP().SELECT_TEAM_TYPE(), TEAM_TYPE::eTM_HOME);
    // Another page drops the model, and the equipment page builds it again.
    screen->OnClick(400);
    EXPECT_EQ(screen->EQUIP().PLAYER_VIEW()->SELECT_PLAYER(), nullptr);
    screen->OnClick(402);
    EXPECT_NE(screen->EQUIP().PLAYER_VIEW()->SELECT_PLAYER(), nullptr);
}

TEST_F(TeamInfoEquipTest, AChosenUniformIsEquippedAndTheAnswerRebuildsThePageThenPhotosOnLeaving) {
    AddItem(70, kHomeUniform, 1);
    AddItem(71, kOtherUniform, 0);
    Open(3);
    Frame();  // the rows' buttons are bound
    // Pressing the selected row or an empty one reports nothing.
    Row(0)->OnClick_Item();
    Row(3)->OnClick_Item();
    EXPECT_EQ(screen->SELECT_ITEM(), nullptr);
    Row(1)->OnClick_Item();
    ASSERT_EQ(screen->SELECT_ITEM(), R27_GLOBAL::ITEM_MANAGER()->GetItem(71));
    EXPECT_EQ(Filler().SELECTED_INDEX(), 1);
    screen->OnClick(kChange);
    EXPECT_EQ(SentBody(4050), (Bytes{0, 0, 0, 0, 1, 71, 0, 0, 0}));
    EXPECT_TRUE(screen->IsLocked());
    // The answer: 71 worn at home, 70 back in the inventory; the page is drawn anew.
    Deliver(PACKET_TYPE::A_ITEM_EQUIP, {0, 0, 0, 0, 1, 71, 0, 0, 0, 0, 70, 0, 0, 0});
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(71)->ITEM_INFO().m_EquipSlot, 1);
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(70)->ITEM_INFO().m_EquipSlot, 0);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_EQUIP);
    EXPECT_EQ(Badge(1), "badge_home");
    EXPECT_TRUE(On(Row(0)->m_ChangeBtn.get()));
    EXPECT_EQ(screen->SELECT_ITEM(), nullptr);
    // The home uniform changed: leaving the page waits for the photo job.
    ASSERT_TRUE(screen->IsMakePhoto());
    screen->OnClick(401);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_EQUIP);
    screen->OnUIEvent(UI_EVENT::eUE_TEAM_INFO_MAKE_IMAGE_END, 0);
    EXPECT_EQ(screen->CURR_PAGE(), Page::eUP_PITCHER);
}

TEST_F(TeamInfoEquipTest, TheChangeButtonOfARowEquipsThatRowsItem) {
    AddItem(70, kHomeUniform, 1);
    AddItem(71, kOtherUniform, 0);
    AddItem(72, kOtherUniform, 0);
    Open(3);
    Frame();
    Row(1)->OnClick_Item();  // 71 chosen first
    Row(2)->m_ChangeBtn->GetComponent<engine::Button>()->OnSubmit();
    EXPECT_EQ(screen->SELECT_ITEM(), R27_GLOBAL::ITEM_MANAGER()->GetItem(72));
    EXPECT_EQ(SentBody(4050), (Bytes{0, 0, 0, 0, 1, 72, 0, 0, 0}));
}

TEST_F(TeamInfoEquipTest, NoRequestWithoutAWornUniformOrForAChoiceOfAnotherList) {
    AddItem(70, kHomeUniform, 0);
    AddItem(80, kEmblem, 0);
    Open(3);
    Row(0)->OnClick_Change();
    ASSERT_NE(screen->SELECT_ITEM(), nullptr);
    screen->OnClick(kChange);  // no uniform worn at home: no slot to swap
    EXPECT_FALSE(screen->IsLocked());
    // A choice made in the uniform list is forgotten by the emblem list.
    screen->OnValueChange(kEmblems, true);
    EXPECT_EQ(screen->SELECT_ITEM(), nullptr);
    screen->OnClick(kChange);
    Frames(3);
    EXPECT_EQ(SentCount(4050), 0u);
    EXPECT_EQ(SentCount(4052), 0u);
    // An emblem is equipped by its id alone.
    Row(0)->OnClick_Change();
    screen->OnClick(kChange);
    EXPECT_EQ(SentBody(4052), (Bytes{80, 0, 0, 0}));
}

}  // namespace
}  // namespace ballpark::test
