// The battle server's lobby: the login on the battle server and its base info, the match request by
// case and its answers, the join event, ready, play-ball, leave and the match errors, with the match
// watchdog armed and disarmed around each awaited answer.
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/FriendManager.h"
#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/RTPlayServerOutlet.h"
#include "net/ServerSettings.h"
#include "net/SingularMgr.h"
#include "net/TAccountManager.h"
#include "net/VsRTPlayOutlet.h"

namespace ballpark {

namespace {

// Runs the client's side of the battle server's lobby: requests go out through the shared
// PacketWriter, answers are read field by field from the shared PacketReader, and the state of the
// match is kept in RTPlayServerOutlet. A good login asks for the base info, and the play-info
// notice starts the match request that fits the game type. The join answers store the match UID
// that the ready and leave requests send back, and play-ball creates the match. Refusals end in a
// popup, a match against the AI or the way back to a game channel.
constexpr uint8_t kFacebookAccount = 2;  // eGAT_FACEBOOK

RTPlayServerOutlet* RT() { return TINFO::RTPLAY_SERVER(); }

MatchCheckManager* Watch() { return TINFO::match_check(); }

// These wrappers do nothing when there is no MatchCheckManager, so the handlers can call them
// without a test of their own.
void WatchSend(PACKET_TYPE eType) {
    if (MatchCheckManager* w = Watch()) w->Send(eType);
}
void WatchWait(const char* label) {
    if (MatchCheckManager* w = Watch()) w->Wait(label);
}
void WatchRecv(const char* label) {
    if (MatchCheckManager* w = Watch()) w->Recv(label);
}
void WatchClear() {
    if (MatchCheckManager* w = Watch()) w->Clear();
}
void WatchBattleState(bool value) {
    if (MatchCheckManager* w = Watch()) w->BattleState(value);
}

const SD_GAME_ACCOUNT_INFO* AccountInfo() { return TINFO::ACCOUNT_INFO(); }

// The equipped pitcher at the league manager's pitcher rotation; none when there is none.
PlayerCard* RotationPitcher() {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    if (!cards) return nullptr;
    // Without a league manager the rotation counts as 0. The match requests take a null card as a
    // reason to send nothing and return false.
    return cards->GetEquipPitcherCard(league ? league->PITCHER_ROT() : 0);
}

// The level byte of a join answer goes to the event league level for an event request.
void StoreLevel(RTPlayServerOutlet& rt, uint8_t level) {
    // The choice rests on the request type held in rt, not on the packet, so a caller must store
    // the answer's request type before it calls this. In the other order the level would be filed
    // under the previous request's type.
    if (rt.REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_EVENT)
        rt.EVENT_LEAGUE_LEVEL(level);
    else
        rt.LEAGUE_LEVEL(level);
}

void FirstMatchEvent() {
    if (SingularMgr* analytics = TINFO::singular()) analytics->Event_First_match();
}

}  // namespace

// ---------------------------------------------------------------- sign-in on the battle server

bool NetworkClient::REQ_BSERVER_LOGIN() {
    if (!CheckConnect()) return false;
    const SD_GAME_ACCOUNT_INFO* info = AccountInfo();
    if (!info) return false;
    PacketWriter* w = WRITER();
    // The login is the one packet here sent with AES; the base info request uses XOR and the match
    // requests go out without encryption.
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_LOGIN, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->WriteUnicode(info->m_AccountName);
    w->Write(info->m_AccountType);
    // Fields carry no names in the packet, only their position, so the constant zeros and empty
    // strings have to stay: dropping one would shift everything after it.
    w->Write(static_cast<uint8_t>(0));
    w->Write(info->m_UniqueKey);
    w->WriteUnicode("");
    w->Write(static_cast<uint8_t>(0));
    w->WriteUnicode("");
    w->WriteUnicode(ServerSettings::DeviceUniqueIdentifier());
    const GamePotManager* publisher = TINFO::GamePot();
    // Both branches write exactly three strings, which keeps the number of fields the same for
    // every account type.
    if (info->m_AccountType == kFacebookAccount && publisher) {
        w->WriteUnicode(publisher->UserID());
        w->WriteUnicode(publisher->ProfileName());
        w->WriteUnicode(publisher->ProfileUrl());
    } else {
        w->WriteUnicode("");
        w->WriteUnicode("");
        w->WriteUnicode("");
    }
    return w->PacketEnd();
}

void NetworkClient::ANS_BSERVER_LOGIN() {
    const uint8_t result = READER()->ReadByte();
    // Done for every result, before the switch, so a refused login also leaves no opponent index
    // and no watch from an earlier match.
    if (MatchCheckManager* w = Watch()) {
        w->VSTeamIdex(-1);
        w->Clear();
    }
    switch (result) {
        // Only result 0 carries the sign-in on; the other results stop at a popup whose case tells
        // the popup code which refusal it was.
        case 0: REQ_BSERVER_GAME_BASEINFO(); return;
        case 1:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "Network Error Return Value : A_GAMEACCOUNT_LOGIN!! Account Is Not Exists...");
            ShowPopup(LocalString(1100109), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_MATCH);
            return;
        case 2: ShowPopup(LocalString(1100110), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_PASSWORD_MATCH); return;
        case 3:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "계정만 있습니다.!!!!!");
            ShowPopup(LocalString(1100111), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH);
            return;
        case 4:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 버전 미스 매치!!");
            ShowPopup(LocalString(1100112), POPUP_CASE::ePC_BSERVER_NOT_VERSION_MATCH);
            return;
        case 99:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 블럭된 계정!!");
            ShowPopup(LocalString(1100113), POPUP_CASE::ePC_BSERVER_BLOCK_ACCOUNT);
            return;
        default: {
            std::string text;
            // When the localized text cannot be formatted with the result number, the raw text is
            // shown, so the popup is never left without its message. The other error popups here
            // follow the same pattern.
            if (!TryFormat(text, LocalString(1101379), static_cast<int32_t>(result))) text = LocalString(1101379);
            ShowPopup(text, POPUP_CASE::ePC_BSERVER_BLOCK_ACCOUNT);
            return;
        }
    }
}

