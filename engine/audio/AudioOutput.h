#pragma once
// AudioOutput: the sound device that the playing sources are heard on. Each context has at most one;
// headless it has none and nothing is heard. A source tells the current output when it starts a
// clip, stops, changes its volume, pauses and resumes; the source keeps its own play state, so what
// a source reports does not depend on the device. Headless, AudioRecording keeps what would be heard.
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

    // A source starts its clip, at the source's volume, looping or once (from its start, replacing
    // whatever the source played before).
    virtual void Start(const AudioSource& source, const AudioClip& clip) = 0;
    // The source stops (or goes away); nothing more of it is heard.
    virtual void Stop(const AudioSource& source) = 0;
    // The playing source's volume changed.
    virtual void Volume(const AudioSource& source) = 0;
    // The source plays a clip once at that volume (0..1) and the source's pitch and priority, beside
    // what it plays otherwise.
    virtual void OneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // The source holds its position silently, and goes on from there.
    virtual void Pause(const AudioSource& source) = 0;
    virtual void UnPause(const AudioSource& source) = 0;

    // The current context's output (borrowed), or none.
    static AudioOutput* Current();
    static void Current(AudioOutput* output);
};

}  // namespace engine
