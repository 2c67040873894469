/*
 * Setting the first material replaces that slot alone; later ones in the list stay.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::sharedMaterial(std::shared_ptr<Material> value) {
    if (m_materials.empty())
        m_materials.push_back(std::move(value));
    else
        m_materials.front() = std::move(value);
}

}  // namespace engine