bool NetworkClient::REQ_BSERVER_GAME_BASEINFO() {
    if (!CheckConnect()) return false;
    const SD_GAME_ACCOUNT_INFO* info = AccountInfo();
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_GAME_BASEINFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR);
    // Unlike the login, this request still goes out without account info, with 0 as the team key.
    w->Write(info ? info->m_TeamDBKey : 0u);
    return w->PacketEnd();
}

void NetworkClient::ANS_BSERVER_GAMEBASE_INFO() {
    PacketReader* r = READER();
    // These eight reads only move the reader on to the rotation byte; their types fix how far it
    // moves, so none can be removed or changed alone.
    r->ReadUInt32();
    r->ReadUInt32();
    r->ReadString();
    r->ReadUInt16();
    r->ReadUInt32();
    r->ReadUInt16();
    r->ReadUInt32();
    r->ReadUInt32();
    const uint8_t rotation = r->ReadByte();
    // RotationPitcher reads this value back, so it decides which pitcher's unique id the following
    // match requests carry.
    if (LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER()) league->PITCHER_ROT(rotation);
}

// Nothing is read from this notice; its arrival alone starts the match request.
void NetworkClient::NOTIFY_BSERVER_GAME_PLAYINFO() { SEND_BSERVER_PLAYER_MATCH(); }

// ---------------------------------------------------------------- the match request

