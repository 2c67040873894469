/*
 * Holds the lookups of texture placement with their defaults, and hands a chosen pass to
 * immediate-mode drawing.
 */
#include "engine/render/Material.h"

#include "engine/render/GL.h"

namespace engine {

// The base class is initialised before m_shader, so the name is read before the pointer is moved
// from.
Material::Material(std::shared_ptr<Shader> shader)
    : Asset(shader ? shader->name() : std::string()), m_shader(std::move(shader)) {}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = m_offsets.find(name);
    return it != m_offsets.end() ? it->second : Vector2(0.0f, 0.0f);
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = m_scales.find(name);
    return it != m_scales.end() ? it->second : Vector2(1.0f, 1.0f);
}

int Material::passCount() const {
    const std::shared_ptr<Shader> s = shader();
    return s ? s->passCount() : 0;
}

bool Material::SetPass(int pass) const {
    if (pass < 0 || pass >= passCount()) return false;
    // The copy has its own colours and placements but still shares the shader and texture objects.
    GL::UsePass(std::make_shared<Material>(*this), pass);
    return true;
}

}  // namespace engine
