#include "engine/render/Material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : Asset(shader ? shader->name() : std::string()), m_shader(std::move(shader)) {}

}  // namespace engine
