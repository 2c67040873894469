#pragma once
// CustUtil: how a player's number, emblem and back-name textures go onto his part objects, and how a
// batting form's or a delivery's clips replace those of his animator. The back number is split into
// two digit texture names; textures go onto the materials of a part's skinned mesh renderer by the
// material's name ("Number_stroke_R", "Number_stroke_L", "Number_L", "Number_R" on a body,
// "F_Number_L", "F_Number_R" on a front number, "Name" on a back name), as the main texture with
// the colour as "_Color" (set before the texture); the first rule a name matches decides. A number's
// digits may stand on plates of their own beside the part (the other pieces of its template, in the
// part's container): the numbers paint the materials of those pieces too. The
// renderer's materials are made its own first, so painting one player never repaints another who
// wears the same part. Digit and back-name textures are loaded through the resource facade
// ("BNumber/...", "BName/{id}"), one copy per material; a missing one leaves the material without a
// texture. A team colour row paints with alpha 1.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/math/Color.h"
#include "foundation/Engine.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace engine {
class Animator;
}  // namespace engine

namespace ballpark {

// The hair mesh's blend shapes that follow a face value (round, jaw, cheek).
#define ENUM_TYPE CS_HAIR_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/CS_HAIR_VALUE.def"
#include "engine/enum/EnumDefine.inc"


class BatterAnimOverrider;
class PitcherAnimOverrider;
struct SI_TEAM_COLOR_INFO;

class CustUtil {
public:
    // Above 9: "L_{tens}" and "R_{units}"; otherwise "LS_{n}" and "RS_{n}".
    static void BuildBackNumber(uint32_t number, std::string& left, std::string& right);
    // The beard shape of a face value (-1: the beard has none); the hair shape of one (-1: none).
    static int Conver2BreadIndex(int faceIndex);
    static int Conver2HairIndex(int faceIndex);

    // Stroke and digit textures by path on the body's number materials.
    static void ApplyBackNumber(GameObject* body, const std::string& strokeLeft, const std::string& strokeRight,
                                const std::string& numberLeft, const std::string& numberRight, const Color& strokeColor,
                                const Color& numberColor);
    static void ApplyBackNumber(GameObject* body, const std::string& strokeLeft, const std::string& strokeRight,
                                const std::string& numberLeft, const std::string& numberRight,
                                const SI_TEAM_COLOR_INFO& strokeColor, const SI_TEAM_COLOR_INFO& numberColor);
    static void ApplyFrontNumber(GameObject* piece, const std::string& numberLeft, const std::string& numberRight,
                                 const Color& color);
    static void ApplyFrontNumber(GameObject* piece, const std::string& numberLeft, const std::string& numberRight,
                                 const SI_TEAM_COLOR_INFO& color);
    // The texture (none clears it) on every material of the piece; with a colour, that too.
    static void ApplyCustomizingTexture(GameObject* piece, const std::shared_ptr<Texture>& texture);
    static void ApplyCustomizingTexture(GameObject* piece, const std::shared_ptr<Texture>& texture, const Color& color);
    // The texture alone on the back-name materials (the live lettering while a name is typed).
    static void AttachBacknameTexture(GameObject* piece, const std::shared_ptr<Texture>& texture);
    // A built-in back name: "BName/{nameId}" and the row's colour on the back-name materials.
    static void ApplyBackName(GameObject* body, uint32_t nameId, const SI_TEAM_COLOR_INFO& color);

    // The animator's controller replaced by an override of it with the form's ready and wait clips
    // of the side, or with the delivery's eleven clips. An animator without a controller keeps none.
    static void ReplaceBatterAnimController(Animator* animator, const BatterAnimOverrider& overrider, bool bLeft);
    static void ReplaceAnimController(Animator* animator, const PitcherAnimOverrider& overrider);

    // A team colour row as a colour, alpha 1.
    static Color RowColor(const SI_TEAM_COLOR_INFO& row);
};

}  // namespace ballpark
