/*
 * Dresses a player model by building new skinned parts on its own bones, from a text file or from
 * templates set on the component. For the file, ReadAttachFile checks the whole text, then
 * BuildFromText loads a template per entry, ProcessAttachItem rebuilds its meshes on the model,
 * and the loaded copy is destroyed. The tool variant prepares the model, then passes a copy of
 * each listed template through the same ReskinAll and ReskinOnto. Both need m_ObjectFinder
 * initialised before a part is built, since bones are matched by name through it.
 */
#include "presentation/animation/devtools/ItemAutoAttach.h"

#include <exception>

#include "engine/enum/Enum.h"
#include "engine/io/File.h"
#include "presentation/animation/devtools/DeveloperFiles.h"
#include "engine/log/Console.h"
#include "engine/scene/Object.h"
#include "engine/text/Parse.h"
#include "engine/text/StringUtil.h"
#include "foundation/BundleType.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/CustUtil.h"
#include "match/players/PitcherAnimOverrider.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

constexpr std::string_view kFieldSeparator = "\xE3\x86\x8D";  // U+318D
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Takes the model's animator and finder; a pitcher gets its form's clip set from a copy of the
// template that the loader makes.
template <class Loader>
void PreparePlayer(GameObject* model, SIPLAYER_ROLE eRole, PITCHER_HAND eHand, Ref<engine::Animator>& animator,
                   Ref<ObjectFinder>& finder, Loader load) {
    animator = model->GetComponent<engine::Animator>();
    if (eRole == SIPLAYER_ROLE::eSR_PITCHER) {
        // A form with no path of its own keeps the controller the model already has.
        if (const char* clipSet = PitcherAnimOverrider::TemplatePath(eHand)) {
            PitcherAnimOverrider::RegisterTemplateType();  // the template names its component
            if (GameObject* copy = load(clipSet)) {
                if (const auto* overrider = copy->GetComponent<PitcherAnimOverrider>())
                    CustUtil::ReplaceAnimController(animator.get(), *overrider);
                else
                    engine::Console::LogWarning(std::string("ItemAutoAttach: ") + clipSet + " has no PitcherAnimOverrider");
                engine::Object::DestroyImmediate(copy);
            } else {
                engine::Console::LogWarning(std::string("ItemAutoAttach: the clip set ") + clipSet + " is not there");
            }
        }
    }
    ObjectFinder* own = model->GetComponent<ObjectFinder>();
    // A finder already on the model is reused, so preparing it again adds no second component;
    // Initialize runs in both cases.
    finder = own ? own : model->AddComponent<ObjectFinder>();
    finder->Initialize();
}

// Every skinned mesh of the template rebuilt on the model; the last new part, or none.
GameObject* ReskinAll(GameObject* model, const ObjectFinder* finder, GameObject* itemTemplate, bool copySettings) {
    if (!model || !finder || !itemTemplate) return nullptr;
    GameObject* last = nullptr;
    // The true argument asks for inactive children too. A template with three skins adds three
    // parts, but the caller gets only the third.
    for (const engine::SkinnedMeshRenderer* skin : itemTemplate->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        last = ReskinOnto(model, *finder, *skin, copySettings);
    return last;
}

}  // namespace

