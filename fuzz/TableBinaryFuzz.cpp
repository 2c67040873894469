// The binary form of every table: the first byte picks the table (0 to 100), the rest is its file
// (every file a table asks for, its language files too). A bad file is a TBLLoadError, never more.
#include "fuzz/FuzzSupport.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLManager.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    const TBL id = static_cast<TBL>(data[0] % TBL_COUNT);
    fuzz::FuzzTableSource source(data + 1, size - 1, true);
    ScopedTBLSource use(source);
    std::unique_ptr<TBLObject> table = TBLManager::BuildClass(id);
    try {
        table->LoadDataBin(TBLManager::GetBinName(id));
    } catch (const TBLLoadError&) {
    }
    return 0;
}
