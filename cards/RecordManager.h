#pragma once
// The card record store: ten kinds of records by card uid, reached as R27_GLOBAL::RECORD_MANAGER().
// (Least form: the empty dictionaries; the record work fills this class in place.)
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/Engine.h"

namespace ballpark {

// One card's record. (Least form: the record work fills it.)
class PLAYER_CARD_RECORD {
public:
    uint32_t m_CardUID = 0;
};

class RecordManager {
public:
    static constexpr int kKindCount = 10;

    RecordManager() = default;
    virtual ~RecordManager() = default;

    // Creates the ten empty dictionaries.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    std::array<std::map<uint32_t, std::unique_ptr<PLAYER_CARD_RECORD>>, kKindCount> m_RecordList;

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
