#pragma once
// FriendManager: the client's copy of the social state the server owns. A scene component referenced
// by the resource facade and reached as TINFO::friend_(), whose first fetch empties the recent
// opponents (Clear).
//
// It holds the friends (by user index, in arrival order), the five most recent opponents of online
// matches, the new-friend and new-message mark numbers, the daily count of friend messages sent, the
// pending friend-battle request and the running friend battle. The mark numbers live in the single
// FriendDBTBL row and the recent opponents in FriendBattlePlayerTBL of the per-user database
// (R27_GLOBAL::DB_MANAGER()); the daily message count in local save slots 11 and 12. Without an open
// database the records stay in memory only.
//
// Requests go out through TINFO::FRIEND_SERVER_OUTLET(), the lobby's mark through
// TINFO::LOBBY_UI_OUTLET(); the open friend screen is reached through the FriendScreenOutlet it hands
// over, and its message tab through the screen. The screen's row template holder (CFriendUI) is kept
// for the screen's tab widgets, which take it from here. The three friend widgets it owns (the notice
// banner, the battle request banner and the request popup) are made on first use by the social UI's
// maker (SetPopupMaker); without a maker there are none and the getters give none. The per-frame
// update steps the notice banner, then the request banner, each only once it exists.
//
// The status check waits for more than 30 seconds since the previous request, counted in whole elapsed
// time on the local clock (engine::DateTime).
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CFriendInfo.h"
#include "data/CFriendUI.h"
#include "data/FriendPopupOutlets.h"
#include "data/NativeShare.h"
#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "foundation/CFriendBattleData.h"
#include "foundation/Engine.h"

namespace ballpark {

class FriendScreenOutlet;
class FriendMessageOutlet;

// A friend battle: a request pending from another user (target index and name only) or the battle
// accepted (the three numbers the server gave, sent back when joining the battle server).
class FriendBattleData {
public:
    std::int32_t m_nUserIndex = -1;
    std::int32_t m_nTargetIndex = -1;  // the other user's index
    std::int32_t m_nFriendBattleID = 0;
    std::string m_strTargetName;       // the other team's name

    void Clear() { *this = FriendBattleData{}; }
};

// One notice queued on the friend notice banner; btType 1 delete, 2 invite, 3 add friend, 4 give
// gold, 5 mail.
class FriendNoticeData {
public:
    std::uint8_t btType = 0;
    std::int32_t nUserIndx = 0;
    std::string strName;
    std::int32_t nMailID = 0;
};

// One widget the manager owns. A copy of the manager (a copied scene object) starts without it: the
// widget's objects belong to the original.
template <class T>
class FriendOwnedWidget {
public:
    FriendOwnedWidget() = default;
    FriendOwnedWidget(const FriendOwnedWidget&) {}
    FriendOwnedWidget& operator=(const FriendOwnedWidget&) { return *this; }
    std::unique_ptr<T> p;
};

class FriendManager : public Cloneable<FriendManager> {
public:
    // max_battle_player: the most recent opponents kept.
#define ENUM_TYPE enumDifine
#define ENUM_BASE std::int32_t
#define ENUM_DEF "data/enumDifine.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"
    // The friend screen's group id (TPUI_GROUP eTG_FRIEND).
    static constexpr std::int32_t kFriendUIGroup = 32;
    // Seconds that must pass before the next status check goes out.
    static constexpr std::int64_t kStatusCheckSeconds = 30;
    // The friend invitation text of the string table.
    static constexpr std::uint32_t kInviteStringID = 9000001;
    // The tutorial step of an account that finished the tutorial.
    static constexpr std::uint8_t kTutorialDone = 100;

    void Awake() override { useGUILayout(false); }
    // Steps the notice banner, then the request banner, each only once it exists.
    void Update() override;

    // --- friends ------------------------------------------------------------------------------
    // Adds the record under its user index; a present index keeps the stored record.
    void AddFriend(const CFriendInfo& data);
    void DeleteFriend(std::int32_t nFriend_idx);
    // The friend, or none (valid until the list changes).
    CFriendInfo* Find(std::int32_t nFriend_idx);
    bool IsFriendByUserIndex(std::int32_t nFriend_idx) const;
    bool IsFriendByTeam(std::int32_t nTeamIdx) const;
    std::int32_t GetFriendCount() const { return m_FriendList.Count(); }
    const OrderedMap<std::int32_t, CFriendInfo>& FriendList() const { return m_FriendList; }
    std::int32_t LastFriendNo() const { return m_nLastFriendNo; }
    // Keeps the larger of the stored and the given number.
    void LastFriendNo(std::int32_t value);
    void InitLastFriendNo() { m_nLastFriendNo = 0; }
    // The largest friend number of the list (0 when empty), stored and returned.
    std::int32_t GetLastFriendNo();
    // Removes every friend the open friend list did not see in the latest rank-list answer.
    void CheckDeleteFriend();
    void CheckDeleteFriend_For_LastFriendNo(std::int32_t nFriendNo);
    void AddTempFriend(const CFriendAddInfo& info) { m_tempAddInfoList.push_back(info); }
    // Removes and returns the first waiting added-friend row of that index.
    std::optional<CFriendAddInfo> GetTempFriend(std::int32_t nFriendIdx);
    void SET_FRIEND_SELECT_LIST();
    void CheckFirstOpen();

