#pragma once
// A battle room of the battle-server double: two users' connections in one real-time match, each on
// a listener of its own (seat 0 the away side, seat 1 the home side), sequenced as the battle server
// keeps both clients in step. A seat's listener keeps the double's one-connection rule: a new
// connection on a seat replaces the one before, and the room's sequence goes on where it was.
// Each seat answers the connect packet with a connection index of its own: 70 for seat 0 and 71
// for seat 1 on their first connections, two more on each later one.
//
// A seat whose connection ends is lost: the other seat gets E_BSERVER_MATCH_LOST (5012) unless it
// is lost itself, and what the room sends the lost seat waits in its backlog (so does what it sent
// as the connection ended, before the room heard of the close). A reconnect request
// (150: the lost connection's index, the user index) on the seat's new connection is answered (151)
// with result 0 and the room's battle status when the index is that of the seat's connection
// before; then the backlog goes out in order and the other seat, unless lost, gets
// E_BSERVER_MATCH_LOST_RECOVER (5013). Any other index (or a cut body) is refused with result 1 and
// the seat stays lost; a request naming index 0 (no connection at all) on a seat that is not lost
// goes unanswered. The status: loading (4) until the first scene notice, the first scene (6)
// until the top of the ninth starts, play (9), the second scene (7) from its notice to the bottom's
// start, then play again, and game end (10) once the seat's game-end notice went out; the lost
// forms (13, 14, 15, 16) while the other seat is lost too.
//
// Every request is answered at once where the battle server answers it (5052, 5054, 5067, 5070,
// 5073, 5076, 5136). A step that needs both users waits until both have sent its request, then its
// notice goes to both:
//   5051 load ready         -> 5056 the first scene (scene id, batting order)
//   5061 first scene done   -> 5063 the top of the ninth
//   5064 top of the ninth   -> 5057 the second scene (scene id, batting order)
//   5062 second scene done  -> 5065 the bottom of the ninth
//   5066 turn ready         -> 5068 the strategy turn
//   5069 (the batting side: relayed to the other as 5071) and 5072 (the fielding side's order)
//                           -> by the order: 0 5074 the aim, 1 to 3 5077 a pick-off to that base,
//                              4 5079 a pitch-out
//   5075 the aimed pitch    -> 5080 with the aim, pitch, release and formation, to both
//   5109 each side's result -> 5110 to each side: its result when the two agree (one won and the
//                              other lost, or both drew), else the objection; an event match's
//                              game end (5111) the same way with 5112
// A skip vote (5053) goes to both as 5055 with both sides' votes; when both have voted, the scene in
// play ends with its in-game start notice. A request repeated after its notice went out (a client's
// resend on its watchdog) gets that notice again, to the one that repeated it. A turn ends with its
// last notice; the next turn ready opens the next turn. Leads (5121), formations (5119), emoticons
// (5123) and ping replies (5139) go to the other seat (5122, 5120, 5124, 5140); a ping (5137) goes
// to the other seat as 5138.
// The pitch exchange goes to the other seat without its match id as the packet one higher: the
// bunt cancel (5081), sudden bunt (5083), check swing (5085), action hit (5087), miss (5089), throw
// end (5091) and simulated hit (5102); the turn result (5104) is answered (5105) and goes to the
// other seat unchanged as 5106; a mismatch report (5107) is only kept.
// The agreed game end carries each side's points and balls as set, or, for a league match
// (SetLeagueBalls), the side's balls after its result by the league grade table, and the reward
// package the game-end book gives the side's account (UseGameEnds); in such a match the opponent's
// team records name those starting balls as its trophies.
// For the recovery tests the room can drop one given packet to a seat, or hold packets of a type
// to a seat until the test releases them.
//
// Before the match, each seat is a client of the battle lobby (BattleRoomLobby.cpp): the battle
// server's address (4016 -> 4017, the seat's own, so the client hops to it), the login (5001 ->
// 5002: opened with the session key, else result 1; with an account book (UseAccounts) the login
// must also name an account of the book with its key and a team, else result 1, and that team
// becomes one the room knows), the base info (5003: the team key must be a team the room knows and
// not the other seat's, with an account book the logged-in account's own; -> 5004 with its
// rotation, then 5005), the match request, the opponent's records and the ready:
//   5006, 5033              a normal or an event (challenge) match request naming one of the team's
//                           pitchers: the first seat to ask waits (5007 or 5034 result 0), the
//                           second, asking for the same kind, joins (result 1) and both get the join
//                           event 5008 (the away team seat 0's, the home team seat 1's, the level of
//                           the first request); a friend battle's request, 5141 naming the pitcher
//                           and the friend battle id, is paired the same way with 5142 when both
//                           seats name the same battle
//   5019 -> 5020, 5021 -> 5022  the other seat's team, once the two are paired and the request
//                           names the room's match
//   5015 -> 5016 and 5017   once both are ready, 5018 to both
// What comes out of turn, names another match or a team the room does not know, or is cut short is
// refused (a failed answer where the lobby has one, else none) and the reason kept; once a seat has
// asked for its battle server or a match, the match's own road opens only after the play-ball
// notice. A seat's match error (5031: the error type, the client giving the match up) is kept and
// answered (5032: return code 0, the error type as the result) at any step. With a channel book
// (UseGameChannels) the request for the game channel (5152) is answered (5153) with 127.0.0.1 and
// the port the book gives for the account logged in on the seat, or result 1 with no address;
// without one it goes unanswered. The shop's special lists (4039), which a client that goes back
// to its lobby on the seat asks there (its league-up list after a promotion), are answered (4040)
// as the game channel double answers them, with no offers (ScriptedShop::SpecialListAnswer).
//
// Leaving before the play ball. A seat that gives the match up (a match error, or the request for
// its game channel) leaves its room: a seat that waited alone is no longer waiting, and the other
// seat of a pair is told that its opponent left (E_BSERVER_MATCH_LEAVE 5011: the match uid and
// reason 6, back to waiting) and waits in the room again for a new request to join it. A paired
// seat whose connection ends is lost: the other gets E_BSERVER_MATCH_LOST (5012); a reconnect
// request (below) brings it back, the other then gets E_BSERVER_MATCH_LOST_RECOVER (5013: the match
// uid and kind 0, the wait ended), and what the room sends the lost seat meanwhile waits in its
// backlog. Once the other's wait for it is over (R_BSERVER_RTPLAY_LOST_WAIT_COMPLETE 5113 naming
// the match) the lost seat has left: the other waits again (E_BSERVER_MATCH_LEAVE_LOST 5014: the
// match uid and reason 0), and the lost seat's reconnect finds no match (battle status 1) and asks
// for one anew. A seat that waits alone and loses its connection leaves its room; a connection
// that ends before the login is the hop from the address answer. The battle statuses before the
// play ball: 1 with no match asked for, 2 waiting, 3 paired (12 while the other is lost).
//
// The substitute (BattleRoomSubstitute.cpp): a seat plays a match of its own against a computer
// copy of a team the room knows, whatever the other seat does:
//   5029 (pitcher, request type, event flag, level, finder team key) -> 5030 result 0 (status 3, the
//                           request type and level, the seat's substitute match uid), then the
//                           substitute's base record (5024, or 5036 for an event request)
//   5023 / 5035 (the match uid of the room the seat waits in) -> 5024 / 5036 with the base record
//   5025 (match uid, the substitute's team key) -> 5026 with its detail
//   5027 (match uid) -> 5028, and the match is on:
//   5051 -> 5052 and the first game start 5063; 5108, the per-turn report, is kept; 5109 / 5111 ->
//   5110 / 5112 with the seat's own result (its points and balls as for a human match); 5137 is
//   answered (5140) in the absent peer's place with the bytes after the match uid
// The substitute plays the team the finder key names when the room knows it and it is not the
// seat's own, else the first team the room knows that is not the seat's own; without one the
// request fails (5030 result 1, or 5024 / 5036 result 1). Once its game end went out, the seat's
// request for its game channel ends that match: the seat's next login asks for a match anew. The substitute's requests of a seat that
// waits alone take it out of its room; a paired seat's are refused. Its battle status: 4 loading,
// 9 from the game start on, 10 after the game end. Once its match has started, the seat whose
// connection ends is lost as in the two users' match (its backlog kept, its reconnect answered),
// with no one to tell.
//
//     BattleRoom room;
//     // client A connects to room.Seat(0).port(), client D to room.Seat(1).port()
//     ... both clients run; room.Seat(1).Received(5075) holds D's aim
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <string>

