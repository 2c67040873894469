#pragma once
// PlayerCostumeData: the look and personal gear of one player card: skin, ten face and one body
// shape value, the costume items, the personal equipment table ids, height, clothing, batting
// form, hand, names and back number. It holds the fields, fills them from the player tables and
// draws the random looks of team creation and newly bought cards.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/CS_SKIN_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/LookValue.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class NM_PLAYER_CARD_BASE;
struct NM_PLAYER_LOOK;

// The ten face shape values and the body value of a look.
#define ENUM_TYPE CS_FACE_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/CS_FACE_VALUE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_BODY
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/CS_BODY.def"
#include "engine/enum/EnumDefine.inc"

// The costume items of a look (costume item uids), by kind.
#define ENUM_TYPE COSTUME_INVENTORY
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/COSTUME_INVENTORY.def"
#include "engine/enum/EnumDefine.inc"

// The personal equipment slots of a player.
#define ENUM_TYPE PLAYER_ITEM_EQUIP_SLOT
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/PLAYER_ITEM_EQUIP_SLOT.def"
#include "engine/enum/EnumDefine.inc"

// The clothing options of a look.
#define ENUM_TYPE CS_UNDER_SHIRTS
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/CS_UNDER_SHIRTS.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_PANTS
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/CS_PANTS.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_GUARDS
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/CS_GUARDS.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_GOGGLES
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/CS_GOGGLES.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_ARMBAND
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/CS_ARMBAND.def"
#include "engine/enum/EnumDefine.inc"

class PlayerCostumeData {
public:
    static constexpr std::size_t kFaceValueCount = 10;
    static constexpr std::size_t kBodyValueCount = 1;
    static constexpr std::size_t kInventoryCount = 4;
    static constexpr std::size_t kEquipSlotCount = 6;
    static constexpr float kDefaultHeight = 1.8f;

    PlayerCostumeData() = default;

    // Back to the state after construction, names cleared.
    void Initilaize() { *this = PlayerCostumeData(); }

    // Hands 4 and 5 bat both sides; 2, 3 and 5 throw left; 1 and 3 bat left (a switch hitter is
    // not a left hitter).
    bool IS_SWITCH_HITTER() const { return m_HandType == PLAYER_HAND::ePH_RTBH || m_HandType == PLAYER_HAND::ePH_LTBH; }
    bool IS_LEFT_DEFENDER() const {
        return m_HandType == PLAYER_HAND::ePH_LTRH || m_HandType == PLAYER_HAND::ePH_LTLH || m_HandType == PLAYER_HAND::ePH_LTBH;
    }
    bool IS_LEFTHITTER() const { return m_HandType == PLAYER_HAND::ePH_RTLH || m_HandType == PLAYER_HAND::ePH_LTLH; }
    // Form 0 over-arm, 1 side-arm, 2 under-arm (any other form counts as 0), the left-handed value
    // for a left thrower.
    PITCHER_HAND GetPitcherHand() const {
        const int form = m_FormType <= 2 ? m_FormType : 0;
        return static_cast<PITCHER_HAND>(form + (IS_LEFT_DEFENDER() ? 3 : 0));
    }

    // A fraction 0 to 1 stored as a byte 0-100 (see LookValue.h). The face value reads back as
    // stored (the bodies apply it as a 0-100 weight), the body value as a fraction.
    void SetFaceData(CS_FACE_VALUE index, float value) { m_BSFaceValue.at(static_cast<std::size_t>(index)) = look_value::ToByte(value); }
    float GetFaceData(CS_FACE_VALUE index) const { return static_cast<float>(m_BSFaceValue.at(static_cast<std::size_t>(index))); }
    void SetBodyData(CS_BODY index, float value) { m_BSBodyValue.at(static_cast<std::size_t>(index)) = look_value::ToByte(value); }
    float GetBodyData(CS_BODY index) const {
        return look_value::ToFraction(m_BSBodyValue.at(static_cast<std::size_t>(index)));
    }
    void SetHeight(float f) { m_fHeight = f; }
    float GetHeight() const { return m_fHeight; }

