#pragma once
// PitchTrack (TINFO::PITCH_TRACK()): the strike-zone overlay, a component of the pitch-track template
// the scene host instantiates after patching: the zone frame, the pitch marker, the timing ring, the
// batter's contact marker and its size, the bat images and the marks of the pitches thrown, addressed
// by E_SZONE_OBJECT. The overlay's drawn elements and marks are the overlay's own work, not built yet:
// it shows, scales, tilts and colours nothing. What the play reads of it is kept: where the pitch marker and
// the contact marker stand (the aim, the pitch's end and the batter's contact point). The operations
// are virtual so that a test can stand a recording overlay in its place.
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
    // Moves BContact or PitcherBallPos to a world position; the other elements are not moved.
    virtual void SetObjectPosition(E_SZONE_OBJECT eObject, const Vector3& v3Pos) {
        if (eObject == E_SZONE_OBJECT::PitcherBallPos) m_v3PitcherBallPos = v3Pos;
        if (eObject == E_SZONE_OBJECT::BContact) m_v3ContactPos = v3Pos;
    }
    // World position of BContact or PitcherBallPos (zero until moved); zero for the others.
    virtual Vector3 GetObjectPosition(E_SZONE_OBJECT eObject) const {
        if (eObject == E_SZONE_OBJECT::PitcherBallPos) return m_v3PitcherBallPos;
        if (eObject == E_SZONE_OBJECT::BContact) return m_v3ContactPos;
        return Vector3::zero();
    }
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
    // Tilts the bat image to a contact point, for a left-handed batter or a right-handed one.
    virtual void ApplyBatRotate(const Vector3& /*v3Point*/, bool /*bLeft*/) {}
    // Starts or stops the position tweens of the right bat image and the contact control point.
    virtual void TweenPositionActive(bool /*bOn*/) {}
    // Puts the right bat image and the contact control point back at their local origins.
    virtual void SetBatOriginPosition() {}

private:
    Vector3 m_v3PitcherBallPos = Vector3::zero();
    Vector3 m_v3ContactPos = Vector3::zero();
};

}  // namespace ballpark
