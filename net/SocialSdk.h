#pragma once
// The social-network SDK the social-network adapter uses, and its local stand-in.
//
// The SDK answers its login and graph queries through callbacks on the main thread; a graph answer is
// the raw result text (JSON, which the adapter parses itself) and, for picture queries, a texture.
// The stand-in is initialised by Init at once; a graph query answers what was scripted for its path
// (ScriptGraph) and an empty result otherwise; a login answers as scripted (ScriptLogin) and with an
// error otherwise.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace engine {
class Texture;
}

namespace ballpark {

struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;
};

struct SocialGraphResult {
    std::string rawResult;
    std::shared_ptr<engine::Texture> texture;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogOut() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult*)> callback) = 0;
    virtual void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> callback) = 0;
};

class LocalSocialSdk : public SocialSdk {
public:
    bool IsInitialized() const override { return m_bInitialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { m_bActivated = true; }
    void LogOut() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult*)> callback) override;
    void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> callback) override;

    void ScriptGraph(const std::string& query, SocialGraphResult answer) { m_Graph[query] = std::move(answer); }
    void ScriptLogin(SocialLoginResult result) { m_Login = std::move(result); m_bLoginScripted = true; }

    bool Activated() const { return m_bActivated; }

private:
    bool m_bInitialized = false;
    bool m_bActivated = false;
    std::map<std::string, SocialGraphResult> m_Graph;
    SocialLoginResult m_Login;
    bool m_bLoginScripted = false;
};

}  // namespace ballpark
