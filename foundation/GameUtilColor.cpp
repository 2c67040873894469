// GameUtil: the colour texts and the colours of grades, kinds and values.
#include "foundation/GameUtil.h"

#include <stdexcept>

#include "engine/text/Format.h"

namespace ballpark {

namespace {

// Parses and prints hexadecimal colour texts and maps game values to fixed colours. Palette
// entries written as text run through Hex, HexToColor, HexByte and HexDigit on each call, while
// the others are built from float channels by Rgb. A grade or kind outside a palette gets a
// fallback colour instead of an error, but a malformed colour text throws. The banded lookups test
// their limits in ascending order and the first match wins.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two characters without checking the length, so the caller must make sure that at + 1 is
// inside the text. HexToColor does so before its first call.
std::uint8_t HexByte(std::string_view hex, std::size_t at) {
    const int hi = HexDigit(hex[at]);
    const int lo = HexDigit(hex[at + 1]);
    if (hi < 0 || lo < 0) {
        throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" has no hexadecimal byte at " +
                                    std::to_string(at));
    }
    // The high digit counts sixteens: "a4" is 10 * 16 + 4 = 164.
    return static_cast<std::uint8_t>(hi * 16 + lo);
}

// The palette texts are parsed at run time, so a mistyped entry still builds and throws only when
// its grade is asked for.
Color Hex(std::string_view hex) { return GameUtil::HexToColor(hex); }

Color Rgb(float r, float g, float b) { return Color(r, g, b, 1.0f); }
}  // namespace

// ---- colour texts ----

Color GameUtil::HexToColor(std::string_view hex) {
    // Must come before the bytes are read, since HexByte indexes without a check. Seven characters
    // would leave the alpha byte with one digit. Characters after the eighth are ignored.
    if (hex.size() < 6 || hex.size() == 7) {
        throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" is no RRGGBB or RRGGBBAA colour");
    }
    const std::uint8_t r = HexByte(hex, 0), g = HexByte(hex, 2), b = HexByte(hex, 4);
    const std::uint8_t a = hex.size() > 6 ? HexByte(hex, 6) : 255;
    // Scales bytes to the range 0 to 1: "fde594" is 253, 229, 148 and gives about 0.992, 0.898,
    // 0.580 with alpha 1.
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

std::string GameUtil::ColorToHex(const Color32& color) {
    // X2 pads to two digits, so a channel of 5 prints "05" and the text keeps the six characters
    // HexToColor needs.
    return engine::Format("{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

std::string_view GameUtil::GetColorName(COLOR_TYPE eColorType) {
    switch (eColorType) {
        case COLOR_TYPE::eCT_WHITE: return "white";
        case COLOR_TYPE::eCT_GREY: return "grey";
        case COLOR_TYPE::eCT_YELLOW: return "yellow";
        case COLOR_TYPE::eCT_BLUE: return "blue";
        case COLOR_TYPE::eCT_CYAN: return "cyan";
        case COLOR_TYPE::eCT_BACK: return "black";
        case COLOR_TYPE::eCT_RED: return "red";
        case COLOR_TYPE::eCT_GREEN: return "green";
        case COLOR_TYPE::eCT_LIME: return "lime";
        case COLOR_TYPE::eCT_ORANGE: return "orange";
        case COLOR_TYPE::eCT_SILVER: return "silver";
        case COLOR_TYPE::eCT_OLIVE: return "olive";
        case COLOR_TYPE::eCT_MAGENTA: return "magenta";
        // Shares its name with eCT_CYAN, so a name cannot be turned back into one colour type.
        case COLOR_TYPE::eCT_FRIEND: return "cyan";
    }
    // Reached by a value that matches no case. ColorString then writes an empty name, "<color=>",
    // around the text.
    return {};
}

std::string GameUtil::ColorString(COLOR_TYPE eColorType, std::string_view strValue) {
    std::string text = "<color=";
    text += GetColorName(eColorType);
    text += '>';
    text += strValue;
    text += "</color>";
    return text;
}

// ---- colours of grades, kinds and values ----

Color GameUtil::GetGradeColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Hex("2f3a76");
        case 3: return Hex("a41550");
        case 4: return Hex("4f1fa6");
        case 5: return Hex("c86e15");
        // Grade 1 has no case of its own and shares this colour with 0 and with grades above 5.
        default: return Hex("0b6f5c");
    }
}

