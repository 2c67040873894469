// The item manager's part lists: which part of the parts item table each body slot of a 3D player
// wears, from the uniform, the emblem, the card's look and the equipped items.
#include <cstdint>

#include "data/ItemManager.h"
#include "data/TEAM_ITEM_EQUIP_SLOT.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "foundation/TINFO.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIAutoEquipTBL.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/SIItemPartsGroupTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIPartsGroupTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using IE = ITEM_EQUIP;
using Parts = ItemManager::PartsIDList;
// The entries of an item parts group; every entry 0 for a group the table lacks.
using Group = std::array<std::uint32_t, SI_ITEM_PARTS_GROUP_INFO::kPartCount>;
// The entries of a team item group (by TEAM_ITEM_GROUP_TYPE).
using TeamGroup = std::array<std::uint32_t, 8>;

// TEAM_ITEM_GROUP_TYPE entries.
constexpr std::size_t kTBody = 0, kTPants = 1, kTCap = 2, kTHelmet = 3, kTCatcher = 4, kTShoes = 5, kTGuardArm = 6,
                      kTGuardFoot = 7;
using CP = CHANGE_PARTS_ITEM_TYPE;
// The enum value is the array index and operator[] does no range check, so a slot passed here must
// lie below 33 for a part list and below 8 for the look alternatives.
std::uint32_t& At(Parts& parts, IE slot) { return parts[static_cast<std::size_t>(slot)]; }
std::uint32_t& At(ItemManager::CostumePartsList& alternatives, CP slot) {
    return alternatives[static_cast<std::size_t>(slot)];
}

// Group id 0 means no group and is not looked up. A missing group comes back as zeros, so callers
// index the result directly and read "no part" without a test of their own.
Group G(std::uint32_t groupID) {
    const SI_ITEM_PARTS_GROUP_INFO* group = groupID ? SIItemPartsGroupTBL::GetItemPartsGroupData(groupID) : nullptr;
    return group ? group->m_PartsItem : Group{};
}

// The item parts group of an item table row (G(item(x).m_PartsGroupID)).
Group ItemGroup(std::uint32_t itemID) {
    // A missing item row and a row whose group is missing give the same zeros, so a caller that
    // has to tell them apart asks HasItem first.
    const SI_ITEM* item = SIItemTBL::GetItem(itemID);
    return item ? G(item->m_PartsGroupID) : Group{};
}

// The single part of an item table row (item(x).m_PartsID); 0 without a row.
std::uint32_t ItemPart(std::uint32_t itemID) {
    const SI_ITEM* item = SIItemTBL::GetItem(itemID);
    return item ? item->m_PartsID : 0;
}

// Tells an item that exists from no item. Callers use it to choose between an item's parts and a
// fallback, and they keep the item's parts even when its group turns out empty.
bool HasItem(std::uint32_t itemID) { return itemID != 0 && SIItemTBL::GetItem(itemID) != nullptr; }

// Gives 0 when there is no account record; the builders pass the result to ItemGroup and read the
// logos from the group.
std::uint32_t AccountEmblemItem() {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account ? account->m_EmblemItemID : 0;
}

