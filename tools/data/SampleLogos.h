#pragma once
// The sample data set's built-in team logos: generated stand-ins for emblem numbers 1 to
// kSampleLogoCount (a coloured disc with the number, the cap and uniform lettering in white, and the
// big emblem maker's background), as PNG files by resource path under the assets folder.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ballpark::sampledata {

inline constexpr int kSampleLogoCount = 8;

// "TeamLogo/team_logo_b1.png" and the like, to their PNG bytes.
std::map<std::string, std::vector<std::uint8_t>> GenerateSampleLogos();

}  // namespace ballpark::sampledata
