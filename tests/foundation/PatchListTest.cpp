/*
 * Feeds literal texts to the two static parsers of PatchLoader, one for the server connection text
 * and one for the patch list, and checks what they fill in and what they refuse. Both take the
 * text, an output object and an error string, and return false with a reason in the error on bad
 * input. Accepted input is checked value by value; refused input is held in tables of text and
 * expected error fragment, so a new case needs one more row. No file or scene is involved.
 */
#include <gtest/gtest.h>

#include "foundation/PatchLoader.h"

using namespace ballpark;

TEST(PatchConnectInfo, ReadsTheFirstThreeLines) {
    ConnectInfoData info;
    std::string error;
    // Blanks around the values and CRLF endings are dropped, and text after the third line is not
    // read as data.
    ASSERT_TRUE(PatchLoader::ParseConnectInfo(" 105 , 104\r\n10.0.0.1, 7000\r\nbranch.host,7100 \r\nignored\n", info, error))
        << error;
    EXPECT_EQ(info.m_Version_aos, 105u);
    EXPECT_EQ(info.m_Version_ios, 104u);
    EXPECT_EQ(info.m_ServiceIP, "10.0.0.1");
    EXPECT_EQ(info.m_ServicePort, 7000u);
    EXPECT_EQ(info.m_BrancheIP, "branch.host");
    EXPECT_EQ(info.m_BranchePort, 7100u);
    EXPECT_TRUE(PatchLoader::ParseConnectInfo("1,2\na,3\nb,4", info, error)) << error;
    EXPECT_TRUE(PatchLoader::ParseConnectInfo("1,2\na,1\nb,65535", info, error)) << error;
}

TEST(PatchConnectInfo, MalformedFilesAreRefusedWithTheLine) {
    // The row with an explicit length of 12 keeps its final NUL inside the string; built from the
    // bare literal it would end after the 4 and be accepted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"1,2\na,3\n", "line 3"},
        {"1,2\n\nb,4\n", "line 2"},
        {"1\na,3\nb,4\n", "line 1"},
        {"x,2\na,3\nb,4\n", "line 1"},
        {"-1,2\na,3\nb,4\n", "line 1"},
        {"1,2\na,port\nb,4\n", "line 2"},
        {"1,2\n,3\nb,4\n", "line 2"},
        {"1,2\na,3\nb,99999999999\n", "line 3"},
        {std::string("1,2\na,3\nb,4\0", 12), "line 3"},
        {"1,2\na,0\nb,4\n", "line 2 (service server) has the port 0, outside 1 to 65535"},
        {"1,2\na,3\nb,65536\n", "line 3 (branch server) has the port 65536"},
    };
    for (const auto& [text, where] : cases) {
        ConnectInfoData info;
        std::string error;
        EXPECT_FALSE(PatchLoader::ParseConnectInfo(text, info, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    }
}

TEST(PatchList, TriplesNullEntriesAndTrailingItems) {
    std::vector<PatchListEntry> entries;
    std::string error;
    ASSERT_TRUE(PatchLoader::ParsePatchList("TBL/TBL_A=100.5=3\r\nnull=0=0\r\nUIPrefabs/UI_A=2048=12\n", entries, error))
        << error;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path, "TBL/TBL_A");
    EXPECT_FLOAT_EQ(entries[0].size, 100.5f);
    EXPECT_EQ(entries[0].version, 3);
    EXPECT_TRUE(entries[1].IsNull());
    EXPECT_EQ(entries[2].version, 12);
    // Items that do not fill a triple are ignored.
    ASSERT_TRUE(PatchLoader::ParsePatchList("a/b=1=2\nc/d=3", entries, error));
    // One full triple gives one entry, which also shows that the three entries of the call before
    // are gone.
    EXPECT_EQ(entries.size(), 1u);
    ASSERT_TRUE(PatchLoader::ParsePatchList("no triple here", entries, error));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(PatchLoader::CutFileName("TBL/TBL_A"), "TBL_A");
    // CutFileName takes the second segment, not the last one: a/b/c gives b.
    EXPECT_EQ(PatchLoader::CutFileName("a/b/c"), "b");
}

TEST(PatchList, MalformedListsAreRefused) {
    // The last row counts entries from zero: its second triple is reported as entry 1.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"a/b==3\n", "no size"},
        {"a/b=big=3\n", "bad size"},
        {"a/b=nan=3\n", "bad size"},
        {"a/b=inf=3\n", "bad size"},
        {"a/b=-5=3\n", "bad size"},
        {"a/b=1=\n", "bad version"},
        {"a/b=1=3.5\n", "bad version"},
        {"a/b=1=99999999999\n", "bad version"},
        {"../b=1=3\n", "safe relative path"},
        {"a/../../b=1=3\n", "safe relative path"},
        {"/etc/b=1=3\n", "safe relative path"},
        {"a\\b=1=3\n", "safe relative path"},
        {"C:/x=1=3\n", "safe relative path"},
        {"nofolder=1=3\n", "no file name"},
        {"ok/one=1=1\nbad/../x=1=1\n", "entry 1"},
    };
    for (const auto& [text, why] : cases) {
        std::vector<PatchListEntry> entries;
        std::string error;
        EXPECT_FALSE(PatchLoader::ParsePatchList(text, entries, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << " -> " << error;
    }
}
