// The network client's friend packets: the friend list with its ranks and profiles, friend requests
// and their answers, friend mail, the once-a-login friendship points, the status check behind the
// lobby's friend mark, and friend-battle invitations up to the hop to the battle server. The state
// they fill is the friend manager's; the rows, pop-ups and marks they touch are the friend screen's,
// reached through the manager while the screen is open.
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/CFriendInfo.h"
#include "data/FRIEND_MAILCONTENTS.h"
#include "data/FriendManager.h"
#include "data/FriendMessageOutlet.h"
#include "data/FriendScreenOutlet.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/UserProfileData.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/NetworkHost.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/ServerSettings.h"
#include "net/TAccountManager.h"
#include "net/UserProfileManager.h"
#include "tables/NMStringTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

// The friend notice banner's kinds.
constexpr uint8_t kNoticeDelete = 1;
constexpr uint8_t kNoticeInvite = 2;
constexpr uint8_t kNoticeAddFriend = 3;
constexpr uint8_t kNoticeGiveGold = 4;
constexpr uint8_t kNoticeMail = 5;
// The friend-count limits the notices name: friends after a request, requests after an answer.
constexpr int32_t kFriendLimit = 50;
constexpr int32_t kRequestLimit = 10;
// Fills text 175 when the server refuses a friend message. It is the number shown to the player;
// nothing in this file counts mails against it.
constexpr int32_t kDailyMailLimit = 10;

FriendManager* Friends() { return TINFO::friend_(); }
// Null while the friend screen is closed or there is no friend manager. Handlers treat that as a
// normal state and go on updating the manager's data without a screen.
FriendScreenOutlet* Screen() {
    FriendManager* friends = Friends();
    return friends ? friends->FriendScreen() : nullptr;
}
// The message tab's list, which has a life of its own: it may be missing while the screen itself
// is there, so callers test it separately.
FriendMessageOutlet* Messages() {
    FriendManager* friends = Friends();
    return friends ? friends->GetMessageList() : nullptr;
}

// The league grade the match-grade table gives for a friend's balls (1 without the table, as the
// account's own grade reads).
int32_t LeagueGrade(int32_t nBall) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    // A negative ball count is looked up as 0, because the cast to unsigned would turn -1 into a
    // huge number and a wrong grade.
    return grades ? grades->GetGrade(static_cast<uint32_t>(nBall < 0 ? 0 : nBall)) : 1;
}

std::string Text(uint32_t id) { return NMStringTBL::GetString(id); }

// The text with its format items filled; the text as it stands when it is not a valid format.
template <class... Args>
std::string Formatted(const std::string& text, const Args&... args) {
    // Args are filled into out, and a text from the string table with a broken format falls back
    // to its raw form, so a bad translation still shows something.
    std::string out;
    return TryFormat(out, text, args...) ? out : text;
}

// A string of the friend answers: a uint16 byte count and UTF-16LE text, whose count must be even.
std::string ReadFriendString(PacketReader& r) {
    // The count is in bytes, not characters: 6 bytes hold three UTF-16 units. An odd count cannot
    // be whole units and is refused before any text is read.
    const uint16_t count = r.ReadUInt16();
    if (count % 2 != 0) throw PacketReadError("a friend answer's string has an odd byte count");
    const std::vector<uint8_t> bytes = r.ReadBytes(count);
    return Utf16LeBytesToUtf8(bytes.data(), bytes.size());
}

// The friend entry of the friend list (with the three game counts) or of the new-friend notice
// (without them).
CFriendInfo ReadFriendEntry(PacketReader& r, bool bGames) {
    // Reads the fields in packet order. The three game counts are present in the list's entries
    // but not in the notice's, so a wrong bGames would read past the entry into whatever follows
    // it.
    CFriendInfo info;
    info.nRanking = r.ReadInt16();
    info.btAccountType = r.ReadByte();
    info.nFriendNo = r.ReadInt32();
    info.nFriend_idx = r.ReadInt32();
    info.btFirend_type = r.ReadByte();
    info.btOnlineState = r.ReadByte();
    info.szTeamName = ReadFriendString(r);
    info.nBall = r.ReadInt32();
    info.nTeamIndex = r.ReadInt32();
    if (bGames) {
        info.nWinGame = r.ReadInt16();
        info.nDrawGame = r.ReadInt16();
        info.nLoseGame = r.ReadInt16();
    }
    // The grade is not in the packet; it is derived from the balls, and the ranking answer has to
    // derive it again whenever it changes them.
    info.m_nLeageLevel = LeagueGrade(info.nBall);
    return info;
}

// Reads one mail and throws on an unknown kind. Callers finish this read before they store
// anything, so a bad mail leaves the lists and counters as they were.
FRIEND_MAILCONTENTS ReadMailEntry(PacketReader& r) {
    FRIEND_MAILCONTENTS mail;
    mail.nMailUID = r.ReadInt32();
    mail.nSenderIndex = r.ReadInt32();
    mail.szTitle = r.ReadString();
    mail.btMailType = r.ReadByte();
    mail.wRemainHour = r.ReadUInt16();
    // A kind outside invitation .. battle request makes the packet malformed: it is dropped whole.
    if (mail.btMailType > static_cast<uint8_t>(enumMailType::battle_request))
        throw std::out_of_range("friend mail " + std::to_string(mail.nMailUID) + " of kind " +
                                std::to_string(mail.btMailType) + ", outside 0-4");
    return mail;
}

// A mail of kind 1 or 2 from a known friend is titled with text 171 or 172 ({0} the friend's team
// name, {1} the title as received).
void FormMailTitle(FRIEND_MAILCONTENTS& mail, const CFriendInfo* sender) {
    // Other kinds, and mail whose sender is not a known friend, keep the title they came with. It
    // must run once per mail, as a second run would wrap the formed title again.
    if (!sender || (mail.btMailType != 1 && mail.btMailType != 2)) return;
    mail.szTitle = Formatted(Text(mail.btMailType == 1 ? 171 : 172), sender->szTeamName, mail.szTitle);
}

// The mail goes to the top of the open screen's message tab unless the tab holds it already.
void AddMailOnTop(const FRIEND_MAILCONTENTS& mail) {
    FriendMessageOutlet* messages = Messages();
    // The test by mail UID keeps a mail that reaches the client both by notice and by list page
    // from showing twice.
    if (messages && !messages->FindByMailUID(mail.nMailUID)) messages->AddMail(mail, true);
}

// Does nothing when the screen is closed, so answer handlers can call it on every way out without
// asking first.
void UnlockScreen() {
    if (FriendScreenOutlet* screen = Screen()) screen->SetUILock(false);
}

// A friend list page (A_FRIEND_SELECT_LIST), read whole before anything is applied.
struct FriendListPage {
    uint8_t result = 0;
    int32_t startRow = 0;
    int32_t pageSize = 0;
    std::vector<CFriendInfo> entries;
};

