#pragma once
// The players' motion clips on the shipped skeleton, keyframed: the standing and ready poses, the
// batter's stance, swing and bunt, the pitcher's wind-up and delivery, a fielder's throw, the run,
// walk and lead strides, and the catches (standing, low for a ground ball, from the catcher's crouch).
// Each clip is a right-hander's (a left-hander's is its mirror image), keyed over its normalised
// time 0..1; each key turns the bones (Euler degrees under the parent, z then x then y) and sinks the
// body by "drop" metres. A looping clip's last key is its first.
#include <string>

namespace ballpark::artcontent {

// Where the clips are shipped, below the assets folder.
inline constexpr const char* kPlayerMotionsFile = "Player/Motions/PlayerMotions.template";

// The clips as the template text the drawn players load; the same every run, byte for byte.
std::string PlayerMotionsTemplate();

}  // namespace ballpark::artcontent
