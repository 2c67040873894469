// The sample match rule tables: the general rule and ball-physics constants, the pitcher, batter,
// defence and adjustment rules, the integer game rules, the rates of calculated matches between
// other teams, the durations of the match states and the fixed field positions. Units as the match
// code reads them: metres, seconds, degrees, km/h for pitch speeds, percentages where a rule is a
// rate, game forces for swing and throw strengths (a game force f launches at f x 2.71 / 160 / 0.149
// m/s, so 350 is about 40 m/s).
#include <cmath>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "tables/RuleTypes.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "tools/data/SampleLobbyIds.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

template <class E, std::size_t N>
void ValueList(SampleTableSet& out, const char* name, const std::array<std::pair<E, float>, N>& values, int count) {
    std::vector<float> slots(static_cast<std::size_t>(count), 0.0f);
    std::vector<bool> set(static_cast<std::size_t>(count), false);
    for (const auto& [slot, value] : values) {
        const auto i = static_cast<std::size_t>(slot);
        slots.at(i) = value;
        set.at(i) = true;
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!set[i]) throw std::logic_error(std::string(name) + ": slot " + std::to_string(i) + " has no value");
    SampleTable& t = out.Table(name);
    for (float v : slots) t.Row(v);
}

void RuleDefine(SampleTableSet& out) {
    using S = SI_RULE_DEFINE;
    const std::array<std::pair<S, float>, 124> v = {{
        // Stamina gauges (percent of strength) and the speed and quality losses (percent) they and the
        // release grade cause.
        {S::eSRD_STR_GAUGE_1, 70}, {S::eSRD_STR_GAUGE_2, 40},
        {S::eSRD_BALLSPEED_REDUCE_BYSTR1, 0}, {S::eSRD_BALLSPEED_REDUCE_BYSTR2, 3}, {S::eSRD_BALLSPEED_REDUCE_BYSTR3, 6},
        {S::eSRD_BALLSPEED_REDUCE_BYRELEASE_P, 0}, {S::eSRD_BALLSPEED_REDUCE_BYRELEASE_G, 1},
        {S::eSRD_BALLSPEED_REDUCE_BYRELEASE_N, 2}, {S::eSRD_BALLSPEED_REDUCE_BYRELEASE_B, 5},
        {S::eSRD_BALLQUALITY_REDUCE_BYSTR1, 0}, {S::eSRD_BALLQUALITY_REDUCE_BYSTR2, 5}, {S::eSRD_BALLQUALITY_REDUCE_BYSTR3, 10},
        {S::eSRD_BALLQUALITY_REDUCE_BYRELEASE_P, 0}, {S::eSRD_BALLQUALITY_REDUCE_BYRELEASE_G, 5},
        {S::eSRD_BALLQUALITY_REDUCE_BYRELEASE_N, 10}, {S::eSRD_BALLQUALITY_REDUCE_BYRELEASE_B, 30},
        // The release ring: cycles per second by control, its range, and how strength and runners speed it up.
        {S::eSRD_RELEASE_BASIC_SPEED_MAX, 0.9f}, {S::eSRD_RELEASE_BASIC_SPEED_MIN, 1.4f},
        {S::eSRD_RELEASE_RANGE_MAX, 1.0f}, {S::eSRD_RELEASE_RANGE_MIN, 0.6f},
        {S::eSRD_RELEASE_GAUGESPEED_UP_BYSTR1, 0}, {S::eSRD_RELEASE_GAUGESPEED_UP_BYSTR2, 10},
        {S::eSRD_RELEASE_GAUGESPEED_UP_BYSTR3, 20},
        {S::eSRD_RELEASE_GAUGESPEED_UP_BYRUNNER_STATMAX, 3}, {S::eSRD_RELEASE_GAUGESPEED_UP_BYRUNNER_STATMIN, 8},
        // Strength lost per pitch, hit and home run, by stat (max stat, min stat): a starter of middling
        // mental who gives up six hits reaches the tired mark of the pitcher-change rule (25) after
        // about ninety pitches.
        {S::eSRD_STR_REDUCE_BYBALL_STATMAX, 0.45f}, {S::eSRD_STR_REDUCE_BYBALL_STATMIN, 0.75f},
        {S::eSRD_STR_REDUCE_BYHIT_STATMAX, 1.5f}, {S::eSRD_STR_REDUCE_BYHIT_STATMIN, 2.5f},
        {S::eSRD_STR_REDUCE_BYHOMERUN_STATMAX, 4}, {S::eSRD_STR_REDUCE_BYHOMERUN_STATMMIN, 6},
        // The strike zone (metres; centred on the plate, its lower edge above the ground) and its
        // extended frame; the hitting zone's depth (z toward the pitcher, front and back edge): from
        // 3 m in front of the plate to just behind the catcher's glove (1.4 m behind it). A pitch
        // moves about 1.5 m in a fixed step of the match, so a narrower zone would let a well-timed
        // swing miss because the ball stood a step before or after it.
        {S::eSRD_SZONE_WIDTH, 0.5f}, {S::eSRD_SZONE_HEIGHT, 0.6f}, {S::eSRD_SZONE_YHEIGHT, 0.45f},
        {S::eSRD_SZONE_EXT_WIDTH, 0.9f}, {S::eSRD_SZONE_EXT_HEIGHT, 1.0f}, {S::eSRD_SZONE_EXT_YHEIGHT, 0.25f},
        {S::eSRD_HZONE_START, 3.0f}, {S::eSRD_HZONE_END, -1.5f},
        {S::eSRD_HITAREA_SCALE_BY_SZONE, 1.6f},
        {S::eSRD_HIT_FB_MAX, 1.0f}, {S::eSRD_HIT_FB_MIN, 0.5f}, {S::eSRD_HIT_UP_MIN, 0.5f}, {S::eSRD_HIT_UP_MAX, 1.0f},
        {S::eSRD_HIT_POWER_ADD_POWER, 20}, {S::eSRD_HIT_POWER_SUB_CONTACT, 10},
        {S::eSRD_HIT_POWER_RANGE_REDUCE_FORWARD, 0.9f}, {S::eSRD_HIT_POWER_RANGE_REDUCE_BACKWARD, 0.8f},
        // Contact rings: diameters (metres) at the best and the worst contact stat.
        // The extended ring is the whole contact area (1.8 times as wide as high): about as high as
        // the strike zone, so an aim at the zone's wrong half still meets a pitch near its middle, and
        // a swing at a pitch in the zone makes contact about three times in four.
        {S::eSRD_MID_CONTACT_MAX, 0.12f}, {S::eSRD_MID_CONTACT_MIN, 0.08f},
        {S::eSRD_CONTACT_MAX, 0.24f}, {S::eSRD_CONTACT_MIN, 0.16f},
        {S::eSRD_CONTACT_EXT_MAX, 0.84f}, {S::eSRD_CONTACT_EXT_MIN, 0.66f},
        // The computer substitute's contact point, which waits at one of three heights, leans this
        // far (metres, at the best and the worst contact stat, its level's share added) toward the
        // pitch: a few centimetres, so his swings meet the ball off the bat's middle as the computer
        // batter's do, and foul some off (a reach to the ball meets it dead centre every time).
        {S::eSRD_CONTACT_MOVESPEED_MAX, 0.02f}, {S::eSRD_CONTACT_MOVESPEED_MIN, 0.01f},
        // Launch elevations (degrees) by ring: above the contact point up to high pop-ups, below it
        // down to ground balls that skim the infield rather than chop into the dirt in front of the
        // plate; headings (degrees) to the left and right by ring. The computer's contact point is
        // always mid-plate, so the heading follows the pitch's distance from the middle alone: the mid
        // ring sprays over the field, and past a third of the way into the contact ring the ball is
        // foul (past 45 degrees), so about two contacts in five go foul, as in the major leagues, and
        // a ball met off the end of the bat is always foul. A wider mid ring sends more fair balls
        // down the lines and over their short fences.
        {S::eSRD_MID_CONTACT_ANGLE_MAX, 28}, {S::eSRD_CONTACT_UP_ANGLE, 50}, {S::eSRD_CONTACT_EXT_UP_ANGLE, 75},
        {S::eSRD_MID_CONTACT_ANGLE_MIN, 8}, {S::eSRD_CONTACT_DOWN_ANGLE, 0}, {S::eSRD_CONTACT_EXT_DOWN_ANGLE, -8},
        {S::eSRD_MID_CONTACT_ANGLE_L, -30}, {S::eSRD_CONTACT_ANGLE_L, -75}, {S::eSRD_CONTACT_EXT_ANGLE_L, -85},
        {S::eSRD_MID_CONTACT_ANGLE_R, 30}, {S::eSRD_CONTACT_ANGLE_R, 75}, {S::eSRD_CONTACT_EXT_ANGLE_R, 85},
        // Swing forces (game force): the batter's power range, the pitch-speed and quality terms of a
        // sweet-spot hit, and the share kept at the contact and extended rings.
        {S::eSRD_BATTER_MAX_FORCE, 326}, {S::eSRD_BATTER_MIN_FORCE, 262},
        {S::eSRD_PITCHER_BALLSPPED_FORCE_MAX, 60}, {S::eSRD_PITCHER_BALLSPPED_APPLY_PERCENT, 1.0f},
        {S::eSRD_PITCHER_BALLQUALITY_FORCE_MAX, 30}, {S::eSRD_PITCHER_BALLQUALITY_FORCE_MIN, 0},
        {S::eSRD_HITFORCE_REDUCE_BY_HITPOS1, 0.9f}, {S::eSRD_HITFORCE_REDUCE_BY_HITPOS2, 0.8f},
        {S::eSRD_BATTER_PREDICT_BY_CONTACT_MAX, 0.9f}, {S::eSRD_BATTER_PREDICT_BY_CONTACT_MIN, 0.5f},
        // Pitcher change: runs allowed in an inning, stamina percent, pitch count.
        {S::eSRD_PITCHER_CHANGE_CONDITION_1, 4}, {S::eSRD_PITCHER_CHANGE_CONDITION_2, 25},
        {S::eSRD_PITCHER_CHANGE_CONDITION_3, 110},
        {S::eSRD_SIM_BATTERFORCE_APPLY_MAX, 1.0f}, {S::eSRD_SIM_BATTERFORCE_APPLY_MIN, 0.7f},
        {S::eSRD_PITCHADAPTATION_BALLCOUNT, 20}, {S::eSRD_BUNT_ADD_CONTACT, 10},
        {S::eSRD_RP_STR_REDUCE_BYBALL_STATMAX, 0.9f}, {S::eSRD_CP_STR_REDUCE_BYBALL_STATMAX, 1.2f},
        // The play camera's field of view (degrees) and the distance over which it changes (metres).
        {S::eSRD_PLAY_CAMERA_FOVSTART, 30}, {S::eSRD_PLAY_CAMERA_FOVEND, 55}, {S::eSRD_PLAY_CAMERA_FOVDIST, 60},
        // Fastball stat bonus by pace, change-ball stamina loss, power bonus steps.
        {S::eSRD_FASTBALL_ADD_STAT_MIN, 0}, {S::eSRD_FASTBALL_ADD_STAT_MAX, 5},
        {S::eSRD_STR_REDUCE_BYCHANGEBALL_STATMAX, 0.6f}, {S::eSRD_STR_REDUCE_BYCHANGEBALL_STATMIN, 0.95f},
        {S::eSRD_HIT_POWER_ADD_POWER_START, 80}, {S::eSRD_HIT_POWER_ADD_POWER_REDUCE_MIN, 0.5f},
        {S::eSRD_HIT_POWER_ADD_POWER_REDUCE_MAX, 1.0f},
        // Defensive action rates (percent): back and turning throws, jumping and sliding catches.
        {S::eSRD_THROW_DEF_ACTION_RATE_MIN, 10}, {S::eSRD_THROW_DEF_ACTION_RATE_MAX, 60},
        {S::eSRD_CATCH_DEF_ACTION_RATE_MIN, 15}, {S::eSRD_CATCH_DEF_ACTION_RATE_MAX, 70},
        // Uppercut and push/pull angles (degrees).
        {S::eSRD_UPPERHACK_ANGLE_MIN, 0}, {S::eSRD_UPPERHACK_ANGLE_MAX, 10},
        {S::eSRD_PUSHPULL_ANGLE_MIN, -15}, {S::eSRD_PUSHPULL_ANGLE_MAX, 15}, {S::eSRD_PUSHPULL_ANGLE_LRMAX, 15},
        // Contact-area scales of the swing modes, and the pitcher's aim marker scales.
        {S::eSRD_PREDICT_MODE_CONTACT_SCALE, 1.3f}, {S::eSRD_BUNT_MODE_CONTACT_SCALE, 1.5f},
        {S::eSRD_SUDDEN_BUNT_MODE_CONTACT_SCALE, 0.8f}, {S::eSRD_BUNT_RETURN_MODE_CONTACT_SCALE, 0.7f},
        {S::eSRD_PITCHER_AIM_SCALE_PREDICT, 0.8f}, {S::eSRD_PITCHER_AIM_SCALE, 1.0f},
        // Bounce and roll factors of the ball flight: attenuation at 0, 15, 30 and 90 degrees, the base
        // factors of each surface, and the rolling factors. A ball that lands low keeps most of its
        // pace (a ground ball gets through a gap, a gapper rolls to the wall); one that lands steep,
        // a line drive or a fly, sits down instead of hopping over the fence.
        {S::eSRD_BOUND_ATTEN1, 1.04f}, {S::eSRD_BOUND_ATTEN2, 0.7f}, {S::eSRD_BOUND_ATTEN3, 0.4f},
        {S::eSRD_BOUND_ATTEN4, 0.15f}, {S::eSRD_BOUND_NORMAL, 0.95f}, {S::eSRD_BOUND_MOUND, 0.5f},
        {S::eSRD_BOUND_WIRE, 0.3f}, {S::eSRD_BOUND_STAND, 0.1f}, {S::eSRD_BOUND_FENCE, 0.3f},
        {S::eSRD_BOUND_WEB, 0.1f}, {S::eSRD_ROLLING_NORMAL, 0.65f}, {S::eSRD_ROLLING_FENCE, 0.2f},
    }};
    ValueList(out, "TBL/SIRuleDefineTBL", v, 124);
}

