/*
 * Connects the game with the publisher SDK: requests go out through m_SDK, and the answers come
 * back through the listener callbacks, which update the state kept here and tell the screens, the
 * database and the server connection. A login stores the tried type first, and the callbacks read
 * it to decide what the answer means. A confirmed purchase is written to the database, then goes
 * to the open shop or into m_succPurchaseList. ProcessSuccPurchaseList takes it from there to the
 * server, the in-flight lists hold it until it is answered, and PurchaseAcknowledged removes its
 * stored row. ConnectionLost moves unanswered purchases back into the queue.
 */
#include "net/GamePotManager.h"

#include <algorithm>
#include <cctype>

#include "data/ItemManager.h"
#include "engine/http/WebRequest.h"
#include "engine/log/Console.h"
#include "engine/log/Verbose.h"
#include "engine/resources/Asset.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PublisherMember.h"
#include "net/SdkSettings.h"
#include "net/SdkScreens.h"
#include "net/SingularMgr.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SISystemStringTBL.h"

namespace ballpark {

// Checks everything before the first assignment, so out is untouched when the result is false.
// Sizes are counted in bytes, not characters: a field of 256 bytes passes, one of 257 does not.
// Price and product name may be empty. The shop row and kind are not set here; LoadStoredPurchases
// fills them in afterwards.
bool succPurchaseInfo::FromStored(const std::string& orderId, const std::string& productId, const std::string& price,
                                  const std::string& productName, succPurchaseInfo& out) {
    for (const std::string* field : {&orderId, &productId, &price, &productName})
        if (field->size() > kMaxFieldBytes || !engine::IsValidUtf8(*field)) return false;
    if (orderId.empty() || productId.empty()) return false;
    out.orderId = orderId;
    out.productId = productId;
    out.price = price;
    out.productName = productName;
    return true;
}

// Only creates the SDK. It gets its listener in Awake, so no callback is set up while the object
// is still being built.
GamePotManager::GamePotManager() : m_SDK(std::make_shared<LocalPublisherSdk>()) {}

// A copy gets an SDK of its own: the SDK answers one listener.
GamePotManager::GamePotManager(const GamePotManager& other)
    : Cloneable<GamePotManager>(other), m_SDK(std::make_shared<LocalPublisherSdk>()) {}

void GamePotManager::Awake() { m_SDK->Initialize(this); }

// The pointer must not be null, since it is used at once. The earlier SDK loses this owner before
// the new one is initialised, and the login and purchase state kept here is not reset.
void GamePotManager::SetSDK(std::shared_ptr<PublisherSdk> sdk) {
    m_SDK = std::move(sdk);
    m_SDK->Initialize(this);
}

// ---------------------------------------------------------------------------------------------
// Login

void GamePotManager::OnGamePotLogin() {
    GAMEPOT_LOGIN_TYPE type = m_SDK->LastLoginType();
    // With no earlier login to repeat, the user enters as a guest. For example, NONE becomes
    // GUEST, while a last login with GOOGLE is tried again as GOOGLE.
    if (type == GAMEPOT_LOGIN_TYPE::NONE) type = GAMEPOT_LOGIN_TYPE::GUEST;
    m_eTryLoginType = type;
    m_SDK->Login(type);
}

void GamePotManager::ClickLoginButton(GAMEPOT_LOGIN_TYPE type) {
    // Set before the SDK is called, because onLoginSuccess, onLoginFailure and onLoginCancel read
    // it to know which login they are answering, even if the answer arrives inside the call.
    m_eTryLoginType = type;
    m_SDK->Login(type);
}

void GamePotManager::ClickLogoutButton() { m_SDK->Logout(); }

// Derived from m_eType, the type of the last successful login, and not from the type being tried.
// After a logout, or before any login, it is NONE and the account counts as a guest.
GAME_ACCOUNT_TYPE GamePotManager::TokenAuthAccountType() const {
    if (m_eType == GAMEPOT_LOGIN_TYPE::GOOGLE) return GAME_ACCOUNT_TYPE::eGAT_GOOGLE;
    if (m_eType == GAMEPOT_LOGIN_TYPE::FACEBOOK) return GAME_ACCOUNT_TYPE::eGAT_FACEBOOK;
    return GAME_ACCOUNT_TYPE::eGAT_GUEST;
}

bool GamePotManager::REQ_TOKEN_AUTH() {
    // A sender that has been set takes over completely: its result is returned and the network
    // client is not tried after it.
    if (m_TokenAuthSender) return m_TokenAuthSender(TokenAuthAccountType());
    // Without a sender of its own the request goes to the client's network connection, with the
    // member this login signed in.
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client) {
        Console::LogError("Token authentication has no network client: the sign-in cannot go on");
        return false;
    }
    return client->REQ_TOKEN_AUTH(TokenAuthAccountType(), Member());
}

