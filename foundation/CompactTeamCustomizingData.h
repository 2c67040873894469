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

    void Clear() { *this = CompactTeamCustomizingData(); }

    bool operator==(const CompactTeamCustomizingData&) const = default;
};

}  // namespace ballpark
