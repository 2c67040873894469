// The battle lobby of the room: each seat's client signs in, asks for a match and loads the other
// seat's team before the room's match begins (the road is described in BattleRoom.h).
#include <algorithm>
#include <exception>
#include <utility>

#include "tools/server/BattleRoom.h"
#include "tools/server/ScriptedShop.h"

namespace ballpark::server {

namespace {

// Answers the lobby requests of two seats, numbered 0 and 1, so that "1 - seat" is the opponent
// throughout. ScriptLobby binds message numbers to handlers through Guarded, and each handler
// takes the room lock before it touches shared state. Progress is kept as flags in m_Lobby: login,
// team, queued, base info asked, detail asked, ready; a request that comes before its turn is
// refused and noted in m_Refusals. Methods ending in Locked take no lock themselves and expect the
// caller to hold it. Leaving or losing an opponent winds the flags back through BackToSignInLocked
// and WaitAgainLocked.
constexpr std::uint16_t kBattleServerInfo = 4016, kBattleServerInfoAnswer = 4017;
constexpr std::uint16_t kLogin = 5001, kLoginAnswer = 5002, kBaseInfo = 5003, kBaseInfoAnswer = 5004;
constexpr std::uint16_t kPlayInfo = 5005, kJoinCreate = 5006, kJoinCreateAnswer = 5007, kJoinEvent = 5008;
constexpr std::uint16_t kReady = 5015, kReadyAnswer = 5016, kReadyEvent = 5017, kPlayBall = 5018;
constexpr std::uint16_t kOtherBase = 5019, kOtherBaseNotice = 5020, kOtherDetail = 5021, kOtherDetailNotice = 5022;
constexpr std::uint16_t kChallenge = 5033, kChallengeAnswer = 5034;
constexpr std::uint16_t kFriend = 5141, kFriendAnswer = 5142;
constexpr std::uint16_t kGameChannelInfo = 5152, kGameChannelInfoAnswer = 5153;
constexpr std::uint16_t kMatchError = 5031, kMatchErrorAnswer = 5032;
constexpr std::uint16_t kLeave = 5011, kLeaveLost = 5014, kLostWaitComplete = 5113;
constexpr std::uint16_t kSpecialList = 4039, kSpecialListAnswer = 4040;
constexpr std::uint8_t kStatusNotExist = 1, kStatusWait = 2, kStatusFull = 3, kStatusFullLost = 12;
constexpr std::uint8_t kSealed = 26;  // the login's encryption kind: AES under the session key
constexpr std::uint8_t kNormalRequest = 1, kEventRequest = 2, kFriendRequest = 3, kPitcherCard = 1;
// The failed answers: a join the lobby turns from, a login or a notice that failed.
constexpr std::uint8_t kJoinRefused = 2, kFailed = 1;
// The reasons of the leave events that send the lobby back to waiting in its room.
constexpr std::uint8_t kLeftBackToWaiting = 6, kLeftLostBackToWaiting = 0;

// Words for the refusal texts. An unlisted type keeps its number, so 7 becomes "a match of type
// 7"; std::to_string takes the byte as an int and prints digits, not a character.
std::string KindName(std::uint8_t requestType) {
    switch (requestType) {
        case kNormalRequest: return "a normal match";
        case kEventRequest: return "an event match";
        case kFriendRequest: return "a friend battle";
        default: return "a match of type " + std::to_string(requestType);
    }
}

}  // namespace

// Appends without looking for a team of the same key. OnBaseInfo searches to the end of the list,
// so of two entries with one key the later one is picked.
void BattleRoom::AddTeam(const OpponentTeam& team) {
    const RoomLock lock(*this);
    m_Teams.push_back(team);
}

// Once a book is set, OnLogin checks name and key against it and OnBaseInfo accepts the account's
// own team key alone. With an empty book any sealed, readable login passes and any known team may
// be named.
void BattleRoom::UseAccounts(AccountBook book) {
    const RoomLock lock(*this);
    m_Accounts = std::move(book);
}

void BattleRoom::UseGameChannels(ChannelBook book) {
    const RoomLock lock(*this);
    m_Channels = std::move(book);
}

void BattleRoom::UseGameEnds(GameEndBook book) {
    const RoomLock lock(*this);
    m_GameEnds = std::move(book);
}

// Expects the room lock to be held. A seat that has not signed in, or has no account name, reports
// nothing to the book.
std::optional<GameEndPackage> BattleRoom::GameEndedLocked(int seat, GameEndKind kind, std::uint8_t result) {
    const LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    if (!m_GameEnds || !me.m_bLoggedIn || me.m_AccountName.empty()) return std::nullopt;
    // The book is called for every kind of game end, even those whose package is dropped below, so
    // it still hears of ends that carry no reward.
    std::optional<GameEndPackage> package = m_GameEnds(me.m_AccountName, kind, result);
    // Only a normal match's notice carries a reward package.
    return kind == GameEndKind::Normal ? package : std::nullopt;
}

// Hands out a copy made under the mutex, so the caller can read it while handlers go on adding
// refusals.
std::vector<std::string> BattleRoom::Refusals() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Refusals;
}

