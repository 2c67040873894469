#pragma once
// The numbers of the generated templates: at most three decimals and no trailing zeros, so the text
// never depends on the library's float printing beyond that.
#include <string>

namespace ballpark::artcontent {

std::string Num(float v);
// "[x, y, z]".
std::string Vec3(float x, float y, float z);

}  // namespace ballpark::artcontent