// Builds a copy from the fields onLoginSuccess stored, so a later login does not change a member
// already handed out. Before the first successful login the strings are empty.
PublisherMember GamePotManager::Member() const {
    PublisherMember member;
    member.m_bLogin = true;
    member.m_MemberID = m_memberid;
    member.m_Token = m_token;
    member.m_UserID = m_userid;
    member.m_ProfileName = m_name;
    member.m_ProfileURL = m_profileUrl;
    return member;
}

void GamePotManager::onLoginSuccess(const GamePotUserInfo& info) {
    // The member fields are stored before anything else because REQ_TOKEN_AUTH below sends them
    // through Member().
    m_memberid = info.memberid;
    m_name = info.name;
    m_profileUrl = info.profileUrl;
    m_emai = info.email;
    m_token = info.token;
    m_userid = info.userid;
    // The tried type becomes the confirmed one here. Google and Facebook logins also enter the
    // user's own profile in the cache, so that a picture can be attached to it later; a guest gets
    // no entry. Any other tried type leaves m_eType as it was.
    switch (m_eTryLoginType) {
        case GAMEPOT_LOGIN_TYPE::GOOGLE:
            m_eType = GAMEPOT_LOGIN_TYPE::GOOGLE;
            AddProfileData(m_userid, m_name);
            break;
        case GAMEPOT_LOGIN_TYPE::GUEST: m_eType = GAMEPOT_LOGIN_TYPE::GUEST; break;
        case GAMEPOT_LOGIN_TYPE::FACEBOOK:
            m_eType = GAMEPOT_LOGIN_TYPE::FACEBOOK;
            AddProfileData(m_userid, m_name);
            if (SingularMgr* singular = TINFO::singular()) singular->Event_FB_linked();
            break;
        default: break;
    }
    // Token authentication follows only the first login that reaches this point. onLoginFailure
    // uses the same flag, so one of the two sends the request and not both. The flag is cleared
    // before the call, so a login answer arriving during it cannot send a second one. Later
    // logins, such as linking from the options screen, only update the member data.
    if (m_bReqTokenAuthFirstLogin) {
        m_bReqTokenAuthFirstLogin = false;
        REQ_TOKEN_AUTH();
        if (SingularMgr* singular = TINFO::singular()) singular->Event_GamePotLoginSucc();
    }
}

void GamePotManager::onLoginCancel() {
    SdkScreens* screens = SdkScreens::Get();
    if (!screens) return;
    if (screens->FindUI(TPUI_GROUP::eTG_OPTION)) {
        screens->onLoginCancel();
        return;
    }
    // A social link started elsewhere (the tutorial's) waits on the current screen: the cancel ends
    // its wait as a failure does, so the screen is not left locked.
    if (m_eTryLoginType == GAMEPOT_LOGIN_TYPE::FACEBOOK) screens->PushCurrentUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
}

