/*
 * Looks up resources again by name for the interface images below this object: shaders for Image
 * elements, textures for RawImage elements. Start and Update both lead to the shader pass; the
 * texture pass is separate.
 */
#include "foundation/ReSetShader.h"

#include <stdexcept>
#include <string>

#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

void ReSetShader::Start() {
    ReSet_Shader();
    Destroy(this);
}

void ReSetShader::Update() {
    if (!m_bTest) return;
    // Cleared before the pass, so setting the flag once gives one pass.
    m_bTest = false;
    ReSet_Shader();
}

void ReSetShader::ReSet_Shader() {
    for (Image* image : GetComponentsInChildren<Image>(true)) {
        std::shared_ptr<Material> material = image->material();
        if (!material) continue;
        std::shared_ptr<Shader> current = material->shader();
        if (!current) continue;
        // A failed lookup keeps the current shader.
        if (std::shared_ptr<Shader> found = Shader::Find(current->name())) material->shader(found);
    }
}

void ReSetShader::ReSet_RwImage() {
    for (RawImage* raw : GetComponentsInChildren<RawImage>(true)) {
        const std::string& name = raw->name();
        if (name.find("RawImageLink:") == std::string::npos || raw->texture()) continue;
        // The last dot counts, and it stays in the key: "RawImageLink:a.b" loads ".b".
        std::size_t dot = name.rfind('.');
        if (dot == std::string::npos) continue;
        DataReadManager* facade = TINFO::data();
        if (!facade) throw std::logic_error("ReSetShader::ReSet_RwImage: no resource facade (the scene object \"DataReadManager\")");
        raw->texture(facade->LoadTexture(name.substr(dot)));
    }
}

}  // namespace ballpark
