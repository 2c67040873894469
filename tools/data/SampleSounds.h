#pragma once
// The sample data set's sounds: small synthesised WAV files (16-bit mono PCM) for every named clip
// the audio cache loads ("Sound/<AUDIO_CLIP name>") and for a few commentary lines of each kind of
// match event ("sound/Commentary/en/<n>", key 2000 + n). A bat crack is a short bright noise burst, a
// glove pop a low thump, the crowd filtered noise, music and cheer songs short melodies, calls and
// commentary lines voice-like vowel tones. make_sample_sounds writes them under assets/.
//
// Output is deterministic: the same bytes on every run (noise from a fixed-seed generator).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ballpark::sampledata {

constexpr int kSampleSoundRate = 8000;

// The commentary lines that ship a sound (line numbers n of key 2000 + n).
const std::vector<int>& SampleCommentaryLines();

// Every sound file by its path under the assets folder ("Sound/eff_game_hit1.wav").
std::map<std::string, std::vector<std::uint8_t>> GenerateSampleSounds();

// A 16-bit mono PCM WAV file of the samples (each clamped to -1..1).
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace ballpark::sampledata