// What a build reads of the card: its look and its hands.
struct Wearer {
    // The hands and the position come from the card itself, so they are set even for a card
    // without a look; the rest depends on the look.
    explicit Wearer(const PartsWearer& card)
        : look(card.look),
          leftHitter(card.leftHitter),
          leftDefender(card.leftDefender),
          catcher(card.defensePosition == DEF_POSITION::ePDP_CATCHER),
          pitcher(card.defensePosition == DEF_POSITION::ePDP_PITCHER) {
        // Without a look both flags stay false and the skin group stays zero: the body is then the
        // version without under shirt, the pants are the normal ones and the bare hands read 0.
        if (!look) return;
        shirt = look->m_UnderShirts == CS_UNDER_SHIRTS::E_USED;
        // Any pants type other than eCP_NORMAL counts as short, so a value added to that enum
        // would be dressed in short pants too.
        shortPants = look->m_PantsType != CS_PANTS::eCP_NORMAL;
        // The builders read the skin group by position: entry 0 fills the under-shirt slot, entry
        // 1 the left hand and entry 2 the right hand.
        const SI_COSTUME_ITEM* skinRow = SICostumeItemTBL::GetItem(look->Inventory(COSTUME_INVENTORY::eCI_SKIN));
        skin = skinRow ? G(skinRow->m_PartsGroupID) : Group{};
    }
    // This and the next three give item table ids, not part ids, and 0 without a look. They still
    // have to go through ItemGroup before they can fill a slot.
    std::uint32_t Glove() const { return look ? look->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_GLOVE) : 0; }
    std::uint32_t Bat() const { return look ? look->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT) : 0; }
    std::uint32_t AttackGlove() const { return look ? look->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ATK_GLOVE) : 0; }
    std::uint32_t Armband() const { return look ? look->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND) : 0; }
    // Index into a pants group: 0 for normal pants, 1 for short ones.
    std::size_t PantsIndex() const { return shortPants ? 1 : 0; }

    // Face, beard and hair from the look items.
    void Head(Parts& parts) const {
        // Leaves face, beard and hair at 0, as a new list has them.
        if (!look) return;
        auto part = [](std::uint32_t costumeID) {
            const SI_COSTUME_ITEM* row = SICostumeItemTBL::GetItem(costumeID);
            return row ? row->m_PartsID : 0u;
        };
        At(parts, IE::eIE_FACE) = part(look->Inventory(COSTUME_INVENTORY::eCI_FACE));
        At(parts, IE::eIE_BEARD) = part(look->Inventory(COSTUME_INVENTORY::eCI_BEARD));
        At(parts, IE::eIE_HAIR) = part(look->Inventory(COSTUME_INVENTORY::eCI_HAIR));
    }
    // Batting gloves of the look, else bare hands.
    void BattingHands(Parts& parts) const {
        // The choice depends on the item row and not on its group: batting gloves whose group is
        // missing leave both hands at 0 and do not fall back to bare skin.
        if (HasItem(AttackGlove())) {
            const Group a = ItemGroup(AttackGlove());
            At(parts, IE::eIE_HAND_L) = a[0];
            At(parts, IE::eIE_HAND_R) = a[1];
        } else {
            At(parts, IE::eIE_HAND_L) = skin[1];
            At(parts, IE::eIE_HAND_R) = skin[2];
        }
    }

    // Borrowed from the card and not owned, so a Wearer must not outlive the look it was built
    // from. The builders keep it as a local for one build.
    const PlayerCostumeData* look = nullptr;
    bool shirt = false;
    bool shortPants = false;
    bool leftHitter = false;
    bool leftDefender = false;
    bool catcher = false;
    bool pitcher = false;
    Group skin{};
};

// How a uniform-based build differs by its source.
struct UniformBuild {
    const SI_ITEM* uniform = nullptr;  // none: no uniform for the side
    // Read by position: entry 0 is the front logo, entry 1 the cap logo and entry 2 the helmet
    // logo.
    Group emblem{};
    bool catcherGear = true;       // a catcher (role eSR_PITCHER) wears the catcher gear
    bool dugoutAsFielder = false;  // the dugout model wears glove, armband and cap
    bool batterArmband = false;    // batters wear the look's armband too
    // Item table ids, 0 for none. A part found through them keeps the look's glove or bat out of
    // the slot; when that part is 0, the look's item still fills it.
    std::uint32_t ownGlove = 0;    // the ace's equipped glove / bat item rows' groups come first
    std::uint32_t ownBat = 0;
};

// For this lookup the uniform row's m_PartsGroupID is the key of a team item group, not of an item
// parts group, so it must not be given to G. No uniform or an unknown key reads as eight zeros.
TeamGroup TeamItemGroup(const NMTeamItemGroupTBL& groups, const SI_ITEM* uniform) {
    const NM_TEAM_ITEM_GROUP* row = nullptr;
    if (uniform && groups.FindFromTBL(uniform->m_PartsGroupID, row) && row) return row->m_Items;
    return TeamGroup{};
}

