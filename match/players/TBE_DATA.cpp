/*
 * Turns payload records into bytes, text, a size or a reason for refusal, all from one field list
 * per record type. WithRecord maps the payload type to a C++ record type, and the matching Fields
 * overload then walks that record with a visitor that does the actual work. The order of calls in
 * a Fields overload therefore fixes the byte order, the text order and which fault is reported
 * first. Writing, checking and printing work on a copy of the stored record; reading also puts the
 * copy back. Blend moves compute their speed curve here as well.
 */
#include "match/players/TBE_DATA.h"

#include <cmath>

#include "engine/io/Binary.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

namespace ballpark {

namespace {

// The lowest and highest slot a payload may name: -1 (no player) to 12 (the runner on third).
constexpr int32_t kFirstSlot = -1;
// Equals TBEMessage::kSlotCount - 1, so the two must change together.
constexpr int32_t kLastSlot = 12;

// ---- the fields of each record, in their byte order, once
// A visitor has one operation per field encoding:
//   Vec, Vec2, Float  float32 values;
//   Enum8             a one-byte enumeration (sign-extended on read, checked against its names);
//   Slot8             a one-byte slot (sign-extended, -1 to 12);
//   Number8           a one-byte unsigned number (no check);
//   Ball8             the one-byte batted-ball kind (unsigned, a TMSG_BALL_TTYPE);
//   Motion16          a motion kind as int16 (sign-extended, a PLAYER_MOTION_TYPE);
//   Int32             a number as int32 (no check);
//   Flag              a bool as one byte (1 true).

template <class V>
void Fields(TBE_MOVE& r, V& v) {
    // Two vectors of 12 bytes and a one-byte role make 25 bytes. Swapping calls or changing an
    // encoding here makes records already stored unreadable.
    v.Vec("v3Start", r.v3Start);
    v.Vec("v3End", r.v3End);
    v.Enum8("ePRole", r.ePRole);
}
template <class V>
void Fields(TBE_MOTION_MOVE& r, V& v) {
    v.Vec("v3Start", r.v3Start);
    v.Vec("v3End", r.v3End);
    v.Vec("v3Target", r.v3Target);
    v.Enum8("ePRole", r.ePRole);
    v.Motion16("ePMotion", r.ePMotion);
    v.Enum8("eAICommand", r.eAICommand);
}
// Same as TBE_MOTION_MOVE with the ball position put in before the role, so 52 bytes instead of
// 40; the two forms cannot be read as each other.
template <class V>
void Fields(TBE_MOTION_MOVE_SIM& r, V& v) {
    v.Vec("v3Start", r.v3Start);
    v.Vec("v3End", r.v3End);
    v.Vec("v3Target", r.v3Target);
    v.Vec("v3BallPos", r.v3BallPos);
    v.Enum8("ePRole", r.ePRole);
    v.Motion16("ePMotion", r.ePMotion);
    v.Enum8("eAICommand", r.eAICommand);
}
// The slot, motion, throw type, distance and speed type take 1 + 2 + 1 + 4 + 1 = 9 bytes, with no
// padding between them.
template <class V>
void Fields(TBE_THROW& r, V& v) {
    v.Slot8("RoleIndex", r.RoleIndex);
    v.Motion16("ePMotion", r.ePMotion);
    v.Enum8("eTType", r.eTType);
    v.Float("fDistance", r.fDistance);
    v.Enum8("eBSpeedType", r.eBSpeedType);
}
template <class V>
void Fields(TBE_BALL& r, V& v) {
    // The horizontal angle goes before the vertical one; the extra force is not part of it.
    v.Ball8("btType", r.btType);
    v.Float("fLRDegree", r.fLRDegree);
    v.Float("fLHDegree", r.fLHDegree);
    v.Float("fForce", r.fForce);
    v.Vec("v3StartPos", r.v3StartPos);
}
template <class V>
void Fields(TBE_TARGET& r, V& v) {
    v.Number8("iTarget", r.iTarget);
    v.Motion16("ePMotion", r.ePMotion);
    v.Flag("bCheck", r.bCheck);
    v.Vec("v3Target", r.v3Target);
}
template <class V>
void Fields(TBE_RECV& r, V& v) {
    v.Slot8("RoleIndex", r.RoleIndex);
    v.Float("fDistance", r.fDistance);
    v.Flag("bBasePlayer", r.bBasePlayer);
    v.Motion16("ePMotion", r.ePMotion);
    v.Float("fCatchY", r.fCatchY);
}
template <class V>
void Fields(TBE_RSTATE& r, V& v) {
    v.Vec("v3Start", r.v3Start);
    v.Enum8("eRState", r.eRState);
}
template <class V>
void Fields(TBE_REPOSITION& r, V& v) {
    v.Motion16("ePMotion", r.ePMotion);
    v.Vec("v3Pos", r.v3Pos);
}
template <class V>
void Fields(TBE_UMPIRE& r, V& v) {
    v.Enum8("eUType", r.eUType);
    v.Int32("ePMotion", r.ePMotion);  // the umpire's clip id
    v.Vec("v3Start", r.v3Start);
    v.Vec("v3End", r.v3End);
}
// The distances worked out by BuildMinMaxData are stored too, and a reader takes them as they come
// instead of deriving them again from the two points.
template <class V>
void Fields(TBE_BLEND_MOVE& r, V& v) {
    v.Vec("v3Start", r.v3Start);
    v.Vec("v3End", r.v3End);
    v.Float("fDist", r.fDist);
    v.Float("fStartMin", r.fStartMin);
    v.Float("fStartMax", r.fStartMax);
    v.Float("fEndMin", r.fEndMin);
    v.Float("fEndMax", r.fEndMax);
    v.Float("fParam", r.fParam);
    v.Enum8("ePRole", r.ePRole);
}
template <class V>
void Fields(TBE_ROUND_MOVE& r, V& v) {
    v.Vec("v3Start", r.v3Start);
    v.Vec("v3End", r.v3End);
    v.Float("fDelta1", r.fDelta1);
    v.Float("fDelta2", r.fDelta2);
    v.Flag("bLeft", r.bLeft);
}
template <class V>
void Fields(TBE_TBPARAM& r, V& v) {
    // Both numbers go through Int32, so Validate accepts whatever they hold.
    v.Int32("BallType", r.BallType);
    v.Int32("BallTypeID", r.BallTypeID);
    v.Enum8("ePitcherRelease", r.ePitcherRelease);
    v.Float("fSPMeter", r.fSPMeter);
    v.Float("fBQuality", r.fBQuality);
    v.Vec2("v2PitchPos", r.v2PitchPos);
}
template <class V>
void Fields(TBE_SETINFO& r, V& v) {
    v.Motion16("ePMotion", r.ePMotion);
    v.Vec("v3Pos", r.v3Pos);
    v.Vec("v3Forward", r.v3Forward);
}

// Calls f with a value of the record type of eDType; false for a type without a record.
template <class F>
bool WithRecord(TBE_DATA_TYPE eDType, F&& f) {
    // The value passed to f only carries its type: callers use decltype on it and fetch the real
    // record themselves. A new record type needs a case here and a Fields overload, or its
    // payloads are skipped by the operations below.
    switch (eDType) {
        case TBE_DATA_TYPE::eTDT_MOVE: f(TBE_MOVE{}); return true;
        case TBE_DATA_TYPE::eTDT_MOTION_MOVE: f(TBE_MOTION_MOVE{}); return true;
        case TBE_DATA_TYPE::eTDT_MOTION_MOVE_SIM: f(TBE_MOTION_MOVE_SIM{}); return true;
        case TBE_DATA_TYPE::eTDT_THROW: f(TBE_THROW{}); return true;
        case TBE_DATA_TYPE::eTDT_BALL: f(TBE_BALL{}); return true;
        case TBE_DATA_TYPE::eTDT_TARGET: f(TBE_TARGET{}); return true;
        case TBE_DATA_TYPE::eTDT_RECV: f(TBE_RECV{}); return true;
        case TBE_DATA_TYPE::eTDT_RSTATE: f(TBE_RSTATE{}); return true;
        case TBE_DATA_TYPE::eTDT_REPOSITION: f(TBE_REPOSITION{}); return true;
        case TBE_DATA_TYPE::eTDT_UMPIRE: f(TBE_UMPIRE{}); return true;
        case TBE_DATA_TYPE::eTDT_BLEND_MOVE: f(TBE_BLEND_MOVE{}); return true;
        case TBE_DATA_TYPE::eTDT_ROUND_MOVE: f(TBE_ROUND_MOVE{}); return true;
        case TBE_DATA_TYPE::eTDT_TBPARAM: f(TBE_TBPARAM{}); return true;
        case TBE_DATA_TYPE::eTDT_SETINFO: f(TBE_SETINFO{}); return true;
        // Valid types without fields give the same false as an undefined number, so EncodedSize
        // and Validate tell the two apart before they call this.
        case TBE_DATA_TYPE::eTDT_NONE:
        case TBE_DATA_TYPE::eTDT_NO_BODY: return false;
    }
    return false;
}

// ---- visitors

class Sizer {
public:
    // Adds the bytes Writer produces for the same field and never looks at the value. The two
    // classes must agree on each width, for instance three float32 make these 12.
    void Vec(const char*, Vector3&) { m_Size += 12; }
    void Vec2(const char*, Vector2&) { m_Size += 8; }
    void Float(const char*, float&) { m_Size += 4; }
    template <class E>
    void Enum8(const char*, E&) { m_Size += 1; }
    void Slot8(const char*, int32_t&) { m_Size += 1; }
    void Number8(const char*, int32_t&) { m_Size += 1; }
    void Ball8(const char*, uint8_t&) { m_Size += 1; }
    void Motion16(const char*, PLAYER_MOTION_TYPE&) { m_Size += 2; }
    void Int32(const char*, int32_t&) { m_Size += 4; }
    void Flag(const char*, bool&) { m_Size += 1; }
    int Size() const { return m_Size; }

private:
    int m_Size = 0;
};

// One-byte and two-byte fields keep the low bits of the value.
class Writer {
public:
    explicit Writer(BinaryWriter& bw) : m_Bw(bw) {}
    // Written as three separate floats in x, y, z order, so the layout of Vector3 in memory does
    // not matter.
    void Vec(const char* n, Vector3& v) {
        Float(n, v.x);
        Float(n, v.y);
        Float(n, v.z);
    }
    void Vec2(const char* n, Vector2& v) {
        Float(n, v.x);
        Float(n, v.y);
    }
    void Float(const char*, float& f) { m_Bw.WriteSingle(f); }
    template <class E>
    void Enum8(const char*, E& e) {
        // Keeps the low eight bits, so -1 is stored as byte 255.
        m_Bw.WriteByte(static_cast<uint8_t>(static_cast<int32_t>(e)));
    }
    // A slot is an int32_t, and Enum8 accepts it because its casts work for plain integers as well
    // as for enumerations.
    void Slot8(const char* n, int32_t& s) { Enum8(n, s); }
    void Number8(const char* n, int32_t& i) { Enum8(n, i); }
    void Ball8(const char*, uint8_t& b) { m_Bw.WriteByte(b); }
    void Motion16(const char*, PLAYER_MOTION_TYPE& m) {
        m_Bw.WriteInt16(static_cast<int16_t>(static_cast<int32_t>(m)));
    }
    void Int32(const char*, int32_t& i) { m_Bw.WriteInt32(i); }
    void Flag(const char*, bool& b) { m_Bw.WriteBoolean(b); }

private:
    BinaryWriter& m_Bw;
};

// The mirror of Writer: each operation must consume exactly the bytes its namesake there produces,
// or the fields after it shift.
class Reader {
public:
    explicit Reader(BinaryReader& br) : m_Br(br) {}
    void Vec(const char* n, Vector3& v) {
        Float(n, v.x);
        Float(n, v.y);
        Float(n, v.z);
    }
    void Vec2(const char* n, Vector2& v) {
        Float(n, v.x);
        Float(n, v.y);
    }
    void Float(const char*, float& f) { f = m_Br.ReadSingle(); }
    template <class E>
    void Enum8(const char*, E& e) {
        // The signed read turns byte 255 back into -1, which is how slot -1 and negative
        // enumeration values survive the round trip. Byte values from 128 up therefore come back
        // negative.
        e = static_cast<E>(static_cast<int32_t>(m_Br.ReadSByte()));
    }
    void Slot8(const char* n, int32_t& s) { Enum8(n, s); }
    // Not sent through Enum8, because this number is unsigned: byte 200 must come back as 200 and
    // not as -56.
    void Number8(const char*, int32_t& i) { i = m_Br.ReadByte(); }
    void Ball8(const char*, uint8_t& b) { b = m_Br.ReadByte(); }
    void Motion16(const char*, PLAYER_MOTION_TYPE& m) {
        // Widened from a signed 16-bit value, so a stored -1 stays -1 and does not become 65535.
        m = static_cast<PLAYER_MOTION_TYPE>(static_cast<int32_t>(m_Br.ReadInt16()));
    }
    void Int32(const char*, int32_t& i) { i = m_Br.ReadInt32(); }
    // Only byte 1 counts as true; a 2 reads as false.
    void Flag(const char*, bool& b) { b = m_Br.ReadByte() == 1; }

private:
    BinaryReader& m_Br;
};

// Keeps the first reason a record is not what a producer writes.
class Checker {
public:
    void Vec(const char* n, Vector3& v) {
        Float(n, v.x);
        Float(n, v.y);
        Float(n, v.z);
    }
    void Vec2(const char* n, Vector2& v) {
        Float(n, v.x);
        Float(n, v.y);
    }
    void Float(const char* n, float& f) {
        // Once a reason is set, later fields are still visited but change nothing. The components
        // of a vector share its name, so the reason does not say which axis failed.
        if (m_Why.empty() && !std::isfinite(f)) m_Why = std::string(n) + " is not a finite number";
    }
    template <class E>
    void Enum8(const char* n, E& e) {
        // UndefinedValue gives an empty text for a defined value, which leaves the way open for
        // the next field to report.
        if (m_Why.empty()) m_Why = UndefinedValue(n, e);
    }
    void Slot8(const char* n, int32_t& s) {
        if (m_Why.empty() && (s < kFirstSlot || s > kLastSlot))
            m_Why = std::string(n) + " " + std::to_string(s) + " is not a slot (-1 to 12)";
    }
    void Number8(const char*, int32_t&) {}
    void Ball8(const char* n, uint8_t& b) {
        // The field is a plain byte, so it is turned into its enumeration first; otherwise there
        // would be no names to check it against.
        auto kind = static_cast<TMSG_BALL_TTYPE>(b);
        Enum8(n, kind);
    }
    void Motion16(const char* n, PLAYER_MOTION_TYPE& m) { Enum8(n, m); }
    void Int32(const char*, int32_t&) {}
    void Flag(const char*, bool&) {}
    const std::string& Why() const { return m_Why; }

private:
    std::string m_Why;
};

// Each field as text, preceded by the separator.
class Texter {
public:
    // The separator is held as a view, so its characters must outlive this object. New text goes
    // after whatever the string already holds.
    Texter(std::string& text, std::string_view separator) : m_Text(text), m_Separator(separator) {}
    void Vec(const char* n, Vector3& v) {
        Float(n, v.x);
        Float(n, v.y);
        Float(n, v.z);
    }
    void Vec2(const char* n, Vector2& v) {
        Float(n, v.x);
        Float(n, v.y);
    }
    void Float(const char*, float& f) { Put(engine::ToString(f)); }
    template <class E>
    void Enum8(const char*, E& e) {
        Put(Enum<E>::ToString(e));
    }
    void Slot8(const char*, int32_t& s) { Put(std::to_string(s)); }
    void Number8(const char*, int32_t& i) { Put(std::to_string(i)); }
    // Printed as a number, unlike the fields that go through Enum8 and appear by name. to_string
    // widens the byte to int, so 3 gives the digit and not a control character.
    void Ball8(const char*, uint8_t& b) { Put(std::to_string(b)); }
    void Motion16(const char* n, PLAYER_MOTION_TYPE& m) { Enum8(n, m); }
    void Int32(const char*, int32_t& i) { Put(std::to_string(i)); }
    void Flag(const char*, bool& b) { Put(b ? "True" : "False"); }

private:
    void Put(std::string_view piece) {
        // The separator comes before the first field too: with a comma, a slot 3 and a true flag
        // append ",3,True".
        m_Text.append(m_Separator);
        m_Text.append(piece);
    }
    std::string& m_Text;
    std::string_view m_Separator;
};

}  // namespace

// Sets up a move at full speed over the first kFullSpeedRate share of the distance, slowing over
// the rest. The end of the first range and the start of the second are the same distance, so there
// is no gap between them. fParam is not set here.
void TBE_BLEND_MOVE::BuildMinMaxData(const Vector3& v3StartPos, const Vector3& v3EndPos, PROCESS_ROLE eRole) {
    v3Start = v3StartPos;
    v3End = v3EndPos;
    fDist = Vector3::Distance(v3StartPos, v3EndPos);
    fStartMin = 0.0f;
    fStartMax = kFullSpeedRate * fDist;
    fEndMin = kFullSpeedRate * fDist;
    fEndMax = fDist;
    ePRole = eRole;
}

// Gives the speed share, 1 to 0, after the fraction fDelta of the distance. With fStartMax and
// fEndMin at 6 and fDist at 10, an fDelta of 0.5 gives 1, 0.8 gives 1 - (8 - 6) / 4 = 0.5, and 1
// gives 0.
float TBE_BLEND_MOVE::FindBlendMoveValue(float fDelta) const {
    float d = fDist * fDelta;
    if (fStartMin <= d && d < fStartMax) return 1.0f;
    // Equal start and end points make all the bounds 0, so d is 0, the range test above fails, and
    // this span would be a zero divisor. The result is then 0.
    float span = fEndMax - fEndMin;
    if (!(span > 0.0f)) return d < fEndMin ? 1.0f : 0.0f;  // no slowing span: full speed, then stopped
    // The clamp covers distances outside the slowing span: before fEndMin the result stays 1, past
    // fEndMax it stays 0.
    return 1.0f - Mathf::Clamp((d - fEndMin) / span, 0.0f, 1.0f);
}

// Returns 0 for a type that carries no fields and -1 for a number that is no payload type, so
// callers must test for -1 before adding the size up.
int TBE_DATA::EncodedSize(TBE_DATA_TYPE eDType) {
    if (eDType == TBE_DATA_TYPE::eTDT_NONE || eDType == TBE_DATA_TYPE::eTDT_NO_BODY) return 0;
    Sizer sizer;
    bool known = WithRecord(eDType, [&](auto record) { Fields(record, sizer); });
    return known ? sizer.Size() : -1;
}

void TBE_DATA::Write(BinaryWriter& bw, TBE_DATA_TYPE eDType) const {
    Writer writer(bw);
    // Fields takes its record by non-const reference, so this const method works on a copy. For a
    // type without a record nothing is written.
    WithRecord(eDType, [&](auto tag) {
        auto record = Get<decltype(tag)>();
        Fields(record, writer);
    });
}

void TBE_DATA::Read(BinaryReader& br, TBE_DATA_TYPE eDType) {
    // The record is read whole into a copy and stored at the end, so a cut record changes nothing.
    Reader reader(br);
    WithRecord(eDType, [&](auto tag) {
        // Starts from the stored record instead of an empty one, so whatever Fields does not
        // visit, such as the extra force of TBE_BALL, keeps its value.
        auto record = Get<decltype(tag)>();
        Fields(record, reader);
        Set(record);
    });
}

std::string TBE_DATA::Validate(TBE_DATA_TYPE eDType) const {
    // Must come first: WithRecord does nothing for an undefined type, and the untouched checker
    // would then report no fault.
    if (!Enum<TBE_DATA_TYPE>::IsDefined(eDType)) return UndefinedValue("payload type", eDType);
    Checker checker;
    WithRecord(eDType, [&](auto tag) {
        auto record = Get<decltype(tag)>();
        Fields(record, checker);
    });
    // An empty result means the payload can be stored, which includes the types without fields.
    return checker.Why().empty() ? std::string() : Enum<TBE_DATA_TYPE>::ToString(eDType) + " payload: " + checker.Why();
}

void TBE_DATA::AppendText(std::string& text, TBE_DATA_TYPE eDType, std::string_view separator) const {
    Texter texter(text, separator);
    // A type without a record leaves the text as it was, with no separator added.
    WithRecord(eDType, [&](auto tag) {
        auto record = Get<decltype(tag)>();
        Fields(record, texter);
    });
}

}  // namespace ballpark
