#pragma once
// The payload of a timeline message and of an action status: fourteen records that lie overlaid in
// one 60-byte storage (the pitch record TBE_TBPARAM is the match's own, from the pitch builders), `TBE_DATA`, of which only the record named by the payload type
// (`TBE_DATA_TYPE`) is meaningful.
//
// A record is read and written whole, by value:
//     TBE_MOVE move = msg.D.Get<TBE_MOVE>();
//     msg.D.Set(TBE_MOVE(v3Start, v3End, PROCESS_ROLE::ePR_BASE1));
// Set overwrites exactly the bytes of that record; the rest of the storage keeps what it held.
//
// The byte form of each record is shared by the message list and the status list: vectors as three
// float32, enumerations in the width of their field (one byte, int16 or int32), a bool as one byte
// (1 true, anything else false), no padding. Reading sign-extends the one-byte enumeration and slot
// fields, so -1 (no slot, eUPT_NONE, ePR_NONE) comes back as -1; the bytes on the wire are the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/physics/TBE_TBPARAM.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/players/THROW_TYPE.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

// Which payload record of a message or status is meaningful.
#define ENUM_TYPE TBE_DATA_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/TBE_DATA_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The kind of a batted ball.
#define ENUM_TYPE TMSG_BALL_TTYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/TMSG_BALL_TTYPE.def"
#include "engine/enum/EnumDefine.inc"

// Which umpire a status or call concerns; eUPT_CALL marks the umpire crew's own call statuses.
#define ENUM_TYPE UMPIRE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/UMPIRE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct TBE_MOVE {
    Vector3 v3Start;
    Vector3 v3End;
    PROCESS_ROLE ePRole = PROCESS_ROLE::ePR_NONE;

    TBE_MOVE() = default;
    TBE_MOVE(const Vector3& v3S, const Vector3& v3E, PROCESS_ROLE eRole) : v3Start(v3S), v3End(v3E), ePRole(eRole) {}
};

struct TBE_MOTION_MOVE {
    Vector3 v3Start;
    Vector3 v3End;
    Vector3 v3Target;
    PROCESS_ROLE ePRole = PROCESS_ROLE::ePR_NONE;
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    AI_COMMAND eAICommand = AI_COMMAND::eAC_NONE;

    TBE_MOTION_MOVE() = default;
    TBE_MOTION_MOVE(const Vector3& v3S, const Vector3& v3E, const Vector3& v3T, PROCESS_ROLE eRol,
                    PLAYER_MOTION_TYPE eMotion, AI_COMMAND aiCommand)
        : v3Start(v3S), v3End(v3E), v3Target(v3T), ePRole(eRol), ePMotion(eMotion), eAICommand(aiCommand) {}
};

struct TBE_MOTION_MOVE_SIM {
    Vector3 v3Start;
    Vector3 v3End;
    Vector3 v3Target;
    Vector3 v3BallPos;
    PROCESS_ROLE ePRole = PROCESS_ROLE::ePR_NONE;
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    AI_COMMAND eAICommand = AI_COMMAND::eAC_NONE;

    TBE_MOTION_MOVE_SIM() = default;
    TBE_MOTION_MOVE_SIM(const Vector3& v3S, const Vector3& v3E, const Vector3& v3T, const Vector3& v3BPos,
                        PROCESS_ROLE eRol, PLAYER_MOTION_TYPE eMotion, AI_COMMAND aiCommand)
        : v3Start(v3S), v3End(v3E), v3Target(v3T), v3BallPos(v3BPos), ePRole(eRol), ePMotion(eMotion),
          eAICommand(aiCommand) {}
};

struct TBE_THROW {
    int32_t RoleIndex = 0;  // slot of the receiver
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    THROW_TYPE eTType = THROW_TYPE::eTT_NONE;
    float fDistance = 0.0f;
    THROW_BALL_SPEED_TYPE eBSpeedType = THROW_BALL_SPEED_TYPE::eTBS_DEFAULT;

    TBE_THROW() = default;
    TBE_THROW(int32_t tRoleIndex, THROW_TYPE eType, PLAYER_MOTION_TYPE eMotion, float fDist,
              THROW_BALL_SPEED_TYPE eTBSpeedType)
        : RoleIndex(tRoleIndex), ePMotion(eMotion), eTType(eType), fDistance(fDist), eBSpeedType(eTBSpeedType) {}
};

struct TBE_BALL {
    uint8_t btType = 0;       // TMSG_BALL_TTYPE
    float fLHDegree = 0.0f;   // vertical launch angle, degrees
    float fLRDegree = 0.0f;   // horizontal launch angle, degrees
    float fForce = 0.0f;      // hit force
    Vector3 v3StartPos;       // hit point
    Vector3 v3EForce;         // extra force; not part of the byte form

