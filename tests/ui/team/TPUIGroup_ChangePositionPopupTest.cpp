// The position change popup on its shipped template: the ace's opening position, the price rule
// against the cash, the toggles and the candidate's comparison, the confirmation popups, the 4029
// request against the loopback server and the 4030 answers (success, failure, a cut body, another
// card's), and the pitcher ace kept out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ui/TeamInfoScene.h"
#include "ui/team/TPUIGroup_ChangePositionPopup.h"

namespace ballpark::test {
namespace {

constexpr int32_t kChange = 837, kConfirm = 838, kPos0 = 839, kType0 = 848;

class ChangePositionPopupTest : public TeamInfoScene {
protected:
    void SetUp() override {
        // Offers: catcher 101 or 111, first base 102 or 106 (kind 2 off), shortstop 105 or 110; no
        // left-field row.
        auto row = [](const char* uid, const char* position, const char* a, const char* b) {
            return TableRow({uid, position, "1", a, "2", b, "0", "0", "0", "0", "0", "0", "0", "0"});
        };
        tables["TBL/NMPlayerPositionTBL"] = {row("1", "2", "101", "111"), row("2", "3", "102", "106"),
                                             row("3", "6", "105", "110")};
        // Game rules by line: rule 120, the price of a change, is 100 cash.
        std::vector<std::string> rules(121, TableRow({"0", "E_RULE"}));
        rules[120] = TableRow({"100", "E_CHANGE_POSITION_COST"});
        tables["TBL/SIGameRuleTBL"] = rules;
        TeamInfoScene::SetUp();
        Connect();
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_CHANGE_POSITION,
                                 [] { return std::make_unique<TPUIGroup_ChangePositionPopup>(); });
    }
    TPUIGroup_ChangePositionPopup* OpenPopup(uint32_t aceTbl, uint32_t cash) {
        Account().m_AceCardUID = aceTbl;
        Account().m_Cash = cash;
        AddTeam();
        ui->AddUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION);
        auto* popup = dynamic_cast<TPUIGroup_ChangePositionPopup*>(ui->FindUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION));
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_TRUE(Until([&] { return !popup->IsLocked(); }));
        }
        return popup;
    }
    std::string PopupText() const { return ui->POPUP()->NoticeText(); }
};

TEST_F(ChangePositionPopupTest, OpensOnTheAcesPositionAndPricesAgainstTheCash) {
    // The ace 102 is a first baseman (main position 3): toggle Pos2, the list scrolled to 0.25.
    TPUIGroup_ChangePositionPopup* popup = OpenPopup(102, 100);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SELECTED_POSITION(), DEF_POSITION::ePDP_1STBASE);
    EXPECT_TRUE(popup->POSITION_TOGGLE(2)->isOn());
    EXPECT_FLOAT_EQ(popup->POSITION_SCROLL()->horizontalNormalizedPosition(), 0.25f);
    EXPECT_EQ(popup->PRICE_TEXT()->text(), "100");
    EXPECT_TRUE(popup->CHANGE_BUTTON()->interactable());  // cash equal to the price
    EXPECT_TRUE(popup->KIND_TOGGLE(0)->gameObject()->activeSelf());
    EXPECT_TRUE(popup->KIND_TOGGLE(1)->gameObject()->activeSelf());
    EXPECT_FALSE(popup->KIND_TOGGLE(2)->gameObject()->activeSelf());
    EXPECT_EQ(popup->CHANGE_STAT().m_StatList[0]->text(), "0");
    EXPECT_EQ(popup->COMPARE(0)->text(), "");
    EXPECT_EQ(TPUIGroup_ChangePositionPopup::ToggleIndex(DEF_POSITION::ePDP_PITCHER), 0);
    EXPECT_EQ(TPUIGroup_ChangePositionPopup::ToggleIndex(DEF_POSITION::ePDP_RFMAN), 8);
}

TEST_F(ChangePositionPopupTest, CashBelowThePriceDisablesTheButton) {
    TPUIGroup_ChangePositionPopup* popup = OpenPopup(102, 99);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->CHANGE_BUTTON()->interactable());
    EXPECT_EQ(popup->PRICE_TEXT()->color(), Color::red());
}