#include "tools/server/BattleBodies.h"
#include "tools/server/BattleTeams.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

class BattleRoom {
public:
    static constexpr int kSeats = 2;
    static constexpr std::uint32_t kFirstConIndex = 70;
    // The match the lobby pairs the two seats in; each seat's match against the substitute (seat 0's,
    // then seat 1's).
    static constexpr std::int32_t kMatchUID = 7001;
    static constexpr std::int32_t kSubstituteMatchUID = 7101;

    explicit BattleRoom(std::chrono::seconds lifetime = std::chrono::seconds(120));

    // The index the seat hands its n-th connection (1 for the first).
    static std::uint32_t ConIndexOf(int seat, int connection) {
        return kFirstConIndex + static_cast<std::uint32_t>(seat) + static_cast<std::uint32_t>(kSeats * (connection - 1));
    }

    // Seat 0 is the away side, seat 1 the home side.
    GameServerDouble& Seat(int seat) { return *m_Seats[static_cast<std::size_t>(seat)]; }

    // The scenes of the two notices (set before the clients ask).
    void SetScenes(std::uint32_t firstScene, std::uint8_t firstOrder, std::uint32_t secondScene, std::uint8_t secondOrder);
    // The points and balls a side's agreed game-end notice carries.
    void SetGameEndPoints(int seat, std::uint32_t points, std::uint32_t balls);
    // Each seat's ball count before the match, in the league grades given: an agreed game end then
    // carries each side's count after its result (BallsAfter) in place of the one set above.
    void SetLeagueBalls(std::uint32_t balls, std::vector<LeagueGrade> grades);

