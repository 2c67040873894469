/*
 * Keeps the friends, the recent opponents and the numbers behind the new marks in memory, and
 * writes opponents, marks and the mail count through to the per-user database while one is open.
 * LoadDB brings the saved marks and opponents in; the numbers the server reports are then compared
 * with those marks to light the lobby and the friend screen. Requests, lobby and screen are
 * reached through outlets that may be absent, in which case that step is skipped. The battle
 * pop-up and banners are built on first use and kept until ClearUI, which also resets the
 * first-time flags.
 */
#include "data/FriendManager.h"

#include <algorithm>

#include "data/FriendScreenOutlet.h"
#include "data/FriendServerOutlet.h"
#include "data/LobbyUIOutlet.h"
#include "engine/log/Verbose.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"

namespace ballpark {
namespace {

// The per-user database while one is open; the records stay in memory otherwise.
DBManager* OpenDB() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    return db && db->IsOpen() ? db : nullptr;
}

// Each use tests the result before sending, so a request made without an outlet is dropped, not
// queued.
FriendServerOutlet* Server() { return TINFO::FRIEND_SERVER_OUTLET(); }

// One more win, draw or loss against a friend, held in 16 bits.
void CountGame(std::int16_t& games) { games = static_cast<std::int16_t>(games + 1); }

}  // namespace

// ---------------------------------------------------------------- friends

void FriendManager::AddFriend(const CFriendInfo& data) { m_FriendList.TryAdd(data.nFriend_idx, data); }

// Leaves m_nLastFriendNo alone; CheckDeleteFriend_For_LastFriendNo brings that number down
// afterwards.
void FriendManager::DeleteFriend(std::int32_t nFriend_idx) { m_FriendList.Remove(nFriend_idx); }

// Gives the held record itself, so the game-end count changes it in place; null for a user who is
// not a friend.
CFriendInfo* FriendManager::Find(std::int32_t nFriend_idx) { return m_FriendList.Find(nFriend_idx); }

bool FriendManager::IsFriendByUserIndex(std::int32_t nFriend_idx) const { return m_FriendList.ContainsKey(nFriend_idx); }

// The list is keyed by user index, so a team has to be searched for row by row.
bool FriendManager::IsFriendByTeam(std::int32_t nTeamIdx) const {
    for (const auto& [idx, info] : m_FriendList)
        if (info.nTeamIndex == nTeamIdx) return true;
    return false;
}

// Can only raise the number: with 40 held, 35 changes nothing. Lowering it takes GetLastFriendNo.
void FriendManager::LastFriendNo(std::int32_t value) { m_nLastFriendNo = std::max(m_nLastFriendNo, value); }

// Recomputes the highest friend number from the list and overwrites the stored one, which may go
// down. The first friend seeds the maximum; an empty list gives 0.
std::int32_t FriendManager::GetLastFriendNo() {
    std::int32_t last = 0;
    bool any = false;
    for (const auto& [idx, info] : m_FriendList) {
        last = any ? std::max(last, info.nFriendNo) : info.nFriendNo;
        any = true;
    }
    m_nLastFriendNo = last;
    return m_nLastFriendNo;
}

// Drops the friends that the screen's CheckDeleteFriendList does not contain, the screen row first
// and then the record. Without a screen there is no set to compare with, so nothing is removed.
void FriendManager::CheckDeleteFriend() {
    if (!m_TPUIGroup_Friend) return;
    const std::set<std::int32_t>& seen = m_TPUIGroup_Friend->CheckDeleteFriendList();
    for (std::int32_t idx : m_FriendList.Keys()) {
        if (seen.contains(idx)) continue;
        m_TPUIGroup_Friend->DeleteList(idx);
        m_FriendList.Remove(idx);
    }
}