    // --- recent opponents ---------------------------------------------------------------------
    void AddBattlePlayer(std::int32_t TeamDBKey, std::int32_t LeageLevel, const std::string& strName);
    void AddBattlePlayer(const CFriendBattleData& data);
    void SetBattlePlayerSort();
    static int CompareSortBattle(const CFriendBattleData& a, const CFriendBattleData& b);
    // Entry i, or none.
    const CFriendBattleData* GetBattlePlayer(std::int32_t i) const;
    std::int32_t GetBattlePlayerCount() const { return static_cast<std::int32_t>(m_BattlePlayerList.size()); }
    void CheckBattlePlayerIsFriend();
    void DeleteBattlePlayer(std::int32_t TeamDBKey);
    void SendMail(std::int32_t TeamDBKey);
    // Empties the recent opponents (memory only).
    void Clear() { m_BattlePlayerList.clear(); }

    // --- marks, counters and the local database -----------------------------------------------
    void LoadDB();
    // The FriendDBTBL row's columns in order.
    void LoadDB_FriendInfo(std::int32_t nSavedFriendNo, std::int32_t nCurMessageMark, std::int32_t nNewMessageMark);
    void SaveDB_FriendInfo();
    void ANS_FRIEND_NEW_STATUS(std::int32_t nFriend_Last_No, std::int32_t nMsg_Last_No);
    void ChangeFriendStatus(std::int32_t nFriend_Last_No);
    void ChangeMessageStatus(std::int32_t nMsg_Last_No);
    void CloseNewMark();
    bool ShowFriendNewMark() const { return m_bShowFriendNewMark; }
    void ShowFriendNewMark(bool value) { m_bShowFriendNewMark = value; }
    std::int32_t NewFirendLastMarkNo() const { return m_newFriend_LastMarkNo; }
    void NewFirendLastMarkNo(std::int32_t value) { m_newFriend_LastMarkNo = value; }
    std::int32_t NewMessageLastMarkNo() const { return m_newMessage_LastMarkNo; }
    void NewMessageLastMarkNo(std::int32_t value) { m_newMessage_LastMarkNo = value; }
    std::int32_t curFirendLastMarkNo() const { return m_curFriend_LastMarkNo; }
    void curFirendLastMarkNo(std::int32_t value) { m_curFriend_LastMarkNo = value; }
    std::int32_t curMessageLastMarkNo() const { return m_curMessage_LastMarkNo; }
    void curMessageLastMarkNo(std::int32_t value) { m_curMessage_LastMarkNo = value; }
    std::int32_t LastMessageNo() const { return m_nLastMessageNo; }
    // Keeps the larger number.
    void LastMessageNo(std::int32_t value);
    void ClearLastMessageNo() { m_nLastMessageNo = 0; }
    std::int32_t SendMailDay() const { return m_nSendMailDay; }
    void SendMailDay(std::int32_t value) { m_nSendMailDay = value; }
    std::int32_t SendMailCnt() const { return m_nSendMailCnt; }
    void SendMailCnt(std::int32_t value) { m_nSendMailCnt = value; }
    // The daily count as the local save row holds it (slots 11 and 12): on another day than today it
    // starts again at 0 for today and is written back.
    void InitSendMailCount(std::int32_t nSavedDay, std::int32_t nSavedCount);
    // One friend message sent: the count goes up by one and is written back.
    void AddSendMailCount();
    // Local date as (year mod 100) * 10000 + month * 100 + day.
    static std::int32_t GetDayUID();
    // (year mod 100 + month + day) * 1000000 + hour * 10000 + minute * 100 + second.
    static std::int32_t GetTimeUID();
    void CheckFriendStatus(bool bForce);
    // The first call of a run asks the server to give friend points and answers true.
    bool RequreFriendGivePoint();

