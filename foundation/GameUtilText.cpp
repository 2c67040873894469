// GameUtil: the fixed texts and sprite and resource names of game values.
#include "foundation/GameUtil.h"

#include "engine/resources/Asset.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

// ---- fixed texts ----

namespace {

// "C" to "RF" for the defensive positions 2 to 9; nothing for the others.
const char* FieldPositionName(int pos) {
    static constexpr const char* kNames[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    // Position 2 is at index 0. The null result lets each caller choose its own fallback, "None"
    // or an empty text.
    return pos >= 2 && pos <= 9 ? kNames[pos - 2] : nullptr;
}

}  // namespace

std::string GameUtil::GetDefensePositionName_Eng(DEF_POSITION pos) {
    const int value = static_cast<int>(pos);
    // Positions 0 and 1 are handled here because the shared table starts at 2.
    if (value == 0) return "DH";
    if (value == 1) return "P";
    if (const char* name = FieldPositionName(value)) return name;
    return "None";
}

std::string GameUtil::GetPositionName_Eng(PLAYER_POSITION pos) {
    // PLAYER_POSITION counts from the catcher at 0, while the defensive positions have "C" at 2,
    // so a value of one enumeration must not be looked up as the other.
    static constexpr const char* kNames[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SP", "RP", "CP"};
    const int value = static_cast<int>(pos);
    return value >= 0 && value <= 10 ? kNames[value] : "None";
}

std::string GameUtil::GetMainPositionName(DEF_POSITION pos, PLAYER_SUB_POSITION sub) {
    switch (pos) {
        case DEF_POSITION::ePDP_DH: return "DH";
        case DEF_POSITION::ePDP_PITCHER:
        case DEF_POSITION::ePDP_SUB_PITCHER:
            // The sub position matters only for pitchers; one that is not a known pitcher role
            // gives the plain "P".
            switch (sub) {
                case PLAYER_SUB_POSITION::ePSP_SPITCHER: return "SP";
                case PLAYER_SUB_POSITION::ePSP_RPITCHER: return "RP";
                case PLAYER_SUB_POSITION::ePSP_CPITCHER: return "CP";
                default: return "P";
            }
        case DEF_POSITION::ePDP_SUB_BATTER: return "SUB";
        default: break;
    }
    if (const char* name = FieldPositionName(static_cast<int>(pos))) return name;
    // An unknown position gives an empty text here, unlike the "None" of
    // GetDefensePositionName_Eng.
    return {};
}

std::string GameUtil::GetDefPositionName(DEF_POSITION pos, std::int32_t battingOrder) {
    switch (pos) {
        case DEF_POSITION::ePDP_DH: return "DH";
        case DEF_POSITION::ePDP_PITCHER:
        case DEF_POSITION::ePDP_SUB_PITCHER:
            // The closer is tested first, since 10 would otherwise count as "RP". Orders below 3
            // give "SP", and 3 to 9 as well as those above 10 give "RP".
            if (battingOrder == 10) return "CP";
            return battingOrder < 3 ? "SP" : "RP";
        // The substitute batter is "B" here but "SUB" in GetMainPositionName.
        case DEF_POSITION::ePDP_SUB_BATTER: return "B";
        default: break;
    }
    if (const char* name = FieldPositionName(static_cast<int>(pos))) return name;
    return {};
}

std::string GameUtil::GetPitchTypeEngName(PLAYER_PITCH index) {
    static constexpr const char* kNames[] = {"4SFB", "CUT", "SL", "CB", "FRK", "SNK", "2SFB", "CH"};
    const int value = static_cast<int>(index);
    // Value 0 and values out of range both end at "4SFB"; the first table entry keeps each index
    // equal to its enumeration value.
    return value >= 1 && value <= 7 ? kNames[value] : "4SFB";
}

std::string GameUtil::GetPitchTypeEngNameByUID(std::uint32_t uid) {
    const std::uint32_t digit = uid % 10;
    // The last digit of the id is one above the enumeration value: an id ending in 3 becomes 2,
    // which is "SL". The digits 0 and 9 give "4SFB".
    if (digit >= 1 && digit <= 8) return GetPitchTypeEngName(static_cast<PLAYER_PITCH>(digit - 1));
    return "4SFB";
}

std::string GameUtil::GetPlayerHandTypeString(PLAYER_HAND type) {
    static constexpr const char* kNames[] = {"RR", "RL", "LR", "LL", "RB", "LB"};
    const int value = static_cast<int>(type);
    // A value outside 0 to 5 gives an empty text.
    return value >= 0 && value <= 5 ? kNames[value] : "";
}

std::string GameUtil::GetKindName(std::int32_t kind) {
    switch (kind) {
        case 1: return "MAGIC";
        case 2: return "RARE";
        case 4: return "LEGEND";
        default: return "NORMAL";
    }
}

std::string GameUtil::GetAlphabetStat(std::int32_t value) {
    // The limits are tested from the top down, so each one needs only its lower bound: 89 gives
    // "A" and 49 gives "F".
    if (value >= 90) return "S";
    if (value >= 75) return "A";
    if (value >= 60) return "B";
    if (value >= 50) return "C";
    return "F";
}

std::string GameUtil::ConverttoRome(std::uint8_t level) {
    static constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    // Level 4 reads index 3, "IV". Level 0 and levels above 10 have no numeral and give an empty
    // text.
    return level >= 1 && level <= 10 ? kNumerals[level - 1] : "";
}

std::string GameUtil::GetTitleHoldValue(std::int32_t type, std::int32_t value) {
    // Must precede the next test, because type 5 also lies between 1 and 9 and would lose its F3
    // format.
    if (type == 0 || type == 5) return engine::Format("{0:F3}", value);
    if (type >= 1 && type <= 9) return engine::Format("{0}", value);
    return "none";
}

std::string GameUtil::MakeFloat2String(float fValue) { return engine::Format("{0:F3}", fValue); }

std::string GameUtil::GetWorldTeamFullName(std::uint32_t /*team*/) { return {}; }

std::string GameUtil::GetUpgradeStat(std::uint32_t id) {
    // The ids have gaps, 1000014 for one, so they are matched one by one and not used as an index;
    // an id that is not listed gives an empty text. The pitch abbreviations are those of
    // GetPitchTypeEngName and should change with them.
    switch (id) {
        case 1000001: return "Power, Throw";
        case 1000002: return "Power, Speed";
        case 1000003: return "Power, Defense";
        case 1000004: return "Contact, Throw";
        case 1000005: return "Contact, Speed";
        case 1000006: return "Contact, Defense";
        case 1000011: return "4SFB, 2SFB";
        case 1000012: return "4SFB, CB";
        case 1000013: return "4SFB, SL";
        case 1000015: return "4SFB, SNK";
        case 1000021: return "2SFB, CB";
        case 1000022: return "2SFB, SL";
        case 1000023: return "2SFB, CH";
        case 1000024: return "2SFB, FRK";
        case 1000031: return "CUT, CB";
        case 1000032: return "CUT, SL";
        case 1000033: return "CUT, CH";
        case 1000034: return "CUT, FRK";
        case 1000041: return "SNK, CB";
        case 1000042: return "SNK, SL";
        case 1000043: return "SNK, CH";
        case 1000044: return "SNK, FRK";
        case 1000051: return "CB, SL";
        case 1000052: return "CB, CH";
        case 1000053: return "CB, FRK";
        case 1000061: return "SL, CH";
        case 1000062: return "SL, FRK";
        case 1000063: return "CH, FRK";
        case 1000071: return "4SFB, 2SFB, SNK";
        case 1000072: return "4SFB, CB, FRK";
        case 1000073: return "4SFB, SL, CH";
        case 1000074: return "4SFB, CB, SL";
        default: return {};
    }
}

// ---- sprite and resource names ----

std::string GameUtil::GetPitchTypeSprName(PLAYER_PITCH index) {
    // Follows the same order as the table in GetPitchTypeEngName, with the same fallback to the
    // first entry; a new pitch needs an entry in both tables and a higher limit.
    static constexpr const char* kNames[] = {"txt_4F", "txt_CF", "txt_SL", "txt_CB", "txt_FK", "txt_SI", "txt_2F", "txt_CH"};
    const int value = static_cast<int>(index);
    return value >= 1 && value <= 7 ? kNames[value] : "txt_4F";
}

std::string GameUtil::GetPitchLevelRingSprName(std::int32_t level) {
    static constexpr const char* kGrades[] = {"E", "D", "C", "B", "A", "S"};
    // Level 2 gives the suffix "E" and level 7 gives "S". The explicit std::string is required
    // because two character pointers cannot be added.
    if (level >= 2 && level <= 7) return std::string("Btn_Gradering_") + kGrades[level - 2];
    return "Btn_Gradering_F";
}

std::string GameUtil::GetPosText(std::int32_t level) {
    if (level >= 2 && level <= 7) return "posText_" + std::to_string(level);
    // Level 1 and levels outside 2 to 7 share this name.
    return "posText_1";
}

std::string GameUtil::GetPitchGradeSprName(std::int32_t stat) {
    // The first limit is exclusive and the later ones inclusive: 68 gives "d", 69 to 76 "c", 77 to
    // 92 "a", and 93 upward "s".
    if (stat < 69) return "lv_ball_d";
    if (stat <= 76) return "lv_ball_c";
    if (stat <= 92) return "lv_ball_a";
    return "lv_ball_s";
}

std::string GameUtil::GetMedalIcon(std::int32_t value) {
    if (value == 2) return "badge_silver";
    if (value == 3) return "badge_gold";
    // Value 1 and unknown values both get the bronze badge.
    return "badge_bronze";
}

std::string GameUtil::GetLeagueEmblemName(std::int32_t type) {
    // Has to come before the range check, which would return an empty name for 16.
    if (type == 16) return "league_platinum";
    if (type < 1 || type > 15) return {};
    static constexpr const char* kMetals[] = {"league_bronze", "league_silver", "league_gold"};
    // The three metals repeat through types 1 to 15: 4 is bronze again, 5 silver, and 15 gives (15
    // - 1) % 3 = 2, gold.
    return kMetals[(type - 1) % 3];
}

std::string GameUtil::GetTeamLogoPath_TeamNo(std::int32_t teamNo, TEAM_LOGO_TYPE type) {
    switch (type) {
        case TEAM_LOGO_TYPE::E_TOPBAR: return engine::Format("TeamLogo/team_logo_t{0}", teamNo);
        // The small logo is a bare name without the "TeamLogo/" folder, so it cannot be used in
        // place of the other paths.
        case TEAM_LOGO_TYPE::E_SMALL: return engine::Format("team_logo_s{0}", teamNo);
        case TEAM_LOGO_TYPE::e_BG: return engine::Format("TeamLogo/team_logo_bg{0}", teamNo);
        default: return engine::Format("TeamLogo/team_logo_b{0}", teamNo);
    }
}

std::shared_ptr<Texture2D> GameUtil::GetTeamEmbelmBig(std::uint8_t emblemNo) {
    DataReadManager* data = TINFO::data();
    // Without a data manager there is nothing to load from, so the caller gets null and must be
    // ready for it.
    if (!data) return nullptr;
    // Emblem numbers count from 0 and file numbers from 1, so emblem 0 loads "team_logo_b1". The
    // sum is made as int, so 255 gives 256 and does not wrap. GetTeamLogoPath_TeamNo puts its
    // number into the same pattern without adding one.
    return data->LoadTexture2D(engine::Format("TeamLogo/team_logo_b{0}", static_cast<int>(emblemNo) + 1));
}

}  // namespace ballpark
