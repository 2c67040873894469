// The battle room's substitute: a seat's match of its own against a computer copy of a team the room
// knows, from the request that asks for it to the game end (the road is described in BattleRoom.h).
#include <algorithm>

#include "tools/server/BattleRoom.h"

namespace ballpark::server {

namespace {

// On these three lines an answer's id is its request's plus one: 5023 is answered by 5024, 5035 by
// 5036.
constexpr std::uint16_t kChangeAI = 5023, kChangeAIAnswer = 5024, kAIDetail = 5025, kAIDetailAnswer = 5026;
constexpr std::uint16_t kAIStart = 5027, kAIStartAnswer = 5028, kAICreate = 5029, kAICreateAnswer = 5030;
constexpr std::uint16_t kChangeEventAI = 5035, kChangeEventAIAnswer = 5036;
constexpr std::uint16_t kLoadReadyAnswer = 5052, kGameStart = 5063;
constexpr std::uint16_t kGameEndNotice = 5110, kEventGameEndNotice = 5112;
// kStatusFull goes out in the create answer; the other three are what SubstituteStatusLocked
// reports as the match moves on.
constexpr std::uint8_t kStatusFull = 3, kStatusLoading = 4, kStatusPlay = 9, kStatusGameEnd = 10;
constexpr std::uint8_t kNormalRequest = 1, kEventRequest = 2, kPitcherCard = 1, kFailed = 1;

}  // namespace

// Takes m_Mutex itself, and a std::mutex cannot be locked twice by one thread, so code that
// already holds it must call PlaysSubstituteLocked instead.
bool BattleRoom::PlaysSubstitute(int seat) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return PlaysSubstituteLocked(seat);
}

// True from the accepted start on. A substitute that was only created, or whose detail was only
// asked for, does not count yet; a match whose game end is recorded still does, so a repeated game
// end gets through. `seat` must be an index of m_Lobby.
bool BattleRoom::PlaysSubstituteLocked(int seat) const {
    const std::optional<SubstituteMatch>& match = m_Lobby[static_cast<std::size_t>(seat)].m_Substitute;
    return match && match->m_bStarted;
}

// Registers the handlers of the five requests that lead up to the game. On keeps one handler per
// type, so a later On for the same type on this seat replaces the one set here.
// OnSubstituteLoadReady and OnSubstituteGameEnd are not registered here.
void BattleRoom::ScriptSubstitute(int seat) {
    GameServerDouble& s = Seat(seat);
    using Frame = GameServerDouble::Frame;
    s.On(kAICreate, Guarded(seat, [this, seat](const Frame& f) { OnSubstituteCreate(seat, f.body); }));
    // Both change requests share one handler; the flag picks the answer's type and the request
    // type the wait must have.
    s.On(kChangeAI, Guarded(seat, [this, seat](const Frame& f) { OnSubstituteChange(seat, f.body, false); }));
    s.On(kChangeEventAI, Guarded(seat, [this, seat](const Frame& f) { OnSubstituteChange(seat, f.body, true); }));
    s.On(kAIDetail, Guarded(seat, [this, seat](const Frame& f) { OnSubstituteDetail(seat, f.body); }));
    s.On(kAIStart, Guarded(seat, [this, seat](const Frame& f) { OnSubstituteStart(seat, f.body); }));
}

// Picks the team with key `finderKey`, else the first team that is not the seat's own, else null.
// With keys 11, 12 and 13 and the seat on 11, a finder key of 13 gives 13, while 11 or 99 gives
// 12. The result points into m_Teams, and the match keeps that pointer.
const OpponentTeam* BattleRoom::SubstituteTeamLocked(int seat, std::int64_t finderKey) const {
    const OpponentTeam* own = m_Lobby[static_cast<std::size_t>(seat)].m_Team;
    // Teams are told apart by address, not by key, so m_Team has to point at an element of m_Teams
    // for the seat's own team to be left out.
    const auto other = [own](const OpponentTeam& t) { return &t != own; };
    const auto found = std::find_if(m_Teams.begin(), m_Teams.end(), [&](const OpponentTeam& t) {
        return other(t) && static_cast<std::int64_t>(t.m_TeamDBKey) == finderKey;
    });
    if (found != m_Teams.end()) return &*found;
    const auto first = std::find_if(m_Teams.begin(), m_Teams.end(), other);
    return first == m_Teams.end() ? nullptr : &*first;
}

