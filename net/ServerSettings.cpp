#include "net/ServerSettings.h"

#include <atomic>
#include <cstdlib>

#include "engine/log/Console.h"

namespace ballpark {

std::string ServerSettings::Value(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
}

Guid ServerSettings::ClientIdentity() {
    static std::atomic<bool> warned{false};
    const std::string text = Value(kClientGuid);
    Guid id;
    if (Guid::TryParse(text, id)) return id;
    if (!warned.exchange(true))
        Console::LogWarning(std::string(kClientGuid) +
                            (text.empty() ? " is not set" : " is not a GUID") +
                            ": the connect packet carries the empty client identity");
    return Guid();
}

}  // namespace ballpark