// Throws on a cut body and leaves nothing half applied, as it writes to a local page only. After a
// nonzero result no further field is read and the page stays empty.
FriendListPage ReadFriendListPage(PacketReader& r) {
    FriendListPage page;
    page.result = r.ReadByte();
    if (page.result != 0) return page;
    page.startRow = r.ReadInt32();
    page.pageSize = r.ReadInt32();
    const uint8_t count = r.ReadByte();
    // The entry count is a byte, apart from the page size, which is four bytes. The caller
    // compares the two to tell a full page from the last one.
    for (uint8_t i = 0; i < count; ++i) page.entries.push_back(ReadFriendEntry(r, true));
    return page;
}

// A ranking page (A_FRIEND_SELECT_RANK_LIST), read whole before anything is applied.
struct FriendRankEntry {
    int16_t rank = 0;
    int32_t idx = 0;
    uint8_t online = 0;
    int32_t balls = 0;
};
struct FriendRankPage {
    uint8_t result = 0;
    int32_t startRow = 0;
    int32_t pageSize = 0;
    std::vector<FriendRankEntry> entries;
    std::vector<CFriendAddInfo> details;
};

// A ranking page has two parts: short rows with rank, state and balls, and an optional block with
// names and numbers. The short rows name friends by index alone, so the handler joins the two
// parts.
FriendRankPage ReadFriendRankPage(PacketReader& r) {
    FriendRankPage page;
    page.result = r.ReadByte();
    if (page.result != 0) return page;
    page.startRow = r.ReadInt32();
    page.pageSize = r.ReadInt32();
    const uint8_t count = r.ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        FriendRankEntry entry;
        entry.rank = r.ReadInt16();
        entry.idx = r.ReadInt32();
        entry.online = r.ReadByte();
        entry.balls = r.ReadInt32();
        page.entries.push_back(entry);
    }
    // This byte says whether the detail block follows at all. At 0 the body ends here, and reading
    // a detail count would run past its end.
    if (r.ReadByte() == 0) return page;
    const uint8_t details = r.ReadByte();
    for (uint8_t i = 0; i < details; ++i) {
        CFriendAddInfo add;
        add.nFriendNo = r.ReadInt32();
        add.nFriend_idx = r.ReadInt32();
        add.btFirend_type = r.ReadByte();
        add.szTeamName = ReadFriendString(r);
        add.nTeamIndex = r.ReadInt32();
        page.details.push_back(add);
    }
    return page;
}

// A broken answer is dropped whole: a line says so and the screen that waits for it is unlocked.
void DropBrokenFriendAnswer(const char* packet) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string(packet) + ": the answer is cut short or broken; it is dropped");
    UnlockScreen();
}

bool IsDottedIPv4(const std::string& host) {
    int parts = 0;
    std::size_t i = 0;
    // The bound is <= so that a dot at the end is seen as an empty last part: for "1.2.3." the
    // loop runs once more at the end of the string and returns false.
    while (i <= host.size()) {
        std::size_t end = host.find('.', i);
        if (end == std::string::npos) end = host.size();
        const std::string part = host.substr(i, end - i);
        // The length limit comes before std::stoi, which would throw on an empty part and on a
        // number too large for an int.
        if (part.empty() || part.size() > 3) return false;
        for (char c : part)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        if (std::stoi(part) > 255) return false;
        ++parts;
        i = end + 1;
    }
    return parts == 4;
}

}  // namespace

// ---------------------------------------------------------------- paging

void NetworkClient::AskedFriendPage(FriendPage& page, int32_t nStartRow) {
    if (nStartRow == 0) page.pages = 0;
    page.asked = nStartRow;
}

// Decides whether the answer just taken is followed by a request for the next page. The page must
// be full and must be the one last asked for. A list that ends exactly on a full page costs one
// more request, whose short or empty answer ends the pass.
bool NetworkClient::NextFriendPage(FriendPage& page, const char* list, int32_t nStartRow, bool bFull) {
    const bool asked = page.asked == nStartRow;
    // The mark is used up by the first answer, whatever it holds. A second copy of the same page
    // then finds -1 and cannot start another chain of requests.
    page.asked = -1;
    if (!bFull || !asked) return false;
    // Bounds a pass even if the server keeps sending full pages: the count rises with each one,
    // and the page that reaches kMaxFriendPages is kept but is the last.
    if (++page.pages >= kMaxFriendPages) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_FRIEND, std::string(list) + ": the pass ends after " +
                                                          std::to_string(kMaxFriendPages) + " full pages");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- requests

bool NetworkClient::REQ_FRIEND_NEW_STATUS() {
    // IsConnected is tested first, so without a connection the status check ends quietly and
    // CheckConnect is not called.
    if (!IsConnected() || !CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_NEW_STATUS, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_GIVE_POINT() {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_GIVE_POINT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_SELECT_LIST(int32_t nStartRow) {
    if (!CheckConnect()) return false;
    // The page is noted after the connection check and before the send, so a request that was not
    // made leaves the paging state untouched. The other paged requests keep the same order.
    AskedFriendPage(m_FriendPaging.list, nStartRow);
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_SELECT_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nStartRow);
    w->Write(kFriendListPageSize);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_SELECT_RANK_LIST(int32_t nStartRow) {
    if (!CheckConnect()) return false;
    FriendManager* friends = Friends();
    // The highest friend number known to the manager goes along with the page request; 0 is sent
    // when there is no manager.
    const int32_t lastFriendNo = friends ? friends->GetLastFriendNo() : 0;
    AskedFriendPage(m_FriendPaging.rank, nStartRow);
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_SELECT_RANK_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nStartRow);
    w->Write(kFriendRankListPageSize);
    w->Write(lastFriendNo);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_BATTLE_RESPONSE(uint8_t btResponse, int32_t targetUserIndex) {
    // The banner's timer is stopped before the connection check, so an invitation that has been
    // answered stops running even when the answer cannot be sent.
    if (FriendManager* friends = Friends()) friends->SetRequestNoticeTimer(FriendRequestBannerOutlet::kTimerNone);
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_BATTLE_RESPONSE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(btResponse);
    w->Write(targetUserIndex);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_SELECT_PROFILE_LIST(int32_t nStartRow) {
    if (!CheckConnect()) return false;
    AskedFriendPage(m_FriendPaging.profile, nStartRow);
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_SELECT_PROFILE_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nStartRow);
    w->Write(kFriendProfilePageSize);
    return w->PacketEnd();
}

// Sends the range of ranks whose profiles the last profile pass brought in.
// ANS_FRIEND_SELECT_PROFILE_LIST calls it once, after the final page.
bool NetworkClient::NOTIFY_FRIEND_UPDATE_ACCOUNT_TYPE(int32_t nStart_rank, int32_t nEnd_rank) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::N_FRIEND_UPDATE_ACCOUNT_TYPE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nStart_rank);
    w->Write(nEnd_rank);
    return w->PacketEnd();
}

namespace {

// The body for requests that carry a single number. It does not check the connection itself, so
// callers put CheckConnect() in front with &&, which keeps the writer untouched when the check
// fails.
bool SendInt32(PACKET_TYPE type, int32_t value) {
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(type, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(value);
    return w->PacketEnd();
}

}  // namespace

bool NetworkClient::REQ_FRIEND_DELETE(int32_t targetUserIndex) {
    return CheckConnect() && SendInt32(PACKET_TYPE::R_FRIEND_DELETE, targetUserIndex);
}

bool NetworkClient::REQ_FRIEND_MAIL_ADD(int32_t TeamDBKey) {
    return CheckConnect() && SendInt32(PACKET_TYPE::R_FRIEND_MAIL_ADD, TeamDBKey);
}

bool NetworkClient::REQ_FRIEND_REQUEST(int32_t nTeamDBKey) {
    return CheckConnect() && SendInt32(PACKET_TYPE::R_FRIEND_REQUEST, nTeamDBKey);
}

bool NetworkClient::REQ_FRIEND_MAIL_ADD_BY_ID(const std::string& strName) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_MAIL_ADD_BY_ID, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->WriteUnicode(strName);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_REQUEST_RESPONSE(uint8_t btResponse, int32_t nMailUID, int32_t targetUserIndex) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_REQUEST_RESPONSE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(btResponse);
    w->Write(nMailUID);
    w->Write(targetUserIndex);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_REQUEST_FOR_MESSAGE(uint8_t btResponse, int32_t targetUserIndex) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_REQUEST_FOR_MESSAGE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(btResponse);
    w->Write(targetUserIndex);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_SELECT_MAIL_LIST(int32_t nStartMailUID, int32_t nStartRowCount) {
    if (!CheckConnect()) return false;
    AskedFriendPage(m_FriendPaging.mail, nStartRowCount);
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_SELECT_MAIL_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nStartMailUID);
    w->Write(nStartRowCount);
    // The page size goes out as a byte here, while the other lists send theirs as declared; the
    // mail answer reads it back with ReadByte.
    w->Write(static_cast<uint8_t>(kFriendMailPageSize));
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_MESSAGE(int32_t nRecvUserIndex, int32_t nRecvTeamIndex, const std::string& strMessage) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_MESSAGE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nRecvUserIndex);
    w->Write(nRecvTeamIndex);
    w->WriteUnicode(strMessage);
    return w->PacketEnd();
}

