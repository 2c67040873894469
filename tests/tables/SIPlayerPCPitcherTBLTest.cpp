// The pitch repertoire of the world pitchers: 44-byte rows, the value of a held pitch, pitch types.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerPCPitcherTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLText.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Slots interleaved as pitch, value.
std::string Repertoire(std::uint32_t id, std::initializer_list<std::pair<int, int>> slots) {
    std::string row = std::to_string(id);
    for (const auto& [pitch, value] : slots)
        row += std::string(TBL_FIELD_SEPARATOR) + std::to_string(pitch) + std::string(TBL_FIELD_SEPARATOR) + std::to_string(value);
    return row;
}

TEST(SIPlayerPCPitcherTBLTest, BothFormsAndThePitchValueOfTheLowerSlot) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {
        Repertoire(7, {{1, 80}, {3, -128}, {0, 0}, {3, 55}, {0, 0}, {0, 0}, {0, 0}, {2, 127}}),
        Repertoire(8, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})};
    test::ExpectBothForms<SIPlayerPCPitcherTBL>(files, rows, [](SIPlayerPCPitcherTBL& t) { return t.m_PlayerPitchTBL; }, 44, 2);

    SIPlayerPCPitcherTBL table;
    table.Initialize("TBL/Test");
    const SI_PITCHER_PITCH_INFO* row = nullptr;
    ASSERT_TRUE(table.FindFromTBL(7, row));
    EXPECT_FLOAT_EQ(row->CalcPitcherPitchValue(3), -128.0f);  // slots 1 and 3 hold it: slot 1 counts
    EXPECT_FLOAT_EQ(row->CalcPitcherPitchValue(2), 127.0f);
    EXPECT_FLOAT_EQ(row->CalcPitcherPitchValue(9), 0.0f);
    for (int index : {-1, 0, 1, 7, 8}) EXPECT_EQ(row->GetPitchType(index), 0) << index;  // never filled
    EXPECT_FALSE(table.FindFromTBL(9, row));
    EXPECT_EQ(row, nullptr);

    // A value outside a signed byte is a bad row.
    files.Text("TBL/Bad", {Repertoire(7, {{1, 128}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})});
    SIPlayerPCPitcherTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
