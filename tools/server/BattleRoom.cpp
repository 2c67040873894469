/*
 * Runs one match between two connected clients: each seat's requests reach handlers that take the
 * room lock, move the shared match state on and queue packets for one or both seats. A packet
 * passes the drop list, the holds and a lost seat's backlog in SendLocked, waits in the pending
 * list, and is written as the RoomLock lets go. Gates carry the steps that need a notice to both
 * seats and keep that notice, so that a repeated request can be given it again. A turn state
 * orders the exchange around each pitch, and the game end is settled once both reports are in.
 */
#include "tools/server/BattleRoom.h"

#include <algorithm>
#include <utility>

namespace ballpark::server {

namespace {

constexpr std::uint16_t kLoadReady = 5051, kLoadReadyAnswer = 5052, kSkip = 5053, kSkipAnswer = 5054, kSkipNotice = 5055;
constexpr std::uint16_t kSceneUID1 = 5056, kSceneUID2 = 5057, kScene1Done = 5061, kScene2Done = 5062;
constexpr std::uint16_t kInGameStart1 = 5063, kInGameStart1End = 5064, kInGameStart2 = 5065;
constexpr std::uint16_t kTurnReady = 5066, kTurnReadyAnswer = 5067, kStrategyTurn = 5068;
constexpr std::uint16_t kAttackDone = 5069, kAttackDoneAnswer = 5070, kAttackDoneRelay = 5071;
constexpr std::uint16_t kDefenceDone = 5072, kDefenceDoneAnswer = 5073, kThrowPosTurn = 5074;
constexpr std::uint16_t kThrowPosDone = 5075, kThrowPosDoneAnswer = 5076, kPickOff = 5077, kPitchOut = 5079;
constexpr std::uint16_t kThrowBall = 5080, kGameEnd = 5109, kGameEndNotice = 5110;
constexpr std::uint16_t kEventGameEnd = 5111, kEventGameEndNotice = 5112;
constexpr std::uint16_t kFriendGameEnd = 5143, kFriendGameEndNotice = 5144;
constexpr std::uint16_t kFormation = 5119, kFormationRelay = 5120, kLead = 5121, kLeadRelay = 5122;
constexpr std::uint16_t kEmoticon = 5123, kEmoticonRelay = 5124, kPlayAction = 5125, kPlayActionRelay = 5126;
constexpr std::uint16_t kCSPing = 5135, kCSPingAnswer = 5136, kCCPing = 5137, kCCPingAsk = 5138;
constexpr std::uint16_t kCCPingReply = 5139, kCCPingAnswer = 5140;
// The types from kBuntCancel to kSimHit have no relay constant: Script sends each on as its own
// number plus one (5081 becomes 5082, 5102 becomes 5103), so a new entry belongs in that loop only
// if its relay follows the same rule.
constexpr std::uint16_t kBuntCancel = 5081, kSuddenBunt = 5083, kCheckSwing = 5085, kActionHit = 5087, kMiss = 5089;
constexpr std::uint16_t kThrowEnd = 5091, kSimHit = 5102, kTurnResult = 5104, kTurnResultAnswer = 5105;
constexpr std::uint16_t kTurnResultRelay = 5106, kMismatch = 5107;
constexpr std::uint16_t kReconnect = 150, kReconnectAnswer = 151, kMatchLost = 5012, kMatchLostRecover = 5013;
// The battle statuses the reconnect answer reports.
constexpr std::uint8_t kStatusLoading = 4, kStatusDirecting1 = 6, kStatusDirecting2 = 7, kStatusPlay = 9;
constexpr std::uint8_t kStatusGameEnd = 10, kStatusLoadingLost = 13, kStatusDirecting1Lost = 14;
constexpr std::uint8_t kStatusDirecting2Lost = 15, kStatusPlayLost = 16;
// The length in bytes of the match id that leads a request body, not an id itself.
constexpr std::size_t kMatchId = 4;
// These values are used both in the clients' reports and in the notices sent back, so they cannot
// be renumbered here alone.
constexpr std::uint8_t kWin = 0, kLose = 1, kDraw = 2;

// Holds for seats 0 and 1 only; any other value gives an index outside the per-seat arrays.
int Other(int seat) { return 1 - seat; }

// The body after its leading match id (empty when the body is shorter).
std::vector<std::uint8_t> AfterMatchId(const std::vector<std::uint8_t>& body) {
    // The test also takes in a body of exactly four bytes, which is a match id with nothing after
    // it.
    if (body.size() <= kMatchId) return {};
    return std::vector<std::uint8_t>(body.begin() + kMatchId, body.end());
}

}  // namespace

// The handlers registered here capture this and use the room's state. m_Seats is the last member
// declared, so the listeners are destroyed before the mutex and the state their handlers need;
// keep it last.
BattleRoom::BattleRoom(std::chrono::seconds lifetime) {
    for (int seat = 0; seat < kSeats; ++seat) {
        m_Seats[static_cast<std::size_t>(seat)] = std::make_unique<GameServerDouble>(lifetime);
        Script(seat);
        ScriptLobby(seat);
    }
}

void BattleRoom::Stop() {
    // Stopped without the room lock, since the seats' handlers take that lock themselves.
    for (auto& seat : m_Seats) seat->Stop();
}

void BattleRoom::SetScenes(std::uint32_t firstScene, std::uint8_t firstOrder, std::uint32_t secondScene,
                           std::uint8_t secondOrder) {
    const RoomLock lock(*this);
    m_FirstScene = firstScene;
    m_FirstOrder = firstOrder;
    m_SecondScene = secondScene;
    m_SecondOrder = secondOrder;
}

void BattleRoom::SetGameEndPoints(int seat, std::uint32_t points, std::uint32_t balls) {
    const RoomLock lock(*this);
    m_Points[static_cast<std::size_t>(seat)] = {points, balls};
}

void BattleRoom::SetLeagueBalls(std::uint32_t balls, std::vector<LeagueGrade> grades) {
    const RoomLock lock(*this);
    m_LeagueBalls = balls;
    // The table is applied only when a game end is built, in EndPointsLocked, so the values in
    // force at that moment count.
    m_LeagueGrades = std::move(grades);
}

std::vector<std::vector<std::uint8_t>> BattleRoom::Notices(int seat, std::uint16_t type) const {
    // A plain lock is enough for the reading methods: they queue nothing, so there is nothing to
    // flush. The methods that may send take a RoomLock instead.
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& [sent, body] : m_Sent[static_cast<std::size_t>(seat)])
        if (sent == type) out.push_back(body);
    return out;
}