    // The notices of one type the room has sent to a seat, in order (dropped and held ones are not).
    std::vector<std::vector<std::uint8_t>> Notices(int seat, std::uint16_t type) const;

    // The next packet of that type to the seat after `skip` more of them is not sent.
    void DropNext(int seat, std::uint16_t type, int skip = 0);
    // Closes the seat's connection (its client sees the server close it); the seat is lost (before the
    // play ball, only a paired seat).
    void DropConnection(int seat);
    // Whether the seat is lost: its connection ended and no reconnect request brought it back.
    bool Lost(int seat) const;
    // How many packets the room has dropped.
    int DroppedCount() const;
    // Packets of that type to the seat are kept back until Release; how many are kept back.
    void Hold(int seat, std::uint16_t type);
    std::size_t HeldCount(int seat) const;
    // The kept-back packets go out in order, and the type is no longer held.
    void Release(int seat);

    // An account's team the lobby knows by its team key (set before the clients ask).
    void AddTeam(const OpponentTeam& team);
    // The team of the account a login names with its unique key, none for a login that names no
    // account with a team. Set before the clients ask.
    using AccountBook = std::function<std::optional<OpponentTeam>(const std::string& name, const engine::Guid& key)>;
    void UseAccounts(AccountBook book);
    // The game channel port an account returns to after the match, none when it has none. Set
    // before the clients ask.
    using ChannelBook = std::function<std::optional<int>(const std::string& name)>;
    void UseGameChannels(ChannelBook book);
    // Called with the account a seat's login named, the kind of match and the seat's result (0 win,
    // 1 loss, 2 draw) when the seat's match comes to its game end (once a match: an agreed result of
    // a human, friend or substitute match; an objected one counts none); the reward package it
    // returns for a normal match goes into the seat's game-end notice. It runs under the room's
    // lock, so it must not call back into the room. Set before the clients ask.
    using GameEndBook =
        std::function<std::optional<GameEndPackage>(const std::string& name, GameEndKind kind, std::uint8_t result)>;
    void UseGameEnds(GameEndBook book);
    // Why the room refused what a seat sent, in order ("seat 1: ...").
    std::vector<std::string> Refusals() const;
    // Whether both seats are ready and the play-ball notice went out.
    bool PlayBall() const;
    // Whether the seat's match against the substitute has started (5028 went out).
    bool PlaysSubstitute(int seat) const;
    // The error types of the match errors (5031) a seat sent, in order.
    std::vector<std::uint8_t> MatchErrors(int seat) const;

