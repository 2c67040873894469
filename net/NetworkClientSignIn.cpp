// Sign-in: token authentication of the publisher member, the game-server login with the account
// stored on the device, a new account and its team, the team's base information and the linking
// requests. The road is answer-driven: each answer sends the next request.
#include <stdexcept>
#include <string>

#include "engine/io/Application.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "data/FriendManager.h"
#include "foundation/DBManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "foundation/WatchException.h"
#include "net/CostumePacket.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/PublisherMember.h"
#include "net/ServerSettings.h"
#include "net/SingularMgr.h"
#include "net/TAccountManager.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

namespace {

// Handlers use the returned reference without a null check of their own: a missing manager ends
// the call with a logic_error. NetworkClient::LoadAccount goes to TINFO::ACCOUNT() directly,
// because there a missing manager is an ordinary false.
TAccountManager& Account() {
    TAccountManager* account = TINFO::ACCOUNT();
    if (!account) throw std::logic_error("sign-in: no account manager");
    return *account;
}

DBManager& Database() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) throw std::logic_error("sign-in: no database manager");
    return *db;
}

// The platform byte of the login: 1 on iOS, else 0; this client never runs on iOS.
constexpr uint8_t kPlatform = 0;

// Four strings in wire order, with no count or flag in front. Both the unique-key request and the
// guest-to-member request use this block, so a change here changes both packets.
void WriteMember(PacketWriter& w, const PublisherMember& member) {
    w.WriteUnicode(member.m_MemberID);
    w.WriteUnicode(member.m_UserID);
    w.WriteUnicode(member.m_ProfileName);
    w.WriteUnicode(member.m_ProfileURL);
}

// An answer is read whole before anything changes: a body cut short raises one PacketReadError
// naming the packet, and the record, the databases and the screens keep what they had.
template <class Fn>
auto ReadWhole(const char* packet, Fn&& read) -> decltype(read()) {
    // Works for readers that return an answer struct and for those that return nothing and fill
    // captured locals. In both cases the callback may write only to locals: when a read throws,
    // those locals vanish with the handler's stack frame, so a half-read answer reaches nobody.
    try {
        return read();
    } catch (const std::exception& e) {
        // Only errors that PacketReader recognises as a malformed body are renamed. The bare throw
        // passes anything else on with its own type, so a fault unrelated to the packet's length
        // or form is not reported as a bad packet.
        if (!PacketReader::IsMalformedPacket(std::current_exception())) throw;
        throw PacketReadError(std::string(packet) + ": " + e.what());
    }
}

// The resource block of the login answers.
struct Resources {
    uint32_t m_Point = 0;
    uint32_t m_Cash = 0;
    uint32_t m_Ball = 0;
    uint32_t m_PlayTicket = 0;
    float m_PlayTicketRechargeSec = 0.0f;
    uint16_t m_ItemInvenCnt = 0;
    uint8_t m_MissionSlotCnt = 0;
    uint8_t m_MarketReview = 0;

    // Every read moves the reader forward, so the order of these lines is the layout of the block.
    // LoginAnswer::Read goes on reading right behind it; a field added, dropped or swapped here
    // shifts everything after it, starting with the team's key or index.
    static Resources Read(PacketReader& r) {
        Resources res;
        // The signed read keeps the bit pattern once cast: -1 on the wire becomes 4294967295, not
        // an error. No range check follows, so the record takes whatever number the server sent.
        res.m_Point = static_cast<uint32_t>(r.ReadInt32());
        res.m_Cash = static_cast<uint32_t>(r.ReadInt32());
        res.m_Ball = static_cast<uint32_t>(r.ReadInt32());
        res.m_PlayTicket = r.ReadUInt32();
        // Arrives as whole seconds and is kept as float. Values up to 16777216 convert exactly;
        // larger ones may be rounded.
        res.m_PlayTicketRechargeSec = static_cast<float>(r.ReadUInt32());
        res.m_ItemInvenCnt = r.ReadUInt16();
        res.m_MissionSlotCnt = r.ReadByte();
        res.m_MarketReview = r.ReadByte();
        return res;
    }
    // Overwrites all eight resource fields at once. The login handler calls it after the stored
    // row was loaded into the same record, so the server's figures win over those from the device.
    void ApplyTo(SD_GAME_ACCOUNT_INFO& info) const {
        info.m_Point = m_Point;
        info.m_Cash = m_Cash;
        info.m_Ball = m_Ball;
        info.m_PlayTicket = m_PlayTicket;
        info.m_PlayTicketRechargeSec = m_PlayTicketRechargeSec;
        info.m_ItemInvenCnt = m_ItemInvenCnt;
        info.m_MissionSlotCnt = m_MissionSlotCnt;
        info.m_MarketReview = m_MarketReview;
    }
};

