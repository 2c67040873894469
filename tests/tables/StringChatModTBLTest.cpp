// The chat word filter: lower case, every occurrence masked or removed, empty words ignored, and the
// counted-groups binary form.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/StringChatModTBL.h"

namespace ballpark {
namespace {

class StringChatModTBLTest : public testing::Test {
protected:
    void SetUp() override {
        files.Text("TBL/C", {TBLTestRow({"dumb", "ignored"}), "바보", "", "ab"});
        ASSERT_TRUE(table.Initialize("TBL/C"));
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
    StringChatModTBL table;
};

TEST_F(StringChatModTBLTest, ChangeAndRemove) {
    EXPECT_EQ(table.m_StringTBL, (std::vector<std::string>{"dumb", "바보", "", "ab"}));
    struct Case {
        std::string in, changed, removed;
    };
    const std::vector<Case> cases = {
        {"Hello THERE", "hello there", "hello there"},              // no word: lower case all the same
        {"You DUMB", "you =^^=", "you "},                             // matched after lower-casing
        {"dumbdumb dumbest", "=^^==^^= =^^=est", " est"},             // every occurrence, inside words too
        {"너는 바보야", "너는 =^^=야", "너는 야"},
        {"xAbx", "x=^^=x", "xx"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(table.Change(c.in), c.changed);
        EXPECT_EQ(table.Remove(c.in), c.removed);
    }
}

TEST_F(StringChatModTBLTest, CountedGroupsInTheBinaryForm) {
    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().I32(4).Str("dumb").Str("바보").Str("").Str("ab").Bytes());
    // Several groups read one after the other.
    files.Put("TBL_BIN/C", TBLByteBuilder().Header().I32(1).Str("a").I32(0).I32(2).Str("b").Str("c").Bytes());
    StringChatModTBL bin;
    bin.LoadDataBin("TBL_BIN/C");
    EXPECT_EQ(bin.m_StringTBL, (std::vector<std::string>{"a", "b", "c"}));
    bin.Destroy();
    EXPECT_TRUE(bin.m_StringTBL.empty());
}

}  // namespace
}  // namespace ballpark