// Common builder behind the own, display, other-user and default-outfit lists; their differences
// lie in the UniformBuild. It writes the slots shared by the roles first, then the ace's own glove
// or bat, then the role's slots. The role part fills a glove or bat slot from the look only while
// it is still 0, so this order is what gives the ace's item priority.
Parts BuildFromUniform(const NMTeamItemGroupTBL& groups, const PartsWearer& card, TEAM_TYPE teamType,
                       SIPLAYER_ROLE eRole, const UniformBuild& how) {
    Parts parts{};
    const Wearer w(card);
    w.Head(parts);
    const bool home = teamType == TEAM_TYPE::eTM_HOME;
    // Without a uniform the team item group is unknown: every slot it gives reads 0.
    const TeamGroup T = TeamItemGroup(groups, how.uniform);
    if (how.uniform) {
        // The entries of T are of two kinds: body, pants, helmet, catcher and guards name item
        // parts groups and go through G, while shoes and cap are part ids that go straight into
        // the slot.
        const Group B = G(T[kTBody]);
        // Entry 1 is the body with an under shirt, entry 0 the one without. A home player with an
        // under shirt gets B[1] in eIE_BODY_H, and eIE_BODY_A stays 0.
        At(parts, home ? IE::eIE_BODY_H : IE::eIE_BODY_A) = B[w.shirt ? 1 : 0];
        At(parts, IE::eIE_FLNUMBER) = B[2];
        At(parts, IE::eIE_FRNUMBER) = B[3];
        At(parts, IE::eIE_BNAME) = B[4];
        // With an under shirt the chosen body entry stands for it and this slot stays 0; without
        // one the slot takes the skin's entry 0.
        if (!w.shirt) At(parts, IE::eIE_UNDER_SHIRTS) = w.skin[0];
        At(parts, home ? IE::eIE_PANTS_H : IE::eIE_PANTS_A) = G(T[kTPants])[w.PantsIndex()];
        At(parts, IE::eIE_SHOSE) = T[kTShoes];
    }
    // The ace's glove counts for the fielding role and the bat for the batting role. A dugout
    // player takes neither, so the bare hands set further down are not mixed with an own glove.
    if (eRole == SIPLAYER_ROLE::eSR_PITCHER && how.ownGlove) {
        const Group g = ItemGroup(how.ownGlove);
        // A left-handed defender wears the glove on the right hand: entry 1 of a glove group is
        // the right-hand glove, entry 0 the left-hand one.
        if (w.leftDefender) At(parts, IE::eIE_GLOVE_R) = g[1];
        else At(parts, IE::eIE_GLOVE_L) = g[0];
    } else if (eRole == SIPLAYER_ROLE::eSR_BATTER && how.ownBat) {
        // Bat groups have the same layout: entry 1 goes to the right bat slot for a left-handed
        // hitter, entry 0 to the left slot for the others.
        const Group b = ItemGroup(how.ownBat);
        if (w.leftHitter) At(parts, IE::eIE_BAT_R) = b[1];
        else At(parts, IE::eIE_BAT_L) = b[0];
    }
    // Stands outside the uniform test, so the emblem's front logo is set even when no uniform is
    // worn on that side.
    At(parts, IE::eIE_FLOGO) = how.emblem[0];

    // Dresses the throwing hand with skin and the other with the glove; the hand slot on the
    // glove's side is left alone.
    auto fielder = [&] {
        if (w.leftDefender) {
            At(parts, IE::eIE_HAND_L) = w.skin[1];
            // Fills the slot only while it is empty. If the ace's glove group has 0 at entry 1, a
            // left-handed defender still gets the look's glove here.
            if (!At(parts, IE::eIE_GLOVE_R)) At(parts, IE::eIE_GLOVE_R) = ItemGroup(w.Glove())[1];
            // Armband entries are 0 for left and 1 for right, plus 2 with an under shirt: a
            // left-handed defender with an under shirt takes entry 3, without one entry 1.
            if (HasItem(w.Armband())) At(parts, IE::eIE_ARMBAND_R) = ItemGroup(w.Armband())[w.shirt ? 3 : 1];
        } else {
            At(parts, IE::eIE_HAND_R) = w.skin[2];
            if (!At(parts, IE::eIE_GLOVE_L)) At(parts, IE::eIE_GLOVE_L) = ItemGroup(w.Glove())[0];
            if (HasItem(w.Armband())) At(parts, IE::eIE_ARMBAND_L) = ItemGroup(w.Armband())[w.shirt ? 2 : 0];
        }
    };
    auto capped = [&] {
        At(parts, IE::eIE_CAP) = T[kTCap];
        At(parts, IE::eIE_CAP_LOGO) = how.emblem[1];
    };

    if (eRole == SIPLAYER_ROLE::eSR_OUTER) {
        if (how.dugoutAsFielder) {
            fielder();
        } else if (w.leftDefender) {
            // Bare hands in the dugout: the glove slot carries the skin of the other hand. For a
            // left-handed defender the left hand is skin entry 1 and the right one, in
            // eIE_GLOVE_R, is skin entry 2.
            At(parts, IE::eIE_HAND_L) = w.skin[1];
            At(parts, IE::eIE_GLOVE_R) = w.skin[2];
        } else {
            At(parts, IE::eIE_HAND_R) = w.skin[2];
            At(parts, IE::eIE_GLOVE_L) = w.skin[1];
        }
        capped();
    } else if (eRole == SIPLAYER_ROLE::eSR_BATTER) {
        w.BattingHands(parts);
        // Without a uniform these three group ids are 0, so helmet and guards read 0 and need no
        // test of their own.
        const Group helmet = G(T[kTHelmet]);
        const Group arm = G(T[kTGuardArm]);
        const Group foot = G(T[kTGuardFoot]);
        if (w.leftHitter) {
            // Helmet entries run the other way round from bats and guards: entry 0 is for the
            // left-handed hitter, entry 1 for the right-handed one.
            At(parts, IE::eIE_HELMET) = helmet[0];
            if (!At(parts, IE::eIE_BAT_R)) At(parts, IE::eIE_BAT_R) = ItemGroup(w.Bat())[1];
            // The arm guard follows the under shirt and the foot guard the pants, each adding 2 to
            // its index. A left-handed hitter with an under shirt and normal pants takes arm[3]
            // and foot[1].
            At(parts, IE::eIE_GUARD_ARM_R) = arm[w.shirt ? 3 : 1];
            At(parts, IE::eIE_GUARD_FOOT_R) = foot[w.shortPants ? 3 : 1];
            if (how.batterArmband && HasItem(w.Armband()))
                At(parts, IE::eIE_ARMBAND_R) = ItemGroup(w.Armband())[w.shirt ? 3 : 1];
        } else {
            At(parts, IE::eIE_HELMET) = helmet[1];
            if (!At(parts, IE::eIE_BAT_L)) At(parts, IE::eIE_BAT_L) = ItemGroup(w.Bat())[0];
            At(parts, IE::eIE_GUARD_ARM_L) = arm[w.shirt ? 2 : 0];
            At(parts, IE::eIE_GUARD_FOOT_L) = foot[w.shortPants ? 2 : 0];
            if (how.batterArmband && HasItem(w.Armband()))
                At(parts, IE::eIE_ARMBAND_L) = ItemGroup(w.Armband())[w.shirt ? 2 : 0];
        }
        At(parts, IE::eIE_HELMET_LOGO) = how.emblem[2];
    } else if (eRole == SIPLAYER_ROLE::eSR_PITCHER) {
        // With catcherGear off, a catcher falls through to the normal fielder branch and gets
        // glove and cap instead of the gear.
        if (how.catcherGear && w.catcher) {
            const Group C = G(T[kTCatcher]);
            At(parts, IE::eIE_CATCHER_BODY) = C[0];
            At(parts, IE::eIE_CATCHER_HELMET) = C[1];
            At(parts, IE::eIE_CATCHER_GLOVE) = C[2];
            At(parts, IE::eIE_HAND_R) = w.skin[2];
        } else {
            fielder();
            capped();
        }
    }
    return parts;
}