bool NetworkClient::REQ_FRIEND_MAIL_DEL(int32_t nMailUID) {
    if (!CheckConnect()) {
        // The unlock for a deletion normally comes with its answer. When nothing is sent there
        // will be no answer, so the screen is released here.
        UnlockScreen();
        return false;
    }
    return SendInt32(PACKET_TYPE::R_FRIEND_MAIL_DEL, nMailUID);
}

bool NetworkClient::REQ_FRIEND_BATTLE_REQUEST(int32_t targetUserIndex) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_FRIEND_BATTLE_REQUEST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(targetUserIndex);
    // The packet has a text field after the target, and this client fills it with a lone hyphen.
    w->WriteUnicode("-");
    return w->PacketEnd();
}

bool NetworkClient::NOTIFY_FRIEND_BATTLE_CANCEL(int32_t nUserIndex, int32_t targetUserIndex) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::N_FRIEND_BATTLE_CANCEL, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The same place in the incoming cancel notice is the flag that marks a friend as offline when
    // it is 1; this side sends 0.
    w->Write(static_cast<uint8_t>(0));
    w->Write(nUserIndex);
    w->Write(targetUserIndex);
    return w->PacketEnd();
}

// ---------------------------------------------------------------- helpers

void NetworkClient::ShowNotice(const std::string& text) {
    if (m_UI) m_UI->ShowNotice(text);
}

void NetworkClient::ShowFriendNotice(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID) {
    if (FriendManager* friends = Friends()) friends->ShowFriendNotice(btType, nUserIndex, strName, nMailID);
}

// Checks the form of an address before the client leaves its game channel for it; whether the host
// is one the settings allow is a separate test by the caller. Accepted are a dotted IPv4 address
// or a host name of at most 253 characters.
bool NetworkClient::IsHopHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    if (IsDottedIPv4(host)) return true;
    // A host name: labels of 1 to 63 letters, digits and hyphens, none at a label's ends, and not
    // all digits (that would be a broken address).
    bool allDigits = true;
    std::size_t i = 0;
    while (i <= host.size()) {
        std::size_t end = host.find('.', i);
        if (end == std::string::npos) end = host.size();
        const std::size_t length = end - i;
        // The zero-length test has to stand first: it covers "a..b" and a trailing dot, and it
        // keeps host[end - 1] from being read for an empty label at the start of the string.
        if (length == 0 || length > 63 || host[i] == '-' || host[end - 1] == '-') return false;
        for (std::size_t k = i; k < end; ++k) {
            const unsigned char c = static_cast<unsigned char>(host[k]);
            if (!std::isalnum(c) && c != '-') return false;
            if (!std::isdigit(c) && c != '.') allDigits = false;
        }
        i = end + 1;
    }
    return !allDigits;
}

// ---------------------------------------------------------------- the friend list

void NetworkClient::ANS_FRIEND_SELECT_LIST() {
    PacketReader* r = READER();
    FriendListPage page;
    try {
        page = ReadFriendListPage(*r);
    } catch (...) {
        // Only a malformed packet is handled here. Any other exception is passed on unchanged, so
        // that an error in the program is not mistaken for bad data.
        if (!PacketReader::IsMalformedPacket(std::current_exception())) throw;
        DropBrokenFriendAnswer("A_FRIEND_SELECT_LIST");
        return;
    }
    if (page.result != 0) {
        ShowPopup(WithCode(Text(1101387), page.result), POPUP_CASE::ePC_FRIEND_ERROR_);
        return;
    }
    FriendManager* friends = Friends();
    for (const CFriendInfo& info : page.entries) {
        if (!friends) continue;
        friends->AddFriend(info);
        // Reports the friend's number to the manager row by row, so its last friend number is up
        // to date when the pass ends.
        friends->LastFriendNo(info.nFriendNo);
        if (FriendScreenOutlet* screen = friends->FriendScreen()) screen->AddFriendUI(info);
    }
    const auto count = static_cast<int32_t>(page.entries.size());
    if (NextFriendPage(m_FriendPaging.list, "A_FRIEND_SELECT_LIST", page.startRow,
                       count == page.pageSize && page.pageSize == kFriendListPageSize)) {
        REQ_FRIEND_SELECT_LIST(page.startRow + kFriendListPageSize);
        return;
    }
    if (!friends) return;
    if (FriendScreenOutlet* screen = friends->FriendScreen()) {
        // The end of the data is announced to the screen before the list is saved and the status
        // checked, and the unlock comes last, so the player cannot touch a list still being
        // finished.
        screen->RecvDataEnd();
        friends->SaveDB_FriendInfo();
        friends->CheckFriendStatus(true);
        // The first opening's list load ends here: no rank list follows to unlock the screen.
        screen->SetUILock(false);
        return;
    }
    // Without a screen the pass was a background load. The flag marks it as done before purchases
    // are processed and the profile pass is started from row 0.
    friends->m_bFirstFriendDataLoad = true;
    if (GamePotManager* gamePot = TINFO::GamePot()) gamePot->ProcessSuccPurchaseList();
    REQ_FRIEND_SELECT_PROFILE_LIST(0);
}