void BattleRoom::DropNext(int seat, std::uint16_t type, int skip) {
    const RoomLock lock(*this);
    // Entries for the same seat and type are used up one after the other, because SendLocked stops
    // at the first match. With skip 1 for type 5080, the first 5080 goes out, the second is
    // dropped and the third goes out again.
    m_Drops.push_back({seat, type, skip});
}

// OnClosed takes the room lock itself, so it must not be held around the close.
void BattleRoom::DropConnection(int seat) { Seat(seat).CloseConnection(); }

bool BattleRoom::Lost(int seat) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lost[static_cast<std::size_t>(seat)];
}

int BattleRoom::DroppedCount() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Dropped;
}

void BattleRoom::Hold(int seat, std::uint16_t type) {
    const RoomLock lock(*this);
    // Packets already queued or sent are not called back; the hold catches those that pass
    // SendLocked from now on.
    m_HeldTypes[static_cast<std::size_t>(seat)].push_back(type);
}

std::size_t BattleRoom::HeldCount(int seat) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Held[static_cast<std::size_t>(seat)].size();
}

void BattleRoom::Release(int seat) {
    const RoomLock lock(*this);
    const auto me = static_cast<std::size_t>(seat);
    // Cleared before the packets are sent again, or SendLocked would hold them once more. This
    // ends the hold for every type held on the seat, not just one.
    m_HeldTypes[me].clear();
    // The packets take the whole way through SendLocked again, so a drop set in the meantime still
    // applies, and those for a lost seat move on to its backlog.
    for (const auto& [type, body] : std::exchange(m_Held[me], {})) SendLocked(seat, type, body);
}

