/*
 * Builds a template's object tree from plain data, registers it as a built-in resource, and prints
 * such trees as text. Add works in two passes over the same data: BuildChildren makes the objects,
 * then AddSkins puts renderers on them and resolves bone names against the finished tree. Dump
 * only reads, and works on any object tree.
 */
#include "engine/resources/SyntheticTemplate.h"

#include <sstream>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Depth first, the object itself before its children, so of several objects with one name the
// first in that order wins. Null when there is none.
GameObject* FindIn(Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindIn(t->GetChild(i), name)) return found;
    return nullptr;
}

// Keeps the order of data.children, which AddSkins relies on to find the object of each entry
// again by its index.
void BuildChildren(GameObject* go, const SyntheticObject& data) {
    go->layer(data.layer);
    for (const SyntheticObject& child : data.children) BuildChildren(GameObject::Create(child.name, go->transform()), child);
}

// Skins go on after the whole tree exists, so a bone can name any object of it.
void AddSkins(GameObject* root, GameObject* go, const SyntheticObject& data) {
    if (data.skin) {
        const SyntheticSkin& skin = *data.skin;
        auto mesh = std::make_shared<Mesh>(skin.mesh);
        for (const std::string& shape : skin.blendShapes) mesh->AddBlendShape(shape);
        auto* renderer = go->AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh(mesh);
        std::vector<Transform*> bones;
        for (const std::string& name : skin.bones) {
            GameObject* bone = FindIn(root->transform(), name);
            // The new bone joins the tree at once, so a later skin that names it finds this same
            // object instead of making a second one.
            if (!bone) bone = GameObject::Create(name, root->transform());
            bones.push_back(bone->transform());
        }
        renderer->bones(bones);
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::string& name : skin.materials) {
            auto material = std::make_shared<Material>(Shader::Add("Standard"));
            material->name(name);
            materials.push_back(material);
        }
        renderer->sharedMaterials(materials);
    }
    // Entry i of the data is matched with child i of the transform. Bones added below the root
    // during this pass have no entry, so they must come after the described children; the loop
    // counts the data, not the transform's children, and so doesn't visit them.
    for (std::size_t i = 0; i < data.children.size(); ++i)
        AddSkins(root, go->transform()->GetChild(static_cast<int>(i))->gameObject(), data.children[i]);
}

void DumpInto(std::ostringstream& out, const GameObject* go, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << go->name();
    if (!go->activeSelf()) out << " (inactive)";
    if (const auto* skin = go->GetComponent<SkinnedMeshRenderer>()) {
        const std::shared_ptr<Mesh> mesh = skin->sharedMesh();
        out << " mesh=" << (mesh ? mesh->name() : std::string());
        const std::vector<Transform*> bones = skin->bones();
        if (!bones.empty()) {
            out << " bones=";
            for (std::size_t i = 0; i < bones.size(); ++i)
                out << (i ? "," : "") << (bones[i] ? bones[i]->gameObject()->name() : std::string("-"));
        }
        for (const std::shared_ptr<Material>& material : skin->sharedMaterials()) {
            if (!material) continue;
            const std::shared_ptr<Texture> texture = material->mainTexture();
            out << " " << material->name() << "[" << (texture ? texture->name() : std::string()) << "]";
        }
        // The mesh gives the number of weights, so a renderer without one prints none.
        for (int i = 0; mesh && i < mesh->blendShapeCount(); ++i)
            if (const float w = skin->GetBlendShapeWeight(i); w != 0.0f) out << " #" << i << "=" << w;
    }
    out << "\n";
    for (int i = 0; i < go->transform()->childCount(); ++i) DumpInto(out, go->transform()->GetChild(i)->gameObject(), depth + 1);
}

}  // namespace

std::shared_ptr<TemplateAsset> SyntheticTemplate::Add(const std::string& path, const SyntheticObject& root) {
    GameObject* go = GameObject::CreateTemplate(root.name);
    BuildChildren(go, root);
    AddSkins(go, go, root);
    auto asset = std::make_shared<TemplateAsset>(path, go);
    // Add alone would leave an asset added earlier under this path in place beside the new one,
    // and a load takes the first that fits.
    Resources::Remove(path);
    Resources::Add(path, asset);
    return asset;
}

std::string SyntheticTemplate::Dump(const GameObject* root) {
    std::ostringstream out;
    if (root) DumpInto(out, root, 0);
    return out.str();
}

}  // namespace engine