    void Stop();

private:
    // A seat's match against the substitute (made whole: a nested record with member initializers
    // would not be default-constructible inside the room's own definition).
    struct SubstituteMatch {
        const OpponentTeam* m_Team;  // the team the substitute plays
        bool m_bEvent;
        bool m_bDetail, m_bStarted, m_bGameStarted;  // 5026, 5028 and 5063 went out
        std::optional<std::vector<std::uint8_t>> m_GameEnd;  // its game-end notice, once it went out
    };
    // A seat's way through the battle lobby.
    struct LobbySeat {
        bool m_bLoggedIn = false;
        std::uint32_t m_AccountTeamKey = 0;    // the logged-in account's team, with an account book
        std::string m_AccountName;             // the account its login named
        const OpponentTeam* m_Team = nullptr;  // from its base info
        bool m_bQueued = false, m_bAskedBase = false, m_bAskedDetail = false, m_bReady = false;
        std::uint8_t m_RequestType = 0;      // the kind it waits or is paired for: 1 normal, 2 event, 3 friend
        std::int32_t m_nFriendBattleID = 0;  // the friend battle it asked for (5141), 0 for none
        std::int32_t m_MatchUID = 0;         // the match the room named to it last
        std::optional<SubstituteMatch> m_Substitute;
    };
    void ScriptLobby(int seat);
    // A request handler whose request, cut short, is refused like any other out-of-place request.
    GameServerDouble::Handler Guarded(int seat, std::function<void(const GameServerDouble::Frame&)> handler);
    void RefuseLocked(int seat, const std::string& why);
    void OnBattleServerInfo(int seat);
    void OnGameChannelInfo(int seat);
    void OnLogin(int seat, const GameServerDouble::Frame& f);
    void OnBaseInfo(int seat, const std::vector<std::uint8_t>& body);
    // A normal (5006) or event (5033) match request.
    void OnJoin(int seat, const std::vector<std::uint8_t>& body, bool bEvent);
    // A friend battle's room request (5141): both seats naming the same friend battle are paired as
    // a normal request would be, answered with 5142.
    void OnFriendJoin(int seat, const std::vector<std::uint8_t>& body);
    // The pairing of a request both checks let through: the first waits, the second joins.
    void QueueLocked(int seat, std::uint16_t answer, std::uint8_t requestType, std::uint8_t level);
    void OnOtherTeam(int seat, bool bDetail, const std::vector<std::uint8_t>& body);
    void OnReady(int seat, const std::vector<std::uint8_t>& body);
    void OnMatchError(int seat, const std::vector<std::uint8_t>& body);
    // The game-end book told of the seat's game end, when its login named an account; the reward
    // package its notice carries (none but for a normal match).
    std::optional<GameEndPackage> GameEndedLocked(int seat, GameEndKind kind, std::uint8_t result);
    void OnSpecialList(int seat, const std::vector<std::uint8_t>& body);
    bool Paired() const { return m_Lobby[0].m_bQueued && m_Lobby[1].m_bQueued; }
    // Before the play ball (the lobby used): a seat's leaving and losing its connection count.
    bool BeforePlayBallLocked() const { return m_bLobby && !m_bPlayBall; }
    // The seat leaves its room before the play ball (it gave the match up): alone it waits no more;
    // paired, the other is told (5011) and waits again.
    void LeaveRoomLocked(int seat);
    // The seat's lobby back to its sign-in (no match asked for, nothing of the other asked, no
    // substitute), its loss and backlog forgotten.
    void BackToSignInLocked(int seat);
    // The seat, whose opponent left the pair, waits in the room again: the next request joins it.
    void WaitAgainLocked(int seat);
    // The other seat's wait for the lost seat is over (5113).
    void OnLostWaitComplete(int seat, const std::vector<std::uint8_t>& body);
    std::uint8_t LobbyStatusLocked(int seat) const;