// The first item of a kind list worn in an equip slot, or none.
const SI_ITEM* FirstEquipped(const ItemManager& items, ITEM_EQUIP_SLOT kind, std::uint8_t equipSlot) {
    // The first match in list order decides, so a second item in the same slot is ignored. A
    // matching item without a table row ends the search and reads as none. The kind must be one of
    // the four that GetItemList accepts, as it throws for others.
    for (const ItemData* item : items.GetItemList(kind))
        if (item->ITEM_INFO().m_EquipSlot == equipSlot) return item->ITEM_DATA_INFO();
    return nullptr;
}

// The user's own build: the equipped uniform of the side, the account's emblem and, for the ace,
// the equipped glove and bat.
UniformBuild OwnBuild(const ItemManager& items, const PartsWearer& card, TEAM_TYPE teamType) {
    UniformBuild how;
    // Worn uniforms are told apart by equip slot: 1 is the home uniform, 2 the away one.
    how.uniform = FirstEquipped(items, ITEM_EQUIP_SLOT::E_UNIFORM, teamType == TEAM_TYPE::eTM_HOME ? 1 : 2);
    how.emblem = ItemGroup(AccountEmblemItem());
    // For a card that is not the ace both ids stay 0, and the builder takes glove and bat from the
    // card's look.
    if (card.ace) {
        // Here m_UID is read from the item table row, so it is a table id that ItemGroup can look
        // up, not the unique id of the held item. Gloves are worn in equip slot 1, bats in slot 2.
        if (const SI_ITEM* glove = FirstEquipped(items, ITEM_EQUIP_SLOT::E_GLOVE, 1)) how.ownGlove = glove->m_UID;
        if (const SI_ITEM* bat = FirstEquipped(items, ITEM_EQUIP_SLOT::E_BAT, 2)) how.ownBat = bat->m_UID;
    }
    return how;
}

}  // namespace

ItemManager::PartsIDList ItemManager::GetPlayerPartsIDList2(const PartsWearer& card, TEAM_TYPE teamType,
                                                            SIPLAYER_ROLE eRole) {
    // CachedTable throws std::logic_error until Initialize has bound the tables, so Initialize
    // must come before any build that goes through it.
    return BuildFromUniform(CachedTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL), card, teamType, eRole,
                            OwnBuild(*this, card, teamType));
}

ItemManager::PartsIDList ItemManager::GetPlayerPartsIDListForDisplay(const PartsWearer& card, TEAM_TYPE teamType,
                                                                     SIPLAYER_ROLE eRole) {
    UniformBuild how = OwnBuild(*this, card, teamType);
    // The single difference from GetPlayerPartsIDList2.
    how.catcherGear = false;
    return BuildFromUniform(CachedTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL), card, teamType, eRole, how);
}

