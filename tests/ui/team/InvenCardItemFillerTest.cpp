// The inventory list's taps: a row sends its filler's id with its index, empty and greyed entries
// send nothing, and an id outside the page's own controls is refused at start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/match/RecordingHost.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark::test {
namespace {

using S = LIST_CARD_STATE;

class InvenCardItemFillerTest : public GameUtilFixture {};

TEST_F(InvenCardItemFillerTest, RowsSendOnlyTheirFillersAllowedIds) {
    GameObject* go = GameObject::Create("InvenCardFiller");
    auto* filler = go->AddComponent<InvenCardItemFiller>();
    auto* host = GameObject::Create("Host")->AddComponent<RecordingHost>();
    filler->Handler = host;
    filler->BTEventString = "eBTC_TEAM_INFO_BATTER_SELECT_INVEN";
    filler->BTEventString1 = "eBTC_TEAM_INFO_2_MAIN";  // a control of another widget
    filler->BTEventString2 = "eBTC_TEAM_INFO_CARD_CHANGE";
    filler->AllowControls({BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_INVEN, BTC_TYPE::eBTC_TEAM_INFO_CARD_DETAIL,
                           BTC_TYPE::eBTC_TEAM_INFO_CARD_CHANGE});
    filler->Start();
    PlayerCard card;
    filler->AddPlayerData({LIST_CARD_TYPE::E_INVEN_BATTER, S::E_NONE, &card, nullptr});
    filler->AddPlayerData({LIST_CARD_TYPE::E_INVEN_BATTER, S::E_INACTIVE, &card, nullptr});
    filler->AddPlayerData({LIST_CARD_TYPE::E_INVEN_BATTER, S::E_FB_CARD_SLOT, nullptr, nullptr});
    for (int i = 0; i < 4; ++i) filler->OnListItemClicked(i);
    filler->OnListItemClicked_Info(0);
    filler->OnListItemClicked_Change(1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"OnValueChange 407 = 0", "OnValueChange 411 = 1"}));
    EXPECT_EQ(filler->CONTROL(1), BTC_TYPE::eBTC_NONE);
    // Resetting leaves the empty entry empty.
    filler->UpdateInvenCardList(S::E_NONE, nullptr);
    EXPECT_EQ(filler->GetInvenCardItem(1)->m_eCardState, S::E_NONE);
    EXPECT_EQ(filler->GetInvenCardItem(2)->m_eCardState, S::E_FB_CARD_SLOT);
}

}  // namespace
}  // namespace ballpark::test