bool BattleRoom::PlayBall() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bPlayBall;
}

// The error types this seat has sent, in order of arrival; leaving the room does not clear them.
// The seat is used as an index unchecked and must be 0 or 1.
std::vector<std::uint8_t> BattleRoom::MatchErrors(int seat) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_MatchErrors[static_cast<std::size_t>(seat)];
}

void BattleRoom::RefuseLocked(int seat, const std::string& why) {
    m_Refusals.push_back("seat " + std::to_string(seat) + ": " + why);
}

// Wraps a handler so that an exception from reading a malformed body becomes a refusal rather than
// escaping into the server. The request then gets no answer from here. The wrapper holds a copy of
// the handler but only a pointer to the room, so the room must outlive the server's use of it.
GameServerDouble::Handler BattleRoom::Guarded(int seat, std::function<void(const GameServerDouble::Frame&)> handler) {
    return [this, seat, handler](GameServerDouble&, const GameServerDouble::Frame& f) {
        try {
            handler(f);
        } catch (const std::exception& e) {
            // Stack unwinding has already destroyed the handler's own RoomLock by now, so the lock
            // can be taken afresh here.
            const RoomLock lock(*this);
            RefuseLocked(seat, "request " + std::to_string(f.type) + " cannot be read: " + e.what());
        }
    };
}

// Binds the lobby's requests for one seat. Normal and event requests share OnJoin, and base and
// detail records share OnOtherTeam, told apart by the flag; ScriptSubstitute adds its own part
// last.
void BattleRoom::ScriptLobby(int seat) {
    GameServerDouble& s = Seat(seat);
    using Frame = GameServerDouble::Frame;
    s.On(kBattleServerInfo, Guarded(seat, [this, seat](const Frame&) { OnBattleServerInfo(seat); }));
    s.On(kGameChannelInfo, Guarded(seat, [this, seat](const Frame&) { OnGameChannelInfo(seat); }));
    s.On(kLogin, Guarded(seat, [this, seat](const Frame& f) { OnLogin(seat, f); }));
    s.On(kBaseInfo, Guarded(seat, [this, seat](const Frame& f) { OnBaseInfo(seat, f.body); }));
    s.On(kJoinCreate, Guarded(seat, [this, seat](const Frame& f) { OnJoin(seat, f.body, false); }));
    s.On(kChallenge, Guarded(seat, [this, seat](const Frame& f) { OnJoin(seat, f.body, true); }));
    s.On(kOtherBase, Guarded(seat, [this, seat](const Frame& f) { OnOtherTeam(seat, false, f.body); }));
    s.On(kOtherDetail, Guarded(seat, [this, seat](const Frame& f) { OnOtherTeam(seat, true, f.body); }));
    s.On(kReady, Guarded(seat, [this, seat](const Frame& f) { OnReady(seat, f.body); }));
    s.On(kMatchError, Guarded(seat, [this, seat](const Frame& f) { OnMatchError(seat, f.body); }));
    s.On(kFriend, Guarded(seat, [this, seat](const Frame& f) { OnFriendJoin(seat, f.body); }));
    s.On(kSpecialList, Guarded(seat, [this, seat](const Frame& f) { OnSpecialList(seat, f.body); }));
    s.On(kLostWaitComplete, Guarded(seat, [this, seat](const Frame& f) { OnLostWaitComplete(seat, f.body); }));
    ScriptSubstitute(seat);
}