// A_TOKEN_AUTH: whether the server's account replaces the stored one, the result, and that account.
struct TokenAnswer {
    uint8_t m_ServerAccount = 0;
    int32_t m_Result = 0;
    uint8_t m_AccountType = 0;
    std::string m_AccountName;
    Guid m_UniqueKey;

    // There is no early return on the result: type, name and key are read even when authentication
    // failed, so they must be present in each answer. A refused answer that stopped after the
    // result would raise a read error instead of the popup with the number.
    static TokenAnswer Read(PacketReader& r) {
        TokenAnswer a;
        a.m_ServerAccount = r.ReadByte();
        a.m_Result = r.ReadInt32();
        a.m_AccountType = r.ReadByte();
        a.m_AccountName = r.ReadString();
        a.m_UniqueKey = r.ReadGuid();
        return a;
    }
};

// A_GAMEACCOUNT_LOGIN_THIRD_PARTY: result 0 carries the user index, the resources and the team's
// key, name and account state; result 3 the user index, the resources and the team's index and
// name; any other result nothing more.
struct LoginAnswer {
    uint8_t m_Result = 0;
    uint32_t m_UserIndex = 0;
    Resources m_Resources;
    uint32_t m_TeamDBKey = 0;
    uint32_t m_TeamIndex = 0;
    std::string m_TeamName;
    uint16_t m_NewMailCount = 0;
    uint32_t m_Flags = 0;
    int32_t m_AttendanceCount = 0;
    uint8_t m_TutorialStep = 0;
    bool m_bChangeDevice = false;
    uint16_t m_MarketReviewRemainGames = 0;
    uint8_t m_AdsViewCount = 0;
    uint8_t m_PracticsCount = 0;

    static LoginAnswer Read(PacketReader& r) {
        LoginAnswer a;
        a.m_Result = r.ReadByte();
        // For other results the body ends here, and reading on would turn a plain refusal into a
        // malformed packet. The remaining fields keep their zero defaults, and the handler does
        // not use them for those results.
        if (a.m_Result != 0 && a.m_Result != 3) return a;
        a.m_UserIndex = static_cast<uint32_t>(r.ReadInt32());
        a.m_Resources = Resources::Read(r);
        // The two layouts part after the resources. Result 3 fills m_TeamIndex and leaves
        // m_TeamDBKey at 0; result 0 does the reverse. A handler must therefore copy only the one
        // that belongs to its result, or it would put a zero into the record.
        if (a.m_Result == 3) {
            a.m_TeamIndex = static_cast<uint32_t>(r.ReadInt32());
            a.m_TeamName = r.ReadString();
            return a;
        }
        a.m_TeamDBKey = static_cast<uint32_t>(r.ReadInt32());
        a.m_TeamName = r.ReadString();
        a.m_NewMailCount = r.ReadUInt16();
        a.m_Flags = r.ReadUInt32();
        a.m_AttendanceCount = r.ReadInt32();
        a.m_TutorialStep = r.ReadByte();
        a.m_bChangeDevice = r.ReadByte() == 1;
        a.m_MarketReviewRemainGames = r.ReadUInt16();
        a.m_AdsViewCount = r.ReadByte();
        a.m_PracticsCount = r.ReadByte();
        return a;
    }
};

// A_GAMEACCOUNT_CREATE_THIRD_PARTY: result 0 carries the new account and its first resources.
struct CreateAnswer {
    uint8_t m_Result = 0;
    std::string m_AccountName;
    Guid m_UniqueKey;
    uint32_t m_UserIndex = 0;
    uint32_t m_Point = 0;
    uint32_t m_Cash = 0;
    uint32_t m_Ball = 0;
    uint32_t m_PlayTicket = 0;
    uint16_t m_ItemInvenCnt = 0;

    static CreateAnswer Read(PacketReader& r) {
        CreateAnswer a;
        a.m_Result = r.ReadByte();
        // A refusal consists of the result byte alone. The handler checks the same byte before it
        // touches the record, so the empty name and zero index left here are not stored.
        if (a.m_Result != 0) return a;
        a.m_AccountName = r.ReadString();
        a.m_UniqueKey = r.ReadGuid();
        a.m_UserIndex = r.ReadUInt32();
        a.m_Point = r.ReadUInt32();
        a.m_Cash = r.ReadUInt32();
        a.m_Ball = r.ReadUInt32();
        a.m_PlayTicket = r.ReadUInt32();
        a.m_ItemInvenCnt = r.ReadUInt16();
        return a;
    }
};

