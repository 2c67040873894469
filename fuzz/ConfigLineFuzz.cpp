// The configuration resource's line (kind, address, port): parsed, or refused. No name is resolved
// here; an accepted line has a known kind, a port in range and an address.
#include "fuzz/FuzzSupport.h"
#include "net/CConfig.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    IP_TYPE kind = IP_TYPE::eIT_NONE;
    std::string address;
    int32_t port = 0;
    if (!CConfig::ParseConfigLine(std::string(reinterpret_cast<const char*>(data), size), kind, address, port))
        return 0;
    if (kind != IP_TYPE::eIT_ADRESS && kind != IP_TYPE::eIT_DOMAIN) std::abort();
    if (port < 1 || port > 65535 || address.empty()) std::abort();
    return 0;
}