void PitcherRule(SampleTableSet& out) {
    using P = SIPITCHER_RULE;
    const std::array<std::pair<P, float>, 49> v = {{
        // Inside-the-zone rates (percent) by count: about one pitch in three when ahead or even (he
        // works the edges and the batter chases some), more when behind in it.
        {P::eSPR_INSIDE_DEFAULT_RATE, 36}, {P::eSPR_INSIDE_0S2B_RATE, 50}, {P::eSPR_INSIDE_0S3B_RATE, 65},
        {P::eSPR_INSIDE_1S3B_RATE, 60}, {P::eSPR_INSIDE_2S3B_RATE, 58},
        // Control grade thresholds (control stat) and the scatter (metres) of each grade.
        {P::eSPR_PCONTROL_GRADE1, 90}, {P::eSPR_PCONTROL_GRADE2, 80}, {P::eSPR_PCONTROL_GRADE3, 70},
        {P::eSPR_PCONTROL_GRADE4, 60},
        {P::eSPR_PCONTROL_GRADE1_ERROR, 0.05f}, {P::eSPR_PCONTROL_GRADE2_ERROR, 0.08f},
        {P::eSPR_PCONTROL_GRADE3_ERROR, 0.11f}, {P::eSPR_PCONTROL_GRADE4_ERROR, 0.15f},
        // Release grade rates (percent: perfect, good, normal, bad) of each control grade.
        {P::eSPR_PCONTROL_GRADE1_PERFECT_RATE, 30}, {P::eSPR_PCONTROL_GRADE1_GOOD_RATE, 40},
        {P::eSPR_PCONTROL_GRADE1_NORMAL_RATE, 25}, {P::eSPR_PCONTROL_GRADE1_BAD_RATE, 5},
        {P::eSPR_PCONTROL_GRADE2_PERFECT_RATE, 20}, {P::eSPR_PCONTROL_GRADE2_GOOD_RATE, 40},
        {P::eSPR_PCONTROL_GRADE2_NORMAL_RATE, 30}, {P::eSPR_PCONTROL_GRADE2_BAD_RATE, 10},
        {P::eSPR_PCONTROL_GRADE3_PERFECT_RATE, 12}, {P::eSPR_PCONTROL_GRADE3_GOOD_RATE, 35},
        {P::eSPR_PCONTROL_GRADE3_NORMAL_RATE, 38}, {P::eSPR_PCONTROL_GRADE3_BAD_RATE, 15},
        {P::eSPR_PCONTROL_GRADE4_PERFECT_RATE, 6}, {P::eSPR_PCONTROL_GRADE4_GOOD_RATE, 28},
        {P::eSPR_PCONTROL_GRADE4_NORMAL_RATE, 44}, {P::eSPR_PCONTROL_GRADE4_BAD_RATE, 22},
        // Release ring sizes (share of the ring: perfect, good, normal) of each control grade.
        {P::eSPR_PCONTROL_GRADE1_PERFECT_SIZE, 0.2f}, {P::eSPR_PCONTROL_GRADE1_GOOD_SIZE, 0.4f},
        {P::eSPR_PCONTROL_GRADE1_NORMAL_SIZE, 0.7f}, {P::eSPR_PCONTROL_GRADE2_PERFECT_SIZE, 0.16f},
        {P::eSPR_PCONTROL_GRADE2_GOOD_SIZE, 0.35f}, {P::eSPR_PCONTROL_GRADE2_NORMAL_SIZE, 0.65f},
        {P::eSPR_PCONTROL_GRADE3_PERFECT_SIZE, 0.12f}, {P::eSPR_PCONTROL_GRADE3_GOOD_SIZE, 0.3f},
        {P::eSPR_PCONTROL_GRADE3_NORMAL_SIZE, 0.6f}, {P::eSPR_PCONTROL_GRADE4_PERFECT_SIZE, 0.08f},
        {P::eSPR_PCONTROL_GRADE4_GOOD_SIZE, 0.25f}, {P::eSPR_PCONTROL_GRADE4_NORMAL_SIZE, 0.55f},
        // Scatter factors by release grade, and the break kept (percent) by release grade.
        {P::eSPR_PCONTROL_PERFECT_ERROR, 0.2f}, {P::eSPR_PCONTROL_GOOD_ERROR, 0.5f},
        {P::eSPR_PCONTROL_NORMAL_ERROR, 1.0f}, {P::eSPR_PCONTROL_BAD_ERROR, 1.6f},
        {P::eSPR_BCURVE_CHANGE_BY_RELEASE_P, 100}, {P::eSPR_BCURVE_CHANGE_BY_RELEASE_G, 90},
        {P::eSPR_BCURVE_CHANGE_BY_RELEASE_N, 75}, {P::eSPR_BCURVE_CHANGE_BY_RELEASE_B, 50},
    }};
    ValueList(out, "TBL/SIPitcherRuleTBL", v, 49);
}