ItemManager::PartsIDList ItemManager::GetPartsIDListByUser(const SD_USER_TEAM_BASE_INFO* team, const PartsWearer& card,
                                                           TEAM_TYPE teamType, SIPLAYER_ROLE eRole) {
    // With a null team the defaults stay: no uniform and no emblem, and the list holds just what
    // the card's look gives. The own glove and bat ids stay 0 as well, so even an ace wears the
    // look's items.
    UniformBuild how;
    if (team) {
        // The slot's enum value is the index into the team's list of equipped table ids, so the
        // two must keep the same order.
        const std::size_t slot = static_cast<std::size_t>(teamType == TEAM_TYPE::eTM_HOME ? TEAM_ITEM_EQUIP_SLOT::E_BODY_HOME
                                                                                          : TEAM_ITEM_EQUIP_SLOT::E_BODY_AWAY);
        how.uniform = SIItemTBL::GetItem(team->m_TeamEquipTBLIDList[slot]);
        how.emblem = ItemGroup(team->m_TeamEmblemItemID);
    }
    return BuildFromUniform(CachedTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL), card, teamType, eRole, how);
}

ItemManager::PartsIDList ItemManager::GetPlayerPartsIDListByTBL(const PartsWearer& card, TEAM_TYPE teamType,
                                                                SIPLAYER_ROLE eRole, std::uint32_t teamNo) {
    UniformBuild how;
    how.dugoutAsFielder = true;
    how.batterArmband = true;
    // The table is keyed by a byte. The range test comes before the cast because the cast would
    // wrap: 257 would become 1 and dress the player as team 1. Larger numbers read as having no
    // set.
    const NM_CREATE_TEAM_ITEM* set =
        teamNo <= 0xFF ? CachedTable<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL)
                             .GetCreateTeamItems(static_cast<std::uint8_t>(teamNo))
                       : nullptr;
    if (set) {
        how.uniform = SIItemTBL::GetItem(teamType == TEAM_TYPE::eTM_HOME ? set->m_UniformH : set->m_UniformA);
        how.emblem = ItemGroup(set->m_Emblem);
    }
    return BuildFromUniform(CachedTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL), card, teamType, eRole, how);
}