void BattleRoom::SendLocked(int seat, std::uint16_t type, const std::vector<std::uint8_t>& body) {
    const auto me = static_cast<std::size_t>(seat);
    // The drop test comes before the hold and the backlog, so a dropped packet leaves no trace in
    // either, nor in the sent list; only the counter shows it.
    for (auto it = m_Drops.begin(); it != m_Drops.end(); ++it) {
        if (it->seat != seat || it->type != type) continue;
        // A packet let through by the count leaves the loop at once, so later drops for the same
        // seat and type do not count it too.
        if (it->skip-- > 0) break;
        // The iterator is invalid after the erase; the return below keeps the loop from using it
        // again.
        m_Drops.erase(it);
        ++m_Dropped;
        return;
    }
    for (std::uint16_t held : m_HeldTypes[me])
        if (held == type) {
            // Held ahead of the test for a lost seat: a reconnect does not bring such a packet
            // out, only Release does.
            m_Held[me].emplace_back(type, body);
            return;
        }
    if (m_Lost[me]) {
        m_Backlog[me].emplace_back(type, body);
        return;
    }
    DeliverLocked(seat, type, body);
}

void BattleRoom::DeliverLocked(int seat, std::uint16_t type, const std::vector<std::uint8_t>& body) {
    // Nothing is written yet. The write happens in FlushLocked, which runs when a RoomLock is
    // destroyed, so code that holds the mutex in another way would leave the packet waiting for
    // the next RoomLock.
    m_Pending[static_cast<std::size_t>(seat)].emplace_back(type, body);
}

void BattleRoom::FlushLocked() {
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto me = static_cast<std::size_t>(seat);
        if (m_Pending[me].empty()) continue;
        // The pending list is emptied before the write, so a frame is handed over once, whatever
        // the write returns.
        std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> frames = std::exchange(m_Pending[me], {});
        const bool ok = Seat(seat).SendFrames(frames);
        // In the match, a connection that has just ended before its close reached the room (the
        // close and this send raced on two threads): the packets wait in the backlog as for the
        // lost seat.
        const bool inMatch = !BeforePlayBallLocked() || PlaysSubstituteLocked(seat);
        // The backlog is chosen only when the write failed, the seat is in a match, and it has had
        // a connection that is now gone. In all other cases the frames go to the sent list, which
        // Notices reads, whether or not the write succeeded.
        auto& to = !ok && inMatch && Seat(seat).Connections() > 0 && !Seat(seat).Connected() ? m_Backlog[me] : m_Sent[me];
        for (auto& frame : frames) to.push_back(std::move(frame));
    }
}

void BattleRoom::OnClosed(int seat) {
    const RoomLock lock(*this);
    const auto me = static_cast<std::size_t>(seat);
    // A repeated close must not send the other seat a second loss notice.
    if (m_Lost[me]) return;
    if (BeforePlayBallLocked()) {
        const LobbySeat& lobby = m_Lobby[me];
        // Before the login the connection ends with the hop to the seat's address; a seat that
        // waits alone leaves its room. One that plays the substitute is lost with no one to tell.
        if (!lobby.m_bLoggedIn) return;
        if (PlaysSubstituteLocked(seat)) {
            m_Lost[me] = true;
            return;
        }
        // A substitute that is set up but has not started leaves the seat as it is: not lost and
        // not signed out.
        if (lobby.m_Substitute) return;
        // A paired seat falls through to the loss below, so that its reconnect can bring it back
        // to the pair.
        if (!Paired()) {
            if (lobby.m_bQueued) BackToSignInLocked(seat);
            return;
        }
    }
    m_Lost[me] = true;
    // The connection events tell of the other connection as it is now: a lost seat gets none.
    if (!m_Lost[static_cast<std::size_t>(Other(seat))]) SendLocked(Other(seat), kMatchLost, {});
}

