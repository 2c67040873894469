/*
 * Splits a level or an overall into digit names and puts the matching sprites on a widget's
 * images. LevelDigits and OverallDigits do the arithmetic without touching images, and an empty
 * name tells ShowLevel and ShowOverall to hide or skip a digit. Images that are not set are passed
 * over.
 */
#include "ui/framework/CardFaceDigits.h"

#include <string>

#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

void Digit(const Ref<engine::Image>& image, const std::string& name) {
    engine::Image* i = image.get();
    if (!i) return;
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Without a sprite manager the image's sprite is cleared rather than left showing an earlier
    // digit.
    i->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name) : nullptr);
}

void Show(const Ref<engine::Image>& image, bool bShow) {
    if (engine::Image* i = image.get()) i->gameObject()->SetActive(bShow);
}

}  // namespace

// Level 7 gives "7" and an empty name, level 27 gives "2" and "7". The split suits levels up to
// 99.
std::array<std::string, 2> CardFaceDigits::LevelDigits(int level) {
    if (level < 10) return {std::to_string(level), ""};
    return {std::to_string(level / 10), std::to_string(level % 10)};
}

std::array<std::string, 3> CardFaceDigits::OverallDigits(int overall, bool minor) {
    const std::string suffix = minor ? "_m" : "_f";
    auto digit = [&](int d) { return "num_" + std::to_string(d) + suffix; };
    // A negative value would put a minus sign into the sprite names, so it counts as 0.
    if (overall < 0) overall = 0;
    // The tens digit is kept below 10: 5 gives num_0_f and num_5_f, and 87 gives num_8_f and
    // num_7_f.
    if (overall < 100) return {"", digit(overall / 10), digit(overall % 10)};
    // 105 gives the digits 1, 0, 5. Thousands are dropped, so 1234 gives 2, 3, 4.
    return {digit(overall / 100 % 10), digit(overall % 100 / 10), digit(overall % 10)};
}

void CardFaceDigits::ShowLevel(const std::array<Ref<engine::Image>, 2>& images, int32_t level) {
    const std::array<std::string, 2> digits = LevelDigits(level);
    Digit(images[0], digits[0]);
    // Set on each call because a widget may go from level 9 to 12 or back.
    Show(images[1], !digits[1].empty());
    if (!digits[1].empty()) Digit(images[1], digits[1]);
}

void CardFaceDigits::ShowOverall(const std::array<Ref<engine::Image>, 3>& images, int32_t overall) {
    const engine::Color tint = GameUtil::GetOverallColor(overall);
    const std::array<std::string, 3> digits = OverallDigits(overall, false);
    Show(images[0], !digits[0].empty());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i].empty()) continue;
        Digit(images[i], digits[i]);
        if (engine::Image* image = images[i].get()) image->color(tint);
    }
}

}  // namespace ballpark
