/*
 * Rounds template numbers to three decimals and trims the zeros, then the point, so 1.500 becomes
 * 1.5 and -0.0004 becomes 0, not -0.
 */
#include "tools/art/content/TemplateText.h"

#include <cstdio>

namespace ballpark::artcontent {

std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string Vec3(float x, float y, float z) { return "[" + Num(x) + ", " + Num(y) + ", " + Num(z) + "]"; }

}  // namespace ballpark::artcontent
