/*
 * Answers each call synchronously, so a caller's callback has already run by the time the call
 * returns.
 */
#include "net/SocialSdk.h"

#include <utility>

namespace ballpark {

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    m_bInitialized = true;
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>&,
                                              std::function<void(const SocialLoginResult*)> callback) {
    if (!callback) return;
    if (m_bLoginScripted) {
        // The pointer leads to the stored result, which the next ScriptLogin overwrites.
        callback(&m_Login);
        return;
    }
    SocialLoginResult refused;
    refused.error = "This login is not available";
    callback(&refused);
}

void LocalSocialSdk::GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> callback) {
    if (!callback) return;
    auto it = m_Graph.find(query);
    // Either branch yields a temporary, so the callback must copy whatever it wants to keep.
    callback(it == m_Graph.end() ? SocialGraphResult{} : it->second);
}

}  // namespace ballpark
