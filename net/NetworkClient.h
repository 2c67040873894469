#pragma once
// The game's server client: a scene component on "GameManager/NetworkManager" that lives for the
// whole process, reached as TINFO::NET_CLIENT(). It owns (process-wide, made the first time a client
// wakes) the connection layer with its packet writer and reader, drains it once per frame, keeps the
// heartbeat, and knows which server the client is on: the main server, a game channel or a battle
// server, and the hops between them. It is the first receiver of every packet: it handles the
// connection-level packets itself (connect result, version, reconnection, pings, logout) and a fixed
// set of lobby packets, and passes every other packet unchanged to its dispatch interface (the scene
// host). It turns lost connections, long pauses and failed hops into the wait overlay, popups and
// reconnection attempts.
//
// A new connection waits for the server's answer to its connect packet (NET_CONNECT_RESULT) for the
// connect-answer time-out (ServerSettings::ConnectAnswerTimeOutMs, 2000 ms by default), measured on
// the wall clock (Time::wallTime: real time, however fast a headless run steps its frames) and
// checked each frame after the drain. A server that accepts and never answers has its connection closed then, with an error line,
// and the connection is lost like any other: its Disconnected takes the lost-connection path (the
// connect timer retries; on a game or battle channel the wait overlay shows).
//
// A lost connection is got back on the connect timer's schedule (ServerSettings::Reconnect: 2 s,
// then doubling to at most 8 s, five attempts by default), counted on the wall clock. When its
// attempts are spent the client gives it up: the wait overlay goes and the reconnection-failed
// popup (system string 20021, ePC_RECONNECT_FAIL) shows; LOST_CONNECTION() says which server was
// lost, how, and after how many attempts in how long it was given up. What the running match
// builds meanwhile on a battle server waits for the reconnection's answer (KeepUntilResumed).
//
// What it needs of the application around it goes through two interfaces it owns: NetworkHost (the
// scene host: pause, version, match watchdog, match, sound, real-time manager) and NetworkUI (the UI
// manager: popup, overlay, UI events, screens).
//
// Connect-level packets (little-endian; strings are a uint16 byte count and UTF-16LE; "IPv4" is a
// uint32 whose lowest byte is the first octet); sent unencrypted unless said:
//   NET_CONNECT 1            16 bytes client identity GUID (setting); uint8 0; 16 bytes the cipher key
//   NET_CONNECT_RESULT 2     uint32 connection index; bool result
//   R_CHANNEL_INFO 101       uint32 0; uint16 0
//   A_CHANNEL_INFO 102       uint8 result; IPv4; uint16 port; uint16 (unused); string message (result 1)
//   R_VERSION 103 (AES)      uint8 1 on iOS, else 0; string client version
//   A_VERSION 104            uint8 result
//   R_CLIENT_RECONNECT 150   uint32 the lost connection's index; uint32 the account's user index
//   A_CLIENT_RECONNECT 151   uint8 result; uint8 battle status
//   R_CLIENT_PING 152        empty
//   R_BSERVER_CLIENT_PING 154  uint32 match uid; float32 real time since start
//   A_BSERVER_CLIENT_PING 155  uint8; float32 (read, not used)
//   E_USER_LOGOUT 199        nothing read
//   R_BSERVER_SAMPLE 800     eleven uint8: 10, 0..9       A_BSERVER_SAMPLE 801: uint8 n; n bytes
//   R_BATTLE_SERVER_INFO 4016  uint32 game type; uint16 0     A_BATTLE_SERVER_INFO 4017: uint8; IPv4; uint16
//   R_GSERVER_CHANNEL_INFO 5152  uint32 0; uint16 0          A_GSERVER_CHANNEL_INFO 5153: uint8; IPv4; uint16
//
// The cipher key travels in the clear inside NET_CONNECT because that is what the servers read; it
// is never logged. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/guid/Guid.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "data/FriendServerOutlet.h"
#include "foundation/NotBuilt.h"
#include "match/framework/MatchServerOutlet.h"
#include "net/PacketInterface.h"
#include "net/RTPlayServerOutlet.h"
#include "net/TPUI_GROUP.h"
#include "tables/SHOP_PRODUCT_TYPE.h"
#include "foundation/UI_EVENT.h"

