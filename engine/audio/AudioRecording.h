#pragma once
// AudioRecording: the sound device of a headless run. It plays nothing and keeps what would be
// heard: every clip a source starts or plays once, oldest first, with the source's object name, the
// volume, pitch, priority and loop flag it is heard with and the frame it began on; and every other
// call as a line ("Stop SoundManager", "Volume SoundManager 0.5", "Pause ...", "UnPause ...").
//
//     engine::AudioRecording heard;
//     engine::AudioOutput::Current(&heard);
//     ... frames ...
//     heard.started.back().clip;           // the last clip heard
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioRecording : public AudioOutput {
public:
    struct StartedClip {
        std::string source;  // the object's name
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        int frame = 0;  // Time::frameCount at the start
        float pitch = 1.0f;
        int priority = 128;
        bool oneShot = false;  // played once beside the source's own clip (PlayOneShot)
    };

    void Start(const AudioSource& source, const AudioClip& clip) override;
    void OneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Stop(const AudioSource& source) override;
    void Volume(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;

    std::vector<StartedClip> started;
    std::vector<std::string> calls;
};

}  // namespace engine
