#pragma once
// CustUtil: how a player's number, emblem and back-name textures go onto his part objects. The back
// number is split into two digit texture names; textures go onto the materials of a part's skinned
// mesh renderer by the material's name ("Number_stroke_R", "Number_stroke_L", "Number_L", "Number_R"
// on a body, "F_Number_L", "F_Number_R" on a front number), as the main texture with the colour as
// "_Color". The renderer's materials are made its own first, so painting one player never repaints
// another who wears the same part. Digit textures are loaded through the resource facade
// ("BNumber/..."); a missing one leaves the material without a texture.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "foundation/Engine.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace ballpark {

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
    static void ApplyFrontNumber(GameObject* piece, const std::string& numberLeft, const std::string& numberRight,
                                 const Color& color);
    // The texture (none clears it) and the colour on every material of the piece.
    static void ApplyCustomizingTexture(GameObject* piece, const std::shared_ptr<Texture>& texture, const Color& color);
};

}  // namespace ballpark
