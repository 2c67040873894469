/*
 * Connects the developer pages' sliders, toggles and buttons to a dressed player model and to the
 * emblem and back-name makers. Start finds the makers by object name, builds the model, attaches
 * its parts, then sets the camera and the first page; a maker or camera that was not found is
 * skipped by the later callbacks. Body and face sliders first store their value in the costume
 * data of the player's inventory and then apply it to the meshes or the model's scale. A part
 * travels from a scene object's name, read as an item id, to a template path, and its meshes are
 * rebuilt on the model's skeleton. The batch export drives the name maker through a series of
 * texts and saves a picture of each.
 */
#include "ui/custom/devtools/CostumeSample.h"

#include <algorithm>
#include <exception>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/BundleType.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/CustUtil.h"
#include "match/players/PlayerDressing.h"
#include "presentation/animation/devtools/DeveloperFiles.h"
#include "presentation/animation/devtools/ItemAutoAttach.h"
#include "presentation/camera/CRotater.h"
#include "presentation/camera/CameraLookAt.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/NameSystem.h"

namespace ballpark {

namespace {

// Prefers a skinned mesh on the object itself and searches its children only when there is none;
// null in gives null out.
engine::SkinnedMeshRenderer* SkinOf(GameObject* part) {
    if (!part) return nullptr;
    auto* skin = part->GetComponent<engine::SkinnedMeshRenderer>();
    return skin ? skin : part->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

// The colours of the colour toggles.
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);

// The batch export's files: the tools folder of the data folder, made on demand.
std::string BatchPath(int index) {
    return DeveloperFiles::ToolPath("File" + std::to_string(index) + ".png");
}

}  // namespace

// ---- CostumeInventory ----

void CostumeInventory::SetInventoryItem(COSTUME_INVENTORY eSlot, GameObject* part) {
    // A value outside the four slots is ignored. Storing replaces the reference only; the part
    // held before is not destroyed here.
    const int slot = static_cast<int>(eSlot);
    if (slot >= 0 && slot < kSlotCount) m_Inventory[static_cast<size_t>(slot)] = part;
}

GameObject* CostumeInventory::GetInventoryItem2Object(COSTUME_INVENTORY eSlot) const {
    const int slot = static_cast<int>(eSlot);
    return slot >= 0 && slot < kSlotCount ? m_Inventory[static_cast<size_t>(slot)].get() : nullptr;
}

// Null covers three cases: a slot out of range, an empty slot, and a part without a skinned mesh.
engine::SkinnedMeshRenderer* CostumeInventory::GetInventoryItem(COSTUME_INVENTORY eSlot) const {
    return SkinOf(GetInventoryItem2Object(eSlot));
}

void CostumeInventory::DestoryAllItem() {
    for (Ref<GameObject>& slot : m_Inventory) {
        // The objects go at once and the references are cleared, so the getters return null
        // afterwards. The body list is separate and keeps its entries.
        if (GameObject* part = slot.get()) engine::Object::DestroyImmediate(part);
        slot = nullptr;
    }
}

int CostumeInventory::Conver2BreadIndex(int faceValue) { return CustUtil::Conver2BreadIndex(faceValue); }
int CostumeInventory::Conver2HairIndex(int faceValue) { return CustUtil::Conver2HairIndex(faceValue); }

void CostumeInventory::ApplyFaceCostumeData() {
    // The three meshes are passed together so that beard and hair follow the face; an empty slot
    // is passed as null.
    PlayerDressing::ApplyFaceShapes(GetInventoryItem(COSTUME_INVENTORY::eCI_FACE), GetInventoryItem(COSTUME_INVENTORY::eCI_BEARD),
                                    GetInventoryItem(COSTUME_INVENTORY::eCI_HAIR), m_CSData);
}

// Works on the parts registered through AddBodyItem, not on the four face slots.
void CostumeInventory::ApplyBodyData() { PlayerDressing::ApplyBodyShapes(m_BodyList, m_CSData); }

// ---- CostumePlayer ----

void CostumePlayer::POBJECT(GameObject* model) {
    // A null model clears the model, animator and finder references together, so the methods that
    // test them do nothing afterwards.
    m_BaseObject = model;
    m_Animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    ObjectFinder* finder = model ? model->GetComponent<ObjectFinder>() : nullptr;
    // AttachPart needs a finder to rebuild meshes, so a model that comes without one gets it here.
    if (model && !finder) finder = model->AddComponent<ObjectFinder>();
    m_ObjectFinder = finder;
    if (finder) finder->Initialize();
}

// On failure this returns before any member changes, so a model set earlier stays in place.
bool CostumePlayer::BuildPlayer() {
    DataReadManager* reader = TINFO::data();
    GameObject* model = reader ? reader->LoadObject(kModelTemplate, BundleType::Player) : nullptr;
    if (!model) {
        engine::Console::LogWarning(std::string("CostumePlayer: no model template ") + kModelTemplate +
                                    " (the original model assets are not shipped)");
        return false;
    }
    POBJECT(model);
    // A new model starts from default costume data, so slider values from an earlier model do not
    // carry over.
    m_CSInventory.SetCostumeData(PlayerCostumeData());
    m_Rotater = model->AddComponent<CRotater>();
    return true;
}

GameObject* CostumePlayer::AttachPart(GameObject* item) {
    GameObject* model = m_BaseObject.get();
    ObjectFinder* finder = m_ObjectFinder.get();
    if (!model || !finder || !item) return nullptr;
    GameObject* last = nullptr;
    // Renderers without a mesh are skipped. With several meshes all are rebuilt but only the last
    // object is returned, so that is the one a slot or the body list will hold.
    for (const engine::SkinnedMeshRenderer* skin : item->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (skin->sharedMesh()) last = ReskinOnto(model, *finder, *skin, false);
    return last;
}

// A load that throws is logged and treated like a missing template: the result is null and the
// caller can go on with its other parts.
GameObject* CostumePlayer::AttachItem(const std::string& path) {
    DataReadManager* reader = TINFO::data();
    GameObject* copy = nullptr;
    try {
        copy = reader ? reader->LoadUIPrefab(path) : nullptr;
    } catch (const std::exception& e) {
        engine::Console::LogError("CostumePlayer: " + path + ": " + e.what());
    }
    if (!copy) return nullptr;
    GameObject* last = AttachPart(copy);
    // The loaded copy serves only as the source of the meshes, so it is destroyed once AttachPart
    // has read it; doing this earlier would leave nothing to rebuild from.
    engine::Object::DestroyImmediate(copy);
    return last;
}

// The slot is written in every case, so a null item or a failed attachment leaves it empty rather
// than pointing to the earlier part.
GameObject* CostumePlayer::AttackItem2Costume(COSTUME_INVENTORY eSlot, GameObject* item) {
    GameObject* part = item ? AttachNamedItem(*item) : nullptr;
    m_CSInventory.SetInventoryItem(eSlot, part);
    return part;
}

// The object acts as a label: its name must parse as an unsigned number. Without the parts table
// the path is built from the id, so a name of 1203 becomes ItemA/1203.
GameObject* CostumePlayer::AttachNamedItem(const GameObject& item) {
    uint32_t id = 0;
    if (!engine::TryParseUInt32(item.name(), id)) {
        engine::Console::LogError("CostumePlayer: " + item.name() + " is no parts item id");
        return nullptr;
    }
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    SIPlayerPartsItemTBL* table = tables ? tables->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM) : nullptr;
    return AttachItem(table ? table->GetFolder(id) : "ItemA/" + std::to_string(id));
}

void CostumePlayer::AttachItem(const std::vector<GameObject*>& parts) {
    for (size_t k = 0; k < parts.size(); ++k) {
        // A null entry is skipped but still counts as a position, because the test below goes by
        // list position and not by item id. Removing gaps from the list would change which parts
        // follow body fatness.
        if (!parts[k]) continue;
        GameObject* part = AttachNamedItem(*parts[k]);
        const bool body = k == 1 || k == 2 || k == 4 || (k >= 9 && k <= 12);
        if (part && body) m_CSInventory.AddBodyItem(part);
    }
}

void CostumePlayer::RebuildObjectFinder() {
    // Indexes the model again, which is needed after parts have been added to it.
    if (ObjectFinder* finder = m_ObjectFinder.get()) finder->Initialize();
}

void CostumePlayer::StartRotate(float fDirection) {
    // The sign of the direction picks the way of turning: OnLeft passes 1 and OnRight passes -1.
    if (CRotater* rotater = m_Rotater.get()) rotater->SetActive(true, fDirection);
}

void CostumePlayer::StopRotate() {
    if (CRotater* rotater = m_Rotater.get()) rotater->SetActive(false, 0.0f);
}

void CostumePlayer::ApplyHeight() {
    // Only the scale is clamped; the stored height stays as given. Height 0.5 gives 0.93 + 0.16 *
    // 0.5 = 1.01, and 2.0 is treated as 1.0, giving 1.09 on all three axes.
    const float t = std::clamp(CSDATA().GetHeight(), 0.0f, 1.0f);
    const float s = 0.93f + (1.09f - 0.93f) * t;
    if (GameObject* model = m_BaseObject.get()) model->transform()->localScale(Vector3(s, s, s));
}

void CostumePlayer::SetPosition(const Vector3& position) {
    // Heights above the ground plane are cut to 0, so a y of 2 becomes 0 while -1 stays.
    Vector3 at(position.x, std::min(position.y, 0.0f), position.z);
    if (BBMath::CheckMoundPosition(at)) {
        RaycastHit hit;
        // The ray starts at y 100 and runs 200 down, covering heights from 100 to -100. The layer
        // bit limits it to the mound, so the model itself or other scenery cannot stop it; without
        // a hit the capped position is used.
        if (Physics::Raycast(Vector3(at.x, 100.0f, at.z), Vector3(0.0f, -1.0f, 0.0f), 200.0f,
                             1 << static_cast<int>(SCENE_LAYER::eSL_MOUND), hit))
            at = hit.point;
    }
    if (GameObject* model = m_BaseObject.get()) model->transform()->position(at);
}

Vector3 CostumePlayer::GetPosition() const {
    const GameObject* model = m_BaseObject.get();
    // A zero vector stands for no model, so it cannot be told apart from a model at the origin.
    return model ? model->transform()->position() : Vector3::zero();
}

// ---- CostumeSample ----

const CostumeCameraSetUp CostumeSample::kBasic{{-0.91f, 1.78f, 1.79f}, {0.0f, 1.63f, 0.0f}, 9.6f};
const CostumeCameraSetUp CostumeSample::kEmblem{{-0.905f, 1.538f, 1.781f}, {0.0f, 1.35f, 0.0f}, 9.6f};
const CostumeCameraSetUp CostumeSample::kName{{-2.109f, 2.642f, -2.836f}, {0.0f, 1.63f, 0.0f}, 9.6f};
// The view from behind is wider than the other three, 15.6 against 9.6. No page selects it; it is
// applied by the OnCameraBackWard button alone.
const CostumeCameraSetUp CostumeSample::kBackward{{-3.78f, 2.03f, 7.41f}, {0.0f, 0.97f, 0.0f}, 15.6f};

void CostumeSample::Start() {
    // The makers are looked up before ShowPage runs at the end of Start, since that call switches
    // their objects off for the default page.
    if (GameObject* go = GameObject::Find("EmblemSystem")) m_EmblemSystem = go->GetComponent<EmblemSystem>();
    if (GameObject* go = GameObject::Find("NameSystem")) m_NameSystem = go->GetComponent<NameSystem>();
    if (GameObject* go = GameObject::Find("3DCamera")) m_3DCamera = go->GetComponent<engine::Camera>();
    // Parts are attached only to a model that was built; without one the camera and pages are
    // still set up.
    if (m_Pitcher.BuildPlayer()) {
        m_Pitcher.AttackItem2Costume(COSTUME_INVENTORY::eCI_FACE, m_FACE.get());
        m_Pitcher.AttackItem2Costume(COSTUME_INVENTORY::eCI_HAIR, m_HAIR.get());
        m_Pitcher.AttackItem2Costume(COSTUME_INVENTORY::eCI_BEARD, m_BREAD.get());
        std::vector<GameObject*> parts;
        // Null references are passed on as well, to keep each part at the list position that
        // AttachItem tests.
        for (const Ref<GameObject>& part : m_AttachList) parts.push_back(part.get());
        m_Pitcher.AttachItem(parts);
        // Runs after all attachments, so the new parts are in the finder's index too.
        m_Pitcher.RebuildObjectFinder();
    }
    m_MainCamera = m_3DCamera;
    if (engine::Camera* camera = m_MainCamera.get()) {
        auto* look = camera->gameObject()->GetComponent<CameraLookAt>();
        // ApplyCamera sets the look offset only if this component exists, so it is added before
        // the first camera set-up is applied.
        if (!look) look = camera->gameObject()->AddComponent<CameraLookAt>();
        // The camera aims at the face part, which is null when no model or face was attached.
        look->TARGET_OBJ(m_Pitcher.GetCostumeItem(COSTUME_INVENTORY::eCI_FACE));
        look->DELTA_POS(Vector3(0.0f, 1.6f, 0.0f));
    }
    ApplyCamera(kBasic);
    // The order must match the values of CUSTOM_PAGE, as ShowPage compares the array index with
    // the page number.
    const char* pages[kPageCount] = {"CustomPanel", "EmblemPanel", "NamePanel"};
    for (int k = 0; k < kPageCount; ++k) m_CanvasPage[static_cast<size_t>(k)] = GameObject::Find(pages[k]);
    ShowPage(CUSTOM_PAGE::eCP_DEFAULT);
}

void CostumeSample::ApplyCamera(const CostumeCameraSetUp& setUp) {
    engine::Camera* camera = m_MainCamera.get();
    if (!camera) return;
    // Position and offset are set before ForceApply, so the camera turns to its target from the
    // new place at once.
    camera->transform()->position(setUp.position);
    camera->fieldOfView(setUp.fieldOfView);
    if (auto* look = camera->gameObject()->GetComponent<CameraLookAt>()) {
        look->DELTA_POS(setUp.offset);
        look->ForceApply();
    }
}

void CostumeSample::ActivateCustomSystem(CUSTOM_SYSTEM eSystem) {
    // At most one maker is active at a time, and the default system turns both off.
    if (EmblemSystem* emblem = m_EmblemSystem.get()) emblem->gameObject()->SetActive(eSystem == CUSTOM_SYSTEM::eCS_EMBLEM);
    if (NameSystem* name = m_NameSystem.get()) name->gameObject()->SetActive(eSystem == CUSTOM_SYSTEM::eCS_NAME);
}

void CostumeSample::ShowPage(CUSTOM_PAGE ePage) {
    const int page = static_cast<int>(ePage);
    for (int k = 0; k < kPageCount; ++k)
        if (GameObject* panel = m_CanvasPage[static_cast<size_t>(k)].get()) panel->SetActive(k == page);
    // Each page brings its own camera, and a value other than 1 or 2 falls back to the basic one.
    ApplyCamera(page == 2 ? kName : page == 1 ? kEmblem : kBasic);
    // The cast relies on CUSTOM_PAGE and CUSTOM_SYSTEM using the same numbers: 0 default, 1
    // emblem, 2 name. Adding a page to one means keeping the other in step.
    ActivateCustomSystem(static_cast<CUSTOM_SYSTEM>(page));
}

void CostumeSample::OnFaceChangeSlider(CS_FACE_VALUE eValue, float value) {
    // The value is stored first because the next call reads the whole face from the costume data,
    // not just this one value.
    m_Pitcher.CSDATA().SetFaceData(eValue, value);
    m_Pitcher.CINVEN().ApplyFaceCostumeData();
}

void CostumeSample::OnBodySlim(float value) {
    // Follows the face slider's order: store, then apply to the registered body parts.
    m_Pitcher.CSDATA().SetBodyData(CS_BODY::eCB_FAT, value);
    m_Pitcher.CINVEN().ApplyBodyData();
}

void CostumeSample::OnScale(float value) {
    // Height changes the scale of the whole model and leaves the mesh shapes alone.
    m_Pitcher.CSDATA().SetHeight(value);
    m_Pitcher.ApplyHeight();
}

void CostumeSample::OnNameChange(const std::string& text) {
    if (NameSystem* name = m_NameSystem.get()) name->ApplyText(text);
}

// Gives the shared emblem controls their maker; null when Start has not run or found none, which
// the controls check.
CustomTextMaker* CostumeSample::EmblemMaker() const { return m_EmblemSystem.get(); }

void CostumeSample::OnEmblemTextChange(const std::string& text) {
    if (EmblemSystem* emblem = m_EmblemSystem.get()) emblem->ApplyText(text);
}

void CostumeSample::OnNameColor1ValueChange(bool on) {
    // Acts only when the toggle turns on. The off event of the toggle being left must not touch
    // the colour, whichever of the two events arrives first.
    if (NameSystem* name = m_NameSystem.get(); name && on) name->SetTextColor(kWhite.r, kWhite.g, kWhite.b, kWhite.a);
}

void CostumeSample::OnNameColor2ValueChange(bool on) {
    if (NameSystem* name = m_NameSystem.get(); name && on) name->SetTextColor(kRed.r, kRed.g, kRed.b, kRed.a);
}

void CostumeSample::OnNameFontSizeChange(float value) {
    if (NameSystem* name = m_NameSystem.get()) name->ApplyFontSize(value);
}

void CostumeSample::OnNameTextPosChange(float value) {
    if (NameSystem* name = m_NameSystem.get()) name->ApplyTextPosY(value);
}

void CostumeSample::OnNameTextLetterSpaceChange(float value) {
    if (NameSystem* name = m_NameSystem.get()) name->ApplyLetterSpace(value);
}

void CostumeSample::OnNameRound(bool on) {
    if (NameSystem* name = m_NameSystem.get()) name->ApplyRound(on);
}

void CostumeSample::OnNameRoundValueChange(float value) {
    if (NameSystem* name = m_NameSystem.get()) name->ApplyRoundValue(value);
}

void CostumeSample::OnShader() {
    std::vector<std::shared_ptr<engine::Shader>> shaders;
    for (const char* objectName : kShaderObjects) {
        GameObject* go = GameObject::Find(objectName);
        engine::Renderer* renderer = go ? go->GetComponent<engine::Renderer>() : nullptr;
        std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
        // A missing object, renderer or material still adds a null entry, so index 0 remains the
        // first shadow object.
        shaders.push_back(material ? material->shader() : nullptr);
    }
    if (!shaders[0]) return;
    // The first shader decides for both, which keeps them at the same level even if they differed:
    // 100 goes to 300, and any other value, such as 300 or 200, goes to 100.
    const int lod = shaders[0]->maximumLOD() == 100 ? 300 : 100;
    for (const auto& shader : shaders)
        if (shader) shader->maximumLOD(lod);
}

void CostumeSample::OnForceRender() {
    if (NameSystem* name = m_NameSystem.get()) name->ForceRender();
}

std::vector<std::string> CostumeSample::OnSaveBitmap() {
    m_SavedFiles.clear();
    // The list can be returned right away because SaveStart does all its writing before its only
    // wait, in the step that runs when the routine starts.
    StartCoroutine(SaveStart());
    return m_SavedFiles;
}

engine::Routine CostumeSample::SaveStart() {
    m_SavedFiles.clear();
    if (NameSystem* name = m_NameSystem.get()) {
        name->ForceRender();
        for (int i = 0; i < kBatchCount; ++i) {
            name->ApplyText(engine::Format("NAME={0}", i));
            // The new text must be rendered before saving, or the picture would still show the
            // text of the round before.
            name->ForceRender();
            const std::string path = BatchPath(i);
            // An old picture is removed first, so a failed save does not leave an earlier export's
            // file looking like a new one.
            if (engine::File::Exists(path)) engine::File::Delete(path);
            // Only files that were written are listed, so the result can hold fewer than 25 paths;
            // a failure is logged and the loop goes on.
            if (name->SaveToFile(path))
                m_SavedFiles.push_back(path);
            else
                engine::Console::LogError("CostumeSample: " + path + " cannot be written");
        }
    } else {
        engine::Console::LogWarning("CostumeSample: no NameSystem to export back names from");
    }
    // This wait comes after the whole export, so the pictures are not spread over several frames.
    co_await engine::WaitForFrame();
}

// ---- EmblemSampling ----

void EmblemSampling::Start() {
    if (GameObject* go = GameObject::Find("EmblemSystem")) m_EmblemSystem = go->GetComponent<EmblemSystem>();
}

CustomTextMaker* EmblemSampling::EmblemMaker() const { return m_EmblemSystem.get(); }

void EmblemSampling::OnNameChange(const std::string& text) {
    if (EmblemSystem* emblem = m_EmblemSystem.get()) emblem->ApplyText(text);
}

// ---- the emblem page ----

void EmblemPageControls::Font(int32_t font, bool on) {
    // Fonts count from 0 here, so the toggle of font 3 passes 2. As with the colours, turning a
    // toggle off changes nothing.
    if (CustomTextMaker* maker = EmblemMaker(); maker && on) maker->ApplyFont(font);
}

Color EmblemPageControls::Colour(int index) const {
    // Built per call because the fourth entry belongs to the page: black for the costume sample,
    // green for the emblem sample. The index must be 0 to 3, which the toggle handlers keep by
    // passing constants.
    const Color colours[] = {kWhite, kRed, kYellow, m_Fourth};
    return colours[index];
}

void EmblemPageControls::TextColour(int index, bool on) {
    const Color c = Colour(index);
    if (CustomTextMaker* maker = EmblemMaker(); maker && on) maker->SetTextColor(c.r, c.g, c.b, c.a);
}

// Uses the same four colours as the text, so index 2 is yellow for both.
void EmblemPageControls::OutLineColour(int index, bool on) {
    const Color c = Colour(index);
    if (CustomTextMaker* maker = EmblemMaker(); maker && on) maker->ApplyOutLineColor(c.r, c.g, c.b, c.a);
}

void EmblemPageControls::OnFontSizeChange(float value) {
    if (CustomTextMaker* maker = EmblemMaker()) maker->ApplyFontSize(value);
}

void EmblemPageControls::OnTextPosChange(float value) {
    if (CustomTextMaker* maker = EmblemMaker()) maker->ApplyTextPosY(value);
}

void EmblemPageControls::OnTextLetterSpaceChange(float value) {
    if (CustomTextMaker* maker = EmblemMaker()) maker->ApplyLetterSpace(value);
}

void EmblemPageControls::OnRound(bool on) {
    if (CustomTextMaker* maker = EmblemMaker()) maker->ApplyRound(on);
}

void EmblemPageControls::OnRoundValueChange(float value) {
    if (CustomTextMaker* maker = EmblemMaker()) maker->ApplyRoundValue(value);
}

void EmblemPageControls::OnOutLine(bool on) {
    if (CustomTextMaker* maker = EmblemMaker()) maker->ApplyOutLine(on);
}

// ---- PlayerPos, BlendShapeTest ----

void PlayerPos::Start() {
    m_OBJFiner = gameObject()->GetComponent<ObjectFinder>();
    // Without a finder on the object the marker reference stays as it was.
    if (ObjectFinder* finder = m_OBJFiner.get()) m_Footsteps = finder->FindObject(kFootMarker);
}

void BlendShapeTest::OnCreateBlendShape() {
    GameObject* source = m_BlendShape.get();
    if (!source) return;
    // Copies are added to those already listed, so two calls without a destroy between them leave
    // 100.
    for (int k = 0; k < kCopies; ++k) {
        const float x = engine::Random::Range(-15.0f, 15.0f);
        const float z = engine::Random::Range(0.0f, 38.0f);
        GameObject* copy = engine::Object::Instantiate(source);
        copy->transform()->position(Vector3(x, 0.0f, z));
        if (auto* skin = copy->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
            // A draw of exactly 50 picks shape 0. The weight is a second, independent draw, so the
            // template's mesh needs both shapes 0 and 1.
            const int shape = engine::Random::Range(0.0f, 100.0f) > 50.0f ? 1 : 0;
            skin->SetBlendShapeWeight(shape, engine::Random::Range(0.0f, 100.0f));
        }
        // Listed even if the copy has no skinned mesh, so OnDestroyBlendShape can remove it.
        m_List.emplace_back(copy);
    }
}

// Copies that no longer exist are skipped, and the list is then emptied. The template is not in
// the list, so it remains for the next round.
void BlendShapeTest::OnDestroyBlendShape() {
    for (Ref<GameObject>& copy : m_List)
        if (GameObject* go = copy.get()) engine::Object::DestroyImmediate(go);
    m_List.clear();
}

}  // namespace ballpark
