/*
 * Turns the first line of a text resource into the server's address kind, address and port.
 * LoadFromFile passes that line to LoadConfig, which has ParseConfigLine check it before any
 * member changes, so a refused line leaves the previous entry in place. A failed name lookup is
 * not a refusal: LoadConfig still returns true, with an empty address, so callers have to look at
 * the address too.
 */
#include "net/CConfig.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include "engine/text/Parse.h"
#include "engine/text/StringUtil.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

bool CConfig::LoadFromFile(const std::string& tblName) {
    DataReadManager* data = TINFO::data();
    if (data == nullptr) return false;
    std::optional<DataReadManager::Bytes> bytes = data->LoadTBL_Config(tblName);
    if (!bytes) return false;
    std::string text(bytes->begin(), bytes->end());
    // A UTF-8 byte order mark would otherwise become part of the kind field.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    const std::vector<std::string> lines = SplitLines(text);
    return LoadConfig(lines.empty() ? std::string() : lines.front());
}

bool CConfig::LoadConfig(const std::string& strLine) {
    IP_TYPE kind = IP_TYPE::eIT_NONE;
    std::string address;
    int32_t port = 0;
    if (!ParseConfigLine(strLine, kind, address, port)) return false;
    m_eIPType = kind;
    m_ServerAddress = kind == IP_TYPE::eIT_DOMAIN ? DomainToIP(address) : address;
    m_ServerPort = port;
    return true;
}

// Outputs are written only once every check has passed. For example, "1, host ,9000" gives kind 1,
// name "host" and port 9000, and fields after the third are ignored.
bool CConfig::ParseConfigLine(const std::string& strLine, IP_TYPE& eIPType, std::string& address, int32_t& port) {
    const std::vector<std::string> fields = Split(strLine, ',');
    if (fields.size() < 3) return false;
    int32_t kind = 0;
    int32_t number = 0;
    const std::string name = Trim(fields[1]);
    if (!TryParseInt32(fields[0], kind) || (kind != 0 && kind != 1)) return false;
    if (!TryParseInt32(fields[2], number) || number < 1 || number > 65535 || name.empty()) return false;
    eIPType = static_cast<IP_TYPE>(kind);
    address = name;
    port = number;
    return true;
}

// Blocks the calling thread while the system resolves the name.
std::string CConfig::DomainToIP(const std::string& strDomain) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (strDomain.empty() || ::getaddrinfo(strDomain.c_str(), nullptr, &hints, &list) != 0 || list == nullptr)
        return std::string();
    // Starting from the head of the list gives the fallback when the loop finds no IPv4 entry.
    const addrinfo* chosen = list;
    for (const addrinfo* a = list; a; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            chosen = a;
            break;
        }
    }
    char text[INET6_ADDRSTRLEN] = {};
    const void* address = chosen->ai_family == AF_INET
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(chosen->ai_addr)->sin_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(chosen->ai_addr)->sin6_addr);
    // The text must be made before the list is freed, because the address pointer points into it.
    const bool ok = ::inet_ntop(chosen->ai_family, address, text, sizeof(text)) != nullptr;
    ::freeaddrinfo(list);
    return ok ? std::string(text) : std::string();
}

}  // namespace ballpark