// To be called after the friend has left the list, as the new maximum is taken from the friends
// still held. If numbers 5, 8 and 12 were held and 12 is deleted, the last number becomes 8, and a
// mark standing at 12 moves to 8 too; otherwise it would point at a friend who is gone. Deleting 5
// changes nothing.
void FriendManager::CheckDeleteFriend_For_LastFriendNo(std::int32_t nFriendNo) {
    if (nFriendNo != m_nLastFriendNo) return;
    const std::int32_t last = GetLastFriendNo();
    if (m_newFriend_LastMarkNo == nFriendNo) m_newFriend_LastMarkNo = last;
    if (m_curFriend_LastMarkNo == nFriendNo) m_curFriend_LastMarkNo = last;
}

// Takes the row out of the waiting list, so a second call for the same user finds none. The copy
// is made before the erase, which invalidates the iterator.
std::optional<CFriendAddInfo> FriendManager::GetTempFriend(std::int32_t nFriendIdx) {
    auto it = std::find_if(m_tempAddInfoList.begin(), m_tempAddInfoList.end(),
                           [&](const CFriendAddInfo& info) { return info.nFriend_idx == nFriendIdx; });
    if (it == m_tempAddInfoList.end()) return std::nullopt;
    CFriendAddInfo info = *it;
    m_tempAddInfoList.erase(it);
    return info;
}

// Shows the friends already in memory: the rows go to the screen first and RecvDataEnd closes the
// batch. Saving the marks and asking for the rank list happen even when no screen is set.
void FriendManager::SET_FRIEND_SELECT_LIST() {
    if (m_TPUIGroup_Friend) {
        for (const auto& [idx, info] : m_FriendList) m_TPUIGroup_Friend->AddFriendUI(info);
        m_TPUIGroup_Friend->RecvDataEnd();
    }
    SaveDB_FriendInfo();
    if (FriendServerOutlet* server = Server()) server->REQ_FRIEND_SELECT_RANK_LIST(0);
}

// Acts once until ClearUI raises the flag again. When the friend data is already loaded the held
// list is shown; otherwise it is requested from the server.
void FriendManager::CheckFirstOpen() {
    if (!m_bFirstFriendList) return;
    m_bFirstFriendList = false;
    if (m_bFirstFriendDataLoad) {
        SET_FRIEND_SELECT_LIST();
    } else if (FriendServerOutlet* server = Server()) {
        server->REQ_FRIEND_SELECT_LIST(0);
    }
}

// ---------------------------------------------------------------- recent opponents

void FriendManager::AddBattlePlayer(std::int32_t TeamDBKey, std::int32_t LeageLevel, const std::string& strName) {
    // A team that is already a friend is not recorded as a recent opponent.
    if (IsFriendByTeam(TeamDBKey)) return;
    CFriendBattleData data;
    // The number is used up even when the team turns out to be held already. The held row keeps
    // its old number, so a rematch does not make it newer.
    data.nIdx = ++m_nLastBattlePlayerIdx;
    data.TeamDBKey = TeamDBKey;
    data.LeageLevel = LeageLevel;
    data.strName = strName;
    AddBattlePlayer(data);
}

void FriendManager::AddBattlePlayer(const CFriendBattleData& data) {
    // Rows that arrive with their own number lift the counter, so the next new opponent is
    // numbered above them.
    m_nLastBattlePlayerIdx = std::max(m_nLastBattlePlayerIdx, data.nIdx);
    DBManager* db = OpenDB();
    for (CFriendBattleData& held : m_BattlePlayerList) {
        if (held.TeamDBKey != data.TeamDBKey) continue;
        // For a held team only the league level is refreshed; name, number and mail flag stay, and
        // the database is written only on a real change.
        if (held.LeageLevel != data.LeageLevel) {
            held.LeageLevel = data.LeageLevel;
            if (db) db->UpdateFriendBattle(held.TeamDBKey, held.LeageLevel, held.nSendMail);
        }
        return;
    }
    // A full list gives up its front row before the new one is added, so the size never passes
    // max_battle_player through this method. The database row goes first, because its key is read
    // from the front element that the erase then destroys.
    if (static_cast<int>(m_BattlePlayerList.size()) >= static_cast<int>(enumDifine::max_battle_player)) {
        if (db) db->DeleteFriendBattle(m_BattlePlayerList.front().TeamDBKey);
        m_BattlePlayerList.erase(m_BattlePlayerList.begin());
    }
    m_BattlePlayerList.push_back(data);
    if (db) db->InsertFriendBattle(data);
}

