/*
 * Plays cached clips on a fixed set of channels indexed by SOUND_TYPE. Play, PlayDelayed,
 * PlayCommentary and the PlayCheerSong calls check the sound options, then end in PlayClip or
 * PlayDelayedClip, which check none. Commentary that arrives while a line is playing waits in a
 * queue, which Update empties one line at a time. Cheers use two channels, so that one song can
 * fade out while another fades in. Initialize must bind the sources to the channels before a sound
 * can start.
 */
#include "presentation/sound/SoundManager.h"

#include "foundation/GAME_OPTION_MANAGER.h"

namespace ballpark {

namespace {

constexpr SOUND_TYPE kCheer1 = SOUND_TYPE::eST_CHEER_SONG1;
constexpr SOUND_TYPE kCheer2 = SOUND_TYPE::eST_CHEER_SONG2;
constexpr SOUND_TYPE kCommentary = SOUND_TYPE::eST_COMMENTARY;

// The clap song of one to three runners: cheer_People_clap1 .. clap3.
AUDIO_CLIP ClapClip(int32_t runnerCount) { return static_cast<AUDIO_CLIP>(9 + runnerCount); }

}  // namespace

void SoundManager::Awake() {
    if (!Instance()) {
        Instance(this);
    } else if (Instance() != this) {
        Destroy(gameObject());
    }
    // Only a root object is marked to outlive a scene load.
    if (!transform()->parent()) DontDestroyOnLoad(gameObject());
    Initialize();
    useGUILayout(false);
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed must not unregister the instance that is in use.
    if (Instance() == this) Instance(nullptr);
}

void SoundManager::Initialize() {
    for (int i = 0; i < kChannelCount; ++i) {
        // Replacing the channel object also drops any fade it was running.
        m_SoundList[static_cast<size_t>(i)] = SoundClip(m_SoundSource[static_cast<size_t>(i)]);
        m_PauseList[static_cast<size_t>(i)] = false;
    }
    m_CommentaryQueue.clear();
    // A new SoundClip only records its full volume; SetVolume is what passes it to the source.
    for (SOUND_TYPE type : {SOUND_TYPE::eST_CHEER_SONG1, SOUND_TYPE::eST_CHEER_SONG2, SOUND_TYPE::eST_EFX_SPECIAL,
                            SOUND_TYPE::eST_EFX_CALL, SOUND_TYPE::eST_EFX, SOUND_TYPE::eST_BGM,
                            SOUND_TYPE::eST_COMMENTARY})
        SetVolume(type, 1.0f);
}

SoundClip* SoundManager::FindChannel(SOUND_TYPE type) {
    const int i = static_cast<int>(type);
    // Null for a type outside the channel list, so callers must test the result before using it.
    return i >= 0 && i < kChannelCount ? &m_SoundList[static_cast<size_t>(i)] : nullptr;
}

const SoundClip* SoundManager::FindChannel(SOUND_TYPE type) const {
    // The cast only reuses the lookup above; the result goes back as const, so nothing is changed
    // through it.
    return const_cast<SoundManager*>(this)->FindChannel(type);
}

void SoundManager::Update() {
    for (SoundClip& channel : m_SoundList) channel.Update();
    // Fades have already advanced, even during a pause, but the queue is held: a paused source may
    // not report that it is playing, and the next line would then replace the held one.
    if (m_IsPause || m_CommentaryQueue.empty() || IsPlaying(kCommentary)) return;
    const int32_t key = m_CommentaryQueue.front();
    m_CommentaryQueue.pop_front();
    // The commentary option was checked when the line was queued. A key without a clip is dropped
    // here, and the next Update tries the one after it.
    PlayClip(kCommentary, key, 0.0f, false);
}

void SoundManager::SetVolume(SOUND_TYPE type, float fVolume) {
    if (SoundClip* channel = FindChannel(type)) channel->SetVolume(fVolume);
}

void SoundManager::PreLoad() {
    if (AudioCache* cache = AUDIO_CACHE()) cache->PreLoad();
}

std::shared_ptr<AudioClip> SoundManager::GetAudioClip(int32_t clip) const {
    const AudioCache* cache = m_AudioCache.get();
    return cache ? cache->GetAudioClip(clip) : nullptr;
}

void SoundManager::PlayClip(SOUND_TYPE type, AUDIO_CLIP clip, float fFade, bool bLoop) {
    PlayClip(type, static_cast<int32_t>(clip), fFade, bLoop);
}

void SoundManager::PlayClip(SOUND_TYPE type, int32_t clipIndex, float fFade, bool bLoop) {
    SoundClip* channel = FindChannel(type);
    std::shared_ptr<AudioClip> clip = GetAudioClip(clipIndex);
    // Checked before the channel is touched, so an unknown clip leaves the current sound playing.
    if (!channel || !clip) return;
    channel->SetAudioClip(std::move(clip));
    channel->Play(fFade, bLoop);
}

void SoundManager::PlayDelayedClip(SOUND_TYPE type, AUDIO_CLIP clip, float fDelay) {
    SoundClip* channel = FindChannel(type);
    std::shared_ptr<AudioClip> audio = GetAudioClip(static_cast<int32_t>(clip));
    if (!channel || !audio) return;
    channel->SetAudioClip(std::move(audio));
    channel->PlayDelayed(fDelay);
}

namespace {

// Whether the options let a sound start on the channel.
bool OptionAllows(SOUND_TYPE type, bool musicPlaying) {
    // Music is refused while music is already playing, so a repeated request does not restart it.
    // Every other channel depends on the effect option alone.
    if (type == SOUND_TYPE::eST_BGM) return GAME_OPTION_MANAGER::BGM_SOUND_ON() && !musicPlaying;
    return GAME_OPTION_MANAGER::EFFECT_SOUND_ON();
}

}  // namespace

void SoundManager::Play(SOUND_TYPE type, AUDIO_CLIP clip, float fFade, bool bLoop) {
    if (OptionAllows(type, IsPlaying(SOUND_TYPE::eST_BGM))) PlayClip(type, clip, fFade, bLoop);
}

void SoundManager::PlayDelayed(SOUND_TYPE type, AUDIO_CLIP clip, float fDelay) {
    if (OptionAllows(type, IsPlaying(SOUND_TYPE::eST_BGM))) PlayDelayedClip(type, clip, fDelay);
}

bool SoundManager::IsPlaying(SOUND_TYPE type) const {
    const SoundClip* channel = FindChannel(type);
    const AudioSource* source = channel ? channel->SSOURCE() : nullptr;
    return source && source->isPlaying();
}

void SoundManager::Stop(SOUND_TYPE type, float fFade) {
    SoundClip* channel = FindChannel(type);
    if (!channel) return;
    channel->Stop(fFade);
    // Otherwise OnResume would start a channel that was stopped during a pause.
    m_PauseList[static_cast<size_t>(type)] = false;
    // With lines left in the queue, Update would start the next one as soon as the channel fell
    // silent.
    if (type == kCommentary) m_CommentaryQueue.clear();
}

void SoundManager::StopAll(float fFade) {
    for (int i = 0; i < kChannelCount; ++i) Stop(static_cast<SOUND_TYPE>(i), fFade);
}

void SoundManager::PlayBGM() {
    if (GAME_OPTION_MANAGER::BGM_SOUND_ON()) Play(SOUND_TYPE::eST_BGM, AUDIO_CLIP::bgm_mr, 1.0f, true);
}

// Has no effect while the music channel is still playing, a fade-out included, so that channel
// must have finished first.
void SoundManager::PlayGame() { Play(SOUND_TYPE::eST_BGM, AUDIO_CLIP::bgm_start, 1.0f, false); }

void SoundManager::PlayCommentary(int32_t index, bool bStop) {
    if (!GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON()) return;
    if (bStop) {
        // Only the waiting lines are dropped here; the current one ends when PlayClip gives the
        // channel its new clip.
        m_CommentaryQueue.clear();
    } else if (IsPlaying(kCommentary)) {
        m_CommentaryQueue.push_back(index);
        return;
    }
    PlayClip(kCommentary, index, 0.0f, false);
}

bool SoundManager::CheerAllowed() const {
    // A crowd amount of 0 silences the cheers even with the ambient option on.
    return GAME_OPTION_MANAGER::AMBIENT_SOUND_ON() && GAME_OPTION_MANAGER::CROWD_AMOUNT() > 0.0f;
}

AUDIO_CLIP SoundManager::RandomClip(AUDIO_CLIP first, int count) {
    // Relies on the clips of a group having consecutive values: a draw of 2 gives the third clip
    // counted from first.
    return static_cast<AUDIO_CLIP>(static_cast<int32_t>(first) + m_Random.Range(0, count));
}

void SoundManager::PlayCheer(AUDIO_CLIP eClip) {
    // The new song goes to whichever channel lets the old one fade out: to the second while the
    // first is playing, otherwise to the first. Both fades last one second, so the songs cross.
    if (IsPlaying(kCheer1)) {
        Stop(kCheer1, 1.0f);
        PlayClip(kCheer2, eClip, 1.0f, true);
    } else {
        Stop(kCheer2, 1.0f);
        PlayClip(kCheer1, eClip, 1.0f, true);
    }
}

void SoundManager::PlayCheerSong() {
    if (!CheerAllowed()) return;
    Stop(kCheer2, 1.0f);
    PlayClip(kCheer1, RandomClip(AUDIO_CLIP::cheer_People1, 4), 1.0f, true);
}

void SoundManager::PlayCheerSong(bool bAtkTeam, int32_t runnerCount) {
    if (!CheerAllowed()) return;
    // Two runners with the attacking team give clip 9 + 2 = 11; the fielding team or empty bases
    // get a random crowd clip.
    if (runnerCount > 0 && bAtkTeam)
        PlayCheer(ClapClip(runnerCount));
    else
        PlayCheer(RandomClip(AUDIO_CLIP::cheer_People1, 3));
}

void SoundManager::PlayCheerSong(int32_t runnerCount) {
    if (!CheerAllowed()) return;
    // The same choice without the team: one runner or more is enough for a clap song.
    if (runnerCount < 1)
        PlayCheer(RandomClip(AUDIO_CLIP::cheer_People1, 3));
    else
        PlayCheer(ClapClip(runnerCount));
}

void SoundManager::PlayCheerSongHR() {
    if (!CheerAllowed()) return;
    Stop(kCheer2, 1.0f);
    PlayClip(kCheer2, RandomClip(AUDIO_CLIP::cheer_song10, 2), 1.0f, true);
}

void SoundManager::PlayCheerSongPeople() {
    if (!CheerAllowed()) return;
    Stop(kCheer1, 1.0f);
    PlayClip(kCheer1, RandomClip(AUDIO_CLIP::cheer_People1, 4), 1.0f, true);
}

void SoundManager::PlayCheerSongDrun(bool bAttack) {
    // The second channel must be free, so a repeated call does not restart the loop. The first
    // channel is left alone and can sound together with this one.
    if (!CheerAllowed() || IsPlaying(kCheer2)) return;
    PlayClip(kCheer2, bAttack ? AUDIO_CLIP::cheer_game_drun1 : AUDIO_CLIP::cheer_game_drun2, 1.0f, true);
}

void SoundManager::StopCheerSong() {
    // Both are faded, since either may hold the current song.
    Stop(kCheer1, 1.0f);
    Stop(kCheer2, 1.0f);
}

void SoundManager::AddCheerSong(int32_t eTType) {
    if (eTType < 0 || eTType > 1) return;
    int32_t& count = m_CheerSongCount[static_cast<size_t>(eTType)];
    // The count cycles through 0, 1, 2, 3 and back to 0.
    if (++count > 3) count = 0;
}

int32_t SoundManager::GetCheerSong(int32_t eTType) {
    // Reading also advances the count: a stored 1 returns 2, and a stored 3 returns 0. Call it
    // once for each song wanted.
    AddCheerSong(eTType);
    return eTType < 0 || eTType > 1 ? 0 : m_CheerSongCount[static_cast<size_t>(eTType)];
}

void SoundManager::OnPause() {
    for (int i = 0; i < kChannelCount; ++i) {
        AudioSource* source = m_SoundList[static_cast<size_t>(i)].SSOURCE();
        const bool playing = source && source->isPlaying();
        if (playing) source->Pause();
        // Remembers which channels were really playing, so that OnResume does not start the silent
        // ones.
        m_PauseList[static_cast<size_t>(i)] = playing;
    }
    m_IsPause = true;
}

void SoundManager::OnResume() {
    for (int i = 0; i < kChannelCount; ++i) {
        if (!m_PauseList[static_cast<size_t>(i)]) continue;
        // Cleared before the source is tested, so a channel whose source has gone leaves no stale
        // mark.
        m_PauseList[static_cast<size_t>(i)] = false;
        AudioSource* source = m_SoundList[static_cast<size_t>(i)].SSOURCE();
        if (!source) continue;
        // A paused source goes on from where it held; only one that no longer plays starts again.
        source->UnPause();
        if (!source->isPlaying()) source->Play();
    }
    // Lets Update take queued commentary again.
    m_IsPause = false;
}

// Pausing one type touches only its source, not m_PauseList or m_IsPause, so the general OnResume
// does not bring it back; the matching call below does.
void SoundManager::OnPause(SOUND_TYPE type) {
    if (SoundClip* channel = FindChannel(type))
        if (AudioSource* source = channel->SSOURCE()) source->Pause();
}

void SoundManager::OnResume(SOUND_TYPE type) {
    if (SoundClip* channel = FindChannel(type))
        if (AudioSource* source = channel->SSOURCE()) source->UnPause();
}

}  // namespace ballpark
