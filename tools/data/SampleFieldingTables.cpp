// Sample rows of the fielding, motion and animation tables: the bones of the body meshes, the
// animation of every motion id (state hash, length in seconds, start point), the ground offsets of
// moving motions, the hand positions of throws, the five defensive formations and the IK settings.
//
// Motion ids follow the clip id families of the match players: 100000 + n left-handed and 200000 + n
// right-handed batter, 300000 catcher, 400000 pitcher (2000000 side-arm, 2000008 under-arm), 500000
// fielders, 600000 infielders, 700000 outfielders, 800000 runner, 4000000 umpires. Each state name is
// made from the motion's name (ePMT_DC_RUNCATCH1L_READY -> "DC_Runcatch1L_ready"), and its state hash
// is engine::Animator::StringToHash of that name, the same in every table that names the motion.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

// The formation ids (E_DFORMATION of the director table).
constexpr std::uint32_t kFormationNormal = 100001;
constexpr std::uint32_t kFormationForward = 100002;
constexpr std::uint32_t kFormationBackward = 100003;
constexpr std::uint32_t kFormationLeft = 100004;
constexpr std::uint32_t kFormationRight = 100005;

// The 365 motion types, in value order.
const char* const kMotionTypes[] = {
    "ePMT_B_HIT", "ePMT_B_READY", "ePMT_B_SWING", "ePMT_B_SWING_MISS", "ePMT_B_WAIT",
    "ePMT_B_BASEONBALLS", "ePMT_B_HITBYPITCH", "ePMT_B_LOOKINGOUT", "ePMT_B_SWINGOUT", "ePMT_B_BUNT_CANCEL",
    "ePMT_B_BUNT_HIT", "ePMT_B_BUNT_START", "ePMT_B_BUNT_SWING", "ePMT_B_BUNT_WAIT", "ePMT_B_CHECK",
    "ePMT_B_BUNT_SWINGMISS", "ePMT_B_APPEARANCE_1", "ePMT_B_STEPBACK", "ePMT_B_POWERSWING", "ePMT_B_FOULSWING_1",
    "ePMT_B_HIT_BLEND", "ePMT_B_SWING_BLEND", "ePMT_B_PRACTICESWING_01", "ePMT_B_FOULSWING_2", "ePMT_B_CHECKSWING",
    "ePMT_C_CATCH_READY_5", "ePMT_C_SIGN_1", "ePMT_C_SIGN_END", "ePMT_C_SIGN_READY", "ePMT_C_THROW",
    "ePMT_C_THROW_RETURN", "ePMT_C_WAIT", "ePMT_C_BASEONBALL_L_CATCH", "ePMT_C_BASEONBALL_L_READY", "ePMT_C_BASEONBALL_L_THROW",
    "ePMT_C_BASEONBALL_L_THROW_END", "ePMT_C_BASEONBALL_R_CATCH", "ePMT_C_BASEONBALL_R_READY", "ePMT_C_BASEONBALL_R_THROW", "ePMT_C_BASEONBALL_R_THROW_END",
    "ePMT_C_SIGN_2", "ePMT_C_SIGN_3", "ePMT_C_STAND_WAIT", "ePMT_C_TAG", "ePMT_C_TAG_CATCH",
    "ePMT_C_CATCH_1", "ePMT_C_CATCH_1_END", "ePMT_C_CATCH_2", "ePMT_C_CATCH_2_END", "ePMT_C_CATCH_3",
    "ePMT_C_CATCH_3_END", "ePMT_C_CATCH_4", "ePMT_C_CATCH_4_END", "ePMT_C_CATCH_5", "ePMT_C_CATCH_5_END",
    "ePMT_C_CATCH_6", "ePMT_C_CATCH_6_END", "ePMT_C_CATCH_7", "ePMT_C_CATCH_7_END", "ePMT_C_CATCH_8",
    "ePMT_C_CATCH_8_END", "ePMT_C_CATCH_9", "ePMT_C_CATCH_9_END", "ePMT_C_CATCH_WAIT_1", "ePMT_C_CATCH_WAIT_2",
    "ePMT_C_CATCH_WAIT_3", "ePMT_C_CATCH_WAIT_4", "ePMT_C_CATCH_WAIT_5", "ePMT_C_CATCH_WAIT_6", "ePMT_C_CATCH_WAIT_7",
    "ePMT_C_CATCH_WAIT_8", "ePMT_C_CATCH_WAIT_9", "ePMT_C_BASEONBALL_L_STAND", "ePMT_C_BASEONBALL_R_STAND", "ePMT_C_CATCH_11",
    "ePMT_C_CATCH_11_END", "ePMT_C_THROW_11", "ePMT_C_THROW_11_END", "ePMT_C_TAG_END", "ePMT_C_PITCHOUT_L_CATCH",
    "ePMT_C_PITCHOUT_L_READY", "ePMT_C_PITCHOUT_R_CATCH", "ePMT_C_PITCHOUT_R_READY", "ePMT_C_CATCH_10", "ePMT_C_CATCH_10_END",
    "ePMT_C_CATCH_12", "ePMT_C_CATCH_12_END", "ePMT_C_CATCH_STAND", "ePMT_C_STAND", "ePMT_C_STEEL_STAND",
    "ePMT_C_PITCHOUT_END", "ePMT_C_SITDOWN", "ePMT_C_1B_SLOWTHROW", "ePMT_C_1B_SLOWTHROW_END", "EPMT_C_FOULTIP_CATCH",
    "EPMT_C_STRIKEOUT_INNINGCHANGE", "ePMT_P_RETURN", "ePMT_P_RETURN_END_1", "ePMT_P_RETURN_END_2", "ePMT_P_THROW_1",
    "ePMT_P_THROW_2", "ePMT_P_THROW_END", "ePMT_P_WAIT_1", "ePMT_P_WAIT_2", "ePMT_P_PICKOFF1B",
    "ePMT_P_PICKOFF1B_THROW", "ePMT_P_PICKOFF2B", "ePMT_P_PICKOFF2B_THROW", "ePMT_P_PICKOFF3B", "ePMT_P_PICKOFF3B_THROW",
    "ePMT_P_DEFENSE_WAIT", "ePMT_P_RETURN_1", "ePMT_P_APPEARANCE_01", "ePMT_P_DODGE_HIGHBALL", "ePMT_P_DODGE_LOWBALL",
    "ePMT_P_DODGE_HIGHBALL_END", "ePMT_P_DODGE_LOWBALL_END", "ePMT_P_START1", "ePMT_P_START2", "ePMT_P_START_WAIT",
    "ePMT_P_THROW_END_WAIT", "ePMT_DC_WAIT_00", "ePMT_DC_WAIT_01", "ePMT_DC_RUN", "ePMT_DC_THROW_NORMAL",
    "ePMT_DC_THROW_NORMAL_END", "ePMT_DC_FLYBALLCATCH_END", "ePMT_DC_FLYBALLCATCH_READY", "ePMT_DC_FLYBALLCATCH_THROW", "ePMT_DC_RUNSTOP",
    "ePMT_DC_GROUNDCATCH_BACKTHROW", "ePMT_DC_GROUNDCATCH_END", "ePMT_DC_GROUNDCATCH_READY", "ePMT_DC_JUMPCATCH_END", "ePMT_DC_JUMPCATCH_READY",
    "ePMT_DC_SLIDINGCATCH_END", "ePMT_DC_SLIDINGCATCH_READY", "ePMT_DC_SLIDINGCATCH_L_END", "ePMT_DC_SLIDINGCATCH_L_READY", "ePMT_DC_SLIDINGCATCH_R_END",
    "ePMT_DC_SLIDINGCATCH_R_READY", "ePMT_DC_RUNCATCH1L_END", "ePMT_DC_RUNCATCH1L_READY", "ePMT_DC_RUNCATCH1R_END", "ePMT_DC_RUNCATCH1R_READY",
    "ePMT_DC_RUNCATCH2_END", "ePMT_DC_RUNCATCH2_READY", "ePMT_DC_RUNCATCH1_END", "ePMT_DC_RUNCATCH1_READY", "ePMT_DC_RUNCATCH3_END",
    "ePMT_DC_RUNCATCH3_READY", "ePMT_DC_RUN_SLOW", "ePMT_DC_RELAYCATCH", "ePMT_DC_RELAYCATCH_END", "ePMT_DC_RELAYCATCH_READY",
    "ePMT_DC_THROW_SLOW", "ePMT_DC_THROW_SLOW_END", "ePMT_DC_RUNCATCH4_END", "ePMT_DC_RUNCATCH4_READY", "ePMT_DC_WALK_1",
    "ePMT_DC_WALK_2", "ePMT_DC_WAIT_00_C", "ePMT_DC_WAIT_01_C", "ePMT_DC_RUNCATCH_OUT", "ePMT_DC_RUNCATCHL_STOP",
    "ePMT_DC_RUNCATCHR_STOP", "ePMT_DC_RUNCATCH_STOP", "ePMT_DC_RUNCATCH1L_STOP", "ePMT_DC_RUNCATCH1R_STOP", "ePMT_DC_RUN_DEACCEL",
    "ePMT_DC_RUN_STOP", "ePMT_DC_OUT_THROW", "ePMT_DC_OUT_THROW_END", "ePMT_DC_TURN_L", "ePMT_DC_TURN_R",
    "ePMT_DC_RUN_BLEND", "ePMT_DC_RELAYCATCH_THROW", "ePMT_DC_RELAYCATCH_THROW_END", "ePMT_DC_FLYBALLCATCH2_CATCH_INNINGCHANGE", "ePMT_DC_FLYBALLCATCH2_READY",
    "ePMT_DC_FLYBALLCATCH_CATCH_INNINGCHANGE", "ePMT_DC_RELAYCATCH_BACKSTEP", "ePMT_DC_RELAYCATCH_BACKSTEP_CATCHTHROW", "ePMT_DC_RELAYCATCH_BACKSTEP_THROWEND", "ePMT_DC_RELAYCATCH_WALKEND",
    "ePMT_DC_TURN_RUN_START_L", "ePMT_DC_TURN_RUN_START_R", "ePMT_DC_TURN_WALK", "ePMT_DI_DEFENSE_END", "ePMT_DI_DEFENSE_READY",
    "ePMT_DI_DEFENSE_WAIT", "ePMT_DI_CATCH_NORMAL_END", "ePMT_DI_CATCH_NORMAL_READY", "ePMT_DI_CATCH_NORMAL_THROW_READY", "ePMT_DI_BASECATCH_1",
    "ePMT_DI_BASECATCH_OUT", "ePMT_DI_BASECATCH_THROW_READY", "ePMT_DI_BASECATCH_READY_1", "ePMT_DI_BASECATCH_WAIT", "ePMT_DI_BASECATCH_TAGL",
    "ePMT_DI_BASECATCH_TAGL_CATCH", "ePMT_DI_BASECATCH_TAGL_END", "ePMT_DI_BASECATCH_TAGR", "ePMT_DI_BASECATCH_TAGR_CATCH", "ePMT_DI_BASECATCH_TAGR_END",
    "ePMT_DI_DOUBLEPLAY_END", "ePMT_DI_DOUBLEPLAY_READY", "ePMT_DI_DOUBLEPLAY_THROW", "ePMT_DI_DOUBLEPLAY_THROW_END", "ePMT_DI_THROW_NORMAL",
    "ePMT_DI_THROW_NORMAL_END", "ePMT_DI_THROW_TOSS", "ePMT_DI_THROW_TOSS_END", "ePMT_DI_BASECATCH_2", "ePMT_DI_BASECATCH_READY_2",
    "ePMT_DI_BASECATCH_3", "ePMT_DI_BASECATCH_READY_3", "ePMT_DI_FORCEOUT", "ePMT_DI_BASECATCH_1B_WAIT", "ePMT_DI_LINEDRIVECATCHL_END",
    "ePMT_DI_LINEDRIVECATCHL_READY", "ePMT_DI_LINEDRIVECATCHR_END", "ePMT_DI_LINEDRIVECATCHR_READY", "ePMT_DI_LINEDRIVECATCH_END", "ePMT_DI_LINEDRIVECATCH_OUT",
    "ePMT_DI_LINEDRIVECATCH_READY", "ePMT_DI_FORCEPLAY_CATCH", "ePMT_DI_FORCEPLAY_OUT", "ePMT_DI_FORCEPLAY_READY", "ePMT_DI_FORCEOUT_SLOW",
    "ePMT_DI_RUNCATCHL_MISS_END", "ePMT_DI_RUNCATCHL_MISS_READY", "ePMT_DI_RUNCATCHR_MISS_END", "ePMT_DI_RUNCATCHR_MISS_READY", "ePMT_DI_BASECATCH_OUT2",
    "ePMT_DI_RUNCATCH1L_END", "ePMT_DI_RUNCATCH1L_READY", "ePMT_DI_RUNCATCH1L_THROW", "ePMT_DI_RUNCATCH1L_BACKTHROW", "ePMT_DI_RUNCATCH1L_TURNTHROW",
    "ePMT_DI_RUNCATCH1L_TURNTHROW_END", "ePMT_DI_RUNCATCH1R_END", "ePMT_DI_RUNCATCH1R_READY", "ePMT_DI_RUNCATCH1R_THROW", "ePMT_DI_RUNCATCH1R_BACKTHROW",
    "ePMT_DI_RUNCATCH1R_TURNTHROW", "ePMT_DI_RUNCATCH1R_TURNTHROW_END", "ePMT_DI_RUNCATCH1_END", "ePMT_DI_RUNCATCH1_READY", "ePMT_DI_RUNCATCH1_THROW",
    "ePMT_DI_RUNCATCH1_THROW_END", "ePMT_DI_NOT_THROW", "ePMT_DI_NOT_THROWBACK", "ePMT_DI_CATCH_NORMALL_END", "ePMT_DI_CATCH_NORMALL_READY",
    "ePMT_DI_CATCH_NORMALR_END", "ePMT_DI_CATCH_NORMALR_READY", "ePMT_DI_RUNCATCH2L_BACKTHROW", "ePMT_DI_RUNCATCH2L_END", "ePMT_DI_RUNCATCH2L_READY",
    "ePMT_DI_RUNCATCH2L_THROW", "ePMT_DI_RUNCATCH2L_TURNTHROW", "ePMT_DI_RUNCATCH2L_TURNTHROW_END", "ePMT_DI_RUNCATCH2R_BACKTHROW", "ePMT_DI_RUNCATCH2R_END",
    "ePMT_DI_RUNCATCH2R_READY", "ePMT_DI_RUNCATCH2R_THROW", "ePMT_DI_RUNCATCH2R_TURNTHROW", "ePMT_DI_RUNCATCH2R_TURNTHROW_END", "ePMT_DI_RUNCATCH2_END",
    "ePMT_DI_RUNCATCH2_READY", "ePMT_DI_RUNCATCH2_THROW", "ePMT_DI_RUNCATCH2_THROW_END", "ePMT_DI_RUNCATCH3L_BACKTHROW", "ePMT_DI_RUNCATCH3L_END",
    "ePMT_DI_RUNCATCH3L_READY", "ePMT_DI_RUNCATCH3L_THROW", "ePMT_DI_RUNCATCH3R_BACKTHROW", "ePMT_DI_RUNCATCH3R_END", "ePMT_DI_RUNCATCH3R_READY",
    "ePMT_DI_RUNCATCH3R_THROW", "ePMT_DI_RUNCATCH3_END", "ePMT_DI_RUNCATCH3_READY", "ePMT_DI_RUNCATCH3_THROW", "ePMT_DI_RUNCATCH3_THROW_END",
    "ePMT_DI_BASECATCH_2_OUT", "ePMT_DI_TAGL_CATCH_LOW", "ePMT_DI_TAGL_END_LOW", "ePMT_DI_TAGL_LOW", "ePMT_DI_TAGR_CATCH_LOW",
    "ePMT_DI_TAGR_END_LOW", "ePMT_DI_TAGR_LOW", "EPMT_DI_BASE_NOCATCHSTAND", "EPMT_DI_LOOKATFLYBALL_L", "EPMT_DI_LOOKATFLYBALL_R",
    "EPMT_DI_TAG_LATE", "ePMT_DO_DEFENSE_END", "ePMT_DO_DEFENSE_READY", "ePMT_DO_DEFENSE_WAIT", "ePMT_DO_RUNCATCH_THROW",
    "ePMT_DO_RUNCATCH_THROW_FAST_READY", "ePMT_DO_RUNCATCH_THROW_READY", "ePMT_DO_THROW_NORMAL", "ePMT_DO_THROW_NORMAL_END", "ePMT_DO_RUNCATCH1L_END",
    "ePMT_DO_RUNCATCH1L_READY", "ePMT_DO_RUNCATCH1L_THROW", "ePMT_DO_RUNCATCH1L_THROW_TRUN", "ePMT_DO_RUNCATCH1L_THROW_TRUN_END", "ePMT_DO_RUNCATCH1R_END",
    "ePMT_DO_RUNCATCH1R_READY", "ePMT_DO_RUNCATCH1R_THROW", "ePMT_DO_RUNCATCH1_END", "ePMT_DO_RUNCATCH1_READY", "ePMT_DO_RUNCATCH1_THROW",
    "ePMT_DO_RUNCATCH2_END", "ePMT_DO_RUNCATCH2_READY", "ePMT_DO_RUNCATCH2_THROW", "ePMT_DO_RUNCATCH3_END", "ePMT_DO_RUNCATCH3_READY",
    "ePMT_DO_RUNCATCH3_THROW", "ePMT_DO_RUNCATCH4_END", "ePMT_DO_RUNCATCH4_READY", "ePMT_DO_RUNCATCH4_THROW", "ePMT_DO_NOT_THROW",
    "ePMT_DO_NOT_THROWBACK", "ePMT_DO_RUNCATCH2L_END", "ePMT_DO_RUNCATCH2L_READY", "ePMT_DO_RUNCATCH2L_THROW", "ePMT_DO_RUNCATCH2R_END",
    "ePMT_DO_RUNCATCH2R_READY", "ePMT_DO_RUNCATCH2R_THROW", "ePMT_DO_RUNCATCH3L_END", "ePMT_DO_RUNCATCH3L_READY", "ePMT_DO_RUNCATCH3L_THROW",
    "ePMT_DO_RUNCATCH3R_END", "ePMT_DO_RUNCATCH3R_READY", "ePMT_DO_RUNCATCH3R_THROW", "ePMT_R_RUN", "ePMT_R_WAIT",
    "ePMT_R_LEAD", "ePMT_R_LEAD_WAIT", "ePMT_R_LEAD_ADD", "ePMT_R_LEAD_BACK", "ePMT_R_RUN_CAST_L",
    "ePMT_R_RUN_CAST_R", "ePMT_R_LEAD_RETURN", "ePMT_R_TURN_BACK", "ePMT_R_SLIDING_1", "ePMT_R_SLIDING_1_END",
    "ePMT_R_SLIDING_1_OUT", "ePMT_R_FINISH", "ePMT_R_OVERRUN_1", "ePMT_R_BASE_STOP", "ePMT_R_FINISH_OUT",
    "ePMT_R_RUN_SLOW", "ePMT_R_FLYBALL_RUNSTOP", "ePMT_R_SLIDING_2", "ePMT_R_SLIDING_2_END", "ePMT_R_SLIDING_2_OUT",
    "ePMT_R_LEAD_SHUFFLE", "ePMT_R_LEAD_RETURN_SLOW", "ePMT_R_LEAD_SLIDING", "ePMT_R_LEAD_SLIDING_END", "ePMT_R_HOMEIN_1",
};
static_assert(sizeof(kMotionTypes) / sizeof(kMotionTypes[0]) == 365);

