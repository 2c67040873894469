#pragma once
// The friend answers of scripted game channels: users (each with a user ID, a team and its balls),
// the friendships between them and the friend requests waiting. One instance serves every channel
// it is given (the constructor's and those of Serve); each request is answered for the user signed in
// on the channel it came from (SignIn), and a user is online while signed in on a channel whose
// connection is open (Closed marks it offline unless another of its channels is still connected).
//
//   R_FRIEND_SELECT_LIST 4094      int32 start row, int32 rows: 4095 with that page of the user's
//                                  friends (at most 255), in the order the friendships were made.
//   R_FRIEND_SELECT_RANK_LIST 4096 int32 start row, int32 rows, int32 highest friend number held:
//                                  4097 with that page of ranking entries, then the details (number,
//                                  index, type, team name, team index) of every friend on the page
//                                  whose friend number is above the one held.
//   A friend's team index in the list, the ranking details and N_FRIEND_INFO is its team key (its
//   team index for a user given none), the number an opponent's battle record names its team by, so
//   the client's friend check of its recent opponents finds a friend.
//   R_FRIEND_MAIL_ADD_BY_ID 4142   string user ID: 4143 result 0 and a waiting request to that user;
//                                  1 when one waits already; 2 for an ID no user has; 3 for the
//                                  user's own ID or a friend's; 10 when either side has kMaxFriends
//                                  friends. The team key is the other user's team key (its team
//                                  index for a user given none; 0 for results 2 and 3) and the name
//                                  its team name (the ID as typed for 2).
//   R_FRIEND_SELECT_PROFILE_LIST 4139  int32 start row, int32 rows: 4140 with that page of the
//                                  user's friends' profiles (ranking, user index, user ID and the
//                                  profile text, empty: the users here write none).
//   R_FRIEND_DELETE 4092           int32 friend index: 4093 with that index, result 0 and the
//                                  friendship gone on both sides; 1 when it is no friend.
//   R_FRIEND_GIVE_POINT 4117       (no body): 4118 result 1, no friend points to give.
//
//
// A request made by add-by-ID (result 0) is passed on to OnRequested (the friend mail puts the
// invitation into the other user's box); FriendInfo is the friend's record of N_FRIEND_INFO (4115)
// that the friend mail sends when an invitation is accepted.
//
// A friend's ranking is its place among all users by balls (1 + the users with more, so equal
// balls rank equal). Friendship numbers run from 1 over the server's life. MakeFriends (the
// answer to a request, or a test's set-up) refuses a pair where either side is at kMaxFriends. A
// request that cannot be read gets no answer.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

class ScriptedFriends {
public:
    static constexpr std::size_t kMaxFriends = 50;
    static constexpr std::uint16_t kSelectList = 4094;
    static constexpr std::uint16_t kSelectRankList = 4096;
    static constexpr std::uint16_t kSelectProfileList = 4139;
    static constexpr std::uint16_t kAddByID = 4142;
    static constexpr std::uint16_t kDelete = 4092;
    static constexpr std::uint16_t kGivePoint = 4117;

    struct User {
        std::uint32_t m_UserIndex = 0;
        std::string m_UserID;
        std::string m_TeamName;
        std::int32_t m_TeamIndex = 0;
        std::int32_t m_Balls = 0;
        bool m_bOnline = false;
        std::int32_t m_TeamDBKey = 0;  // 0: the user's team is known by its index alone
    };

    explicit ScriptedFriends(GameServerDouble& channel);
    // Answers the friend requests of another channel as well.
    void Serve(GameServerDouble& channel);

    // Adds the user, or replaces the one of that index.
    void AddUser(const User& user);
    void SetOnline(std::uint32_t userIndex, bool bOnline);
    // The user signed in on the constructor's channel, or on that channel: the channel's requests
    // are answered for it from now on, and it is online.
    void SignIn(std::uint32_t userIndex);
    void SignIn(const GameServerDouble& channel, std::uint32_t userIndex);
    // The channel's connection closed: its user goes offline unless it is signed in on another
    // channel that is connected. The channel's requests are still answered for it (a client that
    // comes back signs in again).
    void Closed(const GameServerDouble& channel);
    // False (nothing changes) for an unknown user, the same user twice, a pair that are friends
    // already, or a side that has kMaxFriends friends.
    bool MakeFriends(std::uint32_t a, std::uint32_t b);
    // The user's friends in the order the friendships were made.
    std::vector<std::uint32_t> FriendsOf(std::uint32_t userIndex) const;
    // The waiting requests as (from, to).
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Requests() const;
    // Called (with none of the locks held) with each request add-by-ID makes, as (from, to).
    void OnRequested(std::function<void(std::uint32_t from, std::uint32_t to)> handler);
    // N_FRIEND_INFO for `self`: result 0, the friend as the notice's user, the invitation's mail id
    // (-1: none), the friend's user ID, an empty profile text and the friend's entry (ranking,
    // account type, friend number, index, type, online, team name, balls, team index); none when the
    // two are no friends.
    std::optional<std::vector<std::uint8_t>> FriendInfo(std::uint32_t self, std::uint32_t other, std::int32_t mailUID) const;

private:
    struct Friendship {
        std::uint32_t m_Other = 0;
        std::int32_t m_FriendNo = 0;
    };

    void OnSelectList(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnSelectRankList(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnSelectProfileList(GameServerDouble& s, const GameServerDouble::Frame& f);
    // The answer to a paged request (int32 start row, int32 rows) of the signed-in user's friends:
    // the page's head, then each friend on it as `entry` writes him (under the lock).
    void AnswerPage(GameServerDouble& s, const GameServerDouble::Frame& f, std::uint16_t answer,
                    const std::function<void(PacketBody&, const Friendship&)>& entry);
    void OnAddByID(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnDelete(GameServerDouble& s, const GameServerDouble::Frame& f);
    // The user signed in on the channel.
    std::optional<std::uint32_t> SignedInLocked(const GameServerDouble& channel) const;
    // That user's friendships from the start row, at most the rows asked (and 255).
    std::vector<Friendship> PageLocked(std::optional<std::uint32_t> self, std::int32_t startRow, std::int32_t rows) const;
    std::int16_t RankingLocked(const User& user) const;
    bool AreFriendsLocked(std::uint32_t a, std::uint32_t b) const;
    // A friend's entry of the list (4095) and of N_FRIEND_INFO, up to its team index.
    void EntryLocked(PacketBody& b, const Friendship& friendship) const;

    mutable std::mutex m_Mutex;
    std::map<std::uint32_t, User> m_Users;
    std::map<std::uint32_t, std::vector<Friendship>> m_Friends;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_Requests;
    const GameServerDouble* m_Home = nullptr;  // the constructor's channel
    std::map<const GameServerDouble*, std::uint32_t> m_SignedIn;
    std::int32_t m_NextFriendNo = 1;
    std::function<void(std::uint32_t, std::uint32_t)> m_OnRequested;
};

}  // namespace ballpark::server
