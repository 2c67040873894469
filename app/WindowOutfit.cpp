/*
 * Turns a player's parts list into simple coloured shapes hung on the bones of his figure. The Of
 * that takes a player gathers his card, team and parts list, and gives the Plain look when the
 * card or the list is missing. Otherwise it calls the other Of, which asks a Wardrobe slot by slot
 * what is worn and in which colour, and appends the pieces with Add. The order of adding matters
 * to Find, which returns the first piece of a slot.
 */
#include "app/WindowOutfit.h"

#include <optional>

#include "cards/PlayerCard.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/GameUtilParts.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/ItemTypes.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/SITeamColorTBL.h"
#include "tables/SIUniformTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::app {

namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using B = PlayerBones::Bone;
using Shape = WindowOutfit::Shape;

constexpr Color kBeard{0.22f, 0.15f, 0.10f, 1.0f};

// The parts of one player's list with the tables that colour them.
class Wardrobe {
public:
    // Only a reference to the list is kept, so the list has to outlive the wardrobe. Without the
    // tables the pointers stay null: nothing is worn then, and every colour is the fallback.
    explicit Wardrobe(const GameUtil::PartsIDList& parts) : m_Parts(parts) {
        if (const TBLManager* tables = R27_GLOBAL::TBL_MANAGER()) {
            m_Items = tables->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
            m_Uniforms = tables->GetTable<SIUniformTBL>(TBL::eTBL_UNIFORM_TBL);
            m_Colors = tables->GetTable<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR);
        }
    }
    // The part of the slot is worn: listed, and a row of the parts table.
    bool Worn(IE slot) const { return Item(slot) != nullptr; }
    // The colour of the role of the part's uniform, or `otherwise` when the part has no uniform row.
    Color Colour(IE slot, DEF_COLOR role, const Color& otherwise) const {
        // The way to a colour goes from the slot's parts row, by m_UID, to a uniform row, and by
        // the role to an entry of the team colours. A slot that is not worn or a missing table
        // gives the fallback as well.
        const SI_PARTS_ITEM_INFO* item = Item(slot);
        const SI_UNIFORM_INFO* uniform = nullptr;
        if (!item || !m_Uniforms || !m_Colors || !m_Uniforms->FindFromTBL(item->m_UID, uniform) || !uniform)
            return otherwise;
        return m_Colors->GetColor(uniform->GetColor(role));
    }

private:
    const SI_PARTS_ITEM_INFO* Item(IE slot) const {
        // The slot's enum value is the index into the list, and an id of 0 is an empty slot. A
        // listed id with no row in the table counts as not worn too.
        const uint32_t id = m_Parts[static_cast<std::size_t>(slot)];
        const SI_PARTS_ITEM_INFO* row = nullptr;
        return id != 0 && m_Items && m_Items->FindFromTBL(id, row) ? row : nullptr;
    }
    const GameUtil::PartsIDList& m_Parts;
    const SIPlayerPartsItemTBL* m_Items = nullptr;
    const SIUniformTBL* m_Uniforms = nullptr;
    const SITeamColorTBL* m_Colors = nullptr;
};

// The turn is last here so that it can be left out, but a Piece takes it before the colour. As the
// calls below fill the size, a box uses three numbers, a cylinder the first two and a sphere the
// first, the rest being 0.
void Add(WindowOutfit::Outfit& outfit, AE slot, B bone, Shape shape, const Vector3& size, const Vector3& at,
         const Color& color, const Vector3& turn = Vector3::zero()) {
    outfit.pieces.push_back({slot, bone, shape, size, at, turn, color});
}

void Cap(WindowOutfit::Outfit& outfit, const Color& color) {
    Add(outfit, AE::eAE_CAP, B::eHead, Shape::Cylinder, {0.125f, 0.08f, 0.0f}, {0.0f, 0.1f, 0.0f}, color);
    Add(outfit, AE::eAE_CAP, B::eHead, Shape::Box, {0.2f, 0.02f, 0.12f}, {0.0f, 0.11f, 0.15f}, color);
}

}  // namespace

// Several pieces can share a slot, and the first one added wins: for a cap that is the cylinder,
// not the box. The result points into this outfit, so it must not outlive it.
const WindowOutfit::Piece* WindowOutfit::Outfit::Find(ATTACH_EQUIP slot) const {
    for (const Piece& piece : pieces)
        if (piece.slot == slot) return &piece;
    return nullptr;
}

