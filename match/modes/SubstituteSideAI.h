#pragma once
// SubstituteSideAI: what the substitute's side of a match against a substitute opponent decides and
// when, for the mode that plays that side on this client: its attack strategy before a pitch to its
// batter, its defence strategy before a pitch to the user's batter, every pitch's flight, and its
// batter's tactic (AIBATTER_TACTIC) from the strategy turn to the end of the pitch. The choices
// come from QRB9_AI; this class asks them in order and at their level: the AI level (the event
// league level times 3 in an event match, else the league level) for every decision except the
// swing-or-take choice, which reads the league level.
//
// The mode owns one, sets the two levels when the match starts, and calls each operation at its
// point of the flow; the operations act on the play state and the pitch parameters it hands in.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "match/modes/AIBATTER_TACTIC.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/team/AIBATTER_BUNT_DIRECTION.h"

namespace ballpark {

class TBAEPlayInfo;
class TBAEPlayer;
class TBParameter;

class SubstituteSideAI {
public:
    // The ball's distance from home plate below which a squared batter decides to bunt or pull back.
    static constexpr float kBuntDecisionZ = 10.0f;
    // And at or below which he bunts.
    static constexpr float kBuntHitZ = 1.0f;
    // The defence formation of every substitute defence turn.
    static constexpr uint32_t kNormalFormation = 100001;

    // The delivery of either side's pitch: the stretch with runners on base, else the wind-up.
    static PLAYER_MOTION_TYPE PitchMotion(const TBAEPlayInfo& playInfo);

    void LEVELS(uint8_t aiLevel, uint8_t leagueLevel) {
        m_AILevel = aiLevel;
        m_LeagueLevel = leagueLevel;
    }
    uint8_t AI_LEVEL() const { return m_AILevel; }
    uint8_t LEAGUE_LEVEL() const { return m_LeagueLevel; }
    AIBATTER_TACTIC AIBATTER_TATIC() const { return m_eAIBatterTatic; }
    void AIBATTER_TATIC(AIBATTER_TACTIC eTactic) { m_eAIBatterTatic = eTactic; }
    AIBATTER_BUNT_DIRECTION AIBUNT_DIRECTION() const { return m_eAIBuntDirection; }
    void AIBUNT_DIRECTION(AIBATTER_BUNT_DIRECTION eDirection) { m_eAIBuntDirection = eDirection; }
    BTC_TYPE DEFENCE_ORDER() const { return m_eDefenceOrder; }

    // The substitute bats (the user fields): no tactic; the runners' lead (written to the match's
    // lead state through the online match outlet, when there is one); a bunt kind with its swing
    // type, swing mode, tactic and stance, and for a sudden, sacrifice or squeeze bunt its side;
    // then a steal play, which sends every runner on base. True when the runners lead: the mode
    // tells the UI (ePE_UPDATE_UI_RUNNER_LEAD).
    bool CalcAIAttackStrategyTurn(TBAEPlayInfo& playInfo, TBParameter& param);
    // The substitute fields (the user bats): a pick-off throw by the user's runner-lead state, else
    // the pitch type, release and aim; the normal formation in every case.
    void CalcAIDefenceStrategyTurn(TBAEPlayInfo& playInfo, TBParameter& param, bool bRunnerLead, int32_t iLeadValue);
    // Either side's pitch, once fixed: the pitcher's throw positions (computed once), the pitch
    // built from the chosen type, release and aim (the stretch motion with runners on base), and the
    // pitch track's ball-position marker moved to the pitch's end point.
    void CalcAIDefenceThrowPos(TBAEPlayInfo& playInfo, TBParameter& param);
    // The pitcher starts: a sudden bunt is shown, a fake bunt pulled back.
    void CalcAIAttackStrategyByThrowStart(TBAEPlayInfo& playInfo);
    // The ball is thrown: the contact cursor predicted and shown; swing or take for a swing or a
    // fake bunt pulled back (with the swing's timing), and the batter made ready for the pitch's
    // speed; a sudden bunt still to show is shown; a squared bunt waits for the flight.
    void CalcAIAttackStrategyByThrow(TBAEPlayInfo& playInfo, TBParameter& param);
    // Each update of the pitch's flight (fBallZ: the ball's distance from home plate; fFlightTime:
    // seconds since the release): a squared batter bunts or pulls back, a swinging batter swings once
    // the flight passes his hit timing, a bunting batter meets the ball near the plate.
    void OnPthrowUpdate(TBAEPlayInfo& playInfo, const TBParameter& param, float fBallZ, float fFlightTime);

private:
    // Swing or take at the league level; a swing's timing at the AI level.
    bool DecideSwing(TBAEPlayInfo& playInfo, TBParameter& param, TBAEPlayer& batter);
    // The bunt rules of the flight for one bunt kind's tactics.
    void UpdateBunt(TBAEPlayInfo& playInfo, const TBParameter& param, TBAEPlayer& batter, float fBallZ,
                    AIBATTER_TACTIC ePrepare, AIBATTER_TACTIC eExecute, AIBATTER_TACTIC eCancel,
                    AIBATTER_TACTIC eCancelComplete);

    uint8_t m_AILevel = 0;
    uint8_t m_LeagueLevel = 0;
    AIBATTER_TACTIC m_eAIBatterTatic = AIBATTER_TACTIC::eABT_NONE;
    AIBATTER_BUNT_DIRECTION m_eAIBuntDirection = AIBATTER_BUNT_DIRECTION::eABD_1B;
    BTC_TYPE m_eDefenceOrder = BTC_TYPE::eBTC_ACTION_PITCHING;
    // The contact cursor of the current pitch, where the swing starts without a pitch track.
    Vector2 m_v2PredictPos = Vector2::zero();
};

}  // namespace ballpark