// Takes a page of friends' profiles, stores them with the friends and in the profile store, and
// keeps track of the range of ranks covered. The range spans all pages of a pass and is reported
// once at the end.
void NetworkClient::ANS_FRIEND_SELECT_PROFILE_LIST() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    if (result != 0) {
        ShowPopup(Formatted(Text(558312), static_cast<int32_t>(result)), POPUP_CASE::ePC_FRIEND_ERROR_);
        return;
    }
    const int32_t startRow = r->ReadInt32();
    const int32_t pageSize = r->ReadInt32();
    const uint8_t count = r->ReadByte();
    FriendManager* friends = Friends();
    // Cleared on the first page alone; clearing it on later pages would lose the start of the
    // range.
    if (friends && startRow == 0) {
        friends->m_nStart_Profile_rank = 0;
        friends->m_nEnd_Profile_rank = 0;
    }
    for (uint8_t i = 0; i < count; ++i) {
        const int16_t rank = r->ReadInt16();
        UserProfileData profile;
        profile.m_nUserIndex = r->ReadInt32();
        profile.m_szUserID = r->ReadString();
        profile.m_szProfile = r->ReadString();
        if (friends) {
            // An end rank of 0 means that no row has been counted yet, so the first row sets both
            // ends. Ranks 3, 4, 7 give the range 3 to 7. Later rows move the end only, so the
            // first row must hold the lowest rank.
            if (friends->m_nEnd_Profile_rank == 0) {
                friends->m_nStart_Profile_rank = rank;
                friends->m_nEnd_Profile_rank = rank;
            } else if (rank > friends->m_nEnd_Profile_rank) {
                friends->m_nEnd_Profile_rank = rank;
            }
            // Find returns the manager's own entry, so the assignment changes the stored friend. A
            // user who is not in the list is still written to the profile store below.
            if (CFriendInfo* info = friends->Find(profile.m_nUserIndex)) info->ProfileData = profile;
        }
        if (UserProfileManager* profiles = TINFO::profile()) profiles->UpdateDB(profile);
    }
    if (NextFriendPage(m_FriendPaging.profile, "A_FRIEND_SELECT_PROFILE_LIST", startRow,
                       count == pageSize && pageSize == kFriendProfilePageSize)) {
        REQ_FRIEND_SELECT_PROFILE_LIST(startRow + kFriendProfilePageSize);
        return;
    }
    if (!friends) return;
    // An end of 0 means the pass brought no ranked profile, and then there is no range to report.
    if (friends->m_nEnd_Profile_rank > 0)
        NOTIFY_FRIEND_UPDATE_ACCOUNT_TYPE(friends->m_nStart_Profile_rank, friends->m_nEnd_Profile_rank);
    friends->CheckFriendStatus(true);
}

// Brings the friend list in line with the server's ranking. The rows update or add friends by
// index, the details then fill in names and numbers, and after the last page friends that no row
// named are checked for deletion. The screen is optional throughout.
void NetworkClient::ANS_FRIEND_SELECT_RANK_LIST() {
    PacketReader* r = READER();
    FriendRankPage page;
    try {
        page = ReadFriendRankPage(*r);
    } catch (...) {
        if (!PacketReader::IsMalformedPacket(std::current_exception())) throw;
        DropBrokenFriendAnswer("A_FRIEND_SELECT_RANK_LIST");
        return;
    }
    if (page.result != 0) {
        ShowPopup(WithCode(Text(1101388), page.result), POPUP_CASE::ePC_FRIEND_ERROR_);
        return;
    }
    FriendManager* friends = Friends();
    FriendScreenOutlet* screen = Screen();
    // Done on the first page of a pass only, as a later page would otherwise take back the rows
    // its predecessors have just added.
    if (screen && page.startRow == 0) screen->AllBackFriendList();
    for (const FriendRankEntry& entry : page.entries) {
        if (!friends) continue;
        // Marks the friend as still present, whether it is new or known. CheckDeleteFriend relies
        // on these marks after the last page, so a row must be marked before any path leaves the
        // loop body.
        if (screen) screen->AddCheckDeleteFriend(entry.idx);
        // A known friend is updated in place, which keeps its name, type and team index; the
        // ranking row does not carry those.
        if (CFriendInfo* held = friends->Find(entry.idx)) {
            held->nRanking = entry.rank;
            held->btOnlineState = entry.online;
            held->nBall = entry.balls;
            held->m_nLeageLevel = LeagueGrade(entry.balls);
            if (screen) screen->AddFriendUI(*held);
            continue;
        }
        CFriendInfo info;
        info.nRanking = entry.rank;
        info.nFriend_idx = entry.idx;
        info.btOnlineState = entry.online;
        info.nBall = entry.balls;
        info.m_nLeageLevel = LeagueGrade(entry.balls);
        // Details may have come with an earlier page than the rank row and were then parked with
        // AddTempFriend. If none are held, the friend is added without a name and may get it from
        // the detail loop below.
        if (const std::optional<CFriendAddInfo> details = friends->GetTempFriend(entry.idx)) {
            info.nFriendNo = details->nFriendNo;
            info.btFirend_type = details->btFirend_type;
            info.szTeamName = details->szTeamName;
            info.nTeamIndex = details->nTeamIndex;
        }
        friends->AddFriend(info);
        if (screen) screen->AddFriendUI(info);
    }
    // Runs after the rank rows on purpose: a friend added a moment ago is found here and completed
    // in the same page. Details for a friend still unknown are parked for a rank row on a later
    // page.
    for (const CFriendAddInfo& add : page.details) {
        if (!friends) continue;
        friends->LastFriendNo(add.nFriendNo);
        CFriendInfo* held = friends->Find(add.nFriend_idx);
        if (!held) {
            friends->AddTempFriend(add);
            continue;
        }
        held->nFriendNo = add.nFriendNo;
        held->btFirend_type = add.btFirend_type;
        held->szTeamName = add.szTeamName;
        held->nTeamIndex = add.nTeamIndex;
        // ReSetData refreshes an existing row; when it returns false there is none for this friend
        // and one is added.
        if (screen && !screen->ReSetData(*held)) screen->AddFriendUI(*held);
    }
    const auto count = static_cast<int32_t>(page.entries.size());
    if (NextFriendPage(m_FriendPaging.rank, "A_FRIEND_SELECT_RANK_LIST", page.startRow,
                       count == page.pageSize && page.pageSize == kFriendRankListPageSize)) {
        REQ_FRIEND_SELECT_RANK_LIST(page.startRow + kFriendRankListPageSize);
        return;
    }
    if (!friends) return;
    if (screen) screen->RecvDataEnd();
    // The deletion check must wait for the last page, since friends on pages not yet received
    // carry no mark. It goes through the screen when there is one, otherwise straight to the
    // manager.
    if (screen)
        screen->CheckDeleteFriend();
    else
        friends->CheckDeleteFriend();
    friends->GetLastFriendNo();
    friends->SaveDB_FriendInfo();
    // When this returns true the lock is left in place, and ANS_FRIEND_GIVE_POINT releases it on
    // success and on failure. Otherwise no such answer is awaited and the screen is unlocked now.
    if (!friends->RequreFriendGivePoint()) UnlockScreen();
}

