// Composite formatting of a format text from a downloaded table: a text within the output cap, or
// a FormatError; never more.
#include "engine/text/Format.h"
#include "fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    const FormatArg args[] = {FormatArg(-1234567), FormatArg(2.675), FormatArg(0.1f), FormatArg(std::uint8_t{200}),
                              FormatArg("text"), FormatArg(true)};
    std::string out;
    if (TryFormatList(out, format, args) && out.size() > (std::size_t{1} << 20)) std::abort();
    return 0;
}