void NetworkClient::SEND_BSERVER_PLAYER_MATCH() {
    RTPlayServerOutlet* rt = RT();
    if (!rt) return;
    // Events are tested first because their level is kept apart: LEAGUE_LEVEL says nothing about
    // an event request and must not lead it into the AI shortcut below.
    if (rt->REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_EVENT) {
        REQ_BSERVER_CHALLENGE_MATCH_JOIN_CREATE();
        return;
    }
    const SD_GAME_ACCOUNT_INFO* info = AccountInfo();
    // A level 1 team in league level 1 gets an AI opponent at once, with -1 as the finder's team
    // key. A level 2 team in the same league goes through the ordinary join request.
    if (rt->LEAGUE_LEVEL() == 1 && info && info->m_TeamLevel == 1) {
        REQ_BSERVER_MATCH_AI_CREATE(-1);
        return;
    }
    REQ_BSERVER_MATCH_JOIN_CREATE();
}

bool NetworkClient::REQ_BSERVER_MATCH_JOIN_CREATE() {
    if (!CheckConnect()) return false;
    RTPlayServerOutlet* rt = RT();
    if (!rt) return false;
    // Saved before the request because the answer may overwrite LEAGUE_LEVEL through StoreLevel;
    // afterwards the level played at before could no longer be told.
    rt->OLD_LEAGUE_LEVEL(rt->LEAGUE_LEVEL());
    const PlayerCard* pitcher = RotationPitcher();
    if (!pitcher) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_JOIN_CREATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(pitcher->UNIQUE_ID());
    w->Write(static_cast<uint8_t>(rt->REQUEST_GAME_TYPE()));
    w->Write(static_cast<uint8_t>(0));
    w->Write(rt->LEAGUE_LEVEL());
    return w->PacketEnd();
}

bool NetworkClient::REQ_BSERVER_CHALLENGE_MATCH_JOIN_CREATE() {
    if (!CheckConnect()) return false;
    RTPlayServerOutlet* rt = RT();
    const PlayerCard* pitcher = RotationPitcher();
    if (!rt || !pitcher) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_CHALLENGE_MATCH_JOIN_CREATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(pitcher->UNIQUE_ID());
    w->Write(static_cast<uint8_t>(rt->REQUEST_GAME_TYPE()));
    // The event form differs from the ordinary one in this byte, 1 instead of 0, and in the level
    // that follows, which comes from EVENT_LEAGUE_LEVEL. OLD_LEAGUE_LEVEL is left alone, as the
    // league level does not take part.
    w->Write(static_cast<uint8_t>(1));
    w->Write(rt->EVENT_LEAGUE_LEVEL());
    return w->PacketEnd();
}

bool NetworkClient::REQ_BSERVER_MATCH_JOIN_CREATE_FRIEND() {
    if (!CheckConnect()) return false;
    RTPlayServerOutlet* rt = RT();
    const PlayerCard* pitcher = RotationPitcher();
    if (!rt || !pitcher) return false;
    // Set here because the friend answer does not store the request type it reads.
    // EVENT_BSERVER_MATCH_PLAYBALL and BATTLE_ERROR_FUNCTION later rely on this value to recognise
    // a friend match.
    rt->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_FRIEND);
    rt->OLD_LEAGUE_LEVEL(rt->LEAGUE_LEVEL());
    const FriendManager* friends = TINFO::friend_();
    // Without a friend manager a default FriendBattleData fills the three battle fields, so the
    // packet keeps its layout.
    const FriendBattleData battle = friends ? friends->m_BattleData : FriendBattleData{};
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_JOIN_CREATE_FRIEND, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(battle.m_nUserIndex);
    w->Write(battle.m_nTargetIndex);
    w->Write(pitcher->UNIQUE_ID());
    w->Write(static_cast<uint8_t>(E_REQUEST_GAME_TYPE::eRGT_FRIEND));
    w->Write(static_cast<uint8_t>(0));
    w->Write(rt->LEAGUE_LEVEL());
    w->Write(battle.m_nFriendBattleID);
    return w->PacketEnd();
}