void BattleRoom::OnBattleServerInfo(int seat) {
    const RoomLock lock(*this);
    m_bLobby = true;
    const auto port = static_cast<std::uint16_t>(Seat(seat).port());
    // Each seat has its own server and port, and the answer names this seat's own, so the client's
    // next connection still belongs to the same seat.
    SendLocked(seat, kBattleServerInfoAnswer, PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(port).bytes);
}

// Besides answering, this is a way out of the room: the seat's state is wound back even when no
// channel book is set and no answer follows.
void BattleRoom::OnGameChannelInfo(int seat) {
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    // Before the play ball the way back leaves the room (the lobby's cancel, a popup's way out).
    if (BeforePlayBallLocked() && !me.m_Substitute) LeaveRoomLocked(seat);
    // A seat that has not logged in has no port, just like an account the book does not know, and
    // both get the failed answer below.
    const std::optional<int> port = m_Channels && me.m_bLoggedIn ? m_Channels(me.m_AccountName) : std::nullopt;
    // A match against the substitute that has ended is over once its seat goes back: the seat's
    // next login (the same user's next match, or another's) asks for a match anew.
    if (me.m_Substitute && me.m_Substitute->m_GameEnd) BackToSignInLocked(seat);
    if (!m_Channels) return;
    if (!port) {
        RefuseLocked(seat, "the game channel of an account the room knows no channel of");
        SendLocked(seat, kGameChannelInfoAnswer, PacketBody().U8(kFailed).U32(0).U16(0).bytes);
        return;
    }
    SendLocked(seat, kGameChannelInfoAnswer,
               PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(static_cast<std::uint16_t>(*port)).bytes);
}

void BattleRoom::OnLogin(int seat, const GameServerDouble::Frame& f) {
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    // Both conditions are needed: the frame must be marked as sealed and must also have been
    // decrypted. Otherwise the body is not read at all.
    if (f.kind != kSealed || !f.decrypted) {
        RefuseLocked(seat, "the login is not sealed with the connection's session key");
        SendLocked(seat, kLoginAnswer, PacketBody().U8(kFailed).bytes);
        return;
    }
    const BattleLogin login = ReadBattleLogin(f.body);  // a login that cannot be read is refused without an answer
    if (m_Accounts) {
        // The book returns a team only for a matching name and key. On failure the seat's earlier
        // login state stays as it was.
        const std::optional<OpponentTeam> team = m_Accounts(login.m_Name, login.m_Key);
        if (!team) {
            RefuseLocked(seat, "the login names no account with that key and a team");
            SendLocked(seat, kLoginAnswer, PacketBody().U8(kFailed).bytes);
            return;
        }
        // The account's team as it stands now, in place of one the room learnt before.
        const auto known = std::find_if(m_Teams.begin(), m_Teams.end(),
                                        [&](const OpponentTeam& t) { return t.m_TeamDBKey == team->m_TeamDBKey; });
        // Seats hold pointers into m_Teams, so an entry that either seat plays must not be
        // overwritten under it. In that case the old team data stays in place and the login still
        // succeeds.
        const bool inUse = std::any_of(m_Lobby.begin(), m_Lobby.end(), [&](const LobbySeat& s) {
            return known != m_Teams.end() && s.m_Team == &*known;
        });
        if (known == m_Teams.end())
            m_Teams.push_back(*team);
        else if (!inUse)
            *known = *team;
        // Remembered for OnBaseInfo, which turns away any other team key while an account book is
        // in use.
        me.m_AccountTeamKey = team->m_TeamDBKey;
    }
    me.m_AccountName = login.m_Name;
    me.m_bLoggedIn = true;
    SendLocked(seat, kLoginAnswer, PacketBody().U8(0).bytes);
}