// Passes the newest friend and message numbers on to the manager. An answer with a nonzero result
// is ignored and leaves the lobby's mark as it is.
void NetworkClient::ANS_FRIEND_NEW_STATUS() {
    PacketReader* r = READER();
    if (r->ReadByte() != 0) return;
    const int32_t friendNo = r->ReadInt32();
    const int32_t messageNo = r->ReadInt32();
    if (FriendManager* friends = Friends()) friends->ANS_FRIEND_NEW_STATUS(friendNo, messageNo);
}

// ---------------------------------------------------------------- deleting and adding friends

void NetworkClient::FriendGone(int32_t idx) {
    FriendManager* friends = Friends();
    if (!friends) return;
    // The name and number are used before DeleteFriend at the end, because info points into the
    // manager's data and must not be touched after the removal.
    if (const CFriendInfo* info = friends->Find(idx)) {
        ShowFriendNotice(kNoticeDelete, idx, info->szTeamName, -1);
        friends->CheckDeleteFriend_For_LastFriendNo(info->nFriendNo);
    }
    if (FriendScreenOutlet* screen = friends->FriendScreen()) screen->DeleteList(idx);
    friends->DeleteFriend(idx);
}

void NetworkClient::ANS_FRIEND_DELETE() {
    PacketReader* r = READER();
    // The index stands before the result in this answer, unlike in most of the others, so the two
    // reads must keep this order.
    const int32_t idx = r->ReadInt32();
    const uint8_t result = r->ReadByte();
    if (result != 0) {
        std::string text;
        // The outcome is shown with its number, and if the formatting fails the plain text stands
        // alone.
        if (!TryFormat(text, "{0} . No.{1}", Text(1101386), static_cast<int32_t>(result))) text = Text(1101386);
        ShowPopup(text, POPUP_CASE::ePC_FRIEND_ERROR_);
    } else {
        FriendGone(idx);
    }
    // The menu is closed after a refusal as well, as it belongs to the friend the player tried to
    // delete.
    if (FriendManager* friends = Friends()) friends->OnHideMenuPopup();
}

void NetworkClient::NOTIFY_FRIEND_DELETE() {
    const int32_t idx = READER()->ReadInt32();
    FriendGone(idx);
    FriendManager* friends = Friends();
    // The other side's deletion may come at any time, so the menu is closed only when it is open
    // for this very friend; a menu opened on another one stays.
    if (friends && IsCurrentUI(TPUI_GROUP::eTG_FRIEND) && friends->IsShowMenuPopup(idx)) friends->OnHideMenuPopup();
}

// Adds a new friend the server announces. The profile is stored in any case, but the friend is
// added only if the team has a name and is not in the list yet, so a repeated notice changes
// nothing and shows no second banner.
void NetworkClient::NOTIFY_FRIEND_INFO() {
    PacketReader* r = READER();
    if (r->ReadByte() != 0) return;
    r->ReadInt32();
    const int32_t noticeUser = r->ReadInt32();
    const int32_t mailUID = r->ReadInt32();
    const std::string userID = r->ReadString();
    const std::string profileText = r->ReadString();
    // The entry comes without game counts here, hence false. The profile texts stand before the
    // entry in the packet and are joined to it afterwards.
    CFriendInfo info = ReadFriendEntry(*r, false);
    UserProfileData profile;
    profile.m_nUserIndex = info.nFriend_idx;
    profile.m_szUserID = userID;
    profile.m_szProfile = profileText;
    info.ProfileData = profile;
    if (UserProfileManager* profiles = TINFO::profile()) profiles->UpdateDB(profile);
    FriendManager* friends = Friends();
    if (!friends || info.szTeamName.empty() || friends->IsFriendByTeam(info.nTeamIndex)) return;
    friends->AddFriend(info);
    friends->LastFriendNo(info.nFriendNo);
    if (FriendScreenOutlet* screen = friends->FriendScreen()) {
        screen->AddFriendUI(info);
        screen->SetSortList();
        // A mail UID of 0 or more names the request mail this friendship settles, and the mail is
        // taken off the screen. A negative one means there is none.
        if (mailUID >= 0) screen->DeleteMail(mailUID);
    }
    friends->SaveDB_FriendInfo();
    friends->ChangeFriendStatus(info.nFriendNo);
    ShowFriendNotice(kNoticeAddFriend, noticeUser, info.szTeamName, -1);
}

// ---------------------------------------------------------------- friend requests

void NetworkClient::ANS_FRIEND_REQUEST() {
    PacketReader* r = READER();
    r->ReadByte();
    r->ReadInt32();
    r->ReadInt32();
}

// Marks a team as invited, in the manager first and then on the open screen. Both invitation
// answers, by team key and by name, end up here.
void NetworkClient::ANS_FRIEND_MAIL_ADD(int32_t TeamDBKey) {
    FriendManager* friends = Friends();
    if (!friends) return;
    friends->SendMail(TeamDBKey);
    if (FriendScreenOutlet* screen = friends->FriendScreen()) screen->ANS_FRIEND_MAIL_ADD(TeamDBKey);
}

void NetworkClient::ANS_FRIEND_MAIL_ADD() {
    PacketReader* r = READER();
    const int32_t teamKey = r->ReadInt32();
    const uint8_t result = r->ReadByte();
    // Only an invitation the server took (or had already) marks the opponent as invited.
    if (result <= 2) {
        ANS_FRIEND_MAIL_ADD(teamKey);
        return;
    }
    // Two refusals have their own notice: 20 is shown with text 176, 10 with text 174 and the
    // friend limit of 50. Other codes open a pop-up that names the number.
    if (result == 20)
        ShowNotice(Text(176));
    else if (result == 10)
        ShowNotice(Formatted(Text(174), kFriendLimit));
    else
        ShowPopup(Formatted(Text(558313), static_cast<int32_t>(result)), POPUP_CASE::ePC_FRIEND_CNT);
}

void NetworkClient::ANS_FRIEND_MAIL_ADD_BY_ID() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    const int32_t teamKey = r->ReadInt32();
    const std::string name = r->ReadString();
    // The key comes from the server, as the request held a name only. A key of 0 or below gives no
    // team to mark.
    if (teamKey > 0) ANS_FRIEND_MAIL_ADD(teamKey);
    switch (result) {
        case 0: ShowNotice(Formatted(Text(558306), name)); return;
        case 1: ShowNotice(Formatted(Text(558307), name)); return;
        case 2:
        case 3: ShowPopup(Formatted(Text(558308), name), POPUP_CASE::ePC_FRIEND_CNT); return;
        case 4: ShowNotice(Formatted(Text(558309), name)); return;
        case 10: ShowNotice(Formatted(Text(174), kFriendLimit)); return;
        case 20: ShowNotice(Text(176)); return;
        default: ShowPopup(Formatted(Text(558313), static_cast<int32_t>(result)), POPUP_CASE::ePC_FRIEND_CNT); return;
    }
}

