#pragma once
// PlayerCostumeData: the look of a player: skin, face and body values, look items, equipment,
// height, fatness, clothing, delivery form, hand, names and back number.
// It holds the fields and makes the draws the tables ask for.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/CS_SKIN_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

struct NM_PLAYER_LOOK;

class PlayerCostumeData {
public:
    PlayerCostumeData() = default;

    // A random look of that skin (engine Random): ten face shape values and one body value from 0
    // to 100, the skin item at the skin's position, a random face of that skin's face list, one time
    // in four a random beard other than the first (else the first), a random hair, a height and a
    // fatness from 0 to 1, a form type from 0 to 2. A list the costume item table lacks gives 0.
    void SetRandomCostumeData(CS_SKIN_TYPE type);
    // The glove, bat, batting glove, accessory and armband slots from the automatic equipment table
    // (team number 0); a type without a row gives 0.
    void SetRandomEquip();
    // The glove, bat, batting glove, accessory and armband slots from the player-look row of that
    // card id; a card without a row leaves the look as it is.
    void DefaultEquipItem(std::uint32_t playerID);
    // The same slots from a look row.
    void DefaultEquipItem(const NM_PLAYER_LOOK& lookData);
    // Copies every look field of srcData into this look.
    void CopyData(const PlayerCostumeData& srcData);

    bool m_bPitcher = false;
    CS_SKIN_TYPE m_SkinType = CS_SKIN_TYPE::E_YELLOW;
    std::array<std::int32_t, 10> m_FaceValue{};
    std::int32_t m_BodyValue = 0;
    std::uint32_t m_SkinItem = 0;
    std::uint32_t m_FaceItem = 0;
    std::uint32_t m_BeardItem = 0;
    std::uint32_t m_HairItem = 0;
    std::uint32_t m_GloveItem = 0;
    std::uint32_t m_BatItem = 0;
    std::uint32_t m_AttackGloveItem = 0;
    std::uint32_t m_AccessoryItem = 0;
    std::uint32_t m_ArmbandItem = 0;
    float m_Height = 0.0f;
    float m_Fat = 0.0f;
    std::uint8_t m_Undershirts = 0;
    std::uint8_t m_ShortPants = 0;
    std::uint8_t m_ArmbandType = 3;  // the armband worn: 3 on both arms
    std::uint8_t m_FormType = 0;  // pitching or batting form
    PLAYER_HAND m_HandType = PLAYER_HAND::ePH_RTRH;
    std::string m_PlayerName;
    std::string m_BackName;  // printed on the back
    std::uint8_t m_BackNo = 0;
};

}  // namespace ballpark