namespace ballpark {

class ConnectInfoData;
class MAILCONTENTS;
class PlayerCostumeData;
class PublisherMember;
class SD_GAME_ACCOUNT_INFO;
class SD_USER_TEAM_BASE_INFO;
enum class GAME_ACCOUNT_TYPE : uint8_t;
enum class PACKET_TYPE : int32_t;
class CConfig;
class NetworkHost;
class NetworkUI;
struct OTHERTEAM_BASE_ANSWER;
struct OTHERTEAM_DETAIL_ANSWER;
class PacketReader;
class PacketWriter;
class TPClientNetwork;
class SocketConnector;
class SpecialShopProduct;
enum class POPUP_CASE : int32_t;

#define ENUM_TYPE enumConnectServerType
#define ENUM_BASE int32_t
#define ENUM_DEF "net/enumConnectServerType.def"
#include "engine/enum/EnumDefine.inc"

class NetworkClient : public Cloneable<NetworkClient>,
                      public PacketInterface,
                      public MatchServerOutlet,
                      public FriendServerOutlet {
public:
#define ENUM_TYPE ESERVER_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "net/ESERVER_TYPE.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    // Seconds between heartbeats: anywhere but a battle server, and on a battle server.
    static constexpr float kHeartBeatInterval = 5.0f;
    static constexpr float kBattleHeartBeatInterval = 0.5f;
    // The wait-overlay codes of the lost-connection and focus handling.
    static constexpr int32_t kOverlayBattleLost = 5;
    static constexpr int32_t kOverlayGameLost = 6;
    // The title's play event that re-enables its start control during a hop.
    static constexpr int32_t kPlayEventChannelHop = 144;
    // The code a popup shows for an answer whose body could not be read.
    static constexpr int32_t kMalformedAnswerCode = -1;

    NetworkClient() = default;
    NetworkClient(const NetworkClient&) = default;
    ~NetworkClient() override;

    // The first client of the process makes the connection layer (reads of 8192 bytes, receive
    // streams of 32768, a send buffer of 8192) and becomes its packet interface; every client arms
    // the heartbeat 5 s from now.
    void Awake() override;
    // The per-frame step: the time of the frame; the drain, unless the exception watcher holds an
    // exception (an error out of the drain goes to the watcher), then the connect answer's time-out;
    // the heartbeat when it is due.
    void Update() override;
    // Force-closes the connection.
    void OnDestroy() override;
    // At application quit.
    void OnApplicationQuit();

    // The connection layer, writer and reader of the process (made on first use).
    static TPClientNetwork* CLIENT();
    static PacketWriter* WRITER();
    static PacketReader* READER();

    // ---------------------------------------------------------------- connection control
    void SetPacketInterface(PacketInterface* IPacket) { m_DispachInterface = IPacket; }
    PacketInterface* DispachInterface() const { return m_DispachInterface; }
    void SetHost(NetworkHost* host) { m_Host = host; }
    void SetUI(NetworkUI* ui) { m_UI = ui; }

    // Where the streams of later connections come from: plain TCP until another connector (a TLS
    // stream's) is set.
    static void SetSocketConnector(std::unique_ptr<SocketConnector> connector);

    // A connect attempt to m_ServerIP:m_ServerPort; the second answers whether it could start.
    void Connect(bool bReConnect);
    bool ConnectByCheck(bool bReConnect);
    void Connect(const std::string& hostName, int32_t port, bool bReConnect);
    void ForceDisConnect();
    void DisConnect();
    void KillThread();
    // The transport's state is stConnected.
    bool IsConnected() const;
    // The socket-level check.
    bool CheckConnectedFocus();
    // True while connected or while a connection is being made or replaced; else shows the
    // not-connected popup and answers false.
    bool CheckConnect();
    void SetConIndex(uint32_t uiConIndex);
    // The heartbeat is next due 5 s from this frame.
    void ReSetSendPingTime();
    void SendPing();
    // Recovery after the application regained focus, given the seconds spent out of focus.
    void OnApplicationFocus_ConnectServer(double nPassSeconds);

    // A connection the client lost: being got back, or given up. A new connection whose handshake
    // is answered ends it, as does a connection to a new address.
    struct LostConnection {
        bool m_bActive = false;   // a connection is lost and not back
        bool m_bGaveUp = false;   // no further attempt follows (attempts spent, or a popup stopped them)
        ESERVER_TYPE m_eServerType = ESERVER_TYPE::eST_MAIN_SERVER;
        std::string m_Address;    // "host:port"
        std::string m_Loss;       // what the server did: "closed the connection", ...
        int32_t m_nAttempts = 0;  // attempts made to get it back
        double m_fLostAt = 0.0;   // wall-clock seconds of the loss
        double m_fGaveUpAfter = 0.0;
        // "the game server at 127.0.0.1:40123 closed the connection; gave up after 5 attempts in
        // 30 s", with `during` (" during the match") after what the server did.
        std::string Text(const std::string& during = std::string()) const;
    };
    const LostConnection& LOST_CONNECTION() const { return m_Lost; }
    // A lost connection is being got back (its attempts are not spent).
    bool IsReconnecting() const { return m_Lost.m_bActive && !m_Lost.m_bGaveUp; }
    // A packet of the running match built while the battle-server connection is being got back
    // (from its loss until the server answers the reconnect request): it waits there with those
    // built before it and goes out, in order and ahead of anything the answer brings, once the
    // server has taken the client back (A_CLIENT_RECONNECT result 0); then `sent` runs. So the
    // other side never waits for a message this client built while it was away. A refused or
    // given-up reconnection, or a connection to a new address, drops what waits. False when no
    // such reconnection is under way: the caller sends as usual.
    bool KeepUntilResumed(PACKET_TYPE eType, const std::vector<uint8_t>& body, std::function<void()> sent = {});
    // "the main server", "the game server" or "the battle server" (a hop names where it goes).
    static const char* ServerName(ESERVER_TYPE eType);

    // PacketInterface.
    void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) override;
    void OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                         uint8_t btSequence) override;

    // ---------------------------------------------------------------- main-server address
    // The built-in table of server entries for m_eConnectServerType (addresses from the settings);
    // kind file leaves the address as it is.
    void SetConnectIP();
    // The main server's address: the built-in table when the client runs from its first resource
    // folder; with kind Service and the connection information read, its branch pair when the
    // published Android version is below this client's version number (recorded in
    // bBrancheServer), else its service pair; any other kind but file the built-in table; file the
    // configuration entry.
    void SelectMainServer(bool bFirstResourceFolder, int32_t nVersionDay, ConnectInfoData* info, const CConfig* config);
    // Resolves the name to its first address and connects to it.
    void ConnectToDomain(const std::string& DomainName, int32_t port, bool bReConnect);
    static std::string DomainToIP(const std::string& strDomain);

    // ---------------------------------------------------------------- requests and answers
    bool _REQ_NET_CONNECT();
    void ANS_NET_CONNECT_RESULT();
    bool REQ_VERSION();
    void ANS_VERSION();
    bool REQ_CHANNEL_INFO();
    // A cut answer (or a message longer than its body) disconnects and shows the network-error
    // popup with kMalformedAnswerCode in place of the result, as a cut version answer does.
    void ANS_CHANNEL_INFO();
    bool REQ_BATTLE_SERVER_INFO(uint32_t nGameType);
    void ANS_BATTLE_SERVER_INFO();
    bool REQ_GSERVER_CHANNEL_INFO();
    void ANS_GSERVER_CHANNEL_INFO(bool bResult);
    bool _REQ_GAMEACCOUNT_RECONNECT();
    void ANS_CLIENT_RECONNECT();
    bool _REQ_CLIENT_PING();
    bool _REQ_BSERVER_CLIENT_PING();
    void ANS_BSERVER_CLIENT_PING();
    void ANS_USER_LOGOUT();
    bool REQ_BSERVER_SAMPLE();
    void ANS_BSERVER_SAMPLE();
    // R_BSERVER_MATCH_ERROR 5031, unencrypted, one byte: the error type (the match watchdog's time-out
    // sends 13); sent only while connected (the match's MatchServerOutlet).
    bool REQ_BSERVER_MATCH_ERROR(uint8_t errorType) override;

    // ---------------------------------------------------------------- friends
    // Friend packets, all unencrypted; each request is sent only while CheckConnect passes (the
    // status request also only while the transport is connected). int32 and int16 are signed.
    // Requests (the first five are the friend manager's FriendServerOutlet):
    //   R_FRIEND_NEW_STATUS 4112, R_FRIEND_GIVE_POINT 4117   empty
    //   R_FRIEND_SELECT_LIST 4094           int32 start row; int32 30
    //   R_FRIEND_SELECT_RANK_LIST 4096      int32 start row; int32 60; int32 GetLastFriendNo
    //   R_FRIEND_BATTLE_RESPONSE 4110       uint8 response (0 accept, 1 refuse, 2 not a friend);
    //                                       int32 inviter (the request banner's timer stops first)
    //   R_FRIEND_SELECT_PROFILE_LIST 4139   int32 start row; int32 15
    //   N_FRIEND_UPDATE_ACCOUNT_TYPE 4141   int32 lowest rank; int32 highest rank
    //   R_FRIEND_DELETE 4092, R_FRIEND_MAIL_ADD 4104, R_FRIEND_REQUEST 4098   int32
    //   R_FRIEND_MAIL_ADD_BY_ID 4142        string team name
    //   R_FRIEND_REQUEST_RESPONSE 4102      uint8 response; int32 mail uid; int32 requester
    //   R_FRIEND_REQUEST_FOR_MESSAGE 4100   uint8 response; int32 requester
    //   R_FRIEND_SELECT_MAIL_LIST 4106      int32 start mail uid; int32 start row; uint8 30
    //   R_FRIEND_MESSAGE 4119               int32 user index; int32 team index; string text
    //   R_FRIEND_MAIL_DEL 4204              int32 mail uid (not connected: the screen is unlocked)
    //   R_FRIEND_BATTLE_REQUEST 4108        int32 target; string "-"
    //   N_FRIEND_BATTLE_CANCEL 4116         uint8 0; int32 own user index; int32 target
    // Paged answers (friend list 30, profiles 15, ranks 60, mails 30 a page) ask for the next page
    // while a page comes back full and echoes the start that was asked for, for at most
    // kMaxFriendPages pages a pass. A friend-battle answer's hop address must be a host name or an
    // IPv4 address and its port 1 to 65535, else nothing hops.
