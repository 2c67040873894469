// The shipped sounds: the committed files are what the generator writes, and every one is a WAV
// file that reads back as a clip and is not silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/File.h"
#include "tools/data/SampleSounds.h"

namespace ballpark {
namespace {

TEST(SampleSoundsTest, CommittedSoundsAreTheGeneratorsOutputAndNotSilent) {
    const std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets/";
    const auto files = sampledata::GenerateSampleSounds();
    EXPECT_EQ(files.size(), 95u + sampledata::SampleCommentaryLines().size());
    for (const auto& [path, bytes] : files) {
        ASSERT_TRUE(engine::File::Exists(assets + path)) << path << " is missing: run make_sample_sounds assets";
        EXPECT_EQ(engine::File::ReadAllBytes(assets + path), bytes)
            << path << " differs from the generator's output: run make_sample_sounds assets";
        auto clip = engine::AudioClip::FromWav(path, bytes);
        EXPECT_EQ(clip->frequency(), sampledata::kSampleSoundRate);
        EXPECT_GT(clip->length(), 0.1f) << path;
        EXPECT_LT(bytes.size(), 40'000u) << path;
        int peak = 0;
        for (size_t at = 44; at + 1 < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)))));
        EXPECT_GT(peak, 2000) << path << " is silent";
    }
}

}  // namespace
}  // namespace ballpark
