// The formation tool's file: any bytes give a layout (its last line) or a formation file error.
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "match/team/devtools/FormationTool.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    try {
        const FormationLayout layout =
            FormationLayout::Parse("F1.txt", std::string_view(reinterpret_cast<const char*>(data), size));
        if (layout.m_Desc.find(',') != std::string::npos) std::abort();
    } catch (const FormationFileError&) {
    }
    return 0;
}