// Ties the seat to the team it plays. Refusals here are noted but not answered, unlike those of
// the match requests.
void BattleRoom::OnBaseInfo(int seat, const std::vector<std::uint8_t>& body) {
    const std::uint32_t key = BodyReader(body).U32();
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const LobbySeat& other = m_Lobby[static_cast<std::size_t>(1 - seat)];
    if (!me.m_bLoggedIn) return RefuseLocked(seat, "base info before the login");
    // The team may not change once the seat is queued, since the opponent may already have been
    // told its key and shown its records.
    if (me.m_bQueued) return RefuseLocked(seat, "base info after the match request");
    const OpponentTeam* team = nullptr;
    for (const OpponentTeam& known : m_Teams)
        if (known.m_TeamDBKey == key) team = &known;
    if (!team) return RefuseLocked(seat, "base info of team key " + std::to_string(key) + ", which the room does not know");
    if (m_Accounts && key != me.m_AccountTeamKey)
        return RefuseLocked(seat, "base info of team key " + std::to_string(key) + ", not the logged-in account's");
    // The two seats may not play the same team. The comparison is of pointers into m_Teams, and a
    // seat keeps its team even after it leaves the room.
    if (other.m_Team == team) return RefuseLocked(seat, "base info of team key " + std::to_string(key) + ", the other seat's");
    me.m_Team = team;
    SendLocked(seat, kBaseInfoAnswer,
               PacketBody().U32(0).U32(0).Str("").U16(0).U32(0).U16(0).U32(0).U32(0).U8(team->m_PitcherRot).bytes);
    SendLocked(seat, kPlayInfo, {});
}

// Handles a normal request (5006, which must carry type 1) and an event request (5033, type 2). A
// 5006 carrying type 2 is refused as "match request 5006 of type 2, not a normal match". The body
// is read before the lock is taken, so a failed read changes nothing.
void BattleRoom::OnJoin(int seat, const std::vector<std::uint8_t>& body, bool bEvent) {
    BodyReader r(body);
    const std::uint32_t pitcher = r.U32();
    const std::uint8_t requestType = r.U8();
    r.U8();
    const std::uint8_t level = r.U8();
    const std::uint16_t answer = bEvent ? kChallengeAnswer : kJoinCreateAnswer;
    const std::uint8_t kind = bEvent ? kEventRequest : kNormalRequest;
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    // The other seat matters only while it is queued: a seat waiting for a friend battle, type 3,
    // turns away both kinds handled here.
    const LobbySeat& other = m_Lobby[static_cast<std::size_t>(1 - seat)];
    std::string why;
    if (!me.m_Team)
        why = "match request before the base info";
    else if (me.m_bQueued)
        why = "a second match request";
    else if (me.m_Substitute)
        why = "a match request while the seat plays the substitute";
    else if (requestType != kind)
        why = "match request " + std::to_string(bEvent ? kChallenge : kJoinCreate) + " of type " + std::to_string(requestType) + ", not " + KindName(kind);
    else if (other.m_bQueued && other.m_RequestType != kind)
        why = KindName(kind) + " request while the other seat waits for " + KindName(other.m_RequestType);
    else {
        const auto& players = me.m_Team->m_Players;
        // The pitcher must be a card of the seat's own team, and of the pitcher card type; a card
        // with the same UID but another type does not count.
        const bool own = std::any_of(players.begin(), players.end(), [pitcher](const OpponentPlayer& p) {
            return p.m_CardType == kPitcherCard && p.m_CardUID == pitcher;
        });
        if (!own) why = "match request with pitcher " + std::to_string(pitcher) + ", not one of the team's";
    }
    if (!why.empty()) {
        RefuseLocked(seat, why);
        // A seat already queued gets no refused answer to its second request: the refusal is only
        // noted, and its place in the room stays untouched.
        if (!me.m_bQueued) SendLocked(seat, answer, JoinAnswer(kJoinRefused, 0, 0, 0, 0));
        return;
    }
    QueueLocked(seat, answer, requestType, level);
}

// Shared end of all three match requests, reached only after their checks. The first byte of the
// answer tells the outcome: 0 for the seat that waits, 1 for the one that completes the pair, 2
// for a refusal.
void BattleRoom::QueueLocked(int seat, std::uint16_t answer, std::uint8_t requestType, std::uint8_t level) {
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    // Set before Paired() is asked below, so that the pairing test sees this seat as queued.
    me.m_bQueued = true;
    me.m_RequestType = requestType;
    me.m_MatchUID = kMatchUID;
    m_bLobby = true;
    if (!Paired()) {
        // The first to ask waits in the room for the other.
        m_LeagueLevel = level;
        SendLocked(seat, answer, JoinAnswer(0, kStatusWait, requestType, level, kMatchUID));
        return;
    }
    // The match keeps the level of the seat that waited, and the newcomer's own is ignored: if the
    // first asked with level 3 and the second with 5, the answer and the event both carry 3.
    SendLocked(seat, answer, JoinAnswer(1, kStatusFull, requestType, m_LeagueLevel, kMatchUID));
    // Goes to both seats after the newcomer's answer; it is how the waiting seat learns that its
    // opponent has come. The team keys are in seat order, not in order of arrival.
    ToBothLocked(kJoinEvent, JoinEvent(kMatchUID, m_Lobby[0].m_Team->m_TeamDBKey, m_Lobby[1].m_Team->m_TeamDBKey,
                                       kStatusFull, m_LeagueLevel));
}

