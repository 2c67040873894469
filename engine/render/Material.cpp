#include "engine/render/Material.h"

namespace engine {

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

}  // namespace engine
