// The battle lobby of the room: each seat's client signs in, asks for a match and loads the other
// seat's team before the room's match begins (the road is described in BattleRoom.h).
#include <algorithm>
#include <exception>
#include <utility>

#include "tools/server/BattleRoom.h"

namespace ballpark::server {

namespace {

constexpr std::uint16_t kBattleServerInfo = 4016, kBattleServerInfoAnswer = 4017;
constexpr std::uint16_t kLogin = 5001, kLoginAnswer = 5002, kBaseInfo = 5003, kBaseInfoAnswer = 5004;
constexpr std::uint16_t kPlayInfo = 5005, kJoinCreate = 5006, kJoinCreateAnswer = 5007, kJoinEvent = 5008;
constexpr std::uint16_t kReady = 5015, kReadyAnswer = 5016, kReadyEvent = 5017, kPlayBall = 5018;
constexpr std::uint16_t kOtherBase = 5019, kOtherBaseNotice = 5020, kOtherDetail = 5021, kOtherDetailNotice = 5022;
constexpr std::uint16_t kAICreate = 5029, kAICreateAnswer = 5030, kChallenge = 5033, kChallengeAnswer = 5034;
constexpr std::uint16_t kFriend = 5141, kFriendAnswer = 5142;
constexpr std::uint16_t kGameChannelInfo = 5152, kGameChannelInfoAnswer = 5153;
constexpr std::uint16_t kMatchError = 5031, kMatchErrorAnswer = 5032;
constexpr std::uint8_t kStatusWait = 2, kStatusFull = 3;
constexpr std::uint8_t kSealed = 26;  // the login's encryption kind: AES under the session key
constexpr std::uint8_t kNormalRequest = 1, kFriendRequest = 3, kPitcherCard = 1;
// The failed answers: a join the lobby turns from, a login or a notice that failed.
constexpr std::uint8_t kJoinRefused = 2, kFailed = 1;

}  // namespace

void BattleRoom::AddTeam(const OpponentTeam& team) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Teams.push_back(team);
}

void BattleRoom::UseAccounts(AccountBook book) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Accounts = std::move(book);
}

void BattleRoom::UseGameChannels(ChannelBook book) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Channels = std::move(book);
}

std::vector<std::string> BattleRoom::Refusals() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Refusals;
}

bool BattleRoom::PlayBall() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bPlayBall;
}

std::vector<std::uint8_t> BattleRoom::MatchErrors(int seat) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_MatchErrors[static_cast<std::size_t>(seat)];
}

void BattleRoom::RefuseLocked(int seat, const std::string& why) {
    m_Refusals.push_back("seat " + std::to_string(seat) + ": " + why);
}

void BattleRoom::ScriptLobby(int seat) {
    GameServerDouble& s = Seat(seat);
    using Frame = GameServerDouble::Frame;
    // A request's body that is cut short is refused like any other out-of-place request.
    const auto guarded = [this, seat](std::uint16_t type, auto handler) {
        return [this, seat, type, handler](GameServerDouble&, const Frame& f) {
            try {
                handler(f);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(m_Mutex);
                RefuseLocked(seat, "request " + std::to_string(type) + " cannot be read: " + e.what());
            }
        };
    };
    s.On(kBattleServerInfo, guarded(kBattleServerInfo, [this, seat](const Frame&) { OnBattleServerInfo(seat); }));
    s.On(kGameChannelInfo, guarded(kGameChannelInfo, [this, seat](const Frame&) { OnGameChannelInfo(seat); }));
    s.On(kLogin, guarded(kLogin, [this, seat](const Frame& f) { OnLogin(seat, f); }));
    s.On(kBaseInfo, guarded(kBaseInfo, [this, seat](const Frame& f) { OnBaseInfo(seat, f.body); }));
    s.On(kJoinCreate, guarded(kJoinCreate, [this, seat](const Frame& f) { OnJoin(seat, f.body); }));
    s.On(kOtherBase, guarded(kOtherBase, [this, seat](const Frame& f) { OnOtherTeam(seat, false, f.body); }));
    s.On(kOtherDetail, guarded(kOtherDetail, [this, seat](const Frame& f) { OnOtherTeam(seat, true, f.body); }));
    s.On(kReady, guarded(kReady, [this, seat](const Frame& f) { OnReady(seat, f.body); }));
    s.On(kMatchError, guarded(kMatchError, [this, seat](const Frame& f) { OnMatchError(seat, f.body); }));
    // The room plays one match between its two seats, normal or friendly: no event or substitute match.
    s.On(kFriend, guarded(kFriend, [this, seat](const Frame& f) { OnFriendJoin(seat, f.body); }));
    for (const auto& [request, answer] : {std::pair{kChallenge, kChallengeAnswer}, std::pair{kAICreate, kAICreateAnswer}}) {
        const std::uint16_t to = answer;
        const std::uint16_t type = request;
        s.On(type, [this, seat, type, to](GameServerDouble&, const Frame&) {
            std::lock_guard<std::mutex> lock(m_Mutex);
            RefuseLocked(seat, "request " + std::to_string(type) + ": the room plays only a normal match");
            SendLocked(seat, to, PacketBody().U8(to == kAICreateAnswer ? kFailed : kJoinRefused).bytes);
        });
    }
}

