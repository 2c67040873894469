/*
 * Drives one figure through three handles: the body object, its animator and its object finder.
 * POBJECT sets them together, and the other methods do nothing, or return zero or null, while the
 * handle they need is empty. Motions given by id are turned into state names and then take the
 * same path as motions given by name. Equipment goes from a part id to a template path, then to
 * one new child object per skinned mesh, bound to the figure's own bones by name. A figure must
 * therefore be set before parts are attached.
 */
#include "presentation/animation/ObjectPlayer.h"

#include <exception>

#include "engine/log/Console.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/text/Parse.h"
#include "engine/text/StringUtil.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/BodyPlacement.h"
#include "match/players/MOTION_CONVERT.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

constexpr const char* kMobileDiffuse = "Mobile/Diffuse";
constexpr const char* kStandard = "Standard";

// Switches every shared material drawn with the shader named from to the shader to (when known).
void SwitchShader(const engine::Renderer& renderer, const char* from, const std::shared_ptr<engine::Shader>& to) {
    if (!to) return;
    for (const std::shared_ptr<engine::Material>& material : renderer.sharedMaterials()) {
        std::shared_ptr<engine::Shader> shader = material ? material->shader() : nullptr;
        // The material itself is changed, not a copy for this renderer, so the switch shows on
        // whatever else draws with it.
        if (shader && shader->name() == from) material->shader(to);
    }
}

}  // namespace

void ObjectPlayer::POBJECT(GameObject* value) {
    m_BaseObject = value;
    m_Animator = value ? value->GetComponent<Animator>() : nullptr;
    m_ObjectFinder = value ? value->GetComponent<ObjectFinder>() : nullptr;
    // FindChild, and through it the binding of parts to bones, relies on this finder, so it is
    // initialised as soon as the figure is taken.
    if (ObjectFinder* finder = m_ObjectFinder.get()) finder->Initialize();
}

bool ObjectPlayer::BuildPlayer(PITCHER_HAND eHand) {
    const int hand = static_cast<int>(eHand);
    // Hands 0 to 2 take the right template and 3 to 5 the left; a value such as 6 or -1 gives null
    // and leaves the current figure in place.
    const char* name = hand >= 0 && hand <= 2 ? kRightTemplate : hand >= 3 && hand <= 5 ? kLeftTemplate : nullptr;
    DataReadManager* reader = TINFO::data();
    if (name && reader) POBJECT(reader->LoadObject(name, BundleType::Player));
    return true;
}

void ObjectPlayer::Destroy() {
    if (GameObject* figure = m_BaseObject.get()) DestroyImmediate(figure);
    m_BaseObject = nullptr;
    m_ObjectFinder = nullptr;
    m_Animator = nullptr;
}

void ObjectPlayer::SetActive(bool bActive) {
    if (GameObject* figure = m_BaseObject.get()) figure->SetActive(bActive);
}

void ObjectPlayer::SetPosition(float x, float y, float z) {
    // The point passes through BodyPlacement first, so GetPosition can give back another height
    // than the one passed in.
    if (GameObject* figure = m_BaseObject.get()) figure->transform()->position(BodyPlacement(Vector3(x, y, z)));
}

Vector3 ObjectPlayer::GetPosition() const {
    GameObject* figure = m_BaseObject.get();
    return figure ? figure->transform()->position() : Vector3::zero();
}

GameObject* ObjectPlayer::FindChild(const std::string& childName) const {
    ObjectFinder* finder = m_ObjectFinder.get();
    return finder ? finder->FindObject(childName) : nullptr;
}

Vector3 ObjectPlayer::GetPosition(const std::string& childName) const {
    GameObject* child = FindChild(childName);
    return child ? child->transform()->position() : Vector3::zero();
}

void ObjectPlayer::LookAt(const Vector3& v3Point) {
    GameObject* figure = m_BaseObject.get();
    if (!figure) return;
    const Vector3 own = figure->transform()->position();
    // The height difference is dropped to keep the figure upright: from (1, 0, 1), the point (1,
    // 5, 4) gives the direction (0, 0, 3).
    const Vector3 dir(v3Point.x - own.x, 0.0f, v3Point.z - own.z);
    // A point straight above or below leaves a zero direction, which has no heading, so the figure
    // keeps its rotation.
    if (dir.sqrMagnitude() > 0.0f) figure->transform()->rotation(Quaternion::LookRotation(dir));
}

bool ObjectPlayer::StateName(int32_t ePMotion, std::string& name) {
    const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    // The name is written only on success, so callers must check the result before using it.
    if (!table || !table->FindFromAnimIDTBL(ePMotion, row) || !row) return false;
    name = row->AnimName;
    return true;
}

void ObjectPlayer::PlayAnimation(const std::string& stateName) {
    Animator* animator = m_Animator.get();
    // A request made before the animator is initialised is dropped, not kept for later.
    if (animator && animator->isInitialized()) animator->Play(Animator::StringToHash(stateName));
}

