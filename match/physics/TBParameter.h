#pragma once
// TBParameter: the current pitch and swing of the match: the client's R27_GLOBAL::TB_PARAM(), which a
// match hands its play state (its objects reach it as MatchContext::PARAMS(context)). The pitch
// builders choose the pitch type, draw the course, place the target, compute the flight time, speed
// and quality and build the pitch path with the points and times the rest of the match reads
// (SPEED, ZTIME, FIN_POS, LAST_POS).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/AIBuildParam.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/physics/BATTER_SWING_TYPE.h"
#include "match/physics/BBSpline.h"
#include "match/physics/CALC_THROW_METHOD.h"
#include "match/physics/DB_BALL_SPEED.h"
#include "match/physics/DB_BALL_TYPE.h"
#include "match/physics/DB_TPOS_TYPE.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/physics/TBE_TBPARAM.h"

namespace ballpark {

class BBHitBall;
class BBPithcerThrowBall;
class SIBallData;
class TBAEPlayInfo;
class TBAEPlayer;

class PitchValue {
public:
    int index = 0;
    int RandValue = 0;
};

// The settings of a home-run-derby pitch: where it is aimed, which pitch, which speed band.
struct DERBY_PARAM {
    DB_TPOS_TYPE eDThrowPosType = DB_TPOS_TYPE::eDTT_CENTER;
    DB_BALL_TYPE eDBallType = DB_BALL_TYPE::eDBT_4SIM;
    DB_BALL_SPEED eDBallSpeed = DB_BALL_SPEED::eDBS_NORMAL;
};

class TBParameter {
public:
    TBParameter();
    virtual ~TBParameter() = default;
    TBParameter(const TBParameter&) = delete;
    TBParameter& operator=(const TBParameter&) = delete;

    void Destroy();
    void ClearData();
    PitchValue* GetPitchValue();
    void ClearPitchAVGIndex() { m_PitchAVGIndex = 0; }

    // ---------------------------------------------------------------- pitch builders
    // These work on the match players and the play state, which live above the pitch record: they are
    // defined in match/team/TBParameterPlay.cpp, and only match/team and the layers above call them.
    void CalcThrow(TBAEPlayInfo& playInfo, const Vector2& v2AimPos, PLAYER_MOTION_TYPE ePMotion, bool bCornerRandom,
                   CALC_THROW_METHOD eThrowMethod);
    void CalcThrowForTutorial(TBAEPlayInfo& playInfo, const Vector2& v2AimPos, PLAYER_MOTION_TYPE ePMotion,
                              bool bCornerRandom, CALC_THROW_METHOD eThrowMethod);
    void CalcThrowRTPlayBuild(TBAEPlayInfo& playInfo, PLAYER_MOTION_TYPE ePMotion, CALC_THROW_METHOD eThrowMethod);
    void CalcThrowRTPlayRecv(TBAEPlayInfo& playInfo, PLAYER_MOTION_TYPE ePMotion);
    void CalcPracticeThrow(TBAEPlayInfo& playInfo, PLAYER_MOTION_TYPE ePMotion);
    TBE_TBPARAM CalcThrow4TBE(TBAEPlayInfo& playInfo, const Vector2& v2AimPos, PLAYER_MOTION_TYPE ePMotion,
                              bool bCornerRandom, CALC_THROW_METHOD eThrowMethod);
    TBE_TBPARAM BuildTBParam() const;
    // Rebuilds the pitch from a record; the pitcher is the play state's (none, or no play state:
    // release offset from the mound alone). A type id without a ball-data row throws
    // std::runtime_error.
    void CalcThrowFromMsg(const TBE_TBPARAM& param, const TBAEPlayInfo* playInfo);
    void CalcThrowFromMsg(const TBE_TBPARAM& param, const TBAEPlayer* pitcher);

