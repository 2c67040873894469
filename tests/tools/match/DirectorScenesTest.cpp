// The shipped director scenes are what the generator makes of the shipped scene table: every row has
// its timeline, each loads through the director, and making them again with the same seed gives the
// same bytes (so a change to the play engine or the rows that moves a scene shows here).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "engine/io/File.h"
#include "tools/match/DirectorScenes.h"

namespace ballpark::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(DirectorScenesTest, TheShippedScenesAreTheGeneratorsOutputForEveryRow) {
    const fs::path shipped = fs::path(BALLPARK_SOURCE_DIR) / "assets" / "DirectorData";
    const fs::path scratch = fs::path(BALLPARK_BINARY_DIR) / "director-scenes-test";
    fs::remove_all(scratch);
    tools::DirectorScenesOptions options;
    options.assets = (fs::path(BALLPARK_SOURCE_DIR) / "assets").string();
    options.output = (scratch / "out").string();
    options.dataDir = (scratch / "data").string();
    std::ostringstream lines;
    std::string why;
    ASSERT_TRUE(tools::MakeDirectorScenes(options, lines, why)) << why;

    const std::set<std::string> made = Files(options.output);
    // The director tool's six scenes and the real-time matches' 1000 to 1028.
    EXPECT_EQ(made.size(), 35u);
    EXPECT_TRUE(made.count("D1.bytes") && made.count("D1000.bytes") && made.count("D1028.bytes"));
    ASSERT_EQ(made, Files(shipped)) << "regenerate with build/tools/match/make_director_scenes";
    for (const std::string& name : made)
        EXPECT_EQ(engine::File::ReadAllBytes((fs::path(options.output) / name).string()), engine::File::ReadAllBytes((shipped / name).string()))
            << name << " differs from a fresh generation: regenerate with build/tools/match/make_director_scenes";
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace ballpark::test