void BattleRoom::OnBattleServerInfo(int seat) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bLobby = true;
    const auto port = static_cast<std::uint16_t>(Seat(seat).port());
    SendLocked(seat, kBattleServerInfoAnswer, PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(port).bytes);
}

void BattleRoom::OnGameChannelInfo(int seat) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Channels) return;
    const LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const std::optional<int> port = me.m_bLoggedIn ? m_Channels(me.m_AccountName) : std::nullopt;
    if (!port) {
        RefuseLocked(seat, "the game channel of an account the room knows no channel of");
        SendLocked(seat, kGameChannelInfoAnswer, PacketBody().U8(kFailed).U32(0).U16(0).bytes);
        return;
    }
    SendLocked(seat, kGameChannelInfoAnswer,
               PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(static_cast<std::uint16_t>(*port)).bytes);
}

void BattleRoom::OnLogin(int seat, const GameServerDouble::Frame& f) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    if (f.kind != kSealed || !f.decrypted) {
        RefuseLocked(seat, "the login is not sealed with the connection's session key");
        SendLocked(seat, kLoginAnswer, PacketBody().U8(kFailed).bytes);
        return;
    }
    const BattleLogin login = ReadBattleLogin(f.body);  // a login that cannot be read is refused without an answer
    if (m_Accounts) {
        const std::optional<OpponentTeam> team = m_Accounts(login.m_Name, login.m_Key);
        if (!team) {
            RefuseLocked(seat, "the login names no account with that key and a team");
            SendLocked(seat, kLoginAnswer, PacketBody().U8(kFailed).bytes);
            return;
        }
        // The account's team as it stands now, in place of one the room learnt before.
        const auto known = std::find_if(m_Teams.begin(), m_Teams.end(),
                                        [&](const OpponentTeam& t) { return t.m_TeamDBKey == team->m_TeamDBKey; });
        const bool inUse = std::any_of(m_Lobby.begin(), m_Lobby.end(), [&](const LobbySeat& s) {
            return known != m_Teams.end() && s.m_Team == &*known;
        });
        if (known == m_Teams.end())
            m_Teams.push_back(*team);
        else if (!inUse)
            *known = *team;
        me.m_AccountTeamKey = team->m_TeamDBKey;
    }
    me.m_AccountName = login.m_Name;
    me.m_bLoggedIn = true;
    SendLocked(seat, kLoginAnswer, PacketBody().U8(0).bytes);
}