TEST_F(ChangePositionPopupTest, ChoicesCompareTheCandidateAndTheButtonAsksOrRefuses) {
    TPUIGroup_ChangePositionPopup* popup = OpenPopup(102, 500);
    ASSERT_NE(popup, nullptr);
    ui->OnClick(kChange);  // no kind chosen yet
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_EQ(PopupText(), "1101412");
    ui->POPUP()->ClosePopupCase();
    ui->OnValueChange(kType0, true);  // kind 0 of first base is the ace's own card
    ASSERT_NE(popup->CHANGE_CARD(), nullptr);
    EXPECT_EQ(popup->COMPARE(0)->text(), "━");
    ui->OnClick(kChange);
    EXPECT_EQ(PopupText(), "1101413");
    ui->POPUP()->ClosePopupCase();
    // Shortstop, kind 1: card 110, stronger (90 against 70).
    ui->OnValueChange(kPos0 + 5, true);
    EXPECT_EQ(popup->CHANGE_CARD(), nullptr);
    EXPECT_EQ(popup->CHANGE_STAT().m_StatList[3]->text(), "0");
    EXPECT_FLOAT_EQ(popup->CHANGE_STAT().m_Gauge[3]->fillAmount(), 0.0f);
    ui->OnValueChange(kType0 + 1, true);
    ASSERT_NE(popup->CHANGE_CARD(), nullptr);
    EXPECT_EQ(popup->CHANGE_CARD()->TBL_CARD_ID(), 110u);
    EXPECT_EQ(popup->CHANGE_CARD()->CUR_LEVEL(), popup->TARGET_CARD()->CUR_LEVEL());
    EXPECT_EQ(popup->COMPARE(0)->text(), "▲");
    EXPECT_EQ(popup->CHANGE_STAT().m_StatList[0]->text(), std::to_string(popup->CHANGE_CARD()->GetStat(NMPLAYER_STAT::E_POWER)));
    ui->OnValueChange(kPos0 + 5, false);  // switching off does nothing
    EXPECT_NE(popup->CHANGE_CARD(), nullptr);
    // Left field has no row: the kind toggles hide, the candidate stays.
    ui->OnValueChange(kPos0 + 6, true);
    EXPECT_FALSE(popup->KIND_TOGGLE(0)->gameObject()->activeSelf());
    EXPECT_NE(popup->CHANGE_CARD(), nullptr);
    ui->OnClick(kChange);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAMCARD_CHANGE_CONFIRM);
    EXPECT_EQ(PopupText(), "1100098");
    EXPECT_EQ(SentCount(4029), 0u);
}

TEST_F(ChangePositionPopupTest, ConfirmSendsTheRequestAndTheAnswerChangesTheAce) {
    TPUIGroup_ChangePositionPopup* popup = OpenPopup(102, 500);
    ASSERT_NE(popup, nullptr);
    ui->OnValueChange(kPos0 + 5, true);
    ui->OnValueChange(kType0 + 1, true);
    ui->OnClick(kChange);
    ui->POPUP()->ProcessPopupCase(static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK));  // OK gives the current group 838
    EXPECT_EQ(SentBody(4029), (Bytes{2, 0, 0, 0, 110, 0, 0, 0}));
    EXPECT_TRUE(popup->IsLocked());
    // An answer for another card: the failure popup, unlocked, nothing changed.
    Deliver(PACKET_TYPE::A_TEAMCARD_CHANGE, {0, 3, 0, 0, 0, 110, 0, 0, 0, 50, 0, 0, 0});
    EXPECT_FALSE(popup->IsLocked());
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_NETWORK_ERROR);
    EXPECT_EQ(Cards().GetPlayerCard(3u)->TBL_CARD_ID(), 103u);
    EXPECT_EQ(Account().m_Cash, 500u);
    ui->POPUP()->ClosePopupCase();
    // Again, answered: cash taken over, the ace is card 110 now, 176 closes the popup.
    ui->OnClick(kConfirm);
    Deliver(PACKET_TYPE::A_TEAMCARD_CHANGE, {0, 2, 0, 0, 0, 110, 0, 0, 0, 0x90, 1, 0, 0});
    EXPECT_EQ(Account().m_Cash, 400u);
    EXPECT_EQ(Cards().GetPlayerCard(2u)->TBL_CARD_ID(), 110u);
    EXPECT_EQ(Cards().GetPlayerCard(2u)->MainPosition(), DEF_POSITION::ePDP_SSMAN);
    EXPECT_EQ(Account().m_AceCardUID, 110u);
    ASSERT_TRUE(Until([&] { return ui->FindUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION) == nullptr; }));
}

TEST_F(ChangePositionPopupTest, FailedAndCutAnswersUnlockAndChangeNothing) {
    TPUIGroup_ChangePositionPopup* popup = OpenPopup(102, 500);
    ASSERT_NE(popup, nullptr);
    ui->OnValueChange(kPos0 + 5, true);
    ui->OnValueChange(kType0 + 1, true);
    for (const Bytes& body : {Bytes{4}, Bytes{0, 2, 0, 0, 0, 110}, Bytes{}}) {
        popup->OnClick(kConfirm);
        EXPECT_TRUE(popup->IsLocked());
        EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMCARD_CHANGE, body));
        EXPECT_FALSE(popup->IsLocked());
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_NETWORK_ERROR);
        EXPECT_EQ(Cards().GetPlayerCard(2u)->TBL_CARD_ID(), 102u);
        EXPECT_EQ(Account().m_Cash, 500u);
        EXPECT_EQ(Account().m_AceCardUID, 102u);
        ui->POPUP()->ClosePopupCase();
    }
    EXPECT_NE(ui->FindUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION), nullptr);
    EXPECT_FALSE(popup->OnProcessPacket(PACKET_TYPE::A_TEAMCARD_SWAP));
}

TEST_F(ChangePositionPopupTest, PitcherAceIsKeptOut) {
    TPUIGroup_ChangePositionPopup* popup = OpenPopup(201, 500);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TARGET_CARD(), nullptr);
    ui->OnValueChange(kPos0 + 5, true);
    ui->OnValueChange(kType0 + 1, true);
    EXPECT_EQ(popup->CHANGE_CARD(), nullptr);
    ui->OnClick(kChange);
    EXPECT_EQ(PopupText(), "1101412");
}

}  // namespace
}  // namespace ballpark::test
