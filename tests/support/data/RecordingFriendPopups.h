/*
 * Replaces the friend manager's banner and popup widgets with plain objects whose public fields a
 * test can read. The maker hands each new widget to its caller and remembers a raw pointer to it,
 * through which the test sees what the widget was told. Show stores its arguments and marks the
 * widget shown, while the hiding calls mostly change just that mark, so the records outlast the
 * display.
 */
#pragma once
// Stand-ins for the friend manager's three widgets that keep what they were asked: shown or hidden,
// the request banner's timer and the other user each names, the notices the banner was given, and
// the popup's presses. RecordingFriendPopupMaker makes them and keeps pointers to the ones it made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/FriendManager.h"
#include "data/FriendPopupOutlets.h"

namespace ballpark::test {

// Keeps the notices in the order they were shown; hiding the banner leaves the list as it is.
class RecordingNoticeBanner : public FriendNoticeBannerOutlet {
public:
    void Show(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID) override {
        FriendNoticeData notice;
        notice.btType = btType;
        notice.nUserIndx = nUserIndex;
        notice.strName = strName;
        notice.nMailID = nMailID;
        notices.push_back(notice);
        shown = true;
    }
    bool IsShow() const override { return shown; }
    void SetActive(bool bShow) override { shown = bShow; }
    // The latest notice counts as the current one, even once the banner is hidden: after mails 7
    // and 9 this gives 9. With no notice yet it gives -1.
    int32_t GetCurMailID() const override { return notices.empty() ? -1 : notices.back().nMailID; }
    int32_t GetCurUserIndex() const override { return notices.empty() ? -1 : notices.back().nUserIndx; }
    void Update() override {}
    void Destory() override { shown = false; }
    std::vector<FriendNoticeData> notices;
    bool shown = false;
};

class RecordingRequestBanner : public FriendRequestBannerOutlet {
public:
    // The request type is ignored and the timer is left alone, so a timer set before Show keeps
    // its value.
    void Show(uint8_t, int32_t nUserIndex, const std::string& strName) override {
        userIndex = nUserIndex;
        name = strName;
        shown = true;
    }
    void SetTimer(int32_t eTimer) override { timer = eTimer; }
    int32_t TimerType() const override { return timer; }
    bool IsShow() const override { return shown; }
    void SetActive(bool bShow) override { shown = bShow; }
    void Update() override {}
    // Only counts the press; it neither hides the banner nor answers the request.
    void Click() override { clicks += 1; }
    void Destory() override { shown = false; }
    int32_t userIndex = -1;
    std::string name;
    int32_t timer = kTimerNone;
    int clicks = 0;
    bool shown = false;
};

class RecordingRequestPopup : public FriendRequestPopupOutlet {
public:
    void Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) override {
        type = eType;
        userIndex = nUserIndex;
        name = strName;
        shown = true;
    }
    // Keeps the user and the name, unlike Close, which forgets both; the type and the presses
    // survive either call.
    void Hide() override { shown = false; }
    void Close() override {
        shown = false;
        userIndex = -1;
        name.clear();
    }
    bool IsShow() const override { return shown; }
    // Button numbers are kept in press order, and the popup stays as it was, so closing it is up
    // to the caller.
    void OnClick(int32_t iButton) override { presses.push_back(iButton); }
    void Destory() override { shown = false; }
    uint8_t type = kTypeBattle;
    int32_t userIndex = -1;
    std::string name;
    std::vector<int32_t> presses;
    bool shown = false;
};

// Ownership goes to the caller of each Make method. The pointers kept here are valid only as long
// as that caller keeps the widget, and a second call of the same method points to the newer one.
class RecordingFriendPopupMaker : public FriendPopupMaker {
public:
    std::unique_ptr<FriendNoticeBannerOutlet> MakeNoticeBanner() override {
        auto made = std::make_unique<RecordingNoticeBanner>();
        // Taken before the return, which moves the widget out of the local pointer.
        notice = made.get();
        return made;
    }
    std::unique_ptr<FriendRequestBannerOutlet> MakeRequestBanner() override {
        auto made = std::make_unique<RecordingRequestBanner>();
        banner = made.get();
        return made;
    }
    std::unique_ptr<FriendRequestPopupOutlet> MakeRequestPopup() override {
        auto made = std::make_unique<RecordingRequestPopup>();
        popup = made.get();
        return made;
    }
    // Null until the matching Make method has run.
    RecordingNoticeBanner* notice = nullptr;
    RecordingRequestBanner* banner = nullptr;
    RecordingRequestPopup* popup = nullptr;
};

}  // namespace ballpark::test
