/*
 * Turns the body of each lobby answer into a record by reading its fields in wire order, so the
 * order of the reads is the format itself. Each Read takes the result byte first and hands back a
 * record with its defaults when that byte is not 0. Slot numbers and states are checked as they
 * are read, and a bad one throws before the caller has a record to apply.
 */
#include "ui/lobby/MainLobbyAnswers.h"

#include <string>

#include "data/ItemManager.h"
#include "net/PacketReader.h"

namespace ballpark {

namespace {

// A slot number 1 to 7.
uint8_t ReadSlotNumber(PacketReader& r, const char* packet) {
    // Zero is refused here, so TutorialEndAnswer::Read, where 0 is a legal value, does its own
    // range check.
    const uint8_t number = r.ReadByte();
    if (number < 1 || number > ItemManager::kPackageSlotCount)
        throw PacketReadError(std::string(packet) + ": slot number " + std::to_string(number) + " is not one of the " +
                              std::to_string(ItemManager::kPackageSlotCount) + " package slots");
    return number;
}

PACKAGE_SLOT_STATE ReadSlotState(PacketReader& r, const char* packet) {
    const uint8_t state = r.ReadByte();
    // The raw byte is compared before the cast, so no record can hold a state above E_OPEN.
    if (state > static_cast<uint8_t>(PACKAGE_SLOT_STATE::E_OPEN))
        throw PacketReadError(std::string(packet) + ": slot state " + std::to_string(state) + " names no state");
    return static_cast<PACKAGE_SLOT_STATE>(state);
}

}  // namespace

RewardPackageUnlockAnswer RewardPackageUnlockAnswer::Read(PacketReader& r) {
    RewardPackageUnlockAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_SlotIndex = ReadSlotNumber(r, "A_REWARD_PACKAGE_UNLOCK");
    a.m_State = ReadSlotState(r, "A_REWARD_PACKAGE_UNLOCK");
    // The seconds are signed on the wire; the lobby raises a negative value to 0 before using it.
    a.m_RemainSec = r.ReadInt32();
    return a;
}

RewardPackageReductionAnswer RewardPackageReductionAnswer::Read(PacketReader& r) {
    RewardPackageReductionAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_SlotIndex = ReadSlotNumber(r, "A_REWARD_PACKAGE_REDUCTION");
    a.m_State = ReadSlotState(r, "A_REWARD_PACKAGE_REDUCTION");
    a.m_Reduction = r.ReadByte();
    a.m_RemainSec = r.ReadInt32();
    return a;
}

TutorialEndAnswer TutorialEndAnswer::Read(PacketReader& r) {
    TutorialEndAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_TutorialStep = r.ReadByte();
    a.m_SlotNumber = r.ReadByte();
    // Slot number 0 ends the body: state, level and item id are not sent, and reading on would run
    // past the end.
    if (a.m_SlotNumber == 0) return a;
    if (a.m_SlotNumber > ItemManager::kPackageSlotCount)
        throw PacketReadError("A_TUTORIAL_END: slot number " + std::to_string(a.m_SlotNumber) + " is not one of the " +
                              std::to_string(ItemManager::kPackageSlotCount) + " package slots");
    a.m_State = ReadSlotState(r, "A_TUTORIAL_END");
    a.m_ItemLv = r.ReadByte();
    a.m_ItemID = r.ReadUInt32();
    return a;
}

EventChallengeJoinAnswer EventChallengeJoinAnswer::Read(PacketReader& r) {
    EventChallengeJoinAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_Cash = r.ReadUInt32();
    a.m_League.m_LeagueType = r.ReadByte();
    a.m_League.m_LeagueID = r.ReadByte();
    a.m_League.m_ClearLevel = r.ReadByte();
    a.m_League.m_LoseCount = r.ReadByte();
    a.m_League.m_LeagueState = r.ReadByte();
    return a;
}

AdsRewardListAnswer AdsRewardListAnswer::Read(PacketReader& r) {
    AdsRewardListAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_RewardUID = r.ReadByte();
    a.m_ViewCount = r.ReadByte();
    a.m_CoolTimeSec = r.ReadUInt32();
    return a;
}

}  // namespace ballpark
