#pragma once
// The main lobby's six answers as plain records. Each body is read whole before anything is
// applied: a body that is cut, or names a package slot past the seven, raises one PacketReadError,
// and then nothing changes. A non-zero result ends the body.
//
// Bodies (little-endian):
//   A_REWARD_PACKAGE_UNLOCK 4038     uint8 result; on 0: uint8 slot number, uint8 state, int32 seconds
//   A_REWARD_PACKAGE_REDUCTION 4075  uint8 result; on 0: uint8 slot number, uint8 state, uint8
//                                    reduction, int32 seconds
//   A_TUTORIAL_END 4079              uint8 result; on 0: uint8 tutorial step, uint8 n; when n is not 0
//                                    uint8 state, uint8 item level, uint32 item id (for slot n − 1)
//   A_EVENT_CHALLENGE_JOIN 4085      uint8 result; on 0: uint32 cash, uint8 league type, uint8 league
//                                    id, uint8 clear level, uint8 lose count, uint8 league state
//   A_MARKET_REVIEW 4089             uint8 result; on 0: uint8 review state, uint32 cash
//   A_ADS_REWARD_LIST 4128           uint8 result; on 0: uint8 advert reward uid, uint8 view count,
//                                    uint32 cool-down seconds
// Slot numbers run from 1 to 7 (the slot's array index + 1); a state is a PACKAGE_SLOT_STATE (0 to 3).
#include <cstdint>

#include "data/LeagueManager.h"
#include "data/PACKAGE_SLOT_STATE.h"
#include "foundation/Engine.h"

namespace ballpark {

class PacketReader;

class RewardPackageUnlockAnswer {
public:
    uint8_t m_Result = 0;
    uint8_t m_SlotIndex = 0;
    PACKAGE_SLOT_STATE m_State = PACKAGE_SLOT_STATE::E_NONE;
    int32_t m_RemainSec = 0;
    static RewardPackageUnlockAnswer Read(PacketReader& r);
};

class RewardPackageReductionAnswer {
public:
    uint8_t m_Result = 0;
    uint8_t m_SlotIndex = 0;
    PACKAGE_SLOT_STATE m_State = PACKAGE_SLOT_STATE::E_NONE;
    uint8_t m_Reduction = 0;
    int32_t m_RemainSec = 0;
    static RewardPackageReductionAnswer Read(PacketReader& r);
};

class TutorialEndAnswer {
public:
    uint8_t m_Result = 0;
    uint8_t m_TutorialStep = 0;
    uint8_t m_SlotNumber = 0;  // 0: no reward package
    PACKAGE_SLOT_STATE m_State = PACKAGE_SLOT_STATE::E_NONE;
    uint8_t m_ItemLv = 0;
    uint32_t m_ItemID = 0;
    static TutorialEndAnswer Read(PacketReader& r);
};

class EventChallengeJoinAnswer {
public:
    uint8_t m_Result = 0;
    uint32_t m_Cash = 0;
    CHALLENGE_LEAGUE_DATA m_League;
    static EventChallengeJoinAnswer Read(PacketReader& r);
};

class AdsRewardListAnswer {
public:
    uint8_t m_Result = 0;
    uint8_t m_RewardUID = 0;
    uint8_t m_ViewCount = 0;
    uint32_t m_CoolTimeSec = 0;
    static AdsRewardListAnswer Read(PacketReader& r);
};

}  // namespace ballpark
