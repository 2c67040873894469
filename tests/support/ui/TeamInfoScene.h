/*
 * Builds a team screen over data that a test knows to the last number. SetUp writes table rows
 * into the inherited tables, lets the base scene start, and then adds the account, the screen's
 * class and two uniform items. AddCard and AddTeam put cards into the shared card manager under
 * the account's team key, and Open makes the screen and steps frames until it is ready. The other
 * helpers reach the account, the cards and the rotation through the same globals, or look up
 * objects below the screen's root, which needs Open first.
 */
#pragma once
// The team screen against the loopback server double: the UI manager scene with small card tables
// (batters 101-112 by main position, pitchers 201-205), an upgrade table (one card and 200 gold a
// level at grade 1, level 4 the top), a few texts with "{0}", a signed-in account with 1000 gold,
// and the cards a test adds. Open() makes the screen current on a page and runs it until its
// opening fade has unlocked it (or, for a tutorial user, has ended).
//
//     class MyTest : public test::TeamInfoScene {};
//     AddCard(1, 105, SLOT::ePCT_START_BATTER, 6, 0);   // a shortstop at short, batting first
//     Open(1);
//     screen->OnClick(406, 0);
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCardManager.h"
#include "engine/ui/RectTransform.h"
#include "data/LeagueManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "support/ui/LoopbackUIScene.h"
#include "tables/SIItemTBL.h"
#include "ui/team/TPUIGroup_TeamInfo.h"

namespace ballpark::test {

class TeamInfoScene : public LoopbackUIScene {
protected:
    using SLOT = PLAYERCARD_SLOT_TYPE;
    using Page = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;
    // Both the account and the cards from AddCard carry this key, so the cards belong to the
    // signed-in team.
    static constexpr uint32_t kTeamKey = 500;
    static constexpr uint32_t kHomeUniform = 50010001, kOtherUniform = 50010002;

    // The rows go in before the base SetUp and everything that uses ui comes after it, because ui
    // is null until the base has run.
    void SetUp() override {
        // Batters: id, main position, the five batter stats alike.
        const std::vector<std::pair<uint32_t, int>> batters = {{101, 2}, {102, 3}, {103, 4}, {104, 5}, {105, 6}, {106, 3},
                                                               {107, 7}, {108, 8}, {109, 9}, {110, 6}, {111, 2}, {112, 8}};
        std::vector<std::string> base, look, style;
        for (auto [id, main] : batters) {
            const int stat = id >= 110 ? 90 : 70;  // the inventory batters are the stronger ones
            base.push_back(TableRow({std::to_string(id), "B" + std::to_string(id), "1", "1", std::to_string(main),
                                     std::to_string(stat), std::to_string(stat), std::to_string(stat), std::to_string(stat),
                                     std::to_string(stat), "0", "0", "0", "0", "7", "0", "0"}));
        }
        // Pitcher rows have the batters' 17 columns, but leave the five batter stats at 0 and fill
        // the three after them. The first rises by 5 a card, from 65 for 201 to 85 for 205.
        for (uint32_t id = 201; id <= 205; ++id) {
            base.push_back(TableRow({std::to_string(id), "P" + std::to_string(id), "1", "1", "1", "0", "0", "0", "0", "0",
                                     std::to_string(60 + (id - 200) * 5), "60", "60", "0", "7", "0", "0"}));
            std::vector<std::string> s = {std::to_string(id)};
            // Eight pairs of a pitch id and its value, of which three are filled: 201 gets 61, 62
            // and 63, 205 gets 65, 66 and 67, and the other five pairs are 0.
            for (int slot = 0; slot < 8; ++slot) {
                s.push_back(slot < 3 ? std::to_string(1010001 + slot) : "0");
                s.push_back(slot < 3 ? std::to_string(60 + slot + (id - 200)) : "0");
            }
            style.push_back(TableRow(s));
        }
        for (auto [id, main] : batters) look.push_back(LookRow(id));
        for (uint32_t id = 201; id <= 205; ++id) look.push_back(LookRow(id));
        tables["TBL/NMPlayerBaseTBL"] = base;
        tables["TBL/NMPlayerLookTBL"] = look;
        tables["TBL/NMPitchingStyleTBL"] = style;
        std::vector<std::string> weights;
        for (int position = 0; position <= 9; ++position)
            weights.push_back(TableRow({std::to_string(position), "1", "1", "1", "1", "1", "5"}));
        tables["TBL/NMPositionValueTBL"] = weights;
        std::vector<std::string> upgrade;
        // Each row is a level followed by five pairs of card count and gold, one pair a grade. No
        // row exists for level 4, which makes it the top, and the three steps at grade 1 cost 600
        // of the account's 1000 gold.
        for (int level = 1; level <= 3; ++level)
            upgrade.push_back(TableRow({std::to_string(level), "1", "200", "1", "400", "1", "600", "1", "800", "1", "1000"}));
        tables["TBL/NMPlayerUpgradeTBL"] = upgrade;
        tables["TBL/NMStringTBL"] = {Text(1101398, "error {0}"), Text(1101397, "level-up {0}"), Text(1101395, "equip {0}"),
                                     Text(1101339, "penalty {0}%")};
        LoopbackUIScene::SetUp();
        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_TeamDBKey = kTeamKey;
        account->ACCOUNT_INFO().m_Point = 1000;
        TINFO::ACCOUNT(std::move(account));
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_TEAM_INFO, [] { return std::make_unique<TPUIGroup_TeamInfo>(); });
        SI_ITEM uniform;
        uniform.m_UID = kHomeUniform;
        uniform.m_Grade = 1;
        uniform.m_Type = ITEM_TYPE::E_EQUIPTEAM;
        uniform.m_EquipType = EQUIP_ITEM_TYPE::E_BODY;
        SIItemTBL::m_ItemList().Add(kHomeUniform, uniform);
        uniform.m_UID = kOtherUniform;
        SIItemTBL::m_ItemList().Add(kOtherUniform, uniform);
    }

