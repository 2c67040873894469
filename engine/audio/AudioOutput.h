#pragma once
// AudioOutput: the sound device that the playing sources are heard on. Each context has at most one;
// headless it has none and nothing is heard. AudioSource::Play hands the current output every clip a
// source starts.
//
//     engine::AudioOutput::Current(&device);   // this context's sources are heard on the device
//     src->Play();                             // device.Start(*src, *clip)
//     engine::AudioOutput::Current(nullptr);   // heard on nothing again
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // A source starts its clip, at the source's volume, looping or once.
    virtual void Start(const AudioSource& source, const AudioClip& clip) = 0;

    // The current context's output (borrowed), or none.
    static AudioOutput* Current();
    static void Current(AudioOutput* output);
};

}  // namespace engine
