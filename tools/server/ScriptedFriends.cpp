/*
 * Keeps users, friendships and pending friend requests behind one mutex and answers the friend
 * requests of the channels given to Serve. A channel stands for the user last passed to SignIn
 * with it, and list, add and delete requests are answered from that user's side. Their handlers
 * read the body, build the answer under m_Mutex and send it after the lock is released. Methods
 * ending in Locked expect the caller to hold the mutex; MakeFriends, FriendInfo and FriendsOf take
 * it themselves and must not be called with it held.
 */
#include "tools/server/ScriptedFriends.h"

#include <algorithm>
#include <stdexcept>

namespace ballpark::server {

namespace {

std::int32_t I32(BodyReader& r) { return static_cast<std::int32_t>(r.U32()); }
PacketBody& I32(PacketBody& b, std::int32_t v) { return b.U32(static_cast<std::uint32_t>(v)); }
PacketBody& I16(PacketBody& b, std::int16_t v) { return b.U16(static_cast<std::uint16_t>(v)); }

constexpr std::uint8_t kFriendType = 0;

// Result 0, the start row and rows asked, and the entries' count.
void PageHead(PacketBody& b, std::int32_t start, std::int32_t rows, std::size_t count) {
    b.U8(0);
    I32(b, start);
    I32(b, rows);
    b.U8(static_cast<std::uint8_t>(count));
}
constexpr std::uint8_t kAccountType = 0;

// A team key of 0 counts as unset, and the team index stands in for it.
std::int32_t TeamKey(const ScriptedFriends::User& u) { return u.m_TeamDBKey != 0 ? u.m_TeamDBKey : u.m_TeamIndex; }

}  // namespace

// The first channel is also remembered as the one that SignIn uses when it is given no channel.
ScriptedFriends::ScriptedFriends(GameServerDouble& channel) : m_Home(&channel) { Serve(channel); }

void ScriptedFriends::Serve(GameServerDouble& channel) {
    // Wraps a handler so that a cut body, which throws while it is being read, ends without an
    // answer and without an exception reaching the channel.
    auto guarded = [this](void (ScriptedFriends::*handler)(GameServerDouble&, const GameServerDouble::Frame&)) {
        return [this, handler](GameServerDouble& s, const GameServerDouble::Frame& f) {
            try {
                (this->*handler)(s, f);
            } catch (const std::out_of_range&) {
            }
        };
    };
    channel.On(kSelectList, guarded(&ScriptedFriends::OnSelectList));
    channel.On(kSelectRankList, guarded(&ScriptedFriends::OnSelectRankList));
    channel.On(kSelectProfileList, guarded(&ScriptedFriends::OnSelectProfileList));
    channel.On(kAddByID, guarded(&ScriptedFriends::OnAddByID));
    channel.On(kDelete, guarded(&ScriptedFriends::OnDelete));
    // Answers result 1 without reading the body or looking up the user, so it needs no guard.
    channel.On(kGivePoint, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(static_cast<std::uint16_t>(kGivePoint + 1), PacketBody().U8(1).bytes);
    });
}

// Adding an index again replaces the user, online flag included. Friendships are stored apart and
// stay.
void ScriptedFriends::AddUser(const User& user) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Users[user.m_UserIndex] = user;
}

void ScriptedFriends::SetOnline(std::uint32_t userIndex, bool bOnline) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (auto it = m_Users.find(userIndex); it != m_Users.end()) it->second.m_bOnline = bOnline;
}

void ScriptedFriends::SignIn(std::uint32_t userIndex) { SignIn(*m_Home, userIndex); }

// A later sign-in on the same channel replaces the earlier one. An index missing from m_Users is
// still remembered for the channel, but no user is created for it.
void ScriptedFriends::SignIn(const GameServerDouble& channel, std::uint32_t userIndex) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_SignedIn[&channel] = userIndex;
    if (auto it = m_Users.find(userIndex); it != m_Users.end()) it->second.m_bOnline = true;
}

