#include "foundation/GameUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "engine/random/Random.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/NMStringTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SICountryTBL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/SIPlayerGradeUpTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/SITeamUIColorTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

std::unique_ptr<SystemRandom> GameUtil::m_RandomMaker;

namespace {

constexpr int kDefaultRandomMakerSeed = 1;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t HexByte(std::string_view hex, std::size_t at) {
    const int hi = HexDigit(hex[at]);
    const int lo = HexDigit(hex[at + 1]);
    if (hi < 0 || lo < 0) {
        throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" has no hexadecimal byte at " +
                                    std::to_string(at));
    }
    return static_cast<std::uint8_t>(hi * 16 + lo);
}

Color Hex(std::string_view hex) { return GameUtil::HexToColor(hex); }

Color Rgb(float r, float g, float b) { return Color(r, g, b, 1.0f); }

std::string Text(std::uint32_t stringID) { return NMStringTBL::GetString(stringID); }

template <class T>
T* RegistryTable(TBL id, const char* what) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    T* table = tables ? tables->GetTable<T>(id) : nullptr;
    if (!table) throw std::logic_error(std::string("GameUtil::") + what + " needs the table registry's table " +
                                       std::to_string(static_cast<int>(id)));
    return table;
}

// The turns until a starting pitcher's rotation slot comes up (0: it is the current one).
int RotationDistance(const PlayerCard* card) {
    LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    if (!league) throw std::logic_error("GameUtil::IsChangeCard needs R27_GLOBAL::LEAGUE_MANAGER");
    const int distance = (card->BATTING_ORDER() - static_cast<int>(league->PITCHER_ROT())) % 3;
    return distance < 0 ? distance + 3 : distance;
}

float ToCircle(float angle) {
    float value = std::fmod(angle, 360.0f);
    if (value < 0.0f) value += 360.0f;
    return value >= 360.0f ? 0.0f : value;
}

}  // namespace

// ---- colour texts ----

Color GameUtil::HexToColor(std::string_view hex) {
    if (hex.size() < 6 || hex.size() == 7) {
        throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" is no RRGGBB or RRGGBBAA colour");
    }
    const std::uint8_t r = HexByte(hex, 0), g = HexByte(hex, 2), b = HexByte(hex, 4);
    const std::uint8_t a = hex.size() > 6 ? HexByte(hex, 6) : 255;
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

std::string GameUtil::ColorToHex(const Color32& color) {
    return engine::Format("{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

std::string_view GameUtil::GetColorName(COLOR_TYPE eColorType) {
    switch (eColorType) {
        case COLOR_TYPE::eCT_WHITE: return "white";
        case COLOR_TYPE::eCT_GREY: return "grey";
        case COLOR_TYPE::eCT_YELLOW: return "yellow";
        case COLOR_TYPE::eCT_BLUE: return "blue";
        case COLOR_TYPE::eCT_CYAN: return "cyan";
        case COLOR_TYPE::eCT_BACK: return "black";
        case COLOR_TYPE::eCT_RED: return "red";
        case COLOR_TYPE::eCT_GREEN: return "green";
        case COLOR_TYPE::eCT_LIME: return "lime";
        case COLOR_TYPE::eCT_ORANGE: return "orange";
        case COLOR_TYPE::eCT_SILVER: return "silver";
        case COLOR_TYPE::eCT_OLIVE: return "olive";
        case COLOR_TYPE::eCT_MAGENTA: return "magenta";
        case COLOR_TYPE::eCT_FRIEND: return "cyan";
    }
    return {};
}

std::string GameUtil::ColorString(COLOR_TYPE eColorType, std::string_view strValue) {
    std::string text = "<color=";
    text += GetColorName(eColorType);
    text += '>';
    text += strValue;
    text += "</color>";
    return text;
}

// ---- colours of grades, kinds and values ----

Color GameUtil::GetGradeColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Hex("2f3a76");
        case 3: return Hex("a41550");
        case 4: return Hex("4f1fa6");
        case 5: return Hex("c86e15");
        default: return Hex("0b6f5c");
    }
}

Color GameUtil::GetGradeNameColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Hex("3b4eb4");
        case 3: return Hex("c02062");
        case 4: return Hex("7937ef");
        case 5: return Hex("ff8c1c");
        default: return Hex("138c75");
    }
}

Color GameUtil::GetPlayerCardLineColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Hex("202746");
        case 3: return Hex("590d2f");
        case 4: return Hex("53009b");
        case 5: return Hex("9d4b21");
        default: return Hex("004f41");
    }
}