// Compares instead of subtracting, which could overflow for numbers far apart.
int FriendManager::CompareSortBattle(const CFriendBattleData& a, const CFriendBattleData& b) {
    return a.nIdx < b.nIdx ? -1 : (a.nIdx > b.nIdx ? 1 : 0);
}

// Brings the lowest number to the front, which is the row AddBattlePlayer gives up when the list
// is full.
void FriendManager::SetBattlePlayerSort() {
    std::stable_sort(m_BattlePlayerList.begin(), m_BattlePlayerList.end(),
                     [](const CFriendBattleData& a, const CFriendBattleData& b) { return CompareSortBattle(a, b) < 0; });
}

// Null outside 0 to count - 1. The pointer leads into the vector, so it must not be kept across an
// addition, removal or sort.
const CFriendBattleData* FriendManager::GetBattlePlayer(std::int32_t i) const {
    if (i < 0 || i >= GetBattlePlayerCount()) return nullptr;
    return &m_BattlePlayerList[static_cast<std::size_t>(i)];
}

// Changes the list in memory only, unlike DeleteBattlePlayer, which deletes the database row as
// well.
void FriendManager::CheckBattlePlayerIsFriend() {
    std::erase_if(m_BattlePlayerList, [this](const CFriendBattleData& data) { return IsFriendByTeam(data.TeamDBKey); });
}

void FriendManager::DeleteBattlePlayer(std::int32_t TeamDBKey) {
    auto it = std::find_if(m_BattlePlayerList.begin(), m_BattlePlayerList.end(),
                           [&](const CFriendBattleData& data) { return data.TeamDBKey == TeamDBKey; });
    if (it != m_BattlePlayerList.end()) m_BattlePlayerList.erase(it);
    // Runs even when the team was not in memory, so a row that CheckBattlePlayerIsFriend took from
    // the list can still be deleted from the database.
    if (DBManager* db = OpenDB()) db->DeleteFriendBattle(TeamDBKey);
}

// Marks the opponent as mailed and stores it. AddBattlePlayer keeps one row per team, so the
// search ends at the first match; an unknown team changes nothing.
void FriendManager::SendMail(std::int32_t TeamDBKey) {
    for (CFriendBattleData& data : m_BattlePlayerList) {
        if (data.TeamDBKey != TeamDBKey) continue;
        data.nSendMail = 1;
        if (DBManager* db = OpenDB()) db->UpdateFriendBattle(data.TeamDBKey, data.LeageLevel, data.nSendMail);
        return;
    }
}

// ---------------------------------------------------------------- marks, counters, database

void FriendManager::LoadDB() {
    // One load until ClearUI raises the flag again; later calls return here and keep the marks
    // that have moved on since.
    if (!m_bFirstLoad) return;
    m_bFirstLoad = false;
    DBManager* db = OpenDB();
    if (!db) return;
    db->QueryFriend([this](std::int32_t a, std::int32_t b, std::int32_t c) { LoadDB_FriendInfo(a, b, c); });
    db->QueryFriendBattle([this](const CFriendBattleData& data) { AddBattlePlayer(data); },
                          [this] { SetBattlePlayerSort(); });
}