    // The same text fills all six columns after the id, so a test does not depend on which one is
    // read.
    static std::string Text(uint32_t id, const std::string& text) {
        return TableRow({std::to_string(id), text, text, text, text, text, text});
    }
    static std::string LookRow(uint32_t id) {
        return TableRow({std::to_string(id), "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3", "4", "5"});
    }

    // The numbers are narrowed to the widths of the card info, so position, order and level must
    // fit in 8 bits. For a rotation pitcher, AddTeam passes the rotation place as the order.
    static PlayerCard* AddCard(uint32_t uid, uint32_t tbl, SLOT type, int position, int order = 0, int level = 1,
                               uint16_t count = 1, uint8_t rest = 0) {
        MAKE_PLAYERCARD_INFO info;
        info.m_CardUID = uid;
        info.m_TblCardID = tbl;
        info.m_TeamDBKey = kTeamKey;
        info.m_CardType = static_cast<uint8_t>(static_cast<int>(type));
        info.m_DefPosition = static_cast<uint8_t>(position);
        info.m_BattingOrder = static_cast<uint8_t>(order);
        info.m_Level = static_cast<uint8_t>(level);
        info.m_CardCount = count;
        info.m_RestCount = rest;
        return R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(info);
    }
    // Nine starters (C 101 ... RF 109 at their main places, 106 a first baseman as designated
    // hitter), three rotation pitchers (201-203) and the inventory batters 110 (SS), 111 (C).
    void AddTeam() {
        // The index is the batting order, counted from 0: 101 has order 0 and 106, at position 0,
        // has order 5. Uids run from 1 to 9 here, 10 to 12 for the pitchers and 13 and 14 for the
        // inventory, so a card added beside this team needs 15 or more.
        const std::vector<std::pair<uint32_t, int>> starters = {{101, 2}, {102, 3}, {103, 4}, {104, 5}, {105, 6},
                                                                {106, 0}, {107, 7}, {108, 8}, {109, 9}};
        uint32_t uid = 1;
        for (size_t i = 0; i < starters.size(); ++i)
            AddCard(uid++, starters[i].first, SLOT::ePCT_START_BATTER, starters[i].second, static_cast<int>(i));
        for (int i = 0; i < 3; ++i) AddCard(uid++, 201 + static_cast<uint32_t>(i), SLOT::ePCT_START_PITCHER, 1, i);
        AddCard(uid++, 110, SLOT::ePCT_INVEN, 0);
        AddCard(uid++, 111, SLOT::ePCT_INVEN, 0);
    }

    void Open(int page) {
        // The page is set before the group is made, so that it is already there when the screen
        // opens.
        ui->PREV_UI_PAGE(static_cast<uint8_t>(page));
        ui->AddUIGroup(TPUI_GROUP::eTG_TEAM_INFO);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_TEAM_INFO);
        screen = dynamic_cast<TPUIGroup_TeamInfo*>(ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO));
        // A failed ASSERT leaves only Open, not the test that called it, and screen may then be
        // null.
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(Until([&] { return screen->CUI_EVENT() == UI_EVENT::eUE_UI_INITIALIZE_END; }));
    }

    static SD_GAME_ACCOUNT_INFO& Account() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
    static PlayerCardManager& Cards() { return *R27_GLOBAL::PLAYERCARD_MANAGER(); }
    static void Rotation(uint8_t slot) { R27_GLOBAL::LEAGUE_MANAGER()->PITCHER_ROT(slot); }
    // False for a hidden object, for one below a hidden parent and also for a path that does not
    // exist, so a misspelt path passes a check that something is hidden.
    bool ShownAt(const std::string& path) const {
        Transform* t = screen->ROOT()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    float StripX() const {
        return screen->ROOT()->Find("ContentsGroup")->gameObject()->GetComponent<RectTransform>()->anchoredPosition().x;
    }

    // Null until Open; the UI manager holds the screen, and this only points at it.
    TPUIGroup_TeamInfo* screen = nullptr;
};

}  // namespace ballpark::test
