#pragma once
// The team screen's five requests and their answers. Requests go unencrypted (kind 10); answers
// are read whole into plain records before anything is applied, so a cut body, a slot kind outside
// 1-3, a change kind above 2 or a position that names no place raises one PacketReadError and the
// screen changes nothing. Card ids travel as 4 bytes (the writer's signed form of the unsigned id).
//
// Requests (little-endian):
//   R_TEAMCARD_SWAP 4027       uint8 first slot, int32 first card, uint8 second slot, int32 second
//                              card, uint8 change kind (1 line-up, 2 position, 0 a card change or
//                              whenever either card stands at ePDP_SUB_BATTER)
//   R_TEAMCARD_AUTO_SWAP 4090  uint8 n; n times: uint8 first slot, int32 first card, uint8 second
//                              slot, int32 second card
//   R_TEAMCARD_LEVELUP 4054    uint32 card, uint8 0
//   R_ITEM_EQUIP 4050          int32 0 (no card: team equipment), uint8 equip slot, int32 item
//   R_EMBLEM_ITEM_EQUIP 4052   int32 item
//   R_TEAMCARD_CHANGE 4029     uint32 card, uint32 new card table id (the position change popup's)
// Answers:
//   A_TEAMCARD_SWAP 4028       the request's five fields, uint8 result; on 0: uint8 batting order
//                              and uint8 position the first card takes, then those the second takes
//   A_TEAMCARD_AUTO_SWAP 4091  uint8 result; on 0: uint8 n; n times: uint8 first slot, int32 first
//                              card, uint8 order and uint8 position the second card takes, uint8
//                              second slot, int32 second card, uint8 order and position the first takes
//   A_TEAMCARD_LEVELUP 4055    uint32 card, uint8 (unused), uint8 result (3: not enough gold); on 0:
//                              uint8 level, uint32 card count, uint32 gold
//   A_ITEM_EQUIP 4051          int32 card (0: team equipment), uint8 equip slot, int32 main item, uint8 result,
//                              int32 sub item (always present)
//   A_EMBLEM_ITEM_EQUIP 4053   uint32 main item, uint8 result; on 0: uint32 emblem item id, int32 sub item
//   A_TEAMCARD_CHANGE 4030     uint8 result; on 0: uint32 card, uint32 new card table id, uint32 cash
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class PacketReader;
class PacketWriter;

class TeamCardRequests {
public:
    // The change kind a swap request carries.
    static uint8_t ChangeKind(int32_t swapType, int32_t firstPosition, int32_t secondPosition);
    // Each prepares, writes and ends its packet; false when it was not sent.
    static bool Swap(PacketWriter& w, uint8_t firstSlot, uint32_t firstID, uint8_t secondSlot, uint32_t secondID,
                     uint8_t changeKind);
    struct AutoEntry {
        uint8_t m_FirstSlot = 2;
        uint32_t m_FirstID = 0;
        uint8_t m_SecondSlot = 3;
        uint32_t m_SecondID = 0;
    };
    static bool AutoSwap(PacketWriter& w, const std::vector<AutoEntry>& entries);
    static bool LevelUp(PacketWriter& w, uint32_t cardID);
    static bool ItemEquip(PacketWriter& w, uint8_t equipSlot, uint32_t itemID);
    static bool EmblemEquip(PacketWriter& w, uint32_t itemID);
    static bool Change(PacketWriter& w, uint32_t cardID, uint32_t newCardTblID);
};

// One card's part of a swap answer: its slot, id, and the batting order and position that the
// other card of the pair takes.
struct TeamCardSwapSide {
    uint8_t m_Slot = 0;
    uint32_t m_CardID = 0;
    uint8_t m_BattingOrder = 0;
    uint8_t m_Position = 0;
};

class TeamCardSwapAnswer {
public:
    TeamCardSwapSide m_First;   // m_BattingOrder, m_Position: what the second card takes
    TeamCardSwapSide m_Second;  // what the first card takes
    uint8_t m_ChangeKind = 0;
    uint8_t m_Result = 0;
    static TeamCardSwapAnswer Read(PacketReader& r);
};

class TeamCardAutoSwapAnswer {
public:
    uint8_t m_Result = 0;
    std::vector<TeamCardSwapAnswer> m_Entries;  // change kind 0, result 0
    static TeamCardAutoSwapAnswer Read(PacketReader& r);
};

class TeamCardLevelUpAnswer {
public:
    uint32_t m_CardID = 0;
    uint8_t m_Result = 0;
    uint8_t m_Level = 0;
    uint32_t m_CardCount = 0;
    uint32_t m_Point = 0;
    static TeamCardLevelUpAnswer Read(PacketReader& r);
};

class ItemEquipAnswer {
public:
    uint32_t m_CardUID = 0;  // 0 for team equipment
    uint8_t m_EquipSlot = 0;
    uint32_t m_MainItemID = 0;
    uint8_t m_Result = 0;
    uint32_t m_SubItemID = 0;
    static ItemEquipAnswer Read(PacketReader& r);
};

class EmblemItemEquipAnswer {
public:
    uint32_t m_MainItemID = 0;
    uint8_t m_Result = 0;
    uint32_t m_EmblemItemID = 0;
    uint32_t m_SubItemID = 0;
    static EmblemItemEquipAnswer Read(PacketReader& r);
};

class TeamCardChangeAnswer {
public:
    uint8_t m_Result = 0;
    uint32_t m_CardID = 0;
    uint32_t m_NewCardTblID = 0;
    uint32_t m_Cash = 0;
    static TeamCardChangeAnswer Read(PacketReader& r);
};

}  // namespace ballpark
