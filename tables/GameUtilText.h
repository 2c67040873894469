#pragma once
// GameUtilText: the screens' names of game values from the string table (stats, grades, league
// grades, pitches, hands, inventory sorts) and the duration texts made with its formats. Texts are
// NMStringTBL::GetString of their id; a format of the downloaded table that does not fit its values
// throws engine::FormatError.
//
//     std::string left = GameUtilText::ConvertTimeSec(3661);  // string 1100134 with 1 and 1
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/INVEN_SORT_TYPE.h"
#include "foundation/MATCHUP_GRADE_TYPE.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class GameUtilText {
public:
    // ---- names from the string table ----
    static std::string GetPlayerStatName(NMPLAYER_STAT type);
    static std::string GetGradeName(std::uint8_t grade);
    static std::string GetLeagueGradeName(MATCHUP_GRADE_TYPE grade);
    static std::string GetPitchName(std::int32_t pitch);
    static std::string GetPlayerHandName(PLAYER_HAND type);
    static std::string GetPitcherhandTypeName(PITCHER_HAND type);
    static std::string GetInvenSortName(INVEN_SORT_TYPE sortType);

    // ---- durations: days and hours, hours and minutes, or minutes and seconds ----
    static std::string ConvertTimeSec(std::uint32_t timeSec);
    // The same with a seconds-only form below a minute.
    static std::string ConvertTimeSecCompact(std::uint32_t timeSec);
};

}  // namespace ballpark