// Does not go through BuildFromUniform, because a parts group names a separate item row for each
// piece, where a uniform leads to one team item group. Pieces made of several parts are read with
// ItemGroup, single parts with ItemPart.
ItemManager::PartsIDList ItemManager::GetPlayerPartsIDListByTblID(const PartsWearer& card, TEAM_TYPE teamType,
                                                                  SIPLAYER_ROLE eRole, std::uint32_t partsGroupID,
                                                                  std::uint32_t teamNo, bool /*bAutoEquip*/) {
    Parts parts{};
    const Wearer w(card);
    // In the team row m_UniformID names a parts group, not an item. If the team is unknown too,
    // the id stays 0 and is looked up as it is.
    if (partsGroupID == 0) {
        const SI_TEAM_BASE_INFO* team = nullptr;
        if (SITeamTBL::FindFromTBL(card.teamID, team) && team) partsGroupID = team->m_UniformID;
    }
    const SI_PARTS_GROUP_INFO* group = nullptr;
    CachedTable<SIPartsGroupTBL>(TBL::eTBL_SIPARTS_GROUP_TBL).FindFromTBL(partsGroupID, group);
    // Lets the code below ask for a piece without testing the group: with none found, each piece
    // reads as item 0.
    auto P = [group](TEAM_ITEM_EQUIP slot) { return group ? group->GetEquip(slot) : 0u; };
    using TE = TEAM_ITEM_EQUIP;
    const bool home = teamType == TEAM_TYPE::eTM_HOME;

    const Group B = ItemGroup(P(home ? TE::E_BODY_H : TE::E_BODY_A));
    At(parts, home ? IE::eIE_BODY_H : IE::eIE_BODY_A) = B[w.shirt ? 1 : 0];
    At(parts, IE::eIE_FLNUMBER) = B[2];
    At(parts, IE::eIE_FRNUMBER) = B[3];
    At(parts, IE::eIE_BNAME) = B[4];
    if (!w.shirt) At(parts, IE::eIE_UNDER_SHIRTS) = w.skin[0];
    At(parts, home ? IE::eIE_PANTS_H : IE::eIE_PANTS_A) = ItemGroup(P(home ? TE::E_PANTS_H : TE::E_PANTS_A))[w.PantsIndex()];
    At(parts, IE::eIE_FLOGO) = ItemPart(P(TE::E_FLOGO));
    w.Head(parts);
    At(parts, IE::eIE_SHOSE) = ItemPart(P(TE::E_SHOSE));

    // In the fielding role the pitcher position goes without armbands, while a dugout player may
    // wear them. This runs before the role branches, so a catcher gets them along with the gear.
    // Both arms are filled, whichever hand the card throws with.
    const bool armbands = eRole == SIPLAYER_ROLE::eSR_OUTER || (eRole == SIPLAYER_ROLE::eSR_PITCHER && !w.pitcher);
    if (armbands && w.Armband() != 0) {
        const Group A = ItemGroup(w.Armband());
        At(parts, IE::eIE_ARMBAND_L) = A[w.shirt ? 2 : 0];
        At(parts, IE::eIE_ARMBAND_R) = A[w.shirt ? 3 : 1];
    }

    if (eRole == SIPLAYER_ROLE::eSR_BATTER) {
        if (w.AttackGlove() != 0) {
            const Group a = ItemGroup(w.AttackGlove());
            At(parts, IE::eIE_HAND_L) = a[0];
            At(parts, IE::eIE_HAND_R) = a[1];
        } else {
            At(parts, IE::eIE_HAND_L) = w.skin[1];
            At(parts, IE::eIE_HAND_R) = w.skin[2];
        }
        const Group H = ItemGroup(P(TE::E_HELMET));
        // The look's bat comes first, and the outfit's own bat stands in when the look has none.
        const std::uint32_t bat = w.Bat() != 0 ? w.Bat() : P(TE::E_BAT);
        if (w.leftHitter) {
            At(parts, IE::eIE_HELMET) = H[0];
            At(parts, IE::eIE_BAT_R) = ItemGroup(bat)[1];
        } else {
            At(parts, IE::eIE_HELMET) = H[1];
            At(parts, IE::eIE_BAT_L) = ItemGroup(bat)[0];
        }
        const std::uint8_t logoNo = static_cast<std::uint8_t>(teamNo & 0xFFu);
        // The auto-equip table is not one of kCachedTables, so it is fetched from the registry at
        // each build. Without the registry, the table or a nonzero logoNo the guard slots stay 0
        // and the rest of the list is still built.
        const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        const SIAutoEquipTBL* autoEquip = tables ? tables->GetTable<SIAutoEquipTBL>(TBL::eTBL_SIAUTO_EQUIP_TBL) : nullptr;
        if (logoNo != 0 && autoEquip) {
            // A missing row gives item id 0, which goes through ItemGroup like any other id.
            auto drawn = [&](EQUIP_ITEM_TYPE type) {
                const AUTO_EQUIP_DATA* row = autoEquip->GetData(type, logoNo);
                return ItemGroup(row ? row->m_EquipItemID : 0);
            };
            const Group arm = drawn(EQUIP_ITEM_TYPE::E_GUARD_ARM);
            const Group foot = drawn(EQUIP_ITEM_TYPE::E_GUARD_FOOT);
            if (w.leftHitter) {
                At(parts, IE::eIE_GUARD_ARM_R) = arm[w.shirt ? 3 : 1];
                At(parts, IE::eIE_GUARD_FOOT_R) = foot[w.shortPants ? 3 : 1];
            } else {
                At(parts, IE::eIE_GUARD_ARM_L) = arm[w.shirt ? 2 : 0];
                At(parts, IE::eIE_GUARD_FOOT_L) = foot[w.shortPants ? 2 : 0];
            }
        }
        At(parts, IE::eIE_HELMET_LOGO) = ItemPart(P(TE::E_HELMET_LOGO));
    } else if (eRole == SIPLAYER_ROLE::eSR_PITCHER && w.catcher) {
        // The catcher gear replaces glove and cap: this branch writes neither, and the right hand
        // is bare.
        const Group C = ItemGroup(P(TE::E_CATCHER_ITEM));
        At(parts, IE::eIE_CATCHER_BODY) = C[0];
        At(parts, IE::eIE_CATCHER_HELMET) = C[1];
        At(parts, IE::eIE_CATCHER_GLOVE) = C[2];
        At(parts, IE::eIE_HAND_R) = w.skin[2];
    } else if (eRole == SIPLAYER_ROLE::eSR_PITCHER || eRole == SIPLAYER_ROLE::eSR_OUTER) {
        // Dugout players share this branch, so here they wear a glove, where the uniform-based
        // builds leave them bare-handed unless dugoutAsFielder is set. The outfit's glove stands
        // in when the look has none.
        const std::uint32_t glove = w.Glove() != 0 ? w.Glove() : P(TE::E_GLOVE);
        if (w.leftDefender) {
            At(parts, IE::eIE_HAND_L) = w.skin[1];
            At(parts, IE::eIE_GLOVE_R) = ItemGroup(glove)[1];
        } else {
            At(parts, IE::eIE_HAND_R) = w.skin[2];
            At(parts, IE::eIE_GLOVE_L) = ItemGroup(glove)[0];
        }
        At(parts, IE::eIE_CAP) = ItemPart(P(TE::E_CAP));
        At(parts, IE::eIE_CAP_LOGO) = ItemPart(P(TE::E_CAP_LOGO));
    }
    return parts;
}