// Opens a match against a substitute at the client's request. The checks run in order and the
// first that fails gives the reason. A refusal leaves the seat's state here as it was and still
// sends an answer, with a failed result.
void BattleRoom::OnSubstituteCreate(int seat, const std::vector<std::uint8_t>& body) {
    // The body is 11 bytes: 4 for the pitcher, 1 each for type, event flag and level, 4 for the
    // finder key. It is read before the lock is taken, so a short body throws before the seat is
    // touched.
    BodyReader r(body);
    const std::uint32_t pitcher = r.U32();
    const std::uint8_t requestType = r.U8();
    const std::uint8_t eventFlag = r.U8();
    const std::uint8_t level = r.U8();
    const auto finderKey = static_cast<std::int32_t>(r.U32());
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    const bool bEvent = requestType == kEventRequest;
    std::string why;
    const OpponentTeam* team = nullptr;
    // This check has to come first: the pitcher check below reads through m_Team.
    if (!me.m_Team)
        why = "a substitute before the base info";
    else if (me.m_bQueued && Paired())
        why = "a substitute for a seat paired with the other";
    else if (requestType != kNormalRequest && requestType != kEventRequest)
        why = "a substitute for a match of type " + std::to_string(requestType);
    else if (eventFlag != (bEvent ? 1 : 0))
        why = "a substitute whose event flag " + std::to_string(eventFlag) + " is not its request type's";
    else if (std::none_of(me.m_Team->m_Players.begin(), me.m_Team->m_Players.end(),
                          [pitcher](const OpponentPlayer& p) { return p.m_CardType == kPitcherCard && p.m_CardUID == pitcher; }))
        why = "a substitute with pitcher " + std::to_string(pitcher) + ", not one of the team's";
    else if (!(team = SubstituteTeamLocked(seat, finderKey)))
        why = "a substitute, with no team but the seat's own to play it";
    // `team` is set by the last check of the chain, so an empty reason also means that it is not
    // null.
    if (!why.empty()) {
        RefuseLocked(seat, why);
        SendLocked(seat, kAICreateAnswer, PacketBody().U8(kFailed).bytes);
        return;
    }
    m_bLobby = true;
    me.m_bQueued = false;
    me.m_RequestType = requestType;
    // The seat number is added to the base so that the two seats' matches have different ids. The
    // detail and start requests must quote this id.
    me.m_MatchUID = kSubstituteMatchUID + seat;
    // Replaces any earlier substitute match of the seat. Its progress flags start false and it has
    // no game end, so a new match has to go through detail and start again.
    me.m_Substitute = SubstituteMatch{team, bEvent, false, false, false, std::nullopt};
    SendLocked(seat, kAICreateAnswer, JoinAnswer(0, kStatusFull, requestType, level, me.m_MatchUID));
    // The client asks nothing more: the substitute's base record follows.
    SendLocked(seat, bEvent ? kChangeEventAIAnswer : kChangeAIAnswer, AIMatchAnswer(*team));
}

// Turns a seat's wait in a room into a match against a substitute. Unlike a create, it keeps the
// match id and request type the seat already has, and both must fit the request.
void BattleRoom::OnSubstituteChange(int seat, const std::vector<std::uint8_t>& body, bool bEvent) {
    const std::uint32_t uid = BodyReader(body).U32();
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    // Chosen before the checks because a refusal goes out under the same type.
    const std::uint16_t answer = bEvent ? kChangeEventAIAnswer : kChangeAIAnswer;
    std::string why;
    const OpponentTeam* team = nullptr;
    if (!me.m_bQueued)
        why = "a wait turned to a substitute, with no wait in a room";
    else if (Paired())
        why = "a wait turned to a substitute by a seat paired with the other";
    else if (uid != static_cast<std::uint32_t>(me.m_MatchUID))
        why = "a wait in match " + std::to_string(uid) + " turned to a substitute";
    else if (me.m_RequestType != (bEvent ? kEventRequest : kNormalRequest))
        why = std::string("a wait turned to ") + (bEvent ? "an event" : "a normal") + " match's substitute";
    else if (!(team = SubstituteTeamLocked(seat, -1)))
        why = "a wait turned to a substitute, with no team but the seat's own to play it";
    if (!why.empty()) {
        RefuseLocked(seat, why);
        // A refusal carries an empty team's record with the failed result.
        SendLocked(seat, answer, AIMatchAnswer(OpponentTeam(), kFailed));
        return;
    }
    // The seat's room becomes its match against the substitute.
    me.m_bQueued = false;
    // m_MatchUID stays as it is, so the client goes on quoting the id of its wait.
    me.m_Substitute = SubstituteMatch{team, bEvent, false, false, false, std::nullopt};
    SendLocked(seat, answer, AIMatchAnswer(*team));
}