    // The substitute (BattleRoomSubstitute.cpp).
    void ScriptSubstitute(int seat);
    // 5029: a substitute's match asked for at once (finder key given), answered 5030 and the base record.
    void OnSubstituteCreate(int seat, const std::vector<std::uint8_t>& body);
    // 5023, 5035: the seat's wait turned to a substitute.
    void OnSubstituteChange(int seat, const std::vector<std::uint8_t>& body, bool bEvent);
    void OnSubstituteDetail(int seat, const std::vector<std::uint8_t>& body);
    void OnSubstituteStart(int seat, const std::vector<std::uint8_t>& body);
    // The team the substitute plays for the seat (see the top of this file), none when the room has none.
    const OpponentTeam* SubstituteTeamLocked(int seat, std::int64_t finderKey) const;
    // Whether the seat's requests go to its substitute's match (its start went out).
    bool PlaysSubstituteLocked(int seat) const;
    void OnSubstituteLoadReady(int seat);
    void OnSubstituteGameEnd(int seat, const std::vector<std::uint8_t>& body, bool bEvent);
    std::uint8_t SubstituteStatusLocked(int seat) const;
    // The points and balls a side's game end carries for that result.
    std::pair<std::uint32_t, std::uint32_t> EndPointsLocked(int seat, std::uint8_t result) const;

    // One step both users must reach: who has sent its request, and the notice once it went out.
    struct Gate {
        std::array<bool, kSeats> m_Ready{};
        std::optional<std::pair<std::uint16_t, std::vector<std::uint8_t>>> m_Notice;
        void Reset() { *this = Gate(); }
    };
    enum GateId { kGateLoadReady, kGateFirstSceneDone, kGateTopDone, kGateSecondSceneDone, kRoadGates };
    enum class Turn { Ready, Strategy, Aim, Over };

    // The room's lock. What the room sends a seat while it holds the lock goes out as it lets go,
    // in one write per seat: the packets one request makes (an answer and the notice to both, say)
    // land on each seat together, never a part of them a moment before the rest.
    class RoomLock {
    public:
        explicit RoomLock(BattleRoom& room) : m_room(room) { room.m_Mutex.lock(); }
        ~RoomLock() {
            m_room.FlushLocked();
            m_room.m_Mutex.unlock();
        }
        RoomLock(const RoomLock&) = delete;
        RoomLock& operator=(const RoomLock&) = delete;

    private:
        BattleRoom& m_room;
    };

