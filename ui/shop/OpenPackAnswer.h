#pragma once
// The six pack-opening answers as one plain record: they share one body layout and differ only in a
// head before the two money totals, a middle part after them and, for the reward package, nothing
// at the end. Each body is read whole before anything is applied: a body that is cut, a count that
// runs past the body, a card with more than 8 position skills or an item with more than 4 training
// pairs raises one PacketReadError, and then nothing changes. A non-zero result ends the body.
//
// Bodies (little-endian):
//   uint8 result; on 0:
//   head      A_REWARD_PACKAGE_OPEN 4036     uint8 slot number, uint8 slot state (0 to 3), int32
//                                            seconds, uint32 gem flag
//             A_SHOP_PACKAGE_OPEN 4034       uint32 uid of an inventory item used up (0: none)
//             A_SHOP_PACKAGE_PURCHASE 4138   uint32 shop product uid
//   uint32 gold total, uint32 gem total
//   middle    A_EVENT_CHALLENGE_REWARD 4087  uint8 league type, uint8 league id, uint8 league state
//             A_ACHIEVEMENT_REWARD 4124      uint32 achievement uid, uint32 next id, uint32 count
//             A_ADS_REWARD_REWARD 4130       uint8 next advert reward uid, uint8 view count, uint32
//                                            cool-down seconds
//   uint8 n cards: uint8 card type, int32 card uid, int32 table id, 4 x int32 skill uids, uint8 k
//                  skill entries (int32 uid, uint8 used points), uint16 ability points left, uint16
//                  stat changes, uint8 level, int16 count, int32 exp, uint8 grade, int32 grade exp,
//                  uint8 batting order, uint8 position, uint8 stamina, uint8 condition, uint8 last
//                  stat type, uint8 rest count
//   uint8 m items: uint32 uid, uint32 table id, uint32 count, uint8 grade, uint8 level, uint32 level
//                  exp, uint8 base option type, uint8 base option value, uint8 t training pairs
//                  (uint8 type, uint8 value), uint8 (not used), uint32 duration, float64 expiry
#include <cstdint>
#include <vector>

#include "cards/PlayerCard.h"
#include "data/ITEM_BASE.h"
#include "data/PACKAGE_SLOT_STATE.h"
#include "foundation/Engine.h"
#include "net/PACKET_TYPE.h"

namespace ballpark {

class PacketReader;

class OpenPackAnswer {
public:
    PACKET_TYPE m_Packet = PACKET_TYPE::A_REWARD_PACKAGE_OPEN;
    std::uint8_t m_Result = 0;

    // A_REWARD_PACKAGE_OPEN's head.
    std::uint8_t m_SlotIndex = 0;
    PACKAGE_SLOT_STATE m_SlotState = PACKAGE_SLOT_STATE::E_NONE;
    std::int32_t m_SlotRemainSec = 0;
    std::uint32_t m_GemFlag = 0;  // 0: the gems gained show as an entry
    // A_SHOP_PACKAGE_OPEN's head.
    std::uint32_t m_UsedItemUID = 0;
    // A_SHOP_PACKAGE_PURCHASE's head.
    std::uint32_t m_ShopUID = 0;

    std::uint32_t m_Point = 0;  // gold total
    std::uint32_t m_Cash = 0;   // gem total

    // A_EVENT_CHALLENGE_REWARD's middle.
    std::uint8_t m_LeagueType = 0;
    std::uint8_t m_LeagueID = 0;
    std::uint8_t m_LeagueState = 0;
    // A_ACHIEVEMENT_REWARD's middle.
    std::uint32_t m_AchievementUID = 0;
    std::uint32_t m_NextAchievementID = 0;
    std::uint32_t m_AchievementCount = 0;
    // A_ADS_REWARD_REWARD's middle.
    std::uint8_t m_NextAdsRewardUID = 0;
    std::uint8_t m_AdsViewCount = 0;
    std::uint32_t m_AdsCoolTimeSec = 0;

    // The cards as the player-card manager takes them, without the team key and index, which come
    // from the account record when the answer is applied.
    std::vector<MAKE_PLAYERCARD_INFO> m_Cards;
    // The items, container 0 (the inventory), not in use.
    std::vector<ITEM_BASE> m_Items;

    // Whether the packet type is one of the six answers.
    static bool IsOpenPackAnswer(PACKET_TYPE ePacket);
    // Reads the body of that answer whole; without bContents it stops after the middle part (the
    // rewarded-advert popup reads only the money totals and the new ladder state of its answer).
    static OpenPackAnswer Read(PacketReader& r, PACKET_TYPE ePacket, bool bContents = true);
    // One card record (the layout above).
    static MAKE_PLAYERCARD_INFO ReadCard(PacketReader& r);
    // One item record (the layout above).
    static ITEM_BASE ReadItem(PacketReader& r);
};

}  // namespace ballpark