ItemManager::PartsIDList ItemManager::GetPlayerPartsIDListByPhoto(const PartsWearer& card) {
    Parts parts{};
    const Wearer w(card);
    const Group emblem = ItemGroup(AccountEmblemItem());
    w.Head(parts);
    const SI_ITEM* uniform = FirstEquipped(*this, ITEM_EQUIP_SLOT::E_UNIFORM, 1);
    // Without a home uniform the photo shows face, beard and hair alone; even the cap logo is left
    // out.
    if (!uniform) return parts;
    const TeamGroup T = TeamItemGroup(CachedTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL), uniform);
    const Group B = G(T[kTBody]);
    At(parts, IE::eIE_BODY_H) = B[0];
    At(parts, IE::eIE_FLNUMBER) = B[2];
    At(parts, IE::eIE_FRNUMBER) = B[3];
    At(parts, IE::eIE_BNAME) = B[4];
    // The photo keeps the plain body B[0] and puts B[1] into the under-shirt slot, where the other
    // builders put B[1] into the body slot. A card with an under shirt thus has both B[0] and B[1]
    // in its list.
    At(parts, IE::eIE_UNDER_SHIRTS) = w.shirt ? B[1] : w.skin[0];
    At(parts, IE::eIE_CAP) = T[kTCap];
    At(parts, IE::eIE_CAP_LOGO) = emblem[1];
    return parts;
}

// Besides the returned list this rewrites m_CostumeEquipIDList, so COSTUME_PARTS_LIST describes
// the latest preview, and a reference kept from it changes with the next call.
ItemManager::PartsIDList ItemManager::GetCostumePlayerPartsIDList(const PartsWearer& card, TEAM_TYPE /*teamType*/,
                                                                  bool attacker) {
    Parts parts{};
    // The loop below writes alternatives only for worn uniforms, and the guards only for an
    // attacker, so without this reset values of the previous preview would remain.
    m_CostumeEquipIDList.fill(0);
    const Wearer w(card);
    w.Head(parts);
    const NMTeamItemGroupTBL& groups = CachedTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL);
    // The away uniform comes second: where both write, its value stands, and its group is T below.
    TeamGroup T{};
    for (const std::uint8_t side : {std::uint8_t{1}, std::uint8_t{2}}) {
        const SI_ITEM* uniform = FirstEquipped(*this, ITEM_EQUIP_SLOT::E_UNIFORM, side);
        // A side without a uniform leaves T as it was: with just the home uniform worn, T is still
        // the home group after the loop, and with neither worn it stays zero.
        if (!uniform) continue;
        const bool home = side == 1;
        T = TeamItemGroup(groups, uniform);
        const Group B = G(T[kTBody]);
        // The plain body is shown whatever the look says; the version with an under shirt is
        // offered as an alternative in E_UNDER_SHIRTS_ON. The pants, by contrast, follow the look
        // at once, with both versions offered as well.
        At(parts, home ? IE::eIE_BODY_H : IE::eIE_BODY_A) = B[0];
        At(parts, IE::eIE_FLNUMBER) = B[2];
        At(parts, IE::eIE_FRNUMBER) = B[3];
        At(parts, IE::eIE_BNAME) = B[4];
        At(m_CostumeEquipIDList, CP::E_UNDER_SHIRTS_ON) = B[1];
        const Group pants = G(T[kTPants]);
        At(parts, home ? IE::eIE_PANTS_H : IE::eIE_PANTS_A) = pants[w.PantsIndex()];
        At(m_CostumeEquipIDList, CP::E_PANTS_NORMAL) = pants[0];
        At(m_CostumeEquipIDList, CP::E_PANTS_SHORT) = pants[1];
        At(parts, IE::eIE_SHOSE) = T[kTShoes];
        if (attacker) {
            At(parts, IE::eIE_HELMET) = G(T[kTHelmet])[w.leftHitter ? 0 : 1];
            At(m_CostumeEquipIDList, CP::E_GUARD_ARM) = G(T[kTGuardArm])[w.leftHitter ? 1 : 0];
            At(m_CostumeEquipIDList, CP::E_GUARD_FOOT) = G(T[kTGuardFoot])[w.leftHitter ? 1 : 0];
        } else {
            At(parts, IE::eIE_CAP) = uniform->m_PartsID;
        }
    }
    if (attacker) {
        // The ace flag is not asked here. With no bat worn in slot 2 the bat slot stays 0, as the
        // preview does not fall back to the look's bat; the glove below works the same way.
        if (const SI_ITEM* bat = FirstEquipped(*this, ITEM_EQUIP_SLOT::E_BAT, 2)) {
            if (w.leftHitter) At(parts, IE::eIE_BAT_R) = G(bat->m_PartsGroupID)[1];
            else At(parts, IE::eIE_BAT_L) = G(bat->m_PartsGroupID)[0];
        }
    } else if (const SI_ITEM* glove = FirstEquipped(*this, ITEM_EQUIP_SLOT::E_GLOVE, 1)) {
        if (w.leftDefender) At(parts, IE::eIE_GLOVE_R) = G(glove->m_PartsGroupID)[1];
        else At(parts, IE::eIE_GLOVE_L) = G(glove->m_PartsGroupID)[0];
    }
    const Group emblem = ItemGroup(AccountEmblemItem());
    At(parts, IE::eIE_FLOGO) = emblem[0];
    if (attacker) {
        w.BattingHands(parts);
        At(parts, IE::eIE_HELMET) = G(T[kTHelmet])[w.leftHitter ? 0 : 1];
        if (w.leftHitter) {
            // Uses the guard entries without the offset of 2 for under shirt or short pants, the
            // same ones offered as alternatives above: entry 1 for a left-handed hitter, entry 0
            // for a right-handed one.
            At(parts, IE::eIE_GUARD_ARM_R) = G(T[kTGuardArm])[1];
            At(parts, IE::eIE_GUARD_FOOT_R) = G(T[kTGuardFoot])[1];
        } else {
            At(parts, IE::eIE_GUARD_ARM_L) = G(T[kTGuardArm])[0];
            At(parts, IE::eIE_GUARD_FOOT_L) = G(T[kTGuardFoot])[0];
        }
        At(parts, IE::eIE_HELMET_LOGO) = emblem[2];
    } else {
        if (w.leftDefender) {
            At(parts, IE::eIE_HAND_L) = w.skin[1];
            // Takes the armband entry without under shirt, which matches the plain body written
            // above even when the look uses one.
            if (HasItem(w.Armband())) At(parts, IE::eIE_ARMBAND_R) = ItemGroup(w.Armband())[1];
        } else {
            At(parts, IE::eIE_HAND_R) = w.skin[2];
            if (HasItem(w.Armband())) At(parts, IE::eIE_ARMBAND_L) = ItemGroup(w.Armband())[0];
        }
        At(parts, IE::eIE_CAP_LOGO) = emblem[1];
    }
    return parts;
}

