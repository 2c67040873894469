#pragma once
// SIPlayCheckTBL: the attendance rewards by level (table 53, eTBL_SIPLAY_CHECK_TBL). Each level
// serves blocks of five attendances up to its m_LevelLimitCount. A list in file order held by the
// table object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class SI_PLAY_CHECK_LEVEL {
public:
    std::uint32_t m_Level = 0;
    std::int32_t m_LevelLimitCount = 0;  // the highest block of five attendances (from 0) served
    std::array<std::uint32_t, 5> m_BaseItem{};
    std::array<std::int32_t, 5> m_BaseItemCount{};
    std::array<std::uint32_t, 5> m_AddItem{};
    std::array<std::int32_t, 5> m_AddItemCount{};

    // Text: 22 fields: field 0 not read (the level is the line number), the limit, then five groups of
    // (base item, count, additional item, count). Binary: the level, the limit, the groups; 88 bytes.
    template <class IO>
    void Serialize(IO& io) {
        if constexpr (IO::IsText) {
            io.Skip();
            m_Level = static_cast<std::uint32_t>(io.Row().Line());
        } else {
            io(m_Level);
        }
        io(m_LevelLimitCount);
        for (std::size_t k = 0; k < m_BaseItem.size(); ++k) {
            io(m_BaseItem[k])(m_BaseItemCount[k])(m_AddItem[k])(m_AddItemCount[k]);
        }
    }
    bool operator==(const SI_PLAY_CHECK_LEVEL&) const = default;
};

class SIPlayCheckTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The block of five an attendance count falls in: 1 to 5 give 0, 6 to 10 give 1, 0 gives -1.
    static std::int32_t AttendanceBlock(std::int32_t attendanceCount);
    // The first row whose m_LevelLimitCount reaches the count's block, else the last row; nullptr
    // for an empty table.
    const SI_PLAY_CHECK_LEVEL* GetPlayCheckData(std::int32_t attendanceCount) const;

    std::vector<SI_PLAY_CHECK_LEVEL> m_PlayCheckTBL;
};

}  // namespace ballpark
