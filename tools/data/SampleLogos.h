#pragma once
// The emblem numbers the sample data set's emblem items use: 1 to kSampleLogoCount. Their built-in
// team logos (TeamLogo/...) are drawn by the art generator (tools/art/interface) for every number
// the item table names.

namespace ballpark::sampledata {

inline constexpr int kSampleLogoCount = 8;

}  // namespace ballpark::sampledata
