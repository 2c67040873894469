#pragma once
// The publisher's game-service SDK that GamePotManager alone talks to, and its local stand-in.
//
// The SDK answers through a listener on the main thread. The stand-in answers at once, as the SDK
// would: a guest login succeeds with the device id setting (SdkSettings::DeviceId) as its member id
// and fails when that setting is empty; a Google or Facebook login answers as scripted (ScriptLogin)
// and fails when nothing was scripted; logout succeeds; a purchase answers as scripted
// (ScriptPurchase: success with an order id, failure, cancel) and fails when nothing was scripted.
// The last login type is the type of the last successful login of this SDK object.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE GAMEPOT_LOGIN_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "net/GAMEPOT_LOGIN_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct GamePotUserInfo {
    std::string memberid;
    std::string name;
    std::string profileUrl;
    std::string email;
    std::string token;
    std::string userid;
};

struct GamePotPurchaseInfo {
    std::string productId;
    std::string orderId;
    std::string price;
    std::string productName;
};

struct GamePotError {
    std::string message;
    int32_t code = 0;
};

class PublisherSdkListener {
public:
    virtual ~PublisherSdkListener() = default;
    virtual void onLoginSuccess(const GamePotUserInfo& info) = 0;
    virtual void onLoginCancel() = 0;
    virtual void onLoginFailure(const GamePotError& error) = 0;
    virtual void onLogoutSuccess() = 0;
    virtual void onLogoutFailure(const GamePotError& error) = 0;
    virtual void onPurchaseSuccess(const GamePotPurchaseInfo& info) = 0;
    virtual void onPurchaseFailure(const GamePotError& error) = 0;
    virtual void onPurchaseCancel() = 0;
};

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;
    virtual void Initialize(PublisherSdkListener* listener) = 0;
    virtual GAMEPOT_LOGIN_TYPE LastLoginType() const = 0;
    virtual void Login(GAMEPOT_LOGIN_TYPE type) = 0;
    virtual void Logout() = 0;
    virtual void DeleteMember() = 0;
    virtual std::string MemberId() const = 0;
    virtual void ShowAppStatusPopup(const std::string& statusJson) = 0;
    // The providers of the linked accounts, as login types; false when the SDK has no list.
    virtual bool LinkedAccounts(std::vector<GAMEPOT_LOGIN_TYPE>& out) const = 0;
    virtual void SetPush(bool on) = 0;
    virtual void SetNightPush(bool on) = 0;
    virtual void ShowTerms() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowHelp() = 0;
    virtual void Coupon(const std::string& code) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void Purchase(const std::string& productId) = 0;
};

class LocalPublisherSdk : public PublisherSdk {
public:
    enum class Outcome : uint8_t { Success, Failure, Cancel };

    void Initialize(PublisherSdkListener* listener) override { m_Listener = listener; }
    GAMEPOT_LOGIN_TYPE LastLoginType() const override { return m_LastLoginType; }
    void Login(GAMEPOT_LOGIN_TYPE type) override;
    void Logout() override;
    void DeleteMember() override {}
    std::string MemberId() const override { return m_MemberId; }
    void ShowAppStatusPopup(const std::string& statusJson) override { m_LastAppStatus = statusJson; }
    bool LinkedAccounts(std::vector<GAMEPOT_LOGIN_TYPE>& out) const override;
    void SetPush(bool on) override { m_bPush = on; }
    void SetNightPush(bool on) override { m_bNightPush = on; }
    void ShowTerms() override {}
    void ShowPrivacy() override {}
    void ShowHelp() override {}
    void Coupon(const std::string&) override {}
    void ShowAchievements() override {}
    void ShowLeaderboard() override {}
    void Purchase(const std::string& productId) override;

    // The answer to the next login of that type (Google or Facebook): success with the user info,
    // failure or cancel.
    void ScriptLogin(GAMEPOT_LOGIN_TYPE type, Outcome outcome, GamePotUserInfo info = {});
    // The answer to the next purchase: success (with a fresh order id), failure or cancel.
    void ScriptPurchase(Outcome outcome, std::string price = "0.99", std::string productName = {});
    void LastLoginType(GAMEPOT_LOGIN_TYPE type) { m_LastLoginType = type; }

    const std::string& LastAppStatus() const { return m_LastAppStatus; }

private:
    struct LoginScript {
        Outcome outcome;
        GamePotUserInfo info;
    };
    struct PurchaseScript {
        Outcome outcome;
        std::string price;
        std::string productName;
    };

    PublisherSdkListener* m_Listener = nullptr;
    GAMEPOT_LOGIN_TYPE m_LastLoginType = GAMEPOT_LOGIN_TYPE::NONE;
    std::string m_MemberId;
    std::map<GAMEPOT_LOGIN_TYPE, std::deque<LoginScript>> m_LoginScripts;
    std::vector<GAMEPOT_LOGIN_TYPE> m_Linked;
    std::deque<PurchaseScript> m_PurchaseScripts;
    int32_t m_nOrderCount = 0;
    bool m_bPush = true;
    bool m_bNightPush = true;
    std::string m_LastAppStatus;
};

}  // namespace ballpark