void BatterRule(SampleTableSet& out) {
    using B = BATTER_RULE;
    const std::array<std::pair<B, float>, 24> v = {{
        // How far around the zone the computer batter recognises strikes, and its swing rates (percent)
        // at a pitch inside his zone by count: most first pitches, few on 3-0, four in five with two
        // strikes (he protects the plate, and the pitch he takes on the corner is the called third
        // strike of about one strike-out in four).
        {B::eBR_RECOG_STRIKE_AREA, 1.0f}, {B::eBR_RECOG_CAOS_AREA, 1.3f}, {B::eBR_NOTHING_RATE, 70},
        {B::eBR_1B_RATE, 72}, {B::eBR_2B_RATE, 74}, {B::eBR_3B_RATE, 25}, {B::eBR_1S_RATE, 75}, {B::eBR_2S_RATE, 80},
        {B::eBR_1S1B_RATE, 77}, {B::eBR_1S2B_RATE, 80}, {B::eBR_1S3B_RATE, 82}, {B::eBR_2S1B_RATE, 80},
        {B::eBR_2S2B_RATE, 82}, {B::eBR_2S3B_RATE, 86},
        // Steal and pick-off waits (seconds) and the computer batter's contact movement rate. A runner
        // sent reads the pitcher for a second or more before he goes, which leaves about one steal in
        // five thrown out; one on a lead starts back half a second to a second after the pitcher turns
        // to throw to his base, so that the quickest of the lead runners, who wait longest, are now
        // and then picked off. With waits of a few seconds nearly every steal and every lead runner
        // the pitcher throws behind is out.
        {B::eBR_STEALABSE_USER_WIAT, 2.0f}, {B::eBR_STEALBASE_AI_WAIT_MIN, 1.2f}, {B::eBR_STEALBASE_AI_WAIT_MAX, 1.4f},
        {B::eBR_PICOFF_WAIT_MIN, 0.45f}, {B::eBR_PICOFF_WAIT_MAX, 1.1f}, {B::eBR_CONTACT_MOVE_RATE_AI, 0.8f},
        // Contact-area scale by the pitcher's release grade.
        {B::eBT_CONTACT_SCALE_BY_RELEASE_PERFECT, 0.85f}, {B::eBT_CONTACT_SCALE_BY_RELEASE_GOOD, 0.95f},
        {B::eBT_CONTACT_SCALE_BY_RELEASE_NICE, 1.05f}, {B::eBT_CONTACT_SCALE_BY_RELEASE_BAD, 1.25f},
    }};
    ValueList(out, "TBL/SIBatterRuleTBL", v, 24);
}