Color GameUtil::GetLeagueGradeColor(std::uint8_t grade) {
    static constexpr const char* kColors[] = {"6a67df", "db9e3d", "2cb152", "3b91f2", "f36669",
                                              "9551c4", "c57b5a", "b6c8d8", "f4c630", "be8406"};
    if (grade >= 1 && grade <= 10) return Hex(kColors[grade - 1]);
    return Color::black();
}

Color GameUtil::GetLeagueGradeGradientColor(std::uint8_t grade) {
    static constexpr const char* kColors[] = {"FF7331", "008540", "0F60CF", "C63949", "692e91",
                                              "99573a", "8b9baa", "f4c630", "be8406"};
    if (grade >= 2 && grade <= 10) return Hex(kColors[grade - 2]);
    return Hex("4C3ABE");
}

std::string GameUtil::GetKindColorHex(std::int32_t kind) {
    switch (kind) {
        case 1: return "00a651";
        case 2: return "009cff";
        case 3: return "de00ff";
        case 4: return "f26522";
        default: return "959595";
    }
}

Color GameUtil::GetKindColor(std::int32_t kind) {
    switch (kind) {
        case 1: return Rgb(0.0f, 0.651f, 0.318f);
        case 2: return Rgb(0.0f, 0.612f, 1.0f);
        case 3: return Rgb(0.871f, 0.0f, 1.0f);
        case 4: return Rgb(0.949f, 0.396f, 0.133f);
        default: return Rgb(0.584f, 0.584f, 0.584f);
    }
}

Color GameUtil::GetEquipItemColor(std::uint8_t grade) {
    switch (grade) {
        case 2: return Rgb(0.424f, 0.624f, 0.0f);
        case 3: return Rgb(0.153f, 0.49f, 1.0f);
        case 4: return Rgb(0.573f, 0.153f, 0.561f);
        case 5: return Rgb(0.902f, 0.192f, 0.22f);
        case 6: return Rgb(0.91f, 0.804f, 0.027f);
        case 7: return Rgb(0.259f, 0.671f, 0.925f);
        default: return Rgb(0.349f, 0.349f, 0.349f);
    }
}

Color GameUtil::GetTrainingGradeColor(std::int32_t grade) {
    switch (grade) {
        case 1: return Rgb(1.0f, 0.0f, 1.0f);
        case 2: return Rgb(0.929f, 0.11f, 0.141f);
        case 3: return Rgb(0.949f, 0.396f, 0.133f);
        case 4: return Rgb(0.49f, 0.655f, 0.851f);
        default: return Rgb(0.882f, 0.882f, 0.882f);
    }
}

Color GameUtil::GetPitcherReleaseColor(PITCHER_RELEASE release) {
    switch (release) {
        case PITCHER_RELEASE::ePR_NICE: return Rgb(0.549f, 0.765f, 0.031f);
        case PITCHER_RELEASE::ePR_GOOD: return Rgb(0.0f, 0.635f, 1.0f);
        case PITCHER_RELEASE::ePR_PERFECT: return Rgb(0.996f, 0.557f, 0.0f);
        default: return Rgb(0.675f, 0.675f, 0.675f);
    }
}

Color GameUtil::GetOverallColor(std::int32_t stat) {
    if (stat < 1) return Rgb(0.482f, 0.482f, 0.482f);
    if (stat <= 70) return Hex("fde594");
    if (stat <= 80) return Hex("72d882");
    if (stat <= 90) return Hex("2ac0ff");
    return Hex("8467da");
}

std::string GameUtil::GetOverallColorHex(std::int32_t value) {
    if (value <= 75) return "ffffff";
    if (value <= 90) return "6cffff";
    if (value <= 105) return "d1aaff";
    if (value <= 120) return "ffff24";
    return "ff1212";
}

Color GameUtil::GetStatColor(std::int32_t stat) {
    if (stat < 1) return Rgb(0.482f, 0.482f, 0.482f);
    if (stat <= 70) return Rgb(1.0f, 0.8f, 0.255f);
    if (stat <= 80) return Rgb(0.455f, 0.765f, 0.122f);
    if (stat <= 90) return Rgb(0.255f, 0.396f, 1.0f);
    return Rgb(0.416f, 0.114f, 0.788f);
}

Color GameUtil::GetBallSpeedColor(float speed) {
    if (speed < 140.0f) return Rgb(0.761f, 0.761f, 0.761f);
    if (speed < 150.0f) return Rgb(0.0f, 1.0f, 0.0f);
    if (speed < 160.0f) return Rgb(1.0f, 0.706f, 0.0f);
    return Rgb(0.929f, 0.11f, 0.141f);
}

