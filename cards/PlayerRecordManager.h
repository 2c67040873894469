#pragma once
// The player record store: season and today's batting and pitching records by player key
// (BuildCompositeID::ConvertToLID of team key and card table id), reached as
// R27_GLOBAL::PLAYER_RECORD_MANAGER().
// (Least form: the empty containers; the record work fills this class in place.)
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

// One player's record. (Least form: the record work fills it.)
class PlayerRecordData {
public:
    uint64_t m_PlayerKey = 0;
};

class PlayerRecordManager {
public:
    static constexpr int kTitleCount = 10;

    PlayerRecordManager() = default;
    virtual ~PlayerRecordManager() = default;

    // Creates the record sets and today's records (all empty) and the ten title slots (0).
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    std::vector<std::map<uint64_t, std::unique_ptr<PlayerRecordData>>> m_BatterRecordList;
    std::vector<std::map<uint64_t, std::unique_ptr<PlayerRecordData>>> m_PitcherRecordList;
    std::map<uint64_t, std::unique_ptr<PlayerRecordData>> m_BatterTodayRecord;
    std::map<uint64_t, std::unique_ptr<PlayerRecordData>> m_PitcherTodayRecord;
    uint8_t m_TitleHolderCount = 0;
    std::array<uint32_t, kTitleCount> m_TitleHolderList{};

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
