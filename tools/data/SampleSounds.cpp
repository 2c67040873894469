/*
 * Synthesizes a set of WAV files in memory, with no recorded audio as input. GenerateSampleSounds
 * walks the AUDIO_CLIP names and the commentary line numbers; ClipSound picks a generator from a
 * clip's name, while commentary goes straight to Voice. The generators return mono float samples,
 * nominally -1..1, which EncodeWav clamps and packs as 16-bit PCM. All variation comes from a hash
 * of the name, and no state outlives a call except the constant line list, so a rerun gives the
 * same sounds and renaming a clip changes its sound.
 */
#include "tools/data/SampleSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Enum.h"
#include "foundation/AUDIO_CLIP.h"

namespace ballpark::sampledata {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(kSampleSoundRate);

// A fixed-seed noise source (a 32-bit linear congruential generator), -1..1.
class Noise {
public:
    // The multiplier is odd, so different seeds start from different states even after the 32-bit
    // wrap.
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    float Next() {
        m_state = m_state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly. The result runs from -1
        // up to just below 1: state 0 gives -1, and 0x80000000 gives 0.
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t m_state;
};

// Unsigned overflow wraps by definition, which keeps the seed the same on every platform. Reading
// the characters as unsigned matters too, as plain char may be signed. Empty text returns the
// start value.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// The sample count is truncated, so a clip may fall short of the requested length by a fraction of
// a sample.
std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

float Time(size_t i) { return static_cast<float>(i) / kRate; }

// A bat crack: a bright noise burst that dies in a few milliseconds over a short wooden ring.
std::vector<float> Crack(std::uint32_t seed, float ring) {
    std::vector<float> out = Silence(0.25f);
    Noise noise(seed);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        // The ring outlasts the burst: it fades to about a third in 40 ms, the noise in 17 ms. By
        // 0.25 s both are near zero, so the clip ends without a click. The peaks can add up to
        // more than 1, which EncodeWav clamps.
        out[i] = 0.8f * noise.Next() * std::exp(-t * 60.0f) + 0.4f * std::sin(kTwoPi * ring * t) * std::exp(-t * 25.0f);
    }
    return out;
}

// A glove pop: a low thump with a short leather click.
std::vector<float> Pop(std::uint32_t seed, float pitch) {
    std::vector<float> out = Silence(0.15f);
    Noise noise(seed);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        out[i] = 0.7f * std::sin(kTwoPi * pitch * t) * std::exp(-t * 35.0f) + 0.3f * noise.Next() * std::exp(-t * 200.0f);
    }
    return out;
}

// Crowd noise: low-passed noise swelling and falling; with claps, short bursts on a beat.
std::vector<float> Crowd(std::uint32_t seed, float seconds, float clapRate, float swell) {
    std::vector<float> out = Silence(seconds);
    Noise noise(seed);
    float low = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        // A one-pole low-pass: each step moves 8% of the way to the new noise value. This shrinks
        // the signal, hence the gain of 2.5 below.
        low += 0.08f * (noise.Next() - low);
        // The sine covers half a turn over the clip, so the level starts and ends at 0.5 and peaks
        // midway at 0.5 + swell, 0.9 for a swell of 0.4.
        const float level = 0.5f + swell * std::sin(kTwoPi * t / seconds * 0.5f);
        float v = 2.5f * low * level;
        if (clapRate > 0.0f) {
            // Seconds since the last clap. At 3 claps a second and t = 0.5, 1.5 leaves 0.5, and
            // 0.5 / 3 is 0.17 s. The test above keeps a rate of 0 out of the division.
            const float phase = std::fmod(t * clapRate, 1.0f) / clapRate;
            v += 0.5f * noise.Next() * std::exp(-phase * 80.0f);
        }
        out[i] = v;
    }
    return out;
}

// A short melody of plain tones with two harmonics, each note faded in and out.
std::vector<float> Melody(std::uint32_t seed, int notes, float noteSeconds, float base) {
    static constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
    std::vector<float> out;
    std::uint32_t h = seed;
    for (int n = 0; n < notes; ++n) {
        h = h * 1103515245u + 12345u;
        // Scale entries are semitones above base, so 12 doubles the frequency. The index uses the
        // upper bits of h because the low bits of such a generator repeat in short cycles.
        const float f = base * std::pow(2.0f, static_cast<float>(kScale[(h >> 16) % 8]) / 12.0f);
        const size_t count = static_cast<size_t>(noteSeconds * kRate);
        for (size_t i = 0; i < count; ++i) {
            const float t = Time(i);
            // Fades in over 25 ms and out over the last 50 ms. As t restarts with each note, so do
            // the sines; without the fades the joins would click.
            const float envelope = std::min(1.0f, t * 40.0f) * std::min(1.0f, (noteSeconds - t) * 20.0f);
            out.push_back(0.35f * envelope *
                          (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2.0f * f * t) +
                           0.1f * std::sin(kTwoPi * 3.0f * f * t)));
        }
    }
    return out;
}

