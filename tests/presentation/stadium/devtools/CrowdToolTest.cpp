// The crowd authoring tool's buttons: markers to seats, the intermediate file and the seat table
// written byte for byte, the reload that computes the blocks' boxes, and its safe file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/io/File.h"
#include "presentation/stadium/devtools/CrowdData.h"
#include "presentation/stadium/CrowdFixture.h"
#include "presentation/stadium/devtools/CrowdTool.h"

namespace ballpark {
namespace {

// Drives the crowd tool through its numbered buttons and compares the files it writes with exact
// text. Button 0 turns the markers into seats, 1 writes the intermediate file, 2 reads that file
// back and computes the block boxes, 3 writes the seat table and 4 loads a table by name. Each
// button works on what the earlier ones left in the crowd or on disk, so the order of clicks
// matters.
class CrowdToolTest : public test::CrowdFixture {
protected:
    void SetUp() override {
        CrowdFixture::SetUp();
        // The tool writes to a relative path, so the test moves into its own folder; the current
        // directory belongs to the whole process and has to be put back in TearDown.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        CrowdFixture::TearDown();
    }
    CrowdTool* MakeTool() {
        markers = GameObject::Create("Markers", crowd->transform());
        crowd->m_CrowdGroup = markers;
        CrowdTool* tool = GameObject::Create("CrowdTool")->AddComponent<CrowdTool>();
        tool->m_CrowdManager = crowd;
        return tool;
    }
    // MakeTool has to run first, since it creates the parent object that the marker is attached
    // to.
    void Marker(int block, int kind, const Vector3& at) {
        auto* marker = GameObject::Create("Marker", markers->transform())->AddComponent<CrowdData>();
        marker->Index = block;
        marker->crowdIndex = static_cast<int16_t>(kind);
        marker->transform()->position(at);
    }
    static std::string Read(const std::string& name) { return File::ReadAllText(std::string("Assets/Temp/") + name); }

    std::filesystem::path previous;
    GameObject* markers = nullptr;
};

// The box line of a block without seats: minimum x, y, z, then maximum x, y, z. The separator is
// not an ASCII character, and the comparison is by bytes.
const std::string kZeroBlock = "0ㆍ0ㆍ0ㆍ0ㆍ0ㆍ0\n";

TEST_F(CrowdToolTest, MarkersBecomeSeatsFacingTheFieldAndTheIntermediateFileIsWrittenKindByKind) {
    MakeCrowd(2, {1, 3});
    CrowdTool* tool = MakeTool();
    Marker(5, 1, Vector3(0, 3, 76));  // faces back toward the field point
    Marker(2, 0, Vector3(0, 2, 0));
    Marker(7, -1, Vector3(0, 1, 0));  // a kind at random
    tool->OnClickBuild(0);
    const auto& kind1 = crowd->m_CrowdManagerList[1]->m_PlayerList;
    ASSERT_FALSE(kind1.empty());
    const auto& materials = crowd->m_MaterialList[1]->m_MaterialList;
    // Any material of the kind will do, so the test checks membership and not a particular one.
    EXPECT_NE(std::find(materials.begin(), materials.end(), kind1[0]->Mat), materials.end());
    EXPECT_EQ(Seats().size(), 3u);
    // Building from markers leaves the block lists empty; they are filled when a file is read.
    for (const POSTYPE_MANAGER& block : crowd->m_PosTypeManager) EXPECT_TRUE(block.m_List.empty());

    // Without the random marker, so the file is known byte for byte.
    markers->transform()->GetChild(2)->gameObject()->SetActive(false);
    // A second build replaces the seats of the first, and an inactive marker gives none: two lines
    // remain.
    tool->OnClickBuild(0);
    tool->OnClickBuild(1);
    // Block, kind, position, then angles. Kind 0 comes first although its marker was made second,
    // and the seat at z = 76 is turned 180 degrees about y.
    EXPECT_EQ(Read(CrowdTool::kNativeFile), "2ㆍ0ㆍ0ㆍ2ㆍ0ㆍ0ㆍ0ㆍ0\n"
                                            "5ㆍ1ㆍ0ㆍ3ㆍ76ㆍ0ㆍ180ㆍ0\n");
}

TEST_F(CrowdToolTest, TheReloadComputesTheBoxesThatTheSeatTableWrites) {
    MakeCrowd(1);
    CrowdTool* tool = MakeTool();
    Marker(2, 0, Vector3(0, 2, 0));
    // A random kind, but with one kind in the crowd it can only be 0, which keeps the file
    // predictable.
    Marker(5, -1, Vector3(0, 3, 0));
    // At 100 percent no seat is left empty, so the alive count below can equal the seat count.
    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    for (int button : {0, 1, 2, 3}) tool->OnClickBuild(button);
    EXPECT_TRUE(crowd->ACTIVE());
    EXPECT_TRUE(crowd->m_PosTypeManager[2].m_bDrawBound);

    std::string expected;
    // One line per block, empty ones included. A box reaches 0.35 to each side and 1 up and down
    // from its seat: the seat at y = 2 gives 1 to 3.
    for (int b = 0; b < 31; ++b) {
        if (b == 2) expected += "-0.35ㆍ1ㆍ-0.35ㆍ0.35ㆍ3ㆍ0.35\n";
        else if (b == 5) expected += "-0.35ㆍ2ㆍ-0.35ㆍ0.35ㆍ4ㆍ0.35\n";
        else expected += kZeroBlock;
    }
    expected += "2ㆍ0ㆍ0ㆍ2ㆍ0ㆍ0ㆍ0ㆍ0\n5ㆍ0ㆍ0ㆍ3ㆍ0ㆍ0ㆍ0ㆍ0\n";
    EXPECT_EQ(Read(CrowdTool::kTableFile), expected);

    // The table loads back through the tool's button with every seat drawn.
    AddTable("TBL/SICrowdGroupTBL_Tool", expected);
    tool->m_TBLString = "TBL/SICrowdGroupTBL_Tool";
    tool->OnClickBuild(4);
    EXPECT_EQ(Seats().size(), 2u);
    EXPECT_EQ(AliveCount(), 2u);
    EXPECT_EQ(crowd->m_PosTypeManager[5].m_Bound, Bounds::FromMinMax(Vector3(-0.35f, 2, -0.35f), Vector3(0.35f, 4, 0.35f)));
}

TEST_F(CrowdToolTest, FileNamesStayInTheToolsFolderAndAnUnwritableFolderIsLogged) {
    EXPECT_EQ(CrowdTool::FilePath("SICrowdGroupTBL.txt"), "Assets/Temp/SICrowdGroupTBL.txt");
    for (const char* bad : {"", "../SICrowdGroupTBL.txt", "a/b.txt", "/tmp/x.txt", "a\\b.txt", ".."})
        EXPECT_THROW(CrowdTool::FilePath(bad), std::invalid_argument) << bad;

    MakeCrowd(1);
    CrowdTool* tool = MakeTool();
    // A plain file named like the folder makes creating it fail for every user, root included.
    File::WriteAllText("Assets", "a file where the folder should be");
    tool->OnClickBuild(1);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "CrowdTool: Assets/Temp cannot be made"));
    tool->OnClickBuild(2);  // no intermediate file
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "SICrowdGroupTBL_Native.txt cannot be read"));
}

}  // namespace
}  // namespace ballpark
