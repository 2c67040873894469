#pragma once
// The connection information: published client versions and the main server's service and branch
// addresses. The patch loader fills it from "Connect_Info.txt" (all but bBrancheServer); the title
// screen sets bBrancheServer.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class ConnectInfoData {
public:
    bool bReadData = false;
    bool bBrancheServer = false;
    uint32_t m_Version_aos = 0;
    uint32_t m_Version_ios = 0;
    std::string m_BrancheIP;
    uint32_t m_BranchePort = 0;
    std::string m_ServiceIP;
    uint32_t m_ServicePort = 0;
};

}  // namespace ballpark
