#pragma once
// The baked-animation component type that templates name (engine/resources/TemplateAsset.h):
// "BakedMeshAnimation", a figure whose clips are one mesh per frame. The figure's shape is given once
// as corner points joined by triangles, each point with its texture coordinate; every frame gives
// the points' positions. Each frame becomes a mesh of its own, shaded flat (each triangle its own
// three vertices with the triangle's normal), so the frames of a clip share nothing a drawer uploads
// twice:
//
//     { "type": "BakedMeshAnimation", "play": "Seat_Idle01",
//       "triangles": [0, 1, 2, ...], "uv": [0.1, 0.5, ...],          // 2 numbers a point
//       "clips": [ { "name": "Seat_Idle01", "frameRate": 4, "loop": true,
//                    "frames": [ { "points": [0, 0.3, 0, ...] } ] } ] }   // 3 numbers a point
//
// "play" names the clip the figure starts with (the first clip when absent). A triangle index outside
// the points, a frame or texture list of the wrong length, a clip without frames, a frame rate not
// above 0 or a clip name given twice is a load error naming its key.
#include "engine/ui/UiTemplateTypes.h"

namespace engine {

// Adds "BakedMeshAnimation" (the animation types' registration calls it).
void RegisterBakedMeshTemplateType(const TemplateTypeAdder& add);

}  // namespace engine
