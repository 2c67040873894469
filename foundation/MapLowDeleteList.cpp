/*
 * Trims a stadium by destroying listed objects and swapping shaders on listed renderers; each list
 * is emptied at the end, so a repeated call finds nothing to do.
 */
#include "foundation/MapLowDeleteList.h"

#include "engine/render/Shader.h"

namespace ballpark {

void MapLowDeleteList::Delete() {
    for (Ref<GameObject>& go : m_DeleteList)
        if (go) DestroyImmediate(go.get());
    m_DeleteList.clear();
}

void MapLowShaderList::Change() {
    std::shared_ptr<Shader> mobile = Shader::Find(kToShader);
    if (mobile) {
        for (Ref<Renderer>& renderer : m_ShaderList) {
            if (!renderer) continue;
            for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
                if (!material) continue;
                std::shared_ptr<Shader> shader = material->shader();
                // The shared material itself is changed, so other renderers using it change as
                // well.
                if (shader && shader->name() == kFromShader) material->shader(mobile);
            }
        }
    }
    m_ShaderList.clear();
}

}  // namespace ballpark
