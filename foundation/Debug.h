#pragma once
// A facade with the shape of the engine's console interface whose operations all do nothing.
// Loader warnings, save notices and assertion checks go through it and produce no output.
#include "foundation/Engine.h"

namespace ballpark {

class Debug {
public:
    template <class... Args>
    static void Log(const Args&...) {}
    template <class... Args>
    static void LogError(const Args&...) {}
    template <class... Args>
    static void LogWarning(const Args&...) {}
    template <class... Args>
    static void Assert(bool, const Args&...) {}
    template <class... Args>
    static void DrawLine(const Args&...) {}
};

}  // namespace ballpark