Color GameUtil::GetBallAdatationColor(std::int32_t value) {
    if (value < 50) return Rgb(0.882f, 0.882f, 0.882f);
    if (value < 80) return Rgb(0.235f, 0.722f, 0.471f);
    if (value < 100) return Rgb(1.0f, 0.929f, 0.0f);
    return Rgb(1.0f, 0.0f, 0.0f);
}

Color GameUtil::GetSkillStatColor(std::int32_t value) {
    if (value == 0) return Color::white();
    return value > 0 ? Rgb(1.0f, 0.0f, 0.0f) : Rgb(0.247f, 0.62f, 1.0f);
}

Color GameUtil::GetRankVarColor(std::int32_t varValue) {
    if (varValue == 0) return Color::white();
    return varValue > 0 ? Rgb(0.165f, 0.388f, 0.824f) : Rgb(0.824f, 0.165f, 0.165f);
}

Color GameUtil::GetRankBGColor(std::int32_t rank) {
    switch (rank) {
        case 1: return Rgb(1.0f, 0.957f, 0.816f);
        case 2: return Rgb(0.906f, 0.976f, 1.0f);
        case 3: return Rgb(0.914f, 0.765f, 0.686f);
        default: return Color::white();
    }
}

Color GameUtil::GetGroundTypeColor(bool bAway) {
    return bAway ? Rgb(0.122f, 0.329f, 0.706f) : Rgb(0.706f, 0.173f, 0.122f);
}

Color GameUtil::GetSkillBGColor(bool bLearn) { return bLearn ? Rgb(0.024f, 0.447f, 1.0f) : Rgb(0.502f, 0.502f, 0.502f); }

Color GameUtil::GetCostFontColor(bool bEnough) { return bEnough ? Color::white() : Rgb(0.871f, 0.063f, 0.063f); }

Color GameUtil::GetCostOutlineColor(bool bEnough) {
    return bEnough ? Color(1.0f, 0.455f, 0.016f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 0.6f);
}

Color GameUtil::GetTeamColor(std::uint32_t team) {
    const SITeamUIColorTBL* colors = RegistryTable<SITeamUIColorTBL>(TBL::eTBL_SITEAMUI_COLOR_TBL, "GetTeamColor");
    return colors->GetTeamUIColor(static_cast<std::uint8_t>(GetTeamID(team)), 3);
}

// ---- names from the string table ----

