#pragma once
// SD_USER_PLAYER_BASE_INFO: one player of another user's team as the battle server sends it, and the
// stat sum a player card is built from before an online match starts: the player table's base stat,
// the stat gained from levels and the stat the equipment's training gives (through the item-effect
// mix table).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class SD_USER_PLAYER_BASE_INFO {
public:
    static constexpr std::size_t kEquipSlots = 6;
    static constexpr std::size_t kSkills = 4;
    static constexpr std::size_t kPositionSkills = 8;
    static constexpr std::size_t kStats = 8;          // by NMPLAYER_STAT
    static constexpr std::size_t kTrainingTypes = 12;  // by E_ITEM_TRAINING_OPTION_TYPE
    using TrainingSum = std::array<std::int32_t, kTrainingTypes>;

    std::uint32_t m_CardUID = 0;
    std::uint32_t m_TeamDBKey = 0;
    std::uint8_t m_CardType = 0;  // 1 pitcher, 2 batter
    std::uint32_t m_TblCardID = 0;
    std::string m_Name;  // empty for received players: the costume's name is shown
    std::uint8_t m_Level = 0;
    std::uint8_t m_Grade = 0;
    std::uint8_t m_DefPostion = 0;
    std::uint8_t m_BattingOrder = 0;
    std::uint8_t m_PitcherRot = 0;
    double m_dfBData = 0.0;  // kept as received
    std::uint8_t m_btCondition = 0;
    std::array<std::uint32_t, kEquipSlots> m_EquipList{};
    std::array<std::uint32_t, kEquipSlots> m_EquipTblIDList{};
    std::array<std::uint32_t, kSkills> m_SkillList{};
    std::array<std::uint32_t, kPositionSkills> m_PositionSkillList{};  // dense from entry 0
    std::array<std::int32_t, kStats> m_LevelStat{};
    std::array<std::int32_t, kStats> m_EquipStat{};
    TrainingSum m_EquipTraingStat{};
    std::array<std::int32_t, kStats> m_TotalStat{};

    // Every scalar 0, the name empty, every array zeroed.
    void Initilaize() { *this = SD_USER_PLAYER_BASE_INFO(); }
    // For each training type whose team and player sums add up above 0: the total kept as the
    // equipment training, and the mix table's stat for it replacing the stat the type raises (left
    // contact, stamina, recovery and none raise none).
    void AddEquipItemStat(const TrainingSum& teamSum, const TrainingSum& playerSum);
    // Total = the player table's base stat + level stat + equipment stat. A table card id the player
    // table does not hold has no base: the totals are then level and equipment stat alone, and the
    // answer is false.
    bool CalcStat();

    std::int32_t GetTotalStat(std::size_t stat) const { return m_TotalStat.at(stat); }
    std::int32_t GetLevelStat(std::size_t stat) const { return m_LevelStat.at(stat); }
    std::int32_t GetEquipStat(std::size_t stat) const { return m_EquipStat.at(stat); }
};

}  // namespace ballpark
