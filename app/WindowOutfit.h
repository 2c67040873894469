#pragma once
// WindowOutfit: what a drawn player wears in the window, slot by slot of his part list. No part mesh
// or uniform texture ships, so each worn part becomes flat coloured pieces on the bones of the
// player's skeleton (presentation/animation/PlayerBones), coloured from the part's uniform row
// (SIUniformTBL) through the team colour table (SITeamColorTBL) where the part has one:
// - the limbs: the chest, waist and upper arms (the top), the hips and legs (the pants) in the
//   side's stand-in cloth (kHomeCloth or kAwayCloth: a uniform's cloth colour lives in its texture),
//   the feet in kShoe, the forearms in skin or in the under shirt's eDC_NUMBER1 where one is worn;
//   the model keeps this look where its part list lacks a part, as a model keeps its own look for
//   a part that does not load;
// - on the top: the back number as a patch in the uniform's eDC_NUMBER1 over a stroke patch in its
//   eDC_NUMBER2, the back name as a strip in its eDC_NAME, the front logo and the front number (on the
//   side the team's customising data puts it) as chest patches in eDC_NUMBER1 (a batter's front
//   number in eDC_NUMBER3), a belt in eDC_NUMBER3;
// - the cap (a crown and brim), a batter's helmet or the catcher's helmet (a shell) in the cap
//   part's eDC_NUMBER1 (kCap without one: a fielder and a batter always have a cap or helmet, the
//   catcher's shell only with his helmet part), its logo in eDC_NUMBER2; the glove (kLeather) on the glove hand, the
//   catcher's mitt larger; batting gloves in the top's eDC_NUMBER2; the bat (kWood) in the lead
//   hand; the catcher's chest protector, the guards, arm bands, goggles and beard as boxes where
//   they are worn.
// The parts worn follow the fielder's and the batter's dressing orders: a left-handed fielder's glove
// on his right hand, the catcher's gear whatever his hand, no arm bands on a pitcher, guards only on
// the batter (on the side of his card's batting hand), the optional parts only when listed; the
// patches of the top (numbers, name, belt) come with a listed top. A player without a part list
// wears the side's plain cloth and a kCap cap. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/GameUtil.h"
#include "foundation/TEAM_TYPE.h"
#include "match/players/ATTACH_EQUIP.h"
#include "presentation/animation/PlayerBones.h"

namespace ballpark {
class CompactTeamCustomizingData;
class PlayerCard;
class TBAEPlayInfo;
class TBAEPlayer;
}  // namespace ballpark

namespace ballpark::app {

class WindowOutfit {
public:
    static constexpr Color kHomeCloth{0.95f, 0.95f, 0.95f, 1.0f};
    static constexpr Color kAwayCloth{0.55f, 0.58f, 0.66f, 1.0f};
    static constexpr Color kCap{0.10f, 0.16f, 0.40f, 1.0f};
    static constexpr Color kSkin{0.85f, 0.66f, 0.52f, 1.0f};
    static constexpr Color kShoe{0.08f, 0.08f, 0.09f, 1.0f};
    static constexpr Color kLeather{0.45f, 0.27f, 0.12f, 1.0f};
    static constexpr Color kWood{0.80f, 0.64f, 0.40f, 1.0f};
    static constexpr Color kGear{0.12f, 0.12f, 0.14f, 1.0f};

    enum class Shape { Box, Sphere, Cylinder };
    // One piece of a worn part: its shape and size (a sphere's radius is size.x, a cylinder's
    // radius and height size.x and size.y), its centre under the bone (a cylinder's base), its turn
    // there.
    struct Piece {
        ATTACH_EQUIP slot;
        PlayerBones::Bone bone;
        Shape shape;
        Vector3 size;
        Vector3 at;
        Vector3 turn;  // Euler degrees
        Color color;
    };
    struct Outfit {
        Color top, pants, forearms, feet;
        std::vector<Piece> pieces;
        // The first piece of the slot, or none.
        const Piece* Find(ATTACH_EQUIP slot) const;
    };

    // A player's outfit from his part list: a fielder (bAttacker false) or a batter or runner
    // (bBatter: the batter himself), with his team's customising data (none: no front number).
    static Outfit Of(const GameUtil::PartsIDList& parts, const PlayerCard& card, TEAM_TYPE teamType, bool bAttacker,
                     bool bBatter, const CompactTeamCustomizingData* custom = nullptr);
    // His own outfit in the play: the part list of his card for his side in the match's mode; the
    // plain one without a card or a part list.
    static Outfit Of(const TBAEPlayer& player, const TBAEPlayInfo& play, TEAM_TYPE teamType);
    // The side's cloth and a plain cap.
    static Outfit Plain(const Color& cloth, const Color& cap);
};

}  // namespace ballpark::app
