#pragma once
// The id conventions of the sample players, cards and teams, shared by the player and team
// generators (SamplePlayerTables.cpp, SampleTeamTables.cpp):
//
//   world teams               team number 1 .. kWorldTeamCount (SampleItemIds.h); team id and line-up
//                             id 2000000 + team (SITeamTBL, SITeamLineUpTBL), stadium 3000000 + team
//   world player cards        100000 + team x 100 + roster slot (slot 1 .. kRosterSize); the same id
//                             keys the card rows (NMPlayerBaseTBL, NMPlayerLookTBL, NMPitchingStyleTBL)
//                             and the world player rows (SIPlayerBaseTBL and its position and pitch rows)
//   ace cards                 10000 + team: a second card of the team's star (the ace range 10000-10999)
//   starter cards             20000 + n (n 1 .. 12): the line-up of a newly created team, team number 0;
//                             n 13 .. 20 its bullpen, the relief pitchers of team number 0
//   ball type ids             PLAYER_PITCH_BALL slot + 1 (1 four-seam .. 8 change-up)
//   growth types              NMPlayerEnchantTBL keys 1 .. 8 (kEnchant*)
//   skills                    SIAbilityGetTBL id 5000 + category x 100 + level; its condition set
//                             (SIPlayerAbilityTBL) 6000 + same, its effect set (SIPlayerAbilityEffectTBL)
//                             7000 + same; group id = category
//   team colours              SITeamColorTBL id 1 .. 9 shared colours, 100 + team x 10 + k team colours
//                             (k 0 .. 5; the emblem pairs k and k + 1)
//   strings                   NMStringTBL 1270000 + category (skill names), 1271000 + category
//                             (conditions), 1272000 + category (descriptions), 1273000 + growth type
//
// Roster of every world team (kRosterSize players): slots 1 - 9 the first nine (C, 1B, 2B, 3B, SS,
// DH, LF, CF, RF; the sixth non-pitcher plays as designated hitter), 10 - 18 the second nine in the
// same positions, 19 - 24 six starting pitchers, 25 - 28 four relievers, 29 - 30 two closers. A
// team's bullpen is its first eight pitchers after the three it starts: slots 22 - 29.
#include <array>
#include <cstdint>

#include "foundation/PlayerTypes.h"
#include "tools/data/SampleItemIds.h"

