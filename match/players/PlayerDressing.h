#pragma once
// PlayerDressing: the part slots of a 3D player body and the work every body that wears parts does
// with them, shared by the match body (TBAE3DObject) and the lobby player model (TBAEUIPlayer).
//  - AttachItem loads a part template (bundle kind Item) and rebuilds each of its skinned meshes on
//    the body's own bones (bone names from the bone table by mesh name, found by the body's
//    ObjectFinder; an unknown bone leaves its entry empty). Every copy of one template goes under a
//    container object of its slot, so DetachEquip removes every copy, not only the registered last
//    one. A template that is missing (logged once per name) or fails to load registers nothing.
//  - A slot holds at most one part: attaching into an occupied slot replaces it (logged).
//  - The body-shape slots also collect their parts in the body list, which only grows; destroyed
//    parts read as empty and are skipped.
//  - Height, body and face shapes from a costume.
//  - The dressing orders of a fielder and of a batter or runner from a part list (DressFielder,
//    DressAttacker), the team emblem on the front and cap logos, and the back name: the match body
//    and the lobby model both dress through them; what differs between them (the catcher's gear and
//    the runners' missing guards in a match, where the back-name picture comes from) is the order's
//    or the caller's to say. A part list entry of 0 attaches nothing, so every optional part is worn
//    only when listed.
// Errors go to LOG_MANAGER's error entry.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/GameUtil.h"
#include "foundation/ObjectFinder.h"
#include "foundation/PlayerTypes.h"
#include "foundation/TEAM_TYPE.h"
#include "engine/scene/Object.h"
#include "match/players/ATTACH_EQUIP.h"
#include "tables/ItemTypes.h"
#include "tables/SIUniformTBL.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace ballpark {

class CompactTeamCustomizingData;
class PlayerCard;
class PlayerCostumeData;

class PlayerDressing {
public:
    static constexpr int kEquipSlots = static_cast<int>(ATTACH_EQUIP::eAE_MAX);

    // What a dressing order puts on the body.
    struct DressOrder {
        const GameUtil::PartsIDList* parts = nullptr;
        const PlayerCard* card = nullptr;
        TEAM_TYPE teamType = TEAM_TYPE::eTM_AWAY;
        // The team settings: the front number's side; none wears no front number.
        const CompactTeamCustomizingData* custom = nullptr;
        int backNo = 0;
        // The side of the bat and the guards.
        bool bLeftHitter = false;
        // The batter himself wears the guards; a runner does not.
        bool bGuards = true;
        // A fielder whose card plays catcher wears the catcher's gear (the match's order).
        bool bCatcherGear = false;
    };

    // The body the parts go on and its finder; clears nothing.
    void SetBody(GameObject* body, ObjectFinder* finder);
    GameObject* BODY() const { return m_Body.get(); }

