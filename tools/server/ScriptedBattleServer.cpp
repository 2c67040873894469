/*
 * Plays the battle server's side of a match by registering handlers by request id on a
 * GameServerDouble: Script covers the lobby, ScriptSubstitute the messages of a match against the
 * substitute. The setters store what later answers carry, and a handler reads those values when
 * its request arrives, so a change does not touch answers already sent. That shared state sits
 * behind one non-recursive mutex; handlers copy or build what they need under it and send after
 * releasing it. Requests that create, change to or start the computer opponent set m_bSubstitute,
 * which opens the handlers of ScriptSubstitute; nothing here sets it back.
 */
#include "tools/server/ScriptedBattleServer.h"

namespace ballpark::server {

namespace {

// Message ids, mostly a request beside its answer. An answer's id is not reliably the request's
// plus one (5137 is answered by 5140), so name both instead of computing one.
constexpr std::uint16_t kNetConnect = 1, kNetConnectResult = 2, kReconnect = 150, kReconnectAnswer = 151;
constexpr std::uint16_t kBattleServerInfo = 4016, kBattleServerInfoAnswer = 4017;
constexpr std::uint16_t kLogin = 5001, kLoginAnswer = 5002, kBaseInfo = 5003, kBaseInfoAnswer = 5004;
constexpr std::uint16_t kPlayInfo = 5005, kJoinCreate = 5006, kJoinCreateAnswer = 5007, kJoinEvent = 5008;
constexpr std::uint16_t kLost = 5012, kLostRecover = 5013, kReady = 5015, kReadyAnswer = 5016;
constexpr std::uint16_t kReadyEvent = 5017, kPlayBall = 5018, kOtherBase = 5019, kOtherBaseNotice = 5020;
constexpr std::uint16_t kOtherDetail = 5021, kOtherDetailNotice = 5022, kAICreate = 5029, kAICreateAnswer = 5030;
constexpr std::uint16_t kChallenge = 5033, kChallengeAnswer = 5034, kFriend = 5141, kFriendAnswer = 5142;
constexpr std::uint16_t kLeave = 5011, kLeaveLost = 5014, kChangeAI = 5023, kChangeAIAnswer = 5024;
constexpr std::uint16_t kAIDetail = 5025, kAIDetailAnswer = 5026, kAIStart = 5027, kAIStartAnswer = 5028;
constexpr std::uint16_t kChangeChallengeAI = 5035, kChangeChallengeAIAnswer = 5036;
// Room statuses for the join answers and the join event, separate from the battle status a
// reconnection reports.
constexpr std::uint8_t kStatusWait = 2, kStatusFull = 3;
constexpr std::uint16_t kLoadReady = 5051, kLoadReadyAnswer = 5052, kInGameStart1 = 5063;
constexpr std::uint16_t kGameEnd = 5109, kGameEndNotice = 5110, kEventGameEnd = 5111, kEventGameEndNotice = 5112;
constexpr std::uint16_t kCSPing = 5135, kCSPingAnswer = 5136, kCCPing = 5137, kCCPingAnswer = 5140;
constexpr std::uint16_t kChannelInfo = 5152, kChannelInfoAnswer = 5153;
constexpr std::size_t kMatchId = 4;

// The body after its leading match id (empty when the body is shorter).
std::vector<std::uint8_t> AfterMatchId(const std::vector<std::uint8_t>& body) {
    // A body of exactly 4 bytes also gives an empty result; one of 12 gives its last 8. The check
    // must come first, since moving an iterator past the end of a shorter vector is undefined.
    if (body.size() <= kMatchId) return {};
    return std::vector<std::uint8_t>(body.begin() + kMatchId, body.end());
}

}  // namespace

// m_Server is the last member declared, so it is built after the mutex and the state its handlers
// use, and destroyed before them.
ScriptedBattleServer::ScriptedBattleServer(std::chrono::seconds lifetime) : m_Server(lifetime) {
    Script();
    ScriptSubstitute();
}

void ScriptedBattleServer::ServeHop(GameServerDouble& channel) {
    {
        // Stored before the handler is registered, so a client that hops through it can later be
        // told the way back.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_ChannelPort = channel.port();
    }
    const auto port = static_cast<std::uint16_t>(m_Server.port());
    // The port is captured by value and the handler does not hold this object, so the channel can
    // keep answering without reaching into it.
    channel.On(kBattleServerInfo, [port](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(kBattleServerInfoAnswer, PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(port).bytes);
    });
}

// Applies only to logins that were opened; one that was not gets 1 whatever is set here.
void ScriptedBattleServer::LoginResult(std::uint8_t result) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_LoginResult = result;
}
// Read when a match request arrives. Switching to JoinAtOnce does not fill a room that already
// waits; JoinOpponent does that.
void ScriptedBattleServer::SetMatchmaking(Matchmaking mode) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Matchmaking = mode;
}
// The pitcher rotation, team key, base and detail answers are built from this one team at
// different moments, so replacing it midway mixes two teams in one match.
void ScriptedBattleServer::SetOpponent(const OpponentTeam& team) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Opponent = team;
}
void ScriptedBattleServer::UserHome(bool bHome) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bUserHome = bHome;
}
// The room answer and the later ready messages each read the uid afresh, so set it before the
// match request if they are to agree.
void ScriptedBattleServer::SetMatchUID(std::int32_t uid) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_MatchUID = uid;
}
void ScriptedBattleServer::ReconnectStatus(std::uint8_t status) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ReconnectStatus = status;
}

