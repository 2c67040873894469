// The rules of the automatic batter: the count type, the swing decision in the zone, the batter's
// reaction to a pitch and the outcome of his swing, and the simulated at-bats (quick and pitch by
// pitch).
#include <stdexcept>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/math/Rect.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/QRB9_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/SIBatterRuleTBL.h"
#include "tables/SIQRB9BatterAITBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// With this many runners on base the quick at-bat is the crowded-bases table.
constexpr int32_t kCrowdedBases = 3;
// A pitch-by-pitch at-bat that has not ended after this many pitches (fouls without end) is a fault.
constexpr int kMaxPitches = 500;

// A missing table manager and a missing table raise the same error, which carries the given name.
// The reference points at the manager's own table, so callers must not keep it beyond that table's
// life.
template <class T>
const T& Table(TBL id, const char* name) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const T* table = tables ? tables->GetTable<T>(id) : nullptr;
    if (!table) throw std::runtime_error(std::string("PLAYER_AI: the table ") + name + " is not loaded");
    return *table;
}

// The batting side's current batter and the fielding side's current pitcher, which a swing needs.
TBAEPlayer& CurrentBatter(const TBAEPlayInfo& playInfo) {
    TBAETeam* attack = playInfo.ATTACK_TEAM();
    TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
    if (!batter) throw std::logic_error("PLAYER_AI: no batter is at bat");
    return *batter;
}
// The card is checked here as well, because the callers use PLAYER_CARD() without a test of their
// own.
TBAEPlayer& CurrentPitcher(const TBAEPlayInfo& playInfo) {
    TBAETeam* defense = playInfo.DEFENSE_TEAM();
    TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    if (!pitcher || !pitcher->PLAYER_CARD()) throw std::logic_error("PLAYER_AI: the fielding side has no pitcher");
    return *pitcher;
}
// Hands out a mutable reference even from a const play state: the parameters are reached through
// the match context, so a swing works on the values the last throw left there.
TBParameter& PitchParameters(const TBAEPlayInfo& playInfo) {
    TBParameter* param = MatchContext::PARAMS(&playInfo.CONTEXT());
    if (!param) throw std::logic_error("PLAYER_AI: there are no pitch parameters");
    return *param;
}

}  // namespace

STRIKE_BALL_TYPE PLAYER_AI::CalcBatterStrikeZone(int32_t strikeCount, int32_t ballCount) {
    return QRB9_AI::CalcBatterStrikeZone(strikeCount, ballCount);
}

// Only decides by the count; where the pitch goes is tested beforehand by BuildBatterResult.
bool PLAYER_AI::CalcHitByBallCount(int32_t strikeCount, int32_t ballCount) {
    using R = BATTER_RULE;
    // Rows are strikes, columns are balls: one strike and two balls pick kRows[1][2], the
    // eBR_1S2B_RATE entry. The order must match the index use below.
    static constexpr R kRows[3][4] = {
        {R::eBR_NOTHING_RATE, R::eBR_1B_RATE, R::eBR_2B_RATE, R::eBR_3B_RATE},
        {R::eBR_1S_RATE, R::eBR_1S1B_RATE, R::eBR_1S2B_RATE, R::eBR_1S3B_RATE},
        {R::eBR_2S_RATE, R::eBR_2S1B_RATE, R::eBR_2S2B_RATE, R::eBR_2S3B_RATE},
    };
    // Keeps the indexes inside the 3 by 4 table; four balls or three strikes would read past it.
    if (strikeCount < 0 || strikeCount > 2 || ballCount < 0 || ballCount > 3) return false;
    const R row = kRows[strikeCount][ballCount];
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBatterRuleTBL* rules = tables ? tables->GetTable<SIBatterRuleTBL>(TBL::eTBL_SIBATTER_RULE_TBL) : nullptr;
    if (!rules) throw std::runtime_error("PLAYER_AI::CalcHitByBallCount: the batter rule table is not loaded");
    return BBMath::CalcRandomPer100(rules->GetData(row));
}