void DefenseRule(SampleTableSet& out) {
    using D = DEFENSE_RULE;
    const std::array<std::pair<D, float>, 21> v = {{
        // Reaction times (seconds) of infielders and outfielders, best and worst: the read of the ball
        // and the first steps, before he runs at full pace.
        {D::eDR_DEF_ACTIONSPEED_MAX, 0.45f}, {D::eDR_DEF_ACTIONSPEED_MIN, 0.75f},
        {D::eDR_DEF_ACTIONSPEED2_MAX, 0.5f}, {D::eDR_DEF_ACTIONSPEED2_MIN, 0.9f},
        // Seconds to run 100 m, fastest and slowest.
        {D::eDR_DEF_MOVESPEED_MAX, 11.0f}, {D::eDR_DEF_MOVESPEED_MIN, 15.5f},
        // Sliding and jumping catches (percent; jump reach in metres), and the error rates (percent of
        // the ground balls a fielder would turn into an out: a bobble or a throw pulled off the bag),
        // the best glove's and the poorest's.
        {D::eDR_DEF_SLIDINGCATCH_RATE_MAX, 60}, {D::eDR_DEF_SLIDINGCATCH_RATE_MIN, 20},
        {D::eDR_DEF_JUMPCATCH_HEIGHT_MAX, 3.2f}, {D::eDR_DEF_JUMPCATCH_HEIGHT_MIN, 2.6f},
        {D::eDR_DEF_JUMPCATCH_RATE_MAX, 50}, {D::eDR_DEF_JUMPCATCH_RATE_MIN, 15},
        {D::eDR_DEF_ERROR_RATE_MAX, 5}, {D::eDR_DEF_ERROR_RATE_MIN, 12},
        // Arm strengths (game force): outfield (two kinds of throw) and infield, strongest and weakest.
        {D::eDR_DEF_OF_THROWPOWER_MAX, 285}, {D::eDR_DEF_OF_THROWPOWER_MIN, 228},
        {D::eDR_DEF_OF_THROWPOWER2_MAX, 255}, {D::eDR_DEF_OF_THROWPOWER2_MIN, 205},
        {D::eDR_DEF_IF_THROWPOWER_MAX, 390}, {D::eDR_DEF_IF_THROWPOWER_MIN, 320},
        // The pitcher's reaction delay (seconds): he is still finishing his delivery.
        {D::eDR_DEF_PITCHER_ACTION_SPEED, 0.7f},
    }};
    ValueList(out, "TBL/SIDefenseRuleTBL", v, 21);
}

