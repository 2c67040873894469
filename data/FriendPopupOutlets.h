#pragma once
// The three friend widgets the friend manager owns, as it reaches them from below the social UI:
// the friend notice banner, the battle request banner and the battle request popup. The social UI
// makes them (FriendPopupMaker, handed to FriendManager::SetPopupMaker by the scene host); the
// manager creates each on first use, steps both banners once a frame and drops all three in ClearUI.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

// The notice banner: friend notices one at a time, later ones queued first in, first out.
class FriendNoticeBannerOutlet {
public:
    virtual ~FriendNoticeBannerOutlet() = default;
    // Kind 1 delete, 2 invite, 3 add friend, 4 give gold (the amount in nUserIndex), 5 mail.
    virtual void Show(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID) = 0;
    virtual bool IsShow() const = 0;
    virtual void SetActive(bool bShow) = 0;
    virtual int32_t GetCurMailID() const = 0;
    virtual int32_t GetCurUserIndex() const = 0;
    virtual void Update() = 0;
    // Destroys the banner's objects at once.
    virtual void Destory() = 0;
};

// The battle request banner: tells the asked friend, outside the friend screen, that a request came.
class FriendRequestBannerOutlet {
public:
    // Its timer states.
    static constexpr int32_t kTimerNone = 0;
    static constexpr int32_t kTimerBattleNoticeShow = 1;
    static constexpr int32_t kTimerBattleNoticeIng = 2;
    static constexpr int32_t kTimerBattleNoticeHide = 3;
    static constexpr int32_t kTimerBattleRequestPopupReady = 4;
    static constexpr int32_t kTimerBattleRequestPopup = 5;
    // Its kinds: none 0, battle 1.
    static constexpr uint8_t kTypeBattle = 1;

    virtual ~FriendRequestBannerOutlet() = default;
    virtual void Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) = 0;
    virtual void SetTimer(int32_t eTimer) = 0;
    virtual int32_t TimerType() const = 0;
    virtual bool IsShow() const = 0;
    virtual void SetActive(bool bShow) = 0;
    virtual void Update() = 0;
    // A tap on the banner: opens the request popup for the pending request.
    virtual void Click() = 0;
    virtual void Destory() = 0;
};

// The battle request popup: accept or decline a friend's battle request, or a friend invitation.
class FriendRequestPopupOutlet {
public:
    // Its kinds: an invitation to become friends, a battle request.
    static constexpr uint8_t kTypeInvite = 0;
    static constexpr uint8_t kTypeBattle = 1;

    virtual ~FriendRequestPopupOutlet() = default;
    virtual void Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) = 0;
    virtual void Hide() = 0;
    // Hides the popup and forgets the requester.
    virtual void Close() = 0;
    virtual bool IsShow() const = 0;
    virtual void OnClick(int32_t iButton) = 0;
    virtual void Destory() = 0;
};

// Makes the three widgets; none where the social UI cannot make one.
class FriendPopupMaker {
public:
    virtual ~FriendPopupMaker() = default;
    virtual std::unique_ptr<FriendNoticeBannerOutlet> MakeNoticeBanner() = 0;
    virtual std::unique_ptr<FriendRequestBannerOutlet> MakeRequestBanner() = 0;
    virtual std::unique_ptr<FriendRequestPopupOutlet> MakeRequestPopup() = 0;
};

}  // namespace ballpark
