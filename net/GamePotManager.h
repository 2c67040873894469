#pragma once
// The publisher SDK adapter: a scene component referenced by the resource facade, TINFO::GamePot().
// It is the client's only contact with the publisher SDK: it logs the user in and out, keeps the
// member data of the last login and derives the account type of token authentication from it, caches
// the social profiles (name, picture) of the user and of other players by social user id, downloads
// their pictures, and starts store purchases.
//
// Confirmed purchases wait in the keyed local database (DBManager, PurchaseTBL) until the server
// acknowledges them (PurchaseAcknowledged), so one confirmed while the shop was closed is reported in
// a later run when the process ended first. Picture URLs come from the server and from other users:
// only http and https are fetched, with a size cap and a time-out.
//
// The SDK is the local stand-in (LocalPublisherSdk) unless another is set. Nothing here writes an
// account name, member id, token or key to the console.
//
// The publisher panel and the publisher login panel are plain panel objects made the first time they
// are shown, under the UI manager's upper canvas (SdkScreens::GetUpperUICanvas) at sibling index
// kPanelSiblingIndex.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "foundation/Engine.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "net/PROFILE_DATA.h"
#include "net/PublisherMember.h"
#include "net/PublisherSdk.h"

namespace engine {
class Texture;
class RawImage;
}  // namespace engine

namespace ballpark {

class succPurchaseInfo {
public:
    static constexpr std::size_t kMaxFieldBytes = 256;

    std::string price;
    std::string productId;
    std::string orderId;
    std::string productName;
    // The shop row the purchase was made from (0: not known, as in rows of earlier versions) and that
    // row's product kind (`SHOP_PRODUCT_TYPE`; -1: not known).
    std::uint32_t shopId = 0;
    std::int32_t kind = -1;

    // A purchase row read back from the local database: false when a field is not UTF-8, is longer
    // than kMaxFieldBytes, or the order or product id is empty.
    static bool FromStored(const std::string& orderId, const std::string& productId, const std::string& price,
                           const std::string& productName, succPurchaseInfo& out);
};

class Response {
public:
    std::string code;
    std::string result;
    const std::string& getCode() const { return code; }
    const std::string& getResult() const { return result; }
    void setCode(const std::string& value) { code = value; }
    void setResult(const std::string& value) { result = value; }
};

class GamePotManager : public Cloneable<GamePotManager>, public PublisherSdkListener {
public:
    static constexpr uint32_t kLoginFailureText = 1101357;
    static constexpr uint32_t kPurchaseFailureText = 8308;
    // Profile pictures: the largest body kept, and how long a download may take in all.
    static constexpr std::uint64_t kMaxPictureBytes = 1024 * 1024;
    static constexpr float kPictureTimeOutSec = 20.0f;
    // Where the two panels go among the upper canvas's children (clamped to the last place).
    static constexpr int kPanelSiblingIndex = 1200;

    GamePotManager();
    GamePotManager(const GamePotManager& other);

    void Awake() override;

    const std::string& MemberID() const { return m_memberid; }
    const std::string& ProfileName() const { return m_name; }
    const std::string& ProfileUrl() const { return m_profileUrl; }
    const std::string& Email() const { return m_emai; }
    const std::string& Token() const { return m_token; }
    const std::string& UserID() const { return m_userid; }
    const std::string& Request_UserID() const { return m_RequestUserID; }
    void Request_UserID(const std::string& value) { m_RequestUserID = value; }
    GAMEPOT_LOGIN_TYPE TryLoginType() const { return m_eTryLoginType; }
    // The member data of the last login, as the game server's requests send it.
    PublisherMember Member() const;

    void OnGamePotLogin();
    void ClickLoginButton(GAMEPOT_LOGIN_TYPE type);
    void ClickLogoutButton();
    void ChangeLogin(GAMEPOT_LOGIN_TYPE type) { m_eChangeLoginType = type; }
    // Token authentication with account type 1 for Google, 2 for Facebook, 0 otherwise, through the
    // sender the network client sets; false when there is none.
    bool REQ_TOKEN_AUTH();
    GAME_ACCOUNT_TYPE TokenAuthAccountType() const;
    void SetTokenAuthSender(std::function<bool(GAME_ACCOUNT_TYPE)> sender) { m_TokenAuthSender = std::move(sender); }

