#pragma once
// The team record store (league standings by team id), reached as R27_GLOBAL::TEAM_RECORD_MANAGER().
// (Least form: the empty record set; the record work fills this class in place.)
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

// One team's standing. (Least form: the record work fills it.)
class TeamRecordData {
public:
    uint32_t m_UserIndex = 0;
    uint32_t m_TeamID = 0;
};

class TeamRecordManager {
public:
    TeamRecordManager() = default;
    virtual ~TeamRecordManager() = default;

    // Creates one empty dictionary (the single record set).
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    std::vector<std::map<uint32_t, std::shared_ptr<TeamRecordData>>> m_TeamRecordList;

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
