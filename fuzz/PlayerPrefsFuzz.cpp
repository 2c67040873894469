// The preferences file: the input is read as the stored preferences; a good text writes back to a
// text that reads as the same preferences, and bad bytes give a format error. Nothing may crash.
#include <cstdlib>
#include <string_view>

#include "engine/io/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto values = engine::PlayerPrefs::Parse(text);
        if (engine::PlayerPrefs::Parse(engine::PlayerPrefs::Write(values)) != values) std::abort();
    } catch (const engine::PreferencesFormatError&) {
    }
    return 0;
}