void BattleRoom::OnReconnect(int seat, int connection, const std::vector<std::uint8_t>& body) {
    const RoomLock lock(*this);
    const auto me = static_cast<std::size_t>(seat);
    // A request that names no connection (index 0: the client has had none on this room) has
    // nothing to take up: the client that reaches a seat as its game channel asks by habit, and the
    // lobby's road follows unanswered.
    if (body.size() >= 4 && body[0] == 0 && body[1] == 0 && body[2] == 0 && body[3] == 0 && !m_Lost[me]) return;
    // The lost connection must be the seat's connection before this one.
    bool known = false;
    // The index is read from the first four bytes, low byte first. For seat 1's second connection
    // the expected value is ConIndexOf(1, 1), or 70 + 1 + 0 = 71; for its third it is 73. A first
    // connection has none before it and cannot match.
    if (body.size() >= 8 && connection > 1) {
        const std::uint32_t lost = static_cast<std::uint32_t>(body[0]) | static_cast<std::uint32_t>(body[1]) << 8 |
                                   static_cast<std::uint32_t>(body[2]) << 16 | static_cast<std::uint32_t>(body[3]) << 24;
        known = lost == ConIndexOf(seat, connection - 1);
    }
    if (!known) {
        // Sent past SendLocked: the seat may still be marked lost, and the refusal would then land
        // in the backlog instead of on the new connection.
        DeliverLocked(seat, kReconnectAnswer, PacketBody().U8(1).U8(0).bytes);
        return;
    }
    // Queued before the backlog below, so the client learns the battle status before it gets the
    // packets it missed.
    DeliverLocked(seat, kReconnectAnswer, PacketBody().U8(0).U8(BattleStatusLocked(seat)).bytes);
    const bool wasLost = m_Lost[me];
    m_Lost[me] = false;
    // The kept packets passed the drops and holds when they were first sent, so they go straight
    // to delivery and are not counted a second time. The backlog can hold packets even if the seat
    // was never marked lost, because a failed write also fills it.
    for (const auto& [type, kept] : std::exchange(m_Backlog[me], {})) DeliverLocked(seat, type, kept);
    // The other seat hears of a recovery only if it was told of the loss. If the reconnect came
    // before the close was noted, wasLost is false and no recovery goes out.
    if (!wasLost || m_Lost[static_cast<std::size_t>(Other(seat))] || PlaysSubstituteLocked(seat)) return;
    // The matching lobby reads the recovery's match uid and kind (0: its wait ends); the match reads nothing.
    SendLocked(Other(seat), kMatchLostRecover, BeforePlayBallLocked() ? PacketBody().U32(static_cast<std::uint32_t>(kMatchUID)).U8(0).bytes : std::vector<std::uint8_t>{});
}

std::uint8_t BattleRoom::BattleStatusLocked(int seat) const {
    if (BeforePlayBallLocked()) return LobbyStatusLocked(seat);
    // Tested ahead of the road, whose notices stay set after the match is over and would still
    // read as play.
    if (m_GameEnd[static_cast<std::size_t>(seat)]) return kStatusGameEnd;
    const bool otherLost = m_Lost[static_cast<std::size_t>(Other(seat))];
    const auto sent = [this](GateId id) { return m_Road[static_cast<std::size_t>(id)].m_Notice.has_value(); };
    // The tests follow the order of the road. With 5056 out but not 5063, the status is 6, or 14
    // if the other seat is lost too; between 5063 and 5057 none of the scene tests holds and it is
    // 9 or 16.
    if (!sent(kGateLoadReady)) return otherLost ? kStatusLoadingLost : kStatusLoading;
    if (!sent(kGateFirstSceneDone)) return otherLost ? kStatusDirecting1Lost : kStatusDirecting1;
    if (sent(kGateTopDone) && !sent(kGateSecondSceneDone)) return otherLost ? kStatusDirecting2Lost : kStatusDirecting2;
    return otherLost ? kStatusPlayLost : kStatusPlay;
}

void BattleRoom::ToBothLocked(std::uint16_t type, const std::vector<std::uint8_t>& body) {
    for (int seat = 0; seat < kSeats; ++seat) SendLocked(seat, type, body);
}

void BattleRoom::FireLocked(Gate& gate, std::uint16_t type, const std::vector<std::uint8_t>& body) {
    // A gate fires once. Both a skip and the regular requests can reach the same gate, and without
    // this test the second of them would send the notice to both seats again.
    if (gate.m_Notice) return;
    gate.m_Notice.emplace(type, body);
    ToBothLocked(type, body);
}

void BattleRoom::PassLocked(Gate& gate, int seat, std::uint16_t type, const std::vector<std::uint8_t>& body) {
    // A repeat is answered to the asking seat alone, with the stored bytes, so the other client
    // does not see the step twice.
    if (gate.m_Notice) {
        SendLocked(seat, gate.m_Notice->first, gate.m_Notice->second);
        return;
    }
    // Readiness is kept per seat, so one client that repeats its request cannot open the gate
    // alone.
    gate.m_Ready[static_cast<std::size_t>(seat)] = true;
    if (gate.m_Ready[0] && gate.m_Ready[1]) FireLocked(gate, type, body);
}

