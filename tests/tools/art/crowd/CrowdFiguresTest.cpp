// The committed crowd figures and material lists are what the generator writes today.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "tools/art/crowd/CrowdFigures.h"

namespace ballpark {
namespace {

TEST(CrowdFiguresTest, TheCommittedCrowdIsTheGeneratorsOutput) {
    for (const artcrowd::CrowdFile& file : artcrowd::CrowdContent()) {
        const std::string path = std::string(BALLPARK_SOURCE_DIR) + "/assets/" + file.path;
        ASSERT_TRUE(engine::File::Exists(path)) << path << " is missing: run make_crowd_content assets";
        EXPECT_EQ(engine::File::ReadAllText(path), file.text) << path << " is stale: run make_crowd_content assets";
    }
}

}  // namespace
}  // namespace ballpark
