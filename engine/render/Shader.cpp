/*
 * Keeps shaders in a map held by the current engine context, which Add fills, Find reads and Reset
 * empties.
 */
#include "engine/render/Shader.h"

#include <map>
#include <stdexcept>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

// The shaders of the current context, by name.
struct KnownShaders {
    std::map<std::string, std::shared_ptr<Shader>> known;
};

std::map<std::string, std::shared_ptr<Shader>>& Known() { return EngineContext::Current().Get<KnownShaders>().known; }

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto it = Known().find(name);
    // A shader that is no longer alive may still sit in the map; it counts as unknown.
    if (it == Known().end() || !it->second->alive()) return nullptr;
    return it->second;
}

std::shared_ptr<Shader> Shader::Add(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("Shader::Add: a shader needs a name");
    std::shared_ptr<Shader>& slot = Known()[name];
    // A dead shader is replaced under its name, a live one stays shared.
    if (!slot || !slot->alive()) slot = std::make_shared<Shader>(name);
    return slot;
}

void Shader::Reset() { Known().clear(); }

}  // namespace engine
