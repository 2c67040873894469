/*
 * Writes down each device call as it happens: starts and one-shots go into one list, the rest as
 * text into another, so the order between the two lists is not kept. Names and settings are
 * copied.
 */
#include "engine/audio/AudioRecording.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine {

void AudioRecording::Start(const AudioSource& source, const AudioClip& clip) {
    started.push_back({source.name(), clip.name(), source.volume(), source.loop(), Time::frameCount(), source.pitch(),
                       source.priority(), false});
}

void AudioRecording::OneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    started.push_back({source.name(), clip.name(), volume, false, Time::frameCount(), source.pitch(), source.priority(), true});
}

void AudioRecording::Stop(const AudioSource& source) { calls.push_back("Stop " + source.name()); }

void AudioRecording::Volume(const AudioSource& source) {
    // Two decimals are kept by cutting, not rounding: 0.5 becomes "0.500000" and then "0.50",
    // while 0.999 gives "0.99".
    calls.push_back("Volume " + source.name() + " " + std::to_string(source.volume()).substr(0, 4));
}

void AudioRecording::Pause(const AudioSource& source) { calls.push_back("Pause " + source.name()); }

void AudioRecording::UnPause(const AudioSource& source) { calls.push_back("UnPause " + source.name()); }

}  // namespace engine
