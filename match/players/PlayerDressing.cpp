/*
 * Dresses a 3D body by rebuilding the skinned meshes of part templates on the body's own skeleton
 * and keeping the result in numbered slots. A dressing order turns a part list into AttachPart
 * calls; AttachPart finds the part's row, AttachItem loads the template the row names,
 * ProcessBoneObject builds the meshes and RegistEquip stores the last one built. SetBody has to
 * come first, because AttachItem returns nothing without a body. The painting, emblem and shape
 * methods read the slots or the body list, so they belong after dressing and must be repeated when
 * a part is replaced. Missing templates are collected in a set held by the engine context, which
 * part loading and override loading share.
 */
#include "match/players/PlayerDressing.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>

#include "cards/PlayerCard.h"
#include "engine/context/EngineContext.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/CustUtil.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIBoneTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/SITeamColorTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// Gives null both when the table manager is absent and when it returns no such table, so callers
// test one pointer before they search for a row.
template <class T>
const T* Table(TBL id) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

engine::SkinnedMeshRenderer* SkinOf(GameObject* part) {
    return part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// A negative index writes nothing. ApplyFaceShapes relies on this when an index mapping gives no
// shape on the beard or hair, and on the null test when one of those meshes is not worn.
void SetShape(engine::SkinnedMeshRenderer* skin, int index, float weight) {
    if (skin && index >= 0) skin->SetBlendShapeWeight(index, weight);
}

void LogError(const std::string& text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

// The part templates found missing (or without a mesh) in this client.
struct MissingTemplateSlot {
    // Holds prefab and override names, plus the two markers "#part" and "#override". A marker's
    // presence means that the message of its kind has already been logged.
    std::set<std::string> names;
};
std::set<std::string>& MissingTemplates() { return engine::EngineContext::Current().Get<MissingTemplateSlot>().names; }

// The data set ships its part templates later than its tables: a body dresses from templates that
// are not there, or that carry only a texture. That is said once for the client, as information,
// with the first one found; each body then stands bare where its part is missing.
void NoteMissingTemplate(const std::string& prefabName, const std::string& why) {
    std::set<std::string>& missing = MissingTemplates();
    // insert().second is true just for the first insertion of the marker, so one message covers
    // whatever part templates follow. Later names still enter the set, without a log line.
    const bool first = missing.insert("#part").second;
    missing.insert(prefabName);
    if (first)
        LOG_MANAGER::Log(" AttachItem: the data set's part templates are not all wearable, so bodies stand bare where "
                         "a part is missing (first: Prefab = " + prefabName + ", " + why + ")");
}

// The range is checked on the enum's integer value before it is used as an array index.
// kEquipSlots equals eAE_MAX, so eAE_MAX itself is rejected along with negative values.
bool InRange(ATTACH_EQUIP eAEquip) {
    const int slot = static_cast<int>(eAEquip);
    return slot >= 0 && slot < PlayerDressing::kEquipSlots;
}

}  // namespace

// Decides which parts RegistEquip adds to the body list, and so which meshes ApplyBodyData
// reshapes for fatness. Slots that fall to the default, such as face, hair, cap, shoes and bat,
// keep their shape; a new slot has to be listed here to follow the body's build.
bool PlayerDressing::IsBodySlot(ATTACH_EQUIP eAEquip) {
    switch (eAEquip) {
        case ATTACH_EQUIP::eAE_BODY:
        case ATTACH_EQUIP::eAE_PANTS:
        case ATTACH_EQUIP::eAE_UNDER_SHIRTS:
        case ATTACH_EQUIP::eAE_HAND:
        case ATTACH_EQUIP::eAE_CATCHER_BODY:
        case ATTACH_EQUIP::eAE_GLOVE:
        case ATTACH_EQUIP::eAE_GUARD_FOOT:
        case ATTACH_EQUIP::eAE_GUARD_ARM:
        case ATTACH_EQUIP::eAE_ARMBAND_L:
        case ATTACH_EQUIP::eAE_ARMBAND_R:
        case ATTACH_EQUIP::eAE_FLOGO:
        case ATTACH_EQUIP::eAE_FRNUMBER:
        case ATTACH_EQUIP::eAE_FLNUMBER:
        case ATTACH_EQUIP::eAE_BNAME: return true;
        default: return false;
    }
}

// Parts attached earlier stay in their slots and under the former body. The finder should know the
// bones of this same body, since ProcessBoneObject binds new meshes to whatever objects it
// returns.
void PlayerDressing::SetBody(GameObject* body, ObjectFinder* finder) {
    m_Body = body;
    m_ObjectFinder = finder;
}

// The body and finder are kept, so dressing can start again without SetBody. Once the references
// are dropped, DetachEquip can no longer reach the old objects, so whoever calls this must have
// another way to dispose of them.
void PlayerDressing::Clear() {
    m_EQUIP.fill(nullptr);
    m_Container.fill(nullptr);
    m_BodyList.clear();
}

GameObject* PlayerDressing::GetAttachedEquip(ATTACH_EQUIP eAEquip) const {
    return InRange(eAEquip) ? m_EQUIP[static_cast<std::size_t>(eAEquip)].get() : nullptr;
}

// A part that has already been destroyed reads as null here, so its slot counts as empty and
// nothing is logged. Storing null in an occupied slot destroys the old part and leaves the slot
// empty.
void PlayerDressing::RegistEquip(ATTACH_EQUIP eAEquip, GameObject* part) {
    if (!InRange(eAEquip)) return;
    const auto slot = static_cast<std::size_t>(eAEquip);
    if (GameObject* old = m_EQUIP[slot].get(); old && old != part) {
        // The log entry does not stop the call: the old part is removed and the new one takes the
        // slot.
        LogError("RegistEquip Already Exist!! Name = " + old->name());
        // At this point the slot still records the container of the old part, because AttachItem
        // stores the new one after this call. Destroying the container takes along the other
        // meshes built from the same template, which the slot itself does not reference.
        GameObject* container = m_Container[slot].get();
        // The old part's container goes with it, unless the new part was built into it.
        if (container && !(part && part->transform()->IsChildOf(container->transform())))
            Object::DestroyImmediate(container);
        else
            Object::DestroyImmediate(old);
        m_Container[slot] = nullptr;
        m_EQUIP[slot] = nullptr;
    }
    m_EQUIP[slot] = part;
    // The list is appended to and never pruned here. References to replaced parts read as null
    // later, and ApplyBodyShapes passes over them.
    if (part && IsBodySlot(eAEquip)) m_BodyList.emplace_back(part);
}

// The container goes first and takes its children with it, so the part reference normally reads as
// null on the next line. The second destruction matters for a part stored through RegistEquip
// alone, which has no container.
void PlayerDressing::DetachEquip(ATTACH_EQUIP eAEquip) {
    if (!InRange(eAEquip)) return;
    const auto slot = static_cast<std::size_t>(eAEquip);
    if (GameObject* container = m_Container[slot].get()) Object::DestroyImmediate(container);
    if (GameObject* part = m_EQUIP[slot].get()) Object::DestroyImmediate(part);
    m_Container[slot] = nullptr;
    m_EQUIP[slot] = nullptr;
}

// Works in three stages: load the template, build its meshes under a fresh container, then swap
// the container into the slot. The old part is touched only in the last stage, so a template that
// fails to load or yields no mesh leaves the slot as it was.
GameObject* PlayerDressing::AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip) {
    DataReadManager* reader = TINFO::data();
    GameObject* body = m_Body.get();
    if (!reader || !body || !InRange(eAEquip)) return nullptr;
    // The item's renderers are read from its template: the parts are new objects on the body's
    // bones, so the template's own tree is never copied into the scene.
    std::shared_ptr<engine::TemplateAsset> item;
    // Two kinds of failure are kept apart. An exception while loading is logged as an error on
    // each occurrence, while a null result counts as a template the data set does not have and
    // goes to the one-time note.
    try {
        item = reader->ItemTemplate(prefabName);
    } catch (const std::exception& e) {
        LogError(" AttachItem Error!! Prefab = " + prefabName + " Exception = " + e.what());
        return nullptr;
    }
    if (!item) {
        NoteMissingTemplate(prefabName, "no such template");
        return nullptr;
    }
    // The container of the new copies; the slot's old part keeps its own until it is replaced.
    GameObject* container = GameObject::Create(Enum<ATTACH_EQUIP>::ToString(eAEquip), body->transform());
    container->layer(static_cast<int>(SCENE_LAYER::eSL_3D));
    // Remembers the last mesh that was built successfully. It stands for the whole item in the
    // slot; the others are reached through the container.
    GameObject* last = nullptr;
    for (const engine::SkinnedMeshRenderer* skin : item->root()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // A renderer without a mesh (the stand-in parts that carry only a texture) has nothing to wear.
        if (!skin->sharedMesh()) {
            NoteMissingTemplate(prefabName, "the template's renderer has no mesh");
            continue;
        }
        // A mesh that fails gives null and is passed over, so one bad renderer does not cost the
        // item its remaining meshes.
        if (GameObject* part = ProcessBoneObject(container->transform(), *skin)) last = part;
    }
    // No mesh was built, so the new container is empty. It is destroyed here because no slot
    // refers to it yet, and nothing else would remove it from the body.
    if (!last) {
        Object::DestroyImmediate(container);
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(eAEquip);
    // RegistEquip must run before the new container is stored. It looks up the slot's container to
    // destroy the old one; if it found the new one there, the new part would be its child, and
    // just the old part would be destroyed while its container stayed on the body.
    RegistEquip(eAEquip, last);
    m_Container[slot] = container;
    return last;
}

// Reads the renderer's settings from the template and its bones from the bone table. The table
// gives bone names for the mesh name, and the finder turns each name into a transform of this
// body, so the new mesh moves with the body's skeleton and not with the template's.
GameObject* PlayerDressing::ProcessBoneObject(Transform* baseTransform, const engine::SkinnedMeshRenderer& source) {
    const std::shared_ptr<Mesh> mesh = source.sharedMesh();
    // Taken outside the try block so that the handler can name the mesh. It is empty when the
    // renderer has none.
    const std::string meshName = mesh ? mesh->name() : std::string();
    try {
        if (!mesh) throw std::runtime_error("the renderer has no mesh");
        const SIBoneTBL* bones = Table<SIBoneTBL>(TBL::eTBL_BONE_TBL);
        const MeshBoneData* boneData = nullptr;
        if (!bones || !bones->FindFromTBL(meshName, boneData) || !boneData)
            throw std::runtime_error("the bone table has no row for the mesh");
        const ObjectFinder* finder = m_ObjectFinder.get();
        // The list has the length of the template's own bone array, because a skinned mesh refers
        // to its bones by position. An entry that cannot be filled stays null instead of being
        // dropped, which would shift the ones after it. With 5 template bones and 3 names in the
        // row, entries 0 to 2 are looked up and entries 3 and 4 stay null; names beyond the fifth
        // would be ignored.
        std::vector<Transform*> boneList(source.bones().size(), nullptr);
        for (std::size_t i = 0; i < boneList.size() && i < boneData->m_BoneList.size(); ++i) {
            GameObject* bone = finder ? finder->FindObject(boneData->m_BoneList[i]) : nullptr;
            boneList[i] = bone ? bone->transform() : nullptr;
        }
        // Created after the two checks that throw, so a missing mesh or bone row leaves no
        // half-built object behind.
        GameObject* part = GameObject::Create(meshName);
        part->transform()->SetParent(baseTransform, false);
        part->layer(static_cast<int>(SCENE_LAYER::eSL_3D));
        auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
        skin->shadowCastingMode(source.shadowCastingMode());
        skin->receiveShadows(source.receiveShadows());
        skin->lightProbeUsage(source.lightProbeUsage());
        skin->reflectionProbeUsage(source.reflectionProbeUsage());
        // Set to a fixed value, unlike the four settings above, which are copied from the
        // template. The renderer keeps updating its skinning and bounds while it is out of view.
        skin->updateWhenOffscreen(true);
        skin->bones(boneList);
        // The mesh object is the template's own, not a duplicate. Bodies wearing the same part can
        // still differ in build and face, because blend shape weights are set on the renderer.
        skin->sharedMesh(mesh);
        skin->sharedMaterials(source.sharedMaterials());
        return part;
    } catch (const std::exception& e) {
        LogError(" 메시를 로딩하면서 문제가 발생하였습니다.. 메시네임 = " + meshName + " Exception = " + e.what());
        return nullptr;
    }
}

// Goes from part id to parts row to template name, then hands over to AttachItem. A null result
// covers an unlisted part, a missing row and a failed template alike.
GameObject* PlayerDressing::AttachPart(uint32_t partID, ATTACH_EQUIP eAEquip) {
    // Zero is the ordinary entry for a part that is not worn, so it leaves before the lookup and
    // logs nothing. The slot is not emptied: a part already in it stays on.
    if (partID == 0) return nullptr;
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* row = nullptr;
    if (!parts || !parts->FindFromTBL(partID, row) || !row) {
        LogError(" AttachItem Error!! Part = " + std::to_string(partID) + " Exception = no parts item row");
        return nullptr;
    }
    return AttachItem(row->m_strFolder, eAEquip);
}

// Links a part to its colours: the id found here is the key UniformColor uses to find the uniform
// row.
uint32_t PlayerDressing::UniformUID(uint32_t partID) {
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* row = nullptr;
    return parts && parts->FindFromTBL(partID, row) && row ? row->m_UID : 0;
}

// Two lookups: the uniform row gives a colour id for the role, and the colour table turns that id
// into a colour. Without a uniform row the colour table is asked for id 0; the white written here
// applies when the colour table itself is absent.
Color PlayerDressing::UniformColor(uint32_t uniformUID, DEF_COLOR eColor) {
    const SIUniformTBL* uniforms = Table<SIUniformTBL>(TBL::eTBL_UNIFORM_TBL);
    const SITeamColorTBL* colors = Table<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR);
    const SI_UNIFORM_INFO* row = nullptr;
    const uint32_t colorID = uniforms && uniforms->FindFromTBL(uniformUID, row) && row ? row->GetColor(eColor) : 0;
    return colors ? colors->GetColor(colorID) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void PlayerDressing::PaintBackNumber(GameObject* body, int backNo, const Color& stroke, const Color& number) {
    std::string left, right;
    // The number is raised to 0 before the cast because a negative value would wrap: -1 would
    // become 4294967295.
    CustUtil::BuildBackNumber(static_cast<uint32_t>(std::max(backNo, 0)), left, right);
    // Two picture names are made for each half, one with an extra S. A left half of "1" gives
    // "BNumber/S1" and "BNumber/1".
    CustUtil::ApplyBackNumber(body, "BNumber/S" + left, "BNumber/S" + right, "BNumber/" + left, "BNumber/" + right,
                              stroke, number);
}

// A height of 0.5 gives 0.93 + 0.16 * 0.5 = 1.01 on the three axes. The scale is set outright and
// not multiplied in, so repeated calls do not build up.
void PlayerDressing::ApplyHeight(const PlayerCostumeData& costume) {
    const float t = std::clamp(costume.GetHeight(), 0.0f, 1.0f);
    const float s = 0.93f + (1.09f - 0.93f) * t;
    if (GameObject* body = m_Body.get()) body->transform()->localScale(Vector3(s, s, s));
}

// Reaches just the parts in the list at the time of the call. A body part attached afterwards
// needs another call to take on the build.
void PlayerDressing::ApplyBodyData(const PlayerCostumeData& costume) { ApplyBodyShapes(m_BodyList, costume); }

void PlayerDressing::ApplyBodyShapes(const std::vector<Ref<GameObject>>& parts, const PlayerCostumeData& costume) {
    // Splits one value into two opposite shapes. A fatness of 0.25 gives f = -50, so shape 0 gets
    // 50 and shape 1 gets 0; 0.75 gives f = 50 and the reverse; 0.5 leaves both at 0. The value is
    // not clamped here.
    const float f = -100.0f + 200.0f * costume.GetBodyData(CS_BODY::eCB_FAT);
    for (const Ref<GameObject>& part : parts) {
        engine::SkinnedMeshRenderer* skin = SkinOf(part.get());
        const std::shared_ptr<Mesh> mesh = skin ? skin->sharedMesh() : nullptr;
        if (!mesh || mesh->blendShapeCount() < 1) continue;
        // Both weights are written on each call, so a body that changes from thin to heavy loses
        // its earlier shape 0 weight.
        skin->SetBlendShapeWeight(0, f < 0.0f ? -f : 0.0f);
        skin->SetBlendShapeWeight(1, f < 0.0f ? 0.0f : f);
    }
}

// Needs the face part to be attached already. Without it the beard and hair are left alone too,
// even when they are worn.
void PlayerDressing::ApplyFaceCostumeData(const PlayerCostumeData& costume) {
    engine::SkinnedMeshRenderer* face = SkinOf(GetAttachedEquip(ATTACH_EQUIP::eAE_FACE));
    if (!face) return;
    ApplyFaceShapes(face, SkinOf(GetAttachedEquip(ATTACH_EQUIP::eAE_BEARD)), SkinOf(GetAttachedEquip(ATTACH_EQUIP::eAE_HAIR)),
                    costume);
}

void PlayerDressing::ApplyFaceShapes(engine::SkinnedMeshRenderer* face, engine::SkinnedMeshRenderer* beard,
                                     engine::SkinnedMeshRenderer* hair, const PlayerCostumeData& costume) {
    // The face mesh uses the value's number directly as its shape index, while the beard and hair
    // meshes have their own numbering and go through a mapping. The weight is the same on all
    // three, which keeps beard and hair fitted to the face.
    for (int v = 0; v < static_cast<int>(PlayerCostumeData::kFaceValueCount); ++v) {
        const float w = costume.GetFaceData(static_cast<CS_FACE_VALUE>(v));
        SetShape(face, v, w);
        SetShape(beard, CustUtil::Conver2BreadIndex(v), w);
        SetShape(hair, CustUtil::Conver2HairIndex(v), w);
    }
}

// ---------------------------------------------------------------- dressing orders

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;

// order.parts must be set: Part dereferences it without a test, and DressFielder and DressAttacker
// check it before they call this. A side other than home takes the away entries.
uint32_t PlayerDressing::DressUniform(const DressOrder& order, DEF_COLOR eFrontColor) {
    const bool home = order.teamType == TEAM_TYPE::eTM_HOME;
    const uint32_t bodyID = Part(order, home ? IE::eIE_BODY_H : IE::eIE_BODY_A);
    AttachPart(bodyID, AE::eAE_BODY);
    // Read from the listed part id and not from the attached object, so the colours and the
    // returned id are still found when the body's template is missing.
    const uint32_t uniformUID = UniformUID(bodyID);
    // Stays null without team settings, with a setting that is neither left nor right, or when the
    // part fails to attach; PaintFrontNumber then does nothing. The branches below do not empty
    // the opposite side's slot.
    GameObject* front = nullptr;
    if (order.custom) {
        const auto place = static_cast<FRONT_NUMBER_ATTACH_TYPE>(
            order.custom->GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM));
        if (place == FRONT_NUMBER_ATTACH_TYPE::E_LEFT) front = AttachPart(Part(order, IE::eIE_FLNUMBER), AE::eAE_FLNUMBER);
        if (place == FRONT_NUMBER_ATTACH_TYPE::E_RIGHT) front = AttachPart(Part(order, IE::eIE_FRNUMBER), AE::eAE_FRNUMBER);
    }
    // Must follow the body's attachment, since the part to paint is taken from its slot. The
    // stroke takes eDC_NUMBER2 and the digits eDC_NUMBER1.
    PaintBackNumber(GetAttachedEquip(AE::eAE_BODY), order.backNo, UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER2),
                    UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER1));
    PaintFrontNumber(front, order.backNo, uniformUID, eFrontColor);
    AttachPart(Part(order, IE::eIE_FLOGO), AE::eAE_FLOGO);
    AttachPart(Part(order, home ? IE::eIE_PANTS_H : IE::eIE_PANTS_A), AE::eAE_PANTS);
    AttachPart(Part(order, IE::eIE_UNDER_SHIRTS), AE::eAE_UNDER_SHIRTS);
    return uniformUID;
}

