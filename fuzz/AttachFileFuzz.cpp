// The item auto-attach tool's file: any bytes give its entries, each a slot of the 24 and a line
// within the text, or an attach file error.
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "presentation/animation/devtools/ItemAutoAttach.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    try {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        for (const AttachFileEntry& entry : ReadAttachFile("ItemAutoAttach.txt", text)) {
            const int slot = static_cast<int>(entry.eSlot);
            if (slot < 0 || slot >= ItemAutoAttach::kSlotCount || entry.line < 1 ||
                static_cast<std::size_t>(entry.line) > size)
                std::abort();
        }
    } catch (const AttachFileError&) {
    }
    return 0;
}