#define ENUM_TYPE enumFriendBATTLEAns
#define ENUM_BASE uint8_t
#define ENUM_DEF "net/enumFriendBATTLEAns.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"
    static constexpr int32_t kFriendListPageSize = 30;
    static constexpr int32_t kFriendProfilePageSize = 15;
    static constexpr int32_t kFriendRankListPageSize = 60;
    static constexpr int32_t kFriendMailPageSize = 30;
    static constexpr int32_t kMaxFriendPages = 100;

    bool REQ_FRIEND_NEW_STATUS() override;
    bool REQ_FRIEND_GIVE_POINT() override;
    bool REQ_FRIEND_SELECT_LIST(int32_t nStartRow) override;
    bool REQ_FRIEND_SELECT_RANK_LIST(int32_t nStartRow) override;
    bool REQ_FRIEND_BATTLE_RESPONSE(uint8_t btResponse, int32_t targetUserIndex) override;
    bool REQ_FRIEND_SELECT_PROFILE_LIST(int32_t nStartRow);
    bool NOTIFY_FRIEND_UPDATE_ACCOUNT_TYPE(int32_t nStart_rank, int32_t nEnd_rank);
    bool REQ_FRIEND_DELETE(int32_t targetUserIndex);
    bool REQ_FRIEND_MAIL_ADD(int32_t TeamDBKey);
    bool REQ_FRIEND_MAIL_ADD_BY_ID(const std::string& strName);
    bool REQ_FRIEND_REQUEST_RESPONSE(uint8_t btResponse, int32_t nMailUID, int32_t targetUserIndex);
    bool REQ_FRIEND_REQUEST_FOR_MESSAGE(uint8_t btResponse, int32_t targetUserIndex);
    bool REQ_FRIEND_SELECT_MAIL_LIST(int32_t nStartMailUID, int32_t nStartRowCount);
    bool REQ_FRIEND_MESSAGE(int32_t nRecvUserIndex, int32_t nRecvTeamIndex, const std::string& strMessage);
    bool REQ_FRIEND_MAIL_DEL(int32_t nMailUID);
    bool REQ_FRIEND_BATTLE_REQUEST(int32_t targetUserIndex);
    bool NOTIFY_FRIEND_BATTLE_CANCEL(int32_t nUserIndex, int32_t targetUserIndex);
    bool REQ_FRIEND_REQUEST(int32_t nTeamDBKey);
    // Readers. The network client reads the first group whatever screen shows; the second group only
    // while the friend screen is the current group (another screen leaves them to the dispatch).
    void ANS_FRIEND_SELECT_LIST();
    void ANS_FRIEND_SELECT_PROFILE_LIST();
    void ANS_FRIEND_NEW_STATUS();
    void ANS_FRIEND_DELETE();
    void NOTIFY_FRIEND_DELETE();
    void NOTIFY_FRIEND_INFO();
    void ANS_FRIEND_REQUEST_RESPONSE();
    void ANS_FRIEND_REQUEST_FOR_MESSAGE();
    void NOTIFY_FRIEND_MESSAGE();
    void REQ_FRIEND_BATTLE_REQUEST_BY_SERVER();
    void ANS_FRIEND_BATTLE_REQUEST();
    void ANS_FRIEND_BATTLE_RESPONSE();
    void NOTIFY_FRIEND_BATTLE_CANCEL();
    void ANS_FRIEND_SELECT_RANK_LIST();
    void ANS_FRIEND_REQUEST();
    void ANS_FRIEND_MAIL_ADD();
    void ANS_FRIEND_MAIL_ADD_BY_ID();
    void ANS_FRIEND_SELECT_MAIL_LIST();
    void ANS_FRIEND_MESSAGE();
    void ANS_FRIEND_MAIL_DEL();
    void ANS_FRIEND_GIVE_POINT();
    // The recent opponent of that team key was asked to become a friend.
    void ANS_FRIEND_MAIL_ADD(int32_t TeamDBKey);
    // An invitation to become friends (int32, int32 unused; int32 user index; string name) opens the
    // request pop-up in its invitation form.
    void REQ_FRIEND_REQUEST_FOR_SERVER();
    // The friend packet of that type read; false for any other packet, and for a friend screen's
    // packet while that screen is not current.
    bool DispatchFriend(uint16_t usPacketType);
    // A hop address of a friend-battle answer: a host name or a dotted IPv4 address.
    static bool IsHopHost(const std::string& host);

