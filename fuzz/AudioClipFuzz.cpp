// A sound file from a bundle or the resource folder: a clip, or an AssetFormatError; a clip then
// goes through the mixer's decoder on SDL's "dummy" driver, which decodes it or logs it as silent.
// Never more.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    static MixerOutput mixer("dummy");
    std::shared_ptr<AudioClip> clip;
    try {
        clip = AudioClip::FromWav("fuzz", std::vector<std::uint8_t>(data, data + size));
    } catch (const AssetFormatError&) {
        return 0;
    }
    if (clip->frequency() <= 0 || clip->channels() <= 0 || clip->samples() < 0) std::abort();
    AudioSource source;
    mixer.Start(source, *clip);
    mixer.Stop(source);
    return 0;
}
