#pragma once
// The players' and umpires' motion clips on the shipped skeleton, keyframed: the standing and
// ready poses; the batter's ready stance (the bat up over the rear shoulder), the swing from it
// through contact to the finish, the same swing by zone (a 3 x 3 grid of contact points, high to low
// and inside to away: "swing_high_in" ... "swing_middle" ... "swing_low_away"), and the bunt; the pitcher's set position and delivery for each arm
// angle (over-arm, side-arm, under-arm); a fielder's throw; the run, walk and lead strides; the
// catches (standing, low for a ground ball, jumping, diving, from the catcher's crouch); tags; a
// runner's slide; the umpires' stances and calls; and the dugout idles (seated, leaning on the
// rail).
// Each clip is a right-hander's (a left-hander's is its mirror image), keyed over its normalised
// time 0..1; each key turns the bones (Euler degrees under the parent, z then x then y), sinks the
// body by "drop" metres and moves it "forward". A looping clip's last key is its first. The clips
// name their events: "contact" in the swing, "release" in the deliveries and the throw, "catch" in
// the catches; the motions the match times by them run their clip up to the event or on from it.
#include <string>

namespace ballpark::artcontent {

// Where the clips are shipped, below the assets folder.
inline constexpr const char* kPlayerMotionsFile = "Player/Motions/PlayerMotions.template";

// The clips as the template text the drawn players load; the same every run, byte for byte.
std::string PlayerMotionsTemplate();

}  // namespace ballpark::artcontent
