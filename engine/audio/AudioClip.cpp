/*
 * Reads a WAV file's chunk list for its format and length and keeps the file's bytes, still
 * encoded, in the clip.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, int samples)
    : Asset(std::move(name)), m_frequency(frequency), m_channels(channels), m_samples(samples) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes) {
    // Builds the error for the caller to throw. It holds name by reference, so it is of use only
    // until name is moved into the clip.
    auto fail = [&](const char* why) { return AssetFormatError("Audio clip '" + name + "': " + why); };
    auto le32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) | (std::uint32_t(bytes[at + 1]) << 8) | (std::uint32_t(bytes[at + 2]) << 16) |
               (std::uint32_t(bytes[at + 3]) << 24);
    };
    auto le16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF/WAVE file");
    std::uint32_t channels = 0, rate = 0, bits = 0, dataSize = 0;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    // Chunks may come in any order and unknown ones are stepped over. Fewer than 8 bytes left
    // cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = le32(at + 4);
        std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap here because body is at most the file size.
        if (size > bytes.size() - body) throw fail("a chunk runs past the end of the file");
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            if (size < 16) throw fail("format chunk too short");
            channels = le16(body + 2);
            rate = le32(body + 4);
            bits = le16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            dataSize = size;
            haveData = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // takes 6 bytes.
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) throw fail("format or data chunk missing");
    if (channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0) throw fail("bad sample format");
    // Beyond these no sound card plays the file, and the counts would not fit the clip's fields.
    if (rate > kMaxFrequency || channels > kMaxChannels || bits > 64) throw fail("sample format out of range");
    // Bytes for one sample on each channel. The checks above make it at least 1, so the division
    // below is defined: 16-bit stereo gives 4, and 176400 data bytes make 44100 samples.
    std::uint32_t frame = channels * (bits / 8);
    auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), static_cast<int>(channels),
                                            static_cast<int>(dataSize / frame));
    clip->m_encoded = std::move(bytes);
    return clip;
}

}  // namespace engine