std::vector<AttachFileEntry> ReadAttachFile(const std::string& fileName, std::string_view text) {
    // Left in place, the mark would be read as part of the first line's slot name and make it
    // fail.
    if (engine::StartsWith(text, kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<AttachFileEntry> entries;
    int lineNumber = 0;
    for (const std::string& line : engine::SplitLines(text)) {
        // Counted before blank lines are skipped, so an error gives the line's real position in
        // the file.
        ++lineNumber;
        if (engine::IsNullOrWhiteSpace(line)) continue;
        const auto fail = [&](const std::string& why) {
            return AttachFileError(fileName + ": line " + std::to_string(lineNumber) + ": " + why);
        };
        const std::vector<std::string> fields = engine::Split(line, kFieldSeparator);
        if (fields.size() < 2) throw fail("a line names a slot and a parts item id");
        ATTACH_EQUIP eSlot{};
        // Parsing alone is not enough: a slot may be written as a number, and one outside 0 to
        // kSlotCount - 1 would later index outside m_EQUIP.
        if (!engine::Enum<ATTACH_EQUIP>::TryParse(fields[0], eSlot) || static_cast<int>(eSlot) < 0 ||
            static_cast<int>(eSlot) >= ItemAutoAttach::kSlotCount)
            throw fail("\"" + fields[0] + "\" is no equipment slot (names are case-sensitive)");
        int32_t itemID = 0;
        if (!engine::TryParseInt32(fields[1], itemID)) throw fail("\"" + fields[1] + "\" is no parts item id");
        entries.push_back({eSlot, itemID, lineNumber});
    }
    return entries;
}

GameObject* ReskinOnto(GameObject* model, const ObjectFinder& finder, const engine::SkinnedMeshRenderer& source,
                       bool copySettings) {
    const std::shared_ptr<Mesh> mesh = source.sharedMesh();
    GameObject* part = GameObject::Create(mesh ? mesh->name() : source.gameObject()->name());
    part->transform()->SetParent(model->transform(), false);
    part->layer(static_cast<int>(SCENE_LAYER::eSL_3D));
    auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<Transform*> bones;
    for (Transform* bone : source.bones()) {
        GameObject* own = bone ? finder.FindObject(bone->gameObject()->name()) : nullptr;
        // A missing bone still takes its place in the list, because the mesh's skin weights refer
        // to bones by index. With source bones A, B, C and no B on the model the list is A, null,
        // C; dropping B would shift C to the wrong index.
        bones.push_back(own ? own->transform() : nullptr);
    }
    skin->bones(bones);
    skin->sharedMesh(mesh);
    skin->sharedMaterials(source.sharedMaterials());
    // The file route passes true and keeps the loaded template's settings; the tool passes false
    // and gets the fixed ones.
    if (copySettings) {
        skin->shadowCastingMode(source.shadowCastingMode());
        skin->receiveShadows(source.receiveShadows());
        skin->lightProbeUsage(source.lightProbeUsage());
        skin->reflectionProbeUsage(source.reflectionProbeUsage());
        skin->updateWhenOffscreen(source.updateWhenOffscreen());
    } else {
        skin->shadowCastingMode(engine::ShadowCastingMode::Off);
        skin->receiveShadows(false);
        skin->lightProbeUsage(engine::LightProbeUsage::Off);
        skin->reflectionProbeUsage(engine::ReflectionProbeUsage::Off);
        skin->updateWhenOffscreen(true);
    }
    return part;
}

// ---- ItemAutoAttach ----

std::string ItemAutoAttach::FilePath() {
    return DeveloperFiles::ToolsFolder() + kAttachFileName;
}

void ItemAutoAttach::Start() {
    if (m_bStartAttach) BuildPlayer();
}

void ItemAutoAttach::BuildPlayer() {
    DataReadManager* reader = TINFO::data();
    PreparePlayer(gameObject(), m_PlayerRole, m_PitcherHand, m_Animator, m_ObjectFinder, [reader](const char* path) {
        return reader ? reader->LoadObject(path, BundleType::Player) : nullptr;
    });
}

bool ItemAutoAttach::BuildFromFile() {
    const std::string path = FilePath();
    if (!engine::File::Exists(path)) {
        engine::Console::LogWarning("ItemAutoAttach: no attach file " + path);
        return false;
    }
    BuildFromText(path, engine::File::ReadAllText(path));
    return true;
}

void ItemAutoAttach::BuildFromText(const std::string& fileName, std::string_view text) {
    // Must come before the slots are cleared: a bad line throws here, while m_EQUIP is still
    // whole.
    const std::vector<AttachFileEntry> entries = ReadAttachFile(fileName, text);
    for (Ref<GameObject>& slot : m_EQUIP) slot = nullptr;
    if (!m_ObjectFinder) {
        // Not built yet: the parts still need the model's bones by name.
        ObjectFinder* own = gameObject()->GetComponent<ObjectFinder>();
        m_ObjectFinder = own ? own : gameObject()->AddComponent<ObjectFinder>();
        m_ObjectFinder->Initialize();
    }
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    SIPlayerPartsItemTBL* parts = tables ? tables->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM) : nullptr;
    DataReadManager* reader = TINFO::data();
    for (const AttachFileEntry& entry : entries) {
        // Checked before the cast, which would turn -1 into 4294967295.
        if (entry.itemID <= 0) continue;
        const auto id = static_cast<uint32_t>(entry.itemID);
        // Without the parts table the folder is built from the id: 10000102 gives
        // "ItemA/10000102".
        const std::string folder = parts ? parts->GetFolder(id) : "ItemA/" + std::to_string(id);
        GameObject* copy = nullptr;
        // A load that throws a standard exception costs only its own part: it is logged, copy
        // stays null, and the loop goes on with the next entry.
        try {
            copy = reader ? reader->LoadItem(folder) : nullptr;
        } catch (const std::exception& e) {
            engine::Console::LogError("ItemAutoAttach: " + folder + ": " + e.what());
        }
        if (!copy) {
            engine::Console::LogWarning("ItemAutoAttach: line " + std::to_string(entry.line) + ": no part template " + folder);
            continue;
        }
        GameObject* part = ProcessAttachItem(copy);
        // The new part hangs under the model and uses the model's bones, so the loaded copy is no
        // longer needed.
        engine::Object::DestroyImmediate(copy);
        // A template with no skinned mesh gives no part, and the slot keeps what an earlier line
        // put there.
        if (part) m_EQUIP[static_cast<size_t>(entry.eSlot)] = part;
    }
}

std::vector<GameObject*> ItemAutoAttach::BuildAttachList() {
    std::vector<GameObject*> list;
    m_AttachList.clear();
    for (const Ref<GameObject>& slot : m_EQUIP)
        if (GameObject* part = slot.get()) {
            list.push_back(part);
            m_AttachList.emplace_back(part);
        }
    return list;
}

GameObject* ItemAutoAttach::ProcessAttachItem(GameObject* itemTemplate) {
    return ReskinAll(gameObject(), m_ObjectFinder.get(), itemTemplate, true);
}

GameObject* ItemAutoAttach::GetEquip(ATTACH_EQUIP eSlot) const {
    const int index = static_cast<int>(eSlot);
    // An out-of-range slot, eAE_MAX among them, gives null instead of an index outside the array.
    return index >= 0 && index < kSlotCount ? m_EQUIP[static_cast<size_t>(index)].get() : nullptr;
}

// ---- ItemAutoAttach_Tool ----

void ItemAutoAttach_Tool::Start() {
    if (m_bStartAttach) BuildPlayer();
}

std::vector<GameObject*> ItemAutoAttach_Tool::BuildAttachList() {
    std::vector<GameObject*> list;
    const auto add = [&list](const Ref<GameObject>& part) {
        if (GameObject* p = part.get()) list.push_back(p);
    };
    for (const Ref<GameObject>* part : {&m_CAP, &m_FACE, &m_HAIR, &m_UP_BODY, &m_PANTS, &m_ARM, &m_SHOES}) add(*part);
    // One bare hand is paired with the glove of the other side: a left-handed model takes m_HAND_L
    // and m_HAND_R_GLOVE.
    add(m_bLeftHand ? m_HAND_L : m_HAND_R);
    add(m_bLeftHand ? m_HAND_R_GLOVE : m_HAND_L_GLOVE);
    add(m_CATCHER_GUARD);
    // Holds the templates, not the parts BuildPlayer makes from them; assign replaces the earlier
    // list.
    m_AttachList.assign(list.begin(), list.end());
    return list;
}

// PreparePlayer has to run first, since it sets the finder; without one ReskinAll returns null for
// every template.
std::vector<GameObject*> ItemAutoAttach_Tool::BuildPlayer() {
    // The tool's clip sets come from the resources folder, not a bundle.
    PreparePlayer(gameObject(), m_PlayerRole, m_PitcherHand, m_Animator, m_ObjectFinder, [](const char* path) -> GameObject* {
        DataReadManager* reader = TINFO::data();
        return reader ? reader->LoadObject(path) : nullptr;
    });
    std::vector<GameObject*> parts;
    for (GameObject* partTemplate : BuildAttachList()) {
        GameObject* copy = engine::Object::Instantiate(partTemplate);
        // A template without a skinned mesh adds nothing, so the result can be shorter than the
        // attach list.
        if (GameObject* part = ReskinAll(gameObject(), m_ObjectFinder.get(), copy, false)) parts.push_back(part);
        engine::Object::DestroyImmediate(copy);
    }
    return parts;
}

// ---- ItemAttachList ----

std::vector<GameObject*> ItemAttachList::BuildAttachList() {
    std::vector<GameObject*> list;
    // Null entries are kept so that a position always means the same part: index 7 is the left
    // hand even when the cap is unset.
    for (const Ref<GameObject>* part :
         {&m_CAP, &m_FACE, &m_HAIR, &m_UP_BODY, &m_PANTS, &m_ARM, &m_SHOES, &m_HAND_L, &m_HAND_R})
        list.push_back(part->get());
    m_AttachList.assign(list.begin(), list.end());
    return list;
}

}  // namespace ballpark