void BattleRoom::Script(int seat) {
    GameServerDouble& s = Seat(seat);
    using Frame = GameServerDouble::Frame;
    s.On(GameServerDouble::kNetConnect, [seat](GameServerDouble& server, const Frame& f) {
        // Written at once, outside the room's queue: a lost seat's new connection needs its index
        // before it can ask to reconnect, and SendLocked would put it in the backlog.
        server.Send(GameServerDouble::kNetConnectResult, PacketBody().U32(ConIndexOf(seat, f.connection)).Bool(true).bytes);
    });
    s.OnClosed([this, seat] { OnClosed(seat); });
    s.On(kReconnect, [this, seat](GameServerDouble&, const Frame& f) { OnReconnect(seat, f.connection, f.body); });
    // A request of the two users' match: a seat that plays the substitute has no part in it, and
    // the requests both matches know go to its substitute's match.
    const auto human = [this, seat](GameServerDouble::Handler handler, GameServerDouble::Handler substitute = nullptr) {
        return [this, seat, handler, substitute](GameServerDouble& server, const Frame& f) {
            bool bSubstitute = false;
            {
                // The lock covers only the choice of the match. It is released before the handler
                // runs, because the handlers take it themselves and the mutex is not recursive.
                const RoomLock lock(*this);
                bSubstitute = PlaysSubstituteLocked(seat);
                if (bSubstitute && !substitute)
                    RefuseLocked(seat, "request " + std::to_string(f.type) + " of the two users' match from a seat that plays the substitute");
            }
            if (!bSubstitute)
                handler(server, f);
            else if (substitute)
                substitute(server, f);
        };
    };
    // A request whose step both users must reach.
    const auto road = [this, seat](GateId id, std::uint16_t notice, bool bScene) {
        return [this, seat, id, notice, bScene](GameServerDouble&, const Frame&) {
            const RoomLock lock(*this);
            if (m_bLobby && !m_bPlayBall) return RefuseLocked(seat, "the match's road before the play ball");
            // The answer goes out for each load-ready request, a repeat included, and ahead of the
            // scene notice.
            if (id == kGateLoadReady) SendLocked(seat, kLoadReadyAnswer, {});
            // A step of the road opens once the one before it went out.
            if (id != kGateLoadReady && !m_Road[static_cast<std::size_t>(id) - 1].m_Notice) return;
            std::vector<std::uint8_t> body;
            if (bScene) {
                const bool first = id == kGateLoadReady;
                // The scene values are read at each request, but only the body of the request that
                // completes the gate is sent and stored. A later SetScenes does not change what a
                // repeat receives.
                body = PacketBody().U32(first ? m_FirstScene : m_SecondScene).U8(first ? m_FirstOrder : m_SecondOrder).bytes;
            }
            PassLocked(m_Road[static_cast<std::size_t>(id)], seat, notice, body);
        };
    };
    s.On(kLoadReady, human(road(kGateLoadReady, kSceneUID1, true), [this, seat](GameServerDouble&, const Frame&) { OnSubstituteLoadReady(seat); }));
    s.On(kScene1Done, human(road(kGateFirstSceneDone, kInGameStart1, false)));
    s.On(kInGameStart1End, human(road(kGateTopDone, kSceneUID2, true)));
    s.On(kScene2Done, human(road(kGateSecondSceneDone, kInGameStart2, false)));
    s.On(kSkip, human([this, seat](GameServerDouble&, const Frame&) { OnSkip(seat); }));
    s.On(kTurnReady, human([this, seat](GameServerDouble&, const Frame&) { OnTurnReady(seat); }));
    s.On(kAttackDone, human([this, seat](GameServerDouble&, const Frame& f) { OnStrategy(seat, true, f.body); }));
    s.On(kDefenceDone, human([this, seat](GameServerDouble&, const Frame& f) { OnStrategy(seat, false, f.body); }));
    s.On(kThrowPosDone, human([this, seat](GameServerDouble&, const Frame& f) { OnAim(seat, f.body); }));
    for (const bool bEvent : {false, true})
        s.On(bEvent ? kEventGameEnd : kGameEnd,
             human([this, seat, bEvent](GameServerDouble&, const Frame& f) { OnGameEnd(seat, f.body, bEvent); },
                   [this, seat, bEvent](GameServerDouble&, const Frame& f) { OnSubstituteGameEnd(seat, f.body, bEvent); }));
    s.On(kFriendGameEnd, human([this, seat](GameServerDouble&, const Frame& f) { OnFriendGameEnd(seat, f.body); }));
    // What one side sends the other sees.
    const auto relay = [this, seat](std::uint16_t to, bool bDropMatchId) {
        return [this, seat, to, bDropMatchId](GameServerDouble&, const Frame& f) {
            const RoomLock lock(*this);
            // A body that ends with its match id is still relayed, as an empty packet, when the id
            // is taken off.
            SendLocked(Other(seat), to, bDropMatchId ? AfterMatchId(f.body) : f.body);
        };
    };
    s.On(kFormation, human(relay(kFormationRelay, false)));
    s.On(kLead, human(relay(kLeadRelay, false)));
    s.On(kEmoticon, human(relay(kEmoticonRelay, false)));
    // A runner's or fielder's decision in the live play after a hit, which the other client's
    // player waits for.
    s.On(kPlayAction, human(relay(kPlayActionRelay, false)));
    // Against the substitute the ping between the clients is answered in the absent peer's place.
    s.On(kCCPing, human(relay(kCCPingAsk, true), [this, seat](GameServerDouble&, const Frame& f) {
        const RoomLock lock(*this);
        SendLocked(seat, kCCPingAnswer, AfterMatchId(f.body));
    }));
    s.On(kCCPingReply, human(relay(kCCPingAnswer, true)));
    for (const std::uint16_t play : {kBuntCancel, kSuddenBunt, kCheckSwing, kActionHit, kMiss, kThrowEnd, kSimHit})
        s.On(play, human(relay(static_cast<std::uint16_t>(play + 1), true)));
    s.On(kTurnResult, human([this, seat](GameServerDouble&, const Frame& f) {
        const RoomLock lock(*this);
        // The sender's answer does not wait for the other seat's turn result; each seat's report
        // is handled by itself.
        SendLocked(seat, kTurnResultAnswer, {});
        SendLocked(Other(seat), kTurnResultRelay, f.body);
    }));
    s.On(kMismatch, [](GameServerDouble&, const Frame&) {});
    // Registered without the human wrapper, so the ping is answered in either kind of match and
    // also before one starts. The answer echoes the bytes after the match id.
    s.On(kCSPing, [this, seat](GameServerDouble&, const Frame& f) {
        const RoomLock lock(*this);
        SendLocked(seat, kCSPingAnswer, AfterMatchId(f.body));
    });
}

