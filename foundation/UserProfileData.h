#pragma once
// One user's social profile as the user profile manager keeps it: the user index, the social user
// id and the profile picture URL.
#include <cstdint>
#include <string>

namespace ballpark {

class UserProfileData {
public:
    std::int32_t m_nUserIndex = -1;
    std::string m_szUserID;
    std::string m_szProfile;

    void Clear() {
        m_nUserIndex = -1;
        m_szUserID.clear();
        m_szProfile.clear();
    }
};

}  // namespace ballpark
