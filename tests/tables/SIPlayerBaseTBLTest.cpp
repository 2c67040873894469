// The world player rows: the 26-field text row with the card kind counted from 1, the binary row
// holding it from 0, the random pick, the other-team list and the player cards of team 1.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tests/tables/RowTableForms.h"
#include "tables/TBLText.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/SIPlayerBaseTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// A player row: id, name, team, main position, kind as the file writes it (1 = F grade).
std::string Player(std::uint32_t id, const std::string& name, int team, int position, int kind = 3) {
    std::vector<std::string> f = {std::to_string(id), name, "1998", std::to_string(team), "7",
                                  std::to_string(position), position == 1 ? "10" : "-1", "2", "4",
                                  std::to_string(kind)};
    for (int s = 0; s < 12; ++s) f.push_back(std::to_string(60 + s));
    for (const char* uid : {"501", "502", "503", "504"}) f.push_back(uid);
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

class SIPlayerBaseTBLTest : public testing::Test {
protected:
    std::unique_ptr<SIPlayerBaseTBL> Load(const std::vector<std::string>& rows) {
        files.Text("TBL/P", rows);
        auto table = std::make_unique<SIPlayerBaseTBL>();
        table->Initialize("TBL/P");
        return table;
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
};

TEST_F(SIPlayerBaseTBLTest, TextKindCountsFromOneAndTheBinaryRowHoldsItFromZero) {
    const std::vector<std::string> rows = {Player(100, "Kim", 1, 2, 1), Player(200, "Lee", 2, 1, 7) + "ㆍextra"};
    const test::Bytes binary =
        test::ExpectBothForms<SIPlayerBaseTBL>(files, rows, [](SIPlayerBaseTBL& t) { return t.m_PlayerBaseTBL; });
    auto table = Load(rows);
    const SI_PLAYER_BASE_INFO* row = nullptr;
    ASSERT_TRUE(table->FindFromTBL(200, row));
    EXPECT_EQ(row->m_Name, "Lee");
    EXPECT_EQ(row->m_Year, 1998);
    EXPECT_EQ(row->m_TeamNo, 2);
    EXPECT_EQ(row->m_BackNo, 7);
    EXPECT_EQ(row->m_MainPosition, DEF_POSITION::ePDP_PITCHER);
    EXPECT_EQ(row->m_SubPosition, PLAYER_SUB_POSITION::ePSP_SPITCHER);
    EXPECT_EQ(row->m_Hand, PLAYER_HAND::ePH_LTRH);
    EXPECT_EQ(row->m_PitcherHand, PITCHER_HAND::ePH_LP_SIDE);
    EXPECT_EQ(row->m_MaxKind, PLAYERCARD_KIND::E_S_GRADE);
    EXPECT_EQ(row->m_BaseStat[11], 71);
    EXPECT_EQ(row->m_ReportPitcherUID, 504u);
    ASSERT_TRUE(table->FindFromTBL(100, row));
    EXPECT_EQ(row->m_MaxKind, PLAYERCARD_KIND::E_F_GRADE);

    // The first row byte for byte: 93 + n bytes, the kind in memory form (0).
    const test::Bytes first = test::BinaryImage([](engine::BinaryWriter& w) {
        w.WriteUInt32(100);
        w.WriteString("Kim", engine::Encoding::Unicode);
        w.WriteUInt16(1998);
        w.WriteUInt16(1);
        w.WriteByte(7);
        for (std::int32_t v : {2, -1, 2, 4, 0}) w.WriteInt32(v);
        for (int s = 0; s < 12; ++s) w.WriteInt32(60 + s);
        for (std::uint32_t uid : {501u, 502u, 503u, 504u}) w.WriteUInt32(uid);
    });
    ASSERT_EQ(first.size(), 7u + 93u + 7u);
    EXPECT_EQ(test::Bytes(binary.begin(), binary.begin() + static_cast<long>(first.size())), first);
}

TEST_F(SIPlayerBaseTBLTest, BrokenRowsAreLoadErrors) {
    std::string shortRow = Player(1, "A", 1, 2);
    shortRow.erase(shortRow.rfind(TBL_FIELD_SEPARATOR));
    const std::vector<std::vector<std::string>> cases = {
        {shortRow},                                   // 25 fields
        {Player(1, "A", 70000, 2)},                   // team does not fit uint16
        {Player(1, "A", 1, 2, -2147483647 - 1)},      // kind - 1 does not fit
        {Player(1, "A", 1, 2), Player(1, "B", 1, 2)}, // repeated id
        {"", Player(1, "A", 1, 2)},                   // blank line
    };
    for (const auto& rows : cases) {
        SCOPED_TRACE(rows[0]);
        EXPECT_THROW(Load(rows), TBLLoadError);
    }
}

TEST_F(SIPlayerBaseTBLTest, RandomPlayerReachesEveryRowAndIsFreshWhenEmpty) {
    auto empty = Load({});
    const SI_PLAYER_BASE_INFO fresh = empty->GetRandomPlayer();
    EXPECT_EQ(fresh.m_Year, 1900);
    EXPECT_EQ(fresh.m_MainPosition, DEF_POSITION::ePDP_CATCHER);
    EXPECT_EQ(fresh.m_SubPosition, PLAYER_SUB_POSITION::ePSP_NONE);
    EXPECT_EQ(fresh.m_BaseStat, (std::array<std::int32_t, 12>{}));

    auto table = Load({Player(1, "A", 1, 2), Player(2, "B", 1, 3), Player(3, "C", 1, 4)});
    Random::InitState(11);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(table->GetRandomPlayer().m_UID);
    EXPECT_EQ(seen, (std::set<std::uint32_t>{1, 2, 3}));
}

TEST_F(SIPlayerBaseTBLTest, PlayerListHoldsTheOtherTeamsInLoadOrder) {
    auto table = Load({Player(5, "A", 3, 2), Player(4, "B", 1, 3), Player(3, "C", 2, 4), Player(2, "D", 1, 5)});
    std::vector<const SI_PLAYER_BASE_INFO*> list = {nullptr};
    table->FindPlayerList(1, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_UID, 5u);
    EXPECT_EQ(list[1]->m_UID, 3u);
    const SI_PLAYER_BASE_INFO* row = &*list[0];
    EXPECT_FALSE(table->FindFromTBL(99, row));
    EXPECT_EQ(row, nullptr);
}

// ---- the player cards of team 1 ----

class TeamPlayerListTest : public SIPlayerBaseTBLTest {
protected:
    // Names of country type 2 (N0 to N3) and 3 (Y0 to Y7) in the Korean file.
    void LoadNames() {
        std::vector<std::string> kr;
        for (int i = 0; i < 4; ++i) kr.push_back(TBLTestRow({std::to_string(100 + i), "2", "1", "N" + std::to_string(i), "BN" + std::to_string(i)}));
        for (int i = 0; i < 8; ++i) kr.push_back(TBLTestRow({std::to_string(200 + i), "3", "1", "Y" + std::to_string(i), "BY" + std::to_string(i)}));
        files.Text("TBL/N_KR", kr);
        for (const char* suffix : {"_JP", "_EN", "_CN"}) files.Text(std::string("TBL/N") + suffix, {});
        names = std::make_unique<SIGlobalNameTBL>();
        names->Initialize("TBL/N");
    }
    // Team 1: pitchers 901 and 902 around eleven batters 1 to 11 (positions 2 to 9, then 2, 3, 4),
    // with a player of team 2 between them.
    std::unique_ptr<SIPlayerBaseTBL> LoadTeam() {
        std::vector<std::string> rows = {Player(901, "P1", 1, 1)};
        for (int b = 1; b <= 11; ++b) {
            rows.push_back(Player(static_cast<std::uint32_t>(b), "B" + std::to_string(b), 1, 2 + (b - 1) % 8));
            if (b == 3) rows.push_back(Player(800, "Other", 2, 5));
        }
        rows.push_back(Player(902, "P2", 1, 1));
        return Load(rows);
    }
    std::unique_ptr<SIGlobalNameTBL> names;
};

TEST_F(TeamPlayerListTest, PitchersFirstThenNineBattersTheSixthAsDesignatedHitter) {
    LoadNames();
    auto table = LoadTeam();
    const auto cards = table->GetTeamPlayerList(3, 0, 0, 0);  // Spanish: no looks
    ASSERT_EQ(cards.size(), 11u);
    const std::vector<DEF_POSITION> expected = {
        DEF_POSITION::ePDP_PITCHER,  DEF_POSITION::ePDP_PITCHER, DEF_POSITION::ePDP_CATCHER,
        DEF_POSITION::ePDP_1STBASE,  DEF_POSITION::ePDP_2STBASE, DEF_POSITION::ePDP_3STBASE,
        DEF_POSITION::ePDP_SSMAN,    DEF_POSITION::ePDP_DH,      DEF_POSITION::ePDP_CFMAN,
        DEF_POSITION::ePDP_RFMAN,    DEF_POSITION::ePDP_CATCHER};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->DEFENSE_POSITION(), expected[i]);
        EXPECT_EQ(cards[i]->BATTING_ORDER(), static_cast<std::int32_t>(i < 2 ? i : i - 2));
        EXPECT_EQ(cards[i]->TODAY_CONDITION_TYPE(), PLAYER_CONDITION_TYPE::E_NORMAL);
        EXPECT_EQ(cards[i]->COSTUME_INFO()->m_BackNo, 0);
    }
}