    void Script(int seat);
    // Sends to a seat, remembering what went out (the room lock held).
    void SendLocked(int seat, std::uint16_t type, const std::vector<std::uint8_t>& body);
    // Writes to the seat's connection as the room lock is let go, past drops, holds and the backlog.
    void DeliverLocked(int seat, std::uint16_t type, const std::vector<std::uint8_t>& body);
    // Writes what each seat was delivered under the lock, one write a seat (the lock held).
    void FlushLocked();
    void OnClosed(int seat);
    void OnReconnect(int seat, int connection, const std::vector<std::uint8_t>& body);
    std::uint8_t BattleStatusLocked(int seat) const;
    void ToBothLocked(std::uint16_t type, const std::vector<std::uint8_t>& body);
    // The seat's request of a gate: its notice again when it went out already, else the seat is
    // ready and, with both ready, the notice goes to both.
    void PassLocked(Gate& gate, int seat, std::uint16_t type, const std::vector<std::uint8_t>& body);
    void FireLocked(Gate& gate, std::uint16_t type, const std::vector<std::uint8_t>& body);
    void OnTurnReady(int seat);
    void OnStrategy(int seat, bool bAttack, const std::vector<std::uint8_t>& body);
    void OnAim(int seat, const std::vector<std::uint8_t>& body);
    void OnSkip(int seat);
    // A normal (5109) or event (5111) game end: once both seats reported, to each its result when
    // the two agree, else the objection (5110 or 5112).
    void OnGameEnd(int seat, const std::vector<std::uint8_t>& body, bool bEvent);
    // A friend battle's game end (5143: match uid, the friend's user index, the result): once both
    // seats agree, 5144 to each with the winner's and the loser's user index (each seat's index is
    // the one the other seat names) and its own result; a disagreement is an objection.
    void OnFriendGameEnd(int seat, const std::vector<std::uint8_t>& body);

    mutable std::mutex m_Mutex;  // everything below; held while sending, so notices keep their order
    std::uint32_t m_FirstScene = 1, m_SecondScene = 2;
    std::uint8_t m_FirstOrder = 0, m_SecondOrder = 0;
    std::array<Gate, kRoadGates> m_Road{};
    std::array<std::array<bool, kSeats>, 2> m_Skip{};  // the votes of each scene
    Turn m_Turn = Turn::Ready;
    Gate m_TurnReady, m_Strategy, m_Aim;
    bool m_bAttackDone = false, m_bDefenceDone = false;
    std::uint8_t m_Order = 0;
    std::optional<std::vector<std::uint8_t>> m_LastPitch;  // the last pitch notice's body
    std::array<std::optional<std::uint8_t>, kSeats> m_Result{};
    std::array<std::optional<std::vector<std::uint8_t>>, kSeats> m_GameEnd{};
    std::array<std::int32_t, kSeats> m_FriendNamed{};  // the friend's user index each seat's game end names
    std::array<std::pair<std::uint32_t, std::uint32_t>, kSeats> m_Points{};
    std::optional<std::uint32_t> m_LeagueBalls;  // each seat's balls before the match, by m_LeagueGrades
    std::vector<LeagueGrade> m_LeagueGrades;
    std::array<std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>, kSeats> m_Sent;
    // Delivered under the lock, written as it is let go.
    std::array<std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>, kSeats> m_Pending;
    struct Drop {
        int seat;
        std::uint16_t type;
        int skip;
    };
    std::vector<Drop> m_Drops;
    int m_Dropped = 0;
    std::array<bool, kSeats> m_Lost{};
    std::array<std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>, kSeats> m_Backlog;
    std::array<std::vector<std::uint16_t>, kSeats> m_HeldTypes;
    std::array<std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>, kSeats> m_Held;
    std::deque<OpponentTeam> m_Teams;  // a deque: a seat's team stays where it is as teams are added
    AccountBook m_Accounts;
    ChannelBook m_Channels;
    GameEndBook m_GameEnds;
    std::array<LobbySeat, kSeats> m_Lobby{};
    std::uint8_t m_LeagueLevel = 1;
    bool m_bLobby = false;  // a seat asked for its battle server or a match: the match waits for the play ball
    bool m_bPlayBall = false;
    std::vector<std::string> m_Refusals;
    std::array<std::vector<std::uint8_t>, kSeats> m_MatchErrors;
    std::array<std::unique_ptr<GameServerDouble>, kSeats> m_Seats;
};

}  // namespace ballpark::server