void AdjustRule(SampleTableSet& out) {
    using A = ADJUST_RULE;
    const std::array<std::pair<A, float>, 19> v = {{
        // Flight-time scales of the pitch seen by the pitcher and by the batter (1: real speed).
        {A::eAR_PITCHERVIEW_BALL_SPEED_RATE, 1.0f}, {A::eAR_BATTERVIEW_BALL_SPEED_RATE, 1.0f},
        // Waits after a hit (seconds), the strategy and throw-position turn times (seconds).
        {A::eAR_GOOD_HIT_WAIT_TIME, 1.5f}, {A::eAR_NORMAL_HIT_WAIT_TIME, 1.0f}, {A::eAR_STRATEGY_TIME, 10},
        {A::eAR_THROWPOS_TIME, 10},
        // Clock rates of the time-scale kinds.
        {A::eAR_TIMESCALE_STOP, 0}, {A::eAR_TIMESCALE_NORMAL, 1}, {A::eAR_TIMESCALE_SLOW, 0.3f},
        {A::eAR_TIMESCALE_FAST, 2},
        // Touch-stick backgrounds (UI units), the screen fade (seconds), the ball shadow and emoticons.
        {A::eAR_STICK_HIT_SIZE_X, 320}, {A::eAR_STICK_HIT_SIZE_Y, 320}, {A::eAR_STICK_THROW_SIZE_X, 300},
        {A::eAR_STICK_THROW_SIZE_Y, 300}, {A::eAR_SCRREN_FADE_TIME, 0.5f}, {A::eAR_BALL_SHADOW_SCALE_MIN, 0.2f},
        {A::eAR_BALL_SHADOW_SCALE_MAX, 0.6f}, {A::eAR_BALL_SHADOW_HEIGHT_MAX, 30}, {A::eAR_EMOTICON_TIME, 3},
    }};
    ValueList(out, "TBL/SIAdjustRuleTBL", v, 19);
}