// Narrows the question in steps: first the pitch against a scaled zone, then the bunt command,
// then the draw for the count, and last the kind of swing. Nothing here changes the play state.
AIBATTER_CALC_RESULT PLAYER_AI::BuildBatterResult(uint32_t leagueLevel, const TBAEPlayInfo& playInfo,
                                                 const TBParameter& param, CP_SWING_TYPE eSwingType) {
    const STRIKE_BALL_TYPE count = CalcBatterStrikeZone(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT());
    // Tested before the cast to uint8_t below, which would otherwise wrap a level of 256 to 0 and
    // pick the wrong row.
    if (leagueLevel >= SIQRB9BatterAITBL::ciMaxLeagueLevel)
        throw std::out_of_range("PLAYER_AI::BuildBatterResult: no league level " + std::to_string(leagueLevel));
    const SIQRB9BatterAIData* row = Table<SIQRB9BatterAITBL>(TBL::eTBL_BATTER_AI_TBL, "SIQRB9BatterAITBL")
                                        .GetData(static_cast<uint8_t>(leagueLevel));
    if (!row)
        throw std::runtime_error("PLAYER_AI::BuildBatterResult: the batter AI table has no row for league level " +
                                 std::to_string(leagueLevel));
    // The table holds a percentage, so 80 becomes 0.8 before the pitcher's card and the ball type
    // adjust it. The result scales both sides of the zone.
    const float scale = BBMath::CalcPitcherRate(CurrentPitcher(playInfo).PLAYER_CARD(), param.BALL_TYPE_ID(),
                                                static_cast<float>(QRB9_AI::GetBatterAIDataByBallCount(count, *row)) * 0.01f);
    const SIRuleDefineTBL& rules = Table<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL, "SIRuleDefineTBL");
    // The zone shrinks or grows around its own centre. With floor 0.5, height 0.8, width 0.4 and
    // scale 0.5, the centre stays at y 0.9 and the rectangle spans x -0.1 to 0.1 and y 0.7 to 1.1.
    const float height = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT);
    const float floor = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT);
    const float width = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);
    // The rectangle's top edge at y, its height negative.
    const Rect zone(-scale * width * 0.5f, floor + height * 0.5f + scale * height * 0.5f, scale * width, -scale * height);
    const Vector3& pitch = param.FIN_POS();
    // Comes before the bunt test, so even a bunt command lets a pitch outside the scaled zone go
    // by.
    if (!BBMath::CaclInsideRect(zone, Vector2(pitch.x, pitch.y))) return AIBATTER_CALC_RESULT::eABCR_LOOKING;
    const int swing = static_cast<int>(eSwingType);
    // Compares enum numbers, so the bunt swings must stay contiguous in the enum, as must the
    // power to pull swings tested at the end.
    const bool bunt = swing >= static_cast<int>(CP_SWING_TYPE::eCST_BUNT_1B_SWING) &&
                      swing <= static_cast<int>(CP_SWING_TYPE::eCST_FAKE_BUNT_SWING);
    // A bunt short-circuits the draw, so no random number is used for it. A looking command still
    // looks even when the draw passes.
    if (bunt || CalcHitByBallCount(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT()))
        return eSwingType == CP_SWING_TYPE::eCST_LOOKING ? AIBATTER_CALC_RESULT::eABCR_LOOKING : AIBATTER_CALC_RESULT::eABCR_SWING;
    return swing >= static_cast<int>(CP_SWING_TYPE::eCST_POWER_SWING) && swing <= static_cast<int>(CP_SWING_TYPE::eCST_PULL_SWING)
               ? AIBATTER_CALC_RESULT::eABCR_SWING
               : AIBATTER_CALC_RESULT::eABCR_LOOKING;
}

// Expects the pitch to be already in the shared parameters. On a miss it returns before the ball
// is built here, so a caller should read hitBall only after a foul or a hit.
AIBATTER_RESULT PLAYER_AI::CalcBatterResultByBall(const TBAEPlayInfo& playInfo, BBHitBall& hitBall, bool bBunt) {
    TBParameter& param = PitchParameters(playInfo);
    TBAEPlayer& batter = CurrentBatter(playInfo);
    // The same point is shown on the scene and used for the hit, so the display agrees with the
    // outcome. Without an object manager only the display is skipped.
    const Vector2 contact = batter.CalcAIHitPredictPosition(&param);
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->SetBatterPredictPosition(contact.x, contact.y);
    const Vector3& pitch = param.FIN_POS();
    const bool met = param.BuildHitParameter(
        batter, CurrentPitcher(playInfo).PLAYER_CARD()->GetPitcherSpeedStat(param.BALL_TYPE(), param.BALL_TYPE_ID()),
        bBunt ? BATTER_SWING_MODE::eBST_BUNT_SWING : BATTER_SWING_MODE::eBST_NORMAL_SWING,
        bBunt ? BATTER_SWING_TYPE::eBST_BUNT_SWING : BATTER_SWING_TYPE::eBST_SWING, Vector2(pitch.x, pitch.y), contact);
    if (!met) return AIBATTER_RESULT::eABR_HUT_SWING;
    param.BuildPhysicParameter(hitBall);
    // Needs the ball built by the line above, since the foul test reads hitBall against the
    // position of first base.
    return BBMath::CalcFoulBall(hitBall, DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_BASE_1B))
               ? AIBATTER_RESULT::eABR_FOUL
               : AIBATTER_RESULT::eABR_HIT;
}