// A_GAME_BASEINFO: the team key and index, and with a team its name, level, country, ace, emblem
// and customising.
struct BaseInfoAnswer {
    uint32_t m_TeamDBKey = 0;
    uint32_t m_TeamIndex = 0;
    std::string m_TeamName;
    uint16_t m_TeamLevel = 0;
    uint32_t m_TeamExp = 0;
    uint16_t m_CountryCode = 0;
    uint32_t m_AceCardUID = 0;
    uint32_t m_EmblemItemID = 0;
    bool m_UsedCustomizing = false;
    std::string m_TeamEmblemName;
    // Takes its type from the record's own list, so the two can be assigned to each other directly
    // and cannot drift apart in length.
    decltype(CompactTeamCustomizingData::m_TCDataList) m_TCDataList{};

    static BaseInfoAnswer Read(PacketReader& r) {
        BaseInfoAnswer a;
        a.m_TeamDBKey = r.ReadUInt32();
        a.m_TeamIndex = r.ReadUInt32();
        // A zero index means the account has no team, and the body stops after the two numbers.
        // ANS_GAMEBASE_INFO tests the same value, so the defaults of the team fields do not reach
        // the record.
        if (a.m_TeamIndex == 0) return a;
        a.m_TeamName = r.ReadString();
        a.m_TeamLevel = r.ReadUInt16();
        a.m_TeamExp = r.ReadUInt32();
        a.m_CountryCode = r.ReadUInt16();
        a.m_AceCardUID = r.ReadUInt32();
        a.m_EmblemItemID = r.ReadUInt32();
        // The value is not kept, but it has to be read: without this line the next byte, the
        // customising flag, would come from these two bytes and the emblem name would start in the
        // wrong place.
        r.ReadUInt16();
        a.m_UsedCustomizing = r.ReadByte() != 0;
        a.m_TeamEmblemName = r.ReadString();
        // The body carries no count: as many bytes are read as the list has elements. Changing the
        // list's length in CompactTeamCustomizingData therefore changes what this packet must
        // contain.
        for (uint8_t& value : a.m_TCDataList) value = r.ReadByte();
        return a;
    }
};

// The stored row of the received name, when there is one, fills the record and becomes the last
// logged-in one.
bool TakeStoredAccount(TAccountManager& account) {
    // The row is looked up by RECV_ACCOUNT_NAME, not by the name in the record, so that value must
    // be set before a login answer is handled. On false the mark is not written; the caller
    // decides what a missing row means: result 0 of the login inserts one, result 3 carries on
    // without it.
    DBManager& db = Database();
    SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    if (!db.QueryGameAccountInfoByLoginID(info, account.RECV_ACCOUNT_NAME())) return false;
    db.UpdateGameAccountInfo(info.m_AccountName, "f_lastLogined", 1);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- token authentication

// The publisher adapter signs in (its last login type, or as a guest); its login result sends the
// token request.
void NetworkClient::OnGamePotLogin() {
    GamePotManager* gamepot = TINFO::GamePot();
    // The sign-in chain does not start in this case: nothing is sent and no popup appears, only
    // the log line tells of it.
    if (!gamepot) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "OnGamePotLogin: no publisher adapter in the scene");
        return;
    }
    gamepot->OnGamePotLogin();
}

// Catches everything itself, unlike the other requests here, which let exceptions travel to their
// caller. A failure comes back as false, and the exception goes to the watcher or, when there is
// none, is noted in the log.
bool NetworkClient::REQ_TOKEN_AUTH(GAME_ACCOUNT_TYPE eType, const PublisherMember& member) {
    try {
        PacketWriter* w = WRITER();
        w->PacketPrepare(PACKET_TYPE::R_TOKEN_AUTH, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
        w->Write(static_cast<uint8_t>(0));
        w->Write(static_cast<uint8_t>(eType));
        w->WriteASCII(ServerSettings::PublisherProjectID());
        w->WriteASCII(member.m_MemberID);
        w->WriteASCII(member.m_Token);
        return w->PacketEnd();
    } catch (...) {
        if (WatchException* watcher = R27_GLOBAL::WATCH_EXCEPTION())
            watcher->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::current_exception());
        else
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "REQ_TOKEN_AUTH: the request could not be written");
        return false;
    }
}

