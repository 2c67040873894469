#pragma once
// The publisher's game-service SDK that GamePotManager alone talks to, and its local stand-in.
//
// The SDK answers through a listener on the main thread. The stand-in answers at once, as the SDK
// would: a guest login succeeds with the device id setting (SdkSettings::DeviceId) as its member id
// and fails when that setting is empty; a Google or Facebook login answers as scripted (ScriptLogin)
// and fails when nothing was scripted; logout succeeds; a purchase answers as scripted
// (ScriptPurchase: success with an order id, failure, cancel) and fails when nothing was scripted.
// Its order ids are never given twice on one data folder: "order-N" counts on from the last number,
// kept in the data folder's "publisher-last-order" before the success is reported (a purchase
// whose number cannot be kept fails, uncharged), and a kept number that cannot be read makes the
// id "order-" and a new GUID.
// The last login type is the type of the last successful login of this SDK object. Push and night
// push settings succeed; a coupon succeeds once when it was issued (IssueCoupon) and fails
// otherwise; deleting the member succeeds and forgets the login. What the SDK reports on its own
// (the app closing, a scheme received, the app-status answers, achievements loaded, push status,
// push adverts, linking, the agreement dialog) the stand-in reports when told to (Raise).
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
    virtual void onNeedUpdate(const std::string& statusJson) = 0;
    virtual void onMainternance(const std::string& statusJson) = 0;
    virtual void onAppClose() = 0;
    virtual void onReceiveScheme(const std::string& scheme) = 0;
    virtual void onDeleteMemberSuccess() = 0;
    virtual void onDeleteMemberFailure(const GamePotError& error) = 0;
    virtual void onCouponSuccess() = 0;
    virtual void onCouponFailure(const GamePotError& error) = 0;
    virtual void onCreateLinkingSuccess() = 0;
    virtual void onCreateLinkingFailure(const GamePotError& error) = 0;
    virtual void onCreateLinkingCancel() = 0;
    virtual void onDeleteLinkingSuccess() = 0;
    virtual void onDeleteLinkingFailure(const GamePotError& error) = 0;
    virtual void onLoadAchievementSuccess() = 0;
    virtual void onLoadAchievementFailure(const GamePotError& error) = 0;
    virtual void onLoadAchievementCancel() = 0;
    virtual void onPushSuccess() = 0;
    virtual void onPushFailure(const GamePotError& error) = 0;
    virtual void onPushNightSuccess() = 0;
    virtual void onPushNightFailure(const GamePotError& error) = 0;
    virtual void onPushAdSuccess() = 0;
    virtual void onPushAdFailure(const GamePotError& error) = 0;
    virtual void onPushStatusSuccess() = 0;
    virtual void onPushStatusFailure(const GamePotError& error) = 0;
    virtual void onAgreeDialogSuccess() = 0;
    virtual void onAgreeDialogFailure(const GamePotError& error) = 0;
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
    // What the SDK reports without being asked by one of the operations above.
    enum class Notice : uint8_t {
        AppClose,
        ReceiveScheme,
        NeedUpdate,
        Mainternance,
        LoadAchievementSuccess,
        LoadAchievementFailure,
        LoadAchievementCancel,
        PushStatusSuccess,
        PushStatusFailure,
        PushAdSuccess,
        PushAdFailure,
        CreateLinkingSuccess,
        CreateLinkingFailure,
        CreateLinkingCancel,
        DeleteLinkingSuccess,
        DeleteLinkingFailure,
        AgreeDialogSuccess,
        AgreeDialogFailure,
    };

    void Initialize(PublisherSdkListener* listener) override { m_Listener = listener; }
    GAMEPOT_LOGIN_TYPE LastLoginType() const override { return m_LastLoginType; }
    void Login(GAMEPOT_LOGIN_TYPE type) override;
    void Logout() override;
    void DeleteMember() override;
    std::string MemberId() const override { return m_MemberId; }
    void ShowAppStatusPopup(const std::string& statusJson) override { m_LastAppStatus = statusJson; }
    bool LinkedAccounts(std::vector<GAMEPOT_LOGIN_TYPE>& out) const override;
    void SetPush(bool on) override;
    void SetNightPush(bool on) override;
    void ShowTerms() override {}
    void ShowPrivacy() override {}
    void ShowHelp() override {}
    void Coupon(const std::string& code) override;
    void ShowAchievements() override {}
    void ShowLeaderboard() override {}
    void Purchase(const std::string& productId) override;

    // The answer to the next login of that type (Google or Facebook): success with the user info,
    // failure or cancel.
    void ScriptLogin(GAMEPOT_LOGIN_TYPE type, Outcome outcome, GamePotUserInfo info = {});
    // The answer to the next purchase: success (with an order id never given before), failure or cancel.
    void ScriptPurchase(Outcome outcome, std::string price = "0.99", std::string productName = {});
    void LastLoginType(GAMEPOT_LOGIN_TYPE type) { m_LastLoginType = type; }
    // A coupon code that a later Coupon redeems once.
    void IssueCoupon(std::string code) { m_Coupons.push_back(std::move(code)); }
    // Reports that notice to the listener: the error goes with a failure, the text with a scheme
    // (the scheme) or an app-status notice (the status as JSON).
    void Raise(Notice notice, const GamePotError& error = {}, const std::string& text = {});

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
    std::vector<std::string> m_Coupons;
    bool m_bPush = true;
    bool m_bNightPush = true;
    std::string m_LastAppStatus;
};

}  // namespace ballpark
