#pragma once
// The players' skeleton: the bones the part meshes and the poses name, standing with the arms
// hanging, facing +z, the feet at y = 0, in metres; under each hand the dummies a held ball and a
// gripped bat sit on, so they follow the hand as it moves.
#include <array>
#include <optional>
#include <string>

namespace ballpark::artcontent {

// Where the skeleton is shipped, below the assets folder.
inline constexpr const char* kPlayerSkeletonFile = "Player/Skeleton/PlayerSkeleton.template";

// The skeleton as the template text the drawn players load; the same every run, byte for byte.
std::string PlayerSkeletonTemplate();

// Where a bone (or dummy) of the skeleton stands in the standing pose, in metres from the feet
// (the skeleton's bones are not turned at rest); none for a name the skeleton lacks.
std::optional<std::array<float, 3>> PlayerSkeletonRest(const std::string& bone);

}  // namespace ballpark::artcontent