private:
    // The start row each paged friend list asked for last and the pages of its pass so far; -1 while
    // no page is awaited.
    struct FriendPage {
        int32_t asked = -1;
        int32_t pages = 0;
    };
    struct FriendPaging {
        FriendPage list, profile, rank, mail;
    } m_FriendPaging;
    void AskedFriendPage(FriendPage& page, int32_t nStartRow);
    // Whether an answer page that echoes nStartRow and came back full asks for the next one.
    bool NextFriendPage(FriendPage& page, const char* list, int32_t nStartRow, bool bFull);
    void ShowNotice(const std::string& text);
    void ShowFriendNotice(uint8_t btType, int32_t nUserIndex, const std::string& strName, int32_t nMailID);
    // A friend who is gone: the notice banner names it, the friend marks follow when it held the last
    // friend number, its row leaves the screen and the friend leaves the manager.
    void FriendGone(int32_t idx);
    void FailFriendBattle(const std::string& text);

public:
    // R_SHOP_SPECIAL_ITEM_LIST 4039 while CheckConnect holds, with the loading overlay shown: the kind
    // plus one and, for the daily kind, the shop manager's fresh daily proposal.
    bool REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE kind);
    // N_ACHIEVEMENT_ADDCOUNT 4122 (the id as int32, the count as a byte) while connected; nothing
    // for id 0.
    bool NOTIFY_ACHIEVEMENT_ADDCOUNT(uint32_t achievementID, uint8_t count);
    // N_STATISTICS_INSERT 4144 (statistic type and value, a byte each) while connected; false, with
    // nothing sent, while the connection is down.
    bool NOTIFY_STATISTICS_INSERT(uint8_t nType, uint8_t nValue);
    // R_STATISTICS_SELECT 4148, empty, while connected.
    bool REQ_STATISTICS_SELECT();
    // R_CASH_PURCHASE 4131 while connected, AES-encrypted: the shop row uid, the publisher member id
    // and the store's order id.
    bool REQ_CASH_PURCHASE(uint32_t shopUid, const std::string& memberId, const std::string& orderId);
    // The frames of the last two on a writer: the 4039 body (the kind plus one; for the daily kind
    // the count, then each product's shop id, kind, daily type, product id, count and sell type, the
    // kinds as held) and the 4122 body; false when nothing was handed over.
    static bool WriteShopSpecialItemList(PacketWriter& w, SHOP_PRODUCT_TYPE kind,
                                         const std::vector<SpecialShopProduct>& products);
    static bool WriteAchievementAddCount(PacketWriter& w, uint32_t achievementID, uint8_t count);

    // ---------------------------------------------------------------- shop buy, mail, attendance
    // Lobby requests, unencrypted, each sent only while CheckConnect holds (its popup otherwise):
    //   R_SHOP_BUY 4018          uint32 shop id; for a new player card 44000001, uint8 1 and a look
    //                            drawn for English names and the black skin (ShopBuyWriteCostumeData)
    //   R_MAIL_LIST 4022         uint8 page
    //   R_MAIL_RECV 4024         uint32 mail uid, item uid, item count, random-grade table id
    //   E_CHECK_ATTENDANCE 4041  empty
    // The mail box (ui/social) sends its two requests through these and reads their answers itself.
    // The answers' bodies are in net/LobbyAnswers.h. A_SHOP_SPECIAL_ITEM_LIST and A_STATISTICS_SELECT
    // are read on every screen; A_SHOP_BUY while the main lobby, the shop or the team-info screen is
    // current; E_NEW_MAIL, N_CHECK_ATTENDANCE and E_GATHERING_EVENT while the main lobby is.
    static constexpr uint32_t kNewPlayerCardShopID = 44000001;
    bool REQ_SHOP_BUY(uint32_t uiShopID);
    bool REQ_SHOP_BUY_PLAYERCARD();
    bool _REQ_MAIL_RECV(const MAILCONTENTS& itemData);
    bool _REQ_MAIL_LIST(uint8_t btPageCount);
    bool _REQ_CHECK_DAILYREWARD();
    // Skin, ten face values, body, the four costume items (skin, face, hair, beard), height,
    // undershirt, pants, guards and goggles (the look record holds neither: 0), armband, 0, form,
    // back name, player name, back number.
    static void ShopBuyWriteCostumeData(PacketWriter& w, const PlayerCostumeData& look);
    // The loading overlay hidden; results 5 and 6 silent, another non-zero result a popup; on 0 the
    // list's countdown set (types 1 to 3), the list replaced by the products the shop table knows, and
    // the event list asked for while it has not been received.
    void ANS_SHOP_SPECIAL_ITEM_LIST();
    // The loading overlay hidden whatever the answer. Result 0: points and cash, the bought count,
    // every card and every item whose table row exists (an unknown one is logged and skipped), then
    // the shop's buy-end event; 1 and 2: points, cash, balls and the used item; 3, 4 and above their
    // popups.
    void ANS_SHOP_BUY();
    // A_CASH_PURCHASE, read on every screen while no shop screen reads it: on 0 the gem total is
    // set (never added) and string 1101411 shows the gems added; refusals show their popups. The
    // answer settles the gem purchase sent last (its stored row goes), and the next waiting
    // purchase is reported.
    void ANS_CASH_PURCHASE();
    void EVENT_NEW_MAIL();
    void NOTIFY_CHECK_ATTENDANCE();
    void NOTIFY_GATHERING_EVENT();
    // On result 0 each statistic goes to the analytics adapter (SetValueType); else nothing.
    void ANS_STATISTICS_SELECT();
    // The screen-bound lobby answers above: read while their screen is current, else dropped; false
    // for any other packet.
    bool DispatchLobby(uint16_t usPacketType);

    // ---------------------------------------------------------------- sign-in and account
    // Sign-in packets; AES unless said (GUIDs in the standard binary layout, ASCII strings a uint16
    // length and one byte a character):
    //   R_TOKEN_AUTH 4133                 uint8 0; uint8 account type; ASCII project id (setting);
    //                                     ASCII member id; ASCII token
    //   A_TOKEN_AUTH 4134                 uint8 server-account flag; int32 result; uint8 type;
    //                                     string name; GUID key
    //   R_GAMEACCOUNT_UNIQUEKEY_CREATE 4001  uint8 record's type; uint8 member held; with it string
    //                                     member id, user id, profile name, profile URL
    //   A_GAMEACCOUNT_UNIQUEKEY_CREATE 4002  uint8 result; results 0 and 1: GUID key, string name
    //   R_GAMEACCOUNT_CREATE_THIRD_PARTY 4003  uint8 type; uint8 member held; string name; GUID key
    //   A_GAMEACCOUNT_CREATE_THIRD_PARTY 4004  uint8 result; 0: string name, GUID key, uint32 user
    //                                     index, uint32 points, cash, balls, tickets, uint16 inventory
    //   R_GAMEACCOUNT_LOGIN_THIRD_PARTY 4005  string name; uint8 type; uint8 platform; GUID key;
    //                                     string client version; uint8 platform; string ""; string
    //                                     device id
    //   A_GAMEACCOUNT_LOGIN_THIRD_PARTY 4006  uint8 result; see ANS_ACCOUNT_LOGIN_THIRD_PARTY
    //   R_GAMEACCOUNT_UPDATE_GUESTTOMEMBER 4007, R_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER 4009
    //   R_TEAM_CREATE 4011 (plain)        the team and its looks; A_TEAM_CREATE 4012
    //   R_GAME_BASEINFO 4013 (XOR)        uint32 team key; A_GAME_BASEINFO 4014
    //   R_TUTORIAL_UPDATE 4076 (plain)    uint8 step
    // Each answer is read whole before it changes anything: a cut body raises one PacketReadError
    // naming the packet and leaves the record, the databases and the screens as they were.
    // Neither an account name, a member id, a token nor a key is ever written to the log.

    // The publisher SDK's login with its last login type; the publisher adapter starts it.
    void OnGamePotLogin();
    // The account manager's LoadAccount; false without an account manager.
    bool LoadAccount();
    // The game-server login of the record's account: guest and Google at once, Facebook once the
    // member's photo is there or its wait ran out, any other type a popup and nothing sent.
    void GameServerAccountLogin();
    // The Facebook photo of the member arrived (or its download failed): a login waiting for it goes.
    void OnLoginPhotoReady();
    // Seconds the Facebook login waits for the member's photo before it goes without it.
    static constexpr float kLoginPhotoWaitSec = 10.0f;

    bool REQ_TOKEN_AUTH(GAME_ACCOUNT_TYPE eType, const PublisherMember& member);
    void ANS_TOKEN_AUTH();
    bool REQ_ACCOUNT_LOGIN_THIRD_PARTY(const SD_GAME_ACCOUNT_INFO& info);
    void ANS_ACCOUNT_LOGIN_THIRD_PARTY();
    bool REQ_GAMEACCOUNT_UNIQUEKEY_CREATE(const PublisherMember& member);
    void ANS_GAMEACCOUNT_UNIQUEKEY_CREATE();
    bool REQ_ACCOUNT_CREATE_THIRD_PARTY(GAME_ACCOUNT_TYPE eType, const std::string& name, const Guid& key);
    void ANS_ACCOUNT_CREATE_THIRD_PARTY();
    bool REQ_GAME_BASEINFO();
    void ANS_GAMEBASE_INFO();
    // N_GAME_PLAYINFO 4015 (body in net/GamePlayInfo.h): the whole snapshot read first, then the
    // managers emptied and filled from it, the local save row restored (or the default row written),
    // the local friend list loaded, the friend list asked for and the screen moved on. A body that
    // cannot be read whole changes nothing and goes to the exception watcher as one error.
    void NOTIFY_GAME_PLAYINFO();
    bool REQ_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER(const PublisherMember& member, const std::string& socialUserID);
    bool REQ_GAMEACCOUNT_UPDATE_GUESTTOMEMBER(GAME_ACCOUNT_TYPE eType, const PublisherMember& member);
    // The record's team index and name, the nation, the ace and the team item, then per look: skin,
    // ten face values, body, the four costume items (skin, face, hair, beard), height, undershirt,
    // pants, guards, goggles, armband, hand, form, back name, player name, back number. The look
    // record holds no guards or goggles: they go as 0.
    bool _REQ_TEAM_CREATE(uint16_t nation, uint32_t aceCardID, int32_t aceIndex, uint32_t teamItemID,
                          const std::vector<PlayerCostumeData>& looks);
    // The same with the team index and name of the given record (a copy the older team-creation
    // page works on) in place of the signed-in account's.
    bool _REQ_TEAM_CREATE(const SD_GAME_ACCOUNT_INFO& info, uint16_t nation, uint32_t aceCardID, int32_t aceIndex,
                          uint32_t teamItemID, const std::vector<PlayerCostumeData>& looks);
    void ANS_CREATE_TEAM();
    bool _REQ_TUTORIAL_UPDATE(uint8_t step);

    // The tutorial's end (NetworkClientTutorial.cpp): R_TUTORIAL_PLAY_END 4080 (plain), an empty
    // body sent with no connection check first. Its answer 4081 is the tutorial in-game screen's.
    bool REQ_TUTORIAL_PLAY_END() override;
    // The tutorial's social link: the social adapter's step "create", then the publisher SDK's
    // sign-in with its Facebook login type.
    bool StartTutorialSocialLink() override;

    // ---------------------------------------------------------------- battle server
    // The battle server's lobby (NetworkClientBattle.cpp), the opponent's team
    // (NetworkClientBattleTeam.cpp) and the frame of a running online match
    // (NetworkClientBattleEnd.cpp). Little-endian; strings a uint16 byte count and UTF-16LE; every
    // request but the substitute's asks CheckConnect first and sends nothing while the connection is
    // down; unencrypted unless said.
    //   R_BSERVER_LOGIN 5001 (AES)   string account name; uint8 account type; uint8 0; GUID key;
    //                                string ""; uint8 0; string ""; string device id; then the
    //                                publisher's user id, profile name and URL for a Facebook
    //                                account, else three empty strings
    //   A_BSERVER_LOGIN 5002         uint8 result
    //   R_BSERVER_GAME_BASEINFO 5003 (XOR)  uint32 team key
    //   A_BSERVER_GAME_BASEINFO 5004 uint32, uint32, string, uint16, uint32, uint16, uint32, uint32
    //                                (not used), uint8 pitcher rotation
    //   N_BSERVER_GAME_PLAYINFO 5005 empty: matchmaking starts
    //   R_BSERVER_MATCH_JOIN_CREATE 5006, R_BSERVER_CHALLENGE_MATCH_JOIN_CREATE 5033
    //                                uint32 pitcher card uid; uint8 request type; uint8 0 (1 for the
    //                                event); uint8 league level (event league level)
    //   R_BSERVER_MATCH_JOIN_CREATE_FRIEND 5141  int32 user index; int32 target index; uint32
    //                                pitcher card uid; uint8 3; uint8 0; uint8 league level; int32
    //                                friend battle id
    //   R_BSERVER_MATCH_AI_CREATE 5029  uint32 pitcher card uid; uint8 request type; uint8 event
    //                                flag; uint8 level; int32 finder team key (-1 none)
    //   A_ 5007, 5034, 5142, 5030    uint8 result; then uint8 battle status, uint8 request type (5142:
    //                                not used), uint8 level, int32 match uid
    //   E_BSERVER_MATCH_JOIN 5008    int32 match uid; uint32 away key; uint32 home key; string;
    //                                uint8 battle status; uint8 league level
    //   R_BSERVER_MATCH_READY 5015   uint32 match uid; uint8 ready
    //   A_BSERVER_MATCH_READY 5016   uint8 result; uint32; uint8      E_ 5017: uint32; uint8
    //   E_BSERVER_MATCH_PLAYBALL 5018  int32        A_BSERVER_MATCH_LEAVE 5010: uint8 result; int32
    //   R_BSERVER_MATCH_LEAVE 5009   uint32 match uid; string "Game1"
    //   R_BSERVER_MATCH_ERROR 5031   uint8 error type   A_BSERVER_MATCH_ERROR 5032: uint8 code; uint8
    // While the matching lobby is the current group it takes these answers (and the opponent's two
    // notices) and hands them to their readers here (DispatchBattleLobby); what the lobby shows or
    // asks for on them goes through its VsRTPlayOutlet.
    static constexpr int32_t kPlayEventOtherTeamBaseInfo = 143;
    bool REQ_BSERVER_LOGIN();
    void ANS_BSERVER_LOGIN();
    bool REQ_BSERVER_GAME_BASEINFO();
    void ANS_BSERVER_GAMEBASE_INFO();
    void NOTIFY_BSERVER_GAME_PLAYINFO();
    // The match request by case: event; a new team's first league (league level 1, team level 1) the
    // substitute with finder -1; else the normal request.
    void SEND_BSERVER_PLAYER_MATCH();
    bool REQ_BSERVER_MATCH_JOIN_CREATE();
    bool REQ_BSERVER_CHALLENGE_MATCH_JOIN_CREATE();
    bool REQ_BSERVER_MATCH_JOIN_CREATE_FRIEND();
    bool REQ_BSERVER_MATCH_AI_CREATE(int32_t finderTeamKey);
    void ANS_BSERVER_MATCH_JOIN_CREATE();
    void ANS_BSERVER_CHALLENGE_MATCH_JOIN_CREATE();
    void ANS_BSERVER_MATCH_JOIN_CREATE_FRIEND();
    void ANS_BSERVER_MATCH_AI_CREATE();
    void EVENT_BSERVER_MATCH_JOIN();
    bool REQ_BSERVER_MATCH_READY(bool bReady);
    void ANS_BSERVER_MATCH_READY();
    void EVENT_BSERVER_MATCH_READY();
    void EVENT_BSERVER_MATCH_PLAYBALL();
    bool REQ_BSERVER_MATCH_LEAVE();
    void ANS_BSERVER_MATCH_LEAVE();
    void EVENT_BSERVER_MATCH_LEAVE();
    void ANS_BSERVER_MATCH_ERROR();
    // The follow-up of a match error: outside friend battles the matching lobby turns to a
    // substitute (elsewhere the client goes back to a game channel), a friend battle shows the popup
    // that leads back to one. A client already leaving the battle server starts nothing more.
    void BATTLE_ERROR_FUNCTION(uint8_t returnCode, uint8_t result);
    // The client is on its way back from the battle server to a game channel: the popup that leads
    // there is up (ePC_BSERVER_GOTO_GAMESERVER), or the channel has been asked for.
    bool IsLeavingBattleServer() const;
    // An online match the real-time match manager refused to create (its opponent's records set up
    // no match) is given up as an opponent notice that cannot be read is: the battle server is told
    // with that notice's match error (11 when the base info is at fault, else 12) and the popup with
    // that notice's text leads back to a game channel once confirmed (ePC_BSERVER_GOTO_GAMESERVER),
    // where the matching lobby's form of the channel answer opens the main lobby.
    void RefuseUnbuildableMatch(E_CREATE_MATCH_RESULT eResult);
    static constexpr const char* kOtherTeamBaseNotice = "상대방의 정보를 확인 할 수 없습니다";
    static constexpr const char* kOtherTeamDetailNotice = "상대방의 자세한 정보를 확인 할 수 없습니다";
    static constexpr uint8_t kOtherTeamBaseError = 11;
    static constexpr uint8_t kOtherTeamDetailError = 12;
    // Does nothing: no flow reports the substitute's commands.
    void REPORT_AICOMMAND(int32_t /*kind*/) {}

    // The opponent's team (all unencrypted):
    //   R_BASERVER_OTHERTEAM_BASEINFO 5019, R_BSERVER_OTHERTEAM_DETAILINFO 5021  uint32 match uid
    //   N_BASERVER_OTHERTEAM_BASEINFO 5020   uint8 result; on 0: uint32 key, uint32 index, string
    //       name, uint16 level, uint16 region, uint32 ace, uint8 rotation, uint32 trophies, uint32
    //       emblem item, uint8 customising used, string emblem name, 10 bytes customising, string
    //       social id, string profile name, string profile URL
    //   N_BASERVER_OTHERTEAM_DETAILINFO 5022 uint8 result; on 0: uint32 team key; uint8 n players;
    //       the players; uint8 n items; the items; uint8 n, n batter records; uint8 n, n pitcher
    //       records (a record: uint32 card uid and 15 int32)
    // Each notice is read whole before anything is kept: a cut body gives the match up (error 11 or
    // 12) and keeps nothing of it. What a body holds beyond the records is dropped with a log line:
    // position skills past eight distinct ones, level-stat numbers outside 1 to 8 and training pairs
    // past four.
    // With bRefuseOverflow those extras refuse the body instead (PacketReadError). The team base
    // record alone (key to customising data, without the social tail) is ReadTeamBaseRecord.
    static OTHERTEAM_BASE_ANSWER ReadOtherTeamBaseInfo(PacketReader& r);
    static OTHERTEAM_DETAIL_ANSWER ReadOtherTeamDetailInfo(PacketReader& r, bool bRefuseOverflow = false);
    static void ReadTeamBaseRecord(PacketReader& r, SD_USER_TEAM_BASE_INFO& info);
    // The opponent's players (batters card type 2, pitchers 1; any other type logged and left out
    // of both lists), their costumes with the look table's defaults, the items into their slots and
    // the two season record kinds, replaced, into the real-time match manager.
    static void AdoptOtherTeamDetail(OTHERTEAM_DETAIL_ANSWER& a);
    bool REQ_BASERVER_OTHERTEAM_BASEINFO(uint32_t matchUID);
    void NOTIFY_BSERVER_OTHERTEAM_BASEINFO();
    bool REQ_BSERVER_OTHERTEAM_DETAILINFO();
    void NOTIFY_BSERVER_OTHERTEAM_DETAILINFO();

    // The running online match (unencrypted; the match uid is the match manager's):
    //   R_BSERVER_RTPLAY_LOAD_READY 5051      uint32 match uid
    //   R_BSERVER_RTPLAY_GAME_END 5109        uint32 uid; uint8 result; uint8 match type
    //   R_BSERVER_RTPLAY_EVENT_GAME_END 5111  uint32 uid; uint8 1; int32 event league level; uint8 result
    //   R_BSERVER_RTPLAY_FRIEND_GAME_END 5143 uint32 uid; int32 friend target index; uint8 result
    //   R_BSERVER_RTPLAY_LOST_GAMEEND 5115    uint32 uid; uint8 1; uint8 match type
    //   R_BSERVER_RTPLAY_EVENT_LOST_GAMEEND 5117  uint32 uid; uint8 1; int32 event level; uint8 1
    //   R_BSERVER_RTPLAY_FRIEND_LOST_GAMEEND 5145  uint32 uid; int32 friend target index; uint8 0
    //   R_BSERVER_RTPLAY_LOST_WAIT_COMPLETE 5113  uint32 uid     R_BSERVER_RTPLAY_DIRECTOR_UID_LOST 5059
    // The game-end result: 0 won or given up, 2 a draw, 1 lost.
    static constexpr uint8_t kMatchTypeRTPlay = 2;
    // Kind 1 arms the watchdog for the answer; kind 0 (a resumed connection) does not.
    bool REQ_BSERVER_RTPLAY_LOAD_READY(int32_t nKind);
    // The result from the current match's result record for the account's team.
    bool _REQ_BSERVER_RTPLAY_GAMEEND();
    bool _REQ_BSERVER_RTPLAY_LOST_GAMEEND();
    bool _REQ_BSERVER_RTPLAY_LOST_WAIT_COMPLETE();
    bool REQ_BSERVER_RTPLAY_DIRECTOR_UID_LOST();
    void EVENT_BSERVER_RTPLAY_MATCH_LOST();
    void EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER();
    // The battle server's sign-in answers read while the friend screen is the current group; false
    // for any other packet or screen.
    bool DispatchBattle(uint16_t usPacketType);
    // The battle lobby's packets the matching lobby hands over unchanged (the battle-server address,
    // the sign-in, matchmaking, ready, play ball, the opponent's notices, the match errors and the
    // game channel's address in the form that returns to the main lobby); false for any other.
    bool DispatchBattleLobby(uint16_t usPacketType);

    // ---------------------------------------------------------------- state
    const std::string& SERVER_IP() const { return m_ServerIP; }
    void SERVER_IP(const std::string& value) { m_ServerIP = value; }
    int32_t SERVER_PORT() const { return m_ServerPort; }
    void SERVER_PORT(int32_t value) { m_ServerPort = value; }
    ESERVER_TYPE SERVER_TYPE() const { return m_eServerType; }
    void SERVER_TYPE(ESERVER_TYPE value) { m_eServerType = value; }
    static float HEART_BEAT() { return S().m_fHeartBeat; }
    static float NOW() { return S().m_fNow; }

    std::string m_ServerIP;
    int32_t m_ServerPort = 0;
    ESERVER_TYPE m_eServerType = ESERVER_TYPE::eST_MAIN_SERVER;
    // The configured server connection kind (set with the scene); the patch flow reads it too.
    enumConnectServerType m_eConnectServerType = enumConnectServerType::Service;
    // Set once the publisher-token authentication of this run succeeded.
    bool m_bAuthComplete = false;