    // Rebuilds only the path of the stored pitch for a playback pitcher: his release point for the
    // pitch motion, the stored ball data, quality and target. Needs a stored pitch (std::logic_error).
    void RebuildThrow(const TBAEPlayer& player, PLAYER_MOTION_TYPE ePMotion);
    // The home-run-derby pitch: the derby pitch at the aimed point, released perfectly, its speed and
    // quality from the derby bands.
    void CalcThrowForDerby(TBAEPlayInfo& playInfo, TBAEPlayer& pitcher, const Vector2& v2AimPos,
                           PLAYER_MOTION_TYPE ePMotion, const DERBY_PARAM& derbyParam);
    // The ball-data row of a derby pitch for the pitcher's hand; none when the table lacks it.
    static const SIBallData* CalcDerbyBallType(const TBAEPlayer& pitcher, DB_BALL_TYPE eBallType);
    // The flight time of a derby pitch drawn in its speed band; also the throw power and km/h. The
    // flight is longer while the play state's user side bats.
    static float CalcDerbyBallSpeed(const SIBallData& ballData, DB_BALL_SPEED eSpeed, float& fThrowPower, float& fKM,
                                    const TBAEPlayInfo* playInfo = nullptr);
    static float CalcDerbyBallQuality(DB_BALL_SPEED eSpeed);

    void RTPlayAICalcThrowBallType(TBAEPlayInfo& playInfo, int& slot, int& ballTypeID);
    // The computer pitcher's pitch for a league level: slot, type id, release and aimed point.
    void BuildAIThrowParam(uint8_t leagueLevel, TBAEPlayInfo& playInfo);
    // Without a chosen pitch: the pitch of the pitcher's style at that order and its id.
    void BuildDefaultBallType(const TBAEPlayer& pitcher, int orderIndex);
    Vector2 RTPlayAICalcThrowPos(TBAEPlayInfo& playInfo, int slot, PITCHER_RELEASE release);
    // The point to aim the chosen pitch (BALL_TYPE_ID) at so that it arrives at the target: the
    // target moved against the break its path from the pitcher's release point of that motion puts
    // on it at that release, as a computer pitcher's corner pitch allows for it. The target itself
    // when the type has no ball data.
    Vector2 CalcAimForBreak(TBAEPlayer& pitcher, PITCHER_RELEASE release, PLAYER_MOTION_TYPE ePMotion,
                            const Vector2& target) const;
    PITCHER_RELEASE CalcPitcherRelease(TBAEPlayInfo& playInfo);
    PITCHER_RELEASE UpdatePitherRelease(TBAEPlayInfo& playInfo);
    float CalcPitchRateValue() const;
    float CalcPitchRateFromRelease(float r) const;
    float CalcPitcherFirstRateTime() const { return CalcPitchRateValue() * m_fSecPrtMeter; }
    static Vector3 CalcAdvancePosition(const Vector3& position, const Vector3& target, const Vector3& offset);
    // The course draw of the course table for a slot and the pitcher card's course id.
    static int DrawThrowCourse(const TBAEPlayer& pitcher, int slot);

    // ---------------------------------------------------------------- swing builders
    // The builders that read the batter (BuildHitParameter and its derby twin, BuildLHValue,
    // BuildLRValue, BuildHitForce, BuildBuntForce) are defined in match/players/TBParameterBatter.cpp,
    // and only match/players and the layers above call them.
    // Turns a swing into the launch of a batted ball: false (nothing changed) when the ball point B
    // lies outside the contact ellipse about the contact point K; otherwise writes HIT_LHVALUE,
    // HIT_LRVALUE, HIT_POWER (kept for the automatic swings) and HIT_POS. The pitcher speed stat is
    // not used.
    bool BuildHitParameter(const TBAEPlayer& batter, int pitcherSpeedStat, BATTER_SWING_MODE eSwingMode,
                           BATTER_SWING_TYPE eSwingType, const Vector2& v2BallPos, const Vector2& v2ContactPos);
    // The home-run-derby twin: the mode factor alone, the plain distance and the ball's own depth.
    bool BuildHitParameterByHRDerby(const TBAEPlayer& batter, int pitcherSpeedStat, BATTER_SWING_MODE eSwingMode,
                                    BATTER_SWING_TYPE eSwingType, const Vector2& v2BallPos,
                                    const Vector2& v2ContactPos);
    // The batter-rule contact scale of a release grade; 1 for ePR_NONE and any other value.
    static float CalcContactScaleByPitcherRelease(PITCHER_RELEASE ePRelease);
    // The contact scale of a swing mode: the bunt rows for the three bunt modes, 1 otherwise.
    static float CalcContactScaleBySwingMode(BATTER_SWING_MODE eSwingMode);
    // Vertical launch angle for dy = B.y - K.y (dy <= 0 counts as below).
    float BuildLHValue(const TBAEPlayer& batter, float fDY, BATTER_SWING_TYPE eSwingType, float fScale) const;
    // Horizontal launch angle for dx = B.x - K.x, plus the push/pull angle of the pitched ball's depth.
    float BuildLRValue(const TBAEPlayer& batter, bool bLeft, float fDX, float fScale) const;
    // Full-swing launch force at ellipse distance d for batter power P.
    float BuildHitForce(const TBAEPlayer& batter, float fDist, float fBatterPower, float fScale) const;
    float BuildBuntForce(const TBAEPlayer& batter, float fDist, float fScale) const;
    // The pitch speed in km/h whatever the speed display shows.
    float BallSpeedKMH() const;
    // Whether the pitched ball has passed the start of the hit zone.
    static bool CheckHitRange(const BBPithcerThrowBall* pThrowBall);
    static bool CheckHitRangeAt(float z);
    // Loads the hit values into a batted-ball model and builds it from a game force.
    void BuildPhysicParameter(BBHitBall& hitBall) const;
    // Gives the attack command the forced hit of the current hit values.
    void BuildSimulationCase();
    void ApplyCheetHitData() {}

