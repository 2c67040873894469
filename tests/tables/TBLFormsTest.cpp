// The special file forms: value lists, counted rows, counted groups, fixed records, the raw image
// and the per-language files.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/TBLForms.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Spells out table files byte by byte from this seven-byte header and the helpers below, then
// checks that the writers put exactly those bytes on disk and that the loaders read them back.
// Loads run against an in-memory source under a name without extension. The loaders take just that
// name, so a ScopedTBLSource has to be alive before one runs. An absent value list or raw image is
// told by the return value; content that does not fit its form throws TBLLoadError. The raw image
// is the one binary form here without the header.
const Bytes kHeader = {0x00, 0x00, 0x00, 0x00, 0x5A, 0x52, 0x58};

// Joins the parts in the order given. A braced list such as {124, 0, 0, 0} becomes a part of its
// own.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes FloatBytes(std::initializer_list<float> values) {
    engine::BinaryWriter writer;
    for (float v : values) writer.WriteSingle(v);
    return writer.ToArray();
}

Bytes Int32Bytes(std::int32_t value) {
    engine::BinaryWriter writer;
    writer.WriteInt32(value);
    return writer.ToArray();
}

// A fresh folder of this process, removed at exit.
const ballpark::test::TestTempDir& Dir() {
    // Built on the first call and shared by the tests of this process, so the file names they pass
    // to TempPath must differ.
    static const ballpark::test::TestTempDir dir("tbl");
    return dir;
}

std::string TempPath(const std::string& name) { return Dir() / name; }

// ---- value lists ----

TEST(TBLFormsTest, ValueListFileOf124ValuesHas507Bytes) {
    std::array<float, 124> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) * 0.5f;
    const std::string path = TempPath("rule.txt");
    TBLValueList::SaveBinary(path, values);
    const Bytes bytes = engine::File::ReadAllBytes(path);
    // 7 header bytes, 4 for the count and 124 * 4 = 496 for the values make 507. The test stops
    // here on a shorter file, since the slices below run up to byte 19.
    ASSERT_EQ(bytes.size(), 507u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11), Concat({kHeader, {124, 0, 0, 0}}));
    EXPECT_EQ(Bytes(bytes.begin() + 11, bytes.begin() + 19), FloatBytes({0.0f, 0.5f}));

    TBLMemorySource files;
    files.Put("TBL_BIN/Rule", bytes);
    ScopedTBLSource use(files);
    std::array<float, 124> back{};
    ASSERT_TRUE(TBLValueList::LoadBinary("TBL_BIN/Rule", back));
    EXPECT_EQ(back, values);
}

// The count field has to be there but its value is not used: the payload length decides how many
// slots are filled.
TEST(TBLFormsTest, ValueListBinaryIgnoresTheCountAndFillsFromSlotZero) {
    TBLMemorySource files;
    files.Put("TBL_BIN/Zero", Concat({kHeader, Int32Bytes(0), FloatBytes({1, 2, 3})}));
    // The count says 3 but one float follows: slot 0 gets 4 and the other two stay at zero.
    files.Put("TBL_BIN/Short", Concat({kHeader, Int32Bytes(3), FloatBytes({4})}));
    files.Put("TBL_BIN/Long", Concat({kHeader, Int32Bytes(3), FloatBytes({1, 2, 3, 4})}));
    // Six payload bytes are one float and a half, which is refused rather than rounded down to one
    // value.
    files.Put("TBL_BIN/Ragged", Concat({kHeader, Int32Bytes(3), FloatBytes({1}), {0x00, 0x00}}));
    files.Put("TBL_BIN/NoCount", Concat({kHeader, {3, 0}}));
    ScopedTBLSource use(files);
    std::array<float, 3> values{};
    ASSERT_TRUE(TBLValueList::LoadBinary("TBL_BIN/Zero", values));
    EXPECT_EQ(values, (std::array<float, 3>{1, 2, 3}));
    std::array<float, 3> fewer{};
    ASSERT_TRUE(TBLValueList::LoadBinary("TBL_BIN/Short", fewer));
    EXPECT_EQ(fewer, (std::array<float, 3>{4, 0, 0}));
    for (const std::string name : {"TBL_BIN/Long", "TBL_BIN/Ragged", "TBL_BIN/NoCount"}) {
        std::array<float, 3> bad{};
        EXPECT_THROW(TBLValueList::LoadBinary(name, bad), TBLLoadError) << name;
    }
    // A missing file is a plain false here, so the caller can tell it from a damaged one, which
    // throws.
    EXPECT_FALSE(TBLValueList::LoadBinary("TBL_BIN/Missing", values));
}

