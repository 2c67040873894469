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

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };
enum class ReflectionProbeUsage { Off, BlendProbes, BlendProbesAndSkybox, Simple };

class Renderer : public Cloneable<Renderer> {
public:
    Renderer() = default;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value) { m_materials = std::move(value); }
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    // Sets the first material (the list gets one when it was empty).
    void sharedMaterial(std::shared_ptr<Material> value);

    // How the renderer takes part in lighting (kept for a window's renderer; nothing is lit headless).
    ShadowCastingMode shadowCastingMode() const { return m_shadowCastingMode; }
    void shadowCastingMode(ShadowCastingMode value) { m_shadowCastingMode = value; }
    bool receiveShadows() const { return m_receiveShadows; }
    void receiveShadows(bool value) { m_receiveShadows = value; }
    LightProbeUsage lightProbeUsage() const { return m_lightProbeUsage; }
    void lightProbeUsage(LightProbeUsage value) { m_lightProbeUsage = value; }
    ReflectionProbeUsage reflectionProbeUsage() const { return m_reflectionProbeUsage; }
    void reflectionProbeUsage(ReflectionProbeUsage value) { m_reflectionProbeUsage = value; }

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    ShadowCastingMode m_shadowCastingMode = ShadowCastingMode::On;
    bool m_receiveShadows = true;
    LightProbeUsage m_lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage m_reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
};

}  // namespace engine