bool NetworkClient::REQ_BSERVER_MATCH_AI_CREATE(int32_t finderTeamKey) {
    // The watch is cleared ahead of the early returns, so it is gone even when no request can be
    // built.
    WatchClear();
    RTPlayServerOutlet* rt = RT();
    if (!rt) return false;
    rt->OLD_LEAGUE_LEVEL(rt->LEAGUE_LEVEL());
    const PlayerCard* pitcher = RotationPitcher();
    if (!pitcher) return false;
    // One test picks both the flag byte and the level, so the two always agree. With event level 3
    // and league level 7, an event request writes 1 and 3, any other writes 0 and 7.
    const bool event = rt->REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_EVENT;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_AI_CREATE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(pitcher->UNIQUE_ID());
    w->Write(static_cast<uint8_t>(rt->REQUEST_GAME_TYPE()));
    w->Write(static_cast<uint8_t>(event ? 1 : 0));
    w->Write(event ? rt->EVENT_LEAGUE_LEVEL() : rt->LEAGUE_LEVEL());
    w->Write(finderTeamKey);
    return w->PacketEnd();
}

// ---------------------------------------------------------------- the answers

namespace {

// The part that the ordinary, event, friend and AI answers have in common once the result byte has
// been read.
struct JoinAnswer {
    uint8_t status = 0;
    uint8_t requestType = 0;
    uint8_t level = 0;
    int32_t matchUID = 0;
};

// The rest of a join answer after its result, read whole before anything is kept.
JoinAnswer ReadJoin(PacketReader& r) {
    JoinAnswer a;
    // One statement per read keeps the wire order. As arguments of a single call the reads could
    // run in any order and mix up the three bytes.
    a.status = r.ReadByte();
    a.requestType = r.ReadByte();
    a.level = r.ReadByte();
    a.matchUID = r.ReadInt32();
    return a;
}

}  // namespace

void NetworkClient::ANS_BSERVER_MATCH_JOIN_CREATE() { JoinCreateAnswer(false); }

void NetworkClient::ANS_BSERVER_CHALLENGE_MATCH_JOIN_CREATE() { JoinCreateAnswer(true); }

// Result 0 means the match was created and still waits for an opponent, 1 that an opponent was
// found at once; anything else is a refusal. bEvent changes only the AI flag and the popup case,
// and the level's destination follows the request type in the answer.
void NetworkClient::JoinCreateAnswer(bool bEvent) {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    RTPlayServerOutlet* rt = RT();
    if (result == 0 || result == 1) {
        // Read before the test of rt, so the packet is consumed in full even when there is no
        // outlet to keep it.
        const JoinAnswer a = ReadJoin(*r);
        if (!rt) return;
        rt->BATTLE_STATUS(static_cast<E_BATTLE_STATUS>(a.status));
        // Has to precede StoreLevel, which looks at this type to choose between the event level
        // and the league level.
        rt->REQUEST_GAME_TYPE(static_cast<E_REQUEST_GAME_TYPE>(a.requestType));
        if (!bEvent) rt->AI_Battle(false);
        StoreLevel(*rt, a.level);
        WatchSend(PACKET_TYPE::A_BSERVER_MATCH_JOIN_CREATE);
        rt->SetMatcUID(static_cast<uint32_t>(a.matchUID));
        // MatchSucc is not set on this path: the opponent is announced later by
        // EVENT_BSERVER_MATCH_JOIN, which sets it and disables the cancel button.
        if (result == 0) {
            WatchBattleState(false);
            if (m_UI) m_UI->PushCurrentUIEvent(UI_EVENT::eUE_RTPLAY_MATCH_CREATE_WAIT, 0);
            return;
        }
        rt->MatchSucc(true);
        // Once an opponent is found the match can no longer be cancelled from the lobby.
        if (VsRTPlayOutlet* lobby = m_UI ? m_UI->VsRTPlay() : nullptr) lobby->SetCancelBtn(false);
        FirstMatchEvent();
        WatchBattleState(false);
        WatchWait("A_BSERVER_MATCH_JOIN_CREATE");
        return;
    }
    // With the lobby open a refusal shows no error; the lobby asks for an AI match in its place.
    // The popup is left for the case where no lobby exists.
    if (VsRTPlayOutlet* lobby = m_UI ? m_UI->VsRTPlay() : nullptr) {
        lobby->REQ_BSERVER_CHANGE_AI_MATCH();
        return;
    }
    std::string text;
    if (!TryFormat(text, LocalString(558319), static_cast<int32_t>(result))) text = LocalString(558319);
    ShowPopup(text, bEvent ? POPUP_CASE::ePC_MATCH_ERROR_2 : POPUP_CASE::ePC_MATCH_ERROR_3);
}

