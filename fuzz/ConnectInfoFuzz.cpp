// The connection information fetched from the storage server: parsed, or refused with the reason.
#include "foundation/PatchLoader.h"
#include "fuzz/FuzzSupport.h"
#include "foundation/ConnectInfoData.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    ConnectInfoData info;
    std::string error;
    const bool ok = PatchLoader::ParseConnectInfo(std::string(reinterpret_cast<const char*>(data), size), info, error);
    if (!ok && error.empty()) std::abort();  // a refusal always says why
    if (ok && (info.m_ServicePort == 0 || info.m_ServicePort > 65535 || info.m_BranchePort == 0 ||
               info.m_BranchePort > 65535))
        std::abort();
    return 0;
}
