#pragma once
// The item auto-attach tool: developer components that dress a bare 3D player model with parts by
// rebuilding each part's skinned meshes on the model's own skeleton (bones matched by name through
// the model's ObjectFinder; a bone the model lacks stays empty), and give a pitcher model the clip
// set of its pitching form (side-arm forms "Player/Override/PS", under-arm forms "Player/Override/PU",
// over-arm forms keep the standard clips).
//
// ItemAutoAttach dresses the model from the attach file "ItemAutoAttach.txt" of the tools folder of
// the data folder, prepared by hand: one line per slot, fields separated by U+318D,
//
//     eAE_BATㆍ10000102        (the slot's ATTACH_EQUIP name, case counts, or its number 0..23;
//     4ㆍ10000050ㆍnotes          then the parts item id; an id of 0 or less leaves the slot empty;
//                                 further fields are ignored)
//
// The file is read whole before anything changes: a line with fewer than two fields, a slot that is
// no slot or an id that is no int32 is an AttachFileError naming the file and the line, and the
// model keeps its slots. Blank lines are skipped; a byte-order mark is accepted. A part whose
// template cannot be loaded leaves its slot empty. A later line for the same slot replaces the
// slot's reference; the earlier part stays on the model, as re-running the dressing adds the parts
// again.
//
// ItemAutoAttach_Tool dresses from part templates set on it, choosing the bare hand and the glove
// by handedness; ItemAttachList only gathers its nine templates into a list.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "foundation/PlayerTypes.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/players/ATTACH_EQUIP.h"

namespace ballpark {

class AttachFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of the attach file.
struct AttachFileEntry {
    ATTACH_EQUIP eSlot = ATTACH_EQUIP::eAE_BODY;
    int32_t itemID = 0;
    int line = 0;
};

// The entries of an attach file's text, in line order; an AttachFileError naming the file and the
// line for a bad line.
std::vector<AttachFileEntry> ReadAttachFile(const std::string& fileName, std::string_view text);

// Rebuilds one skinned mesh of a part on the model: a new object named after the mesh under the
// model's root, on the 3D layer, with the source's mesh, materials and bones by name. With
// copySettings the source's shadow, probe and off-screen settings are copied; otherwise shadows and
// probes are off and the skin updates off screen.
GameObject* ReskinOnto(GameObject* model, const ObjectFinder& finder, const engine::SkinnedMeshRenderer& source,
                       bool copySettings);

// What both dressing components keep of their model.
class ItemAttachModel : public Behaviour {
public:
    std::vector<Ref<GameObject>> m_AttachList;
    Ref<ObjectFinder> m_ObjectFinder;
    bool m_bLeftHand = false;
    bool m_bStartAttach = false;
    SIPLAYER_ROLE m_PlayerRole = SIPLAYER_ROLE::eSR_PITCHER;
    PITCHER_HAND m_PitcherHand = PITCHER_HAND::ePH_RP_OVER;
    Ref<engine::Animator> m_Animator;
};

class ItemAutoAttach : public Cloneable<ItemAutoAttach, ItemAttachModel> {
public:
    static constexpr int kSlotCount = static_cast<int>(ATTACH_EQUIP::eAE_MAX);
    static constexpr const char* kAttachFileName = "ItemAutoAttach.txt";

    std::array<Ref<GameObject>, kSlotCount> m_EQUIP{};

    // "<data folder>/tools/ItemAutoAttach.txt".
    static std::string FilePath();

    void Start() override;
    // Takes the model's animator and finder (rebuilt); a pitcher also gets its form's clip set.
    void BuildPlayer();
    // Dresses the model from the attach file: false (and a warning) for a missing file; a bad file
    // throws AttachFileError and changes nothing.
    bool BuildFromFile();
    // Dresses the model from an attach file's text, as BuildFromFile.
    void BuildFromText(const std::string& fileName, std::string_view text);
    // The set slots in slot order (also kept in m_AttachList).
    std::vector<GameObject*> BuildAttachList();
    // Every skinned mesh of the part template rebuilt on the model; the last new part, or none.
    GameObject* ProcessAttachItem(GameObject* itemTemplate);
    GameObject* GetEquip(ATTACH_EQUIP eSlot) const;
};

class ItemAutoAttach_Tool : public Cloneable<ItemAutoAttach_Tool, ItemAttachModel> {
public:
    Ref<GameObject> m_CAP, m_FACE, m_HAIR, m_UP_BODY, m_PANTS, m_ARM, m_SHOES;
    Ref<GameObject> m_HAND_L, m_HAND_R, m_HAND_L_GLOVE, m_HAND_R_GLOVE, m_CATCHER_GUARD;

    void Start() override;
    // Animator, clip set, finder, then every template of the attach list rebuilt on the model from a
    // fresh copy that is destroyed afterwards. The new parts, in list order.
    std::vector<GameObject*> BuildPlayer();
    // The set templates: cap, face, hair, upper body, pants, arm, shoes, then the left bare hand and
    // the right glove for a left-handed model (else the right bare hand and the left glove), then the
    // catcher guard.
    std::vector<GameObject*> BuildAttachList();
};

class ItemAttachList : public Cloneable<ItemAttachList> {
public:
    Ref<GameObject> m_CAP, m_FACE, m_HAIR, m_UP_BODY, m_PANTS, m_ARM, m_SHOES, m_HAND_L, m_HAND_R;
    std::vector<Ref<GameObject>> m_AttachList;

    // The nine templates, unset ones included: cap, face, hair, upper body, pants, arm, shoes, left
    // hand, right hand.
    std::vector<GameObject*> BuildAttachList();
    void ClearAttachList() { m_AttachList.clear(); }
};

}  // namespace ballpark