void NetworkClient::ANS_BSERVER_MATCH_JOIN_CREATE_FRIEND() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    if (result == 0 || result == 1) {
        const JoinAnswer a = ReadJoin(*r);
        RTPlayServerOutlet* rt = RT();
        if (!rt) return;
        rt->BATTLE_STATUS(static_cast<E_BATTLE_STATUS>(a.status));
        // Written without StoreLevel, because a friend match uses the league level and never the
        // event level.
        rt->LEAGUE_LEVEL(a.level);
        rt->SetMatcUID(static_cast<uint32_t>(a.matchUID));
        if (result == 1)
            WatchBattleState(false);
        else
            rt->AI_Battle(false);
        if (m_UI) m_UI->HideActiveBGTween();
        WatchWait("A_BSERVER_MATCH_JOIN_CREATE_FRIEND");
        return;
    }
    std::string text;
    // Result 5 gives the sentence followed by "No.5". The popup case leads back to the game
    // server, and IsLeavingBattleServer recognises it.
    if (!TryFormat(text, "{0} No.{1} ", "죄송합니다. 보수 공사로 인해,\n 관리인이 친선 경기장의 사용을 허가하지 않습니다 (Sorry: the friendly stadium is closed for repairs)",
                   static_cast<int32_t>(result)))
        text = "죄송합니다. 보수 공사로 인해,\n 관리인이 친선 경기장의 사용을 허가하지 않습니다 (Sorry: the friendly stadium is closed for repairs)";
    ShowPopup(text, POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);
}

void NetworkClient::ANS_BSERVER_MATCH_AI_CREATE() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    // An AI match is itself the substitute, so its refusal has no further fallback: the loading
    // window covers the screen while the client asks for a game channel.
    if (result != 0) {
        if (m_UI) m_UI->ShowFullLoadingWin(true);
        REQ_GSERVER_CHANNEL_INFO();
        return;
    }
    const JoinAnswer a = ReadJoin(*r);
    RTPlayServerOutlet* rt = RT();
    if (!rt) return;
    rt->BATTLE_STATUS(static_cast<E_BATTLE_STATUS>(a.status));
    rt->REQUEST_GAME_TYPE(static_cast<E_REQUEST_GAME_TYPE>(a.requestType));
    // JoinCreateAnswer resets this flag when a later ordinary request is accepted, so the AI mark
    // does not carry over.
    rt->AI_Battle(true);
    StoreLevel(*rt, a.level);
    rt->SetMatcUID(static_cast<uint32_t>(a.matchUID));
    // Nothing more is asked: the substitute's team comes with the server's 5024 or 5036, which the
    // matching lobby takes whenever it arrives.
}

void NetworkClient::EVENT_BSERVER_MATCH_JOIN() {
    PacketReader* r = READER();
    const int32_t matchUID = r->ReadInt32();
    const uint32_t away = r->ReadUInt32();
    const uint32_t home = r->ReadUInt32();
    // The string is read only to reach the two bytes behind it.
    r->ReadString();
    const uint8_t status = r->ReadByte();
    const uint8_t level = r->ReadByte();
    RTPlayServerOutlet* rt = RT();
    if (!rt) return;
    rt->SetTeamIndex(TEAM_TYPE::eTM_AWAY, away);
    rt->SetTeamIndex(TEAM_TYPE::eTM_HOME, home);
    rt->BATTLE_STATUS(static_cast<E_BATTLE_STATUS>(status));
    rt->LEAGUE_LEVEL(level);
    if (VsRTPlayOutlet* lobby = m_UI ? m_UI->VsRTPlay() : nullptr) lobby->SetCancelBtn(false);
    rt->MatchSucc(true);
    FirstMatchEvent();
    WatchWait("E_BSERVER_MATCH_JOIN");
    // This handler does not store the UID; it passes it straight on to ask for the other team's
    // base info, which is needed before the match can be built.
    REQ_BASERVER_OTHERTEAM_BASEINFO(static_cast<uint32_t>(matchUID));
}