void GameRule(SampleTableSet& out) {
    using G = SI_GAME_RULE_DEFINE;
    std::vector<std::int32_t> v(123, -1);
    auto set = [&](G first, std::initializer_list<std::int32_t> values) {
        std::size_t i = static_cast<std::size_t>(first);
        for (std::int32_t x : values) v.at(i++) = x;
    };
    set(G::E_PLAYER_STAT_GAP_STEP1_MIN, {0, 5, 6, 10, 11, 15, 16, 20, 21, 40});  // stat gap steps (min, max)
    set(G::E_SEASON_LEVEL1_P_CONTROL_VALUE, {60, 65, 70, 75, 80});
    set(G::E_GRADE1_UPGRADE_EXP, {100, 200, 400, 800, 1600});
    set(G::E_LEVEL_UPGRADE_EXP, {100});
    set(G::E_HIT_POINT, {10, 20, 30, 50, 5, 8});  // hit, double, triple, home run, out, strike-out
    set(G::E_GAME_TEAM_EXP_WIN, {30, 10, 20});
    set(G::E_TICKET_MAX_COUNT, {5, 600, 1, 1, 1, 1, 1});  // tickets: max, charge seconds, cost per kind
    set(G::E_EXP_CARD_MAXCOUNT, {99});
    set(G::E_GRADE1_EXP_UPGRADE_MONEY, {100, 200, 400, 800, 1600});
    set(G::E_GRADE1_WAKEUP_MONEY, {1000, 2000, 4000, 8000, 16000});
    set(G::E_OPTION_CHANGE_MONEY, {500, 2});
    set(G::MIX_GRADE1_POINT, {10, 20, 40, 80, 160});
    set(G::BASIC_CHALLENGE_TICKET, {3, 1});
    set(G::BATTER_BASIC_EXP, {10, 10, 100, 1});  // batter, pitcher basic exp; skill reset cost; points per ball count
    set(G::E_CONDITION_BUFF1, {10, 5, 0, 5, 10});  // condition: best, good, normal, bad, worst (percent)
    set(G::E_STAMINA_RECOVERY_MAX, {30, 10});
    set(G::E_STAT_CHANGE_CASH_COST, {50, 10, 20, 30, 40, 50, 60, 70, 80});
    set(G::E_MISSION_SLOT_UNLOCK_COST_POINT1, {100, 200, 300, 400, 10, 20, 30, 40});
    set(G::E_CHALLENGE_EVENT_KEEPING_TIME_MIN, {30, 60, 120, 180, 240, 300});  // minutes
    set(G::E_MISSION_SLOT_UNLOCK_LEVEL_1, {5, 10, 15, 20});
    set(G::E_ITEM_UPGRADE_MATERIAL_COUNT1, {1, 2, 3, 4, 5});
    set(G::E_ADS_EMBLEM_COIN_COUNT, {1, 5, 10});  // emblem coins per advert, adverts per day, tutorial end step
    set(G::E_TEAM_BATTER_LEFT_LIMIT, {6, 4, 3});
    set(G::E_ITEM_ENCHANT_DEST_COST1, {100, 200, 400, 800, 1600, 3200, 6400});
    set(G::E_ADVERTISE_BONUS_CHECK_COUNT, {5, static_cast<std::int32_t>(lobby::kGemRewards[1])});
    set(G::E_HR_BATTLE_LEVEL_RANGE_1, {5, static_cast<std::int32_t>(lobby::kGoldRewards[2]), 10,
                                       static_cast<std::int32_t>(lobby::kGemRewards[2])});
    set(G::E_FREERANDOMBOX_COOLTIME, {3600, 100, 10, 10});  // box cool time (s), position change cost, review
    SampleTable& t = out.Table("TBL/SIGameRuleTBL");
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] < 0) throw std::logic_error("SIGameRuleTBL: rule " + std::to_string(i) + " has no value");
        t.Row(v[i], Enum<G>::ToString(static_cast<G>(i)));  // the name is a comment column
    }
}

