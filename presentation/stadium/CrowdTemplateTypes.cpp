/*
 * Teaches the template loader to build the crowd's two component types from their settings.
 * Register installs one builder function for each type name; the loader runs it later with the
 * object to fill and the settings to read. The material list's builder turns each entry into a
 * material through PaletteMaterial, which paints the four colours into a tiny texture. Both
 * builders check their input before they add the component.
 */
#include "presentation/stadium/CrowdTemplateTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/resources/Asset.h"
#include "engine/resources/TemplateAsset.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/CrowdMaterialList.h"

namespace ballpark {

namespace {

using engine::TemplateSettings;

// A material of the figures: a palette picture of one pixel per colour, in the cells the figures'
// texture coordinates name, sampled at the pixels' centres and never blended between them.
std::shared_ptr<Material> PaletteMaterial(const TemplateSettings& m) {
    const std::string name = m.String("name");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(CrowdMaterialList::kPaletteCells) * 4);
    for (int cell = 0; cell < CrowdMaterialList::kPaletteCells; ++cell) {
        const char* key = CrowdMaterialList::PaletteCellName(cell);
        // Tested before the read, because the read is given a default colour and would not show
        // that the key is missing.
        if (!m.Has(key)) m.Fail(key, "missing");
        const Color c = m.ColorValue(key, Color());
        const float channels[4] = {c.r, c.g, c.b, c.a};
        // Adding 0.5 rounds to the nearest byte instead of cutting off: a channel of 0.5 gives 128
        // and 1.0 gives 255. The channels must lie in 0 to 1 to fit a byte.
        for (int k = 0; k < 4; ++k)
            pixels[static_cast<std::size_t>(cell * 4 + k)] = static_cast<std::uint8_t>(channels[k] * 255.0f + 0.5f);
    }
    auto texture = engine::Texture2D::FromPng(
        name, engine::ImageConversion::EncodeToPNG(CrowdMaterialList::kPaletteCells, 1, pixels));
    // Point filtering keeps each colour pure; a blending filter would mix neighbouring cells
    // wherever a coordinate is off a pixel's centre.
    texture->filterMode(engine::FilterMode::Point);
    texture->wrapMode(engine::TextureWrapMode::Clamp);
    auto material = std::make_shared<Material>(engine::Shader::Find("Standard"));
    material->name(name);
    material->mainTexture(std::move(texture));
    return material;
}

}  // namespace

void CrowdTemplateTypes::Register() {
    // Testing one name is enough, as both types are registered in the same call.
    if (engine::TemplateAsset::IsComponentRegistered("CrowdGroupManager")) return;
    engine::TemplateAsset::RegisterComponent("CrowdGroupManager", [](GameObject* go, const TemplateSettings& s) {
        std::vector<std::string> figures = s.Strings("figures");
        std::vector<std::string> lists = s.Strings("materialLists");
        if (figures.empty()) s.Fail("figures", "needs at least one figure kind");
        if (lists.size() != figures.size()) s.Fail("materialLists", "needs one material list for each figure kind");
        auto* manager = go->AddComponent<CrowdGroupManager>();
        // Sized while figures still holds its names; the next line moves them out, and the count
        // must be read before that.
        manager->m_FigureObject.resize(figures.size());
        manager->m_strFigureObject = std::move(figures);
        manager->m_strMaterialList = std::move(lists);
    });
    engine::TemplateAsset::RegisterComponent("CrowdMaterialList", [](GameObject* go, const TemplateSettings& s) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const TemplateSettings& m : s.List("materials")) materials.push_back(PaletteMaterial(m));
        if (materials.empty()) s.Fail("materials", "needs at least one material");
        go->AddComponent<CrowdMaterialList>()->m_MaterialList = std::move(materials);
    });
}

}  // namespace ballpark