    void AddProfileData(const std::string& userId, const std::string& name, const std::string& url = {});
    bool IsRecvProfilePhoto(const std::string& userId) const;
    const PROFILE_DATA* GetProfileData(const std::string& userId) const;
    void UpdateProfilePhoto(const std::string& userId, std::shared_ptr<engine::Texture> texture);
    void LoadFacebookPhoto(const std::string& userId, const std::string& url, engine::RawImage* image = nullptr);
    engine::Routine RequestFacebookPhoto(std::string userId, std::string url, Ref<engine::RawImage> image);
    // Whether a picture URL may be fetched: http or https with a host.
    static bool IsFetchableUrl(const std::string& url);
    // Whether another user's photo address may be fetched: https to one of the picture hosts of the
    // setting (SdkSettings::PictureHosts) or a name under one, without user information; a host
    // written as an address (IPv4 or bracketed IPv6) never is, so neither this machine nor a
    // private network is asked. The download keeps the picture size limit (kMaxPictureBytes).
    static bool IsOpponentPhotoUrl(const std::string& url);

    // Starts a store purchase of the product; the shop row it is bought from (0: not known) is kept
    // with the purchase once the store confirms it.
    void Purchase(const std::string& productId, std::uint32_t shopId = 0);
    // Reports the oldest waiting purchase (one per call).
    void ProcessSuccPurchaseList();
    // The server has taken the purchase with that order id: it no longer waits.
    void PurchaseAcknowledged(const std::string& orderId);
    // A gem purchase of this run with that order id was reported (R_CASH_PURCHASE); its answer
    // settles it.
    void CashPurchaseSent(const std::string& orderId);
    // The server answered the oldest gem purchase reported and not yet answered (A_CASH_PURCHASE,
    // granted or refused): it no longer waits. Nothing when none is out.
    void CashPurchaseAnswered();
    // A purchase of this run with that order id, which the shop took from the store, could not be
    // reported (no connection): it waits in the queue, so the next pass sends it under its own
    // order id.
    void PurchaseNotSent(const std::string& orderId);
    // A store-bought package with that order id was sent for opening (R_SHOP_PACKAGE_PURCHASE); the
    // read answer settles it (PurchaseAcknowledged).
    void PackagePurchaseSent(const std::string& orderId);
    // The game channel was lost: the gem purchases and store-bought packages sent and not answered go
    // back to the front of the queue, oldest first, so the next sign-in sends them again (the server
    // grants an order once). They stay stored meanwhile.
    void ConnectionLost();

    void ClickPushButton(bool on) { m_SDK->SetPush(on); }
    void ClickNightPushButton(bool on) { m_SDK->SetNightPush(on); }
    void ClickTerms() { m_SDK->ShowTerms(); }
    void ClickPrivacy() { m_SDK->ShowPrivacy(); }
    void ClickCSButton() { m_SDK->ShowHelp(); }
    void ClickCouponSubmitButton(const std::string& code) { m_SDK->Coupon(code); }
    void ClickShowAchivement() { m_SDK->ShowAchievements(); }
    void ClickShowLeaderboard() { m_SDK->ShowLeaderboard(); }
    void ClickWithDrawnButton() { m_SDK->DeleteMember(); }
    bool getLinkingStatus(GAMEPOT_LOGIN_TYPE type) const;
    void linkingStatusUpdate() const;
    void Clear() {}
    void ClickLocalPush() {}
    void ClickUnlockAchievement() {}
    void ClickIncrementAchievement() {}
    void ClickSubmitLeaderboard() {}
    void ClickLoadAchievements() {}
    void pushStatusUpdate() {}

    void ShowGamePot();
    void ShowLoginGamePot();
    void HideGamePot();
    void HideLoginGamePot();

