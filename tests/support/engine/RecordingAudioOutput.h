#pragma once
// A sound device for tests: it keeps every clip a source starts on it, oldest first, with the
// source's object name, its volume and loop flag and the frame it started on, and every other call
// as a line ("Stop SoundManager", "Volume SoundManager 0.5", "Pause ...", "UnPause ..."); it plays
// nothing. A test makes it the context's output (engine::AudioOutput::Current) and reads `started`
// and `calls`.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine::test {

class RecordingAudioOutput : public AudioOutput {
public:
    struct StartedClip {
        std::string source;  // the object's name
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        int frame = 0;  // Time::frameCount at the start
    };

    void Start(const AudioSource& source, const AudioClip& clip) override {
        started.push_back({source.name(), clip.name(), source.volume(), source.loop(), Time::frameCount()});
    }

    void Stop(const AudioSource& source) override { calls.push_back("Stop " + source.name()); }
    void Volume(const AudioSource& source) override {
        calls.push_back("Volume " + source.name() + " " + std::to_string(source.volume()).substr(0, 4));
    }
    void Pause(const AudioSource& source) override { calls.push_back("Pause " + source.name()); }
    void UnPause(const AudioSource& source) override { calls.push_back("UnPause " + source.name()); }

    std::vector<StartedClip> started;
    std::vector<std::string> calls;
};

}  // namespace engine::test
