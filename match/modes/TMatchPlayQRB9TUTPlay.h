#pragma once
// TMatchPlayQRB9TUTPlay: the mode of the two scripted tutorial matches, the batting tutorial
// (match-player type 6, first state eTPS_QRB9_TUT_BATTER_PREPARE) and the pitching tutorial (type 7,
// first state eTPS_QRB9_TUT_PITCHER_PREPARE). Each is one situation in the bottom of the ninth played
// in action mode with the action-play handler family of the AI match, from which it derives; it
// changes only what the tutorial changes: its set-up (stadium 10000, no replayer, no score board),
// the script states 180 to 214, the check turn's routing by the tutorial sub-step (m_eTUTParam,
// E_TUT_PARAM), the scripted batted balls, the turn result by the batting script's step, its buttons
// and toggles, the calls of a strike (no count commentary) and of a runner safe (his base's umpire
// signals it), the batter's appearance without the score board, the hit commentary in five bands,
// the social link of the "FBLogin" panel and the tutorial-end request of the pitching tutorial's
// game-end confirm.
//
// A state with no tutorial rule moves on as it does in the AI match, so a play that reaches one (a
// home run, a change of inning) does not stop the script.
#include <cstdint>

#include "foundation/Engine.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/players/BASE_ROLE.h"
#include "match/modes/TutorialManager.h"

namespace ballpark {

class TMatchPlayQRB9TUTPlay : public TMatchPlayQRB9AIPlay {
public:
    // Both tutorials are played in the stadium of this home-team id.
    static constexpr uint32_t kTutorialStadiumHomeTeamID = 10000;
    // The scripted batted balls: horizontal angle, vertical angle (degrees) and power.
    static constexpr float kPredictLR = 2.0f, kPredictLH = 5.0f, kPredictPower = 340.0f;
    static constexpr float kOtherLR = -37.0f, kOtherLH = 15.0f, kOtherPower = 380.0f;

    TMatchPlayQRB9TUTPlay() = default;

    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;

    // The count widget's full count: the pitch starts once the state's table time has passed.
    void FullCount();
    // Sends the tutorial-end request through the match's server outlet; false when it was not sent.
    bool _REQ_TUTORIAL_PLAY_END();
    // The "FBLogin" panel's button: the screen begins its wait for the social link and the social
    // sign-in starts; a sign-in that cannot start ends the wait at once.
    void StartSocialLink();

    E_TUT_PARAM TUT_PARAM() const { return m_eTUTParam; }
    void TUT_PARAM(E_TUT_PARAM value) { m_eTUTParam = value; }
    int32_t BATTER_STEP() const { return m_nBatterStep; }
    bool IsPitchingTutorial() const;
    // Whether the last tutorial-end request was sent, and whether one was made.
    bool END_REQUESTED() const { return m_bEndRequested; }
    bool END_SENT() const { return m_bEndSent; }

    // ---- the tutorial's decisions, as tables of cases
    // A lesson moves to its completed value; every other value stays.
    static E_TUT_PARAM UpdateTUTParam(E_TUT_PARAM eParam);
    // Where the check turn leads after its table time (eTPS_NONE: it stays), and whether the count is
    // reset first.
    static TMATCHPLAYER_STATE CheckTurnNext(bool bPitching, E_TUT_PARAM eParam, bool& bResetCount);
    // The ready button by sub-step (eTPS_NONE: nothing).
    static TMATCHPLAYER_STATE ReadyNext(E_TUT_PARAM eParam);
    // A pitch-type button by sub-step (eTPS_NONE: no push).
    static TMATCHPLAYER_STATE BallTypeNext(E_TUT_PARAM eParam);
    // Whether a batted ball at this sub-step takes the predict-batting values.
    static bool PredictHit(E_TUT_PARAM eParam);
    // The turn result by the batting script's step (-1 before step 5 and in the pitching tutorial).
    static TURN_RESULT TurnResultByStep(int32_t step, int32_t runs, bool bGameOver, bool bInningOver,
                                        bool bBatterAtPlate);

    // The base whose umpire signals safe for a runner in that run state (eBR_NONE: no signal).
    static BASE_ROLE SafeSignalBase(RUNNER_STATE eRunState);

protected:
    void ProcessBatterHit(bool bBunt) override;
    // The hit commentary in five direction bands, judged also after an outfielder's running catch.
    void UpdateCommentary() override;
    void BatterHitAdjustForce() const override;
    // The crowd shouts at every hit of a tutorial, however full the stands are.
    bool CrowdShoutsAtHit() const override { return true; }
    void CalcPitch(TBAEPlayInfo& play, const Vector2& v2Aim, PLAYER_MOTION_TYPE eMotion, bool bMyAttack) override;
    // The computer pitcher's pitch is chosen only as it is thrown.
    void CalcAIDefenceStrategyTurn() override {}

private:
    void UpdateTUTParam() { m_eTUTParam = UpdateTUTParam(m_eTUTParam); }
    void Narration(int32_t slot0, TMATCHPLAYER_STATE eState) const;
    void IntroCamera() const;
    void MakeUmpires();
    void OnEnterTutCheckTurn();
    void OnEnterTutThrowStart();
    void OnEnterTutTurnResult();
    TURN_RESULT ProcessTutTurnResult(int32_t& runs);
    void OnEnterTutGameEnd();
    void CameraToggle();
    // The batting script's entries.
    void OnEnterBatterStart();
    void OnEnterBatterSetting();
    void OnEnterBatterStep(TMATCHPLAYER_STATE eState);
    // The pitching script's entries.
    void OnEnterPitcherStart();
    void OnEnterPitcherSetting();
    void OnEnterPitcherStep(TMATCHPLAYER_STATE eState);

    E_TUT_PARAM m_eTUTParam = E_TUT_PARAM::eTP_NONE;
    int32_t m_nBatterStep = -1;
    bool m_bEndRequested = false;
    bool m_bEndSent = false;
};

}  // namespace ballpark
