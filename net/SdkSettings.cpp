/*
 * Reads the settings from the process environment at each call and stores only the device
 * identifier, which lives in the engine context so that clients sharing one process can differ.
 */
#include "net/SdkSettings.h"

#include <cstdlib>

#include "engine/context/EngineContext.h"

namespace ballpark {

namespace {

// The device identifier given to the current client, empty when it reads the setting's.
struct DeviceState {
    std::string id;
};

DeviceState& Device() { return engine::EngineContext::Current().Get<DeviceState>(); }

}  // namespace

std::string SdkSettings::DeviceId() {
    const std::string& own = Device().id;
    return own.empty() ? Value(kDeviceId) : own;
}

void SdkSettings::SetDeviceId(const std::string& id) { Device().id = id; }

// getenv answers null for an unset name, and a std::string must not be built from null.
std::string SdkSettings::Value(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool SdkSettings::IsAnalyticsSecret(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::vector<std::string> SdkSettings::PictureHosts() {
    const char* value = std::getenv(kPictureHosts);
    // Only an unset variable takes the defaults; one set to empty text gives no hosts.
    const std::string list = value ? value : "graph.facebook.com,fbcdn.net,fbsbx.com";
    std::vector<std::string> hosts;
    std::string host;
    // Runs one step past the end and reads a comma there, so the last host is stored too: "A.com,
    // b.net" gives a.com and b.net.
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == ',') {
            if (!host.empty()) hosts.push_back(host);
            host.clear();
        } else if (c != ' ' && c != '\t') {
            host += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return hosts;
}

}  // namespace ballpark