void NetworkClient::ANS_TOKEN_AUTH() {
    const TokenAnswer a = ReadWhole("A_TOKEN_AUTH", [&] { return TokenAnswer::Read(*READER()); });
    // Success is 1 in this answer, while the other sign-in answers use 0. A result of 0 therefore
    // shows the popup "ANS_TOKEN_AUTH : 0" and leaves the authentication flag and the server type
    // unchanged.
    if (a.m_Result != 1) {
        ShowPopup("ANS_TOKEN_AUTH : " + std::to_string(a.m_Result), POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    m_bAuthComplete = true;
    m_eServerType = ESERVER_TYPE::eST_GAME_CHANNEL;
    TAccountManager& account = Account();
    // When no account can be loaded the chain pauses here: the setting screen's event goes out,
    // the account in the answer is not taken over and no login is sent.
    if (!account.LoadAccount()) {
        PushUIEvent(UI_EVENT::eUE_ADVENCE_SETTING_OPEN);
        return;
    }
    // The server's account is written in two places because later steps read different ones. The
    // login request is built from the record, while the login answer finds or inserts the database
    // row by the RECV values and REQ_ACCOUNT_TYPE. With only one side updated, the login would go
    // out for one account and be stored under another.
    if (a.m_ServerAccount != 0) {
        SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
        info.m_AccountType = a.m_AccountType;
        info.m_AccountName = a.m_AccountName;
        info.m_UniqueKey = a.m_UniqueKey;
        // These accessors come in pairs under one name: with an argument they store the value,
        // without one they return it.
        account.REQ_ACCOUNT_TYPE(static_cast<GAME_ACCOUNT_TYPE>(a.m_AccountType));
        account.RECV_ACCOUNT_NAME(a.m_AccountName);
        account.RECV_UNIQUE_KEY(a.m_UniqueKey);
    }
    GameServerAccountLogin();
}

// ---------------------------------------------------------------- game-server login

bool NetworkClient::LoadAccount() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account && account->LoadAccount();
}

// Chooses the way by the type byte in the record, so the record's type, name and key must be in
// place before the call. Guest and Google send the request at once; Facebook only starts a wait,
// and its request goes out later from OnLoginPhotoReady.
void NetworkClient::GameServerAccountLogin() {
    const SD_GAME_ACCOUNT_INFO& info = Account().ACCOUNT_INFO();
    switch (static_cast<GAME_ACCOUNT_TYPE>(info.m_AccountType)) {
        case GAME_ACCOUNT_TYPE::eGAT_GUEST:
        case GAME_ACCOUNT_TYPE::eGAT_GOOGLE:  // the login carries the type; a Google member signs in as it is
            REQ_ACCOUNT_LOGIN_THIRD_PARTY(info);
            return;
        case GAME_ACCOUNT_TYPE::eGAT_FACEBOOK:
            // The title shows the member's photo with the login: it waits for the photo, but not
            // for ever.
            if (!S().m_bLoginPhotoAwaited) {
                S().m_bLoginPhotoAwaited = true;
                S().m_fLoginPhotoDue = Time::wallTime() + kLoginPhotoWaitSec;
                PushUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO);
            }
            return;
        case GAME_ACCOUNT_TYPE::eGAT_MAX: break;
    }
    // eGAT_MAX and every byte above it name no account type.
    ShowPopup(SystemString(100010) + ". No." + std::to_string(info.m_AccountType), POPUP_CASE::ePC_NETWORK_ERROR);
}

// Ends the wait for both outcomes, the photo's arrival and the timeout. The flag is cleared before
// the request is sent, so whichever comes second finds it false and returns; one wait yields one
// login. The record is read now, not when the wait began.
void NetworkClient::OnLoginPhotoReady() {
    if (!S().m_bLoginPhotoAwaited) return;
    S().m_bLoginPhotoAwaited = false;
    REQ_ACCOUNT_LOGIN_THIRD_PARTY(Account().ACCOUNT_INFO());
}

// Has to be called again and again while the wait runs, since nothing here sets a timer. With the
// wait begun at wall time 100 and, say, 5 seconds allowed, a call at 104.9 returns and a call at
// 105 sends the login, because reaching the deadline exactly counts as due.
void NetworkClient::CheckLoginPhotoWait() {
    if (!S().m_bLoginPhotoAwaited || Time::wallTime() < S().m_fLoginPhotoDue) return;
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "The member's photo did not arrive in time: the login goes without it");
    OnLoginPhotoReady();
}

// Writes the name, type and key straight from the record it is given, so the caller must have
// filled them. The order of the writes is the layout of the packet, in which the platform byte
// appears twice: after the account type and again after the client version.
bool NetworkClient::REQ_ACCOUNT_LOGIN_THIRD_PARTY(const SD_GAME_ACCOUNT_INFO& info) {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAMEACCOUNT_LOGIN_THIRD_PARTY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->WriteUnicode(info.m_AccountName);
    w->Write(info.m_AccountType);
    w->Write(kPlatform);
    w->Write(info.m_UniqueKey);
    w->WriteUnicode(ClientVersion());
    w->Write(kPlatform);
    w->WriteUnicode("");
    w->WriteUnicode(ServerSettings::DeviceUniqueIdentifier());
    return w->PacketEnd();
}

