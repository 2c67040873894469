#pragma once
// A sound device for tests: it keeps every clip a source starts on it, oldest first, with the
// source's object name, its volume and loop flag and the frame it started on; it plays nothing. A
// test makes it the context's output (engine::AudioOutput::Current) and reads `started`.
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

    std::vector<StartedClip> started;
};

}  // namespace engine::test