    // ---------------------------------------------------------------- properties
    PITCHER_RELEASE PITCH_RELEASE() const { return m_PitcherRelease; }
    void PITCH_RELEASE(PITCHER_RELEASE value) { m_PitcherRelease = value; }
    float ORIGIN_SPEED() const { return m_fOrigSecPrtMeter; }
    float SPEED() const { return m_fSecPrtMeter; }
    BBSpline* SPLINE() const { return m_Spline.get(); }
    const SIBallData* BALL_DATA() const { return m_BallData; }
    float QUALITY() const { return m_fBallQuality; }
    const Vector2& ADJ_PITCH_POS() const { return m_v2AdjustPos; }
    void ADJ_PITCH_POS(const Vector2& value) { m_v2AdjustPos = value; }
    const Vector3& THROW_POS() const { return m_v3ThrowPos; }
    void THROW_POS(const Vector3& value) { m_v3ThrowPos = value; }
    const Vector2& PITCH_POS() const { return m_v2PitchPos; }
    void PITCH_POS(const Vector2& value) { m_v2PitchPos = value; }
    const Vector2& PHAND_POS() const { return m_v2PitcherHandPos; }
    void PHAND_POS(const Vector2& value) { m_v2PitcherHandPos = value; }
    const Vector3& FIN_POS() const { return m_v3FinPos; }
    const Vector3& LAST_POS() const { return m_v3LastPos; }
    void LAST_POS(const Vector3& value) { m_v3LastPos = value; }
    float ZTIME() const { return m_fZTime; }
    float FIN_TIME() const { return m_fFinTime; }
    int THROW_TIME() const { return m_ThrowStartTime; }
    void THROW_TIME(int value) { m_ThrowStartTime = value; }
    int BALL_TYPE() const { return m_BallType; }
    void BALL_TYPE(int value) { m_BallType = value; }
    int BALL_TYPE_ID() const { return m_BallTypeID; }
    void BALL_TYPE_ID(int value) { m_BallTypeID = value; }
    float BALLSPEED_KM() const { return m_fBAllKM; }
    void BALLSPEED_KM(float value) { m_fBAllKM = value; }
    std::vector<PitchValue*>& PITCHVALUE_LIST() { return m_PitchValueList; }
    float HIT_LHVALUE() const { return m_fLHValue; }
    void HIT_LHVALUE(float value) { m_fLHValue = value; }
    float HIT_LRVALUE() const { return m_fLRValue; }
    void HIT_LRVALUE(float value) { m_fLRValue = value; }
    float HIT_POWER() const { return m_fBatterPower; }
    void HIT_POWER(float value) { m_fBatterPower = value; }
    const Vector3& HIT_POS() const { return m_v3HitPos; }
    void HIT_POS(const Vector3& value) { m_v3HitPos = value; }
    const Vector2& HIT_DIRECTION_DATA() const { return m_v2HitData; }
    void HIT_DIRECTION_DATA(const Vector2& value) { m_v2HitData = value; }
    const Vector3& HIT_EFORCE() const { return m_v3EForce; }
    void HIT_EFORCE(const Vector3& value) { m_v3EForce = value; }
    float HIT_TIMING() const { return m_BatterHitTimming; }
    void HIT_TIMING(float value) { m_BatterHitTimming = value; }
    AIBuildParam* AI_BUILD_PARAM();
    AttackCommandParam& ATK_COMMAND_PARAM() { return m_AttackParam; }
    DefenceCommandParam& DFS_COMMAND_PARAM() { return m_DefenceParam; }

