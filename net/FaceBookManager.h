#pragma once
// The social-network adapter, reached as R27_GLOBAL::FB_MANAGER(). It starts the social SDK, can log
// the user in with read permissions, fetches a user's name and square picture through the SDK's graph
// queries, and caches social profiles by social user id. It also carries the kind of social step in
// progress (REQ_FB_TYPE).
//
// The user's social login is made through the publisher adapter (GamePotManager) with its Facebook
// login type, so USER_ID is the publisher adapter's user id until this adapter's own login has
// succeeded, and IsRecvComplete also takes a picture from the publisher adapter's cache: the
// tutorial's social-link step, which waits for IsRecvComplete(USER_ID()), completes once the
// publisher login's picture has arrived.
//
// Graph answers are outside text: they are parsed here, and a damaged answer ends its step.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/Engine.h"
#include "net/SocialSdk.h"

namespace ballpark {

class FB_DATA {
public:
    std::string m_Name;
    std::shared_ptr<engine::Texture> m_Pic;
    bool m_bRecvPic = false;
};

enum class FB_REQ_TYPE : uint8_t { E_CREATE = 0, E_LOGIN = 1, E_GUEST_TO_MEMBER = 2 };

class FaceBookManager {
public:
    FaceBookManager();
    virtual ~FaceBookManager() = default;

    bool IS_CANCELED() const { return m_IsCanceled; }
    void IS_CANCELED(bool value) { m_IsCanceled = value; }
    bool IS_LOGGEDIN() const { return m_IsLoggedin; }
    void IS_LOGGEDIN(bool value) { m_IsLoggedin = value; }
    // This adapter's own login's user id; the publisher adapter's user id while there is none.
    std::string USER_ID() const;
    void USER_ID(const std::string& value) { m_UserID = value; }
    const std::string& ACCESS_TOKEN() const { return m_AccessToken; }
    void ACCESS_TOKEN(const std::string& value) { m_AccessToken = value; }
    FB_REQ_TYPE REQ_FB_TYPE() const { return m_FBReqType; }
    void REQ_FB_TYPE(FB_REQ_TYPE value) { m_FBReqType = value; }

    // Creates the profile cache and starts the SDK.
    void Initailize();
    bool IsInitialized() const { return m_bInitialized; }
    void OnInitComplete();
    void CallFBLogin();
    void CallFBLogOut();
    void CallFBData(const std::string& userId);
    void CallFriendList();
    // A user id is given and its picture has arrived, in this cache or the publisher adapter's.
    bool IsRecvComplete(const std::string& userId) const;
    bool IsRecvFBData() const;
    const FB_DATA* GetFBData(const std::string& userId) const;
    void AddFBData(const std::string& userId, const std::string& name, const std::string& url);
    void UpdateProfilePhoto(const std::string& userId, std::shared_ptr<engine::Texture> texture);

    void LoginResult(const SocialLoginResult* result);
    void UserNameCallback(const SocialGraphResult& result);
    void ProfilePhotoCallback(const SocialGraphResult& result);
    void FBFriendListCallback(const SocialGraphResult& result);

    // The "name" text of a graph answer; false when the text is not a JSON object or has no text
    // "name".
    static bool ReadUserName(const std::string& rawResult, std::string& name);
    // The "data" array of a friend-list answer; false when there is none. The entries are not kept.
    static bool ReadFriendList(const std::string& rawResult, std::size_t& count);

    SocialSdk* SDK() const { return m_SDK.get(); }
    void SetSDK(std::unique_ptr<SocialSdk> sdk) { m_SDK = std::move(sdk); }

    bool m_RecvName = false;
    bool m_RecvPhoto = false;
    std::map<std::string, FB_DATA> m_FBDataList;

private:
    bool m_IsCanceled = false;
    bool m_IsLoggedin = false;
    std::string m_UserID;
    std::string m_AccessToken;
    std::string m_ReqUserID;
    FB_REQ_TYPE m_FBReqType = FB_REQ_TYPE::E_CREATE;
    bool m_bInitialized = false;
    std::unique_ptr<SocialSdk> m_SDK;
};

}  // namespace ballpark
