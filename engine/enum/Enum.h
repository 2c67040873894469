#pragma once
// Enum<T>: names of enumeration values, exact and case-sensitive (names are data: widgets, sounds
// and motions are found by them).
//
// Declaring an enumeration
// ------------------------
// Every value is listed ONCE, in a .def file of ENUM_VALUE(name, value) lines:
//
//     // foundation/COLOR_TYPE.def
//     ENUM_VALUE(eCT_WHITE, 0)
//     ENUM_VALUE(eCT_GREY, 1)
//     ENUM_VALUE(eCT_FRIEND, 13)
//
// and the header generates both the `enum class` and its name table from it:
//
//     #include "engine/enum/Enum.h"
//     namespace ballpark {
//     #define ENUM_TYPE COLOR_TYPE
//     #define ENUM_BASE int32_t
//     #define ENUM_DEF "foundation/COLOR_TYPE.def"
//     #include "engine/enum/EnumDefine.inc"
//     }
//
// which declares `enum class COLOR_TYPE : int32_t { eCT_WHITE = 0, ... };` and registers its names.
// EnumDefine.inc undefines its parameters, so the next enumeration starts afresh. Options, defined
// before the include:
//     #define ENUM_FLAGS 1    a combinable set of bit flags: ToString of 3 gives "A, B", Parse accepts
//                             "A, B", and the operators | & ^ ~ |= &= ^= are declared for the type.
//     #define ENUM_NESTED 1   the enumeration is declared inside a class (the table becomes a friend).
// A value may be any constant expression, including earlier names of the same list (eMAX = eLAST + 1).
//
// Using it
// --------
//     Enum<COLOR_TYPE>::ToString(COLOR_TYPE::eCT_GREY)      -> "eCT_GREY"
//     Enum<COLOR_TYPE>::ToString(COLOR_TYPE(40))            -> "40" (no name: its number)
//     Enum<COLOR_TYPE>::Parse("eCT_GREY")                   -> COLOR_TYPE::eCT_GREY
//     Enum<COLOR_TYPE>::Parse("7")                          -> COLOR_TYPE(7) (numbers are accepted)
//     Enum<COLOR_TYPE>::Parse("ect_grey")                   -> throws EnumParseError
//     Enum<COLOR_TYPE>::TryParse(text, out)                 -> bool, never throws
//     Enum<COLOR_TYPE>::GetValues() / GetNames() / IsDefined(v) / IsDefined("name")
//
// Rules, as the runtime has them:
// - Names compare ordinally and case-sensitively. Parse trims surrounding white space; a text that
//   starts with a digit, '-' or '+' is a number of the underlying type (range-checked, not required to
//   be a named value). An empty text, an unknown name or a bad number throws EnumParseError.
// - Several names may share a value (aliases). ToString/GetName then give the FIRST name in the
//   list; every alias parses to the value.
// - GetValues/GetNames are in ascending order of the values taken as unsigned numbers (so -1 of an
//   int32 enumeration comes last), aliases kept, in list order among equal values.
// - Flags: ToString gives the exact name when the value has one; else the names of the flags it is
//   made of, in ascending value order, joined by ", "; else (bits left with no name) the number.
//   Zero with no name prints "0". Parse of a flags enumeration splits at ',' and ORs the trimmed
//   pieces; a list of names is refused for an enumeration that is not a flags set.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class EnumParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct EnumEntry {
    T value;
    const char* name;
};

// The type-independent part of a name table. Values are held as their bits widened to 64 bits
// (the underlying type taken as unsigned), which is also the runtime's sort order.
class EnumTableBase {
public:
    struct Item {
        std::uint64_t bits;
        std::string_view name;
    };

    EnumTableBase(std::string_view typeName, bool flags, bool isSigned, unsigned bytes, std::vector<Item> declared);

    std::string_view typeName() const { return m_typeName; }
    bool isFlags() const { return m_flags; }
    // Every entry, ascending by unsigned value; aliases kept in list order.
    const std::vector<Item>& sorted() const { return m_sorted; }
    // Declaration order.
    const std::vector<Item>& declared() const { return m_declared; }

