/*
 * Values go in and come out as floats but are kept as bytes, converted through look_value::ToByte
 * and look_value::ToFraction, so a value read back has no more than a byte's precision. The enum
 * value itself is the array index. CopyData keeps the target's change count, while plain
 * assignment replaces it.
 */
#pragma once
// TeamCustomizingData: the detailed form of a team's lettering choices: two front lettering
// entries, two back-name entries and the cap logo, each value a byte by colour channel or size.
// No exchange fills it; it carries the values with their setters, getters and copy.
#include <array>
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/LookValue.h"

namespace ballpark {

#define ENUM_TYPE CS_BODY_FRONT_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CS_BODY_FRONT_VALUE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_BODY_BACK_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CS_BODY_BACK_VALUE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CS_CAP_NAME_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CS_CAP_NAME_VALUE.def"
#include "engine/enum/EnumDefine.inc"

struct BODY_FRONT_DATA {
    static constexpr std::size_t kValueCount = 10;

    std::uint8_t m_FontType = 0;
    std::uint8_t m_NumberType = 0;
    bool m_Curve = false;
    bool m_Outline = false;
    std::array<std::uint8_t, kValueCount> m_FrontValue = Fifties();  // by CS_BODY_FRONT_VALUE

    // at() throws std::out_of_range for a type beyond the ten slots, and for a negative one, which
    // the cast turns into a huge index.
    void SetBodyFrontData(CS_BODY_FRONT_VALUE type, float v) { m_FrontValue.at(static_cast<std::size_t>(type)) = look_value::ToByte(v); }
    float GetBodyFrontData(CS_BODY_FRONT_VALUE type) const { return look_value::ToFraction(m_FrontValue.at(static_cast<std::size_t>(type))); }

    // Also gives the back lettering its start values, which compiles only while both structs have
    // the same kValueCount.
    static std::array<std::uint8_t, kValueCount> Fifties() {
        std::array<std::uint8_t, kValueCount> values{};
        values.fill(50);
        return values;
    }
};

struct BODY_BACK_DATA {
    static constexpr std::size_t kValueCount = 10;

    std::uint8_t m_FontType = 0;
    bool m_Show = false;
    bool m_Curve = false;
    bool m_Outline = false;
    std::array<std::uint8_t, kValueCount> m_BackValue = BODY_FRONT_DATA::Fifties();  // by CS_BODY_BACK_VALUE

    void SetBodyBackData(CS_BODY_BACK_VALUE type, float v) { m_BackValue.at(static_cast<std::size_t>(type)) = look_value::ToByte(v); }
    float GetBodyBackData(CS_BODY_BACK_VALUE type) const { return look_value::ToFraction(m_BackValue.at(static_cast<std::size_t>(type))); }
};

class TeamCustomizingData {
public:
    static constexpr std::size_t kCapValueCount = 7;

    // The member initialiser leaves the bytes at 0; this raises them to the same 50 the body
    // values start from.
    TeamCustomizingData() { m_CapLogoData.fill(50); }

    void SetCapLogoData(CS_CAP_NAME_VALUE type, float v) { m_CapLogoData.at(static_cast<std::size_t>(type)) = look_value::ToByte(v); }
    float GetCapLogoData(CS_CAP_NAME_VALUE type) const { return look_value::ToFraction(m_CapLogoData.at(static_cast<std::size_t>(type))); }
    // Everything but the change count.
    void CopyData(const TeamCustomizingData& src) {
        // The assignment below overwrites the count as well, so the target's own is set aside
        // first: a target at 3 copying a source at 7 ends with the source's data and a count of 3.
        const std::uint8_t changedCount = m_ChangedCount;
        *this = src;
        m_ChangedCount = changedCount;
    }

    std::uint8_t m_ChangedCount = 0;
    bool m_UsedCustomizing = false;
    std::string m_TeamEmblemName;
    std::array<BODY_FRONT_DATA, 2> m_BodyFrontData{};
    std::array<BODY_BACK_DATA, 2> m_BodyBackData{};
    std::uint8_t m_CapLogo_FontType = 0;
    bool m_CapLogo_Outline = false;
    std::array<std::uint8_t, kCapValueCount> m_CapLogoData{};  // by CS_CAP_NAME_VALUE
};

}  // namespace ballpark
