// The mixer on SDL's "dummy" driver (mixes and discards) and on its "disk" driver (writes the mix to
// a file): a source's clip is mixed until it stops or pauses, a clip decodes on its first start only
// and its kept samples mix as a fresh decode, a clip that does not decode is a warning and silence,
// and a short mix of shipped sounds written through the disk driver is not silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestTempDir.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Shipped(const std::string& name) {
    return AudioClip::FromWav(name, File::ReadAllBytes(std::string(BALLPARK_SOURCE_DIR) + "/assets/Sound/" + name + ".wav"));
}

class MixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Reset(); }
    void TearDown() override {
        AudioOutput::Current(nullptr);
        Scene::Reset();
    }
    AudioSource* NewSource(const char* name, std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip(std::move(clip));
        return source;
    }
};

TEST_F(MixerOutputTest, ASourceIsMixedUntilItPausesOrStops) {
    MixerOutput mixer("dummy");
    ASSERT_TRUE(mixer.IsOpen());
    EXPECT_EQ(mixer.driver(), "dummy");
    EXPECT_THROW(MixerOutput("dummy"), std::logic_error);
    AudioOutput::Current(&mixer);
    AudioSource* crowd = NewSource("crowd", Shipped("cheer_People1"));
    AudioSource* bat = NewSource("bat", Shipped("eff_game_hit1"));
    crowd->loop(true);
    crowd->Play();
    bat->Play();
    EXPECT_TRUE(mixer.IsMixing(*crowd));
    EXPECT_TRUE(mixer.IsMixing(*bat));
    crowd->volume(0.25f);
    crowd->Pause();
    EXPECT_FALSE(mixer.IsMixing(*crowd));
    crowd->UnPause();
    EXPECT_TRUE(mixer.IsMixing(*crowd));
    crowd->Stop();
    EXPECT_FALSE(mixer.IsMixing(*crowd));
    EXPECT_TRUE(mixer.IsMixing(*bat));
    GameObject::DestroyImmediate(bat->gameObject());  // a source that goes away is no longer heard
}

TEST_F(MixerOutputTest, AClipDecodesOnItsFirstStartOnly) {
    MixerOutput mixer("dummy");
    AudioOutput::Current(&mixer);
    std::shared_ptr<AudioClip> clip = Shipped("eff_game_hit1");
    AudioSource* first = NewSource("first", clip);
    AudioSource* second = NewSource("second", clip);
    EXPECT_EQ(clip->decoded(), nullptr);
    first->Play();
    const std::shared_ptr<const DecodedAudio> samples = clip->decoded();
    ASSERT_NE(samples, nullptr);
    second->Play();
    first->Play();
    first->PlayOneShot(clip);
    EXPECT_EQ(clip->decoded(), samples);
    EXPECT_TRUE(mixer.IsMixing(*first));
    EXPECT_TRUE(mixer.IsMixing(*second));
    // A copy of the clip (a resource copy) starts without them; freeing them leaves what plays.
    EXPECT_EQ(std::static_pointer_cast<AudioClip>(clip->Clone())->decoded(), nullptr);
    clip->ReleaseDecoded();
    EXPECT_TRUE(mixer.IsMixing(*first));
    first->Stop();
    second->Stop();
}

TEST_F(MixerOutputTest, AClipThatDoesNotDecodeIsAWarningAndSilence) {
    MixerOutput mixer("dummy");
    AudioOutput::Current(&mixer);
    // A well-formed RIFF file whose format (tag 0x7777) no decoder knows.
    std::vector<std::uint8_t> bytes = File::ReadAllBytes(std::string(BALLPARK_SOURCE_DIR) + "/assets/Sound/eff_btn_ok.wav");
    bytes[20] = 0x77;
    bytes[21] = 0x77;
    ConsoleCapture capture;
    AudioSource* source = NewSource("bad", AudioClip::FromWav("bad", bytes));
    source->Play();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'bad' does not decode"));
    EXPECT_FALSE(mixer.IsMixing(*source));
    EXPECT_TRUE(source->isPlaying());  // the source keeps its own state; it is only not heard
    source->Stop();
}

