#pragma once
// QRB9_AI: the decisions of the computer-controlled side of a substitute match. Each is a draw
// against the rates of the league or AI level's table rows, by the count, the runners and the outs:
// as the defence, a pick-off throw, else the pitch type, release grade and aim point; as the
// attack, the runners' lead, a bunt or a steal play, the batter's contact cursor, whether he swings
// and when.
//
// A level or type past a table's rows, or an empty row, is logged in red naming the table and the
// row, and the decision takes its neutral choice: pitch, no lead, no bunt, no steal, take; the pitch
// decisions use the pitching table's default row, the contact cursor no extra reach.
//
// Draws use the play state's random source where the decision has one (the batter's for his own),
// the engine's otherwise.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/random/Random.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/team/AIBATTER_BUNT_DIRECTION.h"
#include "match/team/STRIKE_BALL_TYPE.h"
#include "tables/QRB9_ATATCK_AI_TYPE.h"

namespace ballpark {

class SIQRB9AttackAITBL;
class SIQRB9AttackActionAIData;
class SIQRB9AttackActionAITBL;
class SIQRB9BatterAIData;
class SIQRB9BatterAITBL;
class SIQRB9PickOffAITBL;
class SIQRB9PitchingAIData;
class SIQRB9PitchingAITBL;
class SIRuleDefineTBL;
class TBAEPlayInfo;
class TBAEPlayer;
class TBLManager;
class TBParameter;

class QRB9_AI final {
public:
    QRB9_AI() = delete;

    // The tables the decisions read; a table left none is taken from the registry when first used.
    struct Tables {
        const SIQRB9PitchingAITBL* pitching = nullptr;
        const SIRuleDefineTBL* rules = nullptr;
        const SIQRB9PickOffAITBL* pickOff = nullptr;
        const SIQRB9AttackAITBL* attack = nullptr;
        const SIQRB9AttackActionAITBL* attackAction = nullptr;
        const SIQRB9BatterAITBL* batter = nullptr;
    };

    // Caches the tables of the registry (called once after patching); none forgets them.
    static void Initilaize(TBLManager* tables);
    // Tables used in place of the registry's.
    static void UseTables(const Tables& tables) { S().s_Tables = tables; }
    static void UseTables(const SIQRB9PitchingAITBL* pitching, const SIRuleDefineTBL* rules) {
        UseTables(Tables{pitching, rules});
    }

    // ---- the defence
    // The release grade drawn from the level's four release weights.
    static PITCHER_RELEASE CalcAIPitherRelease(uint8_t level);
    // The pitch slot and its pitch id: the fastball family or the breaking balls by the level's
    // fastball rate, one of the pitcher's pitches of that family; four-seam (else two-seam) when
    // he throws none of them.
    static void CalcAIPitchingBallType(uint8_t level, const TBAEPlayer& pitcher, int& ballType, int& ballTypeID);
    // The aim point: a strike by the level's strike rate of the count, else a ball.
    static Vector2 CalcAIPitchingPosition(uint8_t level, const TBAEPlayInfo& playInfo);
    static Vector2 CalcAIPitchingForceStrike(uint8_t level);
    static Vector2 CalcAIPitchingForceBall(uint8_t level);
    // A throw to first, second or third base to pick off a runner (eBTC_ACTION_APICKOFF_1B to _3B),
    // else eBTC_ACTION_PITCHING: by the pick-off row of the outs and the runners, its rates of a 0-0
    // count or of the runners' lead (bRunnerLead, iLeadValue 1 to 3: the match's lead state). Pitch
    // with bases empty or loaded, without a row or a lead; a base's successful test throws only to
    // an occupied base, else pitches.
    static BTC_TYPE CalcAIPickOff(const TBAEPlayInfo& playInfo, bool bRunnerLead, int32_t iLeadValue);

    // ---- the attack
    // A lead of 1, 2 or 3 (one of the three lead types drawn, then its rate at the level), else none.
    static RUNNER_LEAD_DIST CalcAIRnnerLead(uint8_t level, engine::RandomStream& rng);
    // False with no runner on base; else every runner takes the drawn lead (eLead: the lead the
    // match's lead state takes, eRLD_B_NONE for none) and the answer is true.
    static bool BuildAIRunnerLead(uint8_t level, TBAEPlayInfo& playInfo, RUNNER_LEAD_DIST& eLead);
    // A bunt kind (sudden, sacrifice, squeeze or fake) among those the runners and outs allow, when
    // its rate at the level passes; row: its attack-action row. eQAAT_NONE and no row otherwise.
    static QRB9_ATATCK_AI_TYPE BuildBuntAI(uint8_t level, const TBAEPlayInfo& playInfo,
                                           const SIQRB9AttackActionAIData*& row);
    // Hit-and-run or double steal, as the bunt.
    static QRB9_ATATCK_AI_TYPE CalcAIStealBase(uint8_t level, const TBAEPlayInfo& playInfo,
                                               const SIQRB9AttackActionAIData*& row);
    // The batter's contact cursor for a swing mode: for a swing, from one of three heights on the
    // zone's middle line toward the pitch's end point by the batter's reach; for a bunt, a fixed
    // point on the bunt's side; (0, 0) for any other mode.
    static Vector2 CalcAIHitPredictPosition(uint8_t level, const TBAEPlayer& batter, const TBParameter& param,
                                            BATTER_SWING_MODE eSwingMode, AIBATTER_BUNT_DIRECTION eBuntDirection);
    // Whether the batter swings: the pitch's end point strictly inside the zone scaled by the
    // batter row's rate of the count, adjusted by the pitcher's skill with the pitch.
    static bool CalcAIBatterSwing(uint8_t level, const TBAEPlayInfo& playInfo, const TBParameter& param);
    // The batter's hit timing for the pitch, written into his action brain (when he has one) and
    // returned.
    static float CalcAIBatterSwingTiming(uint8_t level, TBAEPlayer& batter, const TBParameter& param);
    // The count as one value: strikes taken as at most 2; eSBT_NONE for negative strikes or balls
    // outside 0 to 3.
    static STRIKE_BALL_TYPE CalcBatterStrikeZone(int32_t strikes, int32_t balls);
    // The batter row's zone scale (percent) for a count type, 100 for any other value.
    static int32_t GetBatterAIDataByBallCount(STRIKE_BALL_TYPE eType, const SIQRB9BatterAIData& row);

private:
    static const SIQRB9PitchingAIData& PitchingRow(uint8_t level);
    static const SIQRB9BatterAIData* BatterRow(uint8_t level);
    static const SIRuleDefineTBL& Rules();
    // The point for a scale range of the zone's half extents.
    static Vector2 ZonePoint(float lo, float hi);

    // The state of the current client (a slot of its context).
    struct State {
        Tables s_Tables;
    };
    static State& S();
};

}  // namespace ballpark
