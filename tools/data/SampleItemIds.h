#pragma once
// The id conventions of the sample items, equipment, costumes and parts, shared by the generators
// whose tables link to them (teams, create-team sets, player looks, uniform colours).
//
//   world team numbers      1 .. kWorldTeamCount (m_TeamNo of SITeamTBL; also the emblem numbers)
//   SIItemTBL items         gold 10000001, cash 10000002, emblem coin 10000003, team name change
//                           11000001, play check 40990001, packages 9000000n, player cards 3000000n,
//                           operation cards 4000000n, gacha 8000000n
//                           player equipment 20000000 + EQUIP_ITEM_TYPE x 1000 + n (n from 1)
//                           team set items 50000000 + team x 100 + TEAM_ITEM_EQUIP slot (team 0: shared)
//                           create-team uniforms 51000000 + set x 10 + side (0 home, 1 away)
//                           emblems 70000000 + emblem number
//   SIPartsGroupTBL sets    18000000 + team  (m_UniformID of SITeamTBL)
//   NMTeamItemGroupTBL      77000000 + set x 10 + side (named by the create-team uniforms; the team
//                           generator writes those rows: TeamItemGroupEntries gives their 8 entries)
//   SIItemPartsGroupTBL     34000000 + PartKind x 10000 + team x 100 + variant
//   SIPlayerPartsItemTBL    60000000 + PartKind x 10000 + team x 100 + variant
//   SICostumeItemTBL        31000000 + COSTUME_ITEM_TYPE x 10000 + n (n from 1)
//   SIEquipEffectTBL        35000000 + n, one per player equipment item
//   NMStringTBL texts       item names 100000000 + item id, descriptions 200000000 + item id
// A create-team set s dresses in the uniform of world team s.
#include <array>
#include <cstdint>

#include "tables/ItemTypes.h"