std::vector<BattleLogin> ScriptedBattleServer::Logins() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Logins;
}

// Still 0 before the first base-info request; a later one overwrites it.
std::uint32_t ScriptedBattleServer::ClientTeamKey() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_ClientTeamKey;
}

void ScriptedBattleServer::JoinOpponent() {
    std::vector<std::uint8_t> body;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The client's key is known only from its base-info request, so joining earlier sends 0
        // for its side. With m_bUserHome false and a client key of 500, away is 500 and home is
        // the opponent's key.
        const std::uint32_t away = m_bUserHome ? m_Opponent.m_TeamDBKey : m_ClientTeamKey;
        const std::uint32_t home = m_bUserHome ? m_ClientTeamKey : m_Opponent.m_TeamDBKey;
        // The level is the one from the latest match request that went through the join handler,
        // or 1 before any.
        body = JoinEvent(m_MatchUID, away, home, kStatusFull, m_Level);
    }
    m_Server.Send(kJoinEvent, body);
}

// This and the three notices below read no guarded state, so they send without taking the mutex.
void ScriptedBattleServer::LoseOpponent() { m_Server.Send(kLost, {}); }
void ScriptedBattleServer::RecoverOpponent(std::uint8_t kind) {
    m_Server.Send(kLostRecover, PacketBody().U32(0).U8(kind).bytes);
}
void ScriptedBattleServer::LeaveOpponent(std::uint8_t reason) { m_Server.Send(kLeave, PacketBody().U32(0).U8(reason).bytes); }
void ScriptedBattleServer::LeaveLostOpponent(std::uint8_t reason) {
    m_Server.Send(kLeaveLost, PacketBody().U32(0).U8(reason).bytes);
}
// Takes the mutex itself, so it must not be called with the lock held.
void ScriptedBattleServer::MarkSubstitute() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bSubstitute = true;
}

void ScriptedBattleServer::SubstituteGameEnd(std::uint8_t status, std::uint32_t points, std::uint32_t balls) {
    // One lock covers the three values, so a game-end handler cannot pair the status of one call
    // with the points of another.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_EndStatus = status;
    m_EndPoints = points;
    m_EndBalls = balls;
}

bool ScriptedBattleServer::SubstituteMatch() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bSubstitute;
}

void ScriptedBattleServer::AIMatchResult(std::uint8_t result) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_AIMatchResult = result;
}

