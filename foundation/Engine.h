#pragma once
// Game code lives in namespace ballpark and sees the engine layer's names unqualified.

namespace engine {}

namespace ballpark {
using namespace engine;
}