// Reads the whole answer, then acts on its result: 0 stores the account and goes on to the team's
// information or the team screen, 3 prepares the creation of a team, and the others end in a popup
// with no further request.
void NetworkClient::ANS_ACCOUNT_LOGIN_THIRD_PARTY() {
    const LoginAnswer a = ReadWhole("A_GAMEACCOUNT_LOGIN_THIRD_PARTY", [&] { return LoginAnswer::Read(*READER()); });
    // Friend battle mode is switched off for every result, refusals included, but only once the
    // body was read in full.
    if (FriendManager* friends = TINFO::friend_()) friends->m_bFriendBattleMode = false;
    TAccountManager& account = Account();
    SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    switch (a.m_Result) {
        case 0: {
            info.m_UserIndex = a.m_UserIndex;
            account.OpenAccountDB();
            // No row on this device, as after a login with an account sent by the server: the
            // record takes the received name and key and the requested type, and is inserted. The
            // insert comes before the server's resources are applied, so the row is written with
            // the figures the record held until then.
            if (!TakeStoredAccount(account)) {
                info.m_AccountName = account.RECV_ACCOUNT_NAME();
                info.m_UniqueKey = account.RECV_UNIQUE_KEY();
                info.m_AccountType = static_cast<uint8_t>(account.REQ_ACCOUNT_TYPE());
                info.m_bLogin = true;
                Database().InsertGameAccountInfo2(info);
            }
            account.OpenGameDB();
            // From here on the server's values replace what the stored row brought into the
            // record. Moved above TakeStoredAccount, they could be overwritten by the older
            // figures of the row.
            a.m_Resources.ApplyTo(info);
            info.m_TeamDBKey = a.m_TeamDBKey;
            info.m_TeamName = a.m_TeamName;
            info.m_NewMailCount = a.m_NewMailCount;
            info.m_Flags = a.m_Flags;
            if (TODAY_PLAYCHECK_INFO* check = R27_GLOBAL::PLAY_CHECK_INFO()) check->m_AttendanceCount = a.m_AttendanceCount;
            info.m_TutorialStep = a.m_TutorialStep;
            info.m_bChangeDevice = a.m_bChangeDevice;
            info.m_MarketReviewRemainGames = a.m_MarketReviewRemainGames;
            info.m_AdsViewCount = a.m_AdsViewCount;
            info.m_PracticsCount = a.m_PracticsCount;
            // The first login of the run asks the server for the analytics statistics.
            if (SingularMgr* analytics = TINFO::singular()) analytics->LoadDB();
            // A non-zero key means the team exists, and its details are requested next. With 0 a
            // team has to be made first: the logo screen is told through the general event queue,
            // any other current screen through its own events.
            if (info.m_TeamDBKey != 0) {
                REQ_GAME_BASEINFO();
            } else if (IsCurrentUI(TPUI_GROUP::eTG_LOGO)) {
                PushUIEvent(UI_EVENT::eUE_LOGO_TEAM_CREATE_VIEW);
            } else if (m_UI) {
                // The current screen (the create-team screen on the guest path) sends the team.
                m_UI->PushCurrentUIEvent(UI_EVENT::eUE_TEAM_CREATE_VIEW, 0);
            }
            account.BuildMatchGrade();
            return;
        }
        case 1:
            // This account is unknown to the server: its row goes once the user saw why; the other
            // accounts and every per-user database stay.
            ShowPopup(LocalString(1100126), POPUP_CASE::ePC_NOT_EXIST_ACCOUNT);
            // The row is deleted by the received name, the same key TakeStoredAccount searches
            // with. An empty name is skipped, as it identifies no account.
            if (!account.RECV_ACCOUNT_NAME().empty()) Database().DeleteGameAccountInfoByLoginID(account.RECV_ACCOUNT_NAME());
            return;
        case 2: ShowPopup(LocalString(1100127), POPUP_CASE::ePC_NOT_PASS_MATCH); return;
        // The account is known but its team is not finished. The index and name stored here are
        // what _REQ_TEAM_CREATE later sends back from the record. The user index is set after the
        // stored row was loaded, so the server's value stands. On a screen other than team
        // creation or logo, only the record and the match grade are updated.
        case 3:
            TakeStoredAccount(account);
            info.m_UserIndex = a.m_UserIndex;
            a.m_Resources.ApplyTo(info);
            info.m_TeamIndex = a.m_TeamIndex;
            info.m_TeamName = a.m_TeamName;
            account.BuildMatchGrade();
            if (IsCurrentUI(TPUI_GROUP::eTG_CREATE_TEAM) && m_UI)
                m_UI->PushCurrentUIEvent(UI_EVENT::eUE_TEAM_CREATE_VIEW, 0);
            else if (IsCurrentUI(TPUI_GROUP::eTG_LOGO))
                PushUIEvent(UI_EVENT::eUE_LOGO_TEAM_CREATE_VIEW);
            return;
        case 4: ShowPopup(LocalString(1100128), POPUP_CASE::ePC_NOT_VERSION_MATCH); return;
        case 99: ShowPopup(LocalString(1100148), POPUP_CASE::ePC_BLOCK_ACCOUNT); return;
        default: {
            std::string text;
            // The text without a number is the fallback, so the popup still has a message when
            // formatting fails.
            if (!TryFormat(text, "로그인을 승인 받지 못했습니다. (The login was not approved.) No.{0}", static_cast<int32_t>(a.m_Result)))
                text = "로그인을 승인 받지 못했습니다. (The login was not approved.)";
            ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
            return;
        }
    }
}

