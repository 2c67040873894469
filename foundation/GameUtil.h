#pragma once
// Static helpers shared by the screens: colours, names and formats of game values.
// (Least form: only the colour tag for now; the utility work fills this class in place.)
#include <string>
#include <string_view>

#include "foundation/COLOR_TYPE.h"
#include "foundation/Engine.h"

namespace ballpark {

class GameUtil {
public:
    // The colour name of a colour type ("white", "red", ...); empty for a value outside the list.
    static std::string_view GetColorName(COLOR_TYPE eColorType);
    // "<color={0}>{1}</color>" with the colour name and the text.
    static std::string ColorString(COLOR_TYPE eColorType, std::string_view strValue);
};

}  // namespace ballpark
