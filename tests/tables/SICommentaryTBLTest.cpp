// The commentary table: clip file names in file order, the index column checked in the text form
// only, and the lookups by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SICommentaryTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Both names double as the expected table name in load errors, so a test compares against the
// string it loaded with.
const std::string kText = "TBL/SICommentaryTBL";
const std::string kBin = "TBL_BIN/SICommentaryTBL";

TEST(SICommentaryTBLTest, NamesInFileOrderInBothFormsByteExact) {
    const std::string longName(200, 'c');  // 400 bytes of UTF-16: a two-byte length 0x90 0x03
    TBLMemorySource files;
    // The index must be a number but is not kept. It may have spaces around it, be negative or
    // skip values, and the names still line up in file order. An empty name takes a place too, and
    // columns after the name are ignored.
    files.Text(kText, {TBLTestRow({"1", "PlayBall_01"}), TBLTestRow({" 7 ", "홈런_02"}), TBLTestRow({"-3", ""}),
                       TBLTestRow({"4", longName, "extra"})});
    const auto expected = TBLByteBuilder().Header().Str("PlayBall_01").Str("홈런_02").Str("").Str(longName).Bytes();
    files.Put(kBin, expected);
    ScopedTBLSource use(files);

    SICommentaryTBL text;
    ASSERT_TRUE(text.Initialize(kText));
    EXPECT_EQ(text.m_CommentaryList, (std::vector<std::string>{"PlayBall_01", "홈런_02", "", longName}));
    test::TestTempDir dir("commentary-tbl");
    text.SaveDataBin(dir / "c.txt");
    const auto written = engine::File::ReadAllBytes(dir / "c.txt");
    EXPECT_EQ(written, expected);
    // The sum is offset 42: the header, two prefixed names of 22 and 10 bytes, and the one length
    // byte of the empty name. The prefix holds seven bits per byte, low bits first: 400 = 3 * 128
    // + 16, so 16 with the continuation bit gives 0x90, then 3.
    EXPECT_EQ(written[7 + 1 + 22 + 1 + 10 + 1], 0x90);  // the long name's length prefix
    EXPECT_EQ(written[7 + 1 + 22 + 1 + 10 + 2], 0x03);

    SICommentaryTBL binary;
    binary.LoadDataBin(kBin);
    EXPECT_EQ(binary.m_CommentaryList, text.m_CommentaryList);
}

TEST(SICommentaryTBLTest, FileNameByPosition) {
    SICommentaryTBL table;
    table.m_CommentaryList = {"a", "b", "c"};
    EXPECT_EQ(table.GetCommentaryCount(), 3);
    // A position outside the list gives an empty string and no exception. A stored name may be
    // empty as well, so only the count tells the two apart.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "a"}, {2, "c"}, {3, ""}, {-1, ""}, {1 << 30, ""}};
    for (const auto& c : cases) EXPECT_EQ(table.GetFileName(c.index), c.name) << c.index;
    table.Destroy();
    EXPECT_EQ(table.GetCommentaryCount(), 0);
    EXPECT_EQ(table.GetFileName(0), "");
}

TEST(SICommentaryTBLTest, DamagedFilesFailNamingTableAndPlace) {
    // The index is checked even though it is dropped afterwards. 2147483648 is one more than an
    // int32 can hold. Lines count from 1, fields from 0.
    const struct {
        const char* what;
        std::vector<std::string> rows;
        const char* where;
    } cases[] = {
        {"an index that is no int32", {TBLTestRow({"1", "a"}), TBLTestRow({"x", "b"})}, "line 2, field 0"},
        {"an index beyond int32", {TBLTestRow({"2147483648", "a"})}, "line 1, field 0"},
        {"no name column", {"5"}, "line 1, field 1"},
    };
    for (const auto& c : cases) {
        TBLMemorySource files;
        files.Text(kText, c.rows);
        ScopedTBLSource use(files);
        SICommentaryTBL table;
        try {
            table.Initialize(kText);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(e.table(), kText) << c.what;
            EXPECT_EQ(e.where(), c.where) << c.what << ": " << e.what();
        }
    }
    TBLMemorySource files;
    auto cut = TBLByteBuilder().Header().Str("abc").Bytes();
    // The name takes a length byte and six bytes of text, of which five remain. The error points
    // to offset 7, where the name starts, not to the end of the data.
    cut.pop_back();
    files.Put(kBin, cut);
    ScopedTBLSource use(files);
    try {
        SICommentaryTBL().LoadDataBin(kBin);
        ADD_FAILURE() << "loaded";
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), kBin);
        EXPECT_EQ(e.where(), "offset 7");
    }
}

}  // namespace
}  // namespace ballpark
