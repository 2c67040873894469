/*
 * Counts as started with any non-empty key; a malformed secret is recorded but does not prevent
 * it.
 */
#include "net/AnalyticsSdk.h"

#include "net/SdkSettings.h"

namespace ballpark {

void LocalAnalyticsSdk::Start(const std::string& apiKey, const std::string& apiSecret) {
    m_bStarted = !apiKey.empty();
    m_bSecretWellFormed = SdkSettings::IsAnalyticsSecret(apiSecret);
}

}  // namespace ballpark