struct Motion {
    std::int32_t id;
    std::string name;
};

// "ePMT_DC_RUNCATCH1L_READY" -> prefix "DC", words {"RUNCATCH1L", "READY"}.
std::vector<std::string> Words(const std::string& type, std::string& prefix) {
    std::string rest = type.substr(type.find('_') + 1);  // after ePMT_ / EPMT_
    prefix = rest.substr(0, rest.find('_'));
    rest = rest.substr(rest.find('_') + 1);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = rest.find('_', start);
        words.push_back(rest.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return words;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// One word of a state name: single letters (the L/R of a side) stay capitals, "BLEND" is "Blend",
// and a side letter glued to a word stays a capital ("RUNCATCH1L" -> "runcatch1L", "TAGL" -> "tagL").
std::string Word(const std::string& word, bool capital) {
    if (word.size() == 1) return word;
    if (word == "BLEND") return "Blend";
    std::string out = Lower(word);
    const std::size_t n = out.size();
    const std::string stem = out.substr(0, n - 1);
    const bool sided = (word[n - 1] == 'L' || word[n - 1] == 'R') &&
                       (std::isdigit(static_cast<unsigned char>(stem.back())) || EndsWith(stem, "catch") ||
                        EndsWith(stem, "normal") || stem == "tag");
    if (sided) out[n - 1] = word[n - 1];
    if (capital) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// The state name of a motion type under a name prefix ("B_L", "DC", ...).
std::string StateName(int type, const std::string& namePrefix, bool capitalFirst) {
    std::string prefix;
    const std::vector<std::string> words = Words(kMotionTypes[type], prefix);
    std::string name = namePrefix;
    for (std::size_t i = 0; i < words.size(); ++i) name += "_" + Word(words[i], capitalFirst && i == 0);
    return name;
}

// The fielder clip ids of motion types 121 to 295: runs of consecutive motions to consecutive ids.
struct Run {
    int first, last;
    std::int32_t id;
};
const Run kFielderRuns[] = {
    {121, 122, 500030}, {123, 123, 500008}, {124, 125, 500028}, {126, 128, 500000}, {129, 129, 500020},
    {130, 134, 500003}, {135, 136, 500025}, {137, 140, 500021}, {141, 144, 500009}, {145, 146, 500015},
    {147, 148, 500013}, {149, 150, 500017}, {151, 162, 500032}, {163, 163, 500019}, {164, 187, 500044},
    {188, 190, 600012}, {191, 193, 600009}, {194, 194, 600000}, {195, 195, 600003}, {196, 196, 600007},
    {197, 197, 600004}, {198, 198, 600008}, {199, 204, 600020}, {205, 208, 600015}, {209, 212, 600026},
    {213, 213, 600001}, {214, 214, 600005}, {215, 215, 600002}, {216, 216, 600006}, {217, 217, 600019},
    {218, 295, 600030},
};

// Names the motion tables give differently from the rule above.
std::string Override(std::int32_t id, std::string name) {
    switch (id) {
        case 300070: return "C_StrikeOut_InningChange";
        case 400015: return "P_Return_1";
        case 500067: return "DC_Turn_Walk";
        default: return name;
    }
}

const char* const kUmpireMotions[] = {
    "CU_call_ball", "CU_call_foul", "CU_call_strikeout_1", "CU_call_strikeout_2", "CU_call_strike_1",
    "CU_call_strike_2", "CU_playball", "CU_return", "CU_ready", "CU_wait", "U_call_fair_L", "U_call_fair_R",
    "U_call_foul", "U_call_out_1", "U_call_safe_1", "U_ready", "U_wait", "U_run", "CU_call_wait", "CU_stand",
    "U_call_wait", "U_stand",
};

// Every motion id with its state name, in id family order.
std::vector<Motion> Motions() {
    std::vector<Motion> all;
    for (int n = 0; n <= 24; ++n) all.push_back({100000 + n, StateName(n, "B_L", false)});
    for (int n = 0; n <= 24; ++n) all.push_back({200000 + n, StateName(n, "B_R", false)});
    for (int n = 25; n <= 95; ++n) all.push_back({300000 + n - 25, StateName(n, "C", false)});
    for (int n = 96; n <= 120; ++n) all.push_back({400000 + n - 96, StateName(n, "P_RO", false)});
    for (const char* arm : {"P_RS", "P_RU"}) {
        const std::int32_t base = arm[3] == 'S' ? 2000000 : 2000008;
        for (int k = 0; k < 8; ++k) all.push_back({base + k, StateName(96 + k, arm, false)});
    }
    std::vector<Motion> fielders;
    for (const Run& run : kFielderRuns) {
        for (int n = run.first; n <= run.last; ++n) {
            std::string prefix;
            Words(kMotionTypes[n], prefix);
            fielders.push_back({run.id + n - run.first, StateName(n, prefix, true)});
        }
    }
    std::sort(fielders.begin(), fielders.end(), [](const Motion& a, const Motion& b) { return a.id < b.id; });
    all.insert(all.end(), fielders.begin(), fielders.end());
    for (int n = 296; n <= 337; ++n) all.push_back({700000 + n - 296, StateName(n, "DO", true)});
    for (int n = 338; n <= 364; ++n) all.push_back({800000 + n - 338, StateName(n, "R", false)});
    for (int k = 0; k < 22; ++k) all.push_back({4000000 + k, kUmpireMotions[k]});
    for (Motion& m : all) m.name = Override(m.id, m.name);
    return all;
}

bool Has(const std::string& name, const char* part) { return Lower(name).find(part) != std::string::npos; }

// The side of a motion: -1 for a left-hand one ("_L_", "1L_", "CatchL"), +1 for right, 0 for none.
int Side(const std::string& name) {
    for (std::size_t i = 1; i + 1 <= name.size(); ++i) {
        const char c = name[i];
        if (c != 'L' && c != 'R') continue;
        const bool before = name[i - 1] == '_' || std::isdigit(static_cast<unsigned char>(name[i - 1])) ||
                            std::islower(static_cast<unsigned char>(name[i - 1]));
        const bool after = i + 1 == name.size() || name[i + 1] == '_';
        if (before && after && name.compare(0, 4, "P_RO") != 0) return c == 'L' ? -1 : 1;
    }
    return 0;
}

// A clip length in seconds, by what the motion does.
float Length(const std::string& name) {
    if (name.rfind("P_R", 0) == 0 && Has(name, "throw_1")) return 1.8f;
    if (name.rfind("P_R", 0) == 0 && Has(name, "throw_2")) return 1.6f;
    // A throw taken at a base or by the relay man is caught on the way to the next throw.
    if (name == "DI_Basecatch_1" || name == "DI_Basecatch_2" || name == "DI_Basecatch_3" || name == "DC_Relaycatch" ||
        name == "DI_Doubleplay_end")
        return 0.45f;
    if (Has(name, "throw") && Has(name, "end")) return 0.7f;
    // The batter's run through first base: he is placed on the bag 3 m short of it and touches it
    // 9 % into this clip, so the clip is long enough for that 9 % to be the time those last metres
    // take at a batter's run (about 7 m/s); the rest is his slowing down past the base.
    if (name == "R_finish") return 4.5f;
    // An infielder's throw is quick (a transfer and a snap), the pivot of a double play and a toss
    // quicker still; an outfielder's crow hop takes longer. It also makes the triples: a batter
    // goes on to third when the outfielder who fielded the ball deep still holds it as the batter
    // nears second base, which the calculated timeline asks 6.2 m short of the base. With 1.1 s the
    // ball had left his hand in all but 4 % of the deep doubles there (0.07 triples a team-game);
    // 1.25 s keeps it there for about one in 13 doubles and triples, the majors' share.
    const bool infield = name.rfind("DI_", 0) == 0 || name.rfind("DC_", 0) == 0;
    if (infield && (Has(name, "doubleplay_throw") || Has(name, "toss"))) return 0.6f;
    if (infield && Has(name, "throw")) return 0.7f;
    if (name.rfind("DO_", 0) == 0 && Has(name, "throw")) return 1.25f;
    if (Has(name, "throw") || Has(name, "toss")) return 1.1f;
    if (Has(name, "sliding")) return 1.2f;
    if (Has(name, "catch") && Has(name, "ready")) return 0.6f;
    if (Has(name, "catch") && Has(name, "end")) return 0.7f;
    if (Has(name, "catch")) return 0.9f;
    if (Has(name, "wait") || Has(name, "stand")) return 2.0f;
    // The batter's swing through contact and the first step out of the box.
    if (name.rfind("B_", 0) == 0 && (name.size() >= 7 && (name.compare(name.size() - 4, 4, "_hit") == 0 ||
                                                          name.compare(name.size() - 6, 6, "_swing") == 0)))
        return 0.7f;
    if (Has(name, "swing") || Has(name, "hit")) return 0.9f;
    if (Has(name, "bunt")) return 1.1f;
    if (Has(name, "sign")) return 1.5f;
    if (Has(name, "call") || Has(name, "playball")) return 1.6f;
    if (Has(name, "tag")) return 0.9f;
    if (Has(name, "turn")) return 0.6f;
    if (Has(name, "walk")) return 1.0f;
    // A runner's first steps off the base: he is already leaning toward the next one.
    if (name.rfind("R_run_cast", 0) == 0) return 0.45f;
    if (Has(name, "run")) return 0.8f;  // one stride cycle
    if (Has(name, "lead")) return 1.0f;
    return 1.0f;
}

void BoneTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIBoneTBL");
    const std::vector<std::string> body = {
        "Root", "Hips", "Spine", "Chest", "Neck", "Head", "Shoulder_L", "UpperArm_L", "LowerArm_L", "Hand_L",
        "Shoulder_R", "UpperArm_R", "LowerArm_R", "Hand_R", "UpperLeg_L", "LowerLeg_L", "Foot_L", "Toes_L",
        "UpperLeg_R", "LowerLeg_R", "Foot_R", "Toes_R"};
    const std::vector<std::string> head = {"Neck", "Head", "Jaw", "Eye_L", "Eye_R"};
    const std::vector<std::string> hand_L = {"LowerArm_L", "Hand_L", "Finger_L"};
    const std::vector<std::string> hand_R = {"LowerArm_R", "Hand_R", "Finger_R"};
    const struct {
        const char* mesh;
        const std::vector<std::string>* bones;
    } meshes[] = {
        {"PL_Body", &body},       {"PL_Uniform_Top", &body}, {"PL_Uniform_Pants", &body}, {"PL_Head", &head},
        {"PL_Hair", &head},       {"PL_Cap", &head},         {"PL_Glove_L", &hand_L},     {"PL_Glove_R", &hand_R},
        {"PL_Bat", &hand_R},      {"UM_Body", &body},        {"UM_Head", &head},          {"LB_Body", &body},
    };
    // One value a line: the mesh name, the count, the bone names.
    for (const auto& m : meshes) {
        t.Row(std::string(m.mesh));
        t.Row(static_cast<int>(m.bones->size()));
        for (const std::string& bone : *m.bones) t.Row(bone);
    }
}

void AnimationTable(SampleTableSet& out, const std::vector<Motion>& motions) {
    SampleTable& t = out.Table("TBL/SIAnimationNameTBL");
    for (const Motion& m : motions) {
        const float start = Has(m.name, "throw") && Has(m.name, "end") ? 0.1f : 0.0f;
        t.Row(m.id, engine::Animator::StringToHash(m.name), m.name, Length(m.name), start);
    }
}

void RepositionTable(SampleTableSet& out, const std::vector<Motion>& motions) {
    SampleTable& t = out.Table("TBL/SIRepositionTBL");
    for (const Motion& m : motions) {
        const float side = static_cast<float>(Side(m.name));
        float sx = 0, sz = 0, ex = 0, ez = 0;  // metres, x to the player's right, z ahead
        if (Has(m.name, "slidingcatch") && Has(m.name, "ready")) {
            ex = side * 2.5f, ez = 1.0f;
        } else if (Has(m.name, "slidingcatch")) {
            sx = side * 0.3f, ex = side * 0.5f, ez = 0.5f;
        } else if (Has(m.name, "runcatch") && Has(m.name, "ready")) {
            ex = side * 1.5f, ez = 2.5f;
        } else if (Has(m.name, "runcatch") && (Has(m.name, "end") || Has(m.name, "stop"))) {
            ez = 1.0f;
        } else if (Has(m.name, "jumpcatch_ready")) {
            ez = 0.5f;
        } else if (Has(m.name, "linedrivecatch") && Has(m.name, "ready") && side != 0) {
            ex = side * 1.2f;
        } else if (Has(m.name, "backstep")) {
            ez = -1.0f;
        } else if (m.name.rfind("R_sliding", 0) == 0 && !Has(m.name, "end") && !Has(m.name, "out")) {
            sz = 0.2f, ez = 2.2f;
        } else if (m.name == "R_lead" || m.name == "R_lead_add" || m.name == "R_lead_shuffle") {
            ez = 1.0f;
        } else if (m.name == "R_lead_back" || m.name == "R_lead_return" || m.name == "R_lead_return_slow") {
            ez = -1.0f;
        } else if (m.name == "R_lead_sliding") {
            ez = -2.5f;
        } else if (Has(m.name, "turn") && m.name.rfind("DC_", 0) == 0) {
            ez = 0.5f;
        }
        // Every clip has its row; one that leaves the root where it is has zero offsets.
        t.Row(m.id, m.name, sx, sz, ex, ez);
    }
}

void ThrowCatchTable(SampleTableSet& out, const std::vector<Motion>& motions) {
    SampleTable& t = out.Table("TBL/SIThrowCatchTBL");
    for (const Motion& m : motions) {
        const bool pitch = m.name.rfind("P_R", 0) == 0 && (Has(m.name, "throw_1") || Has(m.name, "throw_2"));
        const bool throwing = (Has(m.name, "throw") || Has(m.name, "toss")) && !Has(m.name, "end") && !Has(m.name, "wait");
        if (!pitch && !throwing) continue;
        // The release point of a right-handed thrower, relative to the player; the left hand mirrors x.
        float x = 0.35f, y = 1.85f, z = 0.45f;
        if (pitch && m.name.rfind("P_RS", 0) == 0) {
            x = 0.8f, y = 1.5f, z = 1.4f;  // side-arm
        } else if (pitch && m.name.rfind("P_RU", 0) == 0) {
            x = 0.6f, y = 0.9f, z = 1.3f;  // under-arm
        } else if (pitch) {
            x = 0.45f, y = 1.9f, z = 1.5f;  // over-arm, the stride ahead of the plate
        } else if (m.name.rfind("C_", 0) == 0) {
            x = 0.3f, y = 1.7f, z = 0.5f;
        } else if (Has(m.name, "toss")) {
            x = 0.3f, y = 1.0f, z = 0.6f;
        }
        t.Row(m.id, m.name, -x, y, z, x, y, z);
    }
}

void FormationTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIFormationDataTBL");
    struct Place {
        float x, z;
    };
    // Catcher, pitcher, first, second, third base, shortstop, left, centre, right field; metres from
    // home plate, first base toward +x (its bag at 19.4, 19.4), the pitcher's plate at z 18.44.
    const struct {
        std::uint32_t id;
        const char* desc;
        Place p[9];
    } formations[] = {
        {kFormationNormal, "Normal", {{0, -1.2f}, {0, 18.44f}, {20.5f, 26}, {12, 41}, {-20.5f, 25}, {-12, 41}, {-34, 78}, {0, 92}, {34, 78}}},
        {kFormationForward, "Infield in", {{0, -1.2f}, {0, 18.44f}, {18.5f, 22}, {7, 33}, {-18.5f, 22}, {-7, 33}, {-25, 65}, {0, 78}, {25, 65}}},
        {kFormationBackward, "No doubles", {{0, -1.2f}, {0, 18.44f}, {21, 28}, {10, 43}, {-21, 28}, {-10, 43}, {-30, 82}, {0, 98}, {30, 82}}},
        {kFormationLeft, "Shift left", {{0, -1.2f}, {0, 18.44f}, {18, 26}, {2, 40}, {-13, 39}, {-22, 24}, {-34, 72}, {-8, 89}, {22, 78}}},
        {kFormationRight, "Shift right", {{0, -1.2f}, {0, 18.44f}, {22, 24}, {13, 39}, {-18, 26}, {-2, 40}, {-22, 78}, {8, 89}, {34, 72}}},
    };
    for (const auto& f : formations) {
        std::vector<std::string> row = {SampleTable::Field(f.id), f.desc};
        for (const Place& p : f.p) {
            row.push_back(SampleTable::Field(p.x));
            row.push_back(SampleTable::Field(p.z));
        }
        t.RowOf(row);
    }
}

void MotionIKTable(SampleTableSet& out, const std::vector<Motion>& motions) {
    SampleTable& t = out.Table("TBL/SIMotionIKTBL");
    for (const Motion& m : motions) {
        int kind = -1;  // IKACTION_TYPE
        float rate1 = 0, rate2 = 0, play = 0, stop = 0;
        float sx = 0, sy = 0, sz = 0, ex = 0, ey = 0, ez = 0;
        const float side = static_cast<float>(Side(m.name) == 0 ? 1 : Side(m.name));
        if (Has(m.name, "runcatch") && Has(m.name, "ready")) {
            kind = 2;  // a running catch: the glove goes from the start to the end delta
            rate1 = 0.35f, rate2 = 0.75f, play = 0.1f, stop = 0.85f;
            sx = side * 0.3f, sy = 1.2f, sz = 0.5f, ex = side * 0.5f, ey = 0.9f, ez = 0.8f;
        } else if (Has(m.name, "slidingcatch") && Has(m.name, "end")) {
            kind = 5, stop = 0.6f;
        } else if ((Has(m.name, "catch") && Has(m.name, "ready")) || Has(m.name, "relaycatch")) {
            kind = 1;
        } else if (Has(m.name, "tag")) {
            kind = 3;
        } else if ((Has(m.name, "throw") && !Has(m.name, "end")) || Has(m.name, "sliding")) {
            kind = 4;
        } else if (Has(m.name, "defense_wait") || Has(m.name, "defense_ready") || m.name == "CU_ready" || m.name == "U_ready" ||
                   Has(m.name, "catch_wait")) {
            kind = 0;
        } else {
            continue;
        }
        t.Row(m.id, m.name, kind, 1.0f, 0.3f, 0.8f, 1.0f, 0.5f, 1.0f, 0.7f, rate1, rate2, sx, sy, sz, ex, ey, ez, play, stop);
    }
}

}  // namespace

}  // namespace ballpark::sampledata

BALLPARK_SAMPLE_TABLES(FieldingTables) {
    using namespace ballpark::sampledata;
    const std::vector<Motion> motions = Motions();
    BoneTable(out);
    AnimationTable(out, motions);
    RepositionTable(out, motions);
    ThrowCatchTable(out, motions);
    FormationTable(out);
    MotionIKTable(out, motions);
}
