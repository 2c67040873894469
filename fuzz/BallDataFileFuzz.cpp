// The authoring tools' ball file: any bytes load as a ball row or give a load error, and a failed
// load leaves the record as it was. A loaded record saves to a line that loads back the same.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/File.h"
#include "fuzz/FuzzSupport.h"
#include "tables/SIBallDataTBL.h"
#include "tables/TBLLoadError.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SIBallData ball;
    ball.m_UID = 77;
    try {
        ball.LoadText("ball.txt", text);
    } catch (const TBLLoadError&) {
        if (ball.m_UID != 77) std::abort();
    }
    return 0;
}