void FriendManager::LoadDB_FriendInfo(std::int32_t nSavedFriendNo, std::int32_t nCurMessageMark,
                                      std::int32_t nNewMessageMark) {
    // The friend number is stored as the full 32-bit value and read back whole.
    m_newFriend_LastMarkNo = nSavedFriendNo;
    // Both friend marks start from the one saved number, so friends count as news only once the
    // server reports a different one.
    m_curFriend_LastMarkNo = nSavedFriendNo;
    // The message marks are saved separately, so a difference between the current and the new one
    // survives a restart.
    m_curMessage_LastMarkNo = nCurMessageMark;
    m_newMessage_LastMarkNo = nNewMessageMark;
}

// Stores the last friend number, not the friend marks; the next LoadDB turns it into both of them.
void FriendManager::SaveDB_FriendInfo() {
    if (DBManager* db = OpenDB()) db->UpdateFriend(m_nLastFriendNo, m_curMessage_LastMarkNo, m_newMessage_LastMarkNo);
}

void FriendManager::ANS_FRIEND_NEW_STATUS(std::int32_t nFriend_Last_No, std::int32_t nMsg_Last_No) {
    // A held mark above the server's number is pulled down together with its current mark. With 12
    // held and 9 reported, both become 9, and the comparison below then sees no change and lights
    // nothing.
    if (m_newFriend_LastMarkNo > nFriend_Last_No) {
        m_newFriend_LastMarkNo = nFriend_Last_No;
        m_curFriend_LastMarkNo = nFriend_Last_No;
    }
    if (m_newMessage_LastMarkNo > nMsg_Last_No) {
        m_newMessage_LastMarkNo = nMsg_Last_No;
        m_curMessage_LastMarkNo = nMsg_Last_No;
    }
    const bool friendChanged = nFriend_Last_No > 0 && nFriend_Last_No != m_newFriend_LastMarkNo;
    const bool messageChanged = nMsg_Last_No >= 1 && nMsg_Last_No != m_newMessage_LastMarkNo;
    if (!friendChanged && !messageChanged) return;
    // Both marks are taken over even if only one differed: with friends at 5 and messages going
    // from 7 to 9, the friend mark is simply set to 5 again.
    m_newFriend_LastMarkNo = nFriend_Last_No;
    m_newMessage_LastMarkNo = nMsg_Last_No;
    ShowLobbyNewMark();
}

// Numbers below 1 and repeats are ignored. Only the new mark moves; the current one stays behind.
void FriendManager::ChangeFriendStatus(std::int32_t nFriend_Last_No) {
    if (nFriend_Last_No < 1 || nFriend_Last_No == m_newFriend_LastMarkNo) return;
    m_newFriend_LastMarkNo = nFriend_Last_No;
    ShowLobbyNewMark();
    RefreshFriendScreenMarks();
}

void FriendManager::ChangeMessageStatus(std::int32_t nMsg_Last_No) {
    if (nMsg_Last_No < 1 || nMsg_Last_No == m_newMessage_LastMarkNo) return;
    engine::LogDebug("ChangeMessageStatus " + std::to_string(m_newMessage_LastMarkNo) + " -> " + std::to_string(nMsg_Last_No));
    m_newMessage_LastMarkNo = nMsg_Last_No;
    // Unlike a friend change, a message change also raises this flag, and does so before the marks
    // are redrawn.
    m_bShowFriendNewMark = true;
    ShowLobbyNewMark();
    RefreshFriendScreenMarks();
}

void FriendManager::CloseNewMark() {
    if (LobbyUIOutlet* lobby = TINFO::LOBBY_UI_OUTLET()) lobby->SetFriendNewMark(false);
}

void FriendManager::ShowLobbyNewMark() {
    if (LobbyUIOutlet* lobby = TINFO::LOBBY_UI_OUTLET()) lobby->SetFriendNewMark(true);
}

// The screen's menu marks are redrawn only while the friend screen is the lobby's current group.
void FriendManager::RefreshFriendScreenMarks() {
    LobbyUIOutlet* lobby = TINFO::LOBBY_UI_OUTLET();
    if (m_TPUIGroup_Friend && lobby && lobby->IsCurrentUIGroup(kFriendUIGroup)) m_TPUIGroup_Friend->SetMenuNewMark();
}

