#pragma once
// TMatchPlayQRB9PracticePlay: batting practice (match-player type 8, first state
// eTPS_QRB9_PRACTICE_BATTING_INITIALIZE). The user's batter faces sets of ten pitches from the
// computer's pitcher, with the pitch kind, the pace and the batter's power and contact taken from the
// pitching machine's options (STBALL_OPTION) as each pitch starts. A hit is shown once from contact
// for a first look, put back to the moment of the hit and followed until the ball has landed; no
// fielder plays it and the batter does not run. Every pitch's result and the batted ball's distance
// go onto the practice score board; after ten pitches the set is complete and the continue button
// starts a new one on an empty board.
//
// It is an action-play mode of the AI match's family and uses its handlers for the pitch's flight,
// the catch, the swing, the launch of the batted ball and the hit snapshot; it has its own states
// (64 to 85), its own pitch, contact decision, rewind and hit commentary, and no replayer, computer
// batter, turn result or match situation.
//
// Pitching practice (type 9, first state eTPS_QRB9_PRACTICE_PITCHING_INITIALIZE) has no flow: its
// set-up fails with a clear error, so no match waits in that state.
#include <cstdint>

#include "foundation/Engine.h"
#include "match/modes/STBALL_OPTION.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"

namespace ballpark {

class PracticeScoreOutlet;

class TMatchPlayQRB9PracticePlay : public TMatchPlayQRB9AIPlay {
public:
    static constexpr uint8_t kThrowMaxCount = 10;
    // The stadium practice is always played in (home-team uid).
    static constexpr uint32_t kPracticeGroundTeamUID = 10003;
    // The horizontal launch angle beyond which a hit is recorded as a foul (the angle itself is fair).
    static constexpr float kFairAngle = 45.0f;
    // A batted ball beyond this distance shakes the camera strongly.
    static constexpr float kStrongShakeDistance = 90.0f;

    TMatchPlayQRB9PracticePlay();
    ~TMatchPlayQRB9PracticePlay() override;

    // ---- TMatchPlayer
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void Destroy() override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) override {}
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;

    // ---- IParameterHandler
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;

    // ---- what the mode holds, read by its driver
    uint8_t THROW_COUNT() const { return m_throwCount; }
    uint8_t THROW_MAX_COUNT() const { return m_throwMaxCount; }
    float FLY_DISTANCE() const { return m_fFlyDistance; }
    float HIT_PLAY_WAIT_TIME() const { return m_fHitPlayWaitTime; }

    // ---- the mode's decisions, as tables of cases
    // What the board records for a pitch's result, its horizontal launch angle and its distance:
    // false for no result (the first entry of a set); a hit outside ±45° is a foul; a missed swing
    // or a strike is recorded at 0 m.
    static bool RecordedResult(SI_RESULT eResult, float fLRDegree, float fDistance, SI_RESULT& eRecorded,
                               float& fRecorded);
    // The hit commentary's direction class of a horizontal launch angle (five bands).
    static int32_t PracticeDirectionClass(float fLRDegree);

    // The practice opponent's pitcher throws the whole set.
    bool ManagesPitchers() const override { return false; }

protected:
    bool PitchFlightChecks() const override { return false; }
    // The hit commentary's facts of the batted ball: force, direction in five bands, height.
    void UpdateCommentary() override;

private:
    void OnEnterPrepare();
    void OnEnterSetting();
    void OnEnterStart();
    void OnEnterBatterApp();
    void OnEnterReady();
    void OnEnterPitch();
    void ApplyPracticeOption(const STBALL_OPTION& option);
    void OnEnterCatch();
    void OnEnterHitFirstLook();
    void OnEnterRewind();
    void OnEnterCompleted();
    // The contact decision of a swing in flight, and the hit it makes.
    void PracticeBatterHit();
    bool PracticeTeamHit(const Vector2& v2Ball, const Vector2& v2Contact);
    void PracticeBatterAction(TBAEPlayer* tBatter, float fDistance);
    float FirstImpactDistance() const;

    PracticeScoreOutlet* m_scoreBoard = nullptr;
    uint8_t m_throwCount = 0;
    uint8_t m_throwMaxCount = kThrowMaxCount;
    float m_fFlyDistance = 0.0f;
    float m_fHitPlayWaitTime = 2.0f;
};

}  // namespace ballpark
