/*
 * Checks how PatchLoader keeps its list of patch records in a binary file, data0.dat, below the
 * application's data path. ChangeInfo fills the list in memory, SaveInfo writes it, LoadInfo reads
 * it back and IsSameVer asks it for a name and version. One shared byte sample serves for writing
 * and reading, so a change in field order or width shows on both sides. Bad or unwritable files
 * must not end in an exception; a bad one leaves the records read up to that point. The XOR
 * scrambler is tested apart and needs no scene.
 */
#include <gtest/gtest.h>

#include "support/TestTempDir.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/scene/Scene.h"
#include "foundation/Define.h"
#include "foundation/PatchLoader.h"

using namespace ballpark;
using ballpark::test::TestTempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;

class PatchRecord : public ::testing::Test {
protected:
    // The two Define paths outlive a test, and SaveInfo sets m_filePath, so they are cleared here
    // and in TearDown; otherwise a path from an earlier temporary folder could carry over.
    void SetUp() override {
        Scene::Reset();
        Application::persistentDataPath(dir.str());
        Define::S().m_directoryPath.clear();
        Define::S().m_filePath.clear();
        loader = GameObject::Create("PatchLoader")->AddComponent<PatchLoader>();
    }
    void TearDown() override {
        Scene::Reset();
        Define::S().m_directoryPath.clear();
        Define::S().m_filePath.clear();
        Application::Reset();
    }
    std::string RecordFile() const { return dir / "data0.dat"; }
    void WriteRecord(const Bytes& bytes) const { File::WriteAllBytes(RecordFile(), bytes); }

    TestTempDir dir{"record"};
    PatchLoader* loader = nullptr;
};

// version 20200217, two records: ("TBL_A", 7, TBL) and ("UI_A", -3, UIPrefabs).
const Bytes kTwoRecords = {0x19, 0x3B, 0x34, 0x01, 2, 0, 0, 0,
                           5, 'T', 'B', 'L', '_', 'A', 7, 0, 0, 0, 2, 0, 0, 0,
                           4, 'U', 'I', '_', 'A', 0xFD, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0};

}  // namespace

TEST_F(PatchRecord, SaveInfoWritesTheFileLayout) {
    loader->ChangeInfo("TBL_A", 7, BundleType::TBL);
    loader->ChangeInfo("UI_A", -3, BundleType::UIPrefabs);
    loader->SaveInfo();
    EXPECT_EQ(Define::S().m_filePath, dir.str() + "/");
    EXPECT_EQ(File::ReadAllBytes(RecordFile()), kTwoRecords);
}

TEST_F(PatchRecord, LoadInfoReadsRecordsOncePerRun) {
    WriteRecord(kTwoRecords);
    EXPECT_TRUE(loader->LoadInfo());
    ASSERT_EQ(loader->m_InfoList.size(), 2u);
    EXPECT_EQ(loader->m_InfoList[1].m_strFileName, "UI_A");
    EXPECT_EQ(loader->m_InfoList[1].mPatchVer, -3);
    EXPECT_EQ(loader->m_InfoList[1].eType, BundleType::UIPrefabs);
    EXPECT_TRUE(loader->m_bLoad);
    EXPECT_TRUE(loader->IsSameVer("TBL_A", 7));
    EXPECT_FALSE(loader->IsSameVer("TBL_A", 8));
    EXPECT_FALSE(loader->IsSameVer("TBL/TBL_A", 7));  // records hold file names, not paths
}

TEST_F(PatchRecord, BadFilesLeaveTheRecordsEmptyOrAsFarAsRead) {
    struct Case {
        const char* what;
        // nullopt means that no file is written at all, which differs from a file with too few
        // bytes.
        std::optional<Bytes> file;
        std::size_t records;
    };
    Bytes otherVersion = kTwoRecords;
    otherVersion[0] = 0x18;
    Bytes cut(kTwoRecords.begin(), kTwoRecords.end() - 3);
    // The count here promises far more than the one record that follows; the loader must stop at
    // the end of the data and keep that record.
    Bytes hugeCount = {0x19, 0x3B, 0x34, 0x01, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'a', 1, 0, 0, 0, 0, 0, 0, 0};
    Bytes badLength = {0x19, 0x3B, 0x34, 0x01, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::vector<Case> cases = {
        {"missing", std::nullopt, 0},
        {"other version", otherVersion, 0},
        {"shorter than the version", Bytes{0x19, 0x3B}, 0},
        {"cut in the second record", cut, 1},
        {"count larger than the records", hugeCount, 1},
        {"string length past the end", badLength, 0},
    };
    for (const Case& c : cases) {
        File::Delete(RecordFile());
        if (c.file) WriteRecord(*c.file);
        loader->m_InfoList.clear();
        // Reset together with the list, so that each case starts like the first load of a run.
        loader->m_bLoad = false;
        EXPECT_NO_THROW(loader->LoadInfo()) << c.what;
        EXPECT_EQ(loader->m_InfoList.size(), c.records) << c.what;
    }
}

TEST_F(PatchRecord, AnOldFormatIsReplacedAtTheNextSave) {
    Bytes old = {0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0};
    WriteRecord(old);
    EXPECT_FALSE(loader->LoadInfo());
    loader->ChangeInfo("TBL_A", 7, BundleType::TBL);
    loader->ChangeInfo("UI_A", -3, BundleType::UIPrefabs);
    loader->ChangeInfo("TBL_A", 7, BundleType::Sound);  // the kind of a known record stays
    loader->SaveInfo();
    // Equality with the sample also shows that the repeated TBL_A added no third record.
    EXPECT_EQ(File::ReadAllBytes(RecordFile()), kTwoRecords);
}

TEST_F(PatchRecord, UnwritableRecordFileIsNotFatal) {
    std::filesystem::create_directories(RecordFile());  // a folder where the file should be
    loader->ChangeInfo("TBL_A", 7, BundleType::TBL);
    EXPECT_NO_THROW(loader->SaveInfo());
}

TEST(PatchScrambler, XorsWithTheKeyRepeating) {
    PatchLoader loader;
    EXPECT_EQ(loader.Encrypt("abc"), "abc");
    loader.SetEncryptKey(42);
    // XOR with the same key undoes itself, so Encrypt also decrypts, provided each call starts
    // again at the beginning of the key.
    std::string once = loader.Encrypt("hello patch");
    EXPECT_NE(once, "hello patch");
    EXPECT_EQ(loader.Encrypt(once), "hello patch");
    EXPECT_EQ(loader.KEYWORD.substr(0, 2), "42");
}
