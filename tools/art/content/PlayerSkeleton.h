#pragma once
// The players' skeleton: the bones the part meshes and the poses name, standing with the arms
// hanging, facing +z, the feet at y = 0, in metres; under each hand the dummies a held ball and a
// gripped bat sit on, so they follow the hand as it moves.
#include <string>

namespace ballpark::artcontent {

// Where the skeleton is shipped, below the assets folder.
inline constexpr const char* kPlayerSkeletonFile = "Player/Skeleton/PlayerSkeleton.template";

// The skeleton as the template text the drawn players load; the same every run, byte for byte.
std::string PlayerSkeletonTemplate();

}  // namespace ballpark::artcontent
