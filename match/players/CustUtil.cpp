/*
 * Paints numbers, names and textures onto a player's part objects and swaps the clips of his
 * animator. Painting runs through one helper that copies a renderer's materials, hands each copy
 * to a callback and installs the copies; the callback decides by material name whether to touch
 * it. Number painting widens this to the sibling pieces in the same container. The animator
 * functions build an override of the current controller, let the overrider fill it and then
 * install it.
 */
#include "match/players/CustUtil.h"

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/PitcherAnimOverrider.h"
#include "tables/SITeamColorTBL.h"

namespace ballpark {

namespace {

// Each material of the piece's renderer in order, made the renderer's own first.
void EachMaterial(GameObject* piece, const std::function<void(engine::Material&)>& paint) {
    // A null piece, or one without a skinned mesh renderer, is skipped silently, so callers need
    // no checks of their own.
    engine::Renderer* renderer = piece ? piece->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!renderer) return;
    // The copies keep the order and the empty slots of the shared list, because a material's
    // position ties it to its part of the mesh. Without the copies, a colour set here would show
    // on each renderer sharing the material.
    std::vector<std::shared_ptr<engine::Material>> own;
    for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials())
        own.push_back(material ? std::make_shared<engine::Material>(*material) : nullptr);
    for (const std::shared_ptr<engine::Material>& material : own)
        if (material) paint(*material);
    // Installed after painting, and even when the callback matched no material, so the renderer
    // ends up with its own copies either way.
    renderer->sharedMaterials(own);
}

// Each material of the piece and of the pieces beside it: the other copies of its template in its
// part's container, where a number's digit plates stand beside the cloth.
void EachPieceMaterial(GameObject* piece, const std::function<void(engine::Material&)>& paint) {
    // A piece without a parent has no siblings to search and is painted alone. Otherwise the loop
    // covers the container's direct children, the piece itself among them, but not deeper
    // descendants.
    Transform* container = piece ? piece->transform()->parent() : nullptr;
    if (!container) {
        EachMaterial(piece, paint);
        return;
    }
    for (int i = 0; i < container->childCount(); ++i) EachMaterial(container->GetChild(i)->gameObject(), paint);
}

// Matches anywhere in the name, so a suffix or prefix added to a material's name does not break
// the match. It is case-sensitive.
bool Has(const engine::Material& material, const char* part) { return material.name().find(part) != std::string::npos; }

void Paint(engine::Material& material, const std::string& texture, const Color& color) {
    material.SetColor("_Color", color);
    DataReadManager* reader = TINFO::data();
    // Without a resource reader the texture is cleared while the colour still applies, so the old
    // digit does not stay visible.
    material.mainTexture(reader ? reader->LoadTexture(texture) : nullptr);
}

}  // namespace

void CustUtil::BuildBackNumber(uint32_t number, std::string& left, std::string& right) {
    // Number 27 gives "L_2" and "R_7", while 7 gives "LS_7" and "RS_7". The tens part is not
    // limited to one digit: 123 gives "L_12" and "R_3".
    if (number > 9) {
        left = "L_" + std::to_string(number / 10);
        right = "R_" + std::to_string(number % 10);
    } else {
        left = "LS_" + std::to_string(number);
        right = "RS_" + std::to_string(number);
    }
}

int CustUtil::Conver2BreadIndex(int faceIndex) {
    static constexpr int kBeard[10] = {0, 1, 2, 3, 4, -1, 5, -1, 6, 7};
    // The range check comes before the array read, so an outside value gives -1, the same answer
    // as the entries for faces 5 and 7.
    return faceIndex >= 0 && faceIndex < 10 ? kBeard[faceIndex] : -1;
}

int CustUtil::Conver2HairIndex(int faceIndex) {
    switch (faceIndex) {
        case 0: return static_cast<int>(CS_HAIR_VALUE::eCHV_ROUND);
        case 3: return static_cast<int>(CS_HAIR_VALUE::eCHV_JAW_S);
        case 6: return static_cast<int>(CS_HAIR_VALUE::eCHV_CHEEK);
        default: return -1;
    }
}