    // The path's rotation: the look from the aim point toward (target x, target y, 0), world up.
    static Quaternion AimRotation(const Vector3& aimPoint, const Vector2& target);

private:
    // The pitch builders' helpers, defined with them in match/team/TBParameterPlay.cpp: the play
    // state's current pitcher (with a card, else std::runtime_error) and batter (or none).
    static TBAEPlayer& Pitcher(TBAEPlayInfo& playInfo);
    static TBAEPlayer* Batter(TBAEPlayInfo& playInfo);
    // Release point R of a pitch motion: the first release point for the first throw motion, else
    // the second (computed once per pitcher).
    static Vector3 ReleasePoint(TBAEPlayer& pitcher, PLAYER_MOTION_TYPE ePMotion);
    // Pitch type of the first step: the ball-mix draw, the first pitch when the slot is empty.
    void ChoosePitchType(TBAEPlayer& pitcher, bool warn);
    // The ball-data row of a type id, or null.
    static const SIBallData* FindBallData(int ballTypeID);
    // Stores a pitch record and builds its path from the release offset of the pitcher's hand about
    // his position. A type id without a ball-data row throws std::runtime_error.
    void BuildFromRecord(const TBE_TBPARAM& param, const Vector3& pitcherPosition, PITCHER_HAND hand);
    // Steps 9, 10 and 12 (and 11 with the corner miss): the path from release R with the aim at aimY.
    void BuildPath(const Vector3& release, float aimY, bool bCornerMiss);
    // Steps 9 and 10: the path of a ball from release R at that quality, turned from the aim point
    // at aimY toward the target.
    static std::unique_ptr<BBSpline> AimedPath(const Vector3& release, const SIBallData& ballData, float quality,
                                               float aimY, const Vector2& target);

    PITCHER_RELEASE m_PitcherRelease = PITCHER_RELEASE::ePR_NICE;
    float m_fOrigSecPrtMeter = 0.0f;
    float m_fSecPrtMeter = 0.0f;
    std::unique_ptr<BBSpline> m_Spline;
    const SIBallData* m_BallData = nullptr;
    float m_fBallQuality = 0.0f;
    Vector2 m_v2AdjustPos = Vector2::zero();
    Vector3 m_v3ThrowPos = Vector3::zero();
    Vector2 m_v2PitchPos = Vector2::zero();
    Vector2 m_v2PitcherHandPos = Vector2::zero();
    Vector3 m_v3FinPos = Vector3::zero();
    Vector3 m_v3LastPos = Vector3::zero();
    float m_fZTime = 0.0f;
    float m_fFinTime = 0.0f;
    int m_ThrowStartTime = 0;
    int m_BallType = 0;
    int m_BallTypeID = -1;
    float m_fBAllKM = 0.0f;
    std::vector<PitchValue*> m_PitchValueList;
    std::array<PitchValue, 8> m_PitchvalueArray{};
    int m_PitchAVGIndex = 0;
    float m_fLHValue = 0.0f;
    float m_fLRValue = 0.0f;
    float m_fBatterPower = 0.0f;
    Vector3 m_v3HitPos = Vector3::zero();
    Vector2 m_v2HitData = Vector2::zero();
    Vector3 m_v3EForce = Vector3::zero();
    float m_BatterHitTimming = 0.0f;
    std::unique_ptr<AIBuildParam> m_AIBuildParam;
    AttackCommandParam m_AttackParam;
    DefenceCommandParam m_DefenceParam;
};

}  // namespace ballpark