private:
    // Texts of the string tables (their digits when a table cannot be read).
    static std::string SystemString(uint32_t id);
    static std::string LocalString(uint32_t id);
    // "{0} No.{1}" with the text and the code.
    static std::string WithCode(const std::string& text, int32_t code);
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase);
    // A hop or version answer that could not be read: logged, disconnected, the network-error popup
    // of the format with kMalformedAnswerCode.
    void BadAnswer(const char* packet, const std::string& format);
    bool IsPopupCase(POPUP_CASE ePopupCase) const;
    bool IsCurrentUI(TPUI_GROUP eGroup) const;
    void PushUIEvent(UI_EVENT eEvent, uint32_t param = 0);
    void ShowWaitOverlay(int32_t code);
    void ClearMatchCheck();
    // Closes a connection whose connect answer is overdue.
    void CheckConnectAnswer();
    // A Disconnected: the lost connection noted (the first of a series), then the connect timer
    // started, or the connection given up when the schedule's attempts are spent.
    void NoteLostConnection(const std::string& message);
    void ReconnectLater();
    // No further attempt: given up with the reconnection-failed popup, or (bPopupShown) stopped by
    // the disconnect popup already shown.
    void GiveUpReconnection(bool bPopupShown);
    // The lost connection is back (its handshake answered) or left for another address.
    void EndLostConnection();
    // The connection found dropped after a pause: noted as a new loss, then the connect timer.
    void RestartLostConnection();
    // After a hop answer: the new address and server type, the heartbeat re-armed, and an attempt
    // with the reconnect flag.
    void HopTo(uint32_t ipv4, uint16_t port, ESERVER_TYPE eType);
    static bool LoggedIn();
    static uint32_t UserIndex();
    static std::string IPv4Text(uint32_t ipv4);
    std::string ClientVersion() const;
    // The sign-in answers read while one of the sign-in screens is current; false for other packets.
    bool DispatchSignIn(uint16_t usPacketType);
    // The normal and the event join answers, alike but for the substitute flag and the popup case.
    void JoinCreateAnswer(bool bEvent);
    // An opponent notice that could not be read gives the match up with that error.
    void GiveUpOpponentData(const char* notice, uint8_t errorType);
    void CheckLoginPhotoWait();
    static bool IsSignInScreen(const NetworkUI* ui, bool bCreateTeamOnly);

    PacketInterface* m_DispachInterface = nullptr;
    NetworkHost* m_Host = nullptr;
    NetworkUI* m_UI = nullptr;
    LostConnection m_Lost;
    // A connection came up since the last Disconnected (its loss is the server's doing, not a
    // failed attempt's).
    bool m_bLinkUp = false;
    // What the next Disconnected is, when the client closed the connection itself.
    std::string m_PendingLoss;
    // The reconnect request went out on the new connection and its answer has not come.
    bool m_bResumeAwaited = false;
    struct KeptPacket {
        PACKET_TYPE m_eType;
        std::vector<uint8_t> m_Body;
        std::function<void()> m_Sent;
    };
    std::vector<KeptPacket> m_KeptUntilResumed;
    // The kept packets out in order (the server took the client back).
    void SendKeptPackets();
    // A connection to a new address: no reconnection is answered any more, and nothing waits for one.
    void LeaveResume() {
        m_bResumeAwaited = false;
        m_KeptUntilResumed.clear();
    }

    // The state of the current client (a slot of its context).
    struct State {
        float m_fHeartBeat = 0.0f;
        float m_fNow = 0.0f;
        // The connect answer's time-out (read from the setting as a client wakes) and, while a
        // connect packet waits for its answer, the real time it is due by.
        int32_t m_nConnectAnswerTimeOutMs = 0;
        bool m_bConnectAnswerAwaited = false;
        double m_fConnectAnswerDue = 0.0;
        // A Facebook login waiting for the member's photo, and the real time its wait ends.
        bool m_bLoginPhotoAwaited = false;
        double m_fLoginPhotoDue = 0.0;
    };
    static State& S();
};

}  // namespace ballpark
