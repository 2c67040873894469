#pragma once
// CatchMath: the static helpers around a catch: the catch-motion fits, the pitcher's pick-up test
// and the end motion of a throw. The operations belong to the fielder (TBAEPlayer, always the first
// argument) and keep no state. The judgements themselves are members of TBAEPlayer
// (TBAEPlayerCatch.cpp) and call these.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/AI_COMMAND.h"

namespace ballpark {

class BBBallFlight;
class TBAEPlayer;

class CatchMath final {
public:
    CatchMath() = delete;

    static constexpr float kPitcherZeroCatchDist = 14.0f;  // from home plate
    static constexpr float kPitcherPosCatchDist = 10.0f;   // from the pitcher

    // The catch-ready motion of a short fly that fits the time to spare, else ePMT_NONE.
    static PLAYER_MOTION_TYPE FindMidCatchMotion(const TBAEPlayer& player, AI_COMMAND eCommand, float fDelta);
    static bool CalcFlyCatchMotion(const TBAEPlayer& player, float fBallTime, float fReachTime,
                                   PLAYER_MOTION_TYPE& eMotion);
    static bool CalcMotionReachTime(const TBAEPlayer& player, float fBallTime, float fReachTime,
                                    PLAYER_MOTION_TYPE eMotion);
    // Whether the pitcher picks up the ball: a heading not negative, or the ball near home plate or
    // near him.
    static bool CalcPitcherCatchRoll(const BBBallFlight& ball, const Vector3& v3PlayerPos, const Vector3& v3BallPos);
    // The end motion of the throw the player last made.
    static PLAYER_MOTION_TYPE CalcFinMotion(const TBAEPlayer& player);
};

}  // namespace ballpark
