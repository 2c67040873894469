#pragma once
// The replay snapshot of a play state.
// It holds the base values only.
#include <array>
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SD_BASE_INFO_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/SD_BASE_INFO_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TBAEPlayInfoSave {
public:
    static constexpr int kBaseInfoCount = 15;

    TBAEPlayInfoSave() = default;
    virtual ~TBAEPlayInfoSave() = default;

    // The base value at that index; an index outside the snapshot throws std::out_of_range.
    int32_t GetBaseInfoData(SD_BASE_INFO_TYPE index) const { return m_BaseInfo.at(static_cast<size_t>(index)); }
    void SetBaseInfoData(SD_BASE_INFO_TYPE index, int32_t value) { m_BaseInfo.at(static_cast<size_t>(index)) = value; }

private:
    std::array<int32_t, kBaseInfoCount> m_BaseInfo{};
};

}  // namespace ballpark