// Builds its digits the same way as the back number, but with one colour and without the S
// pictures.
void PlayerDressing::PaintFrontNumber(GameObject* front, int backNo, uint32_t uniformUID, DEF_COLOR eColor) {
    if (!front) return;
    std::string left, right;
    CustUtil::BuildBackNumber(static_cast<uint32_t>(std::max(backNo, 0)), left, right);
    CustUtil::ApplyFrontNumber(front, "BNumber/" + left, "BNumber/" + right, UniformColor(uniformUID, eColor));
}

// Returns 0 without touching the body when the part list or the card is missing. The body part
// gives 0 as well when it has no row, so 0 does not prove that nothing was attached.
uint32_t PlayerDressing::DressFielder(const DressOrder& order) {
    if (!order.parts || !order.card) return 0;
    const PlayerCard& card = *order.card;
    const uint32_t uniformUID = DressUniform(order, DEF_COLOR::eDC_NUMBER1);
    if (order.bCatcherGear && card.DEFENSE_POSITION() == DEF_POSITION::ePDP_CATCHER) {
        // The catcher's gear whatever his hand, and no cap logo on the helmet.
        AttachPart(Part(order, IE::eIE_CATCHER_GLOVE), AE::eAE_GLOVE);
        AttachPart(Part(order, IE::eIE_CATCHER_BODY), AE::eAE_CATCHER_BODY);
        // The helmet takes the cap slot, so code that asks for the cap finds either one. The cap
        // logo slot is not filled on this path, and a previously empty one stays empty, so
        // ApplyEmblem has no cap logo to paint.
        AttachPart(Part(order, IE::eIE_CATCHER_HELMET), AE::eAE_CAP);
        AttachPart(Part(order, IE::eIE_HAND_R), AE::eAE_HAND);
    } else {
        // The bare hand is the throwing hand and the glove goes on the other: a left-handed
        // fielder gets the left hand and the right glove.
        if (card.IS_LEFT_DEFENDER()) {
            AttachPart(Part(order, IE::eIE_HAND_L), AE::eAE_HAND);
            AttachPart(Part(order, IE::eIE_GLOVE_R), AE::eAE_GLOVE);
        } else {
            AttachPart(Part(order, IE::eIE_GLOVE_L), AE::eAE_GLOVE);
            AttachPart(Part(order, IE::eIE_HAND_R), AE::eAE_HAND);
        }
        AttachPart(Part(order, IE::eIE_CAP), AE::eAE_CAP);
        AttachPart(Part(order, IE::eIE_CAP_LOGO), AE::eAE_CLOGO);
    }
    if (card.DEFENSE_POSITION() != DEF_POSITION::ePDP_PITCHER) {
        AttachPart(Part(order, IE::eIE_ARMBAND_R), AE::eAE_ARMBAND_R);
        AttachPart(Part(order, IE::eIE_ARMBAND_L), AE::eAE_ARMBAND_L);
    }
    AttachPart(Part(order, IE::eIE_FACE), AE::eAE_FACE);
    AttachPart(Part(order, IE::eIE_BEARD), AE::eAE_BEARD);
    AttachPart(Part(order, IE::eIE_HAIR), AE::eAE_HAIR);
    // Shoes only when the parts table has the row: a missing one is not an error here.
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* shoes = nullptr;
    if (parts && parts->FindFromTBL(Part(order, IE::eIE_SHOSE), shoes) && shoes)
        AttachPart(Part(order, IE::eIE_SHOSE), AE::eAE_SHOSE);
    AttachPart(Part(order, IE::eIE_GOGGLE), AE::eAE_GOGGLE);
    AttachPart(Part(order, IE::eIE_BNAME), AE::eAE_BNAME);
    return uniformUID;
}