// ---------------------------------------------------------------- a new account

bool NetworkClient::REQ_GAMEACCOUNT_UNIQUEKEY_CREATE(const PublisherMember& member) {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAMEACCOUNT_UNIQUEKEY_CREATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->Write(Account().ACCOUNT_INFO().m_AccountType);
    w->Write(static_cast<uint8_t>(member.m_bLogin ? 1 : 0));
    if (member.m_bLogin) WriteMember(*w, member);
    return w->PacketEnd();
}

// Results 0 and 1 both bring a key and a name but lead different ways: 0 asks the server to create
// the account, 1 logs in with the one that exists. Any other result is a single byte and ends in a
// popup with its number.
void NetworkClient::ANS_GAMEACCOUNT_UNIQUEKEY_CREATE() {
    PacketReader* r = READER();
    uint8_t result = 0;
    Guid key;
    std::string name;
    ReadWhole("A_GAMEACCOUNT_UNIQUEKEY_CREATE", [&] {
        result = r->ReadByte();
        if (result != 0 && result != 1) return;
        key = r->ReadGuid();
        name = r->ReadString();
    });
    TAccountManager& account = Account();
    if (result == 0 || result == 1) {
        account.RECV_UNIQUE_KEY(key);
        account.RECV_ACCOUNT_NAME(name);
    }
    if (result == 0) {
        // The record is not filled yet on this path. Only the RECV values are kept, and
        // ANS_ACCOUNT_CREATE_THIRD_PARTY writes the record once the server has confirmed the
        // account.
        REQ_ACCOUNT_CREATE_THIRD_PARTY(account.REQ_ACCOUNT_TYPE(), account.RECV_ACCOUNT_NAME(), account.RECV_UNIQUE_KEY());
        return;
    }
    if (result == 1) {
        // The member already has an account: the login goes with what the server sent.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "계정이 이미 존재합니다.!!");
        // GameServerAccountLogin reads the record, not the RECV values, so the three fields are
        // copied first. Without the type it would choose the way by whatever type the record held
        // before.
        SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
        info.m_AccountName = account.RECV_ACCOUNT_NAME();
        info.m_UniqueKey = account.RECV_UNIQUE_KEY();
        info.m_AccountType = static_cast<uint8_t>(account.REQ_ACCOUNT_TYPE());
        GameServerAccountLogin();
        return;
    }
    std::string text;
    if (!TryFormat(text, LocalString(1101420), static_cast<int32_t>(result))) text = LocalString(1101420);
    ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
}

bool NetworkClient::REQ_ACCOUNT_CREATE_THIRD_PARTY(GAME_ACCOUNT_TYPE eType, const std::string& name, const Guid& key) {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAMEACCOUNT_CREATE_THIRD_PARTY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->Write(static_cast<uint8_t>(eType));
    w->Write(static_cast<uint8_t>(0));  // the publisher member's profile went with the unique key
    w->WriteUnicode(name);
    w->Write(key);
    return w->PacketEnd();
}