void NetworkClient::ANS_FRIEND_REQUEST_RESPONSE() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    r->ReadInt32();
    const int32_t mailUID = r->ReadInt32();
    // The request mail is removed whatever the result, since it has been answered; a negative UID
    // means the answer was not tied to a mail.
    if (mailUID >= 0) {
        if (FriendManager* friends = Friends()) friends->DeleteMail(mailUID);
    }
    // Results 0 and 1 need no message. Above them the codes read as in ANS_FRIEND_MAIL_ADD, except
    // that code 10 names the request limit of 10, not the friend limit.
    if (result <= 1) return;
    if (result == 20)
        ShowNotice(Text(176));
    else if (result == 10)
        ShowNotice(Formatted(Text(174), kRequestLimit));
    else
        ShowPopup(Formatted(Text(558313), static_cast<int32_t>(result)), POPUP_CASE::ePC_FRIEND_CNT);
}

// A friend request that arrives as a mail. The mail is read to its end before the manager is
// touched, then it is put on top of the message tab if that exists, counted as the latest message,
// saved and announced with the invitation banner.
void NetworkClient::ANS_FRIEND_REQUEST_FOR_MESSAGE() {
    PacketReader* r = READER();
    if (r->ReadByte() != 0) return;
    r->ReadInt32();
    r->ReadInt32();
    const int32_t userIndex = r->ReadInt32();
    const std::string name = r->ReadString();
    const FRIEND_MAILCONTENTS mail = ReadMailEntry(*r);
    FriendManager* friends = Friends();
    if (!friends) return;
    if (FriendMessageOutlet* messages = friends->GetMessageList()) messages->AddMail(mail, true);
    friends->LastMessageNo(mail.nMailUID);
    friends->SaveDB_FriendInfo();
    friends->ChangeMessageStatus(mail.nMailUID);
    ShowFriendNotice(kNoticeInvite, userIndex, name, mail.nMailUID);
}

// Shows the invitation pop-up for a user the server names. The first two numbers are read to reach
// the user index and are not used.
void NetworkClient::REQ_FRIEND_REQUEST_FOR_SERVER() {
    PacketReader* r = READER();
    r->ReadInt32();
    r->ReadInt32();
    const int32_t userIndex = r->ReadInt32();
    const std::string name = r->ReadString();
    FriendManager* friends = Friends();
    if (!friends) return;
    if (FriendRequestPopupOutlet* popup = friends->FRIEND_BATTLE_REQUEST_POPUP())
        popup->Show(FriendRequestPopupOutlet::kTypeInvite, userIndex, name);
}

// ---------------------------------------------------------------- mail

void NetworkClient::ANS_FRIEND_SELECT_MAIL_LIST() {
    FriendManager* friends = Friends();
    FriendMessageOutlet* messages = Messages();
    if (!friends || !messages) return;  // read only while the message tab exists
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    if (result != 0) {
        UnlockScreen();
        ShowPopup(Formatted(Text(1101389), static_cast<int32_t>(result)), POPUP_CASE::ePC_MAIL_LIST_ERROR);
        return;
    }
    // The whole page is read before anything is kept: a cut or malformed page changes neither the
    // tab nor the manager, and the screen is unlocked before the packet is dropped.
    int32_t startMailUID = 0, startRow = 0;
    uint8_t pageSize = 0, count = 0;
    std::vector<FRIEND_MAILCONTENTS> page;
    try {
        startMailUID = r->ReadInt32();
        startRow = r->ReadInt32();
        pageSize = r->ReadByte();
        r->ReadInt32();
        count = r->ReadByte();
        for (uint8_t i = 0; i < count; ++i) page.push_back(ReadMailEntry(*r));
    } catch (...) {
        UnlockScreen();
        // The exception goes on to the caller after the unlock; swallowing it here would let the
        // code below work with a half-read page.
        throw;
    }
    for (FRIEND_MAILCONTENTS& mail : page) {
        // Counted before the two tests that may skip the mail, so mail that is not shown still
        // raises the last message number.
        friends->LastMessageNo(mail.nMailUID);
        const CFriendInfo* sender = friends->Find(mail.nSenderIndex);
        // Kinds 1 and 2 are kept only while their sender is a friend. The other kinds stay without
        // a known sender.
        if ((mail.btMailType == 1 || mail.btMailType == 2) && !sender) continue;
        FormMailTitle(mail, sender);
        if (messages->FindByMailUID(mail.nMailUID)) continue;
        messages->AddMail(mail, false);
    }
    if (NextFriendPage(m_FriendPaging.mail, "A_FRIEND_SELECT_MAIL_LIST", startRow,
                       count == pageSize && pageSize == kFriendMailPageSize)) {
        // The start UID from the answer is sent back unchanged, so the pass keeps its starting
        // point while the row moves on by one page.
        REQ_FRIEND_SELECT_MAIL_LIST(startMailUID, startRow + kFriendMailPageSize);
        return;
    }
    messages->RecvDataEnd();
    UnlockScreen();
    friends->ChangeMessageStatus(friends->LastMessageNo());
    if (FriendScreenOutlet* screen = friends->FriendScreen()) screen->RecvMailComplte();
    friends->SaveDB_FriendInfo();
}

// The answer to a message this player sent. On a refusal the rest of the body is left unread and
// the daily limit is shown. On success the mail in the answer is kept like a received one.
void NetworkClient::ANS_FRIEND_MESSAGE() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    const int32_t userIndex = r->ReadInt32();
    r->ReadByte();
    if (result != 0) {
        ShowNotice(Formatted(Text(175), kDailyMailLimit));
        return;
    }
    FRIEND_MAILCONTENTS mail = ReadMailEntry(*r);
    FriendManager* friends = Friends();
    if (!friends) return;
    // Counted on success only, so a refused message does not use up one of the day's mails.
    friends->AddSendMailCount();
    // The title is formed before the mail is added, so the row in the tab and the banner below
    // show the same text.
    FormMailTitle(mail, friends->Find(mail.nSenderIndex));
    AddMailOnTop(mail);
    friends->ChangeMessageStatus(mail.nMailUID);
    // Mail of kind 2 is added without a banner.
    if (mail.btMailType != 2) ShowFriendNotice(kNoticeMail, userIndex, mail.szTitle, mail.nMailUID);
    friends->LastMessageNo(mail.nMailUID);
    friends->SaveDB_FriendInfo();
}

// Mail another player sent. Its title is formed with text 171 for every kind, unlike in the other
// two mail handlers, and stays as received if the sender is not a friend.
void NetworkClient::NOTIFY_FRIEND_MESSAGE() {
    FRIEND_MAILCONTENTS mail = ReadMailEntry(*READER());
    FriendManager* friends = Friends();
    if (!friends) return;
    if (const CFriendInfo* sender = friends->Find(mail.nSenderIndex))
        mail.szTitle = Formatted(Text(171), sender->szTeamName, mail.szTitle);
    AddMailOnTop(mail);
    friends->ChangeMessageStatus(mail.nMailUID);
    ShowFriendNotice(kNoticeMail, mail.nSenderIndex, mail.szTitle, mail.nMailUID);
    friends->LastMessageNo(mail.nMailUID);
    friends->SaveDB_FriendInfo();
}