TEST(TBLFormsTest, ValueListTextReadsTheFirstNLinesEachOneValue) {
    std::vector<std::string> lines;
    for (int i = 0; i < 130; ++i) lines.push_back(std::to_string(i) + ".25");
    TBLMemorySource files;
    files.Text("TBL/Rule", lines);
    files.Text("TBL/Few", {"1", "2"});
    // The literal is broken before the 3 because a hex escape takes in all hex digits that follow
    // it.
    files.Text("TBL/Fields", {"1", "2\xE3\x86\x8D" "3", "4"});
    ScopedTBLSource use(files);
    std::array<float, 124> values{};
    TBLValueList::LoadText("TBL/Rule", values);
    EXPECT_EQ(values[0], 0.25f);
    EXPECT_EQ(values[123], 123.25f);
    std::array<float, 3> three{};
    try {
        TBLValueList::LoadText("TBL/Few", three);
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), "TBL/Few");
        EXPECT_EQ(e.where(), "line 3");
    }
    try {
        TBLValueList::LoadText("TBL/Fields", three);  // the whole line is the value
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.where(), "line 2");
    }
}

// ---- counted rows ----

TEST(TBLFormsTest, CountedRowsReadExactlyTheCount) {
    TBLMemorySource files;
    // Two (int32, float32) pairs, then bytes that are not read.
    files.Put("TBL_BIN/Time", Concat({kHeader, Int32Bytes(2), Int32Bytes(5), FloatBytes({1.5f}), Int32Bytes(9),
                                      FloatBytes({0.25f}), {0xEE}}));
    files.Put("TBL_BIN/Cut", Concat({kHeader, Int32Bytes(3), Int32Bytes(5), FloatBytes({1.5f})}));
    // A negative count is taken as no rows, and the three bytes after it are not looked at.
    files.Put("TBL_BIN/Negative", Concat({kHeader, Int32Bytes(-4), {1, 2, 3}}));
    ScopedTBLSource use(files);
    std::vector<std::pair<std::int32_t, float>> rows;
    auto read = [&](TBLBinaryIn& in) {
        // Read into a variable first: as two arguments of one call the reads could run in either
        // order and swap the columns.
        const std::int32_t state = in.Read<std::int32_t>();
        rows.emplace_back(state, in.Read<float>());
    };
    ASSERT_TRUE(TBLCountedRows::ForEachRow("TBL_BIN/Time", read));
    EXPECT_EQ(rows, (std::vector<std::pair<std::int32_t, float>>{{5, 1.5f}, {9, 0.25f}}));
    rows.clear();
    EXPECT_THROW(TBLCountedRows::ForEachRow("TBL_BIN/Cut", read), TBLLoadError);
    // Drops whatever rows were added before the throw, so that the empty check below speaks for
    // the negative count alone.
    rows.clear();
    ASSERT_TRUE(TBLCountedRows::ForEachRow("TBL_BIN/Negative", read));
    EXPECT_TRUE(rows.empty());

    const std::string path = TempPath("time.txt");
    // Write puts down the header and the count itself and leaves the row to the callback. The type
    // of a value passed to out sets its width, hence the explicit int32.
    TBLCountedRows::Write(path, 1, [](TBLBinaryOut& out) { out(std::int32_t{5})(1.5f); });
    EXPECT_EQ(engine::File::ReadAllBytes(path), Concat({kHeader, Int32Bytes(1), Int32Bytes(5), FloatBytes({1.5f})}));
}

// ---- counted groups ----

