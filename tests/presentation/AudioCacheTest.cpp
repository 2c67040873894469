/*
 * Exercises AudioCache, a component that maps integer keys to audio clips, through its loaders and
 * through direct calls to AddAudioClip. Most tests place clips at resource paths with AddClip, run
 * a load and read the result back by key with GetAudioClip, which gives null for a key without a
 * live clip. The key ranges keep the sources apart: PreLoad uses the small values of the sound
 * names, Korean commentary starts at 1000 and English commentary at 2001. The cache also decides
 * how long clips live: one that it replaces is destroyed even while other code still holds a
 * pointer to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "engine/io/File.h"
#include "foundation/CacheFixture.h"
#include "presentation/AudioCache.h"
#include "tables/SICommentaryTBL.h"

namespace ballpark::test {
namespace {

// Gives each test a new, empty cache on its own game object. The cache pointer does not own the
// component, so it must not be used once that game object is destroyed.
class AudioCacheTest : public CacheFixture {
protected:
    void SetUp() override {
        CacheFixture::SetUp();
        cache = GameObject::Create("SoundManager")->AddComponent<AudioCache>();
    }
    // Makes a clip in memory that has no resource path, for tests that hand clips straight to
    // AddAudioClip.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, 1000, 1, 100);
    }
    AudioCache* cache = nullptr;
};

TEST_F(AudioCacheTest, PreLoadLoadsTheNamedClipsOnceUnderTheirValues) {
    EXPECT_FALSE(cache->useGUILayout());
    auto first = AddClip("Sound/bgm_ar", "bgm_ar");
    AddClip("Sound/cheer_song11", "cheer_song11");
    AddClip("Sound/eff_reward_get", "eff_reward_get");
    // These two names get files as well, yet the size below stays at 3, so PreLoad takes neither
    // of them for a sound.
    AddClip("Sound/eSC_NONE", "none");
    AddClip("Sound/eAC_MAX", "max");
    cache->PreLoad();
    EXPECT_TRUE(cache->m_bPreLoad);
    ASSERT_EQ(cache->CacheAudioClip().size(), 3u);
    ASSERT_NE(cache->GetAudioClip(0), nullptr);
    EXPECT_EQ(cache->GetAudioClip(0)->name(), "bgm_ar");
    EXPECT_NE(cache->GetAudioClip(0), first);  // the cache holds its own copy
    EXPECT_EQ(cache->GetAudioClip(27)->name(), "cheer_song11");
    EXPECT_EQ(cache->GetAudioClip(94)->name(), "eff_reward_get");
    EXPECT_EQ(cache->GetAudioClip(1), nullptr);
    EXPECT_EQ(cache->GetAudioClip(-1), nullptr);

    // This file arrives after the first PreLoad. Key 1 stays empty, which shows that a second call
    // does not go looking again.
    AddClip("Sound/bgm_mr", "bgm_mr");
    cache->PreLoad();
    EXPECT_EQ(cache->GetAudioClip(1), nullptr);
}

TEST_F(AudioCacheTest, AddAudioClipRefusesOrReplacesAPresentKey) {
    auto old = Clip("old");
    auto next = Clip("next");
    EXPECT_TRUE(cache->AddAudioClip(5, old, false));
    EXPECT_FALSE(cache->AddAudioClip(5, next, false));
    EXPECT_EQ(cache->GetAudioClip(5), old);
    EXPECT_TRUE(old->alive());
    // With the last argument true the new clip takes the key and the old one is destroyed. The
    // test's own pointer keeps the old object in memory, so alive() can still be asked and answers
    // false.
    EXPECT_TRUE(cache->AddAudioClip(5, next, true));
    EXPECT_EQ(cache->GetAudioClip(5), next);
    EXPECT_FALSE(old->alive());
    // Replacing a clip by itself keeps it.
    EXPECT_TRUE(cache->AddAudioClip(5, next, true));
    EXPECT_TRUE(next->alive());
    // A clip destroyed elsewhere reads as none.
    next->Destroy();
    EXPECT_EQ(cache->GetAudioClip(5), nullptr);
}

// File n goes to key 2000 + n, so "en 1" is read at 2001 and "en 321" at 2321. A file that loads
// replaces and destroys the clip already at its key.
TEST_F(AudioCacheTest, EnglishCommentaryFillsKeys2001To2321AndMissingFilesKeepEarlierClips) {
    auto earlier = Clip("earlier 5");
    auto replaced = Clip("earlier 1");
    cache->AddAudioClip(2005, earlier, false);
    cache->AddAudioClip(2001, replaced, false);
    for (int n = 1; n <= 321; ++n)
        if (n != 5) AddClip("sound/Commentary/en/" + std::to_string(n), "en " + std::to_string(n));
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_JP);  // whatever the language
    cache->LoadCommentaryAudio_EN();
    // 320 files loaded plus the earlier clip kept at 2005, because number 5 has no file.
    EXPECT_EQ(cache->CacheAudioClip().size(), 321u);
    EXPECT_EQ(cache->GetAudioClip(2001)->name(), "en 1");
    EXPECT_FALSE(replaced->alive());
    EXPECT_EQ(cache->GetAudioClip(2321)->name(), "en 321");
    EXPECT_EQ(cache->GetAudioClip(2005), earlier);
    EXPECT_EQ(cache->GetAudioClip(2322), nullptr);
    EXPECT_EQ(cache->GetAudioClip(2000), nullptr);
}

// An entry's key is 1000 plus its index in the table. The third entry has no file, so 1002 stays
// empty and only two clips are cached.
TEST_F(AudioCacheTest, KoreanCommentaryFollowsTheTableOnlyInKorean) {
    SICommentaryTBL table;
    table.m_CommentaryList = {"kr_hit", "kr_out", "kr_missing"};
    AddClip("sound/Commentary/kr/kr_hit", "hit");
    AddClip("sound/Commentary/kr/kr_out", "out");
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
    cache->LoadCommentaryAudio(table);
    cache->LoadCommentaryAudio();  // not Korean: not even the registry is asked
    EXPECT_TRUE(cache->CacheAudioClip().empty());

    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
    cache->LoadCommentaryAudio(table);
    ASSERT_EQ(cache->CacheAudioClip().size(), 2u);
    EXPECT_EQ(cache->GetAudioClip(1000)->name(), "hit");
    EXPECT_EQ(cache->GetAudioClip(1001)->name(), "out");
    EXPECT_EQ(cache->GetAudioClip(1002), nullptr);
    // Without the table registry the Korean load fails clearly.
    EXPECT_THROW(cache->LoadCommentaryAudio(), std::logic_error);
}

// The samples a clip decodes to on its first start stay with the cache's clip, so it decodes once;
// they go with the cache, and with a clip it replaces, while a sound still heard plays to its end.
TEST_F(AudioCacheTest, TheDecodedSamplesOfItsClipsGoWithTheCache) {
    engine::MixerOutput mixer("dummy");
    ASSERT_TRUE(mixer.IsOpen());
    engine::AudioOutput::Current(&mixer);
    // Decoding needs real audio data, so these clips come from shipped WAV files.
    auto shipped = [](const std::string& name) {
        return engine::AudioClip::FromWav(
            name, engine::File::ReadAllBytes(std::string(BALLPARK_SOURCE_DIR) + "/assets/Sound/" + name + ".wav"));
    };
    cache->AddAudioClip(0, shipped("cheer_People1"), false);
    cache->AddAudioClip(1, shipped("eff_game_hit1"), false);
    auto* source = GameObject::Create("Source")->AddComponent<engine::AudioSource>();
    // The test keeps its own pointers so that it can still look at both clips after the cache has
    // dropped them.
    std::shared_ptr<engine::AudioClip> crowd = cache->GetAudioClip(0);
    std::shared_ptr<engine::AudioClip> bat = cache->GetAudioClip(1);
    EXPECT_EQ(crowd->decoded(), nullptr);
    source->clip(crowd);
    source->Play();
    // Holding the samples makes the comparison after the second Play reliable: while this block is
    // alive, a newly decoded one could not have the same address.
    const std::shared_ptr<const engine::DecodedAudio> samples = crowd->decoded();
    ASSERT_NE(samples, nullptr);
    source->PlayOneShot(bat);
    source->Play();  // started again: the samples kept, nothing decoded
    EXPECT_EQ(crowd->decoded(), samples);
    ASSERT_NE(bat->decoded(), nullptr);

    cache->AddAudioClip(1, shipped("eff_game_hit2"), true);
    EXPECT_EQ(bat->decoded(), nullptr);
    // Destroys the cache at once, so the cache pointer is not used after this.
    engine::Object::DestroyImmediate(cache->gameObject());
    EXPECT_EQ(crowd->decoded(), nullptr);
    EXPECT_TRUE(mixer.IsMixing(*source));  // what is heard plays on

    source->Stop();
    // The current output is a plain pointer to the local mixer, so it is cleared before the mixer
    // goes out of scope.
    engine::AudioOutput::Current(nullptr);
}

// Both loads need the facade and throw without it. The flag is still false after the throw, so a
// failed PreLoad does not count as done.
TEST_F(AudioCacheTest, LoadsWithoutTheFacadeFailClearly) {
    engine::Object::DestroyImmediate(facade->gameObject());
    EXPECT_THROW(cache->PreLoad(), std::logic_error);
    EXPECT_FALSE(cache->m_bPreLoad);
    EXPECT_THROW(cache->LoadCommentaryAudio_EN(), std::logic_error);
}

}  // namespace
}  // namespace ballpark::test