void CustUtil::ApplyBackNumber(GameObject* body, const std::string& strokeLeft, const std::string& strokeRight,
                               const std::string& numberLeft, const std::string& numberRight, const Color& strokeColor,
                               const Color& numberColor) {
    // "Number_L" is also a part of "F_Number_L", so a front-number material in the same container
    // would match here too. The stroke names contain neither plain digit name, so strokes and
    // digits stay apart.
    EachPieceMaterial(body, [&](engine::Material& material) {
        if (Has(material, "Number_stroke_R"))
            Paint(material, strokeRight, strokeColor);
        else if (Has(material, "Number_stroke_L"))
            Paint(material, strokeLeft, strokeColor);
        else if (Has(material, "Number_L"))
            Paint(material, numberLeft, numberColor);
        else if (Has(material, "Number_R"))
            Paint(material, numberRight, numberColor);
    });
}

void CustUtil::ApplyFrontNumber(GameObject* piece, const std::string& numberLeft, const std::string& numberRight,
                                const Color& color) {
    EachPieceMaterial(piece, [&](engine::Material& material) {
        if (Has(material, "F_Number_L"))
            Paint(material, numberLeft, color);
        else if (Has(material, "F_Number_R"))
            Paint(material, numberRight, color);
    });
}

void CustUtil::ApplyBackNumber(GameObject* body, const std::string& strokeLeft, const std::string& strokeRight,
                               const std::string& numberLeft, const std::string& numberRight,
                               const SI_TEAM_COLOR_INFO& strokeColor, const SI_TEAM_COLOR_INFO& numberColor) {
    ApplyBackNumber(body, strokeLeft, strokeRight, numberLeft, numberRight, RowColor(strokeColor), RowColor(numberColor));
}

void CustUtil::ApplyFrontNumber(GameObject* piece, const std::string& numberLeft, const std::string& numberRight,
                                const SI_TEAM_COLOR_INFO& color) {
    ApplyFrontNumber(piece, numberLeft, numberRight, RowColor(color));
}

void CustUtil::ApplyCustomizingTexture(GameObject* piece, const std::shared_ptr<Texture>& texture) {
    EachMaterial(piece, [&](engine::Material& material) { material.mainTexture(texture); });
}

void CustUtil::AttachBacknameTexture(GameObject* piece, const std::shared_ptr<Texture>& texture) {
    // Leaves "_Color" as it was, unlike the built-in name, which sets the row's colour along with
    // its texture.
    EachMaterial(piece, [&](engine::Material& material) {
        if (Has(material, "Name")) material.mainTexture(texture);
    });
}

void CustUtil::ApplyBackName(GameObject* body, uint32_t nameId, const SI_TEAM_COLOR_INFO& color) {
    const std::string texture = "BName/" + std::to_string(nameId);
    EachMaterial(body, [&](engine::Material& material) {
        if (Has(material, "Name")) Paint(material, texture, RowColor(color));
    });
}

void CustUtil::ReplaceBatterAnimController(Animator* animator, const BatterAnimOverrider& overrider, bool bLeft) {
    // The override needs a base controller to replace clips in, so an animator without one is left
    // unchanged.
    if (!animator || !animator->runtimeAnimatorController()) return;
    engine::AnimatorOverrideController replaced(animator->runtimeAnimatorController());
    overrider.Override(replaced, bLeft);
    animator->runtimeAnimatorController(replaced);
}

void CustUtil::ReplaceAnimController(Animator* animator, const PitcherAnimOverrider& overrider) {
    if (!animator || !animator->runtimeAnimatorController()) return;
    // The override is filled before it is installed, so the animator is never given a
    // half-replaced set of clips.
    engine::AnimatorOverrideController replaced(animator->runtimeAnimatorController());
    overrider.Override(replaced);
    animator->runtimeAnimatorController(replaced);
}

Color CustUtil::RowColor(const SI_TEAM_COLOR_INFO& row) { return Color(row.m_RValue, row.m_GValue, row.m_BValue, 1.0f); }

void CustUtil::ApplyCustomizingTexture(GameObject* piece, const std::shared_ptr<Texture>& texture, const Color& color) {
    EachMaterial(piece, [&](engine::Material& material) {
        material.SetColor("_Color", color);
        material.mainTexture(texture);
    });
}

}  // namespace ballpark
