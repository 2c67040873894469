#pragma once
// The scripted battle server: a game-server double on 127.0.0.1 that answers the battle lobby as
// the battle server does, and the game channel's hop to it.
//
// Each connection gets a connection index of its own (kFirstConIndex, then one more per connection).
// It answers the login (5001, opened with the session key; its result as set, 0 by default), the
// base info (5003: the pitcher rotation as set, then the empty play-info notice 5005), every match
// request (5006, 5033, 5141: a room that waits for an opponent, or joined at once and the join event
// sent; 5029: the substitute's room), the computer-controlled opponent (5023, 5035: its base record
// from the opponent team set; 5025: its detail; 5027: the start, 5028 with 0), the opponent's base
// and detail info (5019, 5021) from the
// opponent team set, the ready request (5016, 5017, then the play-ball event 5018), and the
// reconnection of a client whose connection was lost (150): result 0 and the battle status set when
// it names the index of the connection before, else result 1. Outside a substitute match the
// load-ready, game-end and match error requests are only recorded. Empty notices go out as 8-byte
// frames.
//
// A match against the substitute (the client asked for the substitute's room, 5029, or changed to
// the computer opponent, 5023, 5035, or started it, 5027) is scripted as the battle server hosts
// it: the load-ready (5051) is answered (5052) and followed by the first game-start notice (5063);
// the per-turn reports (5108) are only recorded; a game-end report (5109, or 5111 for an event
// match) gets its notice (5110, 5112) with the client's own result, and the points and balls set,
// or only the status set when it is not 0; the server's ping (5135) is answered (5136) and the
// client-to-client ping (5137) is answered for the absent peer (5140), each with the bytes after
// the match id; the request for the game channel (5152) gets the address of the channel the hop
// came from (5153), or result 1 when none is known.
//
//     ScriptedBattleServer battle;
//     battle.ServeHop(gameChannel);                 // R_BATTLE_SERVER_INFO -> this server
//     battle.opponent = ...;                        // the opponent's team
//     battle.JoinOpponent();                        // a waiting room: the opponent arrives
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "tools/server/BattleBodies.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

// The channel answers the battle-server request (R_BATTLE_SERVER_INFO, 4016) with 127.0.0.1 and
// `port`, the battle server the client hops to.
void AnswerBattleServerInfo(GameServerDouble& channel, int port);

class ScriptedBattleServer {
public:
    enum class Matchmaking { Wait, JoinAtOnce };
    static constexpr std::uint32_t kFirstConIndex = 70;

    explicit ScriptedBattleServer(std::chrono::seconds lifetime = std::chrono::seconds(60));

    GameServerDouble& Server() { return m_Server; }
    int port() const { return m_Server.port(); }
    // The channel answers R_BATTLE_SERVER_INFO with this server's address.
    void ServeHop(GameServerDouble& channel);

    // What the next answers carry (set before the client asks).
    void LoginResult(std::uint8_t result);
    void SetMatchmaking(Matchmaking mode);
    void SetOpponent(const OpponentTeam& team);
    // The home side's key is the client's team key (the user in entry 1), else the away side's.
    void UserHome(bool bHome);
    void SetMatchUID(std::int32_t uid);
    void ReconnectStatus(std::uint8_t status);

    // A waiting room: the opponent arrives (the join event).
    void JoinOpponent();
    // The opponent's connection is lost, and comes back (5013 with that kind).
    void LoseOpponent();
    void RecoverOpponent(std::uint8_t kind = 0);
    // The opponent leaves (5011), or leaves after losing its connection (5014), with that reason.
    void LeaveOpponent(std::uint8_t reason);
    void LeaveLostOpponent(std::uint8_t reason);
    // The substitute match's game-end notice: its status (0, the default, for a counted match) and
    // the account's points and balls it carries.
    void SubstituteGameEnd(std::uint8_t status, std::uint32_t points = 0, std::uint32_t balls = 0);
    // Whether the client's match is the substitute's.
    bool SubstituteMatch() const;
    // The computer-controlled opponent's answers: the result of 5024/5036 (0 by default, with the
    // opponent team set as the substitute's base record).
    void AIMatchResult(std::uint8_t result);

    // The login as the server opened it; the client's team key of its base-info request.
    std::vector<BattleLogin> Logins() const;
    std::uint32_t ClientTeamKey() const;
    std::uint32_t ConIndexOf(int connection) const { return kFirstConIndex + static_cast<std::uint32_t>(connection) - 1; }

    void Stop() { m_Server.Stop(); }

private:
    void Script();
    void ScriptSubstitute();
    void MarkSubstitute();

    mutable std::mutex m_Mutex;  // everything below
    std::uint8_t m_LoginResult = 0;
    Matchmaking m_Matchmaking = Matchmaking::Wait;
    OpponentTeam m_Opponent;
    bool m_bUserHome = true;
    std::int32_t m_MatchUID = 7001;
    std::uint8_t m_ReconnectStatus = 4;  // eBS_LOADING
    std::uint8_t m_AIMatchResult = 0;
    bool m_bSubstitute = false;
    std::uint8_t m_EndStatus = 0;
    std::uint32_t m_EndPoints = 0, m_EndBalls = 0;
    int m_ChannelPort = 0;  // the game channel the hop came from, 0 when none
    std::uint8_t m_RequestType = 1;
    std::uint8_t m_Level = 1;
    std::uint32_t m_ClientTeamKey = 0;
    std::vector<BattleLogin> m_Logins;
    GameServerDouble m_Server;
};

}  // namespace ballpark::server
