#pragma once
// BrainCallLog: the record of the requests a player's brain has received, oldest first, each as
// "Name(arguments)". Until the brains schedule real statuses and messages, this record is what the
// play logic above them can be checked against.
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayer;

class BrainCallLog {
public:
    void Note(const char* name) { m_Requests.push_back(std::string(name) + "()"); }
    template <typename First, typename... Rest>
    void Note(const char* name, const First& first, const Rest&... rest) {
        std::ostringstream os;
        os << name << '(';
        Put(os, first);
        ((os << ',', Put(os, rest)), ...);
        os << ')';
        m_Requests.push_back(os.str());
    }
    void Clear() { m_Requests.clear(); }
    const std::vector<std::string>& Requests() const { return m_Requests; }

    static void Put(std::ostream& os, bool b) { os << (b ? "true" : "false"); }
    static void Put(std::ostream& os, int v) { os << v; }
    static void Put(std::ostream& os, float v) { os << v; }
    static void Put(std::ostream& os, const Vector3& v) { os << '(' << v.x << ',' << v.y << ',' << v.z << ')'; }
    static void Put(std::ostream& os, const Vector2& v) { os << '(' << v.x << ',' << v.y << ')'; }
    // A player by his field role; "none" for no player.
    static void Put(std::ostream& os, const TBAEPlayer* player);
    static void Put(std::ostream& os, TBAEPlayer* player) { Put(os, static_cast<const TBAEPlayer*>(player)); }
    template <typename E>
        requires std::is_enum_v<E>
    static void Put(std::ostream& os, E e) {
        os << Enum<E>::ToString(e);
    }

private:
    std::vector<std::string> m_Requests;
};

}  // namespace ballpark
