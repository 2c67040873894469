// The bone table: a line-based text form of records (mesh name, count, bone names), a counted binary
// form, the lookups, and the text writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLDamage.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIBoneTBL.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Bones = std::vector<std::string>;

// The names serve twice: the memory source files the test data under them, and a load error must
// name the table by the same string.
const std::string kText = "TBL/SIBoneTBL";
const std::string kBin = "TBL_BIN/SIBoneTBL";

// Copies the bone names out of the record that the lookup points to. An unknown mesh gives the
// one-entry list "<missing>", which keeps it apart from a known mesh with no bones, whose list is
// empty.
Bones BonesOf(const SIBoneTBL& table, const std::string& mesh) {
    const MeshBoneData* data = nullptr;
    if (!table.FindFromTBL(mesh, data)) return {"<missing>"};
    return data->m_BoneList;
}

TEST(SIBoneTBLTest, RecordsInBothFormsByteExact) {
    // A record with no bones is followed directly by the next mesh name.
    const std::vector<std::string> lines = {"PL_Body", "3", "Hips", "Spine", "Head", "PL_Empty", " 0 ", "PL_Glove",
                                            "1", "Hand_L"};
    // The binary form counts its records up front, which the text form does not, and stores a bone
    // count before the names of each mesh.
    const Bytes bytes = TBLByteBuilder()
                            .Header()
                            .I32(3)
                            .Str("PL_Body").I32(3).Str("Hips").Str("Spine").Str("Head")
                            .Str("PL_Empty").I32(0)
                            .Str("PL_Glove").I32(1).Str("Hand_L")
                            .Bytes();
    auto forms = LoadBothForms<SIBoneTBL>(kText, lines, bytes);
    // One set of expectations runs on both tables, so the two readers must agree. The text count "
    // 0 " also shows that spaces around a number are accepted.
    for (const SIBoneTBL* table : {forms.text.get(), forms.binary.get()}) {
        EXPECT_EQ(BonesOf(*table, "PL_Body"), (Bones{"Hips", "Spine", "Head"}));
        EXPECT_EQ(BonesOf(*table, "PL_Empty"), Bones{});
        EXPECT_EQ(BonesOf(*table, "PL_Glove"), Bones{"Hand_L"});
        EXPECT_EQ(BonesOf(*table, "pl_body"), Bones{"<missing>"});  // names compare exactly
        EXPECT_EQ(table->m_BoneDataTBL.Count(), 3);
    }
}

TEST(SIBoneTBLTest, AFileEndingInsideTheBoneListLeavesTheMissingNamesEmpty) {
    TBLMemorySource files;
    // Four bones are announced and two follow. The list still gets the announced size, with empty
    // strings in the last two places.
    files.Text(kText, {"PL_Body", "4", "Hips", "Spine"});
    ScopedTBLSource use(files);
    SIBoneTBL table;
    table.Initialize(kText);
    EXPECT_EQ(BonesOf(table, "PL_Body"), (Bones{"Hips", "Spine", "", ""}));
}