void ScriptedBattleServer::Script() {
    m_Server.On(kNetConnect, [](GameServerDouble& s, const GameServerDouble::Frame& f) {
        // Connections count from 1: the first gets 70 + 1 - 1 = 70, the second 71. ConIndexOf uses
        // the same formula, which the reconnection check relies on.
        s.Send(kNetConnectResult, PacketBody().U32(kFirstConIndex + static_cast<std::uint32_t>(f.connection) - 1).Bool(true).bytes);
    });
    m_Server.On(kReconnect, [this](GameServerDouble& s, const GameServerDouble::Frame& f) {
        BodyReader r(f.body);
        const std::uint32_t index = r.U32();
        // Only the immediately preceding connection counts: connection 3 must name 71, and 70 is
        // refused. The first connection has no predecessor, so it is never known.
        const bool known = f.connection > 1 && index == ConIndexOf(f.connection - 1);
        std::uint8_t status = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            status = m_ReconnectStatus;
        }
        s.Send(kReconnectAnswer, PacketBody().U8(known ? 0 : 1).U8(known ? status : 1).bytes);
    });
    m_Server.On(kLogin, [this](GameServerDouble& s, const GameServerDouble::Frame& f) {
        std::uint8_t result = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // A login that could not be opened is not recorded, as its body would not be readable
            // fields.
            if (f.decrypted) m_Logins.push_back(ReadBattleLogin(f.body));
            result = f.decrypted ? m_LoginResult : 1;
        }
        s.Send(kLoginAnswer, PacketBody().U8(result).bytes);
    });
    m_Server.On(kBaseInfo, [this](GameServerDouble& s, const GameServerDouble::Frame& f) {
        std::uint8_t rotation = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_ClientTeamKey = BodyReader(f.body).U32();
            rotation = m_Opponent.m_PitcherRot;
        }
        // The rotation is the last field, so the placeholders before it must keep their widths for
        // it to land in its place.
        s.Send(kBaseInfoAnswer, PacketBody().U32(0).U32(0).Str("").U16(0).U32(0).U16(0).U32(0).U32(0).U8(rotation).bytes);
        s.Send(kPlayInfo, {});
    });
    // Builds the handler for one kind of match request. The inner lambda copies the answer id and
    // the flag because it outlives this call.
    const auto join = [this](std::uint16_t answer, bool bFriend) {
        return [this, answer, bFriend](GameServerDouble& s, const GameServerDouble::Frame& f) {
            BodyReader r(f.body);
            // A friend request has two more uint32 in front. Skipping them moves the type from
            // offset 4 to 12 and the level from 6 to 14; the unused reads only advance the reader.
            if (bFriend) {
                r.U32();
                r.U32();
            }
            r.U32();
            const std::uint8_t requestType = r.U8();
            r.U8();
            const std::uint8_t level = r.U8();
            Matchmaking mode;
            std::int32_t uid = 0;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                m_RequestType = requestType;
                m_Level = level;
                mode = m_Matchmaking;
                uid = m_MatchUID;
            }
            const bool atOnce = mode == Matchmaking::JoinAtOnce;
            s.Send(answer, JoinAnswer(atOnce ? 1 : 0, atOnce ? kStatusFull : kStatusWait, requestType, level, uid));
            // Sent after the answer, so the client knows its room before the opponent enters it.
            // JoinOpponent locks the mutex, hence the lock above must already be released.
            if (atOnce) JoinOpponent();
        };
    };
    m_Server.On(kJoinCreate, join(kJoinCreateAnswer, false));
    m_Server.On(kChallenge, join(kChallengeAnswer, false));
    m_Server.On(kFriend, join(kFriendAnswer, true));
    m_Server.On(kAICreate, [this](GameServerDouble& s, const GameServerDouble::Frame& f) {
        // Marked before the answer goes out, so the client's next request already finds the
        // substitute match.
        MarkSubstitute();
        BodyReader r(f.body);
        r.U32();
        const std::uint8_t requestType = r.U8();
        r.U8();
        const std::uint8_t level = r.U8();
        std::int32_t uid = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            uid = m_MatchUID;
        }
        s.Send(kAICreateAnswer, JoinAnswer(0, kStatusFull, requestType, level, uid));
    });
    m_Server.On(kOtherBase, [this](GameServerDouble& s, const GameServerDouble::Frame&) {
        std::vector<std::uint8_t> body;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            body = OtherTeamBaseInfo(m_Opponent);
        }
        s.Send(kOtherBaseNotice, body);
    });
    const auto detail = [this](std::uint16_t answer) {
        return [this, answer](GameServerDouble& s, const GameServerDouble::Frame&) {
            std::vector<std::uint8_t> body;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                body = OtherTeamDetailInfo(m_Opponent);
            }
            s.Send(answer, body);
        };
    };
    m_Server.On(kOtherDetail, detail(kOtherDetailNotice));
    m_Server.On(kAIDetail, detail(kAIDetailAnswer));
    const auto changeAI = [this](std::uint16_t answer) {
        return [this, answer](GameServerDouble& s, const GameServerDouble::Frame&) {
            std::vector<std::uint8_t> body;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                // Set directly, not through MarkSubstitute, which would lock the mutex a second
                // time on the same thread.
                m_bSubstitute = true;
                body = AIMatchAnswer(m_Opponent, m_AIMatchResult);
            }
            s.Send(answer, body);
        };
    };
    m_Server.On(kChangeAI, changeAI(kChangeAIAnswer));
    m_Server.On(kChangeChallengeAI, changeAI(kChangeChallengeAIAnswer));
    m_Server.On(kAIStart, [this](GameServerDouble& s, const GameServerDouble::Frame&) {
        MarkSubstitute();
        s.Send(kAIStartAnswer, PacketBody().U8(0).bytes);
    });
    m_Server.On(kReady, [this](GameServerDouble& s, const GameServerDouble::Frame&) {
        std::int32_t uid = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // One copy of the uid serves the three messages, so a SetMatchUID between the sends
            // cannot split them.
            uid = m_MatchUID;
        }
        s.Send(kReadyAnswer, PacketBody().U8(0).U32(static_cast<std::uint32_t>(uid)).U8(1).bytes);
        s.Send(kReadyEvent, PacketBody().U32(static_cast<std::uint32_t>(uid)).U8(1).bytes);
        s.Send(kPlayBall, PacketBody().U32(static_cast<std::uint32_t>(uid)).bytes);
    });
}