WindowOutfit::Outfit WindowOutfit::Plain(const Color& cloth, const Color& cap) {
    Outfit outfit{cloth, cloth, kSkin, kShoe, {}};
    Cap(outfit, cap);
    return outfit;
}

WindowOutfit::Outfit WindowOutfit::Of(const GameUtil::PartsIDList& parts, const PlayerCard& card, TEAM_TYPE teamType,
                                      bool bAttacker, bool bBatter, const CompactTeamCustomizingData* custom) {
    const Wardrobe w(parts);
    const bool home = teamType == TEAM_TYPE::eTM_HOME;
    const Color cloth = home ? kHomeCloth : kAwayCloth;
    // The under-shirt colour below tries three sources in turn: the under-shirt's own first
    // colour, the third colour of this top, then kGear. With no under-shirt worn it is kSkin.
    const IE top = home ? IE::eIE_BODY_H : IE::eIE_BODY_A;
    // Cloth and shoes are the model's own look; a listed part changes what it has a colour for.
    Outfit o{cloth, cloth,
             w.Worn(IE::eIE_UNDER_SHIRTS) ? w.Colour(IE::eIE_UNDER_SHIRTS, DEF_COLOR::eDC_NUMBER1,
                                                     w.Colour(top, DEF_COLOR::eDC_NUMBER3, kGear))
                                          : kSkin,
             kShoe,
             {}};
    // A slot that is not worn gives kCap, so this can be called without asking Worn first, as is
    // done for the front number, the cap and the helmet.
    const auto colour = [&](IE slot, DEF_COLOR role) { return w.Colour(slot, role, kCap); };
    if (w.Worn(top)) {
        Add(o, AE::eAE_BODY, B::eChest, Shape::Box, {0.22f, 0.2f, 0.012f}, {0.0f, 0.12f, -0.141f},
            colour(top, DEF_COLOR::eDC_NUMBER2));
        // This box lies 0.006 behind the one before it (z -0.147 against -0.141) at the same
        // thickness, so their faces do not coincide. Being 0.05 smaller in width and height, it
        // leaves that one showing as a border.
        Add(o, AE::eAE_BODY, B::eChest, Shape::Box, {0.17f, 0.15f, 0.012f}, {0.0f, 0.12f, -0.147f},
            colour(top, DEF_COLOR::eDC_NUMBER1));
        Add(o, AE::eAE_BODY, B::eHips, Shape::Box, {0.37f, 0.04f, 0.25f}, {0.0f, 0.08f, 0.0f},
            colour(top, DEF_COLOR::eDC_NUMBER3));
    }
    // The front number where the team's customising puts one: left or right of the chest.
    const Color front = colour(top, bAttacker ? DEF_COLOR::eDC_NUMBER3 : DEF_COLOR::eDC_NUMBER1);
    // Without customising data the place is E_NONE and neither number is added. With it a number
    // needs both the place and the listed part, so at most one of the two slots is filled.
    const auto place = custom ? static_cast<FRONT_NUMBER_ATTACH_TYPE>(
                                    custom->GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM))
                              : FRONT_NUMBER_ATTACH_TYPE::E_NONE;
    if (place == FRONT_NUMBER_ATTACH_TYPE::E_LEFT && w.Worn(IE::eIE_FLNUMBER))
        Add(o, AE::eAE_FLNUMBER, B::eChest, Shape::Box, {0.08f, 0.08f, 0.012f}, {-0.12f, 0.04f, 0.141f}, front);
    if (place == FRONT_NUMBER_ATTACH_TYPE::E_RIGHT && w.Worn(IE::eIE_FRNUMBER))
        Add(o, AE::eAE_FRNUMBER, B::eChest, Shape::Box, {0.08f, 0.08f, 0.012f}, {0.12f, 0.04f, 0.141f}, front);
    if (w.Worn(IE::eIE_FLOGO))
        Add(o, AE::eAE_FLOGO, B::eChest, Shape::Box, {0.22f, 0.06f, 0.012f}, {0.0f, 0.17f, 0.141f},
            colour(top, DEF_COLOR::eDC_NUMBER1));
    if (w.Worn(IE::eIE_BNAME))
        Add(o, AE::eAE_BNAME, B::eChest, Shape::Box, {0.3f, 0.05f, 0.012f}, {0.0f, 0.255f, -0.141f},
            colour(top, DEF_COLOR::eDC_NAME));

    const bool catcher = !bAttacker && card.DEFENSE_POSITION() == DEF_POSITION::ePDP_CATCHER;
    if (catcher) {
        if (w.Worn(IE::eIE_CATCHER_GLOVE))
            Add(o, AE::eAE_GLOVE, B::eHandL, Shape::Sphere, {0.13f, 0.0f, 0.0f}, {0.0f, -0.08f, 0.05f}, kLeather);
        if (w.Worn(IE::eIE_CATCHER_BODY))
            Add(o, AE::eAE_CATCHER_BODY, B::eChest, Shape::Box, {0.4f, 0.42f, 0.05f}, {0.0f, 0.05f, 0.15f}, kGear);
        // Without a listed helmet a catcher gets no eAE_CAP piece at all, while the cap and the
        // batting helmet in the other branches are added whether listed or not.
        if (w.Worn(IE::eIE_CATCHER_HELMET)) {
            Add(o, AE::eAE_CAP, B::eHead, Shape::Sphere, {0.145f, 0.0f, 0.0f}, {0.0f, 0.07f, 0.0f},
                w.Colour(IE::eIE_CATCHER_HELMET, DEF_COLOR::eDC_NUMBER1, kGear));
            Add(o, AE::eAE_CAP, B::eHead, Shape::Box, {0.2f, 0.22f, 0.04f}, {0.0f, 0.05f, 0.13f}, kGear);
        }
    } else if (!bAttacker) {
        // The glove on the hand he does not throw with.
        const bool left = card.IS_LEFT_DEFENDER();
        if (w.Worn(left ? IE::eIE_GLOVE_R : IE::eIE_GLOVE_L))
            Add(o, AE::eAE_GLOVE, left ? B::eHandR : B::eHandL, Shape::Box, {0.16f, 0.2f, 0.08f}, {0.0f, -0.08f, 0.03f},
                kLeather);
        Cap(o, colour(IE::eIE_CAP, DEF_COLOR::eDC_NUMBER1));
        if (w.Worn(IE::eIE_CAP_LOGO))
            Add(o, AE::eAE_CLOGO, B::eHead, Shape::Box, {0.06f, 0.05f, 0.01f}, {0.0f, 0.14f, 0.124f},
                colour(IE::eIE_CAP, DEF_COLOR::eDC_NUMBER2));
    } else {
        // Batting gloves on both hands, the helmet, the bat in the lead hand.
        const Color gloves = colour(top, DEF_COLOR::eDC_NUMBER2);
        if (w.Worn(IE::eIE_HAND_L))
            Add(o, AE::eAE_HAND, B::eHandL, Shape::Box, {0.09f, 0.11f, 0.06f}, {0.0f, -0.05f, 0.0f}, gloves);
        if (w.Worn(IE::eIE_HAND_R))
            Add(o, AE::eAE_GLOVE, B::eHandR, Shape::Box, {0.09f, 0.11f, 0.06f}, {0.0f, -0.05f, 0.0f}, gloves);
        const Color helmet = colour(IE::eIE_HELMET, DEF_COLOR::eDC_NUMBER1);
        Add(o, AE::eAE_CAP, B::eHead, Shape::Sphere, {0.14f, 0.0f, 0.0f}, {0.0f, 0.07f, 0.0f}, helmet);
        Add(o, AE::eAE_CAP, B::eHead, Shape::Box, {0.2f, 0.02f, 0.1f}, {0.0f, 0.09f, 0.15f}, helmet);
        if (w.Worn(IE::eIE_HELMET_LOGO))
            Add(o, AE::eAE_CLOGO, B::eHead, Shape::Box, {0.06f, 0.05f, 0.01f}, {0.0f, 0.13f, 0.135f},
                colour(IE::eIE_HELMET, DEF_COLOR::eDC_NUMBER2));
        const bool leftHitter = card.IS_LEFTHITTER();
        if (w.Worn(leftHitter ? IE::eIE_BAT_R : IE::eIE_BAT_L))
            Add(o, AE::eAE_BAT, leftHitter ? B::eHandR : B::eHandL, Shape::Cylinder, {0.03f, 0.85f, 0.0f},
                {0.0f, -0.06f, 0.0f}, kWood, {-120.0f, 0.0f, 0.0f});
        // An attacker whose role is not eSR_BATTER gets no guards, even when they are listed.
        if (bBatter) {
            // The guards on the lead side, the one towards the pitcher.
            if (w.Worn(leftHitter ? IE::eIE_GUARD_ARM_R : IE::eIE_GUARD_ARM_L))
                Add(o, AE::eAE_GUARD_ARM, leftHitter ? B::eLowerArmR : B::eLowerArmL, Shape::Box, {0.12f, 0.12f, 0.12f},
                    {0.0f, -0.02f, 0.0f}, kGear);
            if (w.Worn(leftHitter ? IE::eIE_GUARD_FOOT_R : IE::eIE_GUARD_FOOT_L))
                Add(o, AE::eAE_GUARD_FOOT, leftHitter ? B::eLowerLegR : B::eLowerLegL, Shape::Box, {0.15f, 0.25f, 0.06f},
                    {0.0f, -0.2f, 0.08f}, kGear);
        }
    }
    // A pitcher in the field gets no armbands even when they are listed; for an attacker the
    // card's position does not matter.
    if (bAttacker || card.DEFENSE_POSITION() != DEF_POSITION::ePDP_PITCHER) {
        const Color band = colour(top, DEF_COLOR::eDC_NUMBER1);
        if (w.Worn(IE::eIE_ARMBAND_R))
            Add(o, AE::eAE_ARMBAND_R, B::eUpperArmR, Shape::Box, {0.13f, 0.05f, 0.13f}, {0.0f, -0.1f, 0.0f}, band);
        if (w.Worn(IE::eIE_ARMBAND_L))
            Add(o, AE::eAE_ARMBAND_L, B::eUpperArmL, Shape::Box, {0.13f, 0.05f, 0.13f}, {0.0f, -0.1f, 0.0f}, band);
    }
    if (w.Worn(IE::eIE_BEARD))
        Add(o, AE::eAE_BEARD, B::eHead, Shape::Box, {0.14f, 0.06f, 0.06f}, {0.0f, -0.02f, 0.09f}, kBeard);
    if (w.Worn(IE::eIE_GOGGLE))
        Add(o, AE::eAE_GOGGLE, B::eHead, Shape::Box, {0.2f, 0.04f, 0.04f}, {0.0f, 0.08f, 0.11f}, kGear);
    return o;
}

