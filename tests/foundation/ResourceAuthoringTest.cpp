/*
 * Checks text tables, the separated-line writer and the bundle history against exact file contents
 * in a temporary folder. The fixture makes that folder the application's data path, so relative
 * names such as history.dat resolve inside it. Reading tests write raw text and pull it through a
 * loader, whose field count doubles as its status, with 0 for the end of the data. Writing tests
 * go the other way and compare the finished file byte for byte.
 */
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "foundation/DataReadManager.h"
#include "foundation/Histroy_AssetBundle_File.h"
#include "foundation/TxtLoader.h"
#include "support/TestTempDir.h"

using namespace ballpark;
using ballpark::test::TestTempDir;

namespace {

using Fields = std::vector<std::string>;

class ResourceAuthoring : public ballpark::test::BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        Application::dataPath(files.str());
    }
    void TearDown() override {
        Application::Reset();
        BundleFixture::TearDown();
    }
    TestTempDir files{"authoring"};
};

}  // namespace

TEST_F(ResourceAuthoring, TxtLoaderSplitsLinesKeepingEmptyFields) {
    // The literal is split after the byte order mark because the last hex escape would otherwise
    // swallow the digits 12. The loader has to drop both the mark and the \r, or "12" and "34"
    // would not compare equal.
    std::string path = files.Write("lines.txt", "\xEF\xBB\xBF" "12;;34\r\n\nlast;x");
    TxtLoader loader;
    ASSERT_TRUE(loader.OpenStream(path));
    Fields fields = {"stale"};
    EXPECT_EQ(loader.ReadStreamLine(fields), 3);
    EXPECT_EQ(fields, (Fields{"12", "", "34"}));
    // A blank line counts as one empty field, which keeps it apart from the end of the file, where
    // the count is 0.
    EXPECT_EQ(loader.ReadStreamLine(fields), 1);
    EXPECT_EQ(fields, (Fields{""}));
    EXPECT_EQ(loader.ReadStreamLine(fields), 2);
    EXPECT_EQ(loader.ReadStreamLine(fields), 0);
    EXPECT_TRUE(fields.empty());
    EXPECT_FALSE(loader.strRead);
    EXPECT_FALSE(loader.OpenStream(files / "missing.txt"));
}

TEST_F(ResourceAuthoring, TxtLoaderReadsTablesWhilePlayingAndFilesInTheEditor) {
    GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    builtin.Write("TBL/SIPlay.txt", "a;b\n");
    // The same table name gets different field counts in the two places: 2 fields mean the
    // built-in resource was read, 3 the file under the data path.
    files.Write("Resources/TBL/SIPlay.txt", "file;side;x\n");

    TxtLoader play;
    ASSERT_TRUE(TxtLoader::IsPlaying());
    ASSERT_TRUE(play.Open("TBL/SIPlay"));
    Fields fields;
    EXPECT_EQ(play.ReadLine(fields), 2);
    EXPECT_EQ(play.ReadLine(fields), 0);
    EXPECT_FALSE(play.Open("TBL/Missing"));

    TxtLoader fast;
    ASSERT_TRUE(fast.OpenFastChange("TBL/SIPlay"));
    EXPECT_EQ(fast.ReadLineFastChange(fields), 2);

    Application::platform(RuntimePlatform::LinuxEditor);
    TxtLoader edit;
    ASSERT_TRUE(edit.OpenFastChange("TBL/SIPlay"));
    EXPECT_EQ(edit.ReadLineFastChange(fields), 3);
    EXPECT_EQ(fields[0], "file");

    TxtLoader tool;
    files.Write("tool.txt", "one\ntwo;2\nthree\n");
    ASSERT_TRUE(tool.OpenOnTool("tool.txt"));
    EXPECT_EQ(tool.ReadString(), std::optional<std::string>("one"));
    // AddReadLine gathers the remaining lines whole, without splitting at the semicolon; "one" is
    // absent because ReadString has already consumed it.
    EXPECT_EQ(tool.AddReadLine(fields), 2);
    EXPECT_EQ(fields, (Fields{"two;2", "three"}));
    tool.Close();
    EXPECT_EQ(tool.ReadLineOnTool(fields), 0);
}

TEST_F(ResourceAuthoring, TxtSaverWritesSeparatedLines) {
    std::string path = files / "out.txt";
    {
        // The saver lives in its own block, so it is destroyed before the file is read back.
        TxtSaver saver;
        ASSERT_TRUE(saver.OpenStream(path));
        saver.Add(1);
        saver.Add(true);
        saver.Add(-7);
        saver.Write();
        saver.Add(0.5f);
        saver.Add(Vector3(1.0f, 2.5f, -3.0f));
        // AddData appends without a separator: the vector's last "-3" followed by 9 comes out as
        // "-39".
        saver.AddData(9);
        saver.Write();
        saver.Add(Color(1.0f, 0.0f, 0.25f, 1.0f));
        saver.Add(Vector2(0.1f, 2.0f));
        saver.Add("name");
        saver.Add(false);
        saver.Write();
        saver.Write("plain");
    }
    EXPECT_EQ(TestTempDir::Read(path), "1;True;-7\n0.5;1;2.5;-39\n1;0;0.25;1;0.1;2;name;False\nplain\n");
    TxtSaver bad;
    EXPECT_THROW(bad.OpenStream(files / "no/such/folder/x.txt"), IoError);
}

TEST_F(ResourceAuthoring, BundleHistoryComparesAndRoundTrips) {
    Histroy_AssetBundle_File history;
    EXPECT_FALSE(history.Compare("a.png", 0));
    EXPECT_EQ(history["a.png"], nullptr);
    history.AddNew("a.png", 100);
    history.AddNew("b.txt", -5);
    // Adding a known name replaces its time in place, so the saved count below is 2 and a.png
    // still comes first.
    history.AddNew("a.png", 200);
    EXPECT_FALSE(history.Compare("a.png", 201));
    // Compare is true when the stored time is at least the given one: 200 covers 200 and 199 but
    // not 201. An unknown name gives false.
    EXPECT_TRUE(history.Compare("a.png", 200));
    EXPECT_TRUE(history.Compare("a.png", 199));
    history.Save("history.dat");

    // Layout: a 4-byte little-endian count, then for each entry a length byte, the name and an
    // 8-byte signed time. -5 is therefore 0xFB followed by seven 0xFF bytes.
    const std::vector<std::uint8_t> expected = {2, 0, 0, 0, 5, 'a', '.', 'p', 'n', 'g', 200, 0, 0, 0, 0, 0, 0, 0,
                                                5, 'b', '.', 't', 'x', 't', 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(File::ReadAllBytes(files / "history.dat"), expected);

    Histroy_AssetBundle_File loaded;
    loaded.AddNew("stale", 1);
    loaded.Load("history.dat");
    EXPECT_EQ(loaded.m_List.Count(), 2);
    EXPECT_EQ(loaded["b.txt"]->m_last_write_time, -5);
    EXPECT_EQ(loaded["stale"], nullptr);

    // A cut file keeps what was read; a missing one leaves the history empty.
    std::vector<std::uint8_t> cut(expected.begin(), expected.end() - 4);
    // The cut leaves four of the eight time bytes of b.txt. Its entry is dropped although the
    // header still announces two.
    File::WriteAllBytes(files / "cut.dat", cut);
    loaded.Load("cut.dat");
    EXPECT_EQ(loaded.m_List.Count(), 1);
    loaded.Load("missing.dat");
    EXPECT_EQ(loaded.m_List.Count(), 0);
}