// Uses the same slots as a fielder for different parts, so an order given to a body that is
// already dressed replaces those parts one by one and logs each replacement.
uint32_t PlayerDressing::DressAttacker(const DressOrder& order) {
    if (!order.parts || !order.card) return 0;
    const uint32_t uniformUID = DressUniform(order, DEF_COLOR::eDC_NUMBER3);
    // Both hands are shown and no fielding glove is worn, so the right hand goes into the glove
    // slot. Putting it into the hand slot as well would destroy the left one.
    AttachPart(Part(order, IE::eIE_HAND_L), AE::eAE_HAND);
    AttachPart(Part(order, IE::eIE_HAND_R), AE::eAE_GLOVE);
    AttachPart(Part(order, IE::eIE_FACE), AE::eAE_FACE);
    AttachPart(Part(order, IE::eIE_BEARD), AE::eAE_BEARD);
    AttachPart(Part(order, IE::eIE_HAIR), AE::eAE_HAIR);
    AttachPart(Part(order, IE::eIE_SHOSE), AE::eAE_SHOSE);
    AttachPart(Part(order, IE::eIE_HELMET), AE::eAE_CAP);
    AttachPart(Part(order, IE::eIE_HELMET_LOGO), AE::eAE_CLOGO);
    // The bat and guard entries carry the side opposite to the hitter's: a left-handed hitter
    // takes the entries ending in R.
    const bool left = order.bLeftHitter;
    AttachPart(Part(order, left ? IE::eIE_BAT_R : IE::eIE_BAT_L), AE::eAE_BAT);
    if (order.bGuards) {
        AttachPart(Part(order, left ? IE::eIE_GUARD_ARM_R : IE::eIE_GUARD_ARM_L), AE::eAE_GUARD_ARM);
        AttachPart(Part(order, left ? IE::eIE_GUARD_FOOT_R : IE::eIE_GUARD_FOOT_L), AE::eAE_GUARD_FOOT);
    }
    AttachPart(Part(order, IE::eIE_GOGGLE), AE::eAE_GOGGLE);
    AttachPart(Part(order, IE::eIE_ARMBAND_R), AE::eAE_ARMBAND_R);
    AttachPart(Part(order, IE::eIE_ARMBAND_L), AE::eAE_ARMBAND_L);
    AttachPart(Part(order, IE::eIE_BNAME), AE::eAE_BNAME);
    return uniformUID;
}