// ---------------------------------------------------------------- ready, play ball, leave

bool NetworkClient::REQ_BSERVER_MATCH_READY(bool bReady) {
    if (!CheckConnect()) return false;
    RTPlayServerOutlet* rt = RT();
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_READY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(rt ? rt->GetMatchUID() : 0u);
    w->Write(static_cast<uint8_t>(bReady ? 1 : 0));
    const bool sent = w->PacketEnd();
    // The watch is told even when PacketEnd reports failure; the caller learns of that only from
    // the return value.
    WatchSend(PACKET_TYPE::R_BSERVER_MATCH_READY);
    return sent;
}

void NetworkClient::ANS_BSERVER_MATCH_READY() {
    // Reported before the result is looked at, since a refusal is also the awaited answer.
    WatchRecv("A_BSERVER_MATCH_READY");
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    r->ReadUInt32();
    r->ReadByte();
    // Only 1, 2 and 3 raise the popup. Result 0, and any value from 4 up, passes without a
    // message.
    if (result >= 1 && result <= 3) {
        std::string text;
        if (!TryFormat(text, LocalString(558318), static_cast<int32_t>(result))) text = LocalString(558318);
        ShowPopup(text, POPUP_CASE::ePC_MATCH_ERROR_4);
    }
}

void NetworkClient::EVENT_BSERVER_MATCH_READY() {
    PacketReader* r = READER();
    // Both fields are read and dropped; the event changes no state here.
    r->ReadUInt32();
    r->ReadByte();
}

void NetworkClient::EVENT_BSERVER_MATCH_PLAYBALL() {
    WatchRecv("E_BSERVER_MATCH_PLAYBALL");
    READER()->ReadInt32();
    RTPlayServerOutlet* rt = RT();
    if (!rt) return;
    // The opponent's cards are built first, ahead of the CreateMatch call that starts the match
    // with them.
    rt->VsTeamBuildPlayerCard();
    E_CREATE_MATCH_RESULT made = E_CREATE_MATCH_RESULT::eCMR_STARTED;
    switch (rt->REQUEST_GAME_TYPE()) {
        case E_REQUEST_GAME_TYPE::eRGT_NORMAL:
        case E_REQUEST_GAME_TYPE::eRGT_FRIEND:
            // The friend mode ends as the match begins. From then on only the request type still
            // marks a friend match, which is why BATTLE_ERROR_FUNCTION checks both.
            if (FriendManager* friends = TINFO::friend_()) friends->m_bFriendBattleMode = false;
            made = rt->CreateMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY);
            break;
        case E_REQUEST_GAME_TYPE::eRGT_EVENT: made = rt->CreateMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT); break;
        // Any other request type creates no match and reports no refusal to the server.
        default: return;
    }
    if (made != E_CREATE_MATCH_RESULT::eCMR_STARTED) RefuseUnbuildableMatch(made);
}

bool NetworkClient::REQ_BSERVER_MATCH_LEAVE() {
    if (!CheckConnect()) return false;
    RTPlayServerOutlet* rt = RT();
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_LEAVE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(rt ? rt->GetMatchUID() : 0u);
    w->WriteUnicode("Game1");
    return w->PacketEnd();
}

