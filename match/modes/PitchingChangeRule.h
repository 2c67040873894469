#pragma once
// PitchingChangeRule: when a side's pitcher is relieved and who relieves him, the rules the local
// match modes manage both sides' pitchers by, and the records they keep of the pitchers of a match.
//
// A change is due, for the fielding side's current pitcher, at the first of these that holds:
//   E_SAVE_SITUATION   a save situation for the closer (TBAEPlayInfo::IsPitcherSaveCondition)
//   E_STARTER_LIMIT    a starter who has given up enough runs late (IsPitcherSPCondition)
//   E_TIRED            his stamina rate at or below row 79 (eSRD_PITCHER_CHANGE_CONDITION_2)
//   E_PITCH_COUNT      his pitches in the match at row 80 (eSRD_PITCHER_CHANGE_CONDITION_3) or more
//   E_RUNS             the batting side has scored row 78 (eSRD_PITCHER_CHANGE_CONDITION_1) runs or
//                      more in the inning and he has given up more than that in the match
//   E_INNING_PITCHED   a reliever or the closer who came in during an earlier half-inning: a
//                      reliever works to the end of the inning he is in
// A row of 0 or less turns the pitch-count and the runs rules off. The rules are checked at the end
// of every turn, whichever side bats, and a pitcher they call for is marked for relief
// (CHECK_CHANGE_PLAYER eCPT_PITCHER_REQUIRE, as the play state's own runs rule marks him); the side
// changes him at its next change point, before a new batter comes up or a half-inning starts, when
// a rule still calls for him or, failing that, because he is marked (E_MARKED).
//
// The reliever is the bullpen's (the fielding side's bench of substitute pitchers, those who have
// not pitched): in a save situation the closer, else the reliever with the lowest order number, the
// closer when no reliever is left.
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class PlayerCard;
class TBAEPlayInfo;
class TBAETeam;

#define ENUM_TYPE PITCHING_CHANGE_REASON
#define ENUM_BASE int32_t
#define ENUM_DEF "match/modes/PITCHING_CHANGE_REASON.def"
#include "engine/enum/EnumDefine.inc"

// One pitcher of a match as the mode counted him, from the plate appearances he pitched: kept in
// the order the pitchers took the mound, side by side.
struct PITCHER_LINE {
    TEAM_TYPE side = TEAM_TYPE::eTM_AWAY;  // the side he pitches for
    uint32_t cardID = 0;
    std::string name;
    int32_t orderNumber = 0;    // his card's order number: 0 to 2 a starter, 3 to 9 a reliever, 10 the closer
    int32_t enteredInning = 0;  // the half-inning counter he came in at
    int32_t pitches = 0;
    int32_t outs = 0;
    int32_t runs = 0;  // the runs scored while he pitched
    int32_t battersFaced = 0;
};

// One pitching change: the side, the pitcher who left with his pitches, the one who came in.
struct PITCHING_CHANGE {
    int32_t inning = 0;  // the half-inning counter
    TEAM_TYPE side = TEAM_TYPE::eTM_AWAY;
    uint32_t outCardID = 0;
    std::string outName;
    int32_t outPitches = 0;
    uint32_t inCardID = 0;
    std::string inName;
    PITCHING_CHANGE_REASON reason = PITCHING_CHANGE_REASON::E_NONE;
};

class PitchingChangeRule {
public:
    // The first three of the rules above, which the turn result checks: E_SAVE_SITUATION,
    // E_STARTER_LIMIT, E_TIRED or E_NONE.
    static PITCHING_CHANGE_REASON TurnResultCondition(const TBAEPlayInfo& play);
    // Whether the play state's fielding pitcher is due to be relieved, with his pitches and the runs
    // scored while he pitched in this match; E_NONE when he stays (or the side has no pitcher).
    static PITCHING_CHANGE_REASON Due(const TBAEPlayInfo& play, int32_t pitches, int32_t runs);
    // The reliever the fielding team brings in; none when its bullpen is empty.
    static PlayerCard* ChooseReliever(const TBAETeam& fielding, bool bSaveSituation);
};

}  // namespace ballpark