// Sends the substitute's full team and opens the way to the start. Both the match id and the team
// key must be those of the current match. A repeat is answered again.
void BattleRoom::OnSubstituteDetail(int seat, const std::vector<std::uint8_t>& body) {
    BodyReader r(body);
    const std::uint32_t uid = r.U32();
    const std::uint32_t teamKey = r.U32();
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    std::string why;
    if (!me.m_Substitute)
        why = "the substitute's detail with no substitute";
    else if (uid != static_cast<std::uint32_t>(me.m_MatchUID))
        why = "the substitute's detail of match " + std::to_string(uid);
    else if (teamKey != me.m_Substitute->m_Team->m_TeamDBKey)
        why = "the substitute's detail of team key " + std::to_string(teamKey) + ", not the substitute's";
    if (!why.empty()) {
        RefuseLocked(seat, why);
        SendLocked(seat, kAIDetailAnswer, OtherTeamDetailInfo(OpponentTeam(), kFailed));
        return;
    }
    // OnSubstituteStart refuses until this is set.
    me.m_Substitute->m_bDetail = true;
    SendLocked(seat, kAIDetailAnswer, OtherTeamDetailInfo(*me.m_Substitute->m_Team));
}

void BattleRoom::OnSubstituteStart(int seat, const std::vector<std::uint8_t>& body) {
    const std::uint32_t uid = BodyReader(body).U32();
    const RoomLock lock(*this);
    LobbySeat& me = m_Lobby[static_cast<std::size_t>(seat)];
    // The start's answer carries no result: a start out of turn is refused without one.
    if (!me.m_Substitute || !me.m_Substitute->m_bDetail) return RefuseLocked(seat, "the substitute's start before its detail");
    if (uid != static_cast<std::uint32_t>(me.m_MatchUID)) return RefuseLocked(seat, "the substitute's start of match " + std::to_string(uid));
    // From here PlaysSubstituteLocked is true, which the load-ready and the game end both require.
    me.m_Substitute->m_bStarted = true;
    SendLocked(seat, kAIStartAnswer, PacketBody().U8(0).bytes);
}

void BattleRoom::OnSubstituteLoadReady(int seat) {
    const RoomLock lock(*this);
    if (!PlaysSubstituteLocked(seat)) return RefuseLocked(seat, "a load-ready with no substitute's match");
    SubstituteMatch& match = *m_Lobby[static_cast<std::size_t>(seat)].m_Substitute;
    // The substitute is always ready: the game starts at once (and its notice goes again to a repeat).
    SendLocked(seat, kLoadReadyAnswer, {});
    // Moves the reported status from loading to play.
    match.m_bGameStarted = true;
    SendLocked(seat, kGameStart, {});
}

// Answers the client's game end with a notice that is built once and kept. A repeat gets the
// stored bytes, so the points and the game's ending are not worked out a second time.
void BattleRoom::OnSubstituteGameEnd(int seat, const std::vector<std::uint8_t>& body, bool bEvent) {
    const RoomLock lock(*this);
    if (!PlaysSubstituteLocked(seat)) return RefuseLocked(seat, "a game end with no substitute's match");
    SubstituteMatch& match = *m_Lobby[static_cast<std::size_t>(seat)].m_Substitute;
    const std::uint16_t type = bEvent ? kEventGameEndNotice : kGameEndNotice;
    if (!match.m_GameEnd) {
        // The refusals in this block leave m_GameEnd empty, so a later, proper report can still
        // end the match.
        if (bEvent != match.m_bEvent) return RefuseLocked(seat, std::string("a ") + (bEvent ? "event" : "normal") + " game end of the other kind's substitute match");
        const std::optional<std::uint8_t> result = ReportedResult(body, bEvent);
        if (!result) return RefuseLocked(seat, "a game end cut before its result");
        const auto [points, balls] = EndPointsLocked(seat, *result);
        const std::optional<GameEndPackage> package =
            GameEndedLocked(seat, bEvent ? GameEndKind::Event : GameEndKind::Normal, *result);
        match.m_GameEnd = GameEndNotice(bEvent, *result, points, balls, package);
    }
    SendLocked(seat, type, *match.m_GameEnd);
}

// The seat must have a substitute, since the optional is read unchecked. The game end is tested
// first because m_bGameStarted stays set after it.
std::uint8_t BattleRoom::SubstituteStatusLocked(int seat) const {
    const SubstituteMatch& match = *m_Lobby[static_cast<std::size_t>(seat)].m_Substitute;
    if (match.m_GameEnd) return kStatusGameEnd;
    return match.m_bGameStarted ? kStatusPlay : kStatusLoading;
}

}  // namespace ballpark::server