void NetworkClient::ANS_BSERVER_MATCH_LEAVE() {
    PacketReader* r = READER();
    const uint8_t result = r->ReadByte();
    r->ReadInt32();
    // A successful leave needs no reaction here; the lobby is told by EVENT_BSERVER_MATCH_LEAVE.
    if (result == 0) return;
    std::string text;
    if (!TryFormat(text, LocalString(1101383), static_cast<int32_t>(result))) text = LocalString(1101383);
    ShowPopup(text, POPUP_CASE::ePC_MATCH_ERROR_LEAVE);
}

void NetworkClient::EVENT_BSERVER_MATCH_LEAVE() {
    WatchRecv("E_BSERVER_MATCH_LEAVE");
    PushUIEvent(UI_EVENT::eUE_RTLOBBY_VS_LEAVE);
}

// ---------------------------------------------------------------- match errors

void NetworkClient::ANS_BSERVER_MATCH_ERROR() {
    PacketReader* r = READER();
    const uint8_t returnCode = r->ReadByte();
    const uint8_t result = r->ReadByte();
    WatchRecv("A_BSERVER_MATCH_ERROR");
    BATTLE_ERROR_FUNCTION(returnCode, result);
}

// Sorts a match error into three outcomes: only a log line when the client is already on its way
// back, an AI match or a game channel for ordinary and event matches, and a popup for friend
// matches, where an AI opponent would be no substitute for the friend.
void NetworkClient::BATTLE_ERROR_FUNCTION(uint8_t returnCode, uint8_t result) {
    // The way back is taken already: no substitute and no second request for the channel.
    if (IsLeavingBattleServer()) {
        const std::string code = std::to_string(returnCode) + "-" + std::to_string(result);
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                "A_BSERVER_MATCH_ERROR " + code + " while the client goes back to a game channel");
        return;
    }
    const FriendManager* friends = TINFO::friend_();
    // Either sign is enough. After play-ball m_bFriendBattleMode is false, yet the request type is
    // still eRGT_FRIEND, so a late error is still treated as one of a friend match.
    const bool friendMode = friends && friends->m_bFriendBattleMode;
    const RTPlayServerOutlet* rt = RT();
    const bool friendRequest = rt && rt->REQUEST_GAME_TYPE() == E_REQUEST_GAME_TYPE::eRGT_FRIEND;
    if (!friendMode && !friendRequest) {
        // The AI switch is a UI event, so the matching lobby has to be current and present to act
        // on it. Otherwise the client heads for a game channel behind the loading window.
        if (IsCurrentUI(TPUI_GROUP::eTG_VS_RTPLAY) && m_UI->FindUI(TPUI_GROUP::eTG_VS_RTPLAY)) {
            PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI);
            return;
        }
        if (m_UI) m_UI->ShowFullLoadingWin(true);
        REQ_GSERVER_CHANNEL_INFO();
        return;
    }
    const char* kText = "죄송합니다. 친선 경기장이\n보수공사중 문제가 발생하였습니다.  ";
    std::string text;
    // Return code 3 with result 12 ends the sentence with "No.3-12".
    if (!TryFormat(text, "{0} No.{1}-{2} ", kText, static_cast<int32_t>(returnCode), static_cast<int32_t>(result)))
        text = kText;
    ShowPopup(text, POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);
}

// Two signs cover the way back: the popup that announces it, and the server type during the change
// of connection. RefuseUnbuildableMatch opens that popup itself, so an error answer that arrives
// while it is up is only logged.
bool NetworkClient::IsLeavingBattleServer() const {
    return IsPopupCase(POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER) || m_eServerType == ESERVER_TYPE::eST_BATTLE_2_GAME_CHANNEL;
}

void NetworkClient::RefuseUnbuildableMatch(E_CREATE_MATCH_RESULT eResult) {
    // Every result other than eCMR_REFUSED_BASE_INFO is reported as a detail error, so this must
    // not be called with eCMR_STARTED. The same flag picks the code for the server and the notice
    // for the player, which keeps the two in step.
    const bool base = eResult == E_CREATE_MATCH_RESULT::eCMR_REFUSED_BASE_INFO;
    REQ_BSERVER_MATCH_ERROR(base ? kOtherTeamBaseError : kOtherTeamDetailError);
    ShowPopup(base ? kOtherTeamBaseNotice : kOtherTeamDetailNotice, POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);
}