void FriendManager::LastMessageNo(std::int32_t value) { m_nLastMessageNo = std::max(m_nLastMessageNo, value); }

// Restores the saved mail count if it belongs to today. With a saved count of 3 from another day,
// the day becomes today, the count 0, and both are written back at once.
void FriendManager::InitSendMailCount(std::int32_t nSavedDay, std::int32_t nSavedCount) {
    m_nSendMailDay = nSavedDay;
    m_nSendMailCnt = nSavedCount;
    const std::int32_t today = GetDayUID();
    if (today == m_nSendMailDay) return;
    m_nSendMailDay = today;
    m_nSendMailCnt = 0;
    if (DBManager* db = OpenDB()) db->UpdateSendMailCount(m_nSendMailDay, m_nSendMailCnt);
}

// The count is stored under the day that InitSendMailCount settled, so that call has to come
// first.
void FriendManager::AddSendMailCount() {
    ++m_nSendMailCnt;
    if (DBManager* db = OpenDB()) db->UpdateSendMailCount(m_nSendMailDay, m_nSendMailCnt);
}

// Packs the date into two digits each for year, month and day: a year ending in 31, month 4 and
// day 9 give 310000 + 400 + 9 = 310409. InitSendMailCount only tests it for equality.
std::int32_t FriendManager::GetDayUID() {
    const engine::DateTime now = engine::DateTime::Now();
    return now.year % 100 * 10000 + now.month * 100 + now.day;
}

std::int32_t FriendManager::GetTimeUID() {
    const engine::DateTime now = engine::DateTime::Now();
    return (now.year % 100 + now.month + now.day) * 1000000 + now.hour * 10000 + now.minute * 100 + now.second;
}

void FriendManager::CheckFriendStatus(bool bForce) {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // Without an account or before the tutorial is done nothing is asked, not even when forced.
    if (!account || account->m_TutorialStep != kTutorialDone) return;
    const engine::DateTime now = engine::DateTime::Now();
    // MinValue stands for never asked, so the first call passes. After that a call within
    // kStatusCheckSeconds of the last one is dropped unless forced; a forced call restarts the
    // interval too.
    if (!bForce && m_CheckCountTime != engine::DateTime::MinValue() &&
        now - m_CheckCountTime <= kStatusCheckSeconds)
        return;
    m_CheckCountTime = now;
    if (FriendServerOutlet* server = Server()) server->REQ_FRIEND_NEW_STATUS();
}

// Asks once and lowers the flag. True says the flag was up, whether or not an outlet was there to
// take the request.
bool FriendManager::RequreFriendGivePoint() {
    if (!m_bLoginOneReq_FriendPoint) return false;
    m_bLoginOneReq_FriendPoint = false;
    if (FriendServerOutlet* server = Server()) server->REQ_FRIEND_GIVE_POINT();
    return true;
}

// ---------------------------------------------------------------- friend battle and pop-ups

FriendRequestPopupOutlet* FriendManager::FRIEND_BATTLE_REQUEST_POPUP() {
    // Built by the pop-up maker on first demand and kept by the manager; null while no maker is
    // set, so callers must test it. The two banners below work the same way.
    if (!m_BattleRequestPopup.p && m_PopupMaker) m_BattleRequestPopup.p = m_PopupMaker->MakeRequestPopup();
    return m_BattleRequestPopup.p.get();
}

FriendRequestBannerOutlet* FriendManager::FRIEND_BATTLE_REQUEST_NOTICE_POPUP() {
    if (!m_BattleRequestNoticePopup.p && m_PopupMaker) m_BattleRequestNoticePopup.p = m_PopupMaker->MakeRequestBanner();
    return m_BattleRequestNoticePopup.p.get();
}