// Turns a confirmed account into the record and a database row, then logs in with it. The login
// answer does the rest; it brings the team's state, which this answer does not contain.
void NetworkClient::ANS_ACCOUNT_CREATE_THIRD_PARTY() {
    const CreateAnswer a = ReadWhole("A_GAMEACCOUNT_CREATE_THIRD_PARTY", [&] { return CreateAnswer::Read(*READER()); });
    if (a.m_Result != 0) {
        std::string text;
        if (!TryFormat(text, "고객님의 계정에 관해 문제가 있으니, 회사에 연락바랍니다. (There is a problem with your account; please contact us.) No.{0}", static_cast<int32_t>(a.m_Result)))
            text = "고객님의 계정에 관해 문제가 있으니, 회사에 연락바랍니다. (There is a problem with your account; please contact us.)";
        ShowPopup(text, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    TAccountManager& account = Account();
    SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    info.m_AccountName = a.m_AccountName;
    info.m_UniqueKey = a.m_UniqueKey;
    info.m_UserIndex = a.m_UserIndex;
    info.m_AccountType = static_cast<uint8_t>(account.REQ_ACCOUNT_TYPE());
    info.m_bLogin = true;
    // Repeated into the RECV values because the login answer searches its row by them. The name in
    // this answer is the one stored below, so both must agree for the row to be found.
    account.RECV_ACCOUNT_NAME(info.m_AccountName);
    account.RECV_UNIQUE_KEY(info.m_UniqueKey);
    info.m_Point = a.m_Point;
    info.m_Cash = a.m_Cash;
    info.m_Ball = a.m_Ball;
    info.m_PlayTicket = a.m_PlayTicket;
    // This answer has no recharge time, so a value left from an earlier account is cleared. The
    // login answer supplies the real one.
    info.m_PlayTicketRechargeSec = 0.0f;
    info.m_ItemInvenCnt = a.m_ItemInvenCnt;
    account.OpenAccountDB();
    // Inserted before the login is requested: when that answer arrives, TakeStoredAccount finds
    // the row and marks it as last logged in, and no second row is added.
    Database().InsertGameAccountInfo2(info);
    REQ_ACCOUNT_LOGIN_THIRD_PARTY(info);
    account.BuildMatchGrade();
}

// ---------------------------------------------------------------- the team

bool NetworkClient::_REQ_TEAM_CREATE(uint16_t nation, uint32_t aceCardID, int32_t aceIndex, uint32_t teamItemID,
                                      const std::vector<PlayerCostumeData>& looks) {
    return _REQ_TEAM_CREATE(Account().ACCOUNT_INFO(), nation, aceCardID, aceIndex, teamItemID, looks);
}

// The team's index and name come from the record, where a login with result 3 puts them; the other
// values are the player's choices passed in by the caller.
bool NetworkClient::_REQ_TEAM_CREATE(const SD_GAME_ACCOUNT_INFO& info, uint16_t nation, uint32_t aceCardID,
                                      int32_t aceIndex, uint32_t teamItemID, const std::vector<PlayerCostumeData>& looks) {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TEAM_CREATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(info.m_TeamIndex);
    w->WriteUnicode(info.m_TeamName);
    w->Write(nation);
    w->Write(aceCardID);
    w->Write(aceIndex);
    w->Write(teamItemID);
    // The count travels in one byte. Without the check, 256 looks would be announced as 0 and the
    // receiver would take the looks themselves for something else; 255 is the largest number that
    // fits.
    if (looks.size() > 255) throw std::invalid_argument("_REQ_TEAM_CREATE: more than 255 looks");
    w->Write(static_cast<uint8_t>(looks.size()));
    for (const PlayerCostumeData& look : looks) {
        CostumePacket::Write(*w, look, CostumePacket::Hand::kWritten);
    }
    return w->PacketEnd();
}

// Only result 0 has a body beyond its first byte. The new key is stored before REQ_GAME_BASEINFO,
// which reads it from the record; sent earlier, the request would ask for the old key.
void NetworkClient::ANS_CREATE_TEAM() {
    PacketReader* r = READER();
    uint8_t result = 0;
    uint32_t teamDBKey = 0;
    uint32_t teamIndex = 0;
    std::string teamName;
    ReadWhole("A_TEAM_CREATE", [&] {
        result = r->ReadByte();
        if (result != 0) return;
        teamDBKey = r->ReadUInt32();
        teamIndex = r->ReadUInt32();
        teamName = r->ReadString();
    });
    switch (result) {
        case 0: {
            TAccountManager& account = Account();
            SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
            info.m_TeamDBKey = teamDBKey;
            info.m_TeamIndex = teamIndex;
            info.m_TeamName = teamName;
            // The answer holds no mail count and no tutorial step, so a new team starts with 1 for
            // both until the server reports other values.
            info.m_NewMailCount = 1;
            info.m_TutorialStep = 1;
            account.OpenGameDB();
            REQ_GAME_BASEINFO();
            return;
        }
        case 1: ShowPopup(LocalString(110435), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH); return;
        case 2: ShowPopup(LocalString(1101425), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH); return;
        case 3: ShowPopup(LocalString(558320), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH); return;
        default: {
            std::string text;
            if (!TryFormat(text, LocalString(558321), static_cast<int32_t>(result))) text = LocalString(558321);
            ShowPopup(text, POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH);
            return;
        }
    }
}

// Sends the team key from the record, so it must be set first; both callers, the login and the
// team creation, do so just before.
bool NetworkClient::REQ_GAME_BASEINFO() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAME_BASEINFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR);
    w->Write(Account().ACCOUNT_INFO().m_TeamDBKey);
    return w->PacketEnd();
}