void BattleRoom::OnSkip(int seat) {
    const RoomLock lock(*this);
    // The vote is answered even when no scene is playing, as when it arrives after the start
    // notice; then nothing else is sent or counted.
    SendLocked(seat, kSkipAnswer, PacketBody().U8(0).bytes);
    // The scene in play: its notice went out and its in-game start did not.
    Gate* start = nullptr;
    std::uint16_t notice = 0;
    std::size_t scene = 0;
    if (m_Road[kGateLoadReady].m_Notice && !m_Road[kGateFirstSceneDone].m_Notice) {
        start = &m_Road[kGateFirstSceneDone];
        notice = kInGameStart1;
        scene = 0;
    } else if (m_Road[kGateTopDone].m_Notice && !m_Road[kGateSecondSceneDone].m_Notice) {
        start = &m_Road[kGateSecondSceneDone];
        notice = kInGameStart2;
        scene = 1;
    }
    if (!start) return;
    auto& votes = m_Skip[scene];
    votes[static_cast<std::size_t>(seat)] = true;
    // The votes go out before the start notice they may bring about. If seat 0 votes first, both
    // seats get (1, 0); after seat 1's vote both get (1, 1) and then the start.
    ToBothLocked(kSkipNotice, PacketBody().U8(votes[0] ? 1 : 0).U8(votes[1] ? 1 : 0).bytes);
    // Fired directly, since the votes stand in for the scene-done requests. A client that still
    // reports its scene done finds the notice stored and gets it again.
    if (votes[0] && votes[1]) FireLocked(*start, notice, {});
}