// Drums: a low thump on each beat and a lighter one between.
std::vector<float> Drums(std::uint32_t seed, float seconds, float beat) {
    std::vector<float> out = Silence(seconds);
    Noise noise(seed);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        const float half = beat / 2.0f;
        const float sinceBeat = std::fmod(t, beat);
        const float sinceHalf = std::fmod(t, half);
        // The thump's sine restarts from 0 on each beat. The noise follows the half beat, so it
        // sounds on the beat as well as between.
        out[i] = 0.8f * std::sin(kTwoPi * 70.0f * sinceBeat) * std::exp(-sinceBeat * 18.0f) +
                 0.25f * noise.Next() * std::exp(-sinceHalf * 60.0f);
    }
    return out;
}

// A blip for buttons, popups and rewards: a tone sliding up or down.
std::vector<float> Blip(std::uint32_t seed, float seconds) {
    std::vector<float> out = Silence(seconds);
    const float from = 400.0f + static_cast<float>(seed % 800);
    // Odd seeds slide up, even ones down. Seed 2001 starts at 400 + 401 = 801 Hz and, being odd,
    // rises to 1201.5 Hz.
    const float to = (seed & 1u) ? from * 1.5f : from * 0.7f;
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        const float f = from + (to - from) * t / seconds;
        // The phase is summed step by step because the frequency changes; sin(kTwoPi * f * t)
        // would slide twice as far as intended.
        phase += kTwoPi * f / kRate;
        out[i] = 0.5f * std::sin(phase) * std::min(1.0f, t * 200.0f) * std::exp(-t * 6.0f / seconds);
    }
    return out;
}

// A voice-like line: syllables of vowel tones (a glottal pitch with its harmonics shaped by two
// formants), the pitch falling over the line as speech does.
std::vector<float> Voice(std::uint32_t seed, int syllables, float pitch) {
    static constexpr float kFormants[][2] = {{730, 1090}, {270, 2290}, {530, 1840}, {570, 840}, {300, 870}, {660, 1720}};
    constexpr float kSyllable = 0.13f;
    std::vector<float> out;
    std::uint32_t h = seed;
    float phase = 0.0f;
    const float total = kSyllable * static_cast<float>(syllables);
    for (int s = 0; s < syllables; ++s) {
        h = h * 1103515245u + 12345u;
        const float* formant = kFormants[(h >> 16) % 6];
        const size_t count = static_cast<size_t>(kSyllable * kRate);
        for (size_t i = 0; i < count; ++i) {
            const float t = Time(i);
            const float lineT = static_cast<float>(s) * kSyllable + t;
            // Falls from 1.15 to 0.85 of pitch across the whole line, not per syllable: 110 Hz
            // goes from 126.5 to 93.5.
            const float f0 = pitch * (1.15f - 0.3f * lineT / total);
            phase += kTwoPi * f0 / kRate;
            float v = 0.0f;
            for (int k = 1; k <= 16; ++k) {
                const float fk = f0 * static_cast<float>(k);
                const float d1 = (fk - formant[0]) / 120.0f, d2 = (fk - formant[1]) / 180.0f;
                // Harmonics near a formant are loud, and the 0.05 keeps the others faintly
                // present. The phase runs on across syllables, and the envelope is zero where they
                // meet.
                v += (std::exp(-d1 * d1) + 0.6f * std::exp(-d2 * d2) + 0.05f) * std::sin(phase * static_cast<float>(k));
            }
            const float envelope = std::sin(std::numbers::pi_v<float> * t / kSyllable);
            out.push_back(0.25f * v * envelope);
        }
    }
    return out;
}

