#include "net/ServerSettings.h"

#include <atomic>
#include <charconv>
#include <cstdlib>

#include "engine/log/Console.h"
#include "net/TPClientNetwork.h"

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

int32_t ServerSettings::ConnectAnswerTimeOutMs() {
    const std::string text = Value(kConnectAnswerTimeOut);
    if (text.empty()) return TPClientNetwork::kConnectTimeOutMs;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kMaxConnectAnswerTimeOutMs)
        return value;
    Console::LogWarning(std::string(kConnectAnswerTimeOut) + " '" + text + "' is not a number of milliseconds from 1 to " +
                        std::to_string(kMaxConnectAnswerTimeOutMs) + ": the connect answer waits " +
                        std::to_string(TPClientNetwork::kConnectTimeOutMs) + " ms");
    return TPClientNetwork::kConnectTimeOutMs;
}

}  // namespace ballpark
