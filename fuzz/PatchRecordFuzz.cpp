// The local patch record (data0.dat in the data folder): read record by record; a cut or damaged
// record ends the read with what came before it.
#include "engine/io/Binary.h"
#include "foundation/PatchLoader.h"
#include "fuzz/FuzzSupport.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static PatchLoader* loader = new PatchLoader();
    loader->m_InfoList.clear();
    engine::BinaryReader reader(std::vector<std::uint8_t>(data, data + size));
    try {
        (void)loader->LoadInfo_20200217(reader);
    } catch (const engine::IoError&) {
    }
    return 0;
}
