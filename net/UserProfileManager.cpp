/*
 * Keeps one profile per user index in m_List and mirrors it to the local database. LoadDB fills
 * the map through Add; UpdateDB compares a reported profile with the stored one and writes to the
 * database only when something is new or changed.
 */
#include "net/UserProfileManager.h"

#include <string>

#include "engine/log/Console.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"

namespace ballpark {

void UserProfileManager::LoadDB() {
    if (!m_bFirstLoad) return;
    // Cleared before the query, so the load is tried once, even with no database manager.
    m_bFirstLoad = false;
    if (DBManager* db = R27_GLOBAL::DB_MANAGER()) db->QueryProfile([this](const UserProfileData& p) { Add(p); });
}

void UserProfileManager::Add(const UserProfileData& profile) {
    if (IsExistProfil(profile.m_nUserIndex)) {
        Console::Log("중복된 유저 프로필!!!  " + std::to_string(profile.m_nUserIndex));
        return;
    }
    m_List[profile.m_nUserIndex] = profile;
    // The adapter's cache is keyed by user id, so a profile without one stays in the map only.
    if (profile.m_szUserID.empty()) return;
    if (GamePotManager* gamePot = TINFO::GamePot()) gamePot->AddProfileData(profile.m_szUserID, "", profile.m_szProfile);
}

const UserProfileData* UserProfileManager::Find(int32_t userIndex) const {
    auto it = m_List.find(userIndex);
    return it == m_List.end() ? nullptr : &it->second;
}

void UserProfileManager::UpdateDB(const UserProfileData& profile) {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    auto it = m_List.find(profile.m_nUserIndex);
    if (it == m_List.end()) {
        Add(profile);
        if (db) db->InsertProfile(profile);
        return;
    }
    UserProfileData& stored = it->second;
    // An identical report costs no database write.
    if (stored.m_szUserID == profile.m_szUserID && stored.m_szProfile == profile.m_szProfile) return;
    stored.m_szUserID = profile.m_szUserID;
    stored.m_szProfile = profile.m_szProfile;
    if (db) db->UpdateProfile(stored);
}

}  // namespace ballpark
