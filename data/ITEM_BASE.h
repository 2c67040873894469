#pragma once
// The record of an owned item as the server sends it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class ITEM_BASE {
public:
    // The number of training option pairs a record holds.
    static constexpr std::size_t kTrainingCount = 4;

    std::uint32_t m_UID = 0;            // unique id of this owned item (key of the item store)
    std::uint32_t m_tblID = 0;          // row id of the item table
    std::uint8_t m_ContainerType = 0;   // EQUIP_ITEM_CONTAINER_TYPE
    std::uint8_t m_Grade = 0;           // grade of this copy
    std::uint8_t m_Level = 0;           // enchant level
    // 0 when not in use; a TEAM_ITEM_EQUIP_SLOT for team equipment, a PLAYER_ITEM_EQUIP_SLOT for
    // player equipment; an emblem in use has a non-zero slot.
    std::uint8_t m_EquipSlot = 0;
    std::uint32_t m_LevelExp = 0;       // experience toward the next level
    std::uint8_t m_BaseOptionType = 0;
    std::uint8_t m_BaseOptionValue = 0;
    std::uint32_t m_EquipCardUID = 0;   // player equipment: the card wearing it, else 0
    std::uint32_t m_Count = 0;          // stack count (1 for single items)
    std::uint8_t m_Locked = 0;          // non-zero: never offered as material
    std::uint32_t m_DurationTime = 0;
    double m_ExpireTime = 0.0;
    std::array<std::uint8_t, kTrainingCount> m_TrainingType{};   // E_ITEM_TRAINING_OPTION_TYPE
    std::array<std::uint8_t, kTrainingCount> m_TrainingValue{};

    // Sets training pair `position` (0 to 3); a record carries at most four, so any other position
    // is refused with std::out_of_range and nothing is written.
    void SetTrainingOption(std::size_t position, std::uint8_t type, std::uint8_t value) {
        if (position >= kTrainingCount) {
            throw std::out_of_range("ITEM_BASE: training option " + std::to_string(position) +
                                    " is past the record's " + std::to_string(kTrainingCount));
        }
        m_TrainingType[position] = type;
        m_TrainingValue[position] = value;
    }
};

}  // namespace ballpark
