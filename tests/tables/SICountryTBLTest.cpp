// Countries of generated teams: the random pick only among countries that join the league, and the
// lookups by code and position.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SICountryTBL.h"

namespace ballpark {
namespace {

// The third field is the first three letters of the name, "Kor" for "Korea".
std::string Country(int code, const std::string& name, int join, int language) {
    return TBLTestRow({std::to_string(code), name, name.substr(0, 3), std::to_string(join), std::to_string(language)});
}

TEST(SICountryTBLTest, RandomNationOnlyAmongJoinedCountries) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Only rows 0, 3 and 4 have join value 1; the 0 and the 2 must both be left out. Code 410
    // occurs twice and both rows stay loaded.
    files.Text("TBL/C", {Country(410, "Korea", 1, 0), Country(392, "Japan", 0, 2), Country(840, "America", 2, 1),
                         Country(124, "Canada", 1, 1), Country(410, "Again", 1, 0)});
    SICountryTBL table;
    ASSERT_TRUE(table.Initialize("TBL/C"));
    // A fixed seed makes the 200 draws the same on every run.
    Random::InitState(8);
    std::set<const SI_COUNTRY_INFO*> picked;
    for (int i = 0; i < 200; ++i) {
        const SI_COUNTRY_INFO* country = SICountryTBL::GetRandomNation();
        ASSERT_NE(country, nullptr);
        EXPECT_EQ(country->m_JoinLeague, 1);
        // Pointers are collected instead of codes, so the two rows with code 410 count separately.
        picked.insert(country);
    }
    EXPECT_EQ(picked.size(), 3u);  // the last row included

    EXPECT_EQ(SICountryTBL::GetCountryCount(), 5);
    // With a repeated code the lookup returns the earlier row; "Again" is reachable by position 4.
    EXPECT_EQ(SICountryTBL::GetCountryInfo(410)->m_Name, "Korea");
    EXPECT_EQ(SICountryTBL::GetCountryInfo(392)->m_language, 2);
    // 65946 cut to 16 bits would be 410 and find Korea, so the lookup must compare the full
    // number.
    EXPECT_EQ(SICountryTBL::GetCountryInfo(65536 + 410), nullptr);
    EXPECT_EQ(SICountryTBL::GetCountryInfoByIndex(4)->m_Name, "Again");
    EXPECT_EQ(SICountryTBL::GetCountryInfoByIndex(5), nullptr);

    const auto bytes = TBLSavedBytes(table);
    files.Put("TBL_BIN/C", bytes);
    const auto before = SICountryTBL::m_CountryTBL();
    SICountryTBL bin;
    bin.LoadDataBin("TBL_BIN/C");
    EXPECT_EQ(SICountryTBL::m_CountryTBL(), before);

    // With join values 0 and 2 only, there is no candidate, and the pick must return null.
    files.Text("TBL/C", {Country(392, "Japan", 0, 2), Country(840, "America", 2, 1)});
    SICountryTBL none;
    ASSERT_TRUE(none.Initialize("TBL/C"));
    EXPECT_EQ(SICountryTBL::GetRandomNation(), nullptr);
}

}  // namespace
}  // namespace ballpark