// Like OnJoin, but the two seats meet by battle ID. The ID must be positive, so the 0 that
// BackToSignInLocked stores for a seat without a friend battle never matches one.
void BattleRoom::OnFriendJoin(int seat, const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    r.U32();
    r.U32();
    const std::uint32_t pitcher = r.U32();
    const std::uint8_t requestType = r.U8();
    r.U8();
    const std::uint8_t level = r.U8();
    // Read as unsigned and turned into a signed number: 0xFFFFFFFF becomes -1 and is refused by
    // the test for positive IDs.
    const auto battleID = static_cast<std::int32_t>(r.U32());
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const LobbySeat& other = m_Lobby[static_cast<std::size_t>(1 - seat)];
    std::string why;
    if (!me.m_Team)
        why = "friend room request before the base info";
    else if (me.m_bQueued)
        why = "a second match request";
    else if (me.m_Substitute)
        why = "a friend room request while the seat plays the substitute";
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
    // Stored only after all checks, so a refused request leaves the seat's earlier ID alone. The
    // other seat's request is then compared with it.
    me.m_nFriendBattleID = battleID;
    QueueLocked(seat, kFriendAnswer, requestType, level);
}

// Sends the opponent's base info or its detail, in that order: the detail needs the base info
// first, and OnReady needs the detail. Either may be asked again.
void BattleRoom::OnOtherTeam(int seat, bool bDetail, const std::vector<std::uint8_t>& body) {
    const std::uint32_t uid = BodyReader(body).U32();
    const RoomLock lock(*this);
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
        // Even a refusal is answered, with an empty team and the failed code, in the notice that
        // fits the request.
        SendLocked(seat, notice, bDetail ? OtherTeamDetailInfo(OpponentTeam(), kFailed) : OtherTeamBaseInfo(OpponentTeam(), kFailed));
        return;
    }
    (bDetail ? me.m_bAskedDetail : me.m_bAskedBase) = true;
    // In a league match every seat starts with the balls set for it: the opponent's trophies.
    OpponentTeam shown = *other;
    // Changes the copy only; the stored team keeps its real trophies.
    if (m_LeagueBalls) shown.m_Trophies = *m_LeagueBalls;
    SendLocked(seat, notice, bDetail ? OtherTeamDetailInfo(shown) : OtherTeamBaseInfo(shown));
}

// Takes a seat's ready and starts the match when both have given it. Because a second ready is
// refused, the play ball goes out once for a pairing.
void BattleRoom::OnReady(int seat, const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    const std::uint32_t uid = r.U32();
    const std::uint8_t ready = r.U8();
    const RoomLock lock(*this);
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
        // Repeats the uid the client sent, even a wrong one, with a ready byte of 0.
        SendLocked(seat, kReadyAnswer, PacketBody().U8(kFailed).U32(uid).U8(0).bytes);
        return;
    }
    me.m_bReady = true;
    SendLocked(seat, kReadyAnswer, PacketBody().U8(0).U32(uid).U8(1).bytes);
    // Both seats get the event, the sender too, after its own answer.
    ToBothLocked(kReadyEvent, PacketBody().U32(uid).U8(1).bytes);
    // The first seat to be ready stops here; the second one's request sends the play ball to both.
    if (!m_Lobby[0].m_bReady || !m_Lobby[1].m_bReady) return;
    m_bPlayBall = true;
    ToBothLocked(kPlayBall, PacketBody().U32(uid).bytes);
}

// The error is always recorded and answered. After the play ball that is all, and the seat's match
// state stays as it is.
void BattleRoom::OnMatchError(int seat, const std::vector<std::uint8_t>& body) {
    const std::uint8_t type = BodyReader(body).U8();
    const RoomLock lock(*this);
    m_MatchErrors[static_cast<std::size_t>(seat)].push_back(type);
    // Before the play ball the client gives up its room (or its substitute's match) and asks anew.
    if (BeforePlayBallLocked()) LeaveRoomLocked(seat);
    SendLocked(seat, kMatchErrorAnswer, PacketBody().U8(0).U8(type).bytes);
}