    void onLoginSuccess(const GamePotUserInfo& info) override;
    // The options screen's own cancel when it exists; otherwise a cancelled Facebook sign-in ends
    // the current screen's wait for it (eUE_ACCOUNT_FACEBOOK_CANCELED), as a failed one does.
    void onLoginCancel() override;
    void onLoginFailure(const GamePotError& error) override;
    void onLogoutSuccess() override;
    void onLogoutFailure(const GamePotError& error) override;
    void onNeedUpdate(const std::string& statusJson) override { m_SDK->ShowAppStatusPopup(statusJson); }
    void onMainternance(const std::string& statusJson) override { m_SDK->ShowAppStatusPopup(statusJson); }
    void onPurchaseSuccess(const GamePotPurchaseInfo& info) override;
    void onPurchaseFailure(const GamePotError& error) override;
    void onPurchaseCancel() override;
    // The scheme itself is not written: it may carry what the link was made for.
    void onReceiveScheme(const std::string& scheme) override;
    void onLoadAchievementSuccess() override;
    void onLoadAchievementFailure(const GamePotError& error) override;
    void onLoadAchievementCancel() override;
    void onPushStatusSuccess() override;
    void onPushStatusFailure(const GamePotError& error) override;
    // The SDK's other answers change nothing here.
    void onAppClose() override {}
    void onDeleteMemberSuccess() override {}
    void onDeleteMemberFailure(const GamePotError&) override {}
    void onCouponSuccess() override {}
    void onCouponFailure(const GamePotError&) override {}
    void onCreateLinkingSuccess() override {}
    void onCreateLinkingFailure(const GamePotError&) override {}
    void onCreateLinkingCancel() override {}
    void onDeleteLinkingSuccess() override {}
    void onDeleteLinkingFailure(const GamePotError&) override {}
    void onPushSuccess() override {}
    void onPushFailure(const GamePotError&) override {}
    void onPushNightSuccess() override {}
    void onPushNightFailure(const GamePotError&) override {}
    void onPushAdSuccess() override {}
    void onPushAdFailure(const GamePotError&) override {}
    void onAgreeDialogSuccess() override {}
    void onAgreeDialogFailure(const GamePotError&) override {}

    PublisherSdk* SDK() const { return m_SDK.get(); }
    // Starts another SDK with this adapter as its listener.
    void SetSDK(std::shared_ptr<PublisherSdk> sdk);

    GAMEPOT_LOGIN_TYPE m_eType = GAMEPOT_LOGIN_TYPE::NONE;
    bool m_bReqTokenAuthFirstLogin = true;
    std::map<std::string, PROFILE_DATA> m_ProfileDataList;
    std::vector<succPurchaseInfo> m_succPurchaseList;
    // The two panels once shown (empty before, and once destroyed with their canvas).
    Ref<engine::GameObject> m_GamePotObj;
    Ref<engine::GameObject> m_LoginGamePotObj;

private:
    void LoadStoredPurchases();
    // Shows the panel, making it first under the upper canvas; false when there is no canvas.
    static void ShowPanel(Ref<engine::GameObject>& panel, const char* name);

    std::string m_memberid;
    std::deque<succPurchaseInfo> m_CashOrdersInFlight;  // the gem purchases reported, oldest first, until answered
    std::deque<succPurchaseInfo> m_PackageOrdersInFlight;  // the store-bought packages sent, until answered
    std::uint32_t m_PurchaseShopId = 0;                    // the shop row of the purchase the store has open
    std::string m_PurchaseProductId;
    std::string m_name;
    std::string m_profileUrl;
    std::string m_emai;
    std::string m_token;
    std::string m_userid;
    std::string m_RequestUserID;
    GAMEPOT_LOGIN_TYPE m_eTryLoginType = GAMEPOT_LOGIN_TYPE::NONE;
    GAMEPOT_LOGIN_TYPE m_eChangeLoginType = GAMEPOT_LOGIN_TYPE::NONE;
    bool m_bStoredPurchasesLoaded = false;
    std::vector<std::string> m_RunOrderIds;  // purchases confirmed in this run
    std::vector<succPurchaseInfo> m_RunPurchases;
    std::vector<succPurchaseInfo> m_StoredPurchases;  // those of earlier runs, as read back
    std::function<bool(GAME_ACCOUNT_TYPE)> m_TokenAuthSender;
    std::shared_ptr<PublisherSdk> m_SDK;
};

}  // namespace ballpark