// Covers the same grades as GetGradeColor in other shades; a new grade needs an entry in both and
// in GetPlayerCardLineColor.
Color GameUtil::GetGradeNameColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Hex("3b4eb4");
        case 3: return Hex("c02062");
        case 4: return Hex("7937ef");
        case 5: return Hex("ff8c1c");
        default: return Hex("138c75");
    }
}

Color GameUtil::GetPlayerCardLineColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Hex("202746");
        case 3: return Hex("590d2f");
        case 4: return Hex("53009b");
        case 5: return Hex("9d4b21");
        default: return Hex("004f41");
    }
}

Color GameUtil::GetLeagueGradeColor(std::uint8_t grade) {
    static constexpr const char* kColors[] = {"6a67df", "db9e3d", "2cb152", "3b91f2", "f36669",
                                              "9551c4", "c57b5a", "b6c8d8", "f4c630", "be8406"};
    // Grade 1 is at index 0 and grade 10 at index 9, so the upper limit must follow the length of
    // the table.
    if (grade >= 1 && grade <= 10) return Hex(kColors[grade - 1]);
    return Color::black();
}

Color GameUtil::GetLeagueGradeGradientColor(std::uint8_t grade) {
    static constexpr const char* kColors[] = {"FF7331", "008540", "0F60CF", "C63949", "692e91",
                                              "99573a", "8b9baa", "f4c630", "be8406"};
    // This table starts at grade 2, hence the offset of two. Grade 1 takes the fallback below
    // together with out-of-range grades. Grades 9 and 10 have the same colours as in
    // GetLeagueGradeColor.
    if (grade >= 2 && grade <= 10) return Hex(kColors[grade - 2]);
    return Hex("4C3ABE");
}

std::string GameUtil::GetKindColorHex(std::int32_t kind) {
    switch (kind) {
        case 1: return "00a651";
        case 2: return "009cff";
        case 3: return "de00ff";
        case 4: return "f26522";
        default: return "959595";
    }
}

// The same colours as GetKindColorHex written as floats: "00a651" is 0, 166, 81, or 0, 0.651,
// 0.318. Change both together.
Color GameUtil::GetKindColor(std::int32_t kind) {
    switch (kind) {
        case 1: return Rgb(0.0f, 0.651f, 0.318f);
        case 2: return Rgb(0.0f, 0.612f, 1.0f);
        case 3: return Rgb(0.871f, 0.0f, 1.0f);
        case 4: return Rgb(0.949f, 0.396f, 0.133f);
        default: return Rgb(0.584f, 0.584f, 0.584f);
    }
}

Color GameUtil::GetEquipItemColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Rgb(0.424f, 0.624f, 0.0f);
        case 3: return Rgb(0.153f, 0.49f, 1.0f);
        case 4: return Rgb(0.573f, 0.153f, 0.561f);
        case 5: return Rgb(0.902f, 0.192f, 0.22f);
        case 6: return Rgb(0.91f, 0.804f, 0.027f);
        case 7: return Rgb(0.259f, 0.671f, 0.925f);
        // Grades 0 and 1 and those above 7 are all shown in this grey.
        default: return Rgb(0.349f, 0.349f, 0.349f);
    }
}

Color GameUtil::GetTrainingGradeColor(std::int32_t grade) {
    switch (grade) {
        case 1: return Rgb(1.0f, 0.0f, 1.0f);
        case 2: return Rgb(0.929f, 0.11f, 0.141f);
        case 3: return Rgb(0.949f, 0.396f, 0.133f);
        case 4: return Rgb(0.49f, 0.655f, 0.851f);
        default: return Rgb(0.882f, 0.882f, 0.882f);
    }
}

Color GameUtil::GetPitcherReleaseColor(PITCHER_RELEASE release) {
    switch (release) {
        case PITCHER_RELEASE::ePR_NICE: return Rgb(0.549f, 0.765f, 0.031f);
        case PITCHER_RELEASE::ePR_GOOD: return Rgb(0.0f, 0.635f, 1.0f);
        case PITCHER_RELEASE::ePR_PERFECT: return Rgb(0.996f, 0.557f, 0.0f);
        default: return Rgb(0.675f, 0.675f, 0.675f);
    }
}

