#pragma once
// One player met in a friend battle, as the friend manager keeps it.
#include <cstdint>
#include <string>

namespace ballpark {

class CFriendBattleData {
public:
    std::int32_t nIdx = 0;
    std::int32_t TeamDBKey = 0;
    std::int32_t LeageLevel = 0;
    std::string strName;
    std::int32_t nSendMail = 0;  // 1: a friend invitation was sent

    void Clear() { *this = CFriendBattleData{}; }
};

}  // namespace ballpark