std::uint32_t ItemManager::GetHelmetPartsIDPlayer() const {
    // The view is a new vector built for this call, and the range for keeps it alive until the
    // loop ends. The first helmet found decides, and one without a table row gives 0. Entry 0 is
    // the left-handed helmet, as in the batter builds.
    for (const ItemData* item : m_EquipTeamItemList())
        if (item->ITEM_INFO().m_EquipSlot == static_cast<std::uint8_t>(TEAM_ITEM_EQUIP_SLOT::E_HELMET))
            return item->ITEM_DATA_INFO() ? G(item->ITEM_DATA_INFO()->m_PartsGroupID)[0] : 0;
    return 0;
}

std::uint32_t ItemManager::GetHelmetPartsIDUser(const SD_USER_TEAM_BASE_INFO* team) const {
    if (!team) return 0;
    // A helmet id without an item row or group ends in the zero group and so returns 0.
    return ItemGroup(team->m_TeamEquipTBLIDList[static_cast<std::size_t>(TEAM_ITEM_EQUIP_SLOT::E_HELMET)])[0];
}

std::uint32_t ItemManager::GetHelmetPartsIDByTBL(std::uint32_t teamID, std::uint32_t partsGroupID) const {
    if (partsGroupID == 0) {
        const SI_TEAM_BASE_INFO* team = nullptr;
        if (SITeamTBL::FindFromTBL(teamID, team) && team) partsGroupID = team->m_UniformID;
    }
    const SI_PARTS_GROUP_INFO* group = nullptr;
    // Unlike the uniform build, a missing group ends the call here, since there is no further slot
    // to fill.
    if (!CachedTable<SIPartsGroupTBL>(TBL::eTBL_SIPARTS_GROUP_TBL).FindFromTBL(partsGroupID, group) || !group) return 0;
    // This is an item table id, while the two functions above return a part id, so the results are
    // not interchangeable: a caller must still resolve this one through the item's parts group.
    return group->GetEquip(TEAM_ITEM_EQUIP::E_HELMET);
}

}  // namespace ballpark
