#pragma once
// The game camera's clip set: one short move per animated shot the camera table names, each framed
// on the shot's subjects from the spots they stand on (metres, home plate at the origin, first base
// toward +x, the pitcher's plate at z 18.44), kept clear of every body on the field.
#include <string>

namespace ballpark::artcontent {

// Where the clip set is shipped, below the assets folder.
inline constexpr const char* kCameraClipsFile = "3DData/Camera/GameCameraClips.template";

// The clip set as the template text the game camera loads; the same every run, byte for byte.
std::string CameraClipSetTemplate();

}  // namespace ballpark::artcontent
