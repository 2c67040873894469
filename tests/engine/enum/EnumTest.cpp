/*
 * Defines three sample enums through the shared include and checks what Enum<E> makes of them:
 * names, numbers, parsing, order and flag combinations. An enum is described by macros set just
 * before the include, which turns them and a .def file into the type and its name table. The
 * samples cover a signed enum with an alias and a negative value, a set of flags, and a one-byte
 * enum nested in a struct.
 */
#include "engine/enum/Enum.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace sample {

// Input for the include below. The same macros get new values for the next enum without an #undef
// here, so the include has to clear them itself.
#define ENUM_TYPE SAMPLE_COLOR
#define ENUM_BASE int32_t
#define ENUM_DEF "tests/engine/enum/SAMPLE_COLOR.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SAMPLE_FLAGS
#define ENUM_BASE uint32_t
#define ENUM_DEF "tests/engine/enum/SAMPLE_FLAGS.def"
// Marks the enum as flags, which lets ToString and Parse work with comma-separated lists.
#define ENUM_FLAGS 1
#include "engine/enum/EnumDefine.inc"

// The definition stands inside a class body here, which ENUM_NESTED tells the include.
struct Holder {
#define ENUM_TYPE SAMPLE_SLOT
#define ENUM_BASE uint8_t
#define ENUM_DEF "tests/engine/enum/SAMPLE_SLOT.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"
};

}  // namespace sample

using namespace engine;
using sample::SAMPLE_COLOR;
using sample::SAMPLE_FLAGS;
using Slot = sample::Holder::SAMPLE_SLOT;

static_assert(std::is_same_v<std::underlying_type_t<SAMPLE_COLOR>, int32_t>);
static_assert(static_cast<int32_t>(SAMPLE_COLOR::eSC_MAX) == 5);
static_assert(RegisteredEnum<SAMPLE_COLOR> && RegisteredEnum<Slot>);

TEST(Enum, ToStringGivesNamesFirstAliasAndNumbersForUnknownValues) {
    using E = Enum<SAMPLE_COLOR>;
    EXPECT_EQ(E::TypeName(), "SAMPLE_COLOR");
    EXPECT_EQ(E::ToString(SAMPLE_COLOR::eSC_GREY), "eSC_GREY");
    EXPECT_EQ(E::ToString(SAMPLE_COLOR::eSC_NONE), "eSC_NONE");
    EXPECT_EQ(E::ToString(SAMPLE_COLOR::eSC_FRIEND), "eSC_CYAN");  // alias: first listed name
    // The enum has a fixed underlying type, so any int32_t may be cast to it even if no name has
    // that value.
    EXPECT_EQ(E::ToString(SAMPLE_COLOR(12)), "12");
    EXPECT_EQ(E::ToString(SAMPLE_COLOR(-7)), "-7");
    // GetName gives an empty text for an unnamed value, where ToString falls back to the number.
    EXPECT_EQ(E::GetName(SAMPLE_COLOR(12)), "");
    EXPECT_TRUE(E::IsDefined(SAMPLE_COLOR::eSC_MAX));
    EXPECT_FALSE(E::IsDefined(SAMPLE_COLOR(2)));
    EXPECT_TRUE(E::IsDefined("eSC_FRIEND"));
    EXPECT_FALSE(E::IsDefined("esc_friend"));
}