void BattleRoom::OnBaseInfo(int seat, const std::vector<std::uint8_t>& body) {
    const std::uint32_t key = BodyReader(body).U32();
    std::lock_guard<std::mutex> lock(m_Mutex);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const LobbySeat& other = m_Lobby[static_cast<std::size_t>(1 - seat)];
    if (!me.m_bLoggedIn) return RefuseLocked(seat, "base info before the login");
    if (me.m_bQueued) return RefuseLocked(seat, "base info after the match request");
    const OpponentTeam* team = nullptr;
    for (const OpponentTeam& known : m_Teams)
        if (known.m_TeamDBKey == key) team = &known;
    if (!team) return RefuseLocked(seat, "base info of team key " + std::to_string(key) + ", which the room does not know");
    if (m_Accounts && key != me.m_AccountTeamKey)
        return RefuseLocked(seat, "base info of team key " + std::to_string(key) + ", not the logged-in account's");
    if (other.m_Team == team) return RefuseLocked(seat, "base info of team key " + std::to_string(key) + ", the other seat's");
    me.m_Team = team;
    SendLocked(seat, kBaseInfoAnswer,
               PacketBody().U32(0).U32(0).Str("").U16(0).U32(0).U16(0).U32(0).U32(0).U8(team->m_PitcherRot).bytes);
    SendLocked(seat, kPlayInfo, {});
}

void BattleRoom::OnJoin(int seat, const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    const std::uint32_t pitcher = r.U32();
    const std::uint8_t requestType = r.U8();
    r.U8();
    const std::uint8_t level = r.U8();
    std::lock_guard<std::mutex> lock(m_Mutex);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    std::string why;
    if (!me.m_Team)
        why = "match request before the base info";
    else if (me.m_bQueued)
        why = "a second match request";
    else if (requestType != kNormalRequest)
        why = "match request of type " + std::to_string(requestType) + ", not a normal match";
    else if (m_Lobby[static_cast<std::size_t>(1 - seat)].m_nFriendBattleID != 0)
        why = "a normal match request while the other seat asked for a friend battle";
    else {
        const auto& players = me.m_Team->m_Players;
        const bool own = std::any_of(players.begin(), players.end(), [pitcher](const OpponentPlayer& p) {
            return p.m_CardType == kPitcherCard && p.m_CardUID == pitcher;
        });
        if (!own) why = "match request with pitcher " + std::to_string(pitcher) + ", not one of the team's";
    }
    if (!why.empty()) {
        RefuseLocked(seat, why);
        if (!me.m_bQueued) SendLocked(seat, kJoinCreateAnswer, JoinAnswer(kJoinRefused, 0, 0, 0, 0));
        return;
    }
    QueueLocked(seat, kJoinCreateAnswer, requestType, level);
}

void BattleRoom::QueueLocked(int seat, std::uint16_t answer, std::uint8_t requestType, std::uint8_t level) {
    m_Lobby[static_cast<std::size_t>(seat)].m_bQueued = true;
    m_bLobby = true;
    if (!Paired()) {
        // The first to ask waits in the room for the other.
        m_LeagueLevel = level;
        SendLocked(seat, answer, JoinAnswer(0, kStatusWait, requestType, level, kMatchUID));
        return;
    }
    SendLocked(seat, answer, JoinAnswer(1, kStatusFull, requestType, m_LeagueLevel, kMatchUID));
    ToBothLocked(kJoinEvent, JoinEvent(kMatchUID, m_Lobby[0].m_Team->m_TeamDBKey, m_Lobby[1].m_Team->m_TeamDBKey,
                                       kStatusFull, m_LeagueLevel));
}