void ScriptedBattleServer::ScriptSubstitute() {
    using Frame = GameServerDouble::Frame;
    // What the match requests get depends on whether the match is the substitute's.
    const auto substitute = [this] {
        // The lock ends with this call, which lets a handler ask first and then lock again for its
        // own values.
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_bSubstitute;
    };
    m_Server.On(kLoadReady, [substitute](GameServerDouble& s, const Frame&) {
        if (!substitute()) return;
        s.Send(kLoadReadyAnswer, {});
        s.Send(kInGameStart1, {});
    });
    const auto gameEnd = [this, substitute](std::uint16_t notice, bool bEvent) {
        return [this, substitute, notice, bEvent](GameServerDouble& s, const Frame& f) {
            if (!substitute()) return;
            const std::optional<std::uint8_t> result = ReportedResult(f.body, bEvent);
            // A report from which no result can be read gets no notice.
            if (!result) return;
            std::vector<std::uint8_t> body;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                // A non-zero status is sent as a single byte, and the result, points and balls are
                // left out.
                body = m_EndStatus != 0 ? PacketBody().U8(m_EndStatus).bytes : GameEndNotice(bEvent, *result, m_EndPoints, m_EndBalls);
            }
            s.Send(notice, body);
        };
    };
    m_Server.On(kGameEnd, gameEnd(kGameEndNotice, false));
    m_Server.On(kEventGameEnd, gameEnd(kEventGameEndNotice, true));
    m_Server.On(kCSPing, [substitute](GameServerDouble& s, const Frame& f) {
        if (substitute()) s.Send(kCSPingAnswer, AfterMatchId(f.body));
    });
    m_Server.On(kCCPing, [substitute](GameServerDouble& s, const Frame& f) {
        if (substitute()) s.Send(kCCPingAnswer, AfterMatchId(f.body));
    });
    m_Server.On(kChannelInfo, [this, substitute](GameServerDouble& s, const Frame&) {
        if (!substitute()) return;
        // Stays 0 until ServeHop has run; when several channels were served, the last one is
        // named.
        int port = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            port = m_ChannelPort;
        }
        if (port == 0) {
            // The answer's whole layout, as the client reads the address and port whatever the result.
            s.Send(kChannelInfoAnswer, PacketBody().U8(1).U32(0).U16(0).bytes);
            return;
        }
        s.Send(kChannelInfoAnswer, PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(static_cast<std::uint16_t>(port)).bytes);
    });
}

}  // namespace ballpark::server
