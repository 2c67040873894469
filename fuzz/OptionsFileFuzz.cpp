// The options file of the data folder, read at start-up: any bytes give options (a damaged field
// takes its default and the file is written again), never a failure.
#include "engine/io/Application.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "fuzz/FuzzSupport.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    engine::Application::persistentDataPath(fuzz::ScratchFolder());
    GAME_OPTION_MANAGER::ResetToInitialValues();
    fuzz::WriteScratch("GameOption3", data, size);
    GAME_OPTION_MANAGER::Initialize();
    return 0;
}
