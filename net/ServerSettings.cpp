#include "net/ServerSettings.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>

#include "engine/log/Console.h"
#include "net/SdkSettings.h"
#include "net/TPClientNetwork.h"

namespace ballpark {

std::string ServerSettings::Value(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
}

// The same identifier the publisher's guest sign-in uses, so a client given its own device sends it
// in its logins too.
std::string ServerSettings::DeviceUniqueIdentifier() { return SdkSettings::DeviceId(); }

Guid ServerSettings::ClientIdentity() {
    static std::atomic<bool> warned{false};
    const std::string text = Value(kClientGuid);
    Guid id;
    if (Guid::TryParse(text, id)) return id;
    // Unset is the default (the local server double asks for no identity) and said as information;
    // a value that is no GUID is a mistake in the setting and a warning.
    if (!warned.exchange(true)) {
        if (text.empty())
            Console::Log(std::string(kClientGuid) + " is not set: the connect packet carries the empty client identity");
        else
            Console::LogWarning(std::string(kClientGuid) + " is not a GUID: the connect packet carries the empty client identity");
    }
    return Guid();
}

namespace {

// The whole number of the setting from `lowest` to `highest`; `fallback` when it is unset, and, with a
// warning naming what the fallback means, when it is anything else.
int32_t WholeSetting(const char* name, int32_t lowest, int32_t highest, int32_t fallback, const std::string& unit,
                     const std::string& meaning) {
    const std::string text = ServerSettings::Value(name);
    if (text.empty()) return fallback;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest) return value;
    Console::LogWarning(std::string(name) + " '" + text + "' is not a number of " + unit + " from " +
                        std::to_string(lowest) + " to " + std::to_string(highest) + ": " + meaning);
    return fallback;
}

}  // namespace

int32_t ServerSettings::ConnectAnswerTimeOutMs() {
    return WholeSetting(kConnectAnswerTimeOut, 1, kMaxConnectAnswerTimeOutMs, TPClientNetwork::kConnectTimeOutMs,
                        "milliseconds",
                        "the connect answer waits " + std::to_string(TPClientNetwork::kConnectTimeOutMs) + " ms");
}

ReconnectSchedule ServerSettings::Reconnect() {
    const ReconnectSchedule defaults;
    ReconnectSchedule schedule;
    schedule.firstDelayMs = WholeSetting(kReconnectDelay, 1, kMaxReconnectDelayMs, defaults.firstDelayMs, "milliseconds",
                                         "the first reconnection waits " + std::to_string(defaults.firstDelayMs) + " ms");
    schedule.maxDelayMs = WholeSetting(kReconnectMaxDelay, 1, kMaxReconnectDelayMs, defaults.maxDelayMs, "milliseconds",
                                       "reconnections wait at most " + std::to_string(defaults.maxDelayMs) + " ms");
    schedule.maxDelayMs = std::max(schedule.maxDelayMs, schedule.firstDelayMs);
    schedule.attempts = WholeSetting(kReconnectAttempts, 1, kMaxReconnectAttempts, defaults.attempts, "attempts",
                                     "a lost connection gets " + std::to_string(defaults.attempts) + " attempts");
    return schedule;
}

namespace {

// A dotted IPv4 address as a number; false for anything else.
bool ParseIPv4(const std::string& text, uint32_t& out) {
    uint32_t value = 0;
    int parts = 0;
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t end = text.find('.', i);
        if (end == std::string::npos) end = text.size();
        if (end == i || end - i > 3) return false;
        uint32_t part = 0;
        for (std::size_t k = i; k < end; ++k) {
            if (text[k] < '0' || text[k] > '9') return false;
            part = part * 10 + static_cast<uint32_t>(text[k] - '0');
        }
        if (part > 255 || ++parts > 4) return false;
        value = value << 8 | part;
        i = end + 1;
    }
    out = value;
    return parts == 4;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One entry of the hop list: a range "a.b.c.d/n", an address, or a host name.
bool EntryMatches(const std::string& entry, const std::string& host) {
    uint32_t address = 0;
    const bool isAddress = ParseIPv4(host, address);
    const std::size_t slash = entry.find('/');
    if (slash != std::string::npos) {
        uint32_t base = 0;
        const std::string bits = entry.substr(slash + 1);
        if (!isAddress || !ParseIPv4(entry.substr(0, slash), base) || bits.empty() || bits.size() > 2) return false;
        for (char c : bits)
            if (c < '0' || c > '9') return false;
        const int n = std::stoi(bits);
        if (n > 32) return false;
        const uint32_t mask = n == 0 ? 0u : ~0u << (32 - n);
        return (address & mask) == (base & mask);
    }
    return Lower(entry) == Lower(host);
}

}  // namespace

bool ServerSettings::IsBattleHopHost(const std::string& host) {
    const std::string configured = Value(kBattleHopHosts);
    const std::string list = configured.empty() ? kDefaultBattleHopHosts : configured;
    std::string entry;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == ',') {
            if (!entry.empty() && EntryMatches(entry, host)) return true;
            entry.clear();
        } else if (c != ' ' && c != '\t') {
            entry += c;
        }
    }
    return false;
}

}  // namespace ballpark
