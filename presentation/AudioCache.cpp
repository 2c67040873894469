/*
 * Holds the game's audio clips in one map by integer key. PreLoad fills the keys that equal
 * AUDIO_CLIP values, and the commentary loaders fill ranges that begin at their own start indexes.
 * Clips come from the resource facade, and a sound it can't supply is skipped, so GetAudioClip
 * answers null for it.
 */
#include "presentation/AudioCache.h"

#include <stdexcept>
#include <string>

#include "foundation/DataReadManager.h"
#include "foundation/Debug.h"
#include "foundation/Enum.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SICommentaryTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

DataReadManager& Facade(const char* operation) {
    DataReadManager* facade = TINFO::data();
    if (!facade)
        throw std::logic_error(std::string("AudioCache::") + operation +
                               ": no resource facade (the scene object \"DataReadManager\")");
    return *facade;
}

}  // namespace

AudioCache::~AudioCache() {
    for (const auto& [key, clip] : m_CacheAudioClip)
        if (clip) clip->ReleaseDecoded();
}

void AudioCache::PreLoad() {
    if (m_bPreLoad) return;
    // Fetched before the flag is set: if the facade is missing, this throws and a later call can
    // still load.
    DataReadManager& facade = Facade("PreLoad");
    m_bPreLoad = true;
    for (int32_t k = 0; k < static_cast<int32_t>(AUDIO_CLIP::eAC_MAX); ++k) {
        std::string name = "Sound/" + Enum<AUDIO_CLIP>::ToString(static_cast<AUDIO_CLIP>(k));
        std::shared_ptr<AudioClip> clip = facade.LoadSound(name);
        if (!clip) continue;
        // emplace never overwrites, so a clip added under one of these keys before PreLoad raises
        // the error instead of being lost.
        if (!m_CacheAudioClip.emplace(k, std::move(clip)).second)
            throw std::invalid_argument("AudioCache::PreLoad: the key " + std::to_string(k) + " already holds a clip");
    }
}

std::shared_ptr<AudioClip> AudioCache::GetAudioClip(int32_t key) const {
    auto it = m_CacheAudioClip.find(key);
    // An entry whose clip has been destroyed counts as absent.
    if (it == m_CacheAudioClip.end() || !it->second || !it->second->alive()) return nullptr;
    return it->second;
}

// With bRemove false an occupied key keeps its clip and the answer is false; with true the old
// clip is destroyed and the new one takes its place.
bool AudioCache::AddAudioClip(int32_t iAClip, std::shared_ptr<AudioClip> audioClip, bool bRemove) {
    auto it = m_CacheAudioClip.find(iAClip);
    if (it != m_CacheAudioClip.end()) {
        if (!bRemove) {
            Debug::Log(" 오디오클립 키가 이미 있습니다. ClipName = " +
                       Enum<AUDIO_CLIP>::ToString(static_cast<AUDIO_CLIP>(iAClip)));
            return false;
        }
        // Replacing a clip by itself keeps it alive.
        if (it->second && it->second != audioClip) {
            it->second->Destroy();
            it->second->ReleaseDecoded();
        }
        // The old entry has to go first, since emplace leaves an existing key unchanged.
        m_CacheAudioClip.erase(it);
    }
    m_CacheAudioClip.emplace(iAClip, std::move(audioClip));
    return true;
}

void AudioCache::LoadCommentaryAudio() {
    // Tested before the table is looked up, so other languages don't need it loaded.
    if (GAME_OPTION_MANAGER::LANGUAGE_TYPE() != SI_LANGUAGE_TYPE::E_KR) return;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    auto* commentary = tables ? tables->GetTable<SICommentaryTBL>(TBL::eTBL_SICOMMENTARY_TBL) : nullptr;
    if (!commentary) throw std::logic_error("AudioCache::LoadCommentaryAudio: the commentary table (62) is not loaded");
    LoadCommentaryAudio(*commentary);
}

void AudioCache::LoadCommentaryAudio(const SICommentaryTBL& commentary) {
    if (GAME_OPTION_MANAGER::LANGUAGE_TYPE() != SI_LANGUAGE_TYPE::E_KR) return;
    DataReadManager& facade = Facade("LoadCommentaryAudio");
    for (int32_t i = 0; i < commentary.GetCommentaryCount(); ++i) {
        std::shared_ptr<AudioClip> clip = facade.LoadSound("sound/Commentary/kr/" + commentary.GetFileName(i));
        // The key follows the row number, so a missing file leaves a gap and doesn't shift later
        // rows: row 3 is at start + 3 even if row 2 has no clip.
        if (clip) AddAudioClip(constKRCommentaryStartIndex + i, std::move(clip), true);
    }
}

void AudioCache::LoadCommentaryAudio_EN() {
    DataReadManager& facade = Facade("LoadCommentaryAudio_EN");
    // English keys begin one past the start index, unlike the Korean ones, which begin on it.
    for (int32_t key = constENCommentaryStartIndex + 1; key <= constENCommentaryStartIndex + kEnglishCommentaryCount;
         ++key) {
        std::shared_ptr<AudioClip> clip = facade.LoadSound(EnglishCommentaryResource(key));
        if (clip) AddAudioClip(key, std::move(clip), true);
    }
}

std::string AudioCache::EnglishCommentaryResource(int32_t key) {
    // Start + 7 gives "sound/Commentary/en/7"; the start index itself gives 0, which is out of
    // range and yields an empty name.
    const int32_t n = key - constENCommentaryStartIndex;
    if (n < 1 || n > kEnglishCommentaryCount) return {};
    return "sound/Commentary/en/" + std::to_string(n);
}

}  // namespace ballpark
