#include "match/players/PlayerDressing.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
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

template <class T>
const T* Table(TBL id) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

engine::SkinnedMeshRenderer* SkinOf(GameObject* part) {
    return part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

void SetShape(engine::SkinnedMeshRenderer* skin, int index, float weight) {
    if (skin && index >= 0) skin->SetBlendShapeWeight(index, weight);
}

void LogError(const std::string& text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

bool InRange(ATTACH_EQUIP eAEquip) {
    const int slot = static_cast<int>(eAEquip);
    return slot >= 0 && slot < PlayerDressing::kEquipSlots;
}

}  // namespace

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

void PlayerDressing::SetBody(GameObject* body, ObjectFinder* finder) {
    m_Body = body;
    m_ObjectFinder = finder;
}

void PlayerDressing::Clear() {
    m_EQUIP.fill(nullptr);
    m_Container.fill(nullptr);
    m_BodyList.clear();
}

GameObject* PlayerDressing::GetAttachedEquip(ATTACH_EQUIP eAEquip) const {
    return InRange(eAEquip) ? m_EQUIP[static_cast<std::size_t>(eAEquip)].get() : nullptr;
}

void PlayerDressing::RegistEquip(ATTACH_EQUIP eAEquip, GameObject* part) {
    if (!InRange(eAEquip)) return;
    const auto slot = static_cast<std::size_t>(eAEquip);
    if (GameObject* old = m_EQUIP[slot].get(); old && old != part) {
        LogError("RegistEquip Already Exist!! Name = " + old->name());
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
    if (part && IsBodySlot(eAEquip)) m_BodyList.emplace_back(part);
}

void PlayerDressing::DetachEquip(ATTACH_EQUIP eAEquip) {
    if (!InRange(eAEquip)) return;
    const auto slot = static_cast<std::size_t>(eAEquip);
    if (GameObject* container = m_Container[slot].get()) Object::DestroyImmediate(container);
    if (GameObject* part = m_EQUIP[slot].get()) Object::DestroyImmediate(part);
    m_Container[slot] = nullptr;
    m_EQUIP[slot] = nullptr;
}

GameObject* PlayerDressing::AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip) {
    DataReadManager* reader = TINFO::data();
    GameObject* body = m_Body.get();
    if (!reader || !body || !InRange(eAEquip)) return nullptr;
    GameObject* item = nullptr;
    try {
        item = reader->LoadItem(prefabName);
    } catch (const std::exception& e) {
        LogError(" AttachItem Error!! Prefab = " + prefabName + " Exception = " + e.what());
        return nullptr;
    }
    if (!item) {
        LogError(" AttachItem Error!! Prefab = " + prefabName + " Exception = no such template");
        return nullptr;
    }
    // The container of the new copies; the slot's old part keeps its own until it is replaced.
    GameObject* container = GameObject::Create(Enum<ATTACH_EQUIP>::ToString(eAEquip), body->transform());
    container->layer(static_cast<int>(SCENE_LAYER::eSL_3D));
    GameObject* last = nullptr;
    for (const engine::SkinnedMeshRenderer* skin : item->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (GameObject* part = ProcessBoneObject(container->transform(), *skin)) last = part;
    Object::Destroy(item);
    if (!last) {
        Object::DestroyImmediate(container);
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(eAEquip);
    RegistEquip(eAEquip, last);
    m_Container[slot] = container;
    return last;
}

GameObject* PlayerDressing::ProcessBoneObject(Transform* baseTransform, const engine::SkinnedMeshRenderer& source) {
    const std::shared_ptr<Mesh> mesh = source.sharedMesh();
    const std::string meshName = mesh ? mesh->name() : std::string();
    try {
        if (!mesh) throw std::runtime_error("the renderer has no mesh");
        const SIBoneTBL* bones = Table<SIBoneTBL>(TBL::eTBL_BONE_TBL);
        const MeshBoneData* boneData = nullptr;
        if (!bones || !bones->FindFromTBL(meshName, boneData) || !boneData)
            throw std::runtime_error("the bone table has no row for the mesh");
        const ObjectFinder* finder = m_ObjectFinder.get();
        std::vector<Transform*> boneList(source.bones().size(), nullptr);
        for (std::size_t i = 0; i < boneList.size() && i < boneData->m_BoneList.size(); ++i) {
            GameObject* bone = finder ? finder->FindObject(boneData->m_BoneList[i]) : nullptr;
            boneList[i] = bone ? bone->transform() : nullptr;
        }
        GameObject* part = GameObject::Create(meshName);
        part->transform()->SetParent(baseTransform, false);
        part->layer(static_cast<int>(SCENE_LAYER::eSL_3D));
        auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
        skin->shadowCastingMode(source.shadowCastingMode());
        skin->receiveShadows(source.receiveShadows());
        skin->lightProbeUsage(source.lightProbeUsage());
        skin->reflectionProbeUsage(source.reflectionProbeUsage());
        skin->updateWhenOffscreen(true);
        skin->bones(boneList);
        skin->sharedMesh(mesh);
        skin->sharedMaterials(source.sharedMaterials());
        return part;
    } catch (const std::exception& e) {
        LogError(" 메시를 로딩하면서 문제가 발생하였습니다.. 메시네임 = " + meshName + " Exception = " + e.what());
        return nullptr;
    }
}

GameObject* PlayerDressing::AttachPart(uint32_t partID, ATTACH_EQUIP eAEquip) {
    if (partID == 0) return nullptr;
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* row = nullptr;
    if (!parts || !parts->FindFromTBL(partID, row) || !row) {
        LogError(" AttachItem Error!! Part = " + std::to_string(partID) + " Exception = no parts item row");
        return nullptr;
    }
    return AttachItem(row->m_strFolder, eAEquip);
}

uint32_t PlayerDressing::UniformUID(uint32_t partID) {
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* row = nullptr;
    return parts && parts->FindFromTBL(partID, row) && row ? row->m_UID : 0;
}

Color PlayerDressing::UniformColor(uint32_t uniformUID, DEF_COLOR eColor) {
    const SIUniformTBL* uniforms = Table<SIUniformTBL>(TBL::eTBL_UNIFORM_TBL);
    const SITeamColorTBL* colors = Table<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR);
    const SI_UNIFORM_INFO* row = nullptr;
    const uint32_t colorID = uniforms && uniforms->FindFromTBL(uniformUID, row) && row ? row->GetColor(eColor) : 0;
    return colors ? colors->GetColor(colorID) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void PlayerDressing::PaintBackNumber(GameObject* body, int backNo, const Color& stroke, const Color& number) {
    std::string left, right;
    CustUtil::BuildBackNumber(static_cast<uint32_t>(std::max(backNo, 0)), left, right);
    CustUtil::ApplyBackNumber(body, "BNumber/S" + left, "BNumber/S" + right, "BNumber/" + left, "BNumber/" + right,
                              stroke, number);
}

void PlayerDressing::ApplyHeight(const PlayerCostumeData& costume) {
    const float t = std::clamp(costume.GetHeight(), 0.0f, 1.0f);
    const float s = 0.93f + (1.09f - 0.93f) * t;
    if (GameObject* body = m_Body.get()) body->transform()->localScale(Vector3(s, s, s));
}

void PlayerDressing::ApplyBodyData(const PlayerCostumeData& costume) { ApplyBodyShapes(m_BodyList, costume); }

void PlayerDressing::ApplyBodyShapes(const std::vector<Ref<GameObject>>& parts, const PlayerCostumeData& costume) {
    const float f = -100.0f + 200.0f * costume.GetBodyData(CS_BODY::eCB_FAT);
    for (const Ref<GameObject>& part : parts) {
        engine::SkinnedMeshRenderer* skin = SkinOf(part.get());
        const std::shared_ptr<Mesh> mesh = skin ? skin->sharedMesh() : nullptr;
        if (!mesh || mesh->blendShapeCount() < 1) continue;
        skin->SetBlendShapeWeight(0, f < 0.0f ? -f : 0.0f);
        skin->SetBlendShapeWeight(1, f < 0.0f ? 0.0f : f);
    }
}

void PlayerDressing::ApplyFaceCostumeData(const PlayerCostumeData& costume) {
    engine::SkinnedMeshRenderer* face = SkinOf(GetAttachedEquip(ATTACH_EQUIP::eAE_FACE));
    if (!face) return;
    ApplyFaceShapes(face, SkinOf(GetAttachedEquip(ATTACH_EQUIP::eAE_BEARD)), SkinOf(GetAttachedEquip(ATTACH_EQUIP::eAE_HAIR)),
                    costume);
}

void PlayerDressing::ApplyFaceShapes(engine::SkinnedMeshRenderer* face, engine::SkinnedMeshRenderer* beard,
                                     engine::SkinnedMeshRenderer* hair, const PlayerCostumeData& costume) {
    for (int v = 0; v < static_cast<int>(PlayerCostumeData::kFaceValueCount); ++v) {
        const float w = costume.GetFaceData(static_cast<CS_FACE_VALUE>(v));
        SetShape(face, v, w);
        SetShape(beard, CustUtil::Conver2BreadIndex(v), w);
        SetShape(hair, CustUtil::Conver2HairIndex(v), w);
    }
}

}  // namespace ballpark
