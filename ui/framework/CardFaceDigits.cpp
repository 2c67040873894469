#include "ui/framework/CardFaceDigits.h"

#include <string>

#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

void Digit(const Ref<engine::Image>& image, const std::string& name) {
    engine::Image* i = image.get();
    if (!i) return;
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    i->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name) : nullptr);
}

void Show(const Ref<engine::Image>& image, bool bShow) {
    if (engine::Image* i = image.get()) i->gameObject()->SetActive(bShow);
}

}  // namespace

void CardFaceDigits::ShowLevel(const std::array<Ref<engine::Image>, 2>& images, int32_t level) {
    if (level < 10) {
        Digit(images[0], std::to_string(level));
        Show(images[1], false);
        return;
    }
    Digit(images[0], std::to_string(level / 10 % 10));
    Digit(images[1], std::to_string(level % 10));
    Show(images[1], true);
}

void CardFaceDigits::ShowOverall(const std::array<Ref<engine::Image>, 3>& images, int32_t overall) {
    const engine::Color tint = GameUtil::GetOverallColor(overall);
    const auto digit = [&](std::size_t i, int32_t value) {
        Digit(images[i], engine::Format("num_{0}_f", value));
        if (engine::Image* image = images[i].get()) image->color(tint);
    };
    Show(images[0], overall >= 100);
    if (overall >= 100) digit(0, overall / 100 % 10);
    digit(1, overall / 10 % 10);
    digit(2, overall % 10);
}

}  // namespace ballpark