void ScriptedFriends::Closed(const GameServerDouble& channel) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto signedIn = m_SignedIn.find(&channel);
    if (signedIn == m_SignedIn.end()) return;
    const std::uint32_t user = signedIn->second;
    // The user stays online while another connected channel is signed in as the same user, so
    // closing one of two does not show the user as gone.
    for (const auto& [other, index] : m_SignedIn)
        if (other != &channel && index == user && other->Connected()) return;
    if (auto it = m_Users.find(user); it != m_Users.end()) it->second.m_bOnline = false;
}

// The requests do not say who is asking, so the handlers take that from the channel. An empty
// result means nobody has signed in on it.
std::optional<std::uint32_t> ScriptedFriends::SignedInLocked(const GameServerDouble& channel) const {
    const auto it = m_SignedIn.find(&channel);
    if (it == m_SignedIn.end()) return std::nullopt;
    return it->second;
}

// Looking at a's list is enough, because MakeFriends and OnDelete change both sides together.
bool ScriptedFriends::AreFriendsLocked(std::uint32_t a, std::uint32_t b) const {
    const auto it = m_Friends.find(a);
    if (it == m_Friends.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [b](const Friendship& f) { return f.m_Other == b; });
}

bool ScriptedFriends::MakeFriends(std::uint32_t a, std::uint32_t b) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Both users must be known, because the entry builders look friends up with m_Users.at, which
    // throws for a missing index.
    if (a == b || !m_Users.contains(a) || !m_Users.contains(b) || AreFriendsLocked(a, b)) return false;
    // Both limits are tested before either list grows, so a full list on one side cannot leave a
    // friendship on the other side only.
    if (m_Friends[a].size() >= kMaxFriends || m_Friends[b].size() >= kMaxFriends) return false;
    // Both sides share one number. The counter only goes up, so a later friendship has a higher
    // number, which OnSelectRankList uses to pick out the newer ones.
    const std::int32_t no = m_NextFriendNo++;
    m_Friends[a].push_back({b, no});
    m_Friends[b].push_back({a, no});
    // Clears requests in both directions, since each of the two may have asked the other.
    std::erase_if(m_Requests, [a, b](const auto& r) { return (r.first == a && r.second == b) || (r.first == b && r.second == a); });
    return true;
}

std::vector<std::uint32_t> ScriptedFriends::FriendsOf(std::uint32_t userIndex) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::uint32_t> out;
    if (const auto it = m_Friends.find(userIndex); it != m_Friends.end())
        for (const Friendship& f : it->second) out.push_back(f.m_Other);
    return out;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> ScriptedFriends::Requests() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

// Holds one handler; a later call replaces it.
void ScriptedFriends::OnRequested(std::function<void(std::uint32_t, std::uint32_t)> handler) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_OnRequested = std::move(handler);
}

// The friend list and FriendInfo share this layout, so a change in the field order here alters
// both answers.
void ScriptedFriends::EntryLocked(PacketBody& b, const Friendship& fr) const {
    const User& u = m_Users.at(fr.m_Other);
    I16(b, RankingLocked(u)).U8(kAccountType);
    I32(b, fr.m_FriendNo);
    I32(b, static_cast<std::int32_t>(u.m_UserIndex));
    b.U8(kFriendType).U8(u.m_bOnline ? 1 : 0).Str(u.m_TeamName);
    I32(b, u.m_Balls);
    // The friend's team as the battle records name an opponent's: by its team key.
    I32(b, TeamKey(u));
}

// An empty result means that self does not have other as a friend; ScriptedFriendMail relies on
// this to tell an existing friendship from a refused one. The mail id is only copied into the
// body.
std::optional<std::vector<std::uint8_t>> ScriptedFriends::FriendInfo(std::uint32_t self, std::uint32_t other,
                                                                     std::int32_t mailUID) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto it = m_Friends.find(self);
    if (it == m_Friends.end()) return std::nullopt;
    const auto fr = std::find_if(it->second.begin(), it->second.end(), [other](const Friendship& f) { return f.m_Other == other; });
    if (fr == it->second.end()) return std::nullopt;
    PacketBody b;
    b.U8(0);
    I32(b, 0);
    I32(b, static_cast<std::int32_t>(other));
    I32(b, mailUID);
    b.Str(m_Users.at(other).m_UserID).Str("");
    EntryLocked(b, *fr);
    return b.bytes;
}

