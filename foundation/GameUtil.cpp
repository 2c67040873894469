#include "foundation/GameUtil.h"

namespace ballpark {

std::string_view GameUtil::GetColorName(COLOR_TYPE eColorType) {
    switch (eColorType) {
        case COLOR_TYPE::eCT_WHITE: return "white";
        case COLOR_TYPE::eCT_GREY: return "grey";
        case COLOR_TYPE::eCT_YELLOW: return "yellow";
        case COLOR_TYPE::eCT_BLUE: return "blue";
        case COLOR_TYPE::eCT_CYAN: return "cyan";
        case COLOR_TYPE::eCT_BACK: return "black";
        case COLOR_TYPE::eCT_RED: return "red";
        case COLOR_TYPE::eCT_GREEN: return "green";
        case COLOR_TYPE::eCT_LIME: return "lime";
        case COLOR_TYPE::eCT_ORANGE: return "orange";
        case COLOR_TYPE::eCT_SILVER: return "silver";
        case COLOR_TYPE::eCT_OLIVE: return "olive";
        case COLOR_TYPE::eCT_MAGENTA: return "magenta";
        case COLOR_TYPE::eCT_FRIEND: return "cyan";
    }
    return {};
}

std::string GameUtil::ColorString(COLOR_TYPE eColorType, std::string_view strValue) {
    std::string text = "<color=";
    text += GetColorName(eColorType);
    text += '>';
    text += strValue;
    text += "</color>";
    return text;
}

}  // namespace ballpark
