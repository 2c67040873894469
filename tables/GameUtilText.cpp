/*
 * Maps game values to string table ids and returns the texts found there. Values whose ids run in
 * sequence are added to a base id after a range check; the others go through a switch. The
 * duration methods pick a format by the largest unit that fits and fill it with whole numbers.
 */
#include "tables/GameUtilText.h"

#include "engine/text/Format.h"
#include "tables/NMStringTBL.h"

namespace ballpark {

namespace {

std::string Text(std::uint32_t stringID) { return NMStringTBL::GetString(stringID); }

}  // namespace

// ---- names from the string table ----

std::string GameUtilText::GetPlayerStatName(NMPLAYER_STAT type) {
    // The ids do not follow one run (E_DEFENSE has 1100049), so each stat is listed; a stat
    // without a case gives an empty text.
    switch (type) {
        case NMPLAYER_STAT::E_CONTACT: return Text(1100114);
        case NMPLAYER_STAT::E_POWER: return Text(1100115);
        case NMPLAYER_STAT::E_SPEED: return Text(1100116);
        case NMPLAYER_STAT::E_DEFENSE: return Text(1100049);
        case NMPLAYER_STAT::E_THROW: return Text(1100117);
        case NMPLAYER_STAT::E_CONTROL: return Text(1100118);
        case NMPLAYER_STAT::E_MENTAL: return Text(1100119);
        case NMPLAYER_STAT::E_PACE: return Text(1100120);
        default: return {};
    }
}

std::string GameUtilText::GetGradeName(std::uint8_t grade) {
    // Grades 2 to 5 give ids 1100195 to 1100198; every other grade, 0 and 1 included, shares
    // 1100194.
    if (grade >= 2 && grade <= 5) return Text(1100193u + grade);
    return Text(1100194);
}

std::string GameUtilText::GetLeagueGradeName(MATCHUP_GRADE_TYPE grade) {
    const int value = static_cast<int>(grade);
    // Ids start at 1, so value 0 reads string 1 and value 9 string 10.
    if (value >= 0 && value <= 9) return Text(static_cast<std::uint32_t>(value) + 1u);
    return {};
}

std::string GameUtilText::GetPitchName(std::int32_t pitch) {
    // Pitches 1 to 7 read 110798 to 110804; anything else gets the base string 110797 rather than
    // an empty text.
    if (pitch >= 1 && pitch <= 7) return Text(110797u + static_cast<std::uint32_t>(pitch));
    return Text(110797);
}

std::string GameUtilText::GetPlayerHandName(PLAYER_HAND type) {
    const int value = static_cast<int>(type);
    // Relies on the enum values 0 to 5 keeping the order of strings 1100151 to 1100156.
    if (value >= 0 && value <= 5) return Text(1100151u + static_cast<std::uint32_t>(value));
    return {};
}

std::string GameUtilText::GetPitcherhandTypeName(PITCHER_HAND type) {
    switch (type) {
        case PITCHER_HAND::ePH_RP_OVER: return Text(1100161);
        case PITCHER_HAND::ePH_RP_SIDE: return Text(1100157);
        case PITCHER_HAND::ePH_RP_UNDER: return Text(1100159);
        case PITCHER_HAND::ePH_LP_OVER: return Text(1100162);
        case PITCHER_HAND::ePH_LP_SIDE: return Text(1100158);
        case PITCHER_HAND::ePH_LP_UNDER: return Text(1100160);
        default: return {};
    }
}

std::string GameUtilText::GetInvenSortName(INVEN_SORT_TYPE sortType) {
    switch (sortType) {
        case INVEN_SORT_TYPE::E_GRADE_DOWN: return Text(1100129);
        case INVEN_SORT_TYPE::E_GRADE_UP: return Text(1100130);
        case INVEN_SORT_TYPE::E_LEVEL_DOWN: return Text(1100131);
        case INVEN_SORT_TYPE::E_LEVEL_UP: return Text(1100132);
        // This fallback is a fixed word, not a table text, so it is the same in every language.
        default: return "None";
    }
}

// ---- durations ----

std::string GameUtilText::ConvertTimeSec(std::uint32_t timeSec) {
    // Divisions round down and smaller units are dropped: 90061 seconds gives 1 day and 1 hour,
    // without the remaining minute and second. Exactly 86400 gives 1 and 0.
    if (timeSec >= 86400) return engine::Format(Text(1100133), timeSec / 86400, timeSec % 86400 / 3600);
    if (timeSec >= 3600) return engine::Format(Text(1100134), timeSec / 3600, timeSec % 3600 / 60);
    return engine::Format(Text(1100135), timeSec / 60, timeSec % 60);
}

// Uses its own set of formats, 1100136 to 1100139, so changing one form leaves the other alone. 45
// seconds gives 1100139 with 45, where ConvertTimeSec gives 0 and 45.
std::string GameUtilText::ConvertTimeSecCompact(std::uint32_t timeSec) {
    if (timeSec >= 86400) return engine::Format(Text(1100136), timeSec / 86400, timeSec % 86400 / 3600);
    if (timeSec >= 3600) return engine::Format(Text(1100137), timeSec / 3600, timeSec % 3600 / 60);
    if (timeSec >= 60) return engine::Format(Text(1100138), timeSec / 60, timeSec % 60);
    return engine::Format(Text(1100139), timeSec);
}

}  // namespace ballpark
