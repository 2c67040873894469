#pragma once
// MixerOutput: the sound device of the process, on SDL2_mixer. Each source that plays gets a mixer
// channel of its own; a clip is decoded from its WAV bytes when its source starts it.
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
    struct Channel {
        int index = -1;
        Mix_Chunk* chunk = nullptr;
    };
    bool Open(const std::string& driver, const std::string& device);
    void Release(Channel& channel);
    const Channel* Find(const AudioSource& source) const;
    int TakeChannel();
    // The decoded clip, or null (logged) when it has no sound data or does not decode.
    static Mix_Chunk* Decode(const AudioClip& clip);

    std::string m_driver;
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