TEST(Enum, ParseIsExactAndAcceptsNumbers) {
    using E = Enum<SAMPLE_COLOR>;
    EXPECT_EQ(E::Parse("eSC_GREY"), SAMPLE_COLOR::eSC_GREY);
    EXPECT_EQ(E::Parse("eSC_FRIEND"), SAMPLE_COLOR::eSC_CYAN);
    EXPECT_EQ(E::Parse("  eSC_WHITE "), SAMPLE_COLOR::eSC_WHITE);
    EXPECT_EQ(E::Parse("-3"), SAMPLE_COLOR(-3));  // a number need not be a named value
    EXPECT_EQ(E::Parse("+7"), SAMPLE_COLOR(7));
    EXPECT_EQ(E::Parse("-2147483648"), SAMPLE_COLOR(INT32_MIN));

    // Parsing is case-sensitive, a list is refused because this enum has no flags, and 2147483648
    // is one more than an int32_t can hold.
    for (const char* bad : {"esc_grey", "ESC_GREY", "", "   ", "eSC_GREY, eSC_WHITE", "2147483648", "12x", "-", "+"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(E::Parse(bad), EnumParseError);
        // Starts out non-zero so that the reset to zero on failure can be seen.
        SAMPLE_COLOR out = SAMPLE_COLOR::eSC_GREY;
        EXPECT_FALSE(E::TryParse(bad, out));
        EXPECT_EQ(out, SAMPLE_COLOR::eSC_WHITE);  // zero on failure
    }
    try {
        E::Parse("eSC_PINK");
        FAIL();
    } catch (const EnumParseError& e) {
        EXPECT_NE(std::string(e.what()).find("eSC_PINK"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("SAMPLE_COLOR"), std::string::npos);
    }
}

TEST(Enum, NumbersAreRangeCheckedAgainstTheUnderlyingType) {
    using E = Enum<Slot>;
    // The underlying type is uint8_t, so 255 is the last value accepted. 256 and -1 must fail and
    // not wrap round to 0 and 255, while "-0" is in range.
    EXPECT_EQ(E::Parse("255"), Slot(255));
    EXPECT_EQ(E::Parse("-0"), Slot(0));
    EXPECT_THROW(E::Parse("256"), EnumParseError);
    EXPECT_THROW(E::Parse("-1"), EnumParseError);
    // Too long even for 64 bits, so the overflow has to be noticed while the digits are read.
    EXPECT_THROW(E::Parse("99999999999999999999999"), EnumParseError);
    EXPECT_EQ(E::ToString(Slot(250)), "250");
    EXPECT_EQ(E::ToString(Slot::eSS_MAX), "eSS_MAX");
}

TEST(Enum, ValuesAndNamesInUnsignedValueOrderWithAliases) {
    using E = Enum<SAMPLE_COLOR>;
    std::vector<std::string> names = {"eSC_WHITE", "eSC_GREY", "eSC_CYAN", "eSC_FRIEND", "eSC_MAX", "eSC_NONE"};
    EXPECT_EQ(E::GetNames(), names);
    auto values = E::GetValues();
    // Aliases count too: eSC_CYAN and eSC_FRIEND share a value and fill two of the six places.
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values.front(), SAMPLE_COLOR::eSC_WHITE);
    EXPECT_EQ(values.back(), SAMPLE_COLOR::eSC_NONE);  // -1 sorts as 0xFFFFFFFF
    EXPECT_EQ(E::Count(), 6u);
}

TEST(Enum, FlagsPrintAndParseCombinations) {
    using E = Enum<SAMPLE_FLAGS>;
    EXPECT_TRUE(E::IsFlags());
    EXPECT_FALSE(Enum<SAMPLE_COLOR>::IsFlags());
    struct Case {
        uint32_t value;
        const char* text;
    };
    // 5 is 1 + 4 and prints as "A, C". 8 has no name, and 9 is A plus that unnamed bit, so the
    // whole value prints as "9" and not as "A, 8". Each text also parses back to its value.
    for (Case c : {Case{1, "A"}, Case{3, "A, B"}, Case{5, "A, C"}, Case{7, "A, B, C"}, Case{8, "8"}, Case{9, "9"},
                   Case{0, "0"}}) {
        EXPECT_EQ(E::ToString(SAMPLE_FLAGS(c.value)), c.text) << c.value;
        EXPECT_EQ(E::Parse(c.text), SAMPLE_FLAGS(c.value)) << c.text;
    }
    EXPECT_EQ(E::Parse("C,A"), SAMPLE_FLAGS::A | SAMPLE_FLAGS::C);
    // Names and numbers may be mixed and spaces are dropped: B is 2, and 2 | 8 gives 10.
    EXPECT_EQ(E::Parse(" B , 8"), SAMPLE_FLAGS(10));
    SAMPLE_FLAGS out{};
    // One unknown, empty or wrongly cased part makes the whole list fail.
    EXPECT_FALSE(E::TryParse("A, D", out));
    EXPECT_FALSE(E::TryParse("A,,B", out));
    EXPECT_FALSE(E::TryParse("a", out));

    SAMPLE_FLAGS f = SAMPLE_FLAGS::A;
    f |= SAMPLE_FLAGS::C;
    // A | C is 5, and clearing A leaves 4.
    EXPECT_EQ(static_cast<uint32_t>(f & ~SAMPLE_FLAGS::A), 4u);
}