// ---------------------------------------------------------------- the lobby's dispatch

bool NetworkClient::DispatchBattle(uint16_t usPacketType) {
    // The friend screen signs in on the battle server before the matching lobby exists; while the
    // lobby is current it takes these answers and hands them over itself (DispatchBattleLobby).
    if (!IsCurrentUI(TPUI_GROUP::eTG_FRIEND)) return false;
    // Just the sign-in answers are taken on the friend screen; false leaves any other packet to
    // the caller.
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_BSERVER_LOGIN: ANS_BSERVER_LOGIN(); return true;
        case PACKET_TYPE::A_BSERVER_GAME_BASEINFO: ANS_BSERVER_GAMEBASE_INFO(); return true;
        default: return false;
    }
}

// Does not check which screen is current; that is up to the caller. True means that the type has a
// handler here, not that the server's answer was a success, and a new packet type needs its own
// case or it is returned as unhandled.
bool NetworkClient::DispatchBattleLobby(uint16_t usPacketType) {
    switch (static_cast<PACKET_TYPE>(usPacketType)) {
        case PACKET_TYPE::A_BATTLE_SERVER_INFO: ANS_BATTLE_SERVER_INFO(); return true;
        case PACKET_TYPE::A_BSERVER_LOGIN: ANS_BSERVER_LOGIN(); return true;
        case PACKET_TYPE::A_BSERVER_GAME_BASEINFO: ANS_BSERVER_GAMEBASE_INFO(); return true;
        case PACKET_TYPE::N_BSERVER_GAME_PLAYINFO: NOTIFY_BSERVER_GAME_PLAYINFO(); return true;
        case PACKET_TYPE::A_BSERVER_MATCH_JOIN_CREATE: ANS_BSERVER_MATCH_JOIN_CREATE(); return true;
        case PACKET_TYPE::E_BSERVER_MATCH_JOIN: EVENT_BSERVER_MATCH_JOIN(); return true;
        case PACKET_TYPE::A_BSERVER_MATCH_LEAVE: ANS_BSERVER_MATCH_LEAVE(); return true;
        case PACKET_TYPE::A_BSERVER_MATCH_READY: ANS_BSERVER_MATCH_READY(); return true;
        case PACKET_TYPE::E_BSERVER_MATCH_READY: EVENT_BSERVER_MATCH_READY(); return true;
        case PACKET_TYPE::E_BSERVER_MATCH_PLAYBALL: EVENT_BSERVER_MATCH_PLAYBALL(); return true;
        case PACKET_TYPE::A_BSERVER_MATCH_AI_CREATE: ANS_BSERVER_MATCH_AI_CREATE(); return true;
        case PACKET_TYPE::A_BSERVER_MATCH_ERROR: ANS_BSERVER_MATCH_ERROR(); return true;
        case PACKET_TYPE::A_BSERVER_CHALLENGE_MATCH_JOIN_CREATE: ANS_BSERVER_CHALLENGE_MATCH_JOIN_CREATE(); return true;
        case PACKET_TYPE::A_BSERVER_MATCH_JOIN_CREATE_FRIEND: ANS_BSERVER_MATCH_JOIN_CREATE_FRIEND(); return true;
        case PACKET_TYPE::N_BASERVER_OTHERTEAM_BASEINFO: NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); return true;
        case PACKET_TYPE::N_BASERVER_OTHERTEAM_DETAILINFO: NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); return true;
        // The lobby's form: the UI manager goes back to the main lobby.
        case PACKET_TYPE::A_GSERVER_CHANNEL_INFO: ANS_GSERVER_CHANNEL_INFO(false); return true;
        default: return false;
    }
}

}  // namespace ballpark