void OtherTeamCalc(SampleTableSet& out) {
    // Per result kind (outs, walks, hit outs, singles, doubles, triples, home runs, steals), the rate
    // (percent) at each of the five strength steps, weakest batting side first.
    const int rows[8][5] = {{70, 67, 64, 61, 58}, {8, 9, 9, 10, 11}, {6, 6, 6, 6, 6}, {12, 13, 15, 16, 17},
                            {3, 4, 4, 5, 5},      {1, 1, 1, 1, 1},   {1, 2, 2, 3, 4},  {3, 4, 5, 6, 7}};
    SampleTable& t = out.Table("TBL/SIOtherTeamGameCalcTBL");
    for (const auto& r : rows) t.Row(r[0], r[1], r[2], r[3], r[4]);
}

// How long the match state machine stays in a state, by the kind of state its name tells.
float StateSeconds(const std::string& name) {
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("GAME_END")) return 3.0f;
    if (has("CHANGE_INNING")) return has("_END") ? 0.5f : 2.5f;
    if (has("HOMERUN_END")) return 1.0f;
    if (has("HOMERUN_")) return 2.0f;
    if (has("2BASERUN")) return 1.5f;
    if (has("FOULBALL")) return 1.2f;
    if (has("GET_POINT")) return 1.5f;
    if (has("TURN_RESULT")) return 1.0f;
    if (has("STRATEGY_TURN") || has("THROWPOS_TURN")) return 10.0f;
    if (has("THROW_END_RESULT")) return 0.8f;
    if (has("THROW_END_VISUAL")) return 0.6f;
    if (has("TRANSITION")) return 1.0f;
    if (has("_APP")) return 1.5f;
    if (has("TURN_PREPARE")) return 0.5f;
    if (has("THROW_START")) return 0.5f;
    if (has("PICKOFF_")) return 1.5f;
    return 0.0f;
}