    // The costume item uid of a kind, and the equipment table id of a slot.
    std::uint32_t Inventory(COSTUME_INVENTORY kind) const { return m_CInventory.at(static_cast<std::size_t>(kind)); }
    std::uint32_t& Inventory(COSTUME_INVENTORY kind) { return m_CInventory.at(static_cast<std::size_t>(kind)); }
    std::uint32_t EquipTblID(PLAYER_ITEM_EQUIP_SLOT slot) const { return m_EquipItemTblID.at(static_cast<std::size_t>(slot)); }
    std::uint32_t& EquipTblID(PLAYER_ITEM_EQUIP_SLOT slot) { return m_EquipItemTblID.at(static_cast<std::size_t>(slot)); }

    // Copies every look field of srcData; this look keeps its change count and its equipped
    // items' unique ids.
    void CopyData(const PlayerCostumeData& srcData);

    // The look the tables give a card: the look row's skin, clothing, batting form, costume items
    // (skin, face, hair and beard at the row's positions of their lists), height and fatness; the
    // base row's hand, names and back number; guards on, goggles on, no armband, every face value
    // 50; the look row's equipment. The second finds both rows by the card id and leaves the look as
    // it is when either is missing.
    void DefaultSetting(const NM_PLAYER_CARD_BASE& baseData, const NM_PLAYER_LOOK& lookData);
    void DefaultSetting(std::uint32_t playerID);
    // Equipment slots 1 to 5 (glove, bat, batting glove, goggles, armband) from the player-look row
    // of that card id; a card without a row leaves the look as it is.
    void DefaultEquipItem(std::uint32_t playerID);
    // The same slots from a look row.
    void DefaultEquipItem(const NM_PLAYER_LOOK& lookData);

    // A random look (engine Random): ten face values 0 to 100, a random skin of the three skin
    // colours (its position in the skin items is its skin type) and its costume item,
    // a random face of that skin's face list, one time in four a random beard other than the first
    // (else the first), a random hair, a height from 0.4 to 0.6, a fatness from 0 to 1, a form from
    // 0 to 2, undershirt and pants 0 or 1. A list the costume item table lacks gives 0.
    void SetRandomCostumeData();
    // The same for a given skin, with a height from 0 to 1 and the undershirt and pants unchanged.
    void SetRandomCostumeData(CS_SKIN_TYPE skinType);
    // Slots 1 to 5 from the automatic equipment table (team number 0); a type without a row gives 0.
    void SetRandomEquip();
    // Undershirt 0-1, pants 0-1, guards 0-3, goggles 0-1, armband 0-3 at random.
    void SetRandomStyle();

    bool m_IsPitcher = false;
    std::uint8_t m_ChangedCount = 0;  // look-change count as the server sends it
    CS_SKIN_TYPE m_SkinType = CS_SKIN_TYPE::E_YELLOW;
    std::array<std::uint8_t, kFaceValueCount> m_BSFaceValue{};  // by CS_FACE_VALUE, 0-100
    std::array<std::uint8_t, kBodyValueCount> m_BSBodyValue{};  // by CS_BODY, 0-100
    std::array<std::uint32_t, kInventoryCount> m_CInventory{};  // costume item uids by COSTUME_INVENTORY
    std::array<std::uint32_t, kEquipSlotCount> m_EquipItem{};   // equipped items' unique ids by slot
    std::array<std::uint32_t, kEquipSlotCount> m_EquipItemTblID{};  // by PLAYER_ITEM_EQUIP_SLOT
    float m_fHeight = kDefaultHeight;  // 0 the shortest look, 1 the tallest
    CS_UNDER_SHIRTS m_UnderShirts = CS_UNDER_SHIRTS::E_NONE;
    CS_PANTS m_PantsType = CS_PANTS::eCP_NORMAL;
    CS_GUARDS m_GuardsType = CS_GUARDS::eCG_ALL;
    CS_GOGGLES m_GogglesType = CS_GOGGLES::E_EQUIP;
    CS_ARMBAND m_ArmbandType = CS_ARMBAND::E_BOTH;
    std::uint8_t m_FormType = 0;  // batting and pitching form 0-2
    PLAYER_HAND m_HandType = PLAYER_HAND::ePH_RTRH;
    std::string m_BackName;  // printed on the back
    std::string m_PlayerName;
    std::uint8_t m_BackNo = 0;

private:
    void RandomHead(CS_SKIN_TYPE skinType);
};

}  // namespace ballpark
