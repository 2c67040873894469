#pragma once
// What the publisher SDK adapter knows of its signed-in member, as the sign-in requests send it:
// whether it holds a login at all, the member id and token of that login, and the member's user id,
// profile name and picture URL. The adapter fills it from its login result.
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class PublisherMember {
public:
    bool m_bLogin = false;
    std::string m_MemberID;
    std::string m_Token;
    std::string m_UserID;
    std::string m_ProfileName;
    std::string m_ProfileURL;
};

}  // namespace ballpark