FriendNoticeBannerOutlet* FriendManager::FRIEND_BATTLE_NOTICE_POPUP() {
    if (!m_BattleNoticePopup.p && m_PopupMaker) m_BattleNoticePopup.p = m_PopupMaker->MakeNoticeBanner();
    return m_BattleNoticePopup.p.get();
}

// Asking goes through the accessor, so it builds the pop-up when there is none yet. The two
// queries after it do the same with their banners.
bool FriendManager::IsShow_BattleRequestPopup() {
    FriendRequestPopupOutlet* popup = FRIEND_BATTLE_REQUEST_POPUP();
    return popup && popup->IsShow();
}

bool FriendManager::IsShow_RequestNoticePopup() {
    FriendRequestBannerOutlet* banner = FRIEND_BATTLE_REQUEST_NOTICE_POPUP();
    return banner && banner->IsShow();
}

bool FriendManager::IsShow_BattleNoticePopup() {
    FriendNoticeBannerOutlet* banner = FRIEND_BATTLE_NOTICE_POPUP();
    return banner && banner->IsShow();
}

void FriendManager::ShowFriendNotice(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID) {
    if (FriendNoticeBannerOutlet* banner = FRIEND_BATTLE_NOTICE_POPUP()) banner->Show(btType, nUserIndex, strName, nMailID);
}

void FriendManager::SetRequestNoticeTimer(int32_t eTimer) {
    if (FriendRequestBannerOutlet* banner = FRIEND_BATTLE_REQUEST_NOTICE_POPUP()) banner->SetTimer(eTimer);
}

// Looks at the holders directly instead of through the accessors, so updating never builds a
// banner.
void FriendManager::Update() {
    if (m_BattleNoticePopup.p) m_BattleNoticePopup.p->Update();
    if (m_BattleRequestNoticePopup.p) m_BattleRequestNoticePopup.p->Update();
}

void FriendManager::CloseBattleRequestPopup() {
    if (FriendRequestPopupOutlet* popup = FRIEND_BATTLE_REQUEST_POPUP()) popup->Close();
}

// Ends a pending battle request: the banner's timer is stopped first, then the request data is
// cleared, the pop-up closed and the banner hidden.
void FriendManager::FriendBattleRequestClear() {
    FriendRequestBannerOutlet* banner = FRIEND_BATTLE_REQUEST_NOTICE_POPUP();
    if (banner) banner->SetTimer(FriendRequestBannerOutlet::kTimerNone);
    m_BattleReqestData.Clear();
    CloseBattleRequestPopup();
    if (banner) banner->SetActive(false);
}

void FriendManager::CheckFriendBattleRequestPopup() {
    // A request counts as pending only with both a positive user index and a name; otherwise no
    // answer is sent.
    if (m_BattleReqestData.m_nTargetIndex <= 0 || m_BattleReqestData.m_strTargetName.empty()) return;
    // The answer has to go out before the clearing below, which wipes the target index it needs.
    if (FriendServerOutlet* server = Server()) server->REQ_FRIEND_BATTLE_RESPONSE(1, m_BattleReqestData.m_nTargetIndex);
    FriendBattleRequestClear();
}

// Does the visible half of FriendBattleRequestClear: timer, banner and pop-up. The request data is
// not touched here.
void FriendManager::NOTIFY_FRIEND_BATTLE_CANCEL() {
    if (FriendRequestBannerOutlet* banner = FRIEND_BATTLE_REQUEST_NOTICE_POPUP()) {
        banner->SetTimer(FriendRequestBannerOutlet::kTimerNone);
        banner->SetActive(false);
    }
    CloseBattleRequestPopup();
}

