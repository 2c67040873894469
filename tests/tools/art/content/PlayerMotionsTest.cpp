// The committed players' motion clips are what the generator writes today.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "tools/art/content/PlayerMotions.h"

namespace ballpark {
namespace {

TEST(PlayerMotionsTest, TheCommittedClipsAreTheGeneratorsOutput) {
    const std::string path = std::string(BALLPARK_SOURCE_DIR) + "/assets/" + artcontent::kPlayerMotionsFile;
    ASSERT_TRUE(engine::File::Exists(path)) << path << " is missing: run make_art_content assets";
    EXPECT_EQ(engine::File::ReadAllText(path), artcontent::PlayerMotionsTemplate())
        << path << " is stale: run make_art_content assets";
}

}  // namespace
}  // namespace ballpark
