#pragma once
// GObjectManager (R27_GLOBAL::PS_OBJMANAGER(), made by TPM::Initilaize after patching): the six
// auxiliary objects of the play scene, registered by name from the children of "GObjGroup" (GOB), and
// the aim displays of a pitch at each stage of a plate appearance, worked on the pitch-track overlay
// (TINFO::PITCH_TRACK()): the strike zone, the pitcher's aim marker, the batter's contact marker and
// its size, the bat markers, the aim control and the aim picker (the point the pitch aim and the
// catcher's glove follow, always at depth z = -1.4). The match modes call the stage operations from
// their state entries; every one skips what is missing (no overlay, an empty slot).
#include <array>
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/physics/GOB.h"

namespace ballpark {

class AimPlayState;
class BBPithcerThrowBall;
class PitchTrack;
class PlayerCard;

class GObjectManager {
public:
    static constexpr float kPickerDepth = -1.4f;

    GObjectManager() = default;
    virtual ~GObjectManager() = default;

    // Registers the six objects: the children of the scene object "GObjGroup" named after their GOB
    // values (a missing one leaves its slot empty); then hides the landing mark. True.
    bool Initilaize();
    // Shows or hides a registered object, touching it only when its state differs; an index beyond
    // the list logs "GObjectManager SetActive  " and the value's name.
    void SetActive(GOB eObject, bool bShow);
    // The registered scene object, or none when its slot is empty or the value is outside the list.
    GameObject* GetObject(GOB eObject) const;
    // World position of a registered object; zero / nothing for an empty slot.
    Vector3 GetObjectPosition(GOB eObject) const;
    void SetObjectPosition(GOB eObject, const Vector3& v3Pos);

    // Stage operations.
    // StrikeZone, PitcherBallPos, the aim picker, BContact and Bat together.
    void ActivePlayObject(bool bShow);
    // StrikeZone, PitcherBallPos and the aim picker; PitcherBallPos to (0, 0.75, 0).
    void ActivePitcherObject(bool bShow);
    // A batter comes up: the play objects hidden.
    void OnEnterBatterApp();
    // Before each pitch: picker to (0, 0.7, -1.4), contact colour reset, zone shown, aim marker
    // hidden; the user batting sees the fielding team's pitch track (when the pitch-track help is on
    // at the match level), the contact marker and the bat on the batter's side; the user fielding
    // has the track cleared and contact marker and bat hidden; aim marker to (0, 0.75, 0).
    void OnEnterTurnPrepare(const AimPlayState& tPlayInfo);
    // Sizes the batter's contact marker: the card's contact rate between the rule table's minimum and
    // maximum contact size (not clamped), times the pitch release's scale and the swing mode's scale;
    // outside the predict swing, bReAlign recentres the marker. The first argument does not change
    // the result.
    void ApplyBattercontact(bool bMyTeamAttack, const PlayerCard& batter, BATTER_SWING_MODE eSwingMode, bool bReAlign);
    // Moves the contact marker to (x, y, 0).
    void SetBatterPredictPosition(float x, float y);
    // The pitch is thrown; the aim guard is the one of the play state's match level.
    void OnEnterThrow(const AimPlayState& play, bool bMyTeamAttack);
    // Each step of a flying pitch: the picker leaves the aim point once the ball's progress passes
    // the pitch's release threshold and reaches the final point as the ball arrives.
    void OnUpdateThrow(const BBPithcerThrowBall& ball);
    // End of a four-ball throw: zone and aim marker hidden.
    void OnEnter4BallThrowEnd();
    // End of a pitch: the user batting loses the aim control; the aim marker to the final point, shown.
    void OnEnterThrowEnd(bool bMyTeamAttack);

    // The contact marker's size for a contact rate, release scale and swing mode, from the rule table.
    static float ContactSize(float contactRate, float releaseScale, BATTER_SWING_MODE eSwingMode);

private:
    static constexpr int kCount = static_cast<int>(GOB::eGOMax);
    static PitchTrack* Track();
    void MovePicker(float x, float y);

    std::array<Ref<Transform>, kCount> m_ObjList{};
};

}  // namespace ballpark
