// The text form of every table and the built-in system strings: the first byte picks the table (0
// to 100, and 101 for the system strings), the rest is its file. A bad file is a TBLLoadError.
#include "fuzz/FuzzSupport.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLManager.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    const int pick = data[0] % (TBL_COUNT + 1);
    fuzz::FuzzTableSource source(data + 1, size - 1, false);
    ScopedTBLSource use(source);
    try {
        if (pick == TBL_COUNT) {
            SISystemStringTBL strings;
            strings.Load();
        } else {
            const TBL id = static_cast<TBL>(pick);
            std::unique_ptr<TBLObject> table = TBLManager::BuildClass(id);
            (void)table->Initialize(TBLManager::GetName(id));
        }
    } catch (const TBLLoadError&) {
    }
    return 0;
}