// Run it after a dressing order, because the logos are looked up in their slots. The cap logo is
// coloured from the cap part's own uniform row, which may differ from the body's.
void PlayerDressing::ApplyEmblem(const std::shared_ptr<Texture>& uniformEmblem, const std::shared_ptr<Texture>& capEmblem,
                                 uint32_t uniformUID, uint32_t capPartID) {
    GameObject* logo = GetAttachedEquip(AE::eAE_FLOGO);
    if (logo && uniformEmblem)
        CustUtil::ApplyCustomizingTexture(logo, uniformEmblem, UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER1));
    GameObject* cap = GetAttachedEquip(AE::eAE_CLOGO);
    if (cap && capEmblem)
        CustUtil::ApplyCustomizingTexture(cap, capEmblem, UniformColor(UniformUID(capPartID), DEF_COLOR::eDC_NUMBER1));
}

bool PlayerDressing::ApplyBackName(const std::shared_ptr<Texture>& image, const std::shared_ptr<Texture>& fallback,
                                   uint32_t uniformUID) {
    GameObject* part = GetAttachedEquip(AE::eAE_BNAME);
    if (!part) return false;
    part->SetActive(true);
    // The own picture wins over the fallback. The result stays true when both are null, because it
    // reports that the part exists and not that it was painted.
    const std::shared_ptr<Texture>& picture = image ? image : fallback;
    if (picture) CustUtil::ApplyCustomizingTexture(part, picture, UniformColor(uniformUID, DEF_COLOR::eDC_NAME));
    return true;
}

