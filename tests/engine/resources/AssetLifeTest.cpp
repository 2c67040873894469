/*
 * Destroying an asset through one shared_ptr marks it gone for every holder of that object, while
 * a clone taken afterwards is alive and keeps the name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Asset.h"

namespace engine {
namespace {

TEST(AssetLifeTest, ADestroyedAssetReadsGoneForEveryHolderAndItsCopiesLive) {
    auto tex = std::make_shared<Texture2D>("back_name", 64, 16);
    std::shared_ptr<Texture2D> other = tex;
    EXPECT_TRUE(other->alive());
    tex->Destroy();
    EXPECT_FALSE(other->alive());
    auto copy = tex->Clone();
    EXPECT_TRUE(copy->alive());
    EXPECT_EQ(copy->name(), "back_name");
}

}  // namespace
}  // namespace engine