    // The first listed name of the value, or an empty view.
    std::string_view NameOf(std::uint64_t bits) const;
    bool IsDefinedName(std::string_view name) const;
    std::string ToString(std::uint64_t bits) const;
    std::string NumberText(std::uint64_t bits) const;
    // Returns an empty string on success, else the reason.
    std::string TryParse(std::string_view text, std::uint64_t& out) const;

private:
    std::string ParseOne(std::string_view piece, std::uint64_t& out) const;
    std::uint64_t Mask() const;

    std::string_view m_typeName;
    bool m_flags;
    bool m_signed;
    unsigned m_bytes;
    std::vector<Item> m_declared;
    std::vector<Item> m_sorted;
    std::vector<Item> m_unique;  // first name of each value, ascending
    std::unordered_map<std::string_view, std::uint64_t> m_byName;
};

template <class T>
constexpr std::uint64_t EnumBits(T value) {
    using U = std::underlying_type_t<T>;
    return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<U>>(static_cast<U>(value)));
}

template <class T>
constexpr T EnumFromBits(std::uint64_t bits) {
    using U = std::underlying_type_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<std::make_unsigned_t<U>>(bits)));
}

template <class T>
class EnumTable : public EnumTableBase {
public:
    template <std::size_t N>
    EnumTable(const char* typeName, const EnumEntry<T> (&entries)[N], bool flags)
        : EnumTableBase(typeName, flags, std::is_signed_v<std::underlying_type_t<T>>,
                        sizeof(std::underlying_type_t<T>), Convert(entries)) {}

private:
    template <std::size_t N>
    static std::vector<Item> Convert(const EnumEntry<T> (&entries)[N]) {
        std::vector<Item> items;
        items.reserve(N);
        for (const EnumEntry<T>& e : entries) items.push_back(Item{EnumBits(e.value), e.name});
        return items;
    }
};

// True for enumerations declared through EnumDefine.inc.
template <class T>
concept RegisteredEnum = std::is_enum_v<T> && requires { EngineEnumTable(static_cast<T*>(nullptr)); };

template <class T>
class Enum {
    static_assert(std::is_enum_v<T>, "Enum<T> works only with enumerations");
    static_assert(!std::is_same_v<std::underlying_type_t<T>, bool>, "bool-based enumerations are not supported");

public:
    using Underlying = std::underlying_type_t<T>;

    static const EnumTableBase& Table() { return EngineEnumTable(static_cast<T*>(nullptr)); }
    static std::string_view TypeName() { return Table().typeName(); }
    static bool IsFlags() { return Table().isFlags(); }
    static std::size_t Count() { return Table().declared().size(); }

    // The first listed name of the value; empty when it has none.
    static std::string_view GetName(T value) { return Table().NameOf(EnumBits(value)); }
    // The name, the flag list of a flags combination, or the number.
    static std::string ToString(T value) { return Table().ToString(EnumBits(value)); }

    static T Parse(std::string_view text) {
        std::uint64_t bits = 0;
        std::string error = Table().TryParse(text, bits);
        if (!error.empty()) throw EnumParseError(error);
        return EnumFromBits<T>(bits);
    }
    // On failure `out` is the zero value and the result false.
    static bool TryParse(std::string_view text, T& out) {
        std::uint64_t bits = 0;
        bool ok = Table().TryParse(text, bits).empty();
        out = ok ? EnumFromBits<T>(bits) : T{};
        return ok;
    }

    static bool IsDefined(T value) { return !Table().NameOf(EnumBits(value)).empty(); }
    static bool IsDefined(std::string_view name) { return Table().IsDefinedName(name); }

    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const auto& item : Table().sorted()) values.push_back(EnumFromBits<T>(item.bits));
        return values;
    }
    static std::vector<std::string> GetNames() {
        std::vector<std::string> names;
        for (const auto& item : Table().sorted()) names.emplace_back(item.name);
        return names;
    }

    static constexpr Underlying ToUnderlying(T value) { return static_cast<Underlying>(value); }
};

}  // namespace engine

#define ENGINE_ENUM_STR2(x) #x
#define ENGINE_ENUM_STR(x) ENGINE_ENUM_STR2(x)