namespace ballpark::sampledata {

inline constexpr int kWorldTeamCount = 20;

// ---- items (SIItemTBL) ----
inline constexpr std::uint32_t kGoldItemID = 10000001;
inline constexpr std::uint32_t kCashItemID = 10000002;
inline constexpr std::uint32_t kEmblemCoinItemID = 10000003;
inline constexpr std::uint32_t kTeamNameChangeItemID = 11000001;
inline constexpr std::uint32_t kPlayCheckItemID = 40990001;
inline constexpr std::uint32_t kPlayerCardItemBase = 30000000;
inline constexpr std::uint32_t kOperationCardItemBase = 40000000;
inline constexpr std::uint32_t kGachaItemBase = 80000000;
inline constexpr std::uint32_t kPackageItemBase = 90000000;

// How many items of each kind of player equipment there are (n = 1 .. count).
inline constexpr int kGloveCount = 6;
inline constexpr int kBatCount = 6;
inline constexpr int kAttackGloveCount = 6;
inline constexpr int kAccessoryCount = 4;   // goggles and the like
inline constexpr int kArmbandCount = 4;
inline constexpr int kGuardCount = 3;       // arm guards and foot guards each

constexpr std::uint32_t PlayerEquipItemID(EQUIP_ITEM_TYPE type, int n) {
    return 20000000u + static_cast<std::uint32_t>(type) * 1000u + static_cast<std::uint32_t>(n);
}
constexpr std::uint32_t TeamItemID(int teamNo, TEAM_ITEM_EQUIP slot) {
    return 50000000u + static_cast<std::uint32_t>(teamNo) * 100u + static_cast<std::uint32_t>(slot);
}
constexpr std::uint32_t CreateTeamUniformItemID(int set, int side) {
    return 51000000u + static_cast<std::uint32_t>(set) * 10u + static_cast<std::uint32_t>(side);
}
constexpr std::uint32_t EmblemItemID(int emblemNo) { return 70000000u + static_cast<std::uint32_t>(emblemNo); }
constexpr std::uint32_t ItemNameStrID(std::uint32_t itemID) { return 100000000u + itemID; }
constexpr std::uint32_t ItemDescStrID(std::uint32_t itemID) { return 200000000u + itemID; }

// ---- uniform sets (SIPartsGroupTBL) and create-team item groups (NMTeamItemGroupTBL) ----
constexpr std::uint32_t UniformSetID(int teamNo) { return 18000000u + static_cast<std::uint32_t>(teamNo); }
constexpr std::uint32_t TeamItemGroupID(int set, int side) {
    return 77000000u + static_cast<std::uint32_t>(set) * 10u + static_cast<std::uint32_t>(side);
}

// ---- parts and part groups ----
enum class PartKind : std::uint32_t {
    Body = 1, BodyUndershirt, FrontNumberL, FrontNumberR, BackName, Pants, PantsShort, Cap, HelmetL, HelmetR,
    CatcherBody, CatcherHelmet, CatcherGlove, Shoes, GloveL, GloveR, BatL, BatR, AttackGloveL, AttackGloveR,
    ArmbandL, ArmbandR, ArmbandUndershirtL, ArmbandUndershirtR, GuardArmL, GuardArmR, GuardArmUndershirtL,
    GuardArmUndershirtR, GuardFootL, GuardFootR, GuardFootShortL, GuardFootShortR, Goggle, FrontLogo, CapLogo,
    HelmetLogo, Arms, HandL, HandR, Face, Hair, Beard,
    // Kinds of part groups only.
    GroupBody = 81, GroupPants, GroupHelmet, GroupCatcher, GroupEmblem, GroupSkin, GroupAttackGlove, GroupGlove,
    GroupBat, GroupArmband, GroupGuardArm, GroupGuardFoot,
};
constexpr std::uint32_t PartID(PartKind kind, int team, int variant) {
    return 60000000u + static_cast<std::uint32_t>(kind) * 10000u + static_cast<std::uint32_t>(team) * 100u +
           static_cast<std::uint32_t>(variant);
}
constexpr std::uint32_t PartsGroupID(PartKind kind, int team, int variant) {
    return 34000000u + static_cast<std::uint32_t>(kind) * 10000u + static_cast<std::uint32_t>(team) * 100u +
           static_cast<std::uint32_t>(variant);
}
// The uniform parts that SIUniformTBL colours: a team's body (side 0 home, 1 away) and its cap.
constexpr std::uint32_t UniformBodyPartID(int teamNo, int side) { return PartID(PartKind::Body, teamNo, side); }
constexpr std::uint32_t CapPartID(int teamNo) { return PartID(PartKind::Cap, teamNo, 0); }
// The shared team parts and groups (team 0).
inline constexpr std::uint32_t kShoesPartID = PartID(PartKind::Shoes, 0, 1);
inline constexpr std::uint32_t kCatcherGroupID = PartsGroupID(PartKind::GroupCatcher, 0, 1);

// The eight entries of the create-team item group of a set and side: body group, pants group, cap
// part, helmet group, catcher group, shoes part, arm guard group, foot guard group.
constexpr std::array<std::uint32_t, 8> TeamItemGroupEntries(int set, int side) {
    return {PartsGroupID(PartKind::GroupBody, set, side), PartsGroupID(PartKind::GroupPants, set, side),
            CapPartID(set),
            PartsGroupID(PartKind::GroupHelmet, set, 0),
            kCatcherGroupID,
            kShoesPartID,
            PartsGroupID(PartKind::GroupGuardArm, 0, 1),
            PartsGroupID(PartKind::GroupGuardFoot, 0, 1)};
}

// ---- look items (SICostumeItemTBL) ----
// Skins in CS_SKIN_TYPE order (yellow, black, white); per skin kFaceCount faces; kBeardCount beards
// (the first is "no beard", part 0); kHairCount hairs. A look row addresses them by position.
inline constexpr int kFaceCount = 6;
inline constexpr int kBeardCount = 5;
inline constexpr int kHairCount = 10;
constexpr std::uint32_t CostumeItemID(COSTUME_ITEM_TYPE type, int n) {
    return 31000000u + static_cast<std::uint32_t>(type) * 10000u + static_cast<std::uint32_t>(n);
}

// ---- equipment effects (SIEquipEffectTBL) ----
constexpr std::uint32_t EquipEffectID(int n) { return 35000000u + static_cast<std::uint32_t>(n); }

}  // namespace ballpark::sampledata
