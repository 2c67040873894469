#pragma once
// The configuration resource's entry: the main server's address kind, address and port, read from
// the first line of a built-in text resource (the title passes "SConnectInfo"):
//
//     kind,address,port          kind 0 a literal address, 1 a host name to be resolved
//
// Kind and port are decimal integers; a line with fewer than three fields, a kind that is neither
// 0 nor 1, or a port outside 1..65535 is refused (false), and the entry stays empty. A host name
// becomes the text of its first IPv4 address, else of its first address of any family, else empty.
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IP_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "net/IP_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class CConfig {
public:
    // Reads the built-in text resource of that name through the data reader; false when it does
    // not exist or its first line is refused.
    bool LoadFromFile(const std::string& tblName);
    // Parses one line (see above) and, for kind 1, resolves the name.
    bool LoadConfig(const std::string& strLine);
    // The parsing alone: the three fields of a line, or false; nothing is resolved.
    static bool ParseConfigLine(const std::string& strLine, IP_TYPE& eIPType, std::string& address, int32_t& port);
    // The text form of the host's first IPv4 address, else of its first address; empty on failure.
    static std::string DomainToIP(const std::string& strDomain);

    const std::string& IP_ADDRESS() const { return m_ServerAddress; }
    int32_t PORT() const { return m_ServerPort; }

    IP_TYPE m_eIPType = IP_TYPE::eIT_NONE;
    std::string m_ServerAddress;
    int32_t m_ServerPort = 0;
};

}  // namespace ballpark