// Continues from the count already in the play state rather than resetting it: entered at three
// balls, one more ball gives the walk. The command's swing type decides whether he swings, while
// bBunt only shapes the swing that follows.
SI_RESULT PLAYER_AI::BuildSIResultFromBallByBall(uint32_t leagueLevel, TBAEPlayInfo& playInfo, BBHitBall& hitBall,
                                                 bool bBunt) {
    TBParameter& param = PitchParameters(playInfo);
    for (int pitches = 0; pitches < kMaxPitches; ++pitches) {
        TBAETeam* attack = playInfo.ATTACK_TEAM();
        // Read again for each pitch and used only to choose the pitcher's throwing motion; without
        // a batting side the bases count as empty.
        const bool basesEmpty = !attack || attack->CalcRunnerCountExceptBatter() == 0;
        // Must run before the batter's decision, which reads the final position and ball type of
        // this pitch.
        param.CalcThrow(playInfo, Vector2::zero(), basesEmpty ? PLAYER_MOTION_TYPE::ePMT_P_THROW_2 : PLAYER_MOTION_TYPE::ePMT_P_THROW_1,
                        true, CALC_THROW_METHOD::eCTM_AUTO);
        // Holds which strike-out this pitch would be; it is returned only if the strike added at
        // the end of the loop is the third.
        SI_RESULT pending = SI_RESULT::eSI_NONE;
        if (BuildBatterResult(leagueLevel, playInfo, param, param.ATK_COMMAND_PARAM().SWING_TYPE()) ==
            AIBATTER_CALC_RESULT::eABCR_LOOKING) {
            if (PitchTrack* track = TINFO::PITCH_TRACK())
                track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(param.PITCH_POS().x, param.PITCH_POS().y, 0.0f));
            // The call uses the strike zone test, not the batter's scaled zone, so a pitch he
            // takes as outside his own zone can still be a called strike.
            if (!BBMath::CalcInSideStrikeZone(param.FIN_POS())) {
                playInfo.AddBallCount();
                if (playInfo.BALL_COUNT() < 4) continue;
                return SI_RESULT::eSI_BASE_ON_BALLS;
            }
            pending = SI_RESULT::eSI_LOOKING_OUT;
        } else {
            const AIBATTER_RESULT swing = CalcBatterResultByBall(playInfo, hitBall, bBunt);
            if (swing == AIBATTER_RESULT::eABR_HIT) return SI_RESULT::eSI_HIT;
            if (swing == AIBATTER_RESULT::eABR_FOUL) {
                // With two strikes a foul leaves the count unchanged, and the continue skips the
                // common strike below. Such fouls could repeat without end, which is why the loop
                // is capped.
                if (playInfo.STRIKE_COUNT() < 2) playInfo.AddStrikeCount();
                continue;
            }
            pending = SI_RESULT::eSI_HUTSWING_OUT;
        }
        // Reached by a called strike and by a missed swing alike. From two strikes the count
        // becomes 3 and the pending strike-out is returned; otherwise the next pitch follows.
        playInfo.AddStrikeCount();
        if (playInfo.STRIKE_COUNT() > 2) return pending;
    }
    throw std::runtime_error("PLAYER_AI::BuildSIResultFromBallByBall: the at-bat did not end after " +
                             std::to_string(kMaxPitches) + " pitches");
}

SI_RESULT PLAYER_AI::BuildSIResult(int32_t runnerCount) {
    if (runnerCount >= kCrowdedBases) {
        // Works out to 25 % swinging outs, 25 % looking outs and 50 % hits; this branch gives no
        // walk or hit batsman.
        if (BBMath::CalcRandomPer100(50.0f))
            return BBMath::CalcRandomPer100(50.0f) ? SI_RESULT::eSI_HUTSWING_OUT : SI_RESULT::eSI_LOOKING_OUT;
        return SI_RESULT::eSI_HIT;
    }
    // Each draw applies only to what the earlier ones left: 15 % swinging and 10 % looking outs,
    // then of the remaining 75 % there are 67.5 % hits, 6.75 % walks and 0.75 % hit batsmen.
    if (BBMath::CalcRandomPer100(25.0f))
        return BBMath::CalcRandomPer100(60.0f) ? SI_RESULT::eSI_HUTSWING_OUT : SI_RESULT::eSI_LOOKING_OUT;
    if (BBMath::CalcRandomPer100(90.0f)) return SI_RESULT::eSI_HIT;
    return BBMath::CalcRandomPer100(90.0f) ? SI_RESULT::eSI_BASE_ON_BALLS : SI_RESULT::eSI_DEAD_BALL;
}

}  // namespace ballpark