// Decides whether the game may go on without this login. Except for a Facebook failure outside the
// options screen, a first login that fails still asks for token authentication, using the account
// type of m_eType, which is guest while nobody has signed in.
void GamePotManager::onLoginFailure(const GamePotError& error) {
    Console::LogWarning("Publisher login failed: " + error.message + " (" + std::to_string(error.code) + ")");
    SdkScreens* screens = SdkScreens::Get();
    bool goOn = true;
    if (m_eTryLoginType == GAMEPOT_LOGIN_TYPE::FACEBOOK) {
        if (screens) screens->PushCurrentUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
        if (screens && screens->FindUI(TPUI_GROUP::eTG_OPTION))
            screens->UpdateFBLogin();
        else
            goOn = false;
    }
    if (goOn && m_bReqTokenAuthFirstLogin) {
        m_bReqTokenAuthFirstLogin = false;
        REQ_TOKEN_AUTH();
    }
    if (screens) {
        SISystemStringTBL* strings = TINFO::si_string();
        const std::string text = strings ? strings->GetString(kLoginFailureText) : std::string();
        const std::string type = Enum<GAMEPOT_LOGIN_TYPE>::ToString(m_eTryLoginType);
        std::string shown;
        try {
            shown = engine::Format(text, type);
        } catch (const engine::FormatError& ex) {
            // The text comes from a downloaded table: a malformed one is shown as it stands.
            Console::LogWarning(std::string("System text 1101357: ") + ex.what());
            shown = text + " " + type;
        }
        screens->ShowPopup(shown, POPUP_CASE::ePC_GAMEPOT_LOGIN);
    }
}

void GamePotManager::onLogoutSuccess() {
    m_eType = GAMEPOT_LOGIN_TYPE::NONE;
    if (m_eTryLoginType == GAMEPOT_LOGIN_TYPE::FACEBOOK) {
        SdkScreens* screens = SdkScreens::Get();
        if (!screens || !screens->FindUI(TPUI_GROUP::eTG_OPTION)) return;
        screens->UpdateFBLogin();
    }
    m_eTryLoginType = GAMEPOT_LOGIN_TYPE::NONE;
    // Finishes a change of account: ChangeLogin records the wanted type, the logout runs, and the
    // new login starts here. The wish is copied and cleared before the login begins, so a later
    // plain logout does not start the same login again.
    if (m_eChangeLoginType != GAMEPOT_LOGIN_TYPE::NONE) {
        const GAMEPOT_LOGIN_TYPE next = m_eChangeLoginType;
        m_eChangeLoginType = GAMEPOT_LOGIN_TYPE::NONE;
        ClickLoginButton(next);
    }
}

// Drops the waiting account change; otherwise the next successful logout, asked for with no such
// wish, would sign the user in with the old choice.
void GamePotManager::onLogoutFailure(const GamePotError&) { m_eChangeLoginType = GAMEPOT_LOGIN_TYPE::NONE; }

// False has two meanings: the account is not linked, or the SDK could not give the list.
bool GamePotManager::getLinkingStatus(GAMEPOT_LOGIN_TYPE type) const {
    std::vector<GAMEPOT_LOGIN_TYPE> linked;
    if (!m_SDK->LinkedAccounts(linked)) return false;
    return std::find(linked.begin(), linked.end(), type) != linked.end();
}

void GamePotManager::linkingStatusUpdate() const {
    std::vector<GAMEPOT_LOGIN_TYPE> linked;
    m_SDK->LinkedAccounts(linked);
}

// ---------------------------------------------------------------------------------------------
// The SDK's answers that only go to the console

void GamePotManager::onReceiveScheme(const std::string&) { Console::Log("onReceiveScheme  \n"); }

void GamePotManager::onLoadAchievementSuccess() { Console::Log("onLoadAchievementSuccess  \n"); }

void GamePotManager::onLoadAchievementFailure(const GamePotError& error) {
    Console::Log("onLoadAchievementFailure  " + error.message + "\n");
}

void GamePotManager::onLoadAchievementCancel() { Console::Log("onLoadAchievementCancel  \n"); }

void GamePotManager::onPushStatusSuccess() { Console::Log("onPushStatusSuccess  \n"); }

