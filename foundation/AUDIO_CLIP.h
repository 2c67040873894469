#pragma once
// AUDIO_CLIP: the named sound effect and music clips, resource "Sound/" + the value's name; the sound
// service plays them (SoundOutlet) and the audio cache of the presentation loads them.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AUDIO_CLIP
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/AUDIO_CLIP.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