void BattleRoom::OnTurnReady(int seat) {
    const RoomLock lock(*this);
    SendLocked(seat, kTurnReadyAnswer, {});
    // The finished turn is kept until the first ready of the next one, so that late repeats can
    // still be given its notices. The second seat's ready then finds the state Ready and resets
    // nothing.
    if (m_Turn == Turn::Over) {
        m_TurnReady.Reset();
        m_Strategy.Reset();
        m_Aim.Reset();
        m_bAttackDone = m_bDefenceDone = false;
        m_Order = 0;
        m_Turn = Turn::Ready;
    }
    PassLocked(m_TurnReady, seat, kStrategyTurn, {});
    // Only a turn in Ready moves on. A repeated ready during the aim gets its notice again without
    // taking the turn back to the strategy.
    if (m_Turn == Turn::Ready && m_TurnReady.m_Notice) m_Turn = Turn::Strategy;
}

void BattleRoom::OnStrategy(int seat, bool bAttack, const std::vector<std::uint8_t>& body) {
    const RoomLock lock(*this);
    SendLocked(seat, bAttack ? kAttackDoneAnswer : kDefenceDoneAnswer, {});
    if (m_Turn != Turn::Strategy) {
        // Past the strategy step, a repeat gets the notice that ended it. Once a new turn has been
        // opened there is none, and the seat gets the bare answer.
        if (m_Strategy.m_Notice) SendLocked(seat, m_Strategy.m_Notice->first, m_Strategy.m_Notice->second);
        return;
    }
    // The two halves are tracked by kind and not by seat, so either seat may bat. Each half counts
    // once: a repeat is answered, but neither relayed again nor able to change the order.
    if (bAttack && !m_bAttackDone) {
        m_bAttackDone = true;
        SendLocked(Other(seat), kAttackDoneRelay, AfterMatchId(body));
    } else if (!bAttack && !m_bDefenceDone) {
        m_bDefenceDone = true;
        const std::vector<std::uint8_t> order = AfterMatchId(body);
        // The order is the first byte after the match id, and a body without one counts as 0, a
        // normal pitch. Unlike the attack it is not relayed; the batting side learns of it through
        // the notice below.
        m_Order = order.empty() ? 0 : order[0];
    }
    // Either half may come first; the one that completes the pair sends the notice.
    if (!m_bAttackDone || !m_bDefenceDone) return;
    // The fielding side's order picks the turn: a pick-off to its base, a pitch-out, else a pitch.
    if (m_Order >= 1 && m_Order <= 3) {
        FireLocked(m_Strategy, kPickOff, PacketBody().U8(m_Order).bytes);
        m_Turn = Turn::Over;
    } else if (m_Order == 4) {
        FireLocked(m_Strategy, kPitchOut, {});
        m_Turn = Turn::Over;
    } else {
        FireLocked(m_Strategy, kThrowPosTurn, {});
        m_Turn = Turn::Aim;
    }
}

void BattleRoom::OnAim(int seat, const std::vector<std::uint8_t>& body) {
    const RoomLock lock(*this);
    SendLocked(seat, kThrowPosDoneAnswer, {});
    if (m_Turn != Turn::Aim) {
        // A repeat after the next turn opened (its pitch notice was lost) gets the last pitch.
        if (m_Aim.m_Notice)
            SendLocked(seat, m_Aim.m_Notice->first, m_Aim.m_Notice->second);
        else if (m_LastPitch)
            SendLocked(seat, kThrowBall, *m_LastPitch);
        return;
    }
    // The aim point, pitch, release and formation as the fielding side released them, to both.
    m_LastPitch = AfterMatchId(body);
    // One request is enough here: the gate is fired without both seats being ready, and serves to
    // keep the notice for repeats.
    FireLocked(m_Aim, kThrowBall, *m_LastPitch);
    m_Turn = Turn::Over;
}

std::pair<std::uint32_t, std::uint32_t> BattleRoom::EndPointsLocked(int seat, std::uint8_t result) const {
    const auto& [points, balls] = m_Points[static_cast<std::size_t>(seat)];
    // The league count replaces only the balls; the points are those set for the seat. Both seats
    // start from the same count, so their balls differ only through their results.
    return {points, m_LeagueBalls ? BallsAfter(m_LeagueGrades, *m_LeagueBalls, result) : balls};
}