    // --- friend battle and pop-ups ------------------------------------------------------------
    // The widgets, made on first use by the maker; none without one.
    FriendRequestPopupOutlet* FRIEND_BATTLE_REQUEST_POPUP();
    FriendRequestBannerOutlet* FRIEND_BATTLE_REQUEST_NOTICE_POPUP();
    FriendNoticeBannerOutlet* FRIEND_BATTLE_NOTICE_POPUP();
    // The social UI's maker of the three widgets (borrowed; none forgets it).
    void SetPopupMaker(FriendPopupMaker* maker) { m_PopupMaker = maker; }
    bool IsShow_BattleRequestPopup();
    bool IsShow_RequestNoticePopup();
    bool IsShow_BattleNoticePopup();
    // Whether each widget is made and shows, without making it.
    bool IsShown_BattleRequestPopup() const { return m_BattleRequestPopup.p && m_BattleRequestPopup.p->IsShow(); }
    bool IsShown_RequestNoticePopup() const {
        return m_BattleRequestNoticePopup.p && m_BattleRequestNoticePopup.p->IsShow();
    }
    bool IsShown_BattleNoticePopup() const { return m_BattleNoticePopup.p && m_BattleNoticePopup.p->IsShow(); }
    // A friend notice on the notice banner (nothing without one).
    void ShowFriendNotice(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID);
    // The request banner's timer state (nothing without the banner).
    void SetRequestNoticeTimer(int32_t eTimer);
    void CloseBattleRequestPopup();
    void FriendBattleRequestClear();
    void CheckFriendBattleRequestPopup();
    void NOTIFY_FRIEND_BATTLE_CANCEL();
    void NOTIFY_BSERVER_FRIEND_GAME_END(std::int32_t WinUserIndex, std::int32_t LoseUserIndex, std::uint8_t btGameResult);
    void ClearUI();
    void ClickSnsInvite();
    // The share sheet's stand-in, made on the first invitation.
    const NativeShare* SHARE() const { return m_Share ? &*m_Share : nullptr; }

    // The open friend screen, or none.
    void SetFriendScreen(FriendScreenOutlet* screen) { m_TPUIGroup_Friend = screen; }
    FriendScreenOutlet* FriendScreen() const { return m_TPUIGroup_Friend; }
    // Remembers the friend screen's row template holder (none forgets it).
    void SetupUI(CFriendUI* friendui) { m_FriendUI = friendui; }
    // Forwarders to the open friend screen; nothing (false, none) without one.
    FriendMessageOutlet* GetMessageList() const;
    void CheckBattleRequestPopup();
    void OnHideBattleReadyPopup();
    void SetUILock(bool bLock);
    void SetOfflineFriend(std::int32_t nFriendIdx);
    bool IsShowMenuPopup(std::int32_t delUserIndex) const;
    void OnHideMenuPopup();
    void DeleteMail(std::int32_t nMailUID);
    void ShowAddFriendInputPopup();

    FriendBattleData m_BattleReqestData;
    FriendBattleData m_BattleData;
    bool m_bFriendBattleMode = false;
    std::int32_t m_nStart_Profile_rank = 0;
    std::int32_t m_nEnd_Profile_rank = 0;
    bool m_bFirstFriendDataLoad = false;
    float m_fNoticeSmoth = 100.0f;
    // The friend screen's row template holder, empty before SetupUI and once its screen is gone.
    Ref<CFriendUI> m_FriendUI;

private:
    void ShowLobbyNewMark();
    void RefreshFriendScreenMarks();

    OrderedMap<std::int32_t, CFriendInfo> m_FriendList;
    std::vector<CFriendBattleData> m_BattlePlayerList;
    std::int32_t m_nLastBattlePlayerIdx = 0;
    std::vector<CFriendAddInfo> m_tempAddInfoList;
    std::int32_t m_nLastFriendNo = 0;
    std::int32_t m_nLastMessageNo = 0;
    std::int32_t m_newFriend_LastMarkNo = 0;
    std::int32_t m_curFriend_LastMarkNo = -1;
    std::int32_t m_newMessage_LastMarkNo = 0;
    std::int32_t m_curMessage_LastMarkNo = -1;
    bool m_bShowFriendNewMark = false;
    std::int32_t m_nSendMailDay = 0;
    std::int32_t m_nSendMailCnt = 0;
    engine::DateTime m_CheckCountTime = engine::DateTime::MinValue();
    bool m_bLoginOneReq_FriendPoint = true;
    bool m_bFirstLoad = true;
    bool m_bFirstFriendList = true;
    FriendScreenOutlet* m_TPUIGroup_Friend = nullptr;
    FriendPopupMaker* m_PopupMaker = nullptr;
    FriendOwnedWidget<FriendRequestPopupOutlet> m_BattleRequestPopup;
    FriendOwnedWidget<FriendRequestBannerOutlet> m_BattleRequestNoticePopup;
    FriendOwnedWidget<FriendNoticeBannerOutlet> m_BattleNoticePopup;
    std::optional<NativeShare> m_Share;
};

}  // namespace ballpark