void GamePotManager::onPushStatusFailure(const GamePotError& error) {
    Console::Log("onPushStatusFailure  " + error.message + "\n" + std::to_string(error.code));
}

// ---------------------------------------------------------------------------------------------
// Panels

void GamePotManager::ShowPanel(Ref<engine::GameObject>& panel, const char* name) {
    // The reference is empty before the first showing and again once the panel was destroyed with
    // its canvas, so both cases build a new one. A hidden panel still exists and is only activated
    // again.
    if (!panel) {
        SdkScreens* screens = SdkScreens::Get();
        engine::Transform* canvas = screens ? screens->GetUpperUICanvas() : nullptr;
        if (!canvas) {
            Console::LogWarning(std::string("The ") + name + " panel has no upper canvas to go under; it is not shown");
            return;
        }
        engine::GameObject* made = engine::GameObject::Create(name, canvas);
        made->AddComponent<engine::RectTransform>();
        made->transform()->SetSiblingIndex(kPanelSiblingIndex);
        panel = made;
    }
    panel->SetActive(true);
}

void GamePotManager::ShowGamePot() { ShowPanel(m_GamePotObj, "GamePot"); }

void GamePotManager::ShowLoginGamePot() { ShowPanel(m_LoginGamePotObj, "LoginGamePot"); }

void GamePotManager::HideGamePot() {
    if (m_GamePotObj) m_GamePotObj->SetActive(false);
}

void GamePotManager::HideLoginGamePot() {
    if (m_LoginGamePotObj) m_LoginGamePotObj->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Profiles

void GamePotManager::AddProfileData(const std::string& userId, const std::string& name, const std::string&) {
    // The first name that is not empty wins. A user added as "" and then as "A" is called "A", and
    // a later "B" changes nothing. The third parameter is not used.
    auto it = m_ProfileDataList.find(userId);
    if (it == m_ProfileDataList.end()) {
        m_ProfileDataList[userId].m_Name = name;
        return;
    }
    if (it->second.m_Name.empty()) it->second.m_Name = name;
}

bool GamePotManager::IsRecvProfilePhoto(const std::string& userId) const {
    auto it = m_ProfileDataList.find(userId);
    return it != m_ProfileDataList.end() && it->second.m_bRecvPic;
}

// The pointer leads into the map. std::map does not move its entries when others are added, so it
// stays valid until that entry is erased or this component is destroyed.
const PROFILE_DATA* GamePotManager::GetProfileData(const std::string& userId) const {
    if (userId.empty()) return nullptr;
    auto it = m_ProfileDataList.find(userId);
    return it == m_ProfileDataList.end() ? nullptr : &it->second;
}

void GamePotManager::UpdateProfilePhoto(const std::string& userId, std::shared_ptr<engine::Texture> texture) {
    auto it = m_ProfileDataList.find(userId);
    // A picture for an unknown user is dropped rather than creating an entry without a name, so
    // AddProfileData has to run first for the picture to be cached.
    if (it == m_ProfileDataList.end()) return;
    it->second.m_Pic = std::move(texture);
    it->second.m_bRecvPic = true;
}

bool GamePotManager::IsFetchableUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    return url.size() > hostStart && url[hostStart] != '/';
}

void GamePotManager::LoadFacebookPhoto(const std::string& userId, const std::string& url, engine::RawImage* image) {
    // The widget travels as a Ref, since it may be destroyed while the download runs. The routine
    // takes its strings by value for the same reason: they must outlive this call.
    StartCoroutine(RequestFacebookPhoto(userId, url, Ref<engine::RawImage>(image)));
}

