#pragma once
// MixerOutput: the sound device of the process, on SDL2_mixer. Each source that plays gets a mixer
// channel of its own; a clip is decoded from its WAV bytes, into the mixer's sample format, the
// first time a source starts it, and the samples stay with the clip (AudioClip::decoded), so every
// later start of that clip, on this mixer or the next one, plays them without decoding again. A
// channel holds the samples it plays until it stops, so a clip freed while it is heard plays on.
//
//     engine::MixerOutput mixer;                   // the machine's device, or "dummy" without one
//     engine::AudioOutput::Current(&mixer);
//     engine::MixerOutput disk("disk", "mix.raw");  // SDL's disk driver writes the mix to a file
//
// With no driver named, the mixer opens on the machine's sound device and, where there is none
// (tests, CI), on SDL's "dummy" driver, which mixes and discards. A driver that cannot be opened
// leaves the output closed: it is logged and the sources are heard on nothing. A clip that does not
// decode is logged as a warning and its source is silent. A one-shot takes a channel of its own,
// given back once it has played. The mixer plays every clip at its own pitch (it does not resample
// per channel) and gives no channel precedence over another: pitch and priority are not heard. One mixer is open in a process at a time;
// a second one throws std::logic_error. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class MixerOutput : public AudioOutput {
public:
    static constexpr int kFrequency = 22050;
    static constexpr int kChannels = 2;  // stereo, signed 16-bit samples

    explicit MixerOutput(const std::string& driver = "", const std::string& device = "");
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // Whether the mixer is open, and on which driver ("" when closed).
    bool IsOpen() const { return !m_driver.empty(); }
    const std::string& driver() const { return m_driver; }
    // Whether the source's clip is being mixed now (started, not paused, not at its end).
    bool IsMixing(const AudioSource& source) const;

    void Start(const AudioSource& source, const AudioClip& clip) override;
    void Stop(const AudioSource& source) override;
    void OneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Volume(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;

private:
    struct Samples;
    struct Channel {
        int index = -1;
        // The mixer's view of the samples being played (it does not own them).
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const Samples> samples;
    };
    bool Open(const std::string& driver, const std::string& device);
    void Release(Channel& channel);
    const Channel* Find(const AudioSource& source) const;
    int TakeChannel();
    // The clip's samples in the mixer's format (decoded now when the clip holds none of that
    // format), or null (logged) when it has no sound data or does not decode.
    std::shared_ptr<const Samples> Decode(const AudioClip& clip) const;
    // Puts the clip's samples on the channel: false (logged) when there are none.
    bool Load(Channel& channel, const AudioClip& clip) const;

    std::string m_driver;
    int m_frequency = 0;
    unsigned short m_format = 0;
    int m_outputChannels = 0;
    // The channel of each source from its start to its stop; a stopped source's channel is free
    // for the next source that starts.
    std::map<const AudioSource*, Channel> m_sources;
    // One-shots being played, with their channels; swept when the next one starts.
    std::vector<Channel> m_oneShots;
    std::vector<int> m_free;
    int m_used = 0;
    int m_channelCount = 0;
};

}  // namespace engine
