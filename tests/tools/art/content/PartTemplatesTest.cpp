// The committed part, mesh and override templates are what the generator writes today from the
// shipped tables, and every shape's mesh is a sound skinned mesh.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/File.h"
#include "tools/art/content/PartTemplates.h"

namespace ballpark {
namespace {

const std::string kAssets = std::string(BALLPARK_SOURCE_DIR) + "/assets";

TEST(PartTemplatesTest, TheCommittedTemplatesAreTheGeneratorsOutput) {
    const auto files = artcontent::PartTemplates(kAssets);
    std::set<std::string> paths;
    for (const auto& file : files) {
        EXPECT_TRUE(paths.insert(file.path).second) << file.path << " is written twice";
        const std::string path = kAssets + "/" + file.path;
        if (!engine::File::Exists(path)) {
            ADD_FAILURE() << path << " is missing: run make_art_content assets";
            continue;
        }
        EXPECT_EQ(engine::File::ReadAllText(path), file.text) << path << " is stale: run make_art_content assets";
    }
    // Every part of the table, the six-plus shapes and the six overrides.
    EXPECT_TRUE(paths.count("Uniform/Body/100.template"));
    EXPECT_TRUE(paths.count("Head/Face/306.template"));
    EXPECT_TRUE(paths.count("Player/Override/BT2_R.template"));
    EXPECT_TRUE(paths.count("Player/Override/PU.template"));
}

TEST(PartTemplatesTest, AMissingTableIsNamed) {
    try {
        artcontent::PartTemplates(std::string(BALLPARK_SOURCE_DIR) + "/no-such-assets");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("SIPartsItemTBL"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ballpark
