#pragma once
// The friend records the friend manager keeps: one friend of the user, an added-friend row of the
// rank-list answer whose rank row has not arrived yet, and a ranking entry in record form.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/UserProfileData.h"

namespace ballpark {

class CFriendInfo {
public:
    std::int16_t nRanking = 0;
    std::uint8_t btAccountType = 0;
    std::int32_t nFriendNo = 0;    // the server's running friend number
    std::int32_t nFriend_idx = 0;  // the friend's user index, the key
    std::uint8_t btFirend_type = 0;
    std::uint8_t btOnlineState = 0;
    std::string szTeamName;
    std::int32_t nBall = 0;
    std::int32_t nTeamIndex = 0;   // the friend's team key
    // The local user's results against this friend.
    std::int16_t nWinGame = 0;
    std::int16_t nDrawGame = 0;
    std::int16_t nLoseGame = 0;
    // The friend's social profile (user index, social user id, picture URL) once the new-friend
    // notice or the profile list brought one; none before.
    std::optional<UserProfileData> ProfileData;
    std::int32_t m_nLeageLevel = 0;
};

class CFriendAddInfo {
public:
    std::int32_t nFriendNo = 0;
    std::int32_t nFriend_idx = 0;
    std::uint8_t btFirend_type = 0;
    std::string szTeamName;
    std::int32_t nTeamIndex = 0;
};

class CFriendRankInfo {
public:
    std::int16_t nRanking = 0;
    std::int32_t nFriend_idx = 0;
    std::uint8_t btOnlineState = 0;
    std::int32_t nBall = 0;
};

}  // namespace ballpark
