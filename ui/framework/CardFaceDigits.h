#pragma once
// The digit images of a card's face, as the shop's and the profile's card widgets draw them: the
// level as one image below 10 and two from 10 (the second hidden below 10), and the overall as three
// images tinted by the overall's colour, the hundreds image shown only from 100.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"

namespace ballpark {

class CardFaceDigits {
public:
    static void ShowLevel(const std::array<Ref<engine::Image>, 2>& images, int32_t level);
    static void ShowOverall(const std::array<Ref<engine::Image>, 3>& images, int32_t overall);
};

}  // namespace ballpark
