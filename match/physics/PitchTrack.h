#pragma once
// PitchTrack (TINFO::PITCH_TRACK()): the strike-zone overlay, a component of the pitch-track template
// the scene host instantiates after patching: the zone frame, the pitch marker, the timing ring, the
// batter's contact marker and its size, the bat images and the marks of the pitches thrown, addressed
// by E_SZONE_OBJECT. The overlay's elements and marks are the overlay's own work, not built yet: this
// component has no element to show, move, scale or colour, so every operation changes nothing. The
// operations are virtual so that a test can stand a recording overlay in its place.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

#define ENUM_TYPE E_SZONE_OBJECT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/E_SZONE_OBJECT.def"
#include "engine/enum/EnumDefine.inc"

class PitchTrack : public Cloneable<PitchTrack> {
public:
    virtual void Initialize() {}
    // Shows or hides one element.
    virtual void SetActive(E_SZONE_OBJECT /*eObject*/, bool /*bShow*/) {}
    // Moves BContact or PitcherBallPos to a world position.
    virtual void SetObjectPosition(E_SZONE_OBJECT /*eObject*/, const Vector3& /*v3Pos*/) {}
    // World position of BContact or PitcherBallPos; zero for the others.
    virtual Vector3 GetObjectPosition(E_SZONE_OBJECT /*eObject*/) const { return Vector3::zero(); }
    // Sets the local scale of BContact_Size to (s, s, 1).
    virtual void SetObjectScale(E_SZONE_OBJECT /*eObject*/, float /*fScale*/) {}
    // Colours the zone backdrop and the contact marker by a PITCHER_RELEASE value; white for -1.
    virtual void ApplyContactColorByRelease(int32_t /*release*/) {}
    // Draws the stored pitch marks of a team; the batter's view or the pitcher's.
    virtual void BuildTrackData(TEAM_TYPE /*eTeamType*/, bool /*bBatterView*/) {}
    // Returns every drawn mark.
    virtual void ClearTrackDrawList() {}
    // Turns the aim control to face the batter (true) or the pitcher (false).
    virtual void SetAimDirection(bool /*bBatter*/) {}
};

}  // namespace ballpark