WindowOutfit::Outfit WindowOutfit::Of(const TBAEPlayer& player, const TBAEPlayInfo& play, TEAM_TYPE teamType) {
    const bool home = teamType == TEAM_TYPE::eTM_HOME;
    const PlayerCard* card = player.PLAYER_CARD();
    if (!card) return Plain(home ? kHomeCloth : kAwayCloth, kCap);
    const MATCH_INFO* info = play.MATCH_INFO();
    // Without match or team info the parts are still asked for, with group 0 and logo 0.
    const MATCH_TEAM_INFO* team = info ? (home ? info->HOME_TEAM() : info->AWAY_TEAM()) : nullptr;
    // This leans on the order of SIPLAYER_ROLE: a role whose value is above eSR_RFMAN is an
    // attacker, so a role added to the enum is sorted by where it stands.
    const bool attacker = static_cast<int>(player.PLAYER_ROLE()) > static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN);
    std::optional<GameUtil::PartsIDList> parts;
    const CompactTeamCustomizingData* custom = nullptr;
    // The role is narrowed to two for the parts: a fielder asks as eSR_PITCHER, an attacker as
    // eSR_BATTER. If parts is still empty afterwards, the plain look is used.
    GameUtilParts::GetPartsIDListAndTSCData(info ? info->m_eGameMode : GAME_MODE::eGM_NONE, card, teamType,
                                            attacker ? SIPLAYER_ROLE::eSR_BATTER : SIPLAYER_ROLE::eSR_PITCHER,
                                            team ? team->m_PartsGroupID : 0,
                                            team ? GameUtil::GetLogoIDFromTeamUID(team->m_TeamUID) : 0, parts, custom);
    if (!parts) return Plain(home ? kHomeCloth : kAwayCloth, kCap);
    // The player's true role decides the guards here, not the narrowed one above, which is
    // eSR_BATTER for every attacker.
    return Of(*parts, *card, teamType, attacker, player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER, custom);
}

}  // namespace ballpark::app