bool GamePotManager::IsOpponentPhotoUrl(const std::string& url) {
    static const std::string kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) return false;
    // The host ends at the first of these characters. The backslash is among them because some URL
    // parsers read it as a slash and would otherwise see a different host from the one tested.
    const std::size_t end = url.find_first_of("/?#\\", kScheme.size());
    std::string host = url.substr(kScheme.size(), end == std::string::npos ? std::string::npos : end - kScheme.size());
    // With an '@' the real host would be the part after it, so the address is refused instead of
    // being taken apart. This has to come before the port is cut off, since user information may
    // contain a colon too.
    if (host.empty() || host.find('@') != std::string::npos || host.front() == '[') return false;
    const std::size_t colon = host.find(':');
    if (colon != std::string::npos) host.resize(colon);
    for (char& c : host) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Refuses every host made only of digits and dots, which includes an address written as one
    // plain number. It also refuses the empty host that remains when only a port was given, as in
    // ":443".
    if (host.find_first_not_of("0123456789.") == std::string::npos) return false;  // an IPv4 address
    for (const std::string& allowed : SdkSettings::PictureHosts()) {
        if (host == allowed) return true;
        // Accepts a name below an allowed host only at a dot. With "pic.test" allowed (8
        // characters), "x.pic.test" has 10, ends in it and has a dot at index 1, so it passes;
        // "xxpic.test" has an 'x' there and fails. The setting's entries are not lowered here, so
        // one with capitals matches nothing.
        if (host.size() > allowed.size() + 1 && host.compare(host.size() - allowed.size(), allowed.size(), allowed) == 0 &&
            host[host.size() - allowed.size() - 1] == '.')
            return true;
    }
    return false;
}

// The URL comes from the server or another user: anything but http(s) is refused, the body is capped
// and the whole download is cut after kPictureTimeOutSec of real time.
engine::Routine GamePotManager::RequestFacebookPhoto(std::string userId, std::string url,
                                                     Ref<engine::RawImage> image) {
    // No address is a user without a profile picture: nothing to fetch and nothing wrong.
    if (url.empty()) co_return;
    if (!IsFetchableUrl(url)) {
        Console::LogWarning("A profile picture address is not http or https; it is not fetched");
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    engine::WebRequestLimits limits;
    limits.connectTimeoutSeconds = 10;
    limits.stallSeconds = 10;
    limits.maxMemoryBytes = kMaxPictureBytes;
    limits.maxRedirects = 3;
    request->limits(limits);
    request->SendWebRequest();
    // The stall limit ends a transfer that stops, but one that keeps trickling in would never
    // reach it. This deadline limits the whole download to 20 seconds.
    const float deadline = Time::realtimeSinceStartup() + kPictureTimeOutSec;
    while (!request->isDone()) {
        if (Time::realtimeSinceStartup() > deadline) {
            request->Abort();
            Console::LogWarning("A profile picture took too long; it is not shown");
            co_return;
        }
        // Gives the frame back between two checks; without it the loop would hold up the game
        // until the download ended.
        co_await engine::WaitForFrame();
    }
    if (request->isError()) co_return;
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture = engine::Texture2D::FromPng("profile", request->data());
        // Downloaded bytes are checked whole now, not first when the picture is drawn.
        texture->GetPixels32();
    } catch (const engine::AssetFormatError&) {
        Console::LogWarning("A profile picture is not a PNG picture; it is not shown");
        co_return;
    }
    // The cache is filled before the widget is looked at, so the picture is kept even when no
    // widget was given or it has been destroyed meanwhile.
    UpdateProfilePhoto(userId, texture);
    if (engine::RawImage* widget = image.get()) {
        widget->gameObject()->SetActive(true);
        widget->texture(texture);
    }
}

// ---------------------------------------------------------------------------------------------
// Purchases

void GamePotManager::Purchase(const std::string& productId, std::uint32_t shopId) {
    engine::LogDebug(" Purchase :" + productId);
    // The row and product are remembered before the SDK is called, for onPurchaseSuccess to match.
    // Only one pair is kept: a second purchase started before the first is confirmed replaces it.
    m_PurchaseShopId = shopId;
    m_PurchaseProductId = productId;
    m_SDK->Purchase(productId);
}