// The caller owns the returned object and has to destroy it, as WithOverride does after reading
// it.
GameObject* PlayerDressing::LoadOverride(const std::string& name) {
    DataReadManager* reader = TINFO::data();
    // The name functions below return an empty name where no override applies, so that case ends
    // here without being recorded as missing.
    if (name.empty() || !reader) return nullptr;
    GameObject* loaded = reader->LoadObject(name, BundleType::Player);
    // The data set ships no override templates yet: said once for the client, as information, with
    // the first one asked for; the model then keeps its own controller.
    if (!loaded) {
        // The set is shared with the part templates, but the marker differs, so a missing part
        // does not silence the first message about overrides.
        std::set<std::string>& missing = MissingTemplates();
        if (missing.insert("#override").second)
            LOG_MANAGER::Log("  LoadedObject == nul " + name + " (the data set has no override templates: the models keep their own controllers)");
        missing.insert(name);
    }
    return loaded;
}

// Form 2 on the left side gives "Player/Override/BT2_L". Forms other than 1 and 2 give an empty
// name, which LoadOverride treats as nothing to load.
std::string PlayerDressing::BatterOverrideName(int formType, bool bLeft) {
    if (formType == 1) return bLeft ? "Player/Override/BT1_L" : "Player/Override/BT1_R";
    if (formType == 2) return bLeft ? "Player/Override/BT2_L" : "Player/Override/BT2_R";
    return {};
}

// Right and left arms share one template per delivery, so the hand affects the result only through
// the side or under form.
std::string PlayerDressing::PitcherOverrideName(PITCHER_HAND eHand) {
    switch (eHand) {
        case PITCHER_HAND::ePH_RP_SIDE:
        case PITCHER_HAND::ePH_LP_SIDE: return "Player/Override/PS";
        case PITCHER_HAND::ePH_RP_UNDER:
        case PITCHER_HAND::ePH_LP_UNDER: return "Player/Override/PU";
        default: return {};
    }
}

}  // namespace ballpark
