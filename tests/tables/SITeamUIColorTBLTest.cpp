// The team UI colours: alpha before red, green and blue in both forms, types 1 to 10, the key as
// a byte.
#include <gtest/gtest.h>

#include <cstring>

#include "support/tables/TBLMemorySource.h"
#include "tables/SITeamUIColorTBL.h"
#include "tests/tables/RowTableForms.h"
#include "tables/TBLText.h"

namespace ballpark {
namespace {

// Type t has alpha t/10, red 0.1, green 0.2, blue 0.3 (team key given).
std::string UIColors(int key) {
    std::vector<std::string> f = {std::to_string(key)};
    for (int t = 1; t <= 10; ++t) {
        f.push_back(std::to_string(t) + "e-1");
        f.push_back("0.1");
        f.push_back("0.2");
        f.push_back("0.3");
    }
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

TEST(SITeamUIColorTBLTest, AlphaFirstInTheFilesAndTypesOneToTen) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const test::Bytes binary = test::ExpectBothForms<SITeamUIColorTBL>(
        files, {UIColors(1), UIColors(0)}, [](SITeamUIColorTBL& t) { return t.m_TeamUIColorListTBL; }, 161, 2);
    float alpha3 = 0;
    std::memcpy(&alpha3, &binary[7 + 1 + 2 * 16], 4);
    EXPECT_FLOAT_EQ(alpha3, 0.3f);

    SITeamUIColorTBL table;
    table.Initialize("TBL/Test");
    EXPECT_TRUE(table.GetTeamUIColor(0, 3).Equals(Color(0.1f, 0.2f, 0.3f, 0.3f)));    // key 1
    EXPECT_TRUE(table.GetTeamUIColor(0, 10).Equals(Color(0.1f, 0.2f, 0.3f, 1.0f)));
    EXPECT_TRUE(table.GetTeamUIColor(255, 1).Equals(Color(0.1f, 0.2f, 0.3f, 0.1f)));  // key 0
    for (int type : {0, 11}) EXPECT_TRUE(table.GetTeamUIColor(0, static_cast<std::uint8_t>(type)).Equals(Color(0, 0, 0, 0))) << type;
    EXPECT_TRUE(table.GetTeamUIColor(5, 3).Equals(Color(0, 0, 0, 0)));

    TEAMUI_COLOR_TYPE fresh;
    fresh.init();
    EXPECT_EQ(fresh.m_AValue[9], 1.0f);
    EXPECT_EQ(fresh.m_RValue[0], 1.0f);
}

}  // namespace
}  // namespace ballpark
