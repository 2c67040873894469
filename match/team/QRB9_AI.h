#pragma once
// QRB9_AI: the decisions of the computer-controlled side of a substitute match. Each is a draw
// against the rates of the league or AI level's table rows.
// It makes the pitcher's decisions the pitch builder asks for (release grade, pitch type and aim
// point); it makes no pick-off, runner, bunt, steal or batting decisions.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"

namespace ballpark {

class SIQRB9PitchingAIData;
class SIQRB9PitchingAITBL;
class SIRuleDefineTBL;
class TBAEPlayInfo;
class TBAEPlayer;
class TBLManager;

class QRB9_AI final {
public:
    QRB9_AI() = delete;

    // Caches the tables of the registry (called once after patching); none forgets them.
    static void Initilaize(TBLManager* tables);
    // Tables used in place of the registry's.
    static void UseTables(const SIQRB9PitchingAITBL* pitching, const SIRuleDefineTBL* rules) {
        S().s_PitchingTable = pitching;
        S().s_RuleTable = rules;
    }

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

private:
    static const SIQRB9PitchingAIData& PitchingRow(uint8_t level);
    static const SIRuleDefineTBL& Rules();
    // The point for a scale range of the zone's half extents.
    static Vector2 ZonePoint(float lo, float hi);

    // The state of the current client (a slot of its context).
    struct State {
        const SIQRB9PitchingAITBL* s_PitchingTable = nullptr;
        const SIRuleDefineTBL* s_RuleTable = nullptr;
    };
    static State& S();
};

}  // namespace ballpark