    TBE_BALL() = default;
    TBE_BALL(TMSG_BALL_TTYPE eType, float fLH, float fLR, float fFC, const Vector3& v3SP, const Vector3& v3EF)
        : btType(static_cast<uint8_t>(eType)), fLHDegree(fLH), fLRDegree(fLR), fForce(fFC), v3StartPos(v3SP),
          v3EForce(v3EF) {}
};

struct TBE_TARGET {
    int32_t iTarget = 0;
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    bool bCheck = false;
    Vector3 v3Target;

    TBE_TARGET() = default;
    TBE_TARGET(int32_t Target, bool check, PLAYER_MOTION_TYPE eMotion, const Vector3& vTarget)
        : iTarget(Target), ePMotion(eMotion), bCheck(check), v3Target(vTarget) {}
};

struct TBE_RECV {
    int32_t RoleIndex = 0;  // slot of the thrower
    float fDistance = 0.0f;
    bool bBasePlayer = false;
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    float fCatchY = 0.0f;  // catch height

    TBE_RECV() = default;
    TBE_RECV(int32_t tRoleIndex, float fDist, bool basePlayer, PLAYER_MOTION_TYPE eMotion, float fY)
        : RoleIndex(tRoleIndex), fDistance(fDist), bBasePlayer(basePlayer), ePMotion(eMotion), fCatchY(fY) {}
};

struct TBE_RSTATE {
    Vector3 v3Start;
    RUNNER_STATE eRState = RUNNER_STATE::eRRE_NONE;

    TBE_RSTATE() = default;
    TBE_RSTATE(const Vector3& v3S, RUNNER_STATE eState) : v3Start(v3S), eRState(eState) {}
};

struct TBE_REPOSITION {
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    Vector3 v3Pos;

    TBE_REPOSITION() = default;
    TBE_REPOSITION(PLAYER_MOTION_TYPE eMotion, const Vector3& v3RepPos) : ePMotion(eMotion), v3Pos(v3RepPos) {}
};

struct TBE_UMPIRE {
    UMPIRE_TYPE eUType = UMPIRE_TYPE::eUPT_NONE;
    int32_t ePMotion = 0;  // the umpire's clip id (PLAYER_MOTION)
    Vector3 v3Start;
    Vector3 v3End;
};

struct TBE_BLEND_MOVE {
    // Over the first part of the distance the body runs at full speed, then slows to a stop.
    static constexpr float kFullSpeedRate = 0.75f;

    Vector3 v3Start;
    Vector3 v3End;
    float fDist = 0.0f;
    float fStartMin = 0.0f;
    float fStartMax = 0.0f;
    float fEndMin = 0.0f;
    float fEndMax = 0.0f;
    float fParam = 0.0f;  // carried as it lies; nothing sets it
    PROCESS_ROLE ePRole = PROCESS_ROLE::ePR_NONE;

    // Start and end from the points, full speed over the first 75 per cent of the distance.
    void BuildMinMaxData(const Vector3& v3StartPos, const Vector3& v3EndPos, PROCESS_ROLE eRole);
    // The speed factor at the fraction fDelta of the move: 1 over the full-speed span (and before
    // the start), falling linearly to 0 over the rest, 0 past the end. A move of zero length is
    // over at once: its factor is 0 from the start on.
    float FindBlendMoveValue(float fDelta) const;
};

struct TBE_ROUND_MOVE {
    Vector3 v3Start;
    Vector3 v3End;
    float fDelta1 = 0.0f;  // the two curve spans
    float fDelta2 = 0.0f;
    bool bLeft = false;

    TBE_ROUND_MOVE() = default;
    TBE_ROUND_MOVE(const Vector3& v3S, const Vector3& v3E, float fD1, float fD2, bool bLft)
        : v3Start(v3S), v3End(v3E), fDelta1(fD1), fDelta2(fD2), bLeft(bLft) {}
};

struct TBE_SETINFO {
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    Vector3 v3Pos;
    Vector3 v3Forward;  // facing
};

// The payload type each record is meaningful under.
template <class R>
struct TBEDataTypeOf;
#define BALLPARK_TBE_RECORD(record, type) \
    template <>                           \
    struct TBEDataTypeOf<record> {        \
        static constexpr TBE_DATA_TYPE value = TBE_DATA_TYPE::type; \
    };
