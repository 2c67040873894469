#pragma once
// BrainObserver: watches the requests a match player's brain receives (the request operations of the
// action brain TBAE_BBPlayer and of the timeline brain TBE_BBPlayer), each with its operation's name
// and its arguments in order. A brain has no observer unless one is attached (OBSERVER); without one
// a request costs the test of a pointer.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayer;

// An enumeration value with the name table of its type.
struct BrainEnumArg {
    std::uint64_t bits = 0;
    const engine::EnumTableBase* table = nullptr;
};

// One argument of a request: a flag, a number, a point, a player (none for no player) or an
// enumeration value.
using BrainArg = std::variant<bool, int, float, Vector2, Vector3, const TBAEPlayer*, BrainEnumArg>;

class BrainObserver {
public:
    virtual ~BrainObserver() = default;
    virtual void OnRequest(std::string_view request, std::span<const BrainArg> args) = 0;

    // Hands a request to the observer, when there is one.
    template <typename... Args>
    static void Report(BrainObserver* observer, std::string_view request, const Args&... args) {
        if (!observer) return;
        const std::array<BrainArg, sizeof...(Args)> list{Arg(args)...};
        observer->OnRequest(request, list);
    }

private:
    static BrainArg Arg(bool b) { return b; }
    static BrainArg Arg(int v) { return v; }
    static BrainArg Arg(float v) { return v; }
    static BrainArg Arg(const Vector2& v) { return v; }
    static BrainArg Arg(const Vector3& v) { return v; }
    static BrainArg Arg(const TBAEPlayer* player) { return player; }
    template <typename E>
        requires std::is_enum_v<E>
    static BrainArg Arg(E e) {
        return BrainEnumArg{engine::EnumBits(e), &engine::Enum<E>::Table()};
    }
};

}  // namespace ballpark
