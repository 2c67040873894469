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
    // A fraction 0 to 1 stored as its hundredfold, truncated toward zero (single precision); a
    // fraction outside 0 to 2.55 is held at the nearer end. The face value reads back as stored
    // (the bodies apply it as a 0-100 weight), the body value as a fraction again.
    void SetFaceData(CS_FACE_VALUE index, float value) { m_FaceValue.at(static_cast<std::size_t>(index)) = Hundredfold(value); }
    float GetFaceData(CS_FACE_VALUE index) const { return static_cast<float>(m_FaceValue.at(static_cast<std::size_t>(index))); }
    void SetBodyData(CS_BODY /*index*/, float value) { m_BodyValue = Hundredfold(value); }
    float GetBodyData(CS_BODY /*index*/) const { return static_cast<float>(m_BodyValue) * 0.01f; }
    // Hands 4 and 5 bat both sides; 2, 3 and 5 throw left; 1 and 3 bat left.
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
    // The look the tables give a card: the look row's skin, clothing, batting form, costume items
    // (skin, face, hair and beard at the row's positions of their lists), height and fatness; the
    // base row's hand, names and back number; guards on, goggles on, no armband, every face value
    // 50; the look row's equipment. The second finds both rows by the card id and leaves the look as
    // it is when either is missing.
    void DefaultSetting(const NM_PLAYER_CARD_BASE& baseData, const NM_PLAYER_LOOK& lookData);
    void DefaultSetting(std::uint32_t playerID);
    // Copies every look field of srcData into this look; the change count stays this look's.
    void CopyData(const PlayerCostumeData& srcData);

    bool m_bPitcher = false;
    std::uint8_t m_ChangedCount = 0;  // look-change count as the server sends it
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
    std::uint8_t m_GuardsType = 3;   // CS_GUARDS: 3 arm and foot guards
    std::uint8_t m_GogglesType = 1;  // CS_GOGGLES: 1 worn
    std::uint8_t m_ArmbandType = 3;  // the armband worn: 3 on both arms
    std::uint8_t m_FormType = 0;  // pitching or batting form
    PLAYER_HAND m_HandType = PLAYER_HAND::ePH_RTRH;
    std::string m_PlayerName;
    std::string m_BackName;  // printed on the back
    std::uint8_t m_BackNo = 0;

private:
    static std::int32_t Hundredfold(float value) {
        const float clamped = value < 0.0f ? 0.0f : (value > 2.55f ? 2.55f : value);
        return static_cast<std::int32_t>(clamped * 100.0f);
    }
};

}  // namespace ballpark
