#pragma once
// A team's customisation record: how often it was changed, whether it is used, the emblem name and
// the ten customising bytes (uniform front numbers, back name, ...). Passed through unchanged by the
// code that dresses players.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class CompactTeamCustomizingData {
public:
    static constexpr int kDataCount = 10;

    std::uint16_t m_ChangedCount = 0;
    bool m_UsedCustomizing = false;
    std::string m_TeamEmblemName;
    std::array<std::uint8_t, kDataCount> m_TCDataList{};

    // Count 0, not used, no emblem name, ten zeros.
    void Clear() { *this = CompactTeamCustomizingData(); }
    // The defaults of a new team: as Clear, with the chest number on the left (byte 5) and the back
    // name shown (byte 6).
    void DefaultSetting() {
        Clear();
        m_TCDataList[5] = 1;
        m_TCDataList[6] = 1;
    }
    // The used flag, the emblem name and the ten bytes; the change count stays this record's.
    void CopyData(const CompactTeamCustomizingData& src) {
        m_UsedCustomizing = src.m_UsedCustomizing;
        m_TeamEmblemName = src.m_TeamEmblemName;
        m_TCDataList = src.m_TCDataList;
    }
    std::uint8_t GetTCData(int value) const { return m_TCDataList.at(static_cast<std::size_t>(value)); }

    bool operator==(const CompactTeamCustomizingData&) const = default;
};

}  // namespace ballpark
