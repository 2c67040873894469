// Nationalities: the random country code by device language, flags with the "world" fallback, 16-bit
// codes, first row on duplicates, and picks that reach every row.
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Application.h"
#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/NMCountryTBL.h"

namespace ballpark {
namespace {

// Loads three nationality rows, two of them with code 840, and checks the static lookups and
// random picks over them. The row list is class-wide, so loading any NMCountryTBL object changes
// what the static calls see. Random picks depend on the seed set in SetUp and on the device
// language, which TearDown resets.
class NMCountryTBLTest : public testing::Test {
protected:
    void SetUp() override {
        files.Text("TBL/C", {TBLTestRow({"840", "USA", "United States", "flag_us"}),
                             TBLTestRow({"124", "CAN", "Canada", "flag_ca"}),
                             TBLTestRow({"840", "USA", "Duplicate", "flag_dup"})});
        ASSERT_TRUE(table.Initialize("TBL/C"));
        // A fixed seed gives the same picks on every run, so the checks on sets of picks cannot
        // fail now and then.
        Random::InitState(4);
    }
    // The language is static state and would otherwise carry over into later tests.
    void TearDown() override { engine::Application::systemLanguageCode(""); }

    TBLMemorySource files;
    // `files` is declared first because `use` is built from it; members are destroyed in reverse
    // order, so the source outlives its user.
    ScopedTBLSource use{files};
    NMCountryTBL table;
};

TEST_F(NMCountryTBLTest, RandomCountryCodeByDeviceLanguage) {
    struct Case {
        const char* locale;
        std::uint16_t code;
    };
    // These three never look at the table (none of their codes is in it).
    for (const Case& c : {Case{"ko_KR", 410}, Case{"ja_JP", 392}, Case{"zh_CN", 158}}) {
        engine::Application::systemLanguageCode(c.locale);
        EXPECT_EQ(NMCountryTBL::GetRandomCountryCode(), c.code) << c.locale;
    }
    // French has no fixed code, so the code now comes from a random row.
    engine::Application::systemLanguageCode("fr_FR");
    std::set<std::uint16_t> codes;
    for (int i = 0; i < 100; ++i) codes.insert(NMCountryTBL::GetRandomCountryCode());
    // Three rows give only two different codes, as 840 occurs twice.
    EXPECT_EQ(codes, (std::set<std::uint16_t>{840, 124}));

    files.Text("TBL/C", {});
    NMCountryTBL empty;
    // Loading this second object empties the shared list, although `table` still exists.
    ASSERT_TRUE(empty.Initialize("TBL/C"));
    EXPECT_EQ(NMCountryTBL::GetRandomCountryCode(), 0);
    EXPECT_EQ(NMCountryTBL::GetRandomNation(), nullptr);
}

TEST_F(NMCountryTBLTest, LookupsByCodeAndPosition) {
    EXPECT_EQ(NMCountryTBL::GetCountryCount(), 3);
    EXPECT_EQ(NMCountryTBL::GetCountryInfo(840)->m_IsoFullName, "United States");  // the first of two
    EXPECT_EQ(NMCountryTBL::GetFlagFilename(124), "flag_ca");
    EXPECT_EQ(NMCountryTBL::GetFlagFilename(1), "world");
    // 65536 + 124 = 65660 would become 124 if cut to 16 bits and would wrongly find Canada's flag.
    EXPECT_EQ(NMCountryTBL::GetFlagFilename(65536 + 124), "world");  // codes are 16 bits
    EXPECT_EQ(NMCountryTBL::GetCountryInfo(65536 + 840), nullptr);
    EXPECT_EQ(NMCountryTBL::GetCountryInfoByIndex(2)->m_FileName, "flag_dup");
    EXPECT_EQ(NMCountryTBL::GetCountryInfoByIndex(3), nullptr);
    EXPECT_EQ(NMCountryTBL::GetCountryInfoByIndex(-1), nullptr);
    EXPECT_EQ(&NMCountryTBL::GetCountryDataList(), &NMCountryTBL::m_CountryTBL());

    // Row addresses are collected, not codes, so the two rows with 840 count separately and all
    // three must turn up.
    std::set<const NM_COUNTRY_DATA*> picked;
    for (int i = 0; i < 100; ++i) picked.insert(NMCountryTBL::GetRandomNation());
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(NMCountryTBLTest, BothForms) {
    const auto bytes = TBLSavedBytes(table);
    files.Put("TBL_BIN/C", bytes);
    // This must be a copy: LoadDataBin refills the same static list, and a reference would compare
    // the list with itself.
    const auto before = NMCountryTBL::m_CountryTBL();
    NMCountryTBL bin;
    bin.LoadDataBin("TBL_BIN/C");
    EXPECT_EQ(NMCountryTBL::m_CountryTBL(), before);
    EXPECT_EQ(bytes[7], 0x48);  // 840 = 0x0348, two bytes
    EXPECT_EQ(bytes[8], 0x03);
    EXPECT_EQ(bytes[9], 6);     // "USA": 6 bytes of UTF-16
}

}  // namespace
}  // namespace ballpark
