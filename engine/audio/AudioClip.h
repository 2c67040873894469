#pragma once
// AudioClip: a sound asset. Headless it keeps what describes the sound (sample rate, channels,
// samples and so its length) and its encoded bytes; nothing is played.
// AudioSource (engine/audio/AudioSource.h) plays them.
//
// A sound device that plays the clip keeps the samples it decoded from the bytes with the clip
// (decoded()), so a clip that has played starts again without decoding; they go with the clip, or
// earlier with ReleaseDecoded (what a device is playing stays until it has played). A copy of the
// clip starts without them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

// What a sound device decoded a clip into; each device defines its own.
class DecodedAudio {
public:
    virtual ~DecodedAudio() = default;
};

class AudioClip : public Asset {
public:
    static constexpr std::uint32_t kMaxFrequency = 768000;
    static constexpr std::uint32_t kMaxChannels = 255;

    AudioClip(std::string name, int frequency, int channels, int samples);
    // From the bytes of a RIFF/WAVE file (PCM or float): AssetFormatError when they are not one, or
    // when its rate, channel count or sample size is beyond kMaxFrequency, kMaxChannels or 64 bits.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<std::uint8_t> bytes);

    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    // Sample frames (one per channel set).
    int samples() const { return m_samples; }
    // Seconds.
    float length() const { return m_frequency > 0 ? static_cast<float>(m_samples) / static_cast<float>(m_frequency) : 0.0f; }
    const std::vector<std::uint8_t>& encoded() const { return m_encoded; }

    // The samples a device decoded the clip into, or none.
    const std::shared_ptr<const DecodedAudio>& decoded() const { return m_decoded.value; }
    void decoded(std::shared_ptr<const DecodedAudio> value) const { m_decoded.value = std::move(value); }
    void ReleaseDecoded() const { m_decoded.value.reset(); }

    std::shared_ptr<Asset> Clone() const override { return std::make_shared<AudioClip>(*this); }

private:
    int m_frequency;
    int m_channels;
    int m_samples;
    std::vector<std::uint8_t> m_encoded;
    // What the bytes decode to, a cache: filling it does not change the clip, and a copy of the
    // clip starts without it.
    struct DecodedSlot {
        std::shared_ptr<const DecodedAudio> value;
        DecodedSlot() = default;
        DecodedSlot(const DecodedSlot&) {}
        DecodedSlot& operator=(const DecodedSlot&) {
            value.reset();
            return *this;
        }
    };
    mutable DecodedSlot m_decoded;
};

}  // namespace engine
