// The layering check over the source tree, and the check itself on small trees of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/TestTempDir.h"
#include "tools/layers/LayerCheck.h"

namespace ballpark::layers {
namespace {

namespace fs = std::filesystem;

// Runs CheckLayers on the real source tree, on a copy of it with one bad include, and on small
// trees written to a temporary folder. Each small tree comes with its own list.txt of allowed
// upward includes, and the report's problems are joined into one text and compared word for word.
// The message format, the path order and the line numbers are therefore part of what is tested.
// Two more tests pin the layer numbers and the order of the folders in the layout page.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(LayerCheckTest, TheSourceTreeIncludesOnlyDownTheLayersOrAsListed) {
    const fs::path root = BALLPARK_SOURCE_DIR;
    const LayerReport report = CheckLayers(root, root / kUpwardIncludesList);
    EXPECT_TRUE(report.Passed()) << Joined(report.Problems());
}

TEST(LayerCheckTest, ANewUpwardIncludeInTheTreeFailsNamingFileAndLine) {
    // The layer folders and the list as they stand, with one include added that runs upward.
    const fs::path root = BALLPARK_SOURCE_DIR;
    test::TestTempDir copy("layers");
    for (std::string_view folder : kLayerOrder) {
        // Only the first part of the folder is copied: match/team and match/players both give
        // match. The exists() check skips the second one, as copying over files already there
        // would be an error.
        const fs::path top = fs::path(folder).begin()->string();
        if (fs::is_directory(root / top) && !fs::exists(copy.path() / top))
            fs::copy(root / top, copy.path() / top, fs::copy_options::recursive);
    }
    // The list's folder need not be among the copied layer folders, so it is made first; this does
    // nothing if it exists.
    fs::create_directories((copy.path() / kUpwardIncludesList).parent_path());
    fs::copy_file(root / kUpwardIncludesList, copy.path() / kUpwardIncludesList);
    const fs::path timer = copy.path() / "foundation/CustomTimer.h";
    const std::string original = test::TestTempDir::Read(timer.string());
    int lines = 0;
    // Counts newlines before the append, so the new include stands on line lines + 1. This relies
    // on the header ending with a newline.
    for (char c : original) lines += c == '\n';
    // The temporary stream closes at the end of the statement, so the line is on disk before the
    // check reads the file.
    std::ofstream(timer, std::ios::app) << "#include \"match/team/TBAETeam.h\"\n";

    const LayerReport report = CheckLayers(copy.path(), copy.path() / kUpwardIncludesList);
    ASSERT_FALSE(report.Passed());
    // Every listed include still stands in the copy, so the added line is the only problem
    // reported.
    EXPECT_TRUE(report.gone.empty());
    EXPECT_EQ(Joined(report.Problems()), "foundation/CustomTimer.h:" + std::to_string(lines + 1) +
                                             ": includes match/team/TBAETeam.h, of layer match/team above its "
                                             "layer foundation\n");
}

TEST(LayerCheckTest, FilesBelongToTheMostSpecificLayerFolder) {
    // Layers are indexes from the lowest up, and -1 means no layer. ui/framework and ui/ingame
    // have their own numbers, 14 and 15, while ui/team and ui/custom share 17. match/Loose.h is in
    // no layer folder, uix only begins like ui, and a bare folder name without a file has no
    // layer.
    const struct {
        const char* path;
        int layer;
    } cases[] = {
        {"engine/math/Vector3.h", 0},  {"foundation/TINFO.h", 1},     {"data/ItemManager.h", 3},
        {"match/physics/BBMath.h", 5}, {"match/modes/A.h", 11},       {"net/NetworkClient.h", 12},
        {"match/realtime/QRB9_AI.h", 13}, {"ui/framework/TPU_Popup.h", 14}, {"ui/ingame/A.h", 15},
        {"ui/team/LUList_BatterData.h", 17},
        {"ui/custom/CS_SKIN_TYPE.def", 17}, {"app/main.cpp", 18},     {"match/Loose.h", -1},
        {"tests/foundation/ATest.cpp", -1}, {"tools/layers/LayerCheck.h", -1}, {"uix/A.h", -1},
        {"engine", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(LayerOf(c.path), c.layer) << c.path;
}

TEST(LayerCheckTest, SameAndLowerLayersPassTheRegistriesAndSceneHostSeeEverything) {
    test::TestTempDir tree("layers");
    tree.Write("foundation/Low.h", "#pragma once\n#include \"engine/math/Vector3.h\"\n#include <vector>\n");
    tree.Write("match/team/Team.cpp", "#include \"match/players/P.h\"\n#include \"foundation/Low.h\"\n");
    // Foundation is layer 1 and app is 18, so this include runs upward and passes only because
    // TINFO is a registry. The same goes for R27_GLOBAL below.
    tree.Write("foundation/TINFO.cpp", "#include \"app/ClientRun.h\"\n");
    tree.Write("foundation/R27_GLOBAL.h", "#include \"data/ItemManager.h\"\n");
    tree.Write("match/framework/QRB_9Zavedud.cpp", "#include \"ui/framework/TPUIManager.h\"\n");
    // One include stays in lower or equal layers; the other names tools, which has no layer and so
    // cannot be above.
    tree.Write("ui/team/Screen.cpp", "#include \"ui/framework/TPUIManager.h\"\n#include \"tools/lib/X.h\"\n");
    tree.Write("list.txt", "# Nothing runs upward.\n");
    const LayerReport report = CheckLayers(tree.path(), tree.path() / "list.txt");
    EXPECT_TRUE(report.Passed()) << Joined(report.Problems());
}

TEST(LayerCheckTest, AReachThroughARegistryCountsAsAnIncludeOfTheClassItHandsOut) {
    test::TestTempDir tree("layers");
    // The return type of an accessor tells which class a reach is for. The class is only declared
    // here, and the report names the header that defines it.
    tree.Write("foundation/TINFO.h",
               "class TMatchManager;\nclass SoundOutlet;\nclass TINFO {\n public:\n"
               "    static TMatchManager* TMATCH_MANAGER();\n    static SoundOutlet* SOUND();\n};\n");
    tree.Write("foundation/R27_GLOBAL.h", "class R27_GLOBAL {};\n");
    tree.Write("match/framework/TMatchManager.h", "class TMatchManager {\n};\n");
    tree.Write("foundation/SoundOutlet.h", "class SoundOutlet {\n};\n");
    // A player reaches the match manager (above him) twice, once behind a comment; a team the sound
    // service (below it); the scene host may reach anything.
    tree.Write("match/players/P.cpp",
               "void F() {\n    TINFO::TMATCH_MANAGER();  // once\n    // TINFO::TMATCH_MANAGER()\n"
               "    auto* m = TINFO :: TMATCH_MANAGER ();\n}\n");
    // Sound is defined in foundation, below match/team, so this reach is no problem and is absent
    // from the expected text.
    tree.Write("match/team/T.cpp", "void G() { TINFO::SOUND(); }\n");
    tree.Write("match/framework/QRB_9Zavedud.cpp", "void H() { TINFO::TMATCH_MANAGER(); }\n");
    tree.Write("list.txt", "# Nothing runs upward.\n");

    LayerReport report = CheckLayers(tree.path(), tree.path() / "list.txt");
    EXPECT_EQ(Joined(report.Problems()),
              "match/players/P.cpp:2: reaches match/framework/TMatchManager.h through TINFO::TMATCH_MANAGER, "
              "of layer match/framework above its layer match/players\n"
              "match/players/P.cpp:4: reaches match/framework/TMatchManager.h through TINFO::TMATCH_MANAGER, "
              "of layer match/framework above its layer match/players\n");
    // Listed as the include of the class's header it stands for, the reach passes.
    tree.Write("list.txt", "# The player asks the match.\nmatch/players/P.cpp -> match/framework/TMatchManager.h\n");
    // One entry covers both reaches, since it allows the pair of files rather than a single line.
    report = CheckLayers(tree.path(), tree.path() / "list.txt");
    EXPECT_TRUE(report.Passed()) << Joined(report.Problems());
}

TEST(LayerCheckTest, ListedIncludesPassAndAGoneEntryFailsWithItsListLine) {
    test::TestTempDir tree("layers");
    // Spaces before and after the # must not hide an include. If they did, the first list entry
    // would be reported as gone.
    tree.Write("engine/scene/A.h", "  #  include \"foundation/B.h\"\n");
    tree.Write("ui/framework/W.cpp", "#include \"ui/social/Friends.h\"\n");
    tree.Write("list.txt",
               "# Preamble.\n"
               "\n"
               "# The engine reaches B\n"
               "# for a reason.\n"
               "engine/scene/A.h -> foundation/B.h\n"
               "\n"
               "# The widget reaches a screen.\n"
               "ui/framework/W.cpp -> ui/social/Friends.h\n"
               "ui/framework/W.cpp -> data/ItemManager.h\n");
    const std::vector<ListedEntry> listed = ReadUpwardIncludesList(tree.path() / "list.txt");
    ASSERT_EQ(listed.size(), 3u);
    // The two comment lines are joined with a space, and the blank line keeps the preamble out of
    // the reason.
    EXPECT_EQ(listed[0].reason, "The engine reaches B for a reason.");
    // A comment holds for all entries up to the next blank line, so the third entry shares the
    // reason of the second.
    EXPECT_EQ(listed[2].reason, "The widget reaches a screen.");

    const LayerReport report = CheckLayers(tree.path(), tree.path() / "list.txt");
    EXPECT_TRUE(report.unlisted.empty());
    EXPECT_EQ(Joined(report.Problems("list.txt")),
              "list.txt:9: ui/framework/W.cpp -> data/ItemManager.h no longer stands; remove it from the list\n");
}

TEST(LayerCheckTest, TheLayoutPageTableNamesTheLayersInTheCheckOrder) {
    // The layout table's rows that name a layer folder, in the order they stand.
    std::ifstream readme(fs::path(BALLPARK_SOURCE_DIR) / "docs" / "layout.md");
    // Takes the folder in backticks from a row's first cell. The class also matches slashes, so
    // `ui/team/` is caught with its trailing slash, which is removed below.
    const std::regex row(R"(^\| `([a-z/]+)/?`)");
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(readme, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        std::string folder = m[1].str();
        if (folder.ends_with("/")) folder.pop_back();
        // LayerOf needs a file inside the folder, as a bare folder name gives -1, so an invented
        // x.h is added. Rows for folders without a layer drop out.
        if (LayerOf(folder + "/x.h") >= 0) rows.push_back(folder);
    }
    std::vector<std::string> order(std::begin(kLayerOrder), std::end(kLayerOrder));
    // An unreadable page leaves rows empty and fails here too. A layer added, renamed or moved in
    // kLayerOrder needs the same change in the table.
    EXPECT_EQ(rows, order);
}

}  // namespace
}  // namespace ballpark::layers