void NetworkClient::ANS_FRIEND_MAIL_DEL() {
    PacketReader* r = READER();
    const int32_t mailUID = r->ReadInt32();
    const uint8_t result = r->ReadByte();
    // Released before the result is looked at, because REQ_FRIEND_MAIL_DEL counts on this answer
    // for the unlock whether or not the mail was deleted.
    UnlockScreen();
    if (result != 0) return;
    if (FriendMessageOutlet* messages = Messages()) {
        // The tab is told about the deletion while the mail is still in its list; the removal
        // follows.
        messages->OnDeleteMail(mailUID);
        messages->DeleteMail(mailUID);
    }
}

// ---------------------------------------------------------------- friendship points

void NetworkClient::ANS_FRIEND_GIVE_POINT() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    if (result != 0) {
        UnlockScreen();
        return;
    }
    const int32_t userIndex = r->ReadInt32();
    const int32_t points = r->ReadInt32();
    UnlockScreen();
    // A user index of 0 or less ends the handling without a banner and leaves the account's points
    // unchanged.
    if (userIndex <= 0) return;
    ShowFriendNotice(kNoticeGiveGold, userIndex, "", -1);
    if (TAccountManager* account = TINFO::ACCOUNT())
        account->ACCOUNT_INFO().m_Point = static_cast<uint32_t>(points < 0 ? 0 : points);
}

// ---------------------------------------------------------------- friend battles

void NetworkClient::REQ_FRIEND_BATTLE_REQUEST_BY_SERVER() {
    PacketReader* r = READER();
    const int32_t inviter = r->ReadInt32();
    const std::string name = r->ReadString();
    FriendManager* friends = Friends();
    if (!friends || !friends->IsFriendByUserIndex(inviter)) {
        // An invitation from someone who is not a friend is answered at once with response 2, and
        // the player sees nothing of it.
        REQ_FRIEND_BATTLE_RESPONSE(2, inviter);
        return;
    }
    // The inviter is stored before anything is shown, so a reply from the pop-up or the banner
    // finds whom it is for.
    friends->m_BattleReqestData.m_nTargetIndex = inviter;
    friends->m_BattleReqestData.m_strTargetName = name;
    FriendRequestBannerOutlet* banner = friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP();
    FriendRequestPopupOutlet* popup = friends->FRIEND_BATTLE_REQUEST_POPUP();
    if (IsCurrentUI(TPUI_GROUP::eTG_FRIEND)) {
        if (banner) banner->SetTimer(FriendRequestBannerOutlet::kTimerBattleRequestPopup);
        if (popup) popup->Show(FriendRequestPopupOutlet::kTypeBattle, inviter, name);
        return;
    }
    if (banner) {
        banner->Show(FriendRequestBannerOutlet::kTypeBattle, inviter, name);
        banner->SetTimer(FriendRequestBannerOutlet::kTimerBattleNoticeShow);
    }
    // The popup is loaded and filled now, so that a tap on the banner finds it ready.
    if (popup) {
        popup->Show(FriendRequestPopupOutlet::kTypeBattle, inviter, name);
        popup->Hide();
    }
}

// The server's first word on an invitation this player sent. Success changes nothing, as the
// friend has yet to reply and ANS_FRIEND_BATTLE_RESPONSE brings that reply. Other results take the
// waiting state down again.
void NetworkClient::ANS_FRIEND_BATTLE_REQUEST() {
    PacketReader* r = READER();
    const int32_t target = r->ReadInt32();
    std::string name = r->ReadString();
    const uint8_t result = r->ReadByte();
    FriendManager* friends = Friends();
    if (!friends) return;
    // The name may come empty; the friend list then supplies it for the messages. If the friend is
    // unknown too, the text is formed with an empty name.
    if (name.empty()) {
        if (const CFriendInfo* info = friends->Find(target)) name = info->szTeamName;
    }
    // The shared way out for the known refusals: unlock, explain, forget the request and close the
    // waiting pop-up. bOffline also marks the friend as offline, for results that say it cannot be
    // reached at present.
    const auto fail = [&](uint32_t textID, bool bOffline) {
        friends->SetUILock(false);
        ShowPopup(Formatted(Text(textID), name), POPUP_CASE::ePC_ANS_FRIEND_BATTLE_REQUEST);
        friends->FriendBattleRequestClear();
        friends->OnHideBattleReadyPopup();
        if (bOffline) friends->SetOfflineFriend(target);
    };
    switch (static_cast<enumFriendBATTLEAns>(result)) {
        case enumFriendBATTLEAns::E_SUCCESS: return;
        case enumFriendBATTLEAns::E_NOT_FIND_SERVER:
        case enumFriendBATTLEAns::E_NOT_FIND_TARGET: fail(1101401, true); return;
        case enumFriendBATTLEAns::E_TARGET_IS_BATTLE_SERVER: fail(1101402, true); return;
        case enumFriendBATTLEAns::E_ALEARY_OTHER_BATTLE_REQUEST: fail(1101403, false); return;
        case enumFriendBATTLEAns::E_SAME_EACH_OTHER_REQUEST:
        // Both sides have invited each other, or the same request is already there. This is not
        // shown as an error: the waiting pop-up closes and the manager checks the stored request
        // again.
        case enumFriendBATTLEAns::E_SAME_REQUEST:
            friends->CloseBattleRequestPopup();
            friends->OnHideBattleReadyPopup();
            friends->CheckBattleRequestPopup();
            return;
        default:
            friends->SetUILock(false);
            friends->OnHideBattleReadyPopup();
            // An unexpected result is shown with its enum name, so that a report from a player
            // tells which one it was.
            ShowPopup(Formatted(Text(1101404), name, Enum<enumFriendBATTLEAns>::ToString(static_cast<enumFriendBATTLEAns>(result))),
                      POPUP_CASE::ePC_ANS_FRIEND_BATTLE_REQUEST);
            friends->FriendBattleRequestClear();
            return;
    }
}

void NetworkClient::FailFriendBattle(const std::string& text) {
    // The friend screen is brought back first, so the pop-up that explains the failure opens over
    // it.
    if (!IsCurrentUI(TPUI_GROUP::eTG_FRIEND) && m_UI) m_UI->ShowFriendScreen();
    ShowPopup(text, POPUP_CASE::ePC_ANS_FRIEND_BATTLE_REQUEST);
    if (FriendManager* friends = Friends()) friends->FriendBattleRequestClear();
}