// The first match wins, so narrow prefixes must stay above wider ones: cheer_People_clap would
// otherwise be caught by cheer_People and lose its claps. Matching is case-sensitive, and a name
// that fits nothing gets a blip.
std::vector<float> ClipSound(const std::string& name) {
    const std::uint32_t seed = Hash(name);
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("bgm_")) return Melody(seed, 10, 0.12f, 262.0f);
    if (starts("cheer_song")) {
        std::vector<float> song = Melody(seed, 6, 0.15f, 196.0f);
        std::vector<float> crowd = Crowd(seed, 0.9f, 0.0f, 0.2f);
        // Both parts last 0.9 s, but the song is truncated note by note and the crowd once, so
        // their sizes can differ slightly; the loop stops at the shorter.
        for (size_t i = 0; i < song.size() && i < crowd.size(); ++i) song[i] += 0.5f * crowd[i];
        return song;
    }
    if (starts("cheer_game_drun")) return Drums(seed, 1.0f, name.back() == '1' ? 0.4f : 0.5f);
    // The last character is read as a digit that sets the tempo: a name ending in 2 claps 4 times
    // a second.
    if (starts("cheer_People_clap")) return Crowd(seed, 1.0f, 2.0f + static_cast<float>(name.back() - '0'), 0.1f);
    if (starts("cheer_People") || starts("eff_crowd")) return Crowd(seed, 1.0f, starts("eff_crowd_clap") ? 3.0f : 0.0f, 0.4f);
    if (starts("eff_game_hit") || name == "eff_game_bunt")
        return Crack(seed, name == "eff_game_bunt" ? 900.0f : 1700.0f + static_cast<float>(seed % 400));
    if (starts("eff_game_mitt")) return Pop(seed, 140.0f + static_cast<float>(seed % 40));
    if (starts("eff_call_")) return Voice(seed, 3, 110.0f);
    if (name == "eff_game_inningchange" || name == "eff_new_inning_change" || starts("eff_result_"))
        return Melody(seed, 4, 0.14f, 523.0f);
    return Blip(seed, 0.15f);
}

// Writes the lowest byte first whatever the host's byte order: 0x1234 in 2 bytes becomes 34 12.
// bytes must not exceed 4, since a shift by 32 or more is undefined.
void AppendLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

const std::vector<int>& SampleCommentaryLines() {
    // A few lines of every kind of event, and the whole count call.
    static const std::vector<int> lines = {
        1,   4,   5,   19,  24,  39,  44,  47,  42,  53,  58,  61,  66,  73,  82,  92,  94,  96,  98,
        103, 105, 131, 140, 141, 144, 157, 164, 175, 182, 185, 197, 202, 207, 208, 209, 210, 211, 218,
        220, 223, 224, 230, 231, 235, 256, 258, 269, 270, 271, 272, 273, 274, 290, 293, 294, 296, 305, 312};
    return lines;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    // Going through std::string leaves out the literal's closing zero, which a loop over the bare
    // literal would write into the header.
    for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // The size field leaves out the first 8 bytes of the file, so it is the 44-byte header less 8,
    // plus the data. Three samples give 6 data bytes, 42 here and a file of 50.
    AppendLe(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    AppendLe(out, 16, 4);
    AppendLe(out, 1, 2);  // PCM
    AppendLe(out, 1, 2);  // mono
    AppendLe(out, static_cast<std::uint32_t>(rate), 4);
    AppendLe(out, static_cast<std::uint32_t>(rate * 2), 4);
    AppendLe(out, 2, 2);
    AppendLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
    AppendLe(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps loud sums from wrapping to the opposite sign: 1.2 becomes 32767,
        // and -1 becomes -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        AppendLe(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

std::map<std::string, std::vector<std::uint8_t>> GenerateSampleSounds() {
    std::map<std::string, std::vector<std::uint8_t>> files;
    // Counts through the enum by value, so the clips must be numbered from 0 without gaps; eAC_MAX
    // itself gets no file.
    for (int k = 0; k < static_cast<int>(AUDIO_CLIP::eAC_MAX); ++k) {
        const std::string name = Enum<AUDIO_CLIP>::ToString(static_cast<AUDIO_CLIP>(k));
        files["Sound/" + name + ".wav"] = EncodeWav(ClipSound(name), kSampleSoundRate);
    }
    for (int n : SampleCommentaryLines()) {
        const std::uint32_t seed = Hash("line" + std::to_string(n));
        // Gives 2 to 4 syllables, or 0.26 to 0.52 s. A seed of 100 makes 3 syllables at 135 Hz.
        const int syllables = 2 + static_cast<int>(seed % 3);
        files["sound/Commentary/en/" + std::to_string(n) + ".wav"] =
            EncodeWav(Voice(seed, syllables, 125.0f + static_cast<float>(seed % 30)), kSampleSoundRate);
    }
    return files;
}

}  // namespace ballpark::sampledata
