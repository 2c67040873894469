#pragma once
// TextEx: text refresh for per-frame counters (timers, scores) that makes no new string each frame.
// The caller keeps one buffer, clears it (its storage stays) and appends to it:
//
//     m_Buffer.clear();
//     TextEx::Append(m_Buffer, seconds);
//     TextEx::SetZString(m_TimeText, m_Buffer);
//
// SetZString copies the buffer into the text's own storage, which keeps its capacity too, so once
// both are as long as the longest text no memory is taken. The text's lines, best-fit size and
// preferred size are computed from its text whenever they are read, and the canvases lay out every
// frame, so the new text shows in the next layout and dump with nothing left to invalidate.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Engine.h"

namespace engine {
class Text;
}

namespace ballpark {

class TextEx {
public:
    // Nothing for no widget.
    static void SetZString(engine::Text* text, const std::string& buffer);
    // Appends the decimal digits of the value (with a leading '-' when negative).
    static std::string& Append(std::string& buffer, std::int64_t value);
    // Appends the value as a format item with that format gives it ("D2", "n0"), with
    // engine::FormatNumber's errors.
    static std::string& Append(std::string& buffer, std::int64_t value, std::string_view format);
};

}  // namespace ballpark