BALLPARK_TBE_RECORD(TBE_MOVE, eTDT_MOVE)
BALLPARK_TBE_RECORD(TBE_MOTION_MOVE, eTDT_MOTION_MOVE)
BALLPARK_TBE_RECORD(TBE_MOTION_MOVE_SIM, eTDT_MOTION_MOVE_SIM)
BALLPARK_TBE_RECORD(TBE_THROW, eTDT_THROW)
BALLPARK_TBE_RECORD(TBE_BALL, eTDT_BALL)
BALLPARK_TBE_RECORD(TBE_TARGET, eTDT_TARGET)
BALLPARK_TBE_RECORD(TBE_RECV, eTDT_RECV)
BALLPARK_TBE_RECORD(TBE_RSTATE, eTDT_RSTATE)
BALLPARK_TBE_RECORD(TBE_REPOSITION, eTDT_REPOSITION)
BALLPARK_TBE_RECORD(TBE_UMPIRE, eTDT_UMPIRE)
BALLPARK_TBE_RECORD(TBE_BLEND_MOVE, eTDT_BLEND_MOVE)
BALLPARK_TBE_RECORD(TBE_ROUND_MOVE, eTDT_ROUND_MOVE)
BALLPARK_TBE_RECORD(TBE_TBPARAM, eTDT_TBPARAM)
BALLPARK_TBE_RECORD(TBE_SETINFO, eTDT_SETINFO)
#undef BALLPARK_TBE_RECORD

// Empty when the value has a name in its enumeration, else why it cannot be one.
template <class E>
std::string UndefinedValue(std::string_view field, E value) {
    if (engine::Enum<E>::IsDefined(value)) return {};
    return std::string(field) + " " + std::to_string(static_cast<int64_t>(value)) + " is not a " +
           std::string(engine::Enum<E>::TypeName()) + " value";
}

template <class R>
concept TBERecord = std::is_trivially_copyable_v<R> && requires { TBEDataTypeOf<R>::value; };

class TBE_DATA {
public:
    static constexpr std::size_t kSize = 60;
    // The highest payload type with a record.
    static constexpr TBE_DATA_TYPE kLastType = TBE_DATA_TYPE::eTDT_SETINFO;

    // The record as the storage holds it.
    template <TBERecord R>
    R Get() const {
        static_assert(sizeof(R) <= kSize, "a payload record fits the storage");
        R record;
        std::memcpy(static_cast<void*>(&record), m_Bytes.data(), sizeof(R));
        FixBools(record);
        return record;
    }
    // Overwrites the bytes of that record.
    template <TBERecord R>
    void Set(const R& record) {
        static_assert(sizeof(R) <= kSize, "a payload record fits the storage");
        std::memcpy(m_Bytes.data(), static_cast<const void*>(&record), sizeof(R));
    }
    // Every byte zero.
    void Clear() { m_Bytes.fill(0); }

    // The start and end points that every move payload begins with, as the storage holds them.
    Vector3 MoveStart() const { return VectorAt(0); }
    Vector3 MoveEnd() const { return VectorAt(12); }

    // ---- byte form
    // Bytes of the payload of that type: 0 for eTDT_NONE and eTDT_NO_BODY; -1 for a type with no
    // byte form (a value outside the enumeration).
    static int EncodedSize(TBE_DATA_TYPE eDType);
    // Writes the record of that type (nothing for types without a record).
    void Write(BinaryWriter& bw, TBE_DATA_TYPE eDType) const;
    // Reads the record of that type over the storage (nothing for types without a record). Reading
    // past the end throws EndOfStream with the storage unchanged.
    void Read(BinaryReader& br, TBE_DATA_TYPE eDType);
    // Why the payload of that type cannot be what a producer writes (a type outside the
    // enumeration, a float that is not finite, an enumeration or slot out of range), or empty.
    std::string Validate(TBE_DATA_TYPE eDType) const;

    // ---- text form
    // Each field of the record, preceded by the separator: vectors as their three numbers,
    // enumerations by name, bools as "True"/"False", numbers in invariant form.
    void AppendText(std::string& text, TBE_DATA_TYPE eDType, std::string_view separator) const;

    const std::array<uint8_t, kSize>& Bytes() const { return m_Bytes; }

private:
    Vector3 VectorAt(std::size_t offset) const {
        float v[3];
        std::memcpy(v, m_Bytes.data() + offset, sizeof v);
        return Vector3(v[0], v[1], v[2]);
    }
    // A bool field holds a valid bool whatever byte the storage had there.
    template <class R>
    void FixBools(R& record) const {
        if constexpr (std::is_same_v<R, TBE_TARGET>)
            record.bCheck = m_Bytes[offsetof(TBE_TARGET, bCheck)] != 0;
        else if constexpr (std::is_same_v<R, TBE_RECV>)
            record.bBasePlayer = m_Bytes[offsetof(TBE_RECV, bBasePlayer)] != 0;
        else if constexpr (std::is_same_v<R, TBE_ROUND_MOVE>)
            record.bLeft = m_Bytes[offsetof(TBE_ROUND_MOVE, bLeft)] != 0;
    }

    alignas(4) std::array<uint8_t, kSize> m_Bytes{};
};

}  // namespace ballpark