TEST_F(TeamPlayerListTest, JapaneseSkinGroupsNamesAndBackNumbers) {
    LoadNames();
    auto table = LoadTeam();
    Random::InitState(5);
    const auto cards = table->GetTeamPlayerList(2, 5, 1, 2);  // yellow 5, white 1, black 2
    ASSERT_EQ(cards.size(), 11u);
    std::set<std::string> mixed, yellow;
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const PlayerCostumeData& look = *cards[i]->COSTUME_INFO();
        EXPECT_EQ(look.m_BackNo, i + 1);
        EXPECT_EQ(look.m_SkinType, i < 2 ? CS_SKIN_TYPE::E_BLACK : i == 2 ? CS_SKIN_TYPE::E_WHITE : CS_SKIN_TYPE::E_YELLOW);
        EXPECT_EQ(look.m_BackName, "B" + look.m_PlayerName);
        ASSERT_FALSE(look.m_PlayerName.empty());
        (i < 3 ? mixed : yellow).insert(look.m_PlayerName);
        EXPECT_EQ(look.m_PlayerName[0], i < 3 ? 'N' : 'Y');  // country type 2, then 3
    }
    EXPECT_EQ(mixed.size(), 3u);  // no name twice within a group
    EXPECT_EQ(yellow.size(), 5u);
    for (std::size_t i = 8; i < cards.size(); ++i) EXPECT_EQ(cards[i]->COSTUME_INFO()->m_BackNo, 0) << i;
}

TEST_F(TeamPlayerListTest, CountsBeyondTheCardsOrTheNamesGiveNoMoreLooks) {
    LoadNames();
    auto table = Load({Player(1, "A", 1, 2), Player(2, "B", 1, 1), Player(3, "C", 1, 3)});
    Random::InitState(9);
    // Korean: the yellow group asks country type 1, which has no names: no looks at all.
    auto cards = table->GetTeamPlayerList(0, 50, 0, 0);
    for (const auto& card : cards) EXPECT_EQ(card->COSTUME_INFO()->m_BackNo, 0);
    // Black and white ask country type 2 (four names) for far more cards than there are.
    cards = table->GetTeamPlayerList(1, 0, 300, 1000);
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->COSTUME_INFO()->m_BackNo, i + 1);
        EXPECT_EQ(cards[i]->COSTUME_INFO()->m_SkinType, CS_SKIN_TYPE::E_BLACK);
    }
}

}  // namespace
}  // namespace ballpark
