// Random player looks: one look of a skin and a country's squad, drawn from the name, country and
// costume tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/GameUtilLook.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/SICountryTBL.h"
#include "tables/SIGlobalNameTBL.h"

namespace ballpark::test {
namespace {

class RandomLookTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        Random::InitState(77);
        std::vector<std::string> names;
        // Country types 1 (joined) and 2 and 3 (first names alone) in the Korean and English files.
        for (int n = 1; n <= 12; ++n) {
            names.push_back(TableRow({std::to_string(11000 + n), "1", "1", "F" + std::to_string(n), "FB" + std::to_string(n)}));
            names.push_back(TableRow({std::to_string(12000 + n), "1", "2", "S" + std::to_string(n), ""}));
            names.push_back(TableRow({std::to_string(21000 + n), "2", "1", "E" + std::to_string(n), "EB" + std::to_string(n)}));
            names.push_back(TableRow({std::to_string(31000 + n), "3", "1", "J" + std::to_string(n), "JB" + std::to_string(n)}));
        }
        files.Text("TBL/N_KR", names);
        files.Text("TBL/N_EN", names);
        files.Text("TBL/N_JP", {});
        files.Text("TBL/N_CN", {});
        ASSERT_TRUE(nameTable.Initialize("TBL/N"));
        files.Text("TBL/C", {TableRow({"840", "USA", "USA", "1", "1"}), TableRow({"392", "Japan", "JPN", "1", "2"}),
                             TableRow({"410", "Korea", "KOR", "1", "0"}), TableRow({"156", "China", "CHN", "1", "4"})});
        ASSERT_TRUE(countries.Initialize("TBL/C"));
        files.Text("TBL/L", {TableRow({"1", "1", "0", "101", "0"}), TableRow({"2", "1", "0", "102", "0"}), TableRow({"3", "1", "0", "103", "0"}),
                             TableRow({"21", "2", "201", "0", "0"}), TableRow({"31", "3", "301", "0", "0"}), TableRow({"41", "4", "401", "0", "0"}),
                             TableRow({"51", "5", "0", "0", "0"}), TableRow({"52", "5", "502", "0", "0"}), TableRow({"61", "6", "601", "0", "0"})});
        ASSERT_TRUE(looks.Initialize("TBL/L"));
    }
    SIGlobalNameTBL nameTable;
    SICountryTBL countries;
    SICostumeItemTBL looks;
};

TEST_F(RandomLookTest, OneRandomLook) {
    std::set<int> backNumbers;
    for (int i = 0; i < 2000; ++i) {
        const PlayerCostumeData look = GameUtilLook::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE::E_EN, CS_SKIN_TYPE::E_BLACK);
        ASSERT_EQ(look.m_PlayerName.substr(0, 1), "E");  // English file, country type 2: first names alone
        EXPECT_EQ(look.m_BackName, "EB" + look.m_PlayerName.substr(1));
        EXPECT_EQ(look.Inventory(COSTUME_INVENTORY::eCI_SKIN), 2u);  // the second skin
        EXPECT_EQ(look.Inventory(COSTUME_INVENTORY::eCI_FACE), 31u);
        EXPECT_TRUE(look.Inventory(COSTUME_INVENTORY::eCI_BEARD) == 51u || look.Inventory(COSTUME_INVENTORY::eCI_BEARD) == 52u);
        backNumbers.insert(look.m_BackNo);
    }
    EXPECT_EQ(*backNumbers.begin(), 0);
    EXPECT_EQ(*backNumbers.rbegin(), 98);

    // No names of the country type: the look has no name but is made.
    const PlayerCostumeData unnamed = GameUtilLook::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE::E_JP, CS_SKIN_TYPE::E_WHITE);
    EXPECT_EQ(unnamed.m_PlayerName, "");
    EXPECT_EQ(unnamed.Inventory(COSTUME_INVENTORY::eCI_SKIN), 3u);
}

TEST_F(RandomLookTest, SquadOfACountry) {
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
    std::vector<PlayerCostumeData> squad;
    GameUtilLook::SetRandomCostumeDataNew(squad, 840);  // English: 10 of type 1, then one black and one white of type 2
    ASSERT_EQ(squad.size(), 12u);
    for (std::size_t i = 0; i < squad.size(); ++i) {
        EXPECT_EQ(squad[i].m_BackNo, i + 1);
        const char first = i < 10 ? 'F' : 'E';
        EXPECT_EQ(squad[i].m_PlayerName[0], first) << i;
    }
    EXPECT_EQ(squad[0].m_SkinType, CS_SKIN_TYPE::E_YELLOW);
    EXPECT_EQ(squad[10].m_SkinType, CS_SKIN_TYPE::E_BLACK);
    EXPECT_EQ(squad[11].m_SkinType, CS_SKIN_TYPE::E_WHITE);
    std::set<std::string> joined;
    for (std::size_t i = 0; i < 10; ++i) joined.insert(squad[i].m_PlayerName);
    EXPECT_EQ(joined.size(), 10u);  // distinct names within one draw

    // The code is taken as 16 bits; countries with Korean or the first Chinese language add nothing.
    std::vector<PlayerCostumeData> more;
    GameUtilLook::SetRandomCostumeDataNew(more, 65536 + 840);
    EXPECT_EQ(more.size(), 12u);
    for (std::uint32_t code : {410u, 156u, 1u}) {
        std::vector<PlayerCostumeData> none;
        GameUtilLook::SetRandomCostumeDataNew(none, code);
        EXPECT_TRUE(none.empty()) << code;
    }
    // Japanese: 1 of type 1, ten of type 2 (five black, five white), 1 of type 3.
    std::vector<PlayerCostumeData> japan;
    GameUtilLook::SetRandomCostumeDataNew(japan, 392);
    ASSERT_EQ(japan.size(), 12u);
    EXPECT_EQ(std::count_if(japan.begin(), japan.end(), [](const auto& l) { return l.m_SkinType == CS_SKIN_TYPE::E_BLACK; }), 5);
    EXPECT_EQ(japan.back().m_PlayerName[0], 'J');
    EXPECT_EQ(japan.back().m_BackNo, 12);

    // A name pool smaller than the counts gives fewer looks, and ends.
    files.Text("TBL/N_EN", {TableRow({"11001", "1", "1", "F", ""}), TableRow({"12001", "1", "2", "S", ""})});
    SIGlobalNameTBL small;
    ASSERT_TRUE(small.Initialize("TBL/N"));
    std::vector<PlayerCostumeData> few;
    GameUtilLook::SetRandomCostumeDataNew(few, 840);
    EXPECT_EQ(few.size(), 1u);
}

}  // namespace
}  // namespace ballpark::test
