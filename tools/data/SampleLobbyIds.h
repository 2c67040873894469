#pragma once
// Ids shared by the lobby families of the sample data set (shop, packages, daily shop, rewards,
// missions, attendance, leagues, events, achievements, help): items the products and rewards give,
// the reward ids, the league levels and the string id ranges of each family. Rows of different
// tables link through these names, never through bare numbers.
#include <array>
#include <cstdint>

#include "tools/data/SampleItemIds.h"

namespace ballpark::sampledata::lobby {

// ---- items (rows of the item table; the conventions of SampleItemIds.h) ----
inline constexpr std::uint32_t kGoldItem = kGoldItemID;              // money
inline constexpr std::uint32_t kGemItem = kCashItemID;               // cash: the gems
inline constexpr std::uint32_t kAttendanceItem = kPlayCheckItemID;   // the attendance stamp the item manager looks for
// Packages (consumables of the package effect), by grade 1 to 3: bronze, silver, gold.
inline constexpr int kPackageGrades = 3;
inline constexpr std::uint32_t PackageItem(int grade) { return kPackageItemBase + static_cast<std::uint32_t>(grade); }
// The lobby's fixed boxes, whose package items the client names: the free box, the advert box and
// the win-ball box (grade 1; their effect condition is the box's package type: 6 free, 7 advert, 8
// win-ball).
inline constexpr int kBoxPackages = 3;
inline constexpr std::array<std::uint32_t, kBoxPackages> kBoxPackageItems = {7601, 7701, 7801};
inline constexpr std::array<std::uint32_t, kBoxPackages> kBoxPackageTypes = {6, 7, 8};
// Equipment the daily shop offers. Gloves and bats: item n has grade n (1 to 6); uniforms (a world
// team's home body) and emblems are of grade 1.
inline constexpr std::uint32_t GloveItem(int grade) { return PlayerEquipItemID(EQUIP_ITEM_TYPE::E_GLOVE, grade); }
inline constexpr std::uint32_t BatItem(int grade) { return PlayerEquipItemID(EQUIP_ITEM_TYPE::E_BAT, grade); }
inline constexpr std::uint32_t UniformItem(int team) { return TeamItemID(team, TEAM_ITEM_EQUIP::E_BODY_H); }
inline constexpr std::uint32_t EmblemItem(int team) { return EmblemItemID(team); }

// ---- random grade rows (SIRandomGradeGetTBL) the daily slots draw a grade from ----
inline constexpr std::uint32_t kRandomGradeDailyPlayer = 1;   // player cards: grades 1 to 5
inline constexpr std::uint32_t kRandomGradeDailyPackage = 2;  // packages: grades 1 to 3
inline constexpr std::uint32_t kRandomGradeDailyEquip = 3;    // uniforms, bats, gloves, emblems: grades 1 to 3
// (uniforms and emblems exist at grade 1 only: a draw of grade 2 or 3 for them finds no product, and
// the shop product manager draws the slot again)
inline constexpr int kDailyPlayerMaxGrade = 5;
inline constexpr int kDailyProductMaxGrade = 3;

// ---- rewards (SIRewardTBL ids) ----
inline constexpr std::array<std::uint32_t, 5> kGoldRewards = {1001, 1002, 1003, 1004, 1005};  // 500 .. 10000 gold
inline constexpr std::array<std::uint32_t, 5> kGemRewards = {2001, 2002, 2003, 2004, 2005};   // 5 .. 100 gems
inline constexpr std::array<std::uint32_t, kPackageGrades> kPackageRewards = {3001, 3002, 3003};  // one package of grade 1 .. 3
inline constexpr std::array<std::uint32_t, 5> kGoldRewardAmounts = {500, 1000, 3000, 5000, 10000};
inline constexpr std::array<std::uint32_t, 5> kGemRewardAmounts = {5, 10, 30, 50, 100};

// ---- leagues ----
inline constexpr int kLeagueLevels = 10;  // grades 1 to 10; their names are lobby strings 1 to 10
inline constexpr std::uint16_t kStadium = 10000;

// ---- lobby string ids (NMStringTBL) by family ----
inline constexpr std::uint32_t kShopNameStrings = 1200001;
inline constexpr std::uint32_t kShopDescStrings = 1201001;
inline constexpr std::uint32_t kMissionNameStrings = 1210001;
inline constexpr std::uint32_t kMissionDescStrings = 1211001;
inline constexpr std::uint32_t kAchievementTitleStrings = 1220001;
inline constexpr std::uint32_t kAchievementDescStrings = 1221001;
inline constexpr std::uint32_t kHonorTitleStrings = 1230001;
inline constexpr std::uint32_t kTipTitleStrings = 1240001;
inline constexpr std::uint32_t kTipLineStrings = 1241001;
inline constexpr std::uint32_t kHelpTitleStrings = 1250001;
inline constexpr std::uint32_t kHelpDescStrings = 1251001;

}  // namespace ballpark::sampledata::lobby
