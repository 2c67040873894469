/*
 * Blanks number materials on one body by putting recoloured private copies into the renderer's
 * material slots.
 */
#include "presentation/animation/UmpireDiableMaterial.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ballpark {

namespace {

bool IsNumberMaterial(const std::string& name) {
    // A substring match, so a longer name such as "Number_L_01" counts too.
    for (const char* number : {"Number_stroke_R", "Number_stroke_L", "Number_L", "Number_R"})
        if (name.find(number) != std::string::npos) return true;
    return false;
}

}  // namespace

void UmpireDiableMaterial::DiableUmpireMaterial(GameObject* go) {
    auto* renderer = go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!renderer) return;
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    for (std::shared_ptr<engine::Material>& material : materials) {
        if (!material || !IsNumberMaterial(material->name())) continue;
        material = std::make_shared<engine::Material>(*material);
        material->SetColor("_Color", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // The slots were edited in a local list; the renderer shows the change only once it is handed
    // back.
    renderer->sharedMaterials(std::move(materials));
}

}  // namespace ballpark
