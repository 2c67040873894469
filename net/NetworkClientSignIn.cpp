// Sign-in: token authentication of the publisher member, the game-server login with the account
// stored on the device, a new account and its team, the team's base information and the linking
// requests. The road is answer-driven: each answer sends the next request.
#include <stdexcept>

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
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/PublisherMember.h"
#include "net/ServerSettings.h"
#include "net/TAccountManager.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

namespace {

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

void WriteMember(PacketWriter& w, const PublisherMember& member) {
    w.WriteUnicode(member.m_MemberID);
    w.WriteUnicode(member.m_UserID);
    w.WriteUnicode(member.m_ProfileName);
    w.WriteUnicode(member.m_ProfileURL);
}

// The resource block of the login answers.
void ReadResources(PacketReader& r, SD_GAME_ACCOUNT_INFO& info) {
    info.m_Point = static_cast<uint32_t>(r.ReadInt32());
    info.m_Cash = static_cast<uint32_t>(r.ReadInt32());
    info.m_Ball = static_cast<uint32_t>(r.ReadInt32());
    info.m_PlayTicket = r.ReadUInt32();
    info.m_PlayTicketRechargeSec = static_cast<float>(r.ReadUInt32());
    info.m_ItemInvenCnt = r.ReadUInt16();
    info.m_MissionSlotCnt = r.ReadByte();
    info.m_MarketReview = r.ReadByte();
}

// The stored row of the received name, when there is one, fills the record and becomes the last
// logged-in one.
bool TakeStoredAccount(TAccountManager& account) {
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
    if (!gamepot) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "OnGamePotLogin: no publisher adapter in the scene");
        return;
    }
    gamepot->OnGamePotLogin();
}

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
    PacketReader* r = READER();
    const uint8_t serverAccount = r->ReadByte();
    const int32_t result = r->ReadInt32();
    const uint8_t type = r->ReadByte();
    const std::string name = r->ReadString();
    const Guid key = r->ReadGuid();
    if (result != 1) {
        ShowPopup("ANS_TOKEN_AUTH : " + std::to_string(result), POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    m_bAuthComplete = true;
    m_eServerType = ESERVER_TYPE::eST_GAME_CHANNEL;
    TAccountManager& account = Account();
    if (!account.LoadAccount()) {
        PushUIEvent(UI_EVENT::eUE_ADVENCE_SETTING_OPEN);
        return;
    }
    if (serverAccount != 0) {
        SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
        info.m_AccountType = type;
        info.m_AccountName = name;
        info.m_UniqueKey = key;
        account.REQ_ACCOUNT_TYPE(static_cast<GAME_ACCOUNT_TYPE>(type));
        account.RECV_ACCOUNT_NAME(name);
        account.RECV_UNIQUE_KEY(key);
    }
    GameServerAccountLogin();
}

// ---------------------------------------------------------------- game-server login

bool NetworkClient::LoadAccount() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account && account->LoadAccount();
}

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
                S().m_fLoginPhotoDue = Time::realtimeSinceStartup() + kLoginPhotoWaitSec;
                PushUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO);
            }
            return;
        default:
            ShowPopup(SystemString(100010) + ". No." + std::to_string(info.m_AccountType), POPUP_CASE::ePC_NETWORK_ERROR);
            return;
    }
}

void NetworkClient::OnLoginPhotoReady() {
    if (!S().m_bLoginPhotoAwaited) return;
    S().m_bLoginPhotoAwaited = false;
    REQ_ACCOUNT_LOGIN_THIRD_PARTY(Account().ACCOUNT_INFO());
}

void NetworkClient::CheckLoginPhotoWait() {
    if (!S().m_bLoginPhotoAwaited || Time::realtimeSinceStartup() < S().m_fLoginPhotoDue) return;
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "The member's photo did not arrive in time: the login goes without it");
    OnLoginPhotoReady();
}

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

