#pragma once
// A team's lettering choices as the server keeps them: how often they were changed, whether the
// team uses its own lettering, the emblem name and the ten customising bytes.
#include <array>
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// The ten customising bytes, by index.
#define ENUM_TYPE TEAM_CUSTOMIZING_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/TEAM_CUSTOMIZING_VALUE.def"
#include "engine/enum/EnumDefine.inc"

// Where the chest number piece sits (the E_UNIFORM_FRONT_NUM byte).
#define ENUM_TYPE FRONT_NUMBER_ATTACH_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "foundation/FRONT_NUMBER_ATTACH_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class CompactTeamCustomizingData {
public:
    static constexpr int kDataCount = 10;

    std::uint16_t m_ChangedCount = 0;
    bool m_UsedCustomizing = false;
    std::string m_TeamEmblemName;
    std::array<std::uint8_t, kDataCount> m_TCDataList{};  // by TEAM_CUSTOMIZING_VALUE

    // Count 0, not used, no emblem name, ten zeros.
    void Clear() { *this = CompactTeamCustomizingData(); }
    // The defaults of a new team: as Clear, with the chest number on the left and the back name
    // shown.
    void DefaultSetting() {
        Clear();
        At(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM) = static_cast<std::uint8_t>(FRONT_NUMBER_ATTACH_TYPE::E_LEFT);
        At(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_BACK_NAME) = 1;
    }
    // The used flag, the emblem name and the ten bytes; the change count stays this record's.
    void CopyData(const CompactTeamCustomizingData& src) {
        m_UsedCustomizing = src.m_UsedCustomizing;
        m_TeamEmblemName = src.m_TeamEmblemName;
        m_TCDataList = src.m_TCDataList;
    }
    std::uint8_t GetTCData(TEAM_CUSTOMIZING_VALUE value) const { return m_TCDataList.at(static_cast<std::size_t>(value)); }

    bool operator==(const CompactTeamCustomizingData&) const = default;

private:
    std::uint8_t& At(TEAM_CUSTOMIZING_VALUE value) { return m_TCDataList.at(static_cast<std::size_t>(value)); }
};

}  // namespace ballpark