std::string GameUtil::GetPlayerStatName(NMPLAYER_STAT type) {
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

std::string GameUtil::GetGradeName(std::uint8_t grade) {
    if (grade >= 2 && grade <= 5) return Text(1100193u + grade);
    return Text(1100194);
}

std::string GameUtil::GetLeagueGradeName(MATCHUP_GRADE_TYPE grade) {
    const int value = static_cast<int>(grade);
    if (value >= 0 && value <= 9) return Text(static_cast<std::uint32_t>(value) + 1u);
    return {};
}

std::string GameUtil::GetPitchName(std::int32_t pitch) {
    if (pitch >= 1 && pitch <= 7) return Text(110797u + static_cast<std::uint32_t>(pitch));
    return Text(110797);
}

std::string GameUtil::GetPlayerHandName(PLAYER_HAND type) {
    const int value = static_cast<int>(type);
    if (value >= 0 && value <= 5) return Text(1100151u + static_cast<std::uint32_t>(value));
    return {};
}

std::string GameUtil::GetPitcherhandTypeName(PITCHER_HAND type) {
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

std::string GameUtil::GetInvenSortName(INVEN_SORT_TYPE sortType) {
    switch (sortType) {
        case INVEN_SORT_TYPE::E_GRADE_DOWN: return Text(1100129);
        case INVEN_SORT_TYPE::E_GRADE_UP: return Text(1100130);
        case INVEN_SORT_TYPE::E_LEVEL_DOWN: return Text(1100131);
        case INVEN_SORT_TYPE::E_LEVEL_UP: return Text(1100132);
        default: return "None";
    }
}

// ---- fixed texts ----

namespace {

// "C" to "RF" for the defensive positions 2 to 9; nothing for the others.
const char* FieldPositionName(int pos) {
    static constexpr const char* kNames[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    return pos >= 2 && pos <= 9 ? kNames[pos - 2] : nullptr;
}

}  // namespace

std::string GameUtil::GetDefensePositionName_Eng(DEF_POSITION pos) {
    const int value = static_cast<int>(pos);
    if (value == 0) return "DH";
    if (value == 1) return "P";
    if (const char* name = FieldPositionName(value)) return name;
    return "None";
}

std::string GameUtil::GetPositionName_Eng(PLAYER_POSITION pos) {
    static constexpr const char* kNames[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SP", "RP", "CP"};
    const int value = static_cast<int>(pos);
    return value >= 0 && value <= 10 ? kNames[value] : "None";
}

std::string GameUtil::GetMainPositionName(DEF_POSITION pos, PLAYER_SUB_POSITION sub) {
    switch (pos) {
        case DEF_POSITION::ePDP_DH: return "DH";
        case DEF_POSITION::ePDP_PITCHER:
        case DEF_POSITION::ePDP_SUB_PITCHER:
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
    return {};
}

std::string GameUtil::GetDefPositionName(DEF_POSITION pos, std::int32_t battingOrder) {
    switch (pos) {
        case DEF_POSITION::ePDP_DH: return "DH";
        case DEF_POSITION::ePDP_PITCHER:
        case DEF_POSITION::ePDP_SUB_PITCHER:
            if (battingOrder == 10) return "CP";
            return battingOrder < 3 ? "SP" : "RP";
        case DEF_POSITION::ePDP_SUB_BATTER: return "B";
        default: break;
    }
    if (const char* name = FieldPositionName(static_cast<int>(pos))) return name;
    return {};
}

std::string GameUtil::GetPitchTypeEngName(PLAYER_PITCH index) {
    static constexpr const char* kNames[] = {"4SFB", "CUT", "SL", "CB", "FRK", "SNK", "2SFB", "CH"};
    const int value = static_cast<int>(index);
    return value >= 1 && value <= 7 ? kNames[value] : "4SFB";
}

std::string GameUtil::GetPitchTypeEngNameByUID(std::uint32_t uid) {
    const std::uint32_t digit = uid % 10;
    if (digit >= 1 && digit <= 8) return GetPitchTypeEngName(static_cast<PLAYER_PITCH>(digit - 1));
    return "4SFB";
}

std::string GameUtil::GetPlayerHandTypeString(PLAYER_HAND type) {
    static constexpr const char* kNames[] = {"RR", "RL", "LR", "LL", "RB", "LB"};
    const int value = static_cast<int>(type);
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
    if (value >= 90) return "S";
    if (value >= 75) return "A";
    if (value >= 60) return "B";
    if (value >= 50) return "C";
    return "F";
}

std::string GameUtil::ConverttoRome(std::uint8_t level) {
    static constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return level >= 1 && level <= 10 ? kNumerals[level - 1] : "";
}

std::string GameUtil::GetTitleHoldValue(std::int32_t type, std::int32_t value) {
    if (type == 0 || type == 5) return engine::Format("{0:F3}", value);
    if (type >= 1 && type <= 9) return engine::Format("{0}", value);
    return "none";
}

std::string GameUtil::MakeFloat2String(float fValue) { return engine::Format("{0:F3}", fValue); }

std::string GameUtil::GetWorldTeamFullName(std::uint32_t /*team*/) { return {}; }

std::string GameUtil::GetUpgradeStat(std::uint32_t id) {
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
    static constexpr const char* kNames[] = {"txt_4F", "txt_CF", "txt_SL", "txt_CB", "txt_FK", "txt_SI", "txt_2F", "txt_CH"};
    const int value = static_cast<int>(index);
    return value >= 1 && value <= 7 ? kNames[value] : "txt_4F";
}

std::string GameUtil::GetPitchLevelRingSprName(std::int32_t level) {
    static constexpr const char* kGrades[] = {"E", "D", "C", "B", "A", "S"};
    if (level >= 2 && level <= 7) return std::string("Btn_Gradering_") + kGrades[level - 2];
    return "Btn_Gradering_F";
}

std::string GameUtil::GetPosText(std::int32_t level) {
    if (level >= 2 && level <= 7) return "posText_" + std::to_string(level);
    return "posText_1";
}

std::string GameUtil::GetPitchGradeSprName(std::int32_t stat) {
    if (stat < 69) return "lv_ball_d";
    if (stat <= 76) return "lv_ball_c";
    if (stat <= 92) return "lv_ball_a";
    return "lv_ball_s";
}

std::string GameUtil::GetMedalIcon(std::int32_t value) {
    if (value == 2) return "badge_silver";
    if (value == 3) return "badge_gold";
    return "badge_bronze";
}

std::string GameUtil::GetLeagueEmblemName(std::int32_t type) {
    if (type == 16) return "league_platinum";
    if (type < 1 || type > 15) return {};
    static constexpr const char* kMetals[] = {"league_bronze", "league_silver", "league_gold"};
    return kMetals[(type - 1) % 3];
}

std::string GameUtil::GetTeamLogoPath_TeamNo(std::int32_t teamNo, TEAM_LOGO_TYPE type) {
    switch (type) {
        case TEAM_LOGO_TYPE::E_TOPBAR: return engine::Format("TeamLogo/team_logo_t{0}", teamNo);
        case TEAM_LOGO_TYPE::E_SMALL: return engine::Format("team_logo_s{0}", teamNo);
        case TEAM_LOGO_TYPE::e_BG: return engine::Format("TeamLogo/team_logo_bg{0}", teamNo);
        default: return engine::Format("TeamLogo/team_logo_b{0}", teamNo);
    }
}

std::shared_ptr<Texture2D> GameUtil::GetTeamEmbelmBig(std::uint8_t emblemNo) {
    DataReadManager* data = TINFO::data();
    if (!data) return nullptr;
    return data->LoadTexture2D(engine::Format("TeamLogo/team_logo_b{0}", static_cast<int>(emblemNo) + 1));
}

// ---- amounts and durations ----

std::string GameUtil::ConvertGold(std::uint32_t gold) {
    if (gold > 99999) return engine::Format("{0:n0}K", gold / 1000);
    return engine::Format("{0:n0}", gold);
}

std::string GameUtil::ConvertCardCount(std::uint32_t count) {
    if (count > 999) return engine::Format("{0:n0}K", count / 1000);
    return engine::Format("{0:n0}", count);
}

std::string GameUtil::ConvertTimeSec(std::uint32_t timeSec) {
    if (timeSec >= 86400) return engine::Format(Text(1100133), timeSec / 86400, timeSec % 86400 / 3600);
    if (timeSec >= 3600) return engine::Format(Text(1100134), timeSec / 3600, timeSec % 3600 / 60);
    return engine::Format(Text(1100135), timeSec / 60, timeSec % 60);
}

std::string GameUtil::ConvertTimeSecCompact(std::uint32_t timeSec) {
    if (timeSec >= 86400) return engine::Format(Text(1100136), timeSec / 86400, timeSec % 86400 / 3600);
    if (timeSec >= 3600) return engine::Format(Text(1100137), timeSec / 3600, timeSec % 3600 / 60);
    if (timeSec >= 60) return engine::Format(Text(1100138), timeSec / 60, timeSec % 60);
    return engine::Format(Text(1100139), timeSec);
}

std::string GameUtil::ConvertTimeSecFull(std::uint32_t timeSec) {
    return engine::Format("RemainTime = {0}D {1}H {2}M {3}S", timeSec / 86400, timeSec % 86400 / 3600,
                          timeSec % 3600 / 60, timeSec % 60);
}

std::int32_t GameUtil::ConvUIParam2Float(float fTime) {
    const float ms = fTime * 1000.0f;
    if (std::isnan(ms)) return 0;
    if (ms >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (ms <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(ms);
}

std::int32_t GameUtil::ConvertInning(std::int32_t currInning) { return currInning / 2 + 1; }

// ---- conversions ----

std::int32_t GameUtil::ConvertDefRole2AiRole(DEF_POSITION def) {
    switch (def) {
        case DEF_POSITION::ePDP_CATCHER: return 0;
        case DEF_POSITION::ePDP_PITCHER:
        case DEF_POSITION::ePDP_SUB_PITCHER: return 1;
        default: return static_cast<std::int32_t>(def) - 1;
    }
}

bool GameUtil::CheckBatterWithPosition(DEF_POSITION pos, PLAYER_SUB_POSITION /*sub*/) {
    const int value = static_cast<int>(pos);
    return (value >= 0 && value <= 9 && pos != DEF_POSITION::ePDP_PITCHER) || pos == DEF_POSITION::ePDP_SUB_BATTER;
}

float GameUtil::GetPitchRot(bool bLeftPitcher, PLAYER_PITCH pitch) {
    switch (pitch) {
        case PLAYER_PITCH::eP_PITCH2: return bLeftPitcher ? -30.0f : -150.0f;
        case PLAYER_PITCH::eP_PITCH3: return bLeftPitcher ? -35.0f : -145.0f;
        case PLAYER_PITCH::eP_PITCH4:
        case PLAYER_PITCH::eP_PITCH5:
        case PLAYER_PITCH::eP_PITCH8: return -90.0f;
        case PLAYER_PITCH::eP_PITCH6: return bLeftPitcher ? -105.0f : -75.0f;
        case PLAYER_PITCH::eP_PITCH7: return bLeftPitcher ? -150.0f : -30.0f;
        default: return 0.0f;
    }
}

std::int32_t GameUtil::GetDefMotionIndex(PLAYER_HAND hand) {
    switch (hand) {
        case PLAYER_HAND::ePH_LTRH:
        case PLAYER_HAND::ePH_LTLH:
        case PLAYER_HAND::ePH_LTBH: return 100001;
        default: return 100000;
    }
}

std::int32_t GameUtil::GetTwistValue(PLAYER_PITCH pitch) {
    switch (pitch) {
        case PLAYER_PITCH::eP_PITCH3: return 3;
        case PLAYER_PITCH::eP_PITCH4: return 4;
        case PLAYER_PITCH::eP_PITCH5: return 3;
        case PLAYER_PITCH::eP_PITCH6: return 3;
        default: return 2;
    }
}

std::uint8_t GameUtil::GetPitcherFormType(PITCHER_HAND pHand) {
    const int value = static_cast<int>(pHand);
    if (value < 1 || value > 5) return 0;
    return static_cast<std::uint8_t>(value % 3);
}

PITCHER_HAND GameUtil::GetPitcherHandType(PITCHER_HAND pHand) {
    const int value = static_cast<int>(pHand);
    return value >= 3 && value <= 5 ? PITCHER_HAND::ePH_LP_OVER : PITCHER_HAND::ePH_RP_OVER;
}

std::int32_t GameUtil::ConvertFormation(DEF_FORMATION eDformation) {
    switch (eDformation) {
        case DEF_FORMATION::eDF_F_SHIFT: return 1;
        case DEF_FORMATION::eDF_B_SHIFT: return 2;
        case DEF_FORMATION::eDF_R_SHIFT: return 3;
        case DEF_FORMATION::eDF_L_SHIFT: return 4;
        default: return 0;
    }
}

DEF_FORMATION GameUtil::ConvertFormationType(std::int32_t index) {
    switch (index) {
        case 1: return DEF_FORMATION::eDF_F_SHIFT;
        case 2: return DEF_FORMATION::eDF_B_SHIFT;
        case 3: return DEF_FORMATION::eDF_R_SHIFT;
        case 4: return DEF_FORMATION::eDF_L_SHIFT;
        default: return DEF_FORMATION::eDF_NORMAL;
    }
}

std::uint8_t GameUtil::GetMyTeamPitcherBallCourseLevel(std::uint8_t curLevel) {
    if (curLevel < 10) return 1;
    return curLevel < 20 ? 2 : 3;
}

std::uint8_t GameUtil::GetMyTeamPitcherBallMixLevel(std::uint8_t curLevel) { return GetMyTeamPitcherBallCourseLevel(curLevel); }

std::uint32_t GameUtil::GetLogoIDFromTeamUID(std::uint32_t teamUID) { return teamUID - 10000000u; }

// ---- table lookups ----

std::int32_t GameUtil::GetTeamID(std::uint32_t team) {
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(team, row) || !row) return -1;
    return row->m_TeamNo - 1;
}

std::optional<std::string> GameUtil::GetTeamName(std::uint32_t team) {
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(team, row) || !row) return std::nullopt;
    return row->m_Name;
}

std::uint32_t GameUtil::GetMaxLevel(std::int32_t grade) {
    return RegistryTable<SIPlayerGradeUpTBL>(TBL::eTBL_SIGRADE_UP_TBL, "GetMaxLevel")->GetGradeLVLimit(grade);
}

std::int32_t GameUtil::GetUpgradeRewardSP(std::int32_t grade) {
    return RegistryTable<SIPlayerGradeUpTBL>(TBL::eTBL_SIGRADE_UP_TBL, "GetUpgradeRewardSP")->GetGradeRewardSP(grade);
}

std::int32_t GameUtil::GetStatGap(std::int32_t value) {
    const SIGameRuleTBL* rules = RegistryTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL, "GetStatGap");
    for (int step = 0; step < 5; ++step) {
        const auto min = static_cast<SI_GAME_RULE_DEFINE>(static_cast<int>(SI_GAME_RULE_DEFINE::E_PLAYER_STAT_GAP_STEP1_MIN) + 2 * step);
        const auto max = static_cast<SI_GAME_RULE_DEFINE>(static_cast<int>(SI_GAME_RULE_DEFINE::E_PLAYER_STAT_GAP_STEP1_MAX) + 2 * step);
        if (value >= rules->GetValue(min) && value <= rules->GetValue(max)) return step;
    }
    return 2;
}

// ---- match, card and look helpers ----

void GameUtil::InitilaizeSwingMode(TBAEPlayInfo* info, bool bAI) {
    if (!info) return;
    info->BSWING_MODE(bAI ? BATTER_SWING_MODE::eBST_PREDICT_SWING : BATTER_SWING_MODE::eBST_NORMAL_SWING);
}

bool GameUtil::IsChangeCard(const PlayerCard* card1, const PlayerCard* card2) {
    if (!card1 || !card2) return false;
    if (card1 == card2) return true;
    if (card1->CARD_TYPE() == PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER &&
        RotationDistance(card1) < static_cast<int>(card2->REST_COUNT())) {
        return false;
    }
    if (card2->CARD_TYPE() != PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER) return true;
    return RotationDistance(card2) >= static_cast<int>(card1->REST_COUNT());
}

void GameUtil::GetPartsIDListAndTSCData(const PlayerCard* cardInfo, TEAM_TYPE teamType, SIPLAYER_ROLE eRole,
                                        std::uint32_t partsGroupID, std::uint32_t teamNo,
                                        const PartsIDList*& partsIDList, const CompactTeamCustomizingData*& TCSDate) {
    partsIDList = nullptr;
    TCSDate = nullptr;
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!cardInfo || !items) return;

    // Outside a match the mode counts as none.
    const MATCH_INFO* match = TINFO::CurrentMatchInfo();
    const GAME_MODE mode = match ? match->m_eGameMode : GAME_MODE::eGM_NONE;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();

    if (mode == GAME_MODE::eGM_QRB9_RTPLAY || mode == GAME_MODE::eGM_QRB9_RTPLAY_AI) {
        if (account && cardInfo->TEAM_DBKEY() == account->m_TeamDBKey) {
            TCSDate = &account->m_TCData;
            partsIDList = items->GetPlayerPartsIDList2(cardInfo, teamType, eRole);
        } else if (RTPlayManager* rtPlay = TINFO::RTPLAY()) {
            const SD_USER_TEAM_BASE_INFO& team = rtPlay->VsTeamGetTeamBaseInfo();
            partsIDList = items->GetPartsIDListByUser(&team, cardInfo, teamType, eRole);
            TCSDate = &team.m_TCData;
        }
        return;
    }
    if (mode != GAME_MODE::eGM_TUT_BATTER) {
        if (cardInfo->UNIQUE_ID() != 0) {
            if (partsGroupID != 0) {
                partsIDList = items->GetPlayerPartsIDListByTblID(cardInfo, teamType, eRole, partsGroupID, teamNo, true);
            } else {
                if (account) TCSDate = &account->m_TCData;
                partsIDList = items->GetPlayerPartsIDList2(cardInfo, teamType, eRole);
            }
            return;
        }
        if (cardInfo->TEAM_DBKEY() != 0) return;
    }
    partsIDList = items->GetPlayerPartsIDListByTBL(cardInfo, teamType, eRole, teamNo);
}

namespace {

void Dress(PlayerCostumeData& look, CS_SKIN_TYPE skin, const SI_RANDOM_NAME_DATA* name) {
    look.SetRandomCostumeData(skin);
    if (name) {
        look.m_PlayerName = name->m_Name;
        look.m_BackName = name->m_BackName;
    }
}

}  // namespace

PlayerCostumeData GameUtil::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE eLType, CS_SKIN_TYPE eSkinType) {
    const auto language = static_cast<std::uint8_t>(eLType);
    const std::vector<SI_RANDOM_NAME_DATA> names =
        SIGlobalNameTBL::GetRandomNameData(language, static_cast<std::uint8_t>(language + 1), 1);
    PlayerCostumeData look;
    Dress(look, eSkinType, names.empty() ? nullptr : &names.front());
    look.m_BackNo = static_cast<std::uint8_t>(engine::Random::Range(0, 99));
    return look;
}

void GameUtil::SetRandomCostumeDataNew(std::vector<PlayerCostumeData>& playerCostumeDataList, std::uint32_t countryCode) {
    const SI_COUNTRY_INFO* country = SICountryTBL::GetCountryInfo(static_cast<std::uint16_t>(countryCode));
    if (!country) return;
    std::array<int, 6> counts{};
    std::array<int, 3> skins{};
    switch (country->m_language) {
        case 1: counts = {10, 2, 0, 0, 0, 0}; skins = {10, 1, 1}; break;
        case 2: counts = {1, 10, 1, 0, 0, 0}; skins = {2, 5, 5}; break;
        case 3: counts = {0, 2, 10, 0, 0, 0}; skins = {10, 1, 1}; break;
        case 5:
        case 6: counts = {0, 2, 0, 0, 10, 0}; skins = {10, 1, 1}; break;
        default: return;
    }
    const auto language = static_cast<std::uint8_t>(GAME_OPTION_MANAGER::LANGUAGE_TYPE());
    int backNo = 1;
    for (int type = 1; type <= 6; ++type) {
        const int count = counts[static_cast<std::size_t>(type - 1)];
        if (count <= 0) continue;
        const std::vector<SI_RANDOM_NAME_DATA> names =
            SIGlobalNameTBL::GetRandomNameData(language, static_cast<std::uint8_t>(type), count);
        std::vector<CS_SKIN_TYPE> looks;
        if (type == 2) {
            looks.insert(looks.end(), static_cast<std::size_t>(skins[1]), CS_SKIN_TYPE::E_BLACK);
            looks.insert(looks.end(), static_cast<std::size_t>(skins[2]), CS_SKIN_TYPE::E_WHITE);
        } else {
            looks.assign(static_cast<std::size_t>(count), CS_SKIN_TYPE::E_YELLOW);
        }
        for (std::size_t i = 0; i < looks.size() && i < names.size(); ++i) {
            PlayerCostumeData look;
            Dress(look, looks[i], &names[i]);
            look.m_BackNo = static_cast<std::uint8_t>(backNo++);
            playerCostumeDataList.push_back(std::move(look));
        }
    }
}

bool GameUtil::CheckName_EN(std::string_view text) {
    if (text.empty() || text.size() > 16) return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<Mesh> GameUtil::GetPosedMesh(const SkinnedMeshRenderer* skin) {
    if (!skin) throw std::invalid_argument("GetPosedMesh: no skinned mesh renderer");
    const std::shared_ptr<Mesh> shared = skin->sharedMesh();
    if (!shared) throw std::invalid_argument("GetPosedMesh: the renderer has no mesh");
    const std::vector<Vector3>& vertices = shared->vertices();
    const std::vector<Matrix4x4>& bindposes = shared->bindposes();
    const std::vector<BoneWeight>& weights = shared->boneWeights();
    const std::vector<Transform*> bones = skin->bones();
    if (weights.size() != vertices.size()) {
        throw std::invalid_argument("GetPosedMesh: " + std::to_string(weights.size()) + " bone weights for " +
                                    std::to_string(vertices.size()) + " vertices");
    }
    const Transform* root = skin->transform();
    std::vector<Vector3> posed(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        Vector3 sum;
        for (int k = 0; k < 4; ++k) {
            const float weight = weights[v].weight(k);
            if (std::fabs(weight) <= 0.00001f) continue;
            const int bone = weights[v].boneIndex(k);
            if (bone < 0 || static_cast<std::size_t>(bone) >= bones.size() ||
                static_cast<std::size_t>(bone) >= bindposes.size() || !bones[static_cast<std::size_t>(bone)]) {
                throw std::invalid_argument("GetPosedMesh: vertex " + std::to_string(v) + " is weighted to bone " +
                                            std::to_string(bone) + ", which the renderer does not have");
            }
            const Vector3 bound = bindposes[static_cast<std::size_t>(bone)].MultiplyPoint3x4(vertices[v]);
            const Vector3 world = bones[static_cast<std::size_t>(bone)]->localToWorldMatrix().MultiplyPoint3x4(bound);
            sum += root->InverseTransformPoint(world) * weight;
        }
        posed[v] = sum;
    }
    auto mesh = std::make_shared<Mesh>(shared->name());
    mesh->vertices(std::move(posed));
    mesh->triangles(shared->triangles());
    mesh->RecalculateBounds();
    return mesh;
}

void GameUtil::SetTweenPosition(GameObject* /*target*/, TWEEN_POSITION_DIR /*dir*/) {}

// ---- shuffles ----

void GameUtil::SetRandomMakerSeed(int seed) { m_RandomMaker = std::make_unique<SystemRandom>(seed); }

SystemRandom& GameUtil::RandomMaker() {
    if (!m_RandomMaker) m_RandomMaker = std::make_unique<SystemRandom>(kDefaultRandomMakerSeed);
    return *m_RandomMaker;
}

// ---- Utilities ----

float Utilities::MoveToTargetValue(float af_CurrentValue, float af_TargetValue, float af_Amount) {
    const float amount = std::fabs(af_Amount);
    if (af_CurrentValue < af_TargetValue) return std::min(af_CurrentValue + amount, af_TargetValue);
    if (af_CurrentValue > af_TargetValue) return std::max(af_CurrentValue - amount, af_TargetValue);
    return af_TargetValue;
}

float Utilities::MoveToTargetAngle(float af_CurrentValue, float af_TargetValue, float af_Amount) {
    const float current = ToCircle(af_CurrentValue);
    float target = ToCircle(af_TargetValue);
    if (current - target > 180.0f) {
        target += 360.0f;
    } else if (current - target < -180.0f) {
        target -= 360.0f;
    }
    return ToCircle(MoveToTargetValue(current, target, af_Amount));
}

}  // namespace ballpark