TEST(TBLFormsTest, CountedGroupsReadEveryGroupAndTheWriterWritesOne) {
    // Groups follow one another up to the end of the file, each a count and its strings. A string
    // is a length in bytes and then two bytes a character here, so 0x04 announces the two letters
    // of bc. The middle group has count 0 and adds nothing; the last holds one empty string, which
    // does count as a word.
    const Bytes groups = Concat({kHeader, Int32Bytes(2), {0x02, 'a', 0x00}, {0x04, 'b', 0x00, 'c', 0x00},
                                 Int32Bytes(0), Int32Bytes(1), {0x00}});
    TBLMemorySource files;
    files.Put("TBL_BIN/Chat", groups);
    files.Put("TBL_BIN/Cut", Concat({kHeader, Int32Bytes(3), {0x02, 'a', 0x00}}));
    // The first field of a line is the word and the rest is dropped. A blank line still gives an
    // empty word, so words stay in step with the lines.
    files.Text("TBL/Chat", {"bad" "\xE3\x86\x8D" "ignored", "", "worse"});
    ScopedTBLSource use(files);
    std::vector<std::string> words;
    ASSERT_TRUE(TBLCountedGroups::LoadBinary("TBL_BIN/Chat", words));
    EXPECT_EQ(words, (std::vector<std::string>{"a", "bc", ""}));
    std::vector<std::string> cut;
    EXPECT_THROW(TBLCountedGroups::LoadBinary("TBL_BIN/Cut", cut), TBLLoadError);

    std::vector<std::string> text;
    TBLCountedGroups::LoadText("TBL/Chat", text);
    EXPECT_EQ(text, (std::vector<std::string>{"bad", "", "worse"}));

    const std::string path = TempPath("chat.txt");
    // Three groups were read but one is written: the words survive the round trip, the grouping
    // does not.
    TBLCountedGroups::SaveBinary(path, words);
    EXPECT_EQ(engine::File::ReadAllBytes(path),
              Concat({kHeader, Int32Bytes(3), {0x02, 'a', 0x00}, {0x04, 'b', 0x00, 'c', 0x00}, {0x00}}));
}

// ---- fixed records ----

TEST(TBLFormsTest, FixedRecordsOf15PositionsMake187BytesAndReadNoFurther) {
    std::array<std::array<float, 3>, 15> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = {float(i), float(i) + 0.5f, -float(i)};
    const std::string path = TempPath("objposition.txt");
    TBLBinary::Write(path, [&](TBLBinaryOut& out) { out(positions); });
    Bytes bytes = engine::File::ReadAllBytes(path);
    // No count is stored: 7 + 15 * 3 * 4 = 187, so reader and writer must agree on the number of
    // records.
    ASSERT_EQ(bytes.size(), 187u);
    bytes.push_back(0x11);  // trailing bytes are not looked at

    TBLMemorySource files;
    files.Put("TBL_BIN/Pos", bytes);
    files.Put("TBL_BIN/Short", Bytes(bytes.begin(), bytes.begin() + 7 + 179));
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i) lines.push_back(TBLTestRow({"label", std::to_string(i), "2", "3"}));
    files.Text("TBL/Pos", lines);
    files.Text("TBL/Few", std::vector<std::string>(lines.begin(), lines.begin() + 14));
    ScopedTBLSource use(files);

    std::array<std::array<float, 3>, 15> back{};
    std::size_t index = 0;
    ASSERT_TRUE(TBLFixedRecords::ForEachBinary("TBL_BIN/Pos", 15, [&](TBLBinaryIn& in) { in(back[index++]); }));
    EXPECT_EQ(back, positions);
    // The first pass left index at 15. Without this reset the callback would write past the end of
    // back.
    index = 0;
    EXPECT_THROW(TBLFixedRecords::ForEachBinary("TBL_BIN/Short", 15, [&](TBLBinaryIn& in) { in(back[index++]); }),
                 TBLLoadError);

    std::vector<float> xs;
    TBLFixedRecords::ForEachText("TBL/Pos", 15, [&](const TBLTextRow& row) { xs.push_back(row.Get<float>(1)); });
    EXPECT_EQ(xs.size(), 15u);
    EXPECT_EQ(xs.back(), 14.0f);
    EXPECT_THROW(TBLFixedRecords::ForEachText("TBL/Few", 15, [](const TBLTextRow&) {}), TBLLoadError);
}

// ---- raw image ----

