// The pitching AI table: eleven level slots with default rows, rows placed by their own level,
// 87-byte binary rows of which the writer writes the levels 1 to 10.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIQRB9PitchingAITBL.h"

namespace ballpark {
namespace {

// Checks the pitching AI table from good rows through to refused ones: levels in both forms, the
// default row of a slot without data, the strike rate by count, repeated levels and damaged files.
// LevelRow and LevelBytes produce the same level as text and as bytes, and ExpectDefaultRow holds
// the one description of a default row that the tests share. A change to the row layout or the
// defaults has to be made in these helpers and in the bytes the tests write by hand.
const std::string kText = "TBL/SIQRB9PitchingAITBL";

// Level lv: fastball 60 + lv; count rates 10 s + b + lv; releases lv, 2 lv, 3 lv, 4 lv; bands
// 0.2, 0.4, 0.9, 1.2; bands used 2 and 0. A field number from 1 puts value in that field.
std::string LevelRow(int lv, std::size_t field = 0, const char* value = nullptr) {
    std::vector<std::string> f = {std::to_string(lv), std::to_string(60 + lv)};
    for (int s = 0; s < 3; ++s)
        for (int b = 0; b < 4; ++b) f.push_back(std::to_string(10 * s + b + lv));
    for (int k = 1; k <= 4; ++k) f.push_back(std::to_string(k * lv));
    for (const char* v : {"0.2", "0.4", "0.9", "1.2", "2", "0"}) f.push_back(v);
    // The number here counts from 1, while load errors count fields from 0. at() throws if the
    // number is past the 24 fields.
    if (field > 0) f.at(field - 1) = value;
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + f[i];
    return row;
}

// 1 level byte, 21 floats and 2 single bytes: 1 + 84 + 2 = 87.
void LevelBytes(TBLByteBuilder& b, int lv) {
    b.U8(lv).F32({static_cast<float>(60 + lv)});
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k) b.F32({static_cast<float>(10 * s + k + lv)});
    for (int k = 1; k <= 4; ++k) b.F32({static_cast<float>(k * lv)});
    b.F32({0.2f, 0.4f, 0.9f, 1.2f}).U8(2).U8(0);
}

void ExpectDefaultRow(const SIQRB9PitchingAIData& d) {
    EXPECT_EQ(d.m_LeagueLV, 0);
    EXPECT_EQ(d.m_FBRate, 100);
    for (int s = 0; s < 3; ++s)
        for (int b = 0; b < 4; ++b) EXPECT_EQ(d.CalcStrikeRateByBall(s, b), 100);
    EXPECT_EQ(d.m_PReleaseRate, 25);
    EXPECT_EQ(d.m_BReleaseRate, 25);
    // The range is the sum of the four release weights, 4 x 25 here.
    EXPECT_EQ(d.CalcPitchingRange(), 100);
    EXPECT_EQ(d.m_ScaleRate1, 0.25f);
    EXPECT_EQ(d.m_ScaleRate2, 0.5f);
    EXPECT_EQ(d.m_ScaleRate3, 1.0f);
    EXPECT_EQ(d.m_ScaleRate4, 1.3f);
    EXPECT_EQ(d.m_AppySclae1, 1);
    EXPECT_EQ(d.m_AppySclae2, 2);
}

TEST(SIQRB9PitchingAITBLTest, LevelsOneToTenInBothFormsAndTheDefaultLevelZero) {
    std::vector<std::string> rows;
    TBLByteBuilder bytes;
    bytes.Header();
    for (int lv = 1; lv <= 10; ++lv) {
        rows.push_back(LevelRow(lv));
        LevelBytes(bytes, lv);
    }
    EXPECT_EQ(bytes.Bytes().size(), 7u + 10u * 87u);
    const auto forms = LoadBothForms<SIQRB9PitchingAITBL>(kText, rows, bytes.Bytes());
    for (const SIQRB9PitchingAITBL* table : {forms.text.get(), forms.binary.get()}) {
        // The rows cover levels 1 to 10, so slot 0 still holds its default in both tables.
        ExpectDefaultRow(table->GetData(0));
        const SIQRB9PitchingAIData& lv7 = table->GetData(7);
        EXPECT_EQ(lv7.m_LeagueLV, 7);
        EXPECT_EQ(lv7.m_FBRate, 67);
        EXPECT_EQ(lv7.CalcStrikeRateByBall(0, 0), 7);
        // 10 x 1 + 2 + 7 = 19, so strikes choose the group and balls the place in it.
        EXPECT_EQ(lv7.CalcStrikeRateByBall(1, 2), 19);
        EXPECT_EQ(lv7.CalcStrikeRateByBall(2, 3), 30);
        // 7 + 14 + 21 + 28 = 70: the weights need not add up to 100.
        EXPECT_EQ(lv7.CalcPitchingRange(), 70);
        EXPECT_EQ(lv7.m_ScaleRate4, 1.2f);
        EXPECT_EQ(lv7.m_AppySclae1, 2);
        EXPECT_EQ(lv7.m_AppySclae2, 0);
        EXPECT_THROW(table->GetData(11), std::out_of_range);
    }
}

TEST(SIQRB9PitchingAITBLTest, StrikeRateOfACountOutsideTheGridIs100) {
    // Starts from the default rates of 100; the two opposite corners of the grid get other values,
    // which shows that counts inside it do read their field.
    SIQRB9PitchingAIData d;
    d.m_2S3BRate = 5;
    d.m_0S0BRate = 6;
    const struct {
        int strikes, balls;
        float rate;
    } cases[] = {{2, 3, 5}, {0, 0, 6}, {3, 0, 100}, {0, 4, 100}, {255, 255, 100}};
    for (const auto& c : cases) EXPECT_EQ(d.CalcStrikeRateByBall(c.strikes, c.balls), c.rate) << c.strikes << "-" << c.balls;
}

TEST(SIQRB9PitchingAITBLTest, ALaterRowForALevelWinsAndTheWriterSkipsLevelZero) {
    // Level 3 twice (the second wins) and a level 0 row, which the binary form does not carry.
    TBLByteBuilder bytes;
    bytes.Header();
    // Ten rows are written even when one level was loaded. On reading, a row goes to the slot of
    // its own level byte, so the nine default rows land in slot 0 and the untouched slots keep the
    // defaults they began with.
    for (int lv = 1; lv <= 10; ++lv) {
        if (lv == 3) {
            LevelBytes(bytes, 3);
        } else {  // an untouched slot is written as the default row (level 0)
            bytes.U8(0).F32({100});
            for (int k = 0; k < 12; ++k) bytes.F32({100});
            bytes.F32({25, 25, 25, 25, 0.25f, 0.5f, 1.0f, 1.3f}).U8(1).U8(2);
        }
    }
    std::string first = LevelRow(3);
    // The first 63 in the row is the fastball rate (60 + 3). With 99 there, the later check for 63
    // proves that the second row won.
    first.replace(first.find("63"), 2, "99");
    const auto forms = LoadBothForms<SIQRB9PitchingAITBL>(kText, {first, LevelRow(3), LevelRow(0)}, bytes.Bytes());
    EXPECT_EQ(forms.text->GetData(3).m_FBRate, 63);
    // The text table keeps its level 0 row, 60 + 0; the binary one below has the default 100
    // instead.
    EXPECT_EQ(forms.text->GetData(0).m_FBRate, 60);
    EXPECT_EQ(forms.binary->GetData(3).m_FBRate, 63);
    ExpectDefaultRow(forms.binary->GetData(0));
}

TEST(SIQRB9PitchingAITBLTest, DamagedRowsFailNamingTableAndPlace) {
    std::string shortRow = LevelRow(2);
    // Removes the last of 24 fields, so the error names field 23.
    shortRow.resize(shortRow.rfind("\xE3\x86\x8D"));
    TBLMemorySource files;
    files.Text(kText, {LevelRow(1), LevelRow(11)});
    files.Text("TBL/Short", {shortRow});
    TBLByteBuilder level11;
    level11.Header();
    LevelBytes(level11, 11);
    files.Put("TBL_BIN/Level11", level11.Bytes());
    auto cut = level11.Bytes();
    cut.pop_back();
    // Byte 7 is the level, right after the header. Setting it to 1 makes the level valid, so the
    // row fails for its lost last byte and not for level 11.
    cut[7] = 1;
    files.Put("TBL_BIN/Cut", cut);
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIQRB9PitchingAITBL().Initialize(kText); }, kText, "line 2", "level 11");
    ExpectLoadError([&] { SIQRB9PitchingAITBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 23", "short");
    ExpectLoadError([&] { SIQRB9PitchingAITBL().LoadDataBin("TBL_BIN/Level11"); }, "TBL_BIN/Level11", "offset 7", "level 11");
    ExpectLoadError([&] { SIQRB9PitchingAITBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut row");
}

TEST(SIQRB9PitchingAITBLTest, RowsTheDecisionsCannotDrawAgainstAreRefused) {
    // Field 15 is the perfect-release weight, field 22 the fourth band edge.
    TBLMemorySource files;
    // Counted from 1: level, fastball rate and twelve count rates come first, so the weights start
    // at 15 and the band edges at 19.
    files.Text("TBL/Weight", {LevelRow(3, 15, "-1")});
    files.Text("TBL/Edge", {LevelRow(1), LevelRow(3, 22, "-0.5")});
    TBLByteBuilder nan;
    // The NaN is the fastball rate; the rest of the row is complete and in range.
    nan.Header().U8(2).F32({std::numeric_limits<float>::quiet_NaN()});
    for (int k = 0; k < 12; ++k) nan.F32({50});
    nan.F32({25, 25, 25, 25, 0.2f, 0.4f, 0.9f, 1.2f}).U8(1).U8(2);
    files.Put("TBL_BIN/NaN", nan.Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIQRB9PitchingAITBL().Initialize("TBL/Weight"); }, "TBL/Weight", "line 1", "negative weight");
    ExpectLoadError([&] { SIQRB9PitchingAITBL().Initialize("TBL/Edge"); }, "TBL/Edge", "line 2", "negative edge");
    ExpectLoadError([&] { SIQRB9PitchingAITBL().LoadDataBin("TBL_BIN/NaN"); }, "TBL_BIN/NaN", "offset 7", "NaN rate");
    // ExpectLoadError has already required the throw and its place; this second load reads the
    // message to see that it names the field.
    try {
        SIQRB9PitchingAITBL().Initialize("TBL/Weight");
    } catch (const TBLLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("m_PReleaseRate is negative"), std::string::npos) << e.what();
    }
}

TEST(SIQRB9PitchingAITBLTest, MissingBinaryKeepsTheDefaultRows) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    SIQRB9PitchingAITBL table;
    // Nothing was put in the source. The missing file raises no error, and GetData still returns a
    // usable row for each level from 0 to 10.
    table.LoadDataBin("TBL_BIN/SIQRB9PitchingAITBL");
    for (int lv = 0; lv <= 10; ++lv) ExpectDefaultRow(table.GetData(static_cast<std::uint8_t>(lv)));
}

}  // namespace
}  // namespace ballpark