// Returns copies in list order. A channel without a user, a negative start row or a row count
// below 1 gives an empty page. With 7 friends, start row 5 and 10 rows give the friends at
// positions 5 and 6.
std::vector<ScriptedFriends::Friendship> ScriptedFriends::PageLocked(std::optional<std::uint32_t> self, std::int32_t startRow,
                                                                     std::int32_t rows) const {
    std::vector<Friendship> page;
    if (!self || startRow < 0 || rows <= 0) return page;
    const auto it = m_Friends.find(*self);
    if (it == m_Friends.end()) return page;
    const std::size_t begin = static_cast<std::size_t>(startRow);
    // The cap is the largest count that the single byte in PageHead can state.
    const std::size_t count = std::min<std::size_t>({static_cast<std::size_t>(rows), 255});
    for (std::size_t i = begin; i < it->second.size() && page.size() < count; ++i) page.push_back(it->second[i]);
    return page;
}

// The rank is one more than the number of users with more balls, counted over all users and not
// just friends. Equal scores share a rank: 50, 30, 30 and 10 balls rank 1, 2, 2 and 4.
std::int16_t ScriptedFriends::RankingLocked(const User& user) const {
    std::int32_t above = 0;
    for (const auto& [index, other] : m_Users)
        if (other.m_Balls > user.m_Balls) ++above;
    // 0x7FFF is the largest std::int16_t, so a high rank cannot turn negative in the cast.
    return static_cast<std::int16_t>(std::min(above + 1, 0x7FFF));
}

// Start row and row count are echoed as asked, even when the page is shorter or empty. The entry
// callback runs with m_Mutex held, so it may call the Locked methods but must not take the mutex
// again.
void ScriptedFriends::AnswerPage(GameServerDouble& s, const GameServerDouble::Frame& f, std::uint16_t answer,
                                 const std::function<void(PacketBody&, const Friendship&)>& entry) {
    BodyReader r(f.body);
    const std::int32_t start = I32(r);
    const std::int32_t rows = I32(r);
    PacketBody b;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const std::vector<Friendship> page = PageLocked(SignedInLocked(s), start, rows);
        PageHead(b, start, rows, page.size());
        for (const Friendship& fr : page) entry(b, fr);
    }
    s.Send(answer, b.bytes);
}

void ScriptedFriends::OnSelectList(GameServerDouble& s, const GameServerDouble::Frame& f) {
    AnswerPage(s, f, static_cast<std::uint16_t>(kSelectList + 1), [this](PacketBody& b, const Friendship& fr) {
        EntryLocked(b, fr);
        I16(b, 0);
        I16(b, 0);
        I16(b, 0);
    });
}

void ScriptedFriends::OnSelectProfileList(GameServerDouble& s, const GameServerDouble::Frame& f) {
    AnswerPage(s, f, static_cast<std::uint16_t>(kSelectProfileList + 1), [this](PacketBody& b, const Friendship& fr) {
        const User& u = m_Users.at(fr.m_Other);
        I16(b, RankingLocked(u));
        I32(b, static_cast<std::int32_t>(u.m_UserIndex));
        b.Str(u.m_UserID).Str("");
    });
}

