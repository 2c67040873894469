#pragma once
// User profiles by user index, created and cleared on first read of TINFO::profile().
// It holds the profiles by user index; Clear empties them.
#include <cstdint>
#include <map>

#include "foundation/Engine.h"
#include "foundation/UserProfileData.h"

namespace ballpark {

class UserProfileManager {
public:
    UserProfileManager() = default;
    virtual ~UserProfileManager() = default;
    void Clear() { m_ProfileList.clear(); }

    std::map<int32_t, UserProfileData> m_ProfileList;
};

}  // namespace ballpark
