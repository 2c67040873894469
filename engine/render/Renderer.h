#pragma once
// Renderer: the component that draws its object with a list of materials. The materials are shared
// (sharedMaterials): changing one changes every renderer that uses it; Instantiate shares them too.
//
//     auto* r = go->AddComponent<engine::Renderer>();
//     r->sharedMaterials({stone, moss});
//
// Headless nothing is drawn. Main thread only.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Renderer : public Cloneable<Renderer> {
public:
    Renderer() = default;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value) { m_materials = std::move(value); }
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    // Sets the first material (the list gets one when it was empty).
    void sharedMaterial(std::shared_ptr<Material> value);

private:
    std::vector<std::shared_ptr<Material>> m_materials;
};

}  // namespace engine