namespace {

// The shop row a confirmed purchase was made from: the one the purchase was started from when it
// sells that product, else the first gem row, else the first row, that sells it; none when no row does.
const NM_SHOP_ITEM* PurchaseRow(std::uint32_t startedFrom, const std::string& productId) {
    // Row 0 means the origin is not known and skips the lookup. The product is compared as well,
    // because a row number from an earlier run may by now belong to a different offer.
    if (const NM_SHOP_ITEM* row = startedFrom ? NMShopTBL::GetItem(startedFrom) : nullptr;
        row && row->m_ProductID == productId)
        return row;
    if (const auto gems = NMShopTBL::GetProductList(SHOP_PRODUCT_TYPE::E_GEM, 6))
        for (const NM_SHOP_ITEM* row : *gems)
            if (row->m_ProductID == productId) return row;
    return NMShopTBL::GetProductItem(productId);
}

}  // namespace

void GamePotManager::onPurchaseSuccess(const GamePotPurchaseInfo& info) {
    succPurchaseInfo entry;
    entry.price = info.price;
    entry.orderId = info.orderId;
    entry.productId = info.productId;
    entry.productName = info.productName;
    if (const NM_SHOP_ITEM* row =
            PurchaseRow(info.productId == m_PurchaseProductId ? m_PurchaseShopId : 0, info.productId)) {
        entry.shopId = row->m_UID;
        // The table numbers its types one higher than SHOP_PRODUCT_TYPE, so a row of type 3 is
        // kept as kind 2. ProcessSuccPurchaseList makes the same shift the other way when it tests
        // for gems.
        entry.kind = static_cast<std::int32_t>(row->m_Type) - 1;
    }
    // Stored before any screen or queue hears of the purchase, so if the process ends after this
    // point LoadStoredPurchases can find it in the next run.
    if (DBManager* db = R27_GLOBAL::DB_MANAGER())
        db->InsertPurchase(info.orderId, info.productId, info.price, info.productName, entry.shopId, entry.kind);
    // Both lists keep the purchase for the rest of the run: the ids give the order of confirmation
    // and let LoadStoredPurchases skip its row, and the entries let the later calls find it by
    // order id.
    m_RunOrderIds.push_back(info.orderId);
    m_RunPurchases.push_back(entry);
    SdkScreens* screens = SdkScreens::Get();
    // With the shop open, the screen takes over the reporting and nothing is queued, which keeps
    // the purchase from being sent twice. If the screen cannot send it, PurchaseNotSent puts it in
    // the queue.
    if (screens && screens->FindUI(TPUI_GROUP::eTG_SHOP)) {
        screens->onPurchaseSuccess(info.productId, info.orderId);
        return;
    }
    m_succPurchaseList.push_back(std::move(entry));
}

void GamePotManager::onPurchaseFailure(const GamePotError& error) {
    SdkScreens* screens = SdkScreens::Get();
    if (!screens) return;
    screens->HideLoading();
    screens->ShowPopup(engine::Format("{0}\n{1}\n Code.{2}", NMStringTBL::GetString(kPurchaseFailureText),
                                      error.message, error.code),
                       POPUP_CASE::ePC_SHOP_BUY_NMONEY);
    if (screens->FindUI(TPUI_GROUP::eTG_SHOP)) screens->onPurchaseFailure();
}

void GamePotManager::onPurchaseCancel() {
    SdkScreens* screens = SdkScreens::Get();
    if (screens && screens->FindUI(TPUI_GROUP::eTG_SHOP)) screens->onPurchaseCancel();
}

