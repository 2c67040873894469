/*
 * Drives the social sign-in and the fetching of profiles as a chain of SDK callbacks. A successful
 * login stores the user id and token and asks for the name; the name's answer creates the cache
 * entry and asks for the picture; the picture's answer completes the entry. The answers are filed
 * under m_ReqUserID, the one id shared by the whole chain, so it has to be set before a query goes
 * out. Profiles can also enter the cache from outside through AddFBData and UpdateProfilePhoto.
 * The callbacks capture this, so the manager must outlive any request still open in the SDK.
 */
#include "net/FaceBookManager.h"

#include <nlohmann/json.hpp>

#include "engine/text/Format.h"
#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "net/GamePotManager.h"
#include "net/SdkScreens.h"

namespace ballpark {

// The local SDK stands in from the start, so m_SDK is set before SetSDK is ever called.
FaceBookManager::FaceBookManager() : m_SDK(std::make_unique<LocalSocialSdk>()) {}

std::string FaceBookManager::USER_ID() const {
    if (!m_UserID.empty()) return m_UserID;
    const GamePotManager* gamePot = TINFO::GamePot();
    return gamePot ? gamePot->UserID() : std::string();
}

void FaceBookManager::Initailize() {
    // This drops every cached profile, so pointers handed out by GetFBData end here.
    m_FBDataList.clear();
    m_bInitialized = true;
    // An SDK that is already running is only activated; otherwise OnInitComplete activates it once
    // Init reports back.
    if (m_SDK->IsInitialized()) {
        m_SDK->ActivateApp();
        return;
    }
    m_SDK->Init([this] { OnInitComplete(); }, [](bool) {});
}

void FaceBookManager::OnInitComplete() {
    if (m_SDK->IsInitialized()) m_SDK->ActivateApp();
}

void FaceBookManager::CallFBLogin() {
    // With the old id gone, USER_ID gives the publisher adapter's id until LoginResult stores a
    // new one.
    m_UserID.clear();
    m_AccessToken.clear();
    m_SDK->LogInWithReadPermissions({"public_profile", "user_friends"},
                                    [this](const SocialLoginResult* result) { LoginResult(result); });
}

void FaceBookManager::CallFBLogOut() {
    if (!m_IsLoggedin) return;
    m_IsLoggedin = false;
    m_SDK->LogOut();
}

void FaceBookManager::LoginResult(const SocialLoginResult* result) {
    // However the sign-in ends, a match clock stopped for it runs again.
    if (TimeScaleManager* scale = TINFO::TIME_SCALE(); scale && scale->LAST_TIME_SCALE() == E_TIME_SCALE::eTS_STOP)
        scale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
    // A missing result or an error leaves the login and cancel flags as they were; only an
    // explicit cancel is recorded and announced to the screens.
    if (!result || !result->error.empty()) return;
    if (result->cancelled) {
        m_IsCanceled = true;
        if (SdkScreens* screens = SdkScreens::Get()) screens->PushCurrentUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
        return;
    }
    if (result->rawResult.empty()) return;
    m_IsCanceled = false;
    m_IsLoggedin = true;
    m_UserID = result->userId;
    m_AccessToken = result->tokenString;
    CallFBData(m_UserID);
}

void FaceBookManager::CallFBData(const std::string& userId) {
    // Id and flags are set before the query, so an SDK that answers within the call finds them
    // ready.
    m_ReqUserID = userId;
    m_RecvName = false;
    m_RecvPhoto = false;
    m_SDK->GraphGet(engine::Format("/{0}", userId), [this](const SocialGraphResult& r) { UserNameCallback(r); });
}

bool FaceBookManager::ReadUserName(const std::string& rawResult, std::string& name) {
    // The false turns parse exceptions off: damaged text comes back as a discarded value, which
    // the next line tests.
    const nlohmann::json parsed = nlohmann::json::parse(rawResult, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    auto it = parsed.find("name");
    if (it == parsed.end() || !it->is_string()) return false;
    name = it->get<std::string>();
    return true;
}

bool FaceBookManager::ReadFriendList(const std::string& rawResult, std::size_t& count) {
    const nlohmann::json parsed = nlohmann::json::parse(rawResult, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    auto it = parsed.find("data");
    if (it == parsed.end() || !it->is_array()) return false;
    count = it->size();
    return true;
}

void FaceBookManager::UserNameCallback(const SocialGraphResult& result) {
    // An empty answer raises both flags although nothing arrived, so code waiting on them can go
    // on. No cache entry is made.
    if (result.rawResult.empty()) {
        m_RecvName = true;
        m_RecvPhoto = true;
        return;
    }
    std::string name;
    if (!ReadUserName(result.rawResult, name)) return;
    // The index operator creates the entry if needed. It must exist before the picture is asked
    // for, because ProfilePhotoCallback drops a picture whose user has none.
    m_FBDataList[m_ReqUserID].m_Name = name;
    m_RecvName = true;
    m_SDK->GraphGet(engine::Format("/{0}/picture?type=square&height=128&width=128", m_ReqUserID),
                    [this](const SocialGraphResult& r) { ProfilePhotoCallback(r); });
}

void FaceBookManager::ProfilePhotoCallback(const SocialGraphResult& result) {
    // This flag says that an answer came, even an empty one; m_bRecvPic in the entry says that a
    // picture is really held.
    m_RecvPhoto = true;
    if (result.rawResult.empty() || !result.texture) return;
    auto it = m_FBDataList.find(m_ReqUserID);
    if (it == m_FBDataList.end()) return;
    it->second.m_Pic = result.texture;
    it->second.m_bRecvPic = true;
}

void FaceBookManager::CallFriendList() {
    m_SDK->GraphGet(engine::Format("/{0}/friends", USER_ID()),
                    [this](const SocialGraphResult& r) { FBFriendListCallback(r); });
}

void FaceBookManager::FBFriendListCallback(const SocialGraphResult& result) {
    if (result.rawResult.empty()) return;
    std::size_t count = 0;
    ReadFriendList(result.rawResult, count);
}

bool FaceBookManager::IsRecvComplete(const std::string& userId) const {
    if (userId.empty()) return false;
    auto it = m_FBDataList.find(userId);
    if (it != m_FBDataList.end() && it->second.m_bRecvPic) return true;
    const GamePotManager* gamePot = TINFO::GamePot();
    return gamePot && gamePot->IsRecvProfilePhoto(userId);
}

bool FaceBookManager::IsRecvFBData() const {
    // With no request made there is nothing to wait for, hence true, whereas IsRecvComplete
    // answers false for an empty id.
    if (m_ReqUserID.empty()) return true;
    auto it = m_FBDataList.find(m_ReqUserID);
    return it != m_FBDataList.end() && it->second.m_bRecvPic;
}

const FB_DATA* FaceBookManager::GetFBData(const std::string& userId) const {
    auto it = m_FBDataList.find(userId);
    // The pointer refers into the map: adding other users leaves it valid, clearing the map does
    // not.
    return it == m_FBDataList.end() ? nullptr : &it->second;
}

void FaceBookManager::AddFBData(const std::string& userId, const std::string& name, const std::string& url) {
    // The id changes even for a user already cached, so IsRecvFBData then reports on that user. A
    // cached entry keeps its name, and its picture is not loaded again.
    m_ReqUserID = userId;
    if (m_FBDataList.count(userId)) return;
    m_FBDataList[userId].m_Name = name;
    if (GamePotManager* gamePot = TINFO::GamePot()) gamePot->LoadFacebookPhoto(userId, url);
}

void FaceBookManager::UpdateProfilePhoto(const std::string& userId, std::shared_ptr<engine::Texture> texture) {
    // A picture for an unknown user is dropped here; the index operator would create an entry
    // without a name.
    auto it = m_FBDataList.find(userId);
    if (it == m_FBDataList.end()) return;
    it->second.m_Pic = std::move(texture);
    it->second.m_bRecvPic = true;
}

}  // namespace ballpark
