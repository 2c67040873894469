#include "net/PublisherSdk.h"

#include <algorithm>
#include <utility>

#include "net/SdkSettings.h"

namespace ballpark {

void LocalPublisherSdk::Login(GAMEPOT_LOGIN_TYPE type) {
    if (!m_Listener) return;
    GamePotUserInfo info;
    if (type == GAMEPOT_LOGIN_TYPE::GUEST) {
        const std::string device = SdkSettings::DeviceId();
        if (device.empty()) {
            m_Listener->onLoginFailure({"The device id is not set", -1});
            return;
        }
        info.memberid = device;
    } else {
        std::deque<LoginScript>& scripts = m_LoginScripts[type];
        if (scripts.empty()) {
            m_Listener->onLoginFailure({"This login type is not available", -2});
            return;
        }
        LoginScript script = std::move(scripts.front());
        scripts.pop_front();
        if (script.outcome == Outcome::Cancel) {
            m_Listener->onLoginCancel();
            return;
        }
        if (script.outcome == Outcome::Failure) {
            m_Listener->onLoginFailure({"The login was refused", -3});
            return;
        }
        info = std::move(script.info);
        if (std::find(m_Linked.begin(), m_Linked.end(), type) == m_Linked.end()) m_Linked.push_back(type);
    }
    m_MemberId = info.memberid;
    m_LastLoginType = type;
    m_Listener->onLoginSuccess(info);
}

void LocalPublisherSdk::Logout() {
    m_MemberId.clear();
    if (m_Listener) m_Listener->onLogoutSuccess();
}

bool LocalPublisherSdk::LinkedAccounts(std::vector<GAMEPOT_LOGIN_TYPE>& out) const {
    if (m_Linked.empty()) return false;
    out = m_Linked;
    return true;
}

void LocalPublisherSdk::ScriptLogin(GAMEPOT_LOGIN_TYPE type, Outcome outcome, GamePotUserInfo info) {
    m_LoginScripts[type].push_back({outcome, std::move(info)});
}

void LocalPublisherSdk::ScriptPurchase(Outcome outcome, std::string price, std::string productName) {
    m_PurchaseScripts.push_back({outcome, std::move(price), std::move(productName)});
}

void LocalPublisherSdk::Purchase(const std::string& productId) {
    if (!m_Listener) return;
    if (m_PurchaseScripts.empty()) {
        m_Listener->onPurchaseFailure({"The store is not available", -1});
        return;
    }
    PurchaseScript script = std::move(m_PurchaseScripts.front());
    m_PurchaseScripts.pop_front();
    switch (script.outcome) {
        case Outcome::Success:
            m_Listener->onPurchaseSuccess(
                {productId, "order-" + std::to_string(++m_nOrderCount), script.price, script.productName});
            return;
        case Outcome::Failure: m_Listener->onPurchaseFailure({"The purchase was refused", -2}); return;
        case Outcome::Cancel: m_Listener->onPurchaseCancel(); return;
    }
}

}  // namespace ballpark