    // The part in a slot (none for an empty slot or one out of range).
    GameObject* GetAttachedEquip(ATTACH_EQUIP eAEquip) const;
    // Stores the part; an occupied slot is logged, its part (and its container) destroyed at once.
    // The body-shape slots also append the part to the body list.
    void RegistEquip(ATTACH_EQUIP eAEquip, GameObject* part);
    // Destroys the slot's container with every copy in it and empties the slot.
    void DetachEquip(ATTACH_EQUIP eAEquip);
    // The template's skinned meshes rebuilt on the body in the slot; the last one, or none.
    GameObject* AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip);
    // One rebuilt skinned mesh under baseTransform, on the 3D layer; none (logged) when it fails.
    GameObject* ProcessBoneObject(Transform* baseTransform, const engine::SkinnedMeshRenderer& source);
    // The part of a part id into the slot (nothing for id 0 or an id without a parts-item row).
    GameObject* AttachPart(uint32_t partID, ATTACH_EQUIP eAEquip);

    // Scale 0.93 .. 1.09 by the costume height (clamped to 0..1).
    void ApplyHeight(const PlayerCostumeData& costume);
    // Body fatness b (0..1): f = -100 + 200 b; shape 0 = -f below zero, else shape 1 = f.
    void ApplyBodyData(const PlayerCostumeData& costume);
    // The ten face values onto the face mesh, and the beard and hair shapes that follow them.
    void ApplyFaceCostumeData(const PlayerCostumeData& costume);
    // The fatness weights on every part of the list whose mesh has blend shapes, and the face
    // weights on the face, beard and hair meshes given (each may be none): what the two above apply,
    // for any body that keeps its parts its own way.
    static void ApplyBodyShapes(const std::vector<Ref<GameObject>>& parts, const PlayerCostumeData& costume);
    static void ApplyFaceShapes(engine::SkinnedMeshRenderer* face, engine::SkinnedMeshRenderer* beard,
                                engine::SkinnedMeshRenderer* hair, const PlayerCostumeData& costume);

    // The parts-item row's uniform id of a part (0 without a row), and a uniform colour role of it
    // (white without a row).
    static uint32_t UniformUID(uint32_t partID);
    static Color UniformColor(uint32_t uniformUID, DEF_COLOR eColor);
    // The back number (negative built as 0) on the body part, stroke and number colours given.
    static void PaintBackNumber(GameObject* body, int backNo, const Color& stroke, const Color& number);

    static bool IsBodySlot(ATTACH_EQUIP eAEquip);

    // A fielder: the uniform, front and back numbers (front in eDC_NUMBER1), the hands and glove by
    // throwing side (the catcher's gear when asked for), cap and cap logo, arm bands unless the card
    // pitches, face, beard, hair, shoes (when the parts table has them), goggles and back name. The
    // body part's uniform id.
    uint32_t DressFielder(const DressOrder& order);
    // The uniform of either order (and of a costume display): the body by side, the front number on
    // the side the team settings put it, the back and front numbers, front logo, pants and under
    // shirt. The body part's uniform id.
    uint32_t DressUniform(const DressOrder& order, DEF_COLOR eFrontColor);
    // The number on a front number part in that colour role of the uniform.
    static void PaintFrontNumber(GameObject* front, int backNo, uint32_t uniformUID, DEF_COLOR eColor);
    // A batter or runner: the uniform and numbers (front in eDC_NUMBER3), batting gloves, face,
    // beard, hair, shoes, helmet and its logo, the bat and guards by the batting side, goggles, arm
    // bands and back name. The body part's uniform id.
    uint32_t DressAttacker(const DressOrder& order);
    // The team's own emblem on the front logo (the body uniform's eDC_NUMBER1) and on the cap logo
    // (eDC_NUMBER1 of the cap part's uniform); a texture that is none leaves its logo alone.
    void ApplyEmblem(const std::shared_ptr<Texture>& uniformEmblem, const std::shared_ptr<Texture>& capEmblem,
                     uint32_t uniformUID, uint32_t capPartID);
    // Shows the back-name part with the picture, or else the fallback, in the uniform's eDC_NAME;
    // with neither it stays shown bare. False without a back-name part.
    bool ApplyBackName(const std::shared_ptr<Texture>& image, const std::shared_ptr<Texture>& fallback,
                       uint32_t uniformUID);

    // Loads an animation override template by name (none for an empty name) from the player bundle,
    // hands its overrider to `apply` and destroys the loaded copy at once; a missing template
    // changes nothing.
    template <class Overrider, class Apply>
    static void WithOverride(const std::string& name, Apply apply) {
        Overrider::RegisterTemplateType();  // the template names its overrider's component
        GameObject* loaded = LoadOverride(name);
        if (!loaded) return;
        if (const Overrider* overrider = loaded->GetComponent<Overrider>()) apply(*overrider);
        Object::DestroyImmediate(loaded);
    }
    // The loaded copy of an override template; none for an empty name or a missing one (logged once
    // per name).
    static GameObject* LoadOverride(const std::string& name);
    // The batter override template of a batting form and side ("Player/Override/BT1_L", ...); empty
    // for a form without one.
    static std::string BatterOverrideName(int formType, bool bLeft);
    // The pitcher override template of a delivery ("Player/Override/PS" side arm, ".../PU" under arm);
    // empty for over arm.
    static std::string PitcherOverrideName(PITCHER_HAND eHand);

    const std::vector<Ref<GameObject>>& BODY_LIST() const { return m_BodyList; }
    // Every slot and the body list forgotten (the objects are left alone).
    void Clear();

private:
    uint32_t Part(const DressOrder& order, ITEM_EQUIP entry) const {
        return (*order.parts)[static_cast<std::size_t>(entry)];
    }

    Ref<GameObject> m_Body;
    Ref<ObjectFinder> m_ObjectFinder;
    std::array<Ref<GameObject>, kEquipSlots> m_EQUIP{};
    std::array<Ref<GameObject>, kEquipSlots> m_Container{};
    std::vector<Ref<GameObject>> m_BodyList;
};

}  // namespace ballpark