// The friend's reply, and on acceptance the hop to the battle server. The address is checked while
// the game channel is still up; only then does the client disconnect, store the battle, set the
// new target and connect. Every other outcome ends in FailFriendBattle.
void NetworkClient::ANS_FRIEND_BATTLE_RESPONSE() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    const int32_t userIndex = r->ReadInt32();
    const int32_t friendIndex = r->ReadInt32();
    const uint8_t response = r->ReadByte();
    FriendManager* friends = Friends();
    if (friends) {
        // The last battle's indexes are cleared for every outcome, so a refused battle leaves no
        // stale opponent for the game-end packets to report.
        friends->m_BattleData.m_nUserIndex = 0;
        friends->m_BattleData.m_nTargetIndex = 0;
        friends->OnHideBattleReadyPopup();
    }
    // Both must be 0: result is the server's verdict and response the friend's reply. The address
    // fields are read in this case only, so they must not be read on the failure path.
    if (result == 0 && response == 0) {
        // The whole hop is read and checked before the game channel is left.
        const std::string address = r->ReadString();
        const int32_t port = r->ReadInt32();
        const int32_t battleID = r->ReadInt32();
        // Three tests guard the hop: the form of the address, a port from 1 to 65535, and the
        // settings' list of battle hosts. If one fails the game channel is still connected, and
        // the player simply gets the failure message.
        if (!IsHopHost(address) || port < 1 || port > 65535 || !ServerSettings::IsBattleHopHost(address)) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "A_FRIEND_BATTLE_RESPONSE: the battle server's address \"" +
                                                           address + "\" or port " + std::to_string(port) +
                                                           " is not valid or not among the battle hop hosts of the"
                                                           " settings; the friend battle does not start");
            FailFriendBattle(Text(165));
            return;
        }
        ForceDisConnect();
        if (m_Host) m_Host->StopAllSound();
        if (m_UI) m_UI->AllHideUIGroupForReLogin();
        if (friends) {
            // These values outlive the hop: the friend game-end packets read the target index from
            // here, and the mode flag stays set until one of those reports clears it.
            friends->m_BattleData.m_nUserIndex = userIndex;
            friends->m_BattleData.m_nTargetIndex = friendIndex;
            friends->m_BattleData.m_nFriendBattleID = battleID;
            friends->FriendBattleRequestClear();
            friends->m_bFriendBattleMode = true;
        }
        // Port, address and server type must be in place before Connect, as they are how it is
        // told where to go.
        m_ServerPort = port;
        m_ServerIP = address;
        m_eServerType = ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL;
        ReSetSendPingTime();
        Connect(true);
        if (friends && friends->FriendScreen()) {
            if (m_UI) m_UI->DestroyUIGroup(TPUI_GROUP::eTG_FRIEND);
            // The manager's references to the friend screen are cleared once the group is
            // destroyed; left as they were, later packets would reach for a screen that is gone.
            friends->ClearUI();
        }
        return;
    }
    std::string text;
    // The server accepted the answer but the friend did not, so the friend's response code is
    // shown. A nonzero result is the server's own failure, and codes 2 and 3 also mark the friend
    // as offline.
    if (result == 0)
        text = WithCode(Text(164), response);
    else if (result == 1)
        text = Text(164);
    else if (result == 2 || result == 3)
        text = Text(165);
    else
        text = Formatted("{0} : No.{1}", Text(165), static_cast<int32_t>(result));
    if ((result == 2 || result == 3) && friends) friends->SetOfflineFriend(friendIndex);
    FailFriendBattle(text);
}

void NetworkClient::NOTIFY_FRIEND_BATTLE_CANCEL() {
    PacketReader* r = READER();
    const uint8_t flag = r->ReadByte();
    r->ReadInt32();
    const int32_t friendIndex = r->ReadInt32();
    FriendManager* friends = Friends();
    if (!friends) return;
    // The cancel message appears only if the invitation is still on display. The stored request is
    // dropped either way, so a late tap cannot answer an invitation that was withdrawn.
    if (friends->IsShow_BattleRequestPopup() || friends->IsShow_RequestNoticePopup()) {
        friends->NOTIFY_FRIEND_BATTLE_CANCEL();
        ShowPopup(Text(166), POPUP_CASE::ePC_ANS_FRIEND_BATTLE_REQUEST);
    }
    friends->FriendBattleRequestClear();
    if (flag == 1) friends->SetOfflineFriend(friendIndex);
}

// ---------------------------------------------------------------- dispatch

bool NetworkClient::DispatchFriend(uint16_t usPacketType) {
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_FRIEND_SELECT_LIST: ANS_FRIEND_SELECT_LIST(); return true;
        case PACKET_TYPE::A_FRIEND_SELECT_PROFILE_LIST: ANS_FRIEND_SELECT_PROFILE_LIST(); return true;
        case PACKET_TYPE::A_FRIEND_NEW_STATUS: ANS_FRIEND_NEW_STATUS(); return true;
        case PACKET_TYPE::A_FRIEND_DELETE: ANS_FRIEND_DELETE(); return true;
        case PACKET_TYPE::N_FRIEND_DELETE: NOTIFY_FRIEND_DELETE(); return true;
        case PACKET_TYPE::N_FRIEND_INFO: NOTIFY_FRIEND_INFO(); return true;
        case PACKET_TYPE::A_FRIEND_REQUEST_RESPONSE: ANS_FRIEND_REQUEST_RESPONSE(); return true;
        case PACKET_TYPE::A_FRIEND_REQUEST_FOR_MESSAGE: ANS_FRIEND_REQUEST_FOR_MESSAGE(); return true;
        case PACKET_TYPE::N_FRIEND_MESSAGE: NOTIFY_FRIEND_MESSAGE(); return true;
        // A request type that also arrives from the server: there it is the friend's invitation
        // passed on, not an answer to one of ours.
        case PACKET_TYPE::R_FRIEND_BATTLE_REQUEST: REQ_FRIEND_BATTLE_REQUEST_BY_SERVER(); return true;
        case PACKET_TYPE::A_FRIEND_BATTLE_REQUEST: ANS_FRIEND_BATTLE_REQUEST(); return true;
        case PACKET_TYPE::A_FRIEND_BATTLE_RESPONSE: ANS_FRIEND_BATTLE_RESPONSE(); return true;
        case PACKET_TYPE::N_FRIEND_BATTLE_CANCEL: NOTIFY_FRIEND_BATTLE_CANCEL(); return true;
        default: break;
    }
    // Outside the friend screen the packets below are reported as not taken and their bodies stay
    // unread, so no handler of this group runs without its screen being current.
    if (!IsCurrentUI(TPUI_GROUP::eTG_FRIEND)) return false;
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_FRIEND_SELECT_RANK_LIST: ANS_FRIEND_SELECT_RANK_LIST(); return true;
        case PACKET_TYPE::A_FRIEND_REQUEST: ANS_FRIEND_REQUEST(); return true;
        case PACKET_TYPE::A_FRIEND_MAIL_ADD: ANS_FRIEND_MAIL_ADD(); return true;
        case PACKET_TYPE::A_FRIEND_MAIL_ADD_BY_ID: ANS_FRIEND_MAIL_ADD_BY_ID(); return true;
        case PACKET_TYPE::A_FRIEND_SELECT_MAIL_LIST: ANS_FRIEND_SELECT_MAIL_LIST(); return true;
        case PACKET_TYPE::A_FRIEND_MESSAGE: ANS_FRIEND_MESSAGE(); return true;
        case PACKET_TYPE::A_FRIEND_MAIL_DEL: ANS_FRIEND_MAIL_DEL(); return true;
        case PACKET_TYPE::A_FRIEND_GIVE_POINT: ANS_FRIEND_GIVE_POINT(); return true;
        default: return false;
    }
}

}  // namespace ballpark