TEST_F(MixerOutputTest, AMixWrittenThroughTheDiskDriverIsNotSilent) {
    ballpark::test::TestTempDir dir("mixer-disk");
    const std::string raw = dir.str() + "/mix.raw";
    {
        MixerOutput mixer("disk", raw);
        ASSERT_TRUE(mixer.IsOpen());
        AudioOutput::Current(&mixer);
        AudioSource* crowd = NewSource("crowd", Shipped("cheer_People2"));
        AudioSource* bat = NewSource("bat", Shipped("eff_game_hit2"));
        crowd->Play();
        bat->Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        AudioOutput::Current(nullptr);
        Scene::Reset();
    }
    // The driver writes signed 16-bit stereo frames; as a WAV file the mix reads back as a clip.
    const std::vector<std::uint8_t> pcm = File::ReadAllBytes(raw);
    ASSERT_GT(pcm.size(), 4096u);
    auto le = [](std::vector<std::uint8_t>& out, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F'};
    le(wav, static_cast<std::uint32_t>(36 + pcm.size()), 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    le(wav, 16, 4), le(wav, 1, 2), le(wav, MixerOutput::kChannels, 2), le(wav, MixerOutput::kFrequency, 4);
    le(wav, MixerOutput::kFrequency * 4, 4), le(wav, 4, 2), le(wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<std::uint8_t>(c));
    le(wav, static_cast<std::uint32_t>(pcm.size()), 4);
    wav.insert(wav.end(), pcm.begin(), pcm.end());
    File::WriteAllBytes(dir.str() + "/mix.wav", wav);
    auto clip = AudioClip::FromWav("mix", File::ReadAllBytes(dir.str() + "/mix.wav"));
    EXPECT_EQ(clip->frequency(), MixerOutput::kFrequency);
    int peak = 0;
    const std::vector<std::uint8_t>& bytes = clip->encoded();
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)))));
    EXPECT_GT(peak, 3000);
}

// The disk driver's mix of one clip started by a mixer: silence until the first callback after the
// start, then the clip's samples from their first one.
std::vector<std::uint8_t> MixOf(const std::string& raw, const std::shared_ptr<AudioClip>& clip) {
    {
        MixerOutput mixer("disk", raw);
        EXPECT_TRUE(mixer.IsOpen());
        AudioOutput::Current(&mixer);
        auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
        source->clip(clip);
        source->Play();
        // The driver writes at the sound's own pace, which a loaded machine slows: wait until the
        // file holds a few thousand frames past the leading silence, or give up after ten seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::uint8_t> sofar = File::ReadAllBytes(raw);
            const auto sound = std::find_if(sofar.begin(), sofar.end(), [](std::uint8_t b) { return b != 0; });
            if (sofar.end() - sound > 16384) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        AudioOutput::Current(nullptr);
        Scene::Reset();
    }
    std::vector<std::uint8_t> pcm = File::ReadAllBytes(raw);
    std::size_t start = 0;
    while (start < pcm.size() && pcm[start] == 0) ++start;
    start -= start % 4;  // whole stereo frames of 16-bit samples
    return std::vector<std::uint8_t>(pcm.begin() + static_cast<std::ptrdiff_t>(start), pcm.end());
}

// A clip started again plays the samples its first start decoded, on the next mixer too: the same
// sound as a fresh decode, sample for sample.
TEST_F(MixerOutputTest, KeptSamplesSoundAsAFreshDecode) {
    ballpark::test::TestTempDir dir("mixer-kept");
    std::shared_ptr<AudioClip> clip = Shipped("cheer_People2");
    const std::vector<std::uint8_t> decoded = MixOf(dir.str() + "/decoded.raw", clip);
    const std::shared_ptr<const DecodedAudio> samples = clip->decoded();
    ASSERT_NE(samples, nullptr);
    const std::vector<std::uint8_t> kept = MixOf(dir.str() + "/kept.raw", clip);
    EXPECT_EQ(clip->decoded(), samples);
    const std::size_t common = std::min(decoded.size(), kept.size());
    ASSERT_GT(common, 8192u);
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(common), kept.begin()));
}

}  // namespace
}  // namespace engine
