#pragma once
// AudioCache: the sound clip cache of the sound manager (a component of its scene object): the 95
// named effect and music clips, loaded once after patching, and the play-by-play commentary clips,
// all under int32 keys:
//   0 to 94       the AUDIO_CLIP values, resource "Sound/" + the value's name
//   1000 + i      Korean commentary clip i of the commentary table (62)
//   2000 + n      English commentary clip n, 1 to 321
// Clips come from the resource facade (TINFO::data()); a missing clip is skipped and its key stays
// absent. The sound device keeps each clip's decoded samples with the clip, so a clip decodes once
// however often it plays; the cache frees those samples with itself, and a clip it replaces or
// destroys frees them at once (a sound still being heard plays to its end). Loads without a facade in the scene (or, for the Korean clips, without the table) throw
// std::logic_error.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/Engine.h"

namespace ballpark {

class SICommentaryTBL;

class AudioCache : public Cloneable<AudioCache> {
public:
    static constexpr int32_t constKRCommentaryStartIndex = 1000;
    static constexpr int32_t constENCommentaryStartIndex = 2000;
    static constexpr int32_t kEnglishCommentaryCount = 321;

    AudioCache() = default;
    AudioCache(const AudioCache& other) = default;
    ~AudioCache() override;

    void Awake() override { useGUILayout(false); }

    // Loads the 95 named clips, once.
    void PreLoad();
    // The clip under the key, or none (absent, or destroyed since).
    std::shared_ptr<AudioClip> GetAudioClip(int32_t key) const;
    // With bRemove a clip already under the key is destroyed and replaced, true. Without it a present
    // key is refused (false, the old clip kept); an absent key takes the clip, true.
    bool AddAudioClip(int32_t iAClip, std::shared_ptr<AudioClip> audioClip, bool bRemove);
    // The Korean commentary clips of the registry's commentary table, when the option language is
    // Korean.
    void LoadCommentaryAudio();
    // The same from the given commentary table.
    void LoadCommentaryAudio(const SICommentaryTBL& commentary);
    // The English commentary clips, whatever the option language.
    void LoadCommentaryAudio_EN();
    // The resource of the English commentary clip under a key of 2001 to 2321
    // ("sound/Commentary/en/" + n); the empty string for any other key.
    static std::string EnglishCommentaryResource(int32_t key);

    bool m_bPreLoad = false;
    const std::map<int32_t, std::shared_ptr<AudioClip>>& CacheAudioClip() const { return m_CacheAudioClip; }

private:
    std::map<int32_t, std::shared_ptr<AudioClip>> m_CacheAudioClip;
};

}  // namespace ballpark