void ObjectPlayer::PlayAnimation(int32_t ePMotion) {
    std::string name;
    if (StateName(ePMotion, name)) PlayAnimation(name);
}

void ObjectPlayer::SampleAnimation(const std::string& stateName, float fNormalizedTime) {
    Animator* animator = m_Animator.get();
    if (!animator || !animator->isInitialized()) return;
    animator->Play(Animator::StringToHash(stateName), -1, fNormalizedTime);
    // Must follow Play: this step of zero seconds evaluates the state just set, so bone positions
    // can be read straight after the call.
    animator->Update(0.0f);
}

void ObjectPlayer::SampleAnimation(int32_t ePMotion, float fNormalizedTime) {
    std::string name;
    if (StateName(ePMotion, name)) SampleAnimation(name, fNormalizedTime);
}

GameObject* ObjectPlayer::BuildPart(const engine::SkinnedMeshRenderer& source) {
    GameObject* figure = m_BaseObject.get();
    const std::shared_ptr<Mesh> mesh = source.sharedMesh();
    GameObject* part = GameObject::Create(mesh ? mesh->name() : std::string());
    part->transform()->SetParent(figure->transform(), false);
    part->layer(static_cast<int>(SCENE_LAYER::eSL_3D));
    auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<Transform*> bones;
    for (Transform* bone : source.bones()) {
        GameObject* own = bone ? FindChild(bone->gameObject()->name()) : nullptr;
        // A bone the figure lacks still takes a null entry, because the mesh's skin weights refer
        // to bones by their place in this list. If bone 2 of 5 is missing, bones 3 and 4 keep
        // their indices; leaving it out would bind them to the wrong joints.
        bones.push_back(own ? own->transform() : nullptr);
    }
    skin->bones(bones);
    skin->shadowCastingMode(source.shadowCastingMode());
    skin->receiveShadows(source.receiveShadows());
    skin->lightProbeUsage(source.lightProbeUsage());
    skin->reflectionProbeUsage(source.reflectionProbeUsage());
    skin->updateWhenOffscreen(source.updateWhenOffscreen());
    skin->sharedMesh(mesh);
    skin->sharedMaterials(source.sharedMaterials());
    // Logos keep their shaders; the rest follow the graphics quality.
    if (engine::ToLowerInvariant(part->name()).find("logo") == std::string::npos) {
        // Quality 0 turns Standard into Mobile/Diffuse and any other quality does the reverse;
        // materials with a third shader are left as they are.
        if (GAME_OPTION_MANAGER::QUALITY() != 0)
            SwitchShader(*skin, kMobileDiffuse, engine::Shader::Find(kStandard));
        else
            SwitchShader(*skin, kStandard, engine::Shader::Find(kMobileDiffuse));
    }
    return part;
}

GameObject* ObjectPlayer::AttachItem(const std::string& prefabPath) {
    DataReadManager* reader = TINFO::data();
    if (!m_BaseObject.get() || !reader) return nullptr;
    // The parts are built from the template's renderers: the template itself is never copied.
    std::shared_ptr<engine::TemplateAsset> item;
    try {
        item = reader->ItemTemplate(prefabPath);
    } catch (const std::exception& e) {
        // A failed load ends only this item: the error is logged and null returned, so a caller
        // dressing a figure with several parts goes on to the next.
        engine::Console::LogError(" AttachItem Error!! Prefab = " + prefabPath + ", E= " + e.what());
        return nullptr;
    }
    if (!item) return nullptr;
    const std::vector<engine::SkinnedMeshRenderer*> skins =
        item->root()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    // Several meshes in one template only cause a warning; a part is still built for each.
    if (skins.size() > 1)
        engine::Console::LogWarning("SkinMesh Array size = " + std::to_string(skins.size()) +
                                    " , Prefab Name = " + prefabPath);
    GameObject* last = nullptr;
    for (const engine::SkinnedMeshRenderer* skin : skins) {
        // Each mesh has its own try, so one failure doesn't stop the rest. The result is the last
        // success: if the third of three fails, the second part is returned.
        try {
            last = BuildPart(*skin);
        } catch (const std::exception& e) {
            engine::Console::LogError(" Exception = " + std::string(e.what()));
        }
    }
    return last;
}

void ObjectPlayer::AttachItem(const std::vector<GameObject*>& partObjects) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    SIPlayerPartsItemTBL* parts =
        tables ? tables->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM) : nullptr;
    for (GameObject* obj : partObjects) {
        if (!obj) continue;
        std::uint32_t partID = 0;
        // An object named "1203" asks for part 1203, while one named "Glove" is logged and passed
        // over.
        if (!engine::TryParseUInt32(obj->name(), partID)) {
            engine::Console::LogError(" AttachItem Error!! Part = " + obj->name());
            continue;
        }
        // Without the parts table the path is formed from the id alone, so part 1203 is looked up
        // as "ItemA/1203".
        AttachItem(parts ? parts->GetFolder(partID) : "ItemA/" + std::to_string(partID));
    }
}

}  // namespace ballpark
