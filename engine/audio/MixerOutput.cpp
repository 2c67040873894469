/*
 * Maps sources and one-shots onto SDL_mixer channels. Start finds or takes a channel for the
 * source, Load wraps the clip's decoded samples in a chunk, and the channel keeps a share of those
 * samples for as long as the chunk points at them. Stop returns a source's channel to the free
 * list at once, while finished one-shots are collected when the next one starts. An output that
 * failed to open has an empty driver name and ignores starts.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/audio/AudioSource.h"
#include "engine/log/Console.h"

namespace engine {

namespace {

// Set while a mixer holds the process's audio; SDL_mixer's state is global, so a second instance
// would share its channels.
std::atomic<bool> g_open{false};

// Scales 0..1 to SDL_mixer's 0..128, rounding to the nearest step: 0.8 gives 102.4 and so 102.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Whether the machine may have a sound device for SDL to find: a driver named in SDL_AUDIODRIVER, a
// sound server's socket, or a playback device node. Without any, probing the device only prints the
// sound library's complaints, so the mixer goes straight to the "dummy" driver.
bool MayHaveSoundDevice() {
    if (const char* named = std::getenv("SDL_AUDIODRIVER"); named && *named) return true;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    // With an error code the filesystem calls report a missing path instead of throwing.
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec))
            return true;
    }
    // If the directory cannot be opened the iterator equals the end and the loop does not run.
    // Only names beginning with "pcm" count, so a control node alone is not enough.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    return false;
}

}  // namespace

// A clip's samples as this mixer plays them: the decoded, converted bytes and the format they are in.
struct MixerOutput::Samples : DecodedAudio {
    std::vector<Uint8> bytes;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};

MixerOutput::MixerOutput(const std::string& driver, const std::string& device) {
    // Claiming and testing are one atomic step. The throw comes before anything is opened and
    // leaves the flag set for the mixer that holds it.
    if (g_open.exchange(true)) throw std::logic_error("MixerOutput: a mixer is already open in this process");
    if (!driver.empty()) {
        // A driver asked for by name has no fallback: if it fails, the output stays closed.
        Open(driver, device);
    } else if (!MayHaveSoundDevice() || !Open("", device)) {
        // A machine without sound (a server, a container, a test run) is a normal place to run.
        Console::Log("MixerOutput: no sound device; the mix goes to the \"dummy\" driver");
        Open("dummy", "");
    }
    // A closed output gives the claim back, so another mixer can be made while this object still
    // exists.
    if (!IsOpen()) g_open = false;
}

MixerOutput::~MixerOutput() {
    // A closed output no longer holds the claim; clearing g_open here could take it from another
    // mixer that is open.
    if (!IsOpen()) return;
    // -1 halts every channel, so nothing is mixing while the chunks are freed. They have to go
    // before the audio is closed.
    Mix_HaltChannel(-1);
    for (auto& [source, channel] : m_sources) Release(channel);
    for (Channel& channel : m_oneShots) Release(channel);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool MixerOutput::Open(const std::string& driver, const std::string& device) {
    // Override priority makes the named driver win over the SDL_AUDIODRIVER environment variable.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    // SDL takes no signals: SIGINT and SIGTERM are the program's (engine/loop/StopRequest.h).
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Console::LogWarning("MixerOutput: the audio driver \"" + driver + "\" does not start: " + SDL_GetError());
        return false;
    }
    // The last argument allows no changes, so SDL converts for the device and the mixer keeps the
    // requested format. The 1024 frame buffer is about 46 ms at 22050 Hz.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, device.empty() ? nullptr : device.c_str(),
                            0) != 0) {
        Console::LogWarning("MixerOutput: the mixer does not open on \"" + driver + "\": " + Mix_GetError());
        // Undoes the init above, because the destructor skips an output that is not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    // A non-empty m_driver is what IsOpen tests, so it is set only once both the subsystem and the
    // mixer are up.
    m_driver = current ? current : driver;
    // Zero frees the channels SDL_mixer opens with, so the count starts at 0 and TakeChannel
    // allocates them as needed.
    m_channelCount = Mix_AllocateChannels(0);
    // Zero means the query failed; the requested format is then assumed. Decode compares cached
    // samples with these three values.
    if (Mix_QuerySpec(&m_frequency, &m_format, &m_outputChannels) == 0) {
        m_frequency = kFrequency;
        m_format = AUDIO_S16SYS;
        m_outputChannels = kChannels;
    }
    return true;
}

// Silences the channel and drops its sound but keeps its index, so the caller can load it again or
// put it on the free list. The order matters: the chunk points into the samples, so they are let
// go last.
void MixerOutput::Release(Channel& channel) {
    if (channel.index >= 0) Mix_HaltChannel(channel.index);
    // The chunk only points at the samples: freeing it leaves them to their holders.
    if (channel.chunk) Mix_FreeChunk(channel.chunk);
    channel.chunk = nullptr;
    channel.samples.reset();
}

const MixerOutput::Channel* MixerOutput::Find(const AudioSource& source) const {
    // A negative index must not get out, since SDL_mixer takes -1 as all channels.
    auto it = m_sources.find(&source);
    return it == m_sources.end() || it->second.index < 0 ? nullptr : &it->second;
}

bool MixerOutput::IsMixing(const AudioSource& source) const {
    const Channel* channel = Find(source);
    // Mix_Playing is also true for a paused channel, hence the second test. The chunk is null when
    // the clip did not load.
    return channel && channel->chunk && Mix_Playing(channel->index) && !Mix_Paused(channel->index);
}

int MixerOutput::TakeChannel() {
    // A channel that a stopped source or a finished one-shot gave back, else a new one.
    if (!m_free.empty()) {
        const int index = m_free.back();
        m_free.pop_back();
        return index;
    }
    // m_used is the next index never handed out. With none allocated, the first call returns 0 and
    // allocates 1 channel.
    const int index = m_used++;
    if (index >= m_channelCount) m_channelCount = Mix_AllocateChannels(index + 1);
    return index;
}

std::shared_ptr<const MixerOutput::Samples> MixerOutput::Decode(const AudioClip& clip) const {
    // The cast gives null for an empty slot or another device's samples. Samples from a mixer with
    // a different format are decoded again and replaced in the clip.
    if (auto kept = std::dynamic_pointer_cast<const Samples>(clip.decoded()))
        if (kept->frequency == m_frequency && kept->format == m_format && kept->channels == m_outputChannels)
            return kept;
    const std::vector<std::uint8_t>& bytes = clip.encoded();
    if (bytes.empty()) {
        Console::LogWarning("MixerOutput: the clip '" + clip.name() + "' has no sound data; it is silent");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close rw, even on failure. The result is already converted to the
    // mixer's format.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Console::LogWarning("MixerOutput: the clip '" + clip.name() + "' does not decode (" + Mix_GetError() +
                            "); it is silent");
        return nullptr;
    }
    auto samples = std::make_shared<Samples>();
    // Copied out so that several channels can share one buffer, each through its own chunk.
    samples->bytes.assign(chunk->abuf, chunk->abuf + chunk->alen);
    samples->frequency = m_frequency;
    samples->format = m_format;
    samples->channels = m_outputChannels;
    Mix_FreeChunk(chunk);
    clip.decoded(samples);
    return samples;
}

bool MixerOutput::Load(Channel& channel, const AudioClip& clip) const {
    std::shared_ptr<const Samples> samples = Decode(clip);
    if (!samples) return false;
    // A chunk that points at the samples without owning them (the mixer frees only the chunk).
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(samples->bytes.data()),
                                         static_cast<Uint32>(samples->bytes.size()));
    if (!chunk) {
        Console::LogWarning("MixerOutput: the clip '" + clip.name() + "' does not load (" + Mix_GetError() +
                            "); it is silent");
        return false;
    }
    channel.chunk = chunk;
    channel.samples = std::move(samples);
    return true;
}

void MixerOutput::Start(const AudioSource& source, const AudioClip& clip) {
    if (!IsOpen()) return;
    auto [it, added] = m_sources.try_emplace(&source);
    Channel& channel = it->second;
    // A source that starts again keeps its channel; only a new entry takes one.
    if (added) channel.index = TakeChannel();
    // Done before loading, so the earlier clip ends even if the new one cannot be loaded. The
    // entry then stays, silent, until Stop.
    Release(channel);
    if (!Load(channel, clip)) return;
    // A channel keeps the volume of its last use, so it is set before each play.
    Mix_Volume(channel.index, MixVolume(source.volume()));
    if (Mix_PlayChannel(channel.index, channel.chunk, source.loop() ? -1 : 0) < 0)
        Console::LogWarning("MixerOutput: the clip '" + clip.name() + "' does not play: " + Mix_GetError());
}

// The source is not recorded, so its later volume changes, pauses and stops do not reach the
// one-shot.
void MixerOutput::OneShot(const AudioSource&, const AudioClip& clip, float volume) {
    if (!IsOpen()) return;
    std::erase_if(m_oneShots, [this](Channel& channel) {
        if (Mix_Playing(channel.index)) return false;
        Release(channel);
        m_free.push_back(channel.index);
        return true;
    });
    Channel channel;
    if (!Load(channel, clip)) return;
    // Taken only after a successful load, so a silent clip uses up no channel.
    channel.index = TakeChannel();
    Mix_Volume(channel.index, MixVolume(volume));
    if (Mix_PlayChannel(channel.index, channel.chunk, 0) < 0)
        Console::LogWarning("MixerOutput: the clip '" + clip.name() + "' does not play: " + Mix_GetError());
    // The copy in the list now answers for the chunk. If playing failed, the next sweep finds the
    // channel idle and frees it.
    m_oneShots.push_back(channel);
}

void MixerOutput::Stop(const AudioSource& source) {
    auto it = m_sources.find(&source);
    // An unknown source is normal here: stops may come twice, or during a delay when nothing was
    // started.
    if (it == m_sources.end()) return;
    Release(it->second);
    m_free.push_back(it->second.index);
    m_sources.erase(it);
}

void MixerOutput::Volume(const AudioSource& source) {
    if (const Channel* channel = Find(source)) Mix_Volume(channel->index, MixVolume(source.volume()));
}

void MixerOutput::Pause(const AudioSource& source) {
    if (const Channel* channel = Find(source)) Mix_Pause(channel->index);
}

void MixerOutput::UnPause(const AudioSource& source) {
    if (const Channel* channel = Find(source)) Mix_Resume(channel->index);
}

}  // namespace engine
