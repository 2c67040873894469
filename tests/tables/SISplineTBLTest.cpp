// The spline weights: the raw image in both paths, the lookups by size and column, short images.
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SISplineTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Value k of the whole image (its k-th float) is k.
std::vector<std::uint8_t> CountingImage(std::size_t extraBytes = 0) {
    // Four position arrays of 257 floats are followed by seven square tables with sides 4 to 10.
    // That is 1028 + 371 = 1399 floats, or 5596 bytes.
    std::vector<std::vector<float>> positions(4), tables;
    float k = 0.0f;
    for (auto& p : positions)
        for (int i = 0; i < 257; ++i) p.push_back(k++);
    for (int n = 4; n <= 10; ++n) {
        tables.emplace_back();
        for (int i = 0; i < n * n; ++i) tables.back().push_back(k++);
    }
    std::vector<std::uint8_t> image = SISplineTBL::BuildImage(positions, tables);
    // Appends filler behind the last float, for images longer than the arrays need.
    image.resize(image.size() + extraBytes, 0xAB);
    return image;
}

TEST(SISplineTBLTest, ImageFillsTheElevenArraysInOrder) {
    const std::vector<std::uint8_t> image = CountingImage(5);
    ASSERT_EQ(image.size(), 5596u + 5u);
    TBLMemorySource files;
    files.Put("TBL/S", image);
    files.Put("TBL_BIN/S", image);
    ScopedTBLSource use(files);

    SISplineTBL text;
    ASSERT_TRUE(text.Initialize("TBL/S"));
    EXPECT_EQ(text.SPPosition0[0], 0.0f);
    EXPECT_EQ(text.SPPosition1[0], 257.0f);
    // Three full arrays come before this one: 3 * 257 + 256 = 1027.
    EXPECT_EQ(text.SPPosition3[256], 1027.0f);
    EXPECT_EQ(text.rapGTable4[0], 1028.0f);  // offset 4112
    EXPECT_EQ(text.rapGTable7.size(), 49u);
    EXPECT_EQ(text.rapGTable7[0], 1028.0f + 16 + 25 + 36);  // offset 4420
    EXPECT_EQ(text.rapGTable10[99], 1398.0f);                // the last value, bytes 5592-5595
    // Equal addresses show that the lookup gives a view of the member array and not a copy, so the
    // view depends on the table.
    EXPECT_EQ(text.GetRapGTable(7).data(), text.rapGTable7.data());
    // Tables exist for sizes 4 to 10; a size on either side gives an empty view and no error.
    EXPECT_TRUE(text.GetRapGTable(3).empty());
    EXPECT_TRUE(text.GetRapGTable(11).empty());
    EXPECT_EQ(text.GetPositionData(2).data(), text.SPPosition2.data());
    EXPECT_TRUE(text.GetPositionData(4).empty());

    SISplineTBL bin;
    bin.LoadDataBin("TBL_BIN/S");
    EXPECT_EQ(bin.rapGTable10, text.rapGTable10);
    EXPECT_EQ(bin.SPPosition2, text.SPPosition2);

    test::TestTempDir dir("spline");
    text.SaveDataBin(dir / "s.txt");
    // The five filler bytes come back too, so the load keeps the whole image and the save writes
    // it out unchanged.
    EXPECT_EQ(engine::File::ReadAllBytes(dir / "s.txt"), image);  // the same bytes for both forms

    text.Clear();
    // After Clear even a size within 4 to 10 gives an empty view.
    EXPECT_TRUE(text.GetRapGTable(7).empty());
}

TEST(SISplineTBLTest, MissingAndShortImages) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    {
        SISplineTBL text;
        // A missing image is reported by the return value in the text path, while the binary path
        // below raises no error.
        EXPECT_FALSE(text.Initialize("TBL/S"));
        SISplineTBL bin;
        bin.LoadDataBin("TBL_BIN/S");  // stays with every array zero
        // The arrays have their full size even without an image, so index 48, the last of 7 * 7,
        // can be read.
        ASSERT_EQ(bin.rapGTable7.size(), 49u);
        EXPECT_EQ(bin.rapGTable7[48], 0.0f);
    }
    std::vector<std::uint8_t> image = CountingImage();
    // One byte short, 5595 of 5596, is already an error, although extra bytes are accepted.
    image.pop_back();
    files.Put("TBL/S", image);
    SISplineTBL cut;
    EXPECT_THROW(cut.Initialize("TBL/S"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