void FriendManager::NOTIFY_BSERVER_FRIEND_GAME_END(std::int32_t WinUserIndex, std::int32_t LoseUserIndex,
                                                   std::uint8_t btGameResult) {
    constexpr std::uint8_t kDraw = 2;
    if (btGameResult == kDraw) {
        // For a draw the opponent comes from the running battle's data, not from the winner and
        // loser arguments.
        if (CFriendInfo* info = Find(m_BattleData.m_nTargetIndex)) CountGame(info->nDrawGame);
    } else if (const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO()) {
        const auto self = static_cast<std::int32_t>(account->m_UserIndex);
        // The counts are seen from the local user: if the user is 7, winner 7 and loser 12 add a
        // win to the record of friend 12, the reverse a loss. An opponent who is not in the friend
        // list is not counted.
        if (WinUserIndex == self) {
            if (CFriendInfo* info = Find(LoseUserIndex)) CountGame(info->nWinGame);
        } else if (LoseUserIndex == self) {
            if (CFriendInfo* info = Find(WinUserIndex)) CountGame(info->nLoseGame);
        }
    }
    // Has to stay last, as the draw case reads its target from this data.
    m_BattleData.Clear();
}

void FriendManager::ClearUI() {
    // Each pop-up is told to tear itself down before its holder is emptied, since the pointer is
    // gone after the reset.
    if (m_BattleRequestPopup.p) m_BattleRequestPopup.p->Destory();
    if (m_BattleRequestNoticePopup.p) m_BattleRequestNoticePopup.p->Destory();
    if (m_BattleNoticePopup.p) m_BattleNoticePopup.p->Destory();
    m_BattleRequestPopup.p.reset();
    m_BattleRequestNoticePopup.p.reset();
    m_BattleNoticePopup.p.reset();
    m_TPUIGroup_Friend = nullptr;
    m_FriendUI = nullptr;
    m_newFriend_LastMarkNo = 0;
    m_curFriend_LastMarkNo = 0;
    m_newMessage_LastMarkNo = 0;
    m_curMessage_LastMarkNo = 0;
    m_nLastMessageNo = 0;
    m_nLastFriendNo = 0;
    m_nLastBattlePlayerIdx = 0;
    // Puts the first-time flags back, so the next LoadDB reads the database again and the next
    // CheckFirstOpen requests the friend list from the server.
    m_bFirstFriendDataLoad = false;
    m_bFirstFriendList = true;
    m_bFirstLoad = true;
}

void FriendManager::ClickSnsInvite() {
    // The share object is made on the first click and reused; the text is looked up again on each
    // click.
    if (!m_Share) m_Share.emplace();
    m_Share->SetText(NMStringTBL::GetString(kInviteStringID)).Share();
}

// ---------------------------------------------------------------- forwarders to the friend screen

FriendMessageOutlet* FriendManager::GetMessageList() const {
    // Null while no friend screen is set. The forwarders below likewise do nothing then, and
    // IsShowMenuPopup answers false.
    return m_TPUIGroup_Friend ? m_TPUIGroup_Friend->GetMessageList() : nullptr;
}

void FriendManager::CheckBattleRequestPopup() {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->CheckBattleRequestPopup();
}
void FriendManager::OnHideBattleReadyPopup() {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->OnHideBattleReadyPopup();
}
void FriendManager::SetUILock(bool bLock) {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->SetUILock(bLock);
}
void FriendManager::SetOfflineFriend(std::int32_t nFriendIdx) {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->SetOffLine(nFriendIdx);
}
bool FriendManager::IsShowMenuPopup(std::int32_t delUserIndex) const {
    return m_TPUIGroup_Friend && m_TPUIGroup_Friend->IsShowMenuPopup(delUserIndex);
}
void FriendManager::OnHideMenuPopup() {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->OnHideMenuPopup();
}
void FriendManager::DeleteMail(std::int32_t nMailUID) {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->DeleteMail(nMailUID);
}
void FriendManager::ShowAddFriendInputPopup() {
    if (m_TPUIGroup_Friend) m_TPUIGroup_Friend->OnShow_AddFriendEditPopup();
}

}  // namespace ballpark
