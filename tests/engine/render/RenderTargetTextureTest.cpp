// A texture that follows a render texture: a material wearing it reads each new picture drawn into
// the target, a copy follows the same target, and there is nothing to follow without a target.
#include "engine/render/RenderTargetTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

TEST(RenderTargetTextureTest, AMaterialWearingItReadsEachNewPictureOfTheTarget) {
    auto target = std::make_shared<RenderTexture>(4, 2);
    target->wrapMode(TextureWrapMode::Clamp);
    auto live = std::make_shared<RenderTargetTexture>("Live", target);
    EXPECT_EQ(live->width(), 4);
    EXPECT_EQ(live->height(), 2);
    EXPECT_EQ(live->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(live->GetPixels32(), std::vector<std::uint8_t>(4 * 2 * 4, 0)) << "nothing drawn yet: transparent black";
    EXPECT_FALSE(target->IsCreated()) << "reading creates nothing";

    Material material(Shader::Find("Standard"));
    material.mainTexture(live);
    target->pixels()[0] = 200;
    auto worn = std::dynamic_pointer_cast<RenderTargetTexture>(material.mainTexture());
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->GetPixels32()[0], 200);
    target->pixels()[0] = 17;  // drawn again
    EXPECT_EQ(worn->GetPixels32()[0], 17);

    auto copy = std::dynamic_pointer_cast<RenderTargetTexture>(live->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->target(), target.get());
    copy->Destroy();
    EXPECT_TRUE(live->alive()) << "the copy is an asset of its own";
}

TEST(RenderTargetTextureTest, ThereIsNothingToFollowWithoutATarget) {
    EXPECT_THROW(RenderTargetTexture("Live", nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
