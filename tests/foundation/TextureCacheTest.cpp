/*
 * Checks how a cache of named textures replaces, finds and skips its entries. SetTexture destroys
 * the entry it replaces, and GetTexture goes by the texture's own name rather than the name it was
 * stored with. CacheTexture is public, so a test can also fill it directly with duplicates and a
 * null entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "CacheFixture.h"
#include "foundation/TextureCache.h"

namespace ballpark::test {
namespace {

class TextureCacheTest : public CacheFixture {
protected:
    void SetUp() override {
        CacheFixture::SetUp();
        cache = GameObject::Create("GOB_TextureCache")->AddComponent<TextureCache>();
    }
    static std::shared_ptr<Texture2D> Tex(const std::string& name) { return std::make_shared<Texture2D>(name, 128, 32); }
    TextureCache* cache = nullptr;
};

TEST_F(TextureCacheTest, SetTextureReplacesTheNamedEntryInPlaceOrAppends) {
    EXPECT_FALSE(cache->useGUILayout());
    auto kim = Tex("KIM");
    auto lee = Tex("LEE");
    cache->SetTexture(kim, "KIM");
    cache->SetTexture(lee, "LEE");
    ASSERT_EQ(cache->CacheTexture.size(), 2u);
    EXPECT_EQ(cache->GetTexture("LEE"), lee);

    auto kim2 = Tex("KIM");
    cache->SetTexture(kim2, "KIM");
    EXPECT_EQ(cache->CacheTexture.size(), 2u);
    EXPECT_EQ(cache->CacheTexture[0], kim2);
    // The test still holds kim, so alive() shows an explicit destroy and not the release of the
    // last pointer.
    EXPECT_FALSE(kim->alive());
    EXPECT_EQ(cache->GetTexture("KIM"), kim2);

    // The new texture keeps its own name and is found under it.
    auto park = Tex("PARK");
    cache->SetTexture(park, "LEE");
    EXPECT_EQ(cache->CacheTexture[1], park);
    EXPECT_FALSE(lee->alive());
    EXPECT_EQ(cache->GetTexture("LEE"), nullptr);
    EXPECT_EQ(cache->GetTexture("PARK"), park);
    EXPECT_THROW(cache->SetTexture(nullptr, "KIM"), std::invalid_argument);
}

TEST_F(TextureCacheTest, LookupsSkipDestroyedTextures) {
    auto first = Tex("CHOI");
    auto second = Tex("CHOI");
    // Two entries share a name with a null between them: the first live one wins, and the walk
    // must step over the null.
    cache->CacheTexture = {first, nullptr, second};
    EXPECT_EQ(cache->GetTexture("CHOI"), first);
    first->Destroy();
    EXPECT_EQ(cache->GetTexture("CHOI"), second);
    second->Destroy();
    EXPECT_EQ(cache->GetTexture("CHOI"), nullptr);
    auto third = Tex("CHOI");
    cache->SetTexture(third, "CHOI");
    // Neither destroyed CHOI counts as a match, so the third is appended: three entries, the null
    // included, become four.
    EXPECT_EQ(cache->CacheTexture.size(), 4u);
    EXPECT_EQ(cache->GetTexture("CHOI"), third);
    cache->HandleOnSystemMessage(engine::LogLevel::Warning, "low memory");
    EXPECT_EQ(cache->_systemMessageList, std::vector<std::string>{"low memory"});
}

}  // namespace
}  // namespace ballpark::test
