#pragma once
// The customizing screen's three requests and their answers. Requests go unencrypted (kind 10);
// answers are read whole into plain records before anything is applied, so a cut body, a look byte
// outside its list or a height that is not a finite number raises one PacketReadError and the
// screen changes nothing. Strings travel as a 16-bit byte count and UTF-16LE text.
//
// Requests (little-endian):
//   R_TEAMCARD_CUSTOMIZE 4046       uint32 card, uint8 skin type, 10 x uint8 face values, uint8
//                                   body value 0, 4 x uint32 costume ids (skin, face, hair, beard),
//                                   float height, uint8 undershirt, pants, guards, goggles,
//                                   armband, hand, form
//   R_TEAMCARD_CUSTOMIZE_NAME 4048  uint32 card, string back name, string player name, uint8 number
//   R_ITEM_EQUIP 4050               int32 card, uint8 equip slot, int32 item (the player form)
// Answers:
//   A_TEAMCARD_CUSTOMIZE 4047       uint8 result; on 0: uint32 gold, uint32 card, uint32 item used
//                                   up (0 for none), then, unless the body ends there (a card the
//                                   server did not find), uint8 changed count and the look in the
//                                   request's order
//   A_TEAMCARD_CUSTOMIZE_NAME 4049  uint8 result; on 0: gold, card, item as above, then uint8
//                                   changed count, string back name, string player name, uint8 number
//   A_ITEM_EQUIP 4051               read by ItemEquipAnswer (ui/team/TeamCardPackets.h)
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class PacketReader;
class PacketWriter;

class CustomizingRequests {
public:
    // Each prepares, writes and ends its packet; false when it was not sent.
    static bool Customize(PacketWriter& w, uint32_t cardUID, const PlayerCostumeData& look);
    static bool CustomizeName(PacketWriter& w, uint32_t cardUID, const std::string& backName,
                              const std::string& playerName, uint8_t backNo);
    static bool ItemEquip(PacketWriter& w, uint32_t cardUID, uint8_t equipSlot, uint32_t itemUID);
};

// What both look answers carry before their own part.
struct CustomizeAnswerHead {
    uint8_t m_Result = 0;
    uint32_t m_Point = 0;
    uint32_t m_CardUID = 0;
    uint32_t m_UsedItemUID = 0;
};

class TeamCardCustomizeAnswer {
public:
    CustomizeAnswerHead m_Head;
    bool m_HasLook = false;  // false: the body ends after the head
    PlayerCostumeData m_Look;  // the look fields and the changed count only
    static TeamCardCustomizeAnswer Read(PacketReader& r);
};

class TeamCardCustomizeNameAnswer {
public:
    CustomizeAnswerHead m_Head;
    uint8_t m_ChangedCount = 0;
    std::string m_BackName;
    std::string m_PlayerName;
    uint8_t m_BackNo = 0;
    static TeamCardCustomizeNameAnswer Read(PacketReader& r);
};

}  // namespace ballpark