namespace ballpark::sampledata {

inline constexpr int kRosterSize = 30;
inline constexpr int kStarterCount = 12;
// The new team's bullpen (starter cards 13 to 20) copies the first world team's roster slots 22 to 29.
inline constexpr int kBullpenSize = 8;
inline constexpr int kFirstBullpenSlot = 22;

constexpr std::uint32_t TeamID(int team) { return 2000000u + static_cast<std::uint32_t>(team); }
// The computer teams the developer launcher plays against, uids 10000001 to 10000020: computer team
// n fields the cards of world team n. They are no world teams of their own. Batting practice's
// opponent is computer team 5; computer teams 1 and 2 are the tutorial's.
inline constexpr int kComputerTeamCount = 20;
constexpr std::uint32_t ComputerTeamID(int team) { return 10000000u + static_cast<std::uint32_t>(team); }
inline constexpr std::uint32_t kPracticeTeamID = ComputerTeamID(5);
constexpr std::uint32_t StadiumID(int team) { return 3000000u + static_cast<std::uint32_t>(team); }
constexpr std::uint32_t WorldCardID(int team, int slot) {
    return 100000u + static_cast<std::uint32_t>(team) * 100u + static_cast<std::uint32_t>(slot);
}
constexpr std::uint32_t AceCardID(int team) { return 10000u + static_cast<std::uint32_t>(team); }
constexpr std::uint32_t StarterCardID(int n) { return 20000u + static_cast<std::uint32_t>(n); }
// The ace a new team founds itself with on the create-team screen: a starting pitcher of his own.
inline constexpr std::uint32_t kCreateTeamAceCardID = 10043;
constexpr std::int32_t BallTypeID(PLAYER_PITCH_BALL slot) { return static_cast<std::int32_t>(slot) + 1; }

// The roster slot of the ace's original: a starting pitcher for odd teams, the centre fielder for even.
constexpr int AceSlot(int team) { return team % 2 == 1 ? 19 : 8; }

// The positions of the nine slots of a line-up, in slot order.
inline constexpr std::array<DEF_POSITION, 9> kLineUpPositions = {
    DEF_POSITION::ePDP_CATCHER, DEF_POSITION::ePDP_1STBASE, DEF_POSITION::ePDP_2STBASE,
    DEF_POSITION::ePDP_3STBASE, DEF_POSITION::ePDP_SSMAN,   DEF_POSITION::ePDP_DH,
    DEF_POSITION::ePDP_LFMAN,   DEF_POSITION::ePDP_CFMAN,   DEF_POSITION::ePDP_RFMAN};
// The batting order of a line-up, as line-up slots (0 - 8): CF, SS, 1B, DH, 3B, LF, RF, C, 2B.
inline constexpr std::array<int, 9> kBattingOrder = {7, 4, 1, 5, 3, 6, 8, 0, 2};

constexpr DEF_POSITION SlotPosition(int slot) {
    return slot <= 18 ? kLineUpPositions[static_cast<std::size_t>((slot - 1) % 9)] : DEF_POSITION::ePDP_PITCHER;
}
constexpr PLAYER_SUB_POSITION SlotRole(int slot) {
    return slot <= 18   ? PLAYER_SUB_POSITION::ePSP_NONE
           : slot <= 24 ? PLAYER_SUB_POSITION::ePSP_SPITCHER
           : slot <= 28 ? PLAYER_SUB_POSITION::ePSP_RPITCHER
                        : PLAYER_SUB_POSITION::ePSP_CPITCHER;
}

// The card grade (1 - 5) of a roster slot: the first nine and the first three starters are the
// better cards. An ace card is grade 5. The line-up shows a card of grade g as kind g (E_E_GRADE to
// E_A_GRADE), and the highest kind a player reaches is one above.
constexpr int CardGrade(int team, int slot) {
    const bool regular = slot <= 9 || (slot >= 19 && slot <= 21) || slot == 29;
    return regular ? 3 + (team + slot) % 3 : 1 + (team * 3 + slot) % 3;
}
// The card level the line-ups show.
constexpr int CardLevel(int team, int slot) { return 1 + (team * 7 + slot * 3) % 20; }

// Growth types (NMPlayerEnchantTBL keys).
inline constexpr std::uint8_t kEnchantContact = 1;
inline constexpr std::uint8_t kEnchantPower = 2;
inline constexpr std::uint8_t kEnchantSpeed = 3;
inline constexpr std::uint8_t kEnchantDefense = 4;
inline constexpr std::uint8_t kEnchantBalanced = 5;
inline constexpr std::uint8_t kEnchantControl = 6;
inline constexpr std::uint8_t kEnchantFastball = 7;
inline constexpr std::uint8_t kEnchantBreaking = 8;
inline constexpr int kEnchantCount = 8;

constexpr std::uint32_t SkillID(int category, int level) { return 5000u + static_cast<std::uint32_t>(category * 100 + level); }
constexpr std::uint32_t SkillConditionID(int category, int level) { return 6000u + static_cast<std::uint32_t>(category * 100 + level); }
constexpr std::uint32_t SkillEffectID(int category, int level) { return 7000u + static_cast<std::uint32_t>(category * 100 + level); }
inline constexpr int kSkillCategoryCount = 9;  // LEARN_SKILL_CATEGORY 1 .. 9
inline constexpr int kSkillLevels = 3;

constexpr std::uint32_t SkillNameStrID(int category) { return 1270000u + static_cast<std::uint32_t>(category); }
constexpr std::uint32_t SkillConditionStrID(int category) { return 1271000u + static_cast<std::uint32_t>(category); }
constexpr std::uint32_t SkillDescStrID(int category) { return 1272000u + static_cast<std::uint32_t>(category); }
constexpr std::uint32_t EnchantStrID(int type) { return 1273000u + static_cast<std::uint32_t>(type); }

// Team colours: team colour k (0 .. 5) of a team; the shared colours 1 .. 9.
constexpr std::uint32_t TeamColorID(int team, int k) { return 100u + static_cast<std::uint32_t>(team * 10 + k); }
inline constexpr std::uint32_t kColorWhite = 1;
inline constexpr std::uint32_t kColorBlack = 2;
inline constexpr std::uint32_t kColorGrey = 3;

// The world teams: name, home region (which player names and skins it has), founding year,
// strength (the middle of its players' stats) and two team colours (RGB, 0 - 255).
enum class TeamRegion { Korea, Japan, America, Latin, Taiwan, China };

struct WorldTeamInfo {
    const char* name;
    TeamRegion region;
    int year;
    int strength;
    std::array<int, 3> primary;
    std::array<int, 3> secondary;
};

inline constexpr std::array<WorldTeamInfo, kWorldTeamCount> kWorldTeams = {{
    {"Seoul Comets", TeamRegion::Korea, 1982, 76, {{20, 40, 120}}, {{230, 60, 50}}},
    {"Busan Harbor Gulls", TeamRegion::Korea, 1982, 74, {{0, 60, 110}}, {{250, 250, 250}}},
    {"Incheon Tidehawks", TeamRegion::Korea, 2000, 72, {{190, 20, 40}}, {{20, 20, 20}}},
    {"Daegu Thunder", TeamRegion::Korea, 1982, 73, {{30, 90, 170}}, {{240, 200, 40}}},
    {"Osaka Blue Herons", TeamRegion::Japan, 1936, 77, {{20, 70, 160}}, {{250, 250, 250}}},
    {"Tokyo Night Owls", TeamRegion::Japan, 1950, 78, {{30, 30, 40}}, {{250, 140, 0}}},
    {"Nagoya Foxes", TeamRegion::Japan, 1949, 72, {{230, 110, 20}}, {{20, 20, 60}}},
    {"Sapporo Snowcaps", TeamRegion::Japan, 1974, 71, {{90, 160, 220}}, {{250, 250, 250}}},
    {"Portland Pioneers", TeamRegion::America, 1961, 79, {{20, 90, 50}}, {{220, 180, 60}}},
    {"Austin Armadillos", TeamRegion::America, 1972, 75, {{170, 60, 30}}, {{240, 230, 200}}},
    {"Nashville Nightjars", TeamRegion::America, 1988, 74, {{60, 30, 110}}, {{200, 200, 210}}},
    {"Boise Bighorns", TeamRegion::America, 1993, 70, {{120, 80, 40}}, {{40, 40, 40}}},
    {"Omaha Otters", TeamRegion::America, 1969, 73, {{0, 120, 140}}, {{250, 250, 250}}},
    {"Tampa Pelicans", TeamRegion::America, 1998, 76, {{0, 150, 200}}, {{250, 120, 80}}},
    {"Denver Peaks", TeamRegion::America, 1995, 72, {{80, 80, 160}}, {{190, 190, 190}}},
    {"Reno Jackrabbits", TeamRegion::America, 2005, 69, {{200, 30, 60}}, {{30, 30, 30}}},
    {"Havana Hurricanes", TeamRegion::Latin, 1962, 75, {{0, 50, 140}}, {{210, 20, 30}}},
    {"Santo Domingo Stars", TeamRegion::Latin, 1955, 74, {{240, 180, 0}}, {{0, 60, 130}}},
    {"Taipei Jade Dragons", TeamRegion::Taiwan, 1990, 71, {{0, 130, 90}}, {{250, 210, 60}}},
    {"Shanghai Golden Cranes", TeamRegion::China, 2002, 68, {{200, 150, 30}}, {{130, 20, 20}}},
}};

constexpr const WorldTeamInfo& WorldTeam(int team) { return kWorldTeams[static_cast<std::size_t>(team - 1)]; }

}  // namespace ballpark::sampledata