void BattleRoom::OnFriendJoin(int seat, const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    r.U32();
    r.U32();
    const std::uint32_t pitcher = r.U32();
    const std::uint8_t requestType = r.U8();
    r.U8();
    const std::uint8_t level = r.U8();
    const auto battleID = static_cast<std::int32_t>(r.U32());
    std::lock_guard<std::mutex> lock(m_Mutex);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const LobbySeat& other = m_Lobby[static_cast<std::size_t>(1 - seat)];
    std::string why;
    if (!me.m_Team)
        why = "friend room request before the base info";
    else if (me.m_bQueued)
        why = "a second match request";
    else if (requestType != kFriendRequest)
        why = "friend room request of type " + std::to_string(requestType);
    else if (battleID <= 0 || (other.m_bQueued && other.m_nFriendBattleID != battleID))
        why = "friend room request for battle " + std::to_string(battleID) + ", not the other seat's";
    else {
        const auto& players = me.m_Team->m_Players;
        if (!std::any_of(players.begin(), players.end(), [pitcher](const OpponentPlayer& p) {
                return p.m_CardType == kPitcherCard && p.m_CardUID == pitcher;
            }))
            why = "friend room request with pitcher " + std::to_string(pitcher) + ", not one of the team's";
    }
    if (!why.empty()) {
        RefuseLocked(seat, why);
        if (!me.m_bQueued) SendLocked(seat, kFriendAnswer, JoinAnswer(kJoinRefused, 0, 0, 0, 0));
        return;
    }
    me.m_nFriendBattleID = battleID;
    QueueLocked(seat, kFriendAnswer, requestType, level);
}

void BattleRoom::OnOtherTeam(int seat, bool bDetail, const std::vector<std::uint8_t>& body) {
    const std::uint32_t uid = BodyReader(body).U32();
    std::lock_guard<std::mutex> lock(m_Mutex);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const OpponentTeam* other = m_Lobby[static_cast<std::size_t>(1 - seat)].m_Team;
    const std::uint16_t notice = bDetail ? kOtherDetailNotice : kOtherBaseNotice;
    std::string why;
    if (!Paired())
        why = "the opponent's records before the two are paired";
    else if (uid != static_cast<std::uint32_t>(kMatchUID))
        why = "the opponent's records of match " + std::to_string(uid);
    else if (bDetail && !me.m_bAskedBase)
        why = "the opponent's detail before its base info";
    if (!why.empty()) {
        RefuseLocked(seat, why);
        SendLocked(seat, notice, bDetail ? OtherTeamDetailInfo(OpponentTeam(), kFailed) : OtherTeamBaseInfo(OpponentTeam(), kFailed));
        return;
    }
    (bDetail ? me.m_bAskedDetail : me.m_bAskedBase) = true;
    // In a league match every seat starts with the balls set for it: the opponent's trophies.
    OpponentTeam shown = *other;
    if (m_LeagueBalls) shown.m_Trophies = *m_LeagueBalls;
    SendLocked(seat, notice, bDetail ? OtherTeamDetailInfo(shown) : OtherTeamBaseInfo(shown));
}

void BattleRoom::OnReady(int seat, const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    const std::uint32_t uid = r.U32();
    const std::uint8_t ready = r.U8();
    std::lock_guard<std::mutex> lock(m_Mutex);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    std::string why;
    if (!Paired() || !me.m_bAskedDetail)
        why = "ready before the opponent's records";
    else if (uid != static_cast<std::uint32_t>(kMatchUID))
        why = "ready for match " + std::to_string(uid);
    else if (ready != 1)
        why = "ready byte " + std::to_string(ready);
    else if (me.m_bReady)
        why = "a second ready";
    if (!why.empty()) {
        RefuseLocked(seat, why);
        SendLocked(seat, kReadyAnswer, PacketBody().U8(kFailed).U32(uid).U8(0).bytes);
        return;
    }
    me.m_bReady = true;
    SendLocked(seat, kReadyAnswer, PacketBody().U8(0).U32(uid).U8(1).bytes);
    ToBothLocked(kReadyEvent, PacketBody().U32(uid).U8(1).bytes);
    if (!m_Lobby[0].m_bReady || !m_Lobby[1].m_bReady) return;
    m_bPlayBall = true;
    ToBothLocked(kPlayBall, PacketBody().U32(uid).bytes);
}

void BattleRoom::OnMatchError(int seat, const std::vector<std::uint8_t>& body) {
    const std::uint8_t type = BodyReader(body).U8();
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_MatchErrors[static_cast<std::size_t>(seat)].push_back(type);
    SendLocked(seat, kMatchErrorAnswer, PacketBody().U8(0).U8(type).bytes);
}

}  // namespace ballpark::server