TEST(SIBoneTBLTest, DamagedFilesFailNamingTableAndPlace) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const char* where;
    } cases[] = {
        {"a count that is no number", {"PL_Body", "three"}, "line 2"},
        {"a negative count", {"PL_Body", "2", "A", "B", "PL_Head", "-1"}, "line 6"},
        {"a file ending after the mesh name", {"PL_Body", "0", "PL_Head"}, "line 4"},
        {"a duplicate mesh", {"PL_Body", "0", "PL_Body", "0"}, "line 3"},
        {"a huge count the file cannot hold", {"PL_Body", "2147483647", "Hips"}, "line 2"},
    };
    for (const auto& c : cases) {
        TBLMemorySource files;
        files.Text(kText, c.lines);
        ScopedTBLSource use(files);
        SIBoneTBL table;
        ExpectLoadError([&] { table.Initialize(kText); }, kText, c.where, c.what);
    }

    // A header with nothing after it is an error here because the record count is mandatory. A
    // count of 0x7FFFFFFF with a single name behind it must also end in a load error.
    const struct {
        const char* what;
        Bytes file;
    } binary[] = {
        {"more records counted than stored", TBLByteBuilder().Header().I32(2).Str("A").I32(0).Bytes()},
        {"a negative bone count", TBLByteBuilder().Header().I32(1).Str("A").I32(-1).Bytes()},
        {"a huge bone count", TBLByteBuilder().Header().I32(1).Str("A").I32(0x7FFFFFFF).Str("b").Bytes()},
        {"a duplicate mesh", TBLByteBuilder().Header().I32(2).Str("A").I32(0).Str("A").I32(0).Bytes()},
        {"no record count", TBLByteBuilder().Header().Bytes()},
    };
    for (const auto& c : binary) {
        TBLMemorySource files;
        files.Put(kBin, c.file);
        ScopedTBLSource use(files);
        SIBoneTBL table;
        ExpectLoadError([&] { table.LoadDataBin(kBin); }, kBin, "", c.what);
    }

    // One generator with a fixed seed feeds both loops, so a change to the first loop can alter
    // the damage the second one sees.
    engine::SystemRandom rng(5);
    for (const Bytes& v : TBLDamagedVariants(TBLTestBytes(TBLTestLines({"PL_Body", "2", "Hips", "Head", "B", "1", "x"})), rng)) {
        TBLMemorySource files;
        files.Put(kText, v);
        ScopedTBLSource use(files);
        // Damage may leave a file that still loads, so both outcomes pass, provided that a failure
        // names the table.
        ExpectLoadsOrFailsNaming([&] { SIBoneTBL().Initialize(kText); }, kText);
    }
    for (const Bytes& v : TBLDamagedVariants(TBLByteBuilder().Header().I32(1).Str("A").I32(2).Str("b").Str("c").Bytes(), rng)) {
        TBLMemorySource files;
        files.Put(kBin, v);
        ScopedTBLSource use(files);
        ExpectLoadsOrFailsNaming([&] { SIBoneTBL().LoadDataBin(kBin); }, kBin);
    }
}

TEST(SIBoneTBLTest, AddAndTheTextWriter) {
    SIBoneTBL table;
    EXPECT_TRUE(table.AddMeshBoneData("UM_Body", MeshBoneData{{"Hips", "Head"}}));
    // Adding a mesh name a second time returns false and keeps the first record; the lookup below
    // still finds Hips and Head, not Other.
    EXPECT_FALSE(table.AddMeshBoneData("UM_Body", MeshBoneData{{"Other"}}));
    EXPECT_TRUE(table.AddMeshBoneData("Empty", MeshBoneData{}));
    EXPECT_EQ(BonesOf(table, "UM_Body"), (Bones{"Hips", "Head"}));

    test::TestTempDir dir("bone-tbl");
    table.SaveData(dir / "bones.txt");
    // The writer puts out a name, a count and the bones, one per line with no header. UM_Body
    // stays ahead of Empty, so the order is that of adding and not alphabetical.
    EXPECT_EQ(engine::File::ReadAllText(dir / "bones.txt"), "UM_Body\n2\nHips\nHead\nEmpty\n0\n");
    TBLMemorySource files;
    // The written bytes go back in unchanged as a text table, which ties the writer's layout to
    // what Initialize reads.
    files.Put(kText, engine::File::ReadAllBytes(dir / "bones.txt"));
    ScopedTBLSource use(files);
    SIBoneTBL back;
    back.Initialize(kText);
    EXPECT_EQ(BonesOf(back, "UM_Body"), (Bones{"Hips", "Head"}));
    EXPECT_EQ(BonesOf(back, "Empty"), Bones{});
}

}  // namespace
}  // namespace ballpark
