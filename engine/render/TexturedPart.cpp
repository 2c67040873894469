/*
 * Creates the object, adds the renderer and gives it a material made anew in each call, so that
 * renaming or retexturing one part leaves the others alone.
 */
#include "engine/render/TexturedPart.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {

SkinnedMeshRenderer* TexturedPart::Add(GameObject* parent, const std::string& name, const std::string& materialName,
                                       std::shared_ptr<Texture> mainTexture) {
    // A null parent is allowed: the object is then created without a parent transform.
    GameObject* part = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* renderer = part->AddComponent<SkinnedMeshRenderer>();
    auto material = std::make_shared<Material>(nullptr);
    material->name(materialName);
    material->mainTexture(std::move(mainTexture));
    renderer->sharedMaterial(std::move(material));
    return renderer;
}

}  // namespace engine