void NetworkClient::ANS_ACCOUNT_LOGIN_THIRD_PARTY() {
    if (FriendManager* friends = TINFO::friend_()) friends->m_bFriendBattleMode = false;
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    TAccountManager& account = Account();
    SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    switch (result) {
        case 0: {
            info.m_UserIndex = static_cast<uint32_t>(r->ReadInt32());
            account.OpenAccountDB();
            if (!TakeStoredAccount(account)) {
                info.m_AccountName = account.RECV_ACCOUNT_NAME();
                info.m_UniqueKey = account.RECV_UNIQUE_KEY();
                info.m_AccountType = static_cast<uint8_t>(account.REQ_ACCOUNT_TYPE());
                info.m_bLogin = true;
                Database().InsertGameAccountInfo2(info);
            }
            account.OpenGameDB();
            ReadResources(*r, info);
            info.m_TeamDBKey = static_cast<uint32_t>(r->ReadInt32());
            info.m_TeamName = r->ReadString();
            info.m_NewMailCount = r->ReadUInt16();
            info.m_Flags = r->ReadUInt32();
            const int32_t attendance = r->ReadInt32();
            if (TODAY_PLAYCHECK_INFO* check = R27_GLOBAL::PLAY_CHECK_INFO()) check->m_AttendanceCount = attendance;
            info.m_TutorialStep = r->ReadByte();
            info.m_bChangeDevice = r->ReadByte() == 1;
            info.m_MarketReviewRemainGames = r->ReadUInt16();
            info.m_AdsViewCount = r->ReadByte();
            info.m_PracticsCount = r->ReadByte();
            if (info.m_TeamDBKey != 0) {
                REQ_GAME_BASEINFO();
            } else if (IsCurrentUI(TPUI_GROUP::eTG_LOGO)) {
                PushUIEvent(UI_EVENT::eUE_LOGO_TEAM_CREATE_VIEW);
            } else {
                PushUIEvent(UI_EVENT::eUE_TEAM_CREATE_VIEW);
            }
            account.BuildMatchGrade();
            return;
        }
        case 1:
            // This account is unknown to the server: its row goes once the user saw why; the other
            // accounts and every per-user database stay.
            ShowPopup(LocalString(1100126), POPUP_CASE::ePC_NOT_EXIST_ACCOUNT);
            if (!account.RECV_ACCOUNT_NAME().empty()) Database().DeleteGameAccountInfoByLoginID(account.RECV_ACCOUNT_NAME());
            return;
        case 2: ShowPopup(LocalString(1100127), POPUP_CASE::ePC_NOT_PASS_MATCH); return;
        case 3:
            TakeStoredAccount(account);
            info.m_UserIndex = static_cast<uint32_t>(r->ReadInt32());
            ReadResources(*r, info);
            info.m_TeamIndex = static_cast<uint32_t>(r->ReadInt32());
            info.m_TeamName = r->ReadString();
            account.BuildMatchGrade();
            if (IsCurrentUI(TPUI_GROUP::eTG_CREATE_TEAM))
                PushUIEvent(UI_EVENT::eUE_TEAM_CREATE_VIEW);
            else if (IsCurrentUI(TPUI_GROUP::eTG_LOGO))
                PushUIEvent(UI_EVENT::eUE_LOGO_TEAM_CREATE_VIEW);
            return;
        case 4: ShowPopup(LocalString(1100128), POPUP_CASE::ePC_NOT_VERSION_MATCH); return;
        case 99: ShowPopup(LocalString(1100148), POPUP_CASE::ePC_BLOCK_ACCOUNT); return;
        default: {
            std::string text;
            if (!TryFormat(text, "로그인을 승인 받지 못했습니다. No.{0}", static_cast<int32_t>(result)))
                text = "로그인을 승인 받지 못했습니다.";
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

void NetworkClient::ANS_GAMEACCOUNT_UNIQUEKEY_CREATE() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    TAccountManager& account = Account();
    if (result == 0 || result == 1) {
        const Guid key = r->ReadGuid();
        const std::string name = r->ReadString();
        account.RECV_UNIQUE_KEY(key);
        account.RECV_ACCOUNT_NAME(name);
    }
    if (result == 0) {
        REQ_ACCOUNT_CREATE_THIRD_PARTY(account.REQ_ACCOUNT_TYPE(), account.RECV_ACCOUNT_NAME(), account.RECV_UNIQUE_KEY());
        return;
    }
    if (result == 1) {
        // The member already has an account: the login goes with what the server sent.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "계정이 이미 존재합니다.!!");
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

void NetworkClient::ANS_ACCOUNT_CREATE_THIRD_PARTY() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    if (result != 0) {
        std::string text;
        if (!TryFormat(text, "고객님의 계정에 관해 문제가 있으니, 회사에 연락바랍니다. No.{0}", static_cast<int32_t>(result)))
            text = "고객님의 계정에 관해 문제가 있으니, 회사에 연락바랍니다.";
        ShowPopup(text, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    TAccountManager& account = Account();
    SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
    info.m_AccountName = r->ReadString();
    info.m_UniqueKey = r->ReadGuid();
    info.m_UserIndex = r->ReadUInt32();
    info.m_AccountType = static_cast<uint8_t>(account.REQ_ACCOUNT_TYPE());
    info.m_bLogin = true;
    account.RECV_ACCOUNT_NAME(info.m_AccountName);
    account.RECV_UNIQUE_KEY(info.m_UniqueKey);
    info.m_Point = r->ReadUInt32();
    info.m_Cash = r->ReadUInt32();
    info.m_Ball = r->ReadUInt32();
    info.m_PlayTicket = r->ReadUInt32();
    info.m_PlayTicketRechargeSec = 0.0f;
    info.m_ItemInvenCnt = r->ReadUInt16();
    account.OpenAccountDB();
    Database().InsertGameAccountInfo2(info);
    REQ_ACCOUNT_LOGIN_THIRD_PARTY(info);
    account.BuildMatchGrade();
}

// ---------------------------------------------------------------- the team

bool NetworkClient::_REQ_TEAM_CREATE(uint16_t nation, uint32_t aceCardID, int32_t aceIndex, uint32_t teamItemID,
                                      const std::vector<PlayerCostumeData>& looks) {
    const SD_GAME_ACCOUNT_INFO& info = Account().ACCOUNT_INFO();
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TEAM_CREATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(info.m_TeamIndex);
    w->WriteUnicode(info.m_TeamName);
    w->Write(nation);
    w->Write(aceCardID);
    w->Write(aceIndex);
    w->Write(teamItemID);
    if (looks.size() > 255) throw std::invalid_argument("_REQ_TEAM_CREATE: more than 255 looks");
    w->Write(static_cast<uint8_t>(looks.size()));
    for (const PlayerCostumeData& look : looks) {
        w->Write(static_cast<uint8_t>(look.m_SkinType));
        for (int32_t face : look.m_FaceValue) w->Write(static_cast<uint8_t>(face));
        w->Write(static_cast<uint8_t>(look.m_BodyValue));
        for (int i = 0; i < 4; ++i) w->Write(static_cast<uint32_t>(0));
        w->Write(look.m_Height);
        w->Write(look.m_Undershirts);
        w->Write(look.m_ShortPants);
        w->Write(static_cast<uint8_t>(0));  // guards
        w->Write(static_cast<uint8_t>(0));  // goggles
        w->Write(static_cast<uint8_t>(look.m_ArmbandItem));
        w->Write(static_cast<uint8_t>(look.m_HandType));
        w->Write(look.m_FormType);
        w->WriteUnicode(look.m_BackName);
        w->WriteUnicode(look.m_PlayerName);
        w->Write(look.m_BackNo);
    }
    return w->PacketEnd();
}

void NetworkClient::ANS_CREATE_TEAM() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    switch (result) {
        case 0: {
            TAccountManager& account = Account();
            SD_GAME_ACCOUNT_INFO& info = account.ACCOUNT_INFO();
            info.m_TeamDBKey = r->ReadUInt32();
            info.m_TeamIndex = r->ReadUInt32();
            info.m_TeamName = r->ReadString();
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

bool NetworkClient::REQ_GAME_BASEINFO() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_GAME_BASEINFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR);
    w->Write(Account().ACCOUNT_INFO().m_TeamDBKey);
    return w->PacketEnd();
}

void NetworkClient::ANS_GAMEBASE_INFO() {
    PacketReader* r = READER();
    SD_GAME_ACCOUNT_INFO& info = Account().ACCOUNT_INFO();
    info.m_TeamDBKey = r->ReadUInt32();
    info.m_TeamIndex = r->ReadUInt32();
    if (info.m_TeamIndex == 0) return;
    info.m_TeamName = r->ReadString();
    info.m_TeamLevel = r->ReadUInt16();
    info.m_TeamExp = r->ReadUInt32();
    info.m_CountryCode = r->ReadUInt16();
    info.m_AceCardUID = r->ReadUInt32();
    info.m_EmblemItemID = r->ReadUInt32();
    r->ReadUInt16();
    info.m_TCData.m_UsedCustomizing = r->ReadByte() != 0;
    info.m_TCData.m_TeamEmblemName = r->ReadString();
    for (uint8_t& value : info.m_TCData.m_TCDataList) value = r->ReadByte();
    const SI_ITEM* emblem = SIItemTBL::GetItem(info.m_EmblemItemID);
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

bool NetworkClient::DispatchSignIn(uint16_t usPacketType) {
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_TOKEN_AUTH: ANS_TOKEN_AUTH(); return true;
        case PACKET_TYPE::A_GAMEACCOUNT_UNIQUEKEY_CREATE:
            if (IsSignInScreen(m_UI, true)) ANS_GAMEACCOUNT_UNIQUEKEY_CREATE();
            return true;
        case PACKET_TYPE::A_GAMEACCOUNT_CREATE_THIRD_PARTY:
            if (IsSignInScreen(m_UI, true)) ANS_ACCOUNT_CREATE_THIRD_PARTY();
            return true;
        case PACKET_TYPE::A_TEAM_CREATE:
            if (IsSignInScreen(m_UI, true)) ANS_CREATE_TEAM();
            return true;
        case PACKET_TYPE::A_GAMEACCOUNT_LOGIN_THIRD_PARTY:
            if (IsSignInScreen(m_UI, false)) ANS_ACCOUNT_LOGIN_THIRD_PARTY();
            return true;
        case PACKET_TYPE::A_GAME_BASEINFO:
            if (IsSignInScreen(m_UI, false)) ANS_GAMEBASE_INFO();
            return true;
        case PACKET_TYPE::N_GAME_PLAYINFO:
            if (IsSignInScreen(m_UI, false)) NOTIFY_GAME_PLAYINFO();
            return true;
        default: return false;
    }
}

}  // namespace ballpark