Color GameUtil::GetOverallColor(std::int32_t stat) {
    // Values below 1 get grey, apart from the lowest real band. The limits after it are inclusive:
    // 70 takes the first colour and 71 the second.
    if (stat < 1) return Rgb(0.482f, 0.482f, 0.482f);
    if (stat <= 70) return Hex("fde594");
    if (stat <= 80) return Hex("72d882");
    if (stat <= 90) return Hex("2ac0ff");
    return Hex("8467da");
}

// Uses other bands than GetOverallColor and has no grey for values below 1. A value of 85 gives
// "6cffff" here and "2ac0ff" there, so the two are not interchangeable.
std::string GameUtil::GetOverallColorHex(std::int32_t value) {
    if (value <= 75) return "ffffff";
    if (value <= 90) return "6cffff";
    if (value <= 105) return "d1aaff";
    if (value <= 120) return "ffff24";
    return "ff1212";
}

// Has the same band limits as GetOverallColor but its own colours.
Color GameUtil::GetStatColor(std::int32_t stat) {
    if (stat < 1) return Rgb(0.482f, 0.482f, 0.482f);
    if (stat <= 70) return Rgb(1.0f, 0.8f, 0.255f);
    if (stat <= 80) return Rgb(0.455f, 0.765f, 0.122f);
    if (stat <= 90) return Rgb(0.255f, 0.396f, 1.0f);
    return Rgb(0.416f, 0.114f, 0.788f);
}

// The limits are exclusive, so exactly 140 already takes the second colour. NaN fails all three
// comparisons and ends at the last one.
Color GameUtil::GetBallSpeedColor(float speed) {
    if (speed < 140.0f) return Rgb(0.761f, 0.761f, 0.761f);
    if (speed < 150.0f) return Rgb(0.0f, 1.0f, 0.0f);
    if (speed < 160.0f) return Rgb(1.0f, 0.706f, 0.0f);
    return Rgb(0.929f, 0.11f, 0.141f);
}

Color GameUtil::GetBallAdatationColor(std::int32_t value) {
    if (value < 50) return Rgb(0.882f, 0.882f, 0.882f);
    if (value < 80) return Rgb(0.235f, 0.722f, 0.471f);
    if (value < 100) return Rgb(1.0f, 0.929f, 0.0f);
    return Rgb(1.0f, 0.0f, 0.0f);
}

Color GameUtil::GetSkillStatColor(std::int32_t value) {
    if (value == 0) return Color::white();
    // Positive is red and negative blue, while GetRankVarColor shows positive in blue and negative
    // in red.
    return value > 0 ? Rgb(1.0f, 0.0f, 0.0f) : Rgb(0.247f, 0.62f, 1.0f);
}

Color GameUtil::GetRankVarColor(std::int32_t varValue) {
    if (varValue == 0) return Color::white();
    return varValue > 0 ? Rgb(0.165f, 0.388f, 0.824f) : Rgb(0.824f, 0.165f, 0.165f);
}

Color GameUtil::GetRankBGColor(std::int32_t rank) {
    switch (rank) {
        case 1: return Rgb(1.0f, 0.957f, 0.816f);
        case 2: return Rgb(0.906f, 0.976f, 1.0f);
        case 3: return Rgb(0.914f, 0.765f, 0.686f);
        default: return Color::white();
    }
}

Color GameUtil::GetGroundTypeColor(bool bAway) {
    return bAway ? Rgb(0.122f, 0.329f, 0.706f) : Rgb(0.706f, 0.173f, 0.122f);
}

Color GameUtil::GetSkillBGColor(bool bLearn) { return bLearn ? Rgb(0.024f, 0.447f, 1.0f) : Rgb(0.502f, 0.502f, 0.502f); }

Color GameUtil::GetCostFontColor(bool bEnough) { return bEnough ? Color::white() : Rgb(0.871f, 0.063f, 0.063f); }

Color GameUtil::GetCostOutlineColor(bool bEnough) {
    // Builds both colours in full because the second has an alpha of 0.6 and Rgb fixes alpha at 1.
    return bEnough ? Color(1.0f, 0.455f, 0.016f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 0.6f);
}

}  // namespace ballpark