void ScriptedFriends::OnSelectRankList(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::int32_t start = I32(r);
    const std::int32_t rows = I32(r);
    const std::int32_t heldNo = I32(r);
    PacketBody b;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const std::vector<Friendship> page = PageLocked(SignedInLocked(s), start, rows);
        PageHead(b, start, rows, page.size());
        std::vector<Friendship> details;
        for (const Friendship& fr : page) {
            const User& u = m_Users.at(fr.m_Other);
            I16(b, RankingLocked(u));
            I32(b, static_cast<std::int32_t>(u.m_UserIndex));
            b.U8(u.m_bOnline ? 1 : 0);
            I32(b, u.m_Balls);
            // Details follow only for friendships numbered above the one the client sent. With 3,
            // 5 and 8 on the page and heldNo 5, only 8 gets them. They are collected first because
            // they come after all the rows.
            if (fr.m_FriendNo > heldNo) details.push_back(fr);
        }
        // The count byte is written only behind a flag of 1; without details the body ends with
        // the 0.
        b.U8(details.empty() ? 0 : 1);
        if (!details.empty()) {
            b.U8(static_cast<std::uint8_t>(details.size()));
            for (const Friendship& fr : details) {
                const User& u = m_Users.at(fr.m_Other);
                I32(b, fr.m_FriendNo);
                I32(b, static_cast<std::int32_t>(u.m_UserIndex));
                b.U8(kFriendType).Str(u.m_TeamName);
                I32(b, TeamKey(u));
            }
        }
    }
    s.Send(static_cast<std::uint16_t>(kSelectRankList + 1), b.bytes);
}

void ScriptedFriends::OnAddByID(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::string id = r.Str();
    std::uint8_t result = 0;
    std::int32_t teamKey = 0;
    std::string name = id;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> requested;
    std::function<void(std::uint32_t, std::uint32_t)> onRequested;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto target = std::find_if(m_Users.begin(), m_Users.end(), [&](const auto& u) { return u.second.m_UserID == id; });
        const std::optional<std::uint32_t> signedIn = SignedInLocked(s);
        // The answer then carries the id as it was typed and team key 0, as no user was found to
        // take them from or nobody is asking.
        if (!signedIn || target == m_Users.end()) {
            result = 2;
        } else {
            const std::uint32_t self = *signedIn;
            const std::uint32_t other = target->first;
            name = target->second.m_TeamName;
            // The pair has a direction, requester first: a request waiting the other way round
            // does not match, so both can stand at once.
            const auto waiting = std::find(m_Requests.begin(), m_Requests.end(), std::make_pair(self, other));
            // The order of the tests sets which result wins: 3 for oneself or a present friend,
            // then 10 for a full list on either side, then 1 for a request already waiting. Result
            // 3 leaves the team key at 0.
            if (other == self || AreFriendsLocked(self, other)) {
                result = 3;
            } else if (m_Friends[self].size() >= kMaxFriends || m_Friends[other].size() >= kMaxFriends) {
                result = 10;
                teamKey = TeamKey(target->second);
            } else if (waiting != m_Requests.end()) {
                result = 1;
                teamKey = TeamKey(target->second);
            } else {
                m_Requests.emplace_back(self, other);
                teamKey = TeamKey(target->second);
                requested = std::make_pair(self, other);
                // The handler is copied under the lock and called at the end without it, after the
                // answer has been sent, so it may call back into this class or take locks of its
                // own. Only a newly recorded request sets it.
                onRequested = m_OnRequested;
            }
        }
    }
    PacketBody b;
    b.U8(result);
    I32(b, teamKey);
    b.Str(name);
    s.Send(static_cast<std::uint16_t>(kAddByID + 1), b.bytes);
    if (requested && onRequested) onRequested(requested->first, requested->second);
}

void ScriptedFriends::OnDelete(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::int32_t other = I32(r);
    // Stays 1 unless a friendship is removed, which covers a channel without a user as well as a
    // stranger's index.
    std::uint8_t result = 1;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto o = static_cast<std::uint32_t>(other);
        const std::optional<std::uint32_t> signedIn = SignedInLocked(s);
        if (signedIn && AreFriendsLocked(*signedIn, o)) {
            const std::uint32_t self = *signedIn;
            // Both lists must lose the entry, or the friendship would live on from the other
            // user's side. Only the asking channel is answered; the other user gets no notice.
            std::erase_if(m_Friends[self], [o](const Friendship& fr) { return fr.m_Other == o; });
            std::erase_if(m_Friends[o], [self](const Friendship& fr) { return fr.m_Other == self; });
            result = 0;
        }
    }
    PacketBody b;
    I32(b, other);
    b.U8(result);
    s.Send(static_cast<std::uint16_t>(kDelete + 1), b.bytes);
}

}  // namespace ballpark::server
