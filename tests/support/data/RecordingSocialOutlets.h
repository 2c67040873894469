/*
 * Records the calls made on the friend server, lobby, message tab and friend screen, and keeps
 * just enough state to answer the queries that come back. Most calls append a line of text to that
 * object's own log, so order can be checked within one object but not across several. The message
 * tab and the friend screen also hold real mails and friend rows, which their add and delete calls
 * change. The screen reaches the message tab through a pointer the test sets.
 */
#pragma once
// Record-only stand-ins for what the game data managers reach above them: the game server's friend
// requests, the lobby and the friend screen with its message tab. Each call is logged as one line.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/CFriendInfo.h"
#include "data/FriendManager.h"
#include "data/FriendMessageOutlet.h"
#include "data/FriendScreenOutlet.h"
#include "data/FriendServerOutlet.h"
#include "data/LobbyUIOutlet.h"
#include "foundation/TINFO.h"

namespace ballpark::test {

// Sends nothing: each request is logged and reported as accepted, so an answer from the server has
// to be supplied by the test.
class RecordingFriendServer : public FriendServerOutlet {
public:
    bool REQ_FRIEND_NEW_STATUS() override { return Log("NEW_STATUS"); }
    bool REQ_FRIEND_GIVE_POINT() override { return Log("GIVE_POINT"); }
    bool REQ_FRIEND_SELECT_LIST(int32_t row) override { return Log("SELECT_LIST " + std::to_string(row)); }
    bool REQ_FRIEND_SELECT_RANK_LIST(int32_t row) override { return Log("SELECT_RANK_LIST " + std::to_string(row)); }
    bool REQ_FRIEND_BATTLE_RESPONSE(uint8_t response, int32_t target) override {
        // The response is logged as a number, so response 1 to user 42 reads BATTLE_RESPONSE 1 42.
        return Log("BATTLE_RESPONSE " + std::to_string(response) + " " + std::to_string(target));
    }
    std::vector<std::string> calls;

private:
    bool Log(std::string line) {
        calls.push_back(std::move(line));
        return true;
    }
};

class RecordingLobby : public LobbyUIOutlet {
public:
    void SetFriendNewMark(bool bShow) override { calls.push_back(bShow ? "MARK on" : "MARK off"); }
    // Compares with a field that no method here changes; the test sets currentGroup to choose
    // which screen counts as open.
    bool IsCurrentUIGroup(int32_t eGroup) const override { return eGroup == currentGroup; }
    void ShowLeagueSystemOpenInfo(uint8_t grade) override { calls.push_back("SYSTEM_OPEN " + std::to_string(grade)); }
    // Only the event's number is logged; its second argument is dropped.
    void PushUIEvent(UI_EVENT eEvent, uint32_t) override {
        calls.push_back("EVENT " + std::to_string(static_cast<int32_t>(eEvent)));
    }
    int32_t currentGroup = -1;
    std::vector<std::string> calls;
};

// The message tab: its mails in row order.
class RecordingFriendMessages : public FriendMessageOutlet {
public:
    void AddMail(const FRIEND_MAILCONTENTS& mail, bool bTop) override {
        // A top mail goes in as row 0 and moves the others down; otherwise it becomes the last
        // row.
        mails.insert(bTop ? mails.begin() : mails.end(), mail);
    }
    // The pointer leads into the mail list and may dangle after the next add or delete.
    const FRIEND_MAILCONTENTS* FindByMailUID(int32_t uid) const override {
        auto it = std::find_if(mails.begin(), mails.end(), [&](const FRIEND_MAILCONTENTS& m) { return m.nMailUID == uid; });
        return it == mails.end() ? nullptr : &*it;
    }
    void RecvDataEnd() override { calls.push_back("RecvDataEnd"); }
    // Only logged: the mail itself goes with DeleteMail.
    void OnDeleteMail(int32_t uid) override { calls.push_back("OnDeleteMail " + std::to_string(uid)); }
    void DeleteMail(int32_t uid) override {
        calls.push_back("DeleteMail " + std::to_string(uid));
        std::erase_if(mails, [&](const FRIEND_MAILCONTENTS& m) { return m.nMailUID == uid; });
    }
    // An unknown mail leaves the earlier selection in place and logs nothing.
    bool SelectByMailUID(int32_t uid) override {
        auto it = std::find_if(mails.begin(), mails.end(), [&](const FRIEND_MAILCONTENTS& m) { return m.nMailUID == uid; });
        if (it == mails.end()) return false;
        selected = static_cast<int>(it - mails.begin());
        return true;
    }
    const FRIEND_MAILCONTENTS* GetCurrentMail() const override {
        // Also covers a selection left past the end by a deletion: with row 2 selected and two
        // mails remaining, there is no current mail.
        return selected >= 0 && selected < static_cast<int>(mails.size()) ? &mails[static_cast<size_t>(selected)] : nullptr;
    }
    void OnClickInviteBtn() override {
        calls.push_back("OnClickInviteBtn");
        // The press is logged even when no mail is selected, but then nothing is removed.
        if (!GetCurrentMail()) return;
        mails.erase(mails.begin() + selected);
    }
    std::vector<FRIEND_MAILCONTENTS> mails;
    // A row number, not a mail id, with -1 for none, so which mail it means can change as rows
    // come and go.
    int selected = -1;
    std::vector<std::string> calls;
};

// The friend screen: its friend rows by index (the last record each was shown with), the check set of
// the rank list, the input lock, the menu pop-up, and every other call as a line. Without a message
// tab (messages == nullptr) GetMessageList answers none.
class RecordingFriendScreen : public FriendScreenOutlet {
public:
    // Goes through Row, so adding a friend already listed replaces the record instead of doubling
    // it.
    void AddFriendUI(const CFriendInfo& info) override { Row(info, "AddFriendUI "); }
    void RecvDataEnd() override { calls.push_back("RecvDataEnd"); }
    void SetOffLine(int32_t idx) override { calls.push_back("SetOffLine " + std::to_string(idx)); }
    void DeleteList(int32_t idx) override {
        calls.push_back("DeleteList " + std::to_string(idx));
        std::erase_if(rows, [&](const CFriendInfo& r) { return r.nFriend_idx == idx; });
    }
    void SetSortList() override { calls.push_back("SetSortList"); }
    void AllBackFriendList() override {
        calls.push_back("AllBackFriendList");
        rows.clear();
    }
    const std::set<int32_t>& CheckDeleteFriendList() const override { return seen; }
    void AddCheckDeleteFriend(int32_t idx) override { seen.insert(idx); }
    // The friends the pass did not name go from the manager (and their rows), and the set empties.
    void CheckDeleteFriend() override {
        // The set is emptied after the manager's call so that it is still whole while the manager
        // runs. Without a manager, emptying it is all that happens.
        if (FriendManager* friends = TINFO::friend_()) friends->CheckDeleteFriend();
        seen.clear();
    }
    bool ReSetData(const CFriendInfo& info) override {
        // A friend without a row is refused with false, and neither a log line nor a row is added.
        if (!FindRow(info.nFriend_idx)) return false;
        Row(info, "ReSetData ");
        return true;
    }
    FriendMessageOutlet* GetMessageList() override { return messages; }
    void DeleteMail(int32_t uid) override {
        // Logged by the message tab, not by the screen; without a tab the call has no effect.
        if (messages) messages->DeleteMail(uid);
    }
    void ANS_FRIEND_MAIL_ADD(int32_t key) override { calls.push_back("ANS_FRIEND_MAIL_ADD " + std::to_string(key)); }
    void SetMenuNewMark() override { calls.push_back("SetMenuNewMark"); }
    void RecvMailComplte() override { calls.push_back("RecvMailComplte"); }
    void CheckBattleRequestPopup() override { calls.push_back("CheckBattleRequestPopup"); }
    void OnHideBattleReadyPopup() override { calls.push_back("OnHideBattleReadyPopup"); }
    void SetUILock(bool bLock) override { locked = bLock; }
    bool IsShowMenuPopup(int32_t idx) const override { return menuFor == idx; }
    void OnHideMenuPopup() override {
        calls.push_back("OnHideMenuPopup");
        menuFor = -1;
    }
    void OnShow_AddFriendEditPopup() override { calls.push_back("OnShow_AddFriendEditPopup"); }

    // The pointer is good only until the rows next change.
    const CFriendInfo* FindRow(int32_t idx) const {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const CFriendInfo& r) { return r.nFriend_idx == idx; });
        return it == rows.end() ? nullptr : &*it;
    }
    std::vector<CFriendInfo> rows;
    std::set<int32_t> seen;
    // Starts locked, so a test can tell that the code under test unlocked the screen.
    bool locked = true;
    // The friend whose menu pop-up is open, set by the test; hiding the menu puts it back to -1.
    int32_t menuFor = -1;
    // Not owned: the test keeps the tab alive for as long as the screen may use it.
    RecordingFriendMessages* messages = nullptr;
    std::vector<std::string> calls;

private:
    // Keeps one row per friend by removing the old one and appending the new, so an updated friend
    // moves to the end: rows 5, 7 become 7, 5 after new data for 5.
    void Row(const CFriendInfo& info, const char* line) {
        calls.push_back(line + std::to_string(info.nFriend_idx));
        std::erase_if(rows, [&](const CFriendInfo& r) { return r.nFriend_idx == info.nFriend_idx; });
        rows.push_back(info);
    }
};

}  // namespace ballpark::test
