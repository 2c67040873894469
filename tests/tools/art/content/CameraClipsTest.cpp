// The committed camera clip set is what the generator writes today.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "tools/art/content/CameraClips.h"

namespace ballpark {
namespace {

TEST(CameraClipsTest, TheCommittedClipSetIsTheGeneratorsOutput) {
    const std::string path = std::string(BALLPARK_SOURCE_DIR) + "/assets/" + artcontent::kCameraClipsFile;
    ASSERT_TRUE(engine::File::Exists(path)) << path << " is missing: run make_art_content assets";
    EXPECT_EQ(engine::File::ReadAllText(path), artcontent::CameraClipSetTemplate())
        << path << " is stale: run make_art_content assets";
    EXPECT_EQ(artcontent::CameraClipSetTemplate(), artcontent::CameraClipSetTemplate());
}

}  // namespace
}  // namespace ballpark
