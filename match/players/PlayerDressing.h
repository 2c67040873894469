#pragma once
// PlayerDressing: the part slots of a 3D player body and the work every body that wears parts does
// with them, shared by the match body (TBAE3DObject) and the lobby player model (TBAEUIPlayer).
//  - AttachItem loads a part template (bundle kind Item) and rebuilds each of its skinned meshes on
//    the body's own bones (bone names from the bone table by mesh name, found by the body's
//    ObjectFinder; an unknown bone leaves its entry empty). Every copy of one template goes under a
//    container object of its slot, so DetachEquip removes every copy, not only the registered last
//    one. A template that is missing or fails to load registers nothing.
//  - A slot holds at most one part: attaching into an occupied slot replaces it (logged).
//  - The body-shape slots also collect their parts in the body list, which only grows; destroyed
//    parts read as empty and are skipped.
//  - Height, body and face shapes from a costume.
// Errors go to LOG_MANAGER's error entry.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "match/players/ATTACH_EQUIP.h"
#include "tables/SIUniformTBL.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace ballpark {

class PlayerCostumeData;

class PlayerDressing {
public:
    static constexpr int kEquipSlots = static_cast<int>(ATTACH_EQUIP::eAE_MAX);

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

    const std::vector<Ref<GameObject>>& BODY_LIST() const { return m_BodyList; }
    // Every slot and the body list forgotten (the objects are left alone).
    void Clear();

private:
    Ref<GameObject> m_Body;
    Ref<ObjectFinder> m_ObjectFinder;
    std::array<Ref<GameObject>, kEquipSlots> m_EQUIP{};
    std::array<Ref<GameObject>, kEquipSlots> m_Container{};
    std::vector<Ref<GameObject>> m_BodyList;
};

}  // namespace ballpark