// The purchases of earlier runs that the server has not acknowledged join the queue once, after
// those of this run (which the shop or the queue already handle); a damaged row is dropped from the
// table.
void GamePotManager::LoadStoredPurchases() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    // Without a database the flag stays unset, so a later call tries again once there is one.
    if (m_bStoredPurchasesLoaded || !db) return;
    m_bStoredPurchasesLoaded = true;
    // Damaged rows are only noted during the query and deleted after it, so the table is not
    // changed while it is being read.
    std::vector<std::string> damaged;
    db->QueryPurchaseRows([&](const DBManager::StoredPurchase& row) {
        succPurchaseInfo entry;
        if (!succPurchaseInfo::FromStored(row.orderId, row.productId, row.price, row.productName, entry)) {
            damaged.push_back(row.orderId);
            return;
        }
        entry.shopId = row.shopId;
        entry.kind = row.kind;
        // Purchases confirmed in this run are in the same table, since onPurchaseSuccess wrote
        // them there. Queuing them here would report them a second time.
        if (std::find(m_RunOrderIds.begin(), m_RunOrderIds.end(), entry.orderId) != m_RunOrderIds.end()) return;
        // This copy stays after the queue entry is gone, so PackagePurchaseSent can still find a
        // package from an earlier run.
        m_StoredPurchases.push_back(entry);
        m_succPurchaseList.push_back(std::move(entry));
    });
    for (const std::string& orderId : damaged) {
        Console::LogWarning("A stored purchase is damaged and is dropped");
        db->DeletePurchase(orderId);
    }
}

void GamePotManager::CashPurchaseSent(const std::string& orderId) {
    // Looks the order up among this run's purchases; an id that is not there adds nothing to the
    // in-flight list.
    const auto run = std::find_if(m_RunPurchases.begin(), m_RunPurchases.end(),
                                  [&](const succPurchaseInfo& e) { return e.orderId == orderId; });
    if (run != m_RunPurchases.end()) m_CashOrdersInFlight.push_back(*run);
}

void GamePotManager::PurchaseNotSent(const std::string& orderId) {
    const auto named = [&](const succPurchaseInfo& e) { return e.orderId == orderId; };
    const auto run = std::find_if(m_RunPurchases.begin(), m_RunPurchases.end(), named);
    // Queues the purchase only if this run confirmed it and it is neither waiting nor already
    // sent, so repeated calls add it once.
    if (run == m_RunPurchases.end() || std::any_of(m_succPurchaseList.begin(), m_succPurchaseList.end(), named) ||
        std::any_of(m_CashOrdersInFlight.begin(), m_CashOrdersInFlight.end(), named))
        return;
    m_succPurchaseList.push_back(*run);
}

void GamePotManager::PackagePurchaseSent(const std::string& orderId) {
    if (orderId.empty()) return;
    // Searches this run's purchases first, then those read back from earlier runs, and stops at
    // the first match. An order already in flight is not added again, so ConnectionLost returns it
    // to the queue once.
    for (const std::vector<succPurchaseInfo>* known : {&m_RunPurchases, &m_StoredPurchases}) {
        const auto it = std::find_if(known->begin(), known->end(),
                                     [&](const succPurchaseInfo& e) { return e.orderId == orderId; });
        if (it == known->end()) continue;
        const bool out = std::any_of(m_PackageOrdersInFlight.begin(), m_PackageOrdersInFlight.end(),
                                     [&](const succPurchaseInfo& e) { return e.orderId == orderId; });
        if (!out) m_PackageOrdersInFlight.push_back(*it);
        return;
    }
}

void GamePotManager::CashPurchaseAnswered() {
    if (m_CashOrdersInFlight.empty()) return;
    // The answer is matched by position and not by id, so the list must keep the order in which
    // the requests were sent. The id is copied because pop_front destroys the entry it belongs to.
    const std::string orderId = m_CashOrdersInFlight.front().orderId;
    m_CashOrdersInFlight.pop_front();
    PurchaseAcknowledged(orderId);
}