void BattleRoom::OnSpecialList(int seat, const std::vector<std::uint8_t>& body) {
    // Built before the lock is taken, since it uses the request and constants but no state of the
    // room.
    const std::optional<std::vector<std::uint8_t>> answer = ScriptedShop::SpecialListAnswer(body, {}, ScriptedShop::kListSeconds);
    const RoomLock lock(*this);
    // An unsupported list is noted without an answer. The text names the first byte less one, so a
    // first byte of 5 is noted as type 4; the empty test keeps body[0] from being read when there
    // is none.
    if (!answer) return RefuseLocked(seat, "a special list of type " + std::to_string(body.empty() ? 0 : body[0] - 1));
    SendLocked(seat, kSpecialListAnswer, *answer);
}

// Clears everything that belongs to one match, the substitute and the unsent backlog included. The
// login, the account name and the team stay, so the seat can ask for a match again without
// repeating those steps. The other seat is not touched; callers see to it.
void BattleRoom::BackToSignInLocked(int seat) {
    const auto me = static_cast<std::size_t>(seat);
    LobbySeat& lobby = m_Lobby[me];
    lobby.m_bQueued = lobby.m_bAskedBase = lobby.m_bAskedDetail = lobby.m_bReady = false;
    lobby.m_RequestType = 0;
    lobby.m_nFriendBattleID = 0;
    lobby.m_MatchUID = 0;
    lobby.m_Substitute.reset();
    m_Lost[me] = false;
    m_Backlog[me].clear();
}

// The seat stays queued with its request type, friend battle ID and match UID, but must load the
// records and give its ready again, because the next opponent may have another team.
void BattleRoom::WaitAgainLocked(int seat) {
    LobbySeat& lobby = m_Lobby[static_cast<std::size_t>(seat)];
    lobby.m_bAskedBase = lobby.m_bAskedDetail = lobby.m_bReady = false;
}

void BattleRoom::LeaveRoomLocked(int seat) {
    // Must be worked out first: the reset on the next line takes this seat out of the queue, and
    // the pair could no longer be recognised.
    const bool paired = m_Lobby[static_cast<std::size_t>(seat)].m_bQueued && Paired();
    BackToSignInLocked(seat);
    // With no pair there is nobody to tell, and the other seat's state is left alone.
    if (!paired) return;
    WaitAgainLocked(1 - seat);
    SendLocked(1 - seat, kLeave, PacketBody().U32(static_cast<std::uint32_t>(kMatchUID)).U8(kLeftBackToWaiting).bytes);
}

// The remaining seat reports that it has waited long enough for a lost opponent. This holds only
// for a pair before the play ball whose other seat is marked lost; anything else is noted without
// an answer.
void BattleRoom::OnLostWaitComplete(int seat, const std::vector<std::uint8_t>& body) {
    const std::uint32_t uid = BodyReader(body).U32();
    const RoomLock lock(*this);
    const int other = 1 - seat;
    if (!BeforePlayBallLocked() || !Paired() || !m_Lost[static_cast<std::size_t>(other)])
        return RefuseLocked(seat, "the end of a wait for a lost opponent, with no opponent lost before the play ball");
    if (uid != static_cast<std::uint32_t>(kMatchUID)) return RefuseLocked(seat, "the end of a wait in match " + std::to_string(uid));
    // The lost seat has left the pair; the one that waited for it waits in the room again.
    BackToSignInLocked(other);
    // From here LobbyStatusLocked gives this seat the waiting status, 2, in place of 12, full with
    // the opponent lost.
    WaitAgainLocked(seat);
    SendLocked(seat, kLeaveLost, PacketBody().U32(static_cast<std::uint32_t>(kMatchUID)).U8(kLeftLostBackToWaiting).bytes);
}

// The order of the tests matters: a match against the substitute comes first, as such a seat has a
// status of its own. A pair gives 3, or 12 when the opponent, not this seat, is the one lost.
std::uint8_t BattleRoom::LobbyStatusLocked(int seat) const {
    const LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    if (me.m_Substitute) return SubstituteStatusLocked(seat);
    if (!me.m_bQueued) return kStatusNotExist;
    if (!Paired()) return kStatusWait;
    return m_Lost[static_cast<std::size_t>(1 - seat)] ? kStatusFullLost : kStatusFull;
}

}  // namespace ballpark::server
