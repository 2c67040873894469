// The committed players' skeleton is what the generator writes today.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "tools/art/content/PlayerSkeleton.h"

namespace ballpark {
namespace {

TEST(PlayerSkeletonTest, TheCommittedSkeletonIsTheGeneratorsOutput) {
    const std::string path = std::string(BALLPARK_SOURCE_DIR) + "/assets/" + artcontent::kPlayerSkeletonFile;
    ASSERT_TRUE(engine::File::Exists(path)) << path << " is missing: run make_art_content assets";
    EXPECT_EQ(engine::File::ReadAllText(path), artcontent::PlayerSkeletonTemplate())
        << path << " is stale: run make_art_content assets";
}

}  // namespace
}  // namespace ballpark
