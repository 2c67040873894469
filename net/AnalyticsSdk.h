#pragma once
// The mobile analytics SDK the analytics adapter reports to, and its local stand-in.
//
// The SDK is started with an API key and secret (settings), takes a custom user id and a tracking
// opt-in, named events with optional name/value arguments, and custom revenue in a currency. It
// answers nothing. The stand-in keeps what it was told, in order, as the SDK's own dashboard would
// show it; the secret is kept only as whether it was well formed.
#include <string>
#include <utility>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class AnalyticsSdk {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;
    virtual ~AnalyticsSdk() = default;
    virtual void Start(const std::string& apiKey, const std::string& apiSecret) = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void TrackingOptIn() = 0;
    virtual void Event(const std::string& name, const Arguments& arguments = {}) = 0;
    virtual void CustomRevenue(const std::string& productId, const std::string& currency, float amount) = 0;
};

class LocalAnalyticsSdk : public AnalyticsSdk {
public:
    struct Revenue {
        std::string productId;
        std::string currency;
        float amount = 0.0f;
    };
    struct Sent {
        std::string name;
        Arguments arguments;
    };

    void Start(const std::string& apiKey, const std::string& apiSecret) override;
    void SetCustomUserId(const std::string& userId) override { m_UserId = userId; }
    void TrackingOptIn() override { m_bOptedIn = true; }
    void Event(const std::string& name, const Arguments& arguments = {}) override {
        m_Events.push_back({name, arguments});
    }
    void CustomRevenue(const std::string& productId, const std::string& currency, float amount) override {
        m_Revenues.push_back({productId, currency, amount});
    }

    bool Started() const { return m_bStarted; }
    bool SecretWellFormed() const { return m_bSecretWellFormed; }
    const std::string& UserId() const { return m_UserId; }
    bool OptedIn() const { return m_bOptedIn; }
    const std::vector<Sent>& Events() const { return m_Events; }
    const std::vector<Revenue>& Revenues() const { return m_Revenues; }

private:
    bool m_bStarted = false;
    bool m_bSecretWellFormed = false;
    std::string m_UserId;
    bool m_bOptedIn = false;
    std::vector<Sent> m_Events;
    std::vector<Revenue> m_Revenues;
};

}  // namespace ballpark