void ModuleTime(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIModuleTimeTBL");
    for (TMATCHPLAYER_STATE state : Enum<TMATCHPLAYER_STATE>::GetValues()) {
        const std::string name = Enum<TMATCHPLAYER_STATE>::ToString(state);
        const float seconds = StateSeconds(name);
        if (seconds > 0.0f) t.Row(name, seconds);
    }
}

void ObjectPositions(SampleTableSet& out) {
    // Bases 27.26 m apart, home plate at the origin, first base toward +x; the batter's boxes either
    // side of the plate; the dugouts behind the baselines; two umpires near first and third, three
    // around second.
    const float h = 27.26f / std::sqrt(2.0f);
    const struct {
        const char* label;
        float x, y, z;
    } rows[15] = {
        {"1B", h, 0, h},           {"2B", 0, 0, 2 * h},        {"3B", -h, 0, h},           {"BatterR", -0.9f, 0, 0.1f},
        {"BatterL", 0.9f, 0, 0.1f}, {"Dugout1B", 24, 0, 6},     {"Dugout3B", -24, 0, 6},    {"Home", 0, 0, 0},
        {"Umpire1B1", 21.5f, 0, 17}, {"Umpire1B2", 22.5f, 0, 19.5f}, {"Umpire2B1", -4, 0, 2 * h + 3},
        {"Umpire2B2", 4, 0, 2 * h + 3}, {"Umpire2B3", 7, 0, 2 * h - 4}, {"Umpire3B1", -21.5f, 0, 17},
        {"Umpire3B2", -22.5f, 0, 19.5f},
    };
    SampleTable& t = out.Table("TBL/SIOBJPositionTBL");
    for (const auto& r : rows) t.Row(r.label, r.x, r.y, r.z);
}

}  // namespace

BALLPARK_SAMPLE_TABLES(RuleTables) {
    RuleDefine(out);
    PitcherRule(out);
    BatterRule(out);
    DefenseRule(out);
    AdjustRule(out);
    GameRule(out);
    OtherTeamCalc(out);
    ModuleTime(out);
    ObjectPositions(out);
}

}  // namespace ballpark::sampledata
