#pragma once
// The social profiles of other users (friends, opponents) by user index, created on first read of
// TINFO::profile(). They are kept in memory and in the profile table of the per-user database, read
// once per run, and every profile learnt is handed to the publisher adapter's profile cache, where
// the pictures are downloaded.
#include <cstdint>
#include <map>

#include "foundation/Engine.h"
#include "foundation/UserProfileData.h"

namespace ballpark {

class UserProfileManager {
public:
    UserProfileManager() = default;
    virtual ~UserProfileManager() = default;

    // First call of the run: every row of the local profile table goes to Add.
    void LoadDB();
    // A known user index is logged and ignored; otherwise the profile is kept and, with a user id,
    // given to the publisher adapter's cache.
    void Add(const UserProfileData& profile);
    // The stored profile, or nullptr.
    const UserProfileData* Find(int32_t userIndex) const;
    bool IsExistProfil(int32_t userIndex) const { return m_List.count(userIndex) != 0; }
    // A profile the server reported: added and inserted into the table when new; when its user id or
    // URL changed, the stored one and its row take them.
    void UpdateDB(const UserProfileData& profile);
    void Clear() {}

    std::map<int32_t, UserProfileData> m_List;
    bool m_bFirstLoad = true;
};

}  // namespace ballpark