void GamePotManager::ConnectionLost() {
    std::vector<succPurchaseInfo> unanswered(m_CashOrdersInFlight.begin(), m_CashOrdersInFlight.end());
    unanswered.insert(unanswered.end(), m_PackageOrdersInFlight.begin(), m_PackageOrdersInFlight.end());
    m_CashOrdersInFlight.clear();
    m_PackageOrdersInFlight.clear();
    // Oldest first, as they were confirmed: this run's in their order, then those of earlier runs.
    const auto rank = [this](const succPurchaseInfo& e) {
        const auto at = std::find(m_RunOrderIds.begin(), m_RunOrderIds.end(), e.orderId);
        return at == m_RunOrderIds.end() ? m_RunOrderIds.size() : static_cast<std::size_t>(at - m_RunOrderIds.begin());
    };
    std::stable_sort(unanswered.begin(), unanswered.end(),
                     [&](const succPurchaseInfo& a, const succPurchaseInfo& b) { return rank(a) < rank(b); });
    m_succPurchaseList.insert(m_succPurchaseList.begin(), unanswered.begin(), unanswered.end());
}

void GamePotManager::ProcessSuccPurchaseList() {
    LoadStoredPurchases();
    if (m_succPurchaseList.empty()) return;
    // A copy, because the entry is erased from the queue below while its fields are still needed.
    const succPurchaseInfo entry = m_succPurchaseList.front();
    // The purchase goes to the row it was made from, when that row still sells its product; a row of
    // an earlier version names none, and goes to the first gem row, else the first row, selling it.
    const NM_SHOP_ITEM* row = PurchaseRow(entry.shopId, entry.productId);
    const bool gem = row && static_cast<int>(row->m_Type) == static_cast<int>(SHOP_PRODUCT_TYPE::E_GEM) + 1;
    if (gem) {
        NetworkClient* client = TINFO::NET_CLIENT();
        // Not sent: it stays first in the queue for the next call.
        if (!client || !client->REQ_CASH_PURCHASE(row->m_UID, m_memberid, entry.orderId)) return;
        // Moves from the queue to the in-flight list only after the request was accepted, so the
        // purchase is always in one of the two until CashPurchaseAnswered settles it or
        // ConnectionLost brings it back.
        m_CashOrdersInFlight.push_back(entry);
        m_succPurchaseList.erase(m_succPurchaseList.begin());
        return;
    }
    // Anything but gems leaves the queue at once. A package is handed to the item manager with its
    // order id, and PackagePurchaseSent enters it as in flight when it is sent. Its stored row
    // remains until PurchaseAcknowledged.
    m_succPurchaseList.erase(m_succPurchaseList.begin());
    if (row) {
        OPEN_PACKAGE_INFO info;
        info.m_bRecvData = true;
        info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_EXCEPTION;
        info.m_IDValue = row->m_UID;
        info.m_OrderID = entry.orderId;
        if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->AddOpenPackage(info);
        if (SdkScreens* screens = SdkScreens::Get()) screens->PushUIEvent(UI_EVENT::eUE_OPENED_PACKAGE_OPEN, 0);
        return;
    }
    // A product the shop does not sell is never delivered as another one: its stored row stays for
    // the server to settle, and this run does not offer it again.
    Console::LogError("A confirmed purchase names the product \"" + entry.productId +
                      "\", which the shop does not sell; it is not delivered and stays stored");
}

// Removes the order from the package list, the queue and the database, so it is not sent again in
// this run or a later one. The gem list is not touched, since CashPurchaseAnswered has already
// taken its entry out before calling this. An id found in neither list removes nothing from them.
void GamePotManager::PurchaseAcknowledged(const std::string& orderId) {
    m_PackageOrdersInFlight.erase(std::remove_if(m_PackageOrdersInFlight.begin(), m_PackageOrdersInFlight.end(),
                                                 [&](const succPurchaseInfo& e) { return e.orderId == orderId; }),
                                  m_PackageOrdersInFlight.end());
    m_succPurchaseList.erase(std::remove_if(m_succPurchaseList.begin(), m_succPurchaseList.end(),
                                            [&](const succPurchaseInfo& e) { return e.orderId == orderId; }),
                             m_succPurchaseList.end());
    if (DBManager* db = R27_GLOBAL::DB_MANAGER()) db->DeletePurchase(orderId);
}

}  // namespace ballpark
