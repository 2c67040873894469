#include "net/SdkSettings.h"

#include <cstdlib>

namespace ballpark {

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

}  // namespace ballpark