void BattleRoom::OnGameEnd(int seat, const std::vector<std::uint8_t>& body, bool bEvent) {
    const RoomLock lock(*this);
    const auto me = static_cast<std::size_t>(seat);
    const std::uint16_t type = bEvent ? kEventGameEndNotice : kGameEndNotice;
    // Once a notice is stored the outcome is final: later reports cannot change it, not even after
    // an objection, and the game-end book is not told again.
    if (m_GameEnd[me]) {
        SendLocked(seat, type, *m_GameEnd[me]);
        return;
    }
    const std::optional<std::uint8_t> reported = ReportedResult(body, bEvent);
    // A report that yields no result is neither answered nor stored, so the match goes on waiting
    // for that seat.
    if (!reported) return;
    m_Result[me] = *reported;
    // Until the other seat reports, a new report from the same seat replaces its earlier one. The
    // report that completes the pair also decides, by its event flag, the notice type both seats
    // get.
    if (!m_Result[0] || !m_Result[1]) return;
    const std::uint8_t away = *m_Result[0], home = *m_Result[1];
    // Reports of 0 and 1 agree, as do 2 and 2. If both claim the win (0 and 0), both seats get the
    // objection and the game-end book is not told.
    const bool agree = (away == kWin && home == kLose) || (away == kLose && home == kWin) || (away == kDraw && home == kDraw);
    for (int side = 0; side < kSeats; ++side) {
        const std::uint8_t result = *m_Result[static_cast<std::size_t>(side)];
        const auto [points, balls] = EndPointsLocked(side, result);
        if (agree) {
            const std::optional<GameEndPackage> package =
                GameEndedLocked(side, bEvent ? GameEndKind::Event : GameEndKind::Normal, result);
            m_GameEnd[static_cast<std::size_t>(side)] = GameEndNotice(bEvent, result, points, balls, package);
        } else {
            m_GameEnd[static_cast<std::size_t>(side)] = ObjectedGameEnd();
        }
        SendLocked(side, type, *m_GameEnd[static_cast<std::size_t>(side)]);
    }
}

void BattleRoom::OnFriendGameEnd(int seat, const std::vector<std::uint8_t>& body) {
    const RoomLock lock(*this);
    const auto me = static_cast<std::size_t>(seat);
    if (m_GameEnd[me]) {
        SendLocked(seat, kFriendGameEndNotice, *m_GameEnd[me]);
        return;
    }
    const std::vector<std::uint8_t> report = AfterMatchId(body);
    // Four bytes of user index and one of result are needed after the match id; a shorter report
    // is ignored without an answer.
    if (report.size() < 5) return;
    BodyReader r(report);
    m_FriendNamed[me] = static_cast<std::int32_t>(r.U32());
    m_Result[me] = r.U8();
    if (!m_Result[0] || !m_Result[1]) return;
    const std::uint8_t away = *m_Result[0], home = *m_Result[1];
    const bool agree = (away == kWin && home == kLose) || (away == kLose && home == kWin) || (away == kDraw && home == kDraw);
    // Seat 0's user is the friend seat 1 named, and the other way round.
    const std::int32_t awayUser = m_FriendNamed[1], homeUser = m_FriendNamed[0];
    // A draw leaves this false, so the away user is listed first; the result byte that follows is
    // what marks the draw.
    const bool homeWon = home == kWin;
    for (std::size_t side = 0; side < static_cast<std::size_t>(kSeats); ++side) {
        PacketBody notice;
        // An objection ends after these two fields. The user indices and the seat's own result
        // follow only when the reports agree.
        notice.U8(agree ? 0 : 1).U32(0);
        if (agree) {
            notice.U32(static_cast<std::uint32_t>(homeWon ? homeUser : awayUser));
            notice.U32(static_cast<std::uint32_t>(homeWon ? awayUser : homeUser));
            notice.U8(*m_Result[side]);
        }
        m_GameEnd[side] = notice.bytes;
        // The book is told for each side, but the package it may return is not used, as this
        // notice has no place for one.
        if (agree) GameEndedLocked(static_cast<int>(side), GameEndKind::Friend, *m_Result[side]);
        SendLocked(static_cast<int>(side), kFriendGameEndNotice, notice.bytes);
    }
}

}  // namespace ballpark::server