TEST(TBLFormsTest, RawSplineImageIs5596BytesOfArraysBackToBack) {
    std::array<std::array<float, 257>, 4> curves{};
    std::vector<std::vector<float>> squares;
    // 4 * 257 + (16 + 25 + 36 + 49 + 64 + 81 + 100) = 1399 floats, and 1399 * 4 = 5596 bytes.
    for (int n = 4; n <= 10; ++n) squares.emplace_back(static_cast<std::size_t>(n * n));
    // A running number over all arrays, so the float at a byte offset equals offset / 4, as 1299
    // at 5196. A swapped or padded array shows at once.
    float next = 0;
    for (auto& curve : curves) for (float& v : curve) v = next++;
    for (auto& square : squares) for (float& v : square) v = next++;
    const Bytes image = TBLRawImage::WriteFloats({curves[0], curves[1], curves[2], curves[3], squares[0], squares[1],
                                                  squares[2], squares[3], squares[4], squares[5], squares[6]});
    ASSERT_EQ(image.size(), 5596u);
    // The offsets of the layout: the first value of each array.
    const std::vector<std::pair<std::size_t, float>> starts = {{0, 0.0f},       {1028, 257.0f}, {2056, 514.0f},
                                                               {3084, 771.0f},  {4112, 1028.0f}, {4176, 1044.0f},
                                                               {4276, 1069.0f}, {4420, 1105.0f}, {4616, 1154.0f},
                                                               {4872, 1218.0f}, {5196, 1299.0f}};
    for (const auto& [offset, value] : starts) {
        float read = 0;
        std::memcpy(&read, image.data() + offset, 4);
        EXPECT_EQ(read, value) << offset;
    }

    Bytes longer = image;
    longer.push_back(0x42);
    std::array<std::array<float, 257>, 4> c{};
    std::vector<std::vector<float>> s;
    // The destinations need their final sizes before the call: the image carries none, so the
    // order and lengths of the arrays are the whole layout.
    for (int n = 4; n <= 10; ++n) s.emplace_back(static_cast<std::size_t>(n * n));
    TBLRawImage::ReadFloats("TBL/Spline", longer, {c[0], c[1], c[2], c[3], s[0], s[1], s[2], s[3], s[4], s[5], s[6]});
    EXPECT_EQ(c, curves);
    EXPECT_EQ(s, squares);
    // A surplus byte is ignored, a missing one cuts the last float and is an error.
    const Bytes shorter(image.begin(), image.end() - 1);
    EXPECT_THROW(
        TBLRawImage::ReadFloats("TBL/Spline", shorter, {c[0], c[1], c[2], c[3], s[0], s[1], s[2], s[3], s[4], s[5], s[6]}),
        TBLLoadError);

    TBLMemorySource files;
    ScopedTBLSource use(files);
    EXPECT_FALSE(TBLRawImage::Load("TBL_BIN/Spline").has_value());
    files.Put("TBL_BIN/Spline", image);
    EXPECT_EQ(TBLRawImage::Load("TBL_BIN/Spline"), image);  // no header is skipped
}

// ---- per language ----

TEST(TBLFormsTest, PerLanguageFileNamesAndWrittenPaths) {
    std::vector<std::string> names;
    std::vector<SI_LANGUAGE_TYPE> languages;
    // E_CN1 and E_CN2 both load the _CN file, so five entries give four different names.
    for (const TBLLanguageFile& file : TBLPerLanguage::LoadFiles()) {
        names.push_back(TBLPerLanguage::FileName("TBL_BIN/SIPlayerName", file));
        languages.push_back(file.language);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TBL_BIN/SIPlayerName_KR", "TBL_BIN/SIPlayerName_JP",
                                               "TBL_BIN/SIPlayerName_EN", "TBL_BIN/SIPlayerName_CN",
                                               "TBL_BIN/SIPlayerName_CN"}));
    EXPECT_EQ(languages, (std::vector<SI_LANGUAGE_TYPE>{SI_LANGUAGE_TYPE::E_KR, SI_LANGUAGE_TYPE::E_JP,
                                                        SI_LANGUAGE_TYPE::E_EN, SI_LANGUAGE_TYPE::E_CN1,
                                                        SI_LANGUAGE_TYPE::E_CN2}));
    std::vector<std::string> paths;
    for (const TBLLanguageFile& file : TBLPerLanguage::SaveFiles()) {
        // SavePath puts the suffix before the extension, while FileName above appends it to a name
        // that has none.
        paths.push_back(TBLPerLanguage::SavePath("out/TBL_BIN/SIPlayerName.txt", file));
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"out/TBL_BIN/SIPlayerName_KR.txt", "out/TBL_BIN/SIPlayerName_JP.txt",
                                               "out/TBL_BIN/SIPlayerName_EN.txt", "out/TBL_BIN/SIPlayerName_CN.txt"}));
    // The shared file is written once, for E_CN1; an entry for E_CN2 as well would write the same
    // path twice.
    EXPECT_EQ(TBLPerLanguage::SaveFiles()[3].language, SI_LANGUAGE_TYPE::E_CN1);
}

}  // namespace
}  // namespace ballpark