void NetworkClient::ANS_GAMEBASE_INFO() {
    const BaseInfoAnswer a = ReadWhole("A_GAME_BASEINFO", [&] { return BaseInfoAnswer::Read(*READER()); });
    SD_GAME_ACCOUNT_INFO& info = Account().ACCOUNT_INFO();
    info.m_TeamDBKey = a.m_TeamDBKey;
    info.m_TeamIndex = a.m_TeamIndex;
    // Key and index are already replaced at this point, also when there is no team. The name,
    // level, emblem and other team fields then keep their previous contents, so readers should
    // check m_TeamIndex before using them.
    if (info.m_TeamIndex == 0) return;
    info.m_TeamName = a.m_TeamName;
    info.m_TeamLevel = a.m_TeamLevel;
    info.m_TeamExp = a.m_TeamExp;
    info.m_CountryCode = a.m_CountryCode;
    info.m_AceCardUID = a.m_AceCardUID;
    info.m_EmblemItemID = a.m_EmblemItemID;
    info.m_TCData.m_UsedCustomizing = a.m_UsedCustomizing;
    info.m_TCData.m_TeamEmblemName = a.m_TeamEmblemName;
    info.m_TCData.m_TCDataList = a.m_TCDataList;
    const SI_ITEM* emblem = SIItemTBL::GetItem(info.m_EmblemItemID);
    // The emblem's number is one less than the item's m_EffectCondition: a condition of 5 gives
    // number 4. An item id that the table does not know gives 0, the same number as a condition of
    // 1.
    info.m_EmblemNo = emblem ? static_cast<uint8_t>(emblem->m_EffectCondition - 1) : 0;
}

// ---------------------------------------------------------------- linking and the tutorial

bool NetworkClient::REQ_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER(const PublisherMember& member, const std::string& socialUserID) {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->WriteUnicode(member.m_MemberID);
    w->WriteUnicode(socialUserID);
    return w->PacketEnd();
}

bool NetworkClient::REQ_GAMEACCOUNT_UPDATE_GUESTTOMEMBER(GAME_ACCOUNT_TYPE eType, const PublisherMember& member) {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAMEACCOUNT_UPDATE_GUESTTOMEMBER, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->Write(static_cast<uint8_t>(eType));
    WriteMember(*w, member);
    return w->PacketEnd();
}

// The connection is checked before the writer is touched, so without one no packet is begun and
// the caller gets false. The step in the record is not changed here; a caller that needs it
// updated must do so itself.
bool NetworkClient::_REQ_TUTORIAL_UPDATE(uint8_t step) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TUTORIAL_UPDATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(step);
    return w->PacketEnd();
}

// ---------------------------------------------------------------- dispatch

bool NetworkClient::IsSignInScreen(const NetworkUI* ui, bool bCreateTeamOnly) {
    if (!ui) return false;
    if (bCreateTeamOnly) return ui->IsCurrentUI(TPUI_GROUP::eTG_CREATE_TEAM);
    return ui->IsCurrentUI(TPUI_GROUP::eTG_LOGO) || ui->IsCurrentUI(TPUI_GROUP::eTG_CREATE_TEAM) ||
           ui->IsCurrentUI(TPUI_GROUP::eTG_QRB9_TUT_INGAME) || ui->IsCurrentUI(TPUI_GROUP::eTG_MAIN);
}

// True means the packet type belongs to sign-in, not that it was acted on: an answer that arrives
// on an unsuitable screen is dropped and still reported as handled. Only an unknown type gives
// false, which lets the caller look elsewhere.
bool NetworkClient::DispatchSignIn(uint16_t usPacketType) {
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_TOKEN_AUTH: ANS_TOKEN_AUTH(); return true;
        case PACKET_TYPE::A_GAMEACCOUNT_UNIQUEKEY_CREATE:
            // The screen is offered the answer first, and the handler here runs only when
            // HandSignInAnswer returns false. The same pattern guards the cases below; the first
            // three answers for a new account and team require the team creation screen, the later
            // ones accept any of the four sign-in screens.
            if (IsSignInScreen(m_UI, true) && !m_UI->HandSignInAnswer(usPacketType)) ANS_GAMEACCOUNT_UNIQUEKEY_CREATE();
            return true;
        case PACKET_TYPE::A_GAMEACCOUNT_CREATE_THIRD_PARTY:
            if (IsSignInScreen(m_UI, true) && !m_UI->HandSignInAnswer(usPacketType)) ANS_ACCOUNT_CREATE_THIRD_PARTY();
            return true;
        case PACKET_TYPE::A_TEAM_CREATE:
            if (IsSignInScreen(m_UI, true) && !m_UI->HandSignInAnswer(usPacketType)) ANS_CREATE_TEAM();
            return true;
        case PACKET_TYPE::A_GAMEACCOUNT_LOGIN_THIRD_PARTY:
            if (IsSignInScreen(m_UI, false) && !m_UI->HandSignInAnswer(usPacketType)) ANS_ACCOUNT_LOGIN_THIRD_PARTY();
            return true;
        case PACKET_TYPE::A_GAME_BASEINFO:
            if (IsSignInScreen(m_UI, false) && !m_UI->HandSignInAnswer(usPacketType)) ANS_GAMEBASE_INFO();
            return true;
        case PACKET_TYPE::N_GAME_PLAYINFO:
            if (IsSignInScreen(m_UI, false) && !m_UI->HandSignInAnswer(usPacketType)) NOTIFY_GAME_PLAYINFO();
            return true;
        default: return false;
    }
}

}  // namespace ballpark
