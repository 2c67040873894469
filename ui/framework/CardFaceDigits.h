#pragma once
// The digits of a card's face, which every card widget draws: the level as one image below 10 and
// two from 10 (the second hidden below 10), and the overall as three images, the hundreds image
// shown only from 100 ("num_{d}_f", or "num_{d}_m" for the minor style). ShowLevel and ShowOverall
// draw them on a widget's images, the overall tinted by its colour.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"

namespace ballpark {

class CardFaceDigits {
public:
    // The sprite names of the digits; an empty name is a digit not shown.
    static std::array<std::string, 2> LevelDigits(int level);
    static std::array<std::string, 3> OverallDigits(int overall, bool minor);

    static void ShowLevel(const std::array<Ref<engine::Image>, 2>& images, int32_t level);
    static void ShowOverall(const std::array<Ref<engine::Image>, 3>& images, int32_t overall);
};

}  // namespace ballpark
