#pragma once
// One user's profile as the user profile manager keeps it.
#include <cstdint>
#include <string>

namespace ballpark {

class UserProfileData {
public:
    std::int32_t m_nUserIndex = 0;
    std::string m_szUserID;
    std::string m_szProfile;
};

}  // namespace ballpark
