#pragma once
// PitchingMath: the pitcher's share of a pitch, worked out from his card and the rule tables: the
// release point, the pitch of his repertoire, the aim side and the aimed point on the zone plane, the
// scatter of his control and release, and the pitch's flight time, shown speed and quality.
//
// The operations belong to the pitching player (TBAEPlayer); they read only his card (through his
// match player data) and the registry's tables, so the entity forwards to them. Their draws come from
// the random stream of the player's match; those without a player take the stream to draw from. The release point is
// returned rather than stored: the entity keeps it as its two release points.
//
// Zone plane: an aimed point is (x, y, -1) in field coordinates, x across the plate (0 on its middle
// line), y above the ground.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "foundation/PLAYER_PITCH.h"
#include "match/physics/CALC_THROW_METHOD.h"
#include "match/players/PITCHER_THROWPOS_TYPE.h"
#include "tables/THROW_COURSE.h"

namespace ballpark {

class PlayerCard;
class SIBallData;
class SIPitcherRuleTBL;
class TBAEPlayer;
class TBDPlayer;

class PitchingMath final {
public:
    PitchingMath() = delete;

    // The mound point the release offset is added to.
    static Vector3 MoundPoint() { return {0.0f, 0.3f, 18.44f}; }

    // The release point of the pitcher's throw motion: the hand offset of that motion's clip (the
    // left or right one by the card's pitching hand) turned by a half turn about the vertical, plus
    // the mound point. Without a card or a throw-and-catch row the offset is zero.
    static Vector3 CalcPitcherThrowPos(const TBAEPlayer& player);
    // The offset alone turned and placed (what the entity stores as both release points).
    static Vector3 ReleasePointFromOffset(const Vector3& handOffset);

    // A random filled slot of the repertoire (each alike); -1 when none is filled.
    static int CalcPitchingBallType(const TBAEPlayer& player);
    static int CalcPitcherPitchType(const TBAEPlayer& player, PLAYER_PITCH pitch);
    static int Calc1stPitcherPitchType(const TBAEPlayer& player);
    static bool FindPitcherPitchType(const TBAEPlayer& player, int ballTypeID);

    // Methods above eCTM_BALL give the centre; the others one of the courses 0 to 7.
    static THROW_COURSE CalcPitcherThrowCourse(CALC_THROW_METHOD eThrowMethod,
                                               engine::RandomStream& rng = engine::Random::Stream());
    static PITCHER_THROWPOS_TYPE CalcPitcherThrowPosType(int StrikeCount, int BallCount,
                                                         CALC_THROW_METHOD eThrowMethod,
                                                         engine::RandomStream& rng = engine::Random::Stream());
    static PITCHER_THROWPOS_TYPE CalcTPTypeByCase(const SIPitcherRuleTBL& picherTBL, int eSPRule,
                                                  engine::RandomStream& rng = engine::Random::Stream());

    // The aimed point of a course for a control level, release grade and aim side.
    static Vector3 CalcPitchingPositionByConner2(THROW_COURSE pCourcse, int fControlLevel, PITCHER_RELEASE pRelease,
                                                 PITCHER_THROWPOS_TYPE PosType,
                                                 engine::RandomStream& rng = engine::Random::Stream());
    // The same bands with the strip width given directly.
    static Vector3 CalcPitchingPositionByConner(THROW_COURSE pCourcse, float fControlWidth,
                                                PITCHER_THROWPOS_TYPE PosType,
                                                engine::RandomStream& rng = engine::Random::Stream());
    // A uniform point of the course's cell with a jitter by the card's control rate.
    static Vector3 CalcPitchingPosition(const TBAEPlayer& player, THROW_COURSE pCourse);

    // The aimed point moved by a random radius below control width x release width.
    static Vector2 AdjustPitchPosition(const TBAEPlayer& player, PITCHER_RELEASE pitchRelease,
                                       const Vector2& v2TargetPoint);
    static float CalcPitcherControlWidth(const TBAEPlayer& player);
    static float CalcPitcherReleaseWidth(PITCHER_RELEASE pRelease);

    // Release gauge sizes (perfect, good, normal) and gauge speed.
    static Vector3 CalcPitcherReleaseRate(const TBAEPlayer& player);
    static float CalcPitcherReleaseSpeed(const TBAEPlayer& player, int runnerCount);

    // The flight time in seconds over the 18.3 m to the plate; fThrowPower and fKMSpeed (km/h, or mph
    // when the unit option says so) are written. ballData may be null only without a card.
    static float CalcBallSpeed(const TBAEPlayer& player, const SIBallData* ballData, PITCHER_RELEASE pitcherRelease,
                               bool bPractice, float& fThrowPower, float& fKMSpeed);
    static float CalcBallSpeedApplyReleaseTime(PITCHER_RELEASE pitcherRelease);
    static float CalcBallSpeedApplyStrengthValue(const TBAEPlayer& player);

    static float CalcBallQuality(const TBAEPlayer& player, PITCHER_RELEASE pitcherRelease, int ballTypeID);
    static float CalcPitcherPitchValue(const TBAEPlayer& player, int ballTypeID);
    static float CalcBallQualityApplyReleaseTime(PITCHER_RELEASE pitcherRelease);
    static float CalcBallQualityApplyStrengthValue(const TBAEPlayer& player);

private:
    static const PlayerCard& Card(const TBAEPlayer& player);
    static const TBDPlayer& Data(const TBAEPlayer& player);
    static int ControlGrade(const TBAEPlayer& player);
    static Vector3 CornerPoint(THROW_COURSE course, float dx, float dy, PITCHER_THROWPOS_TYPE PosType,
                               engine::RandomStream& rng);
};

}  // namespace ballpark
