// The options file of the data folder, read at start-up: any bytes give options within their ranges
// (a damaged field takes its default and the file is written again), never a failure.
#include <cstdlib>

#include "engine/io/Application.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "fuzz/FuzzSupport.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using GOM = GAME_OPTION_MANAGER;
    fuzz::QuietConsole();
    engine::Application::persistentDataPath(fuzz::ScratchFolder());
    GOM::ResetToInitialValues();
    fuzz::WriteScratch("GameOption3", data, size);
    GOM::Initialize();
    if (GOM::LANGUAGE_TYPE() >= SI_LANGUAGE_TYPE::E_MAX || GOM::QUALITY() > GOM::kMaxQuality ||
        !(GOM::CROWD_AMOUNT() >= GOM::kMinCrowdAmount && GOM::CROWD_AMOUNT() <= GOM::kMaxCrowdAmount) ||
        !(GOM::STICK_OPTION() >= GOM::kMinStickOption && GOM::STICK_OPTION() <= GOM::kMaxStickOption))
        std::abort();
    return 0;
}
