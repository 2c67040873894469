#pragma once
// Material: a shader and the texture it draws with. Materials are assets shared by the renderers and
// interface images that use them (a change shows on every user); `Material(other)` makes an
// independent copy.
//
//     auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
//     mat->shader(engine::Shader::Find("Mobile/Diffuse"));
//
// The material's name starts as its shader's name (empty without a shader). passCount is its shader's
// (0 without one); SetPass makes one pass the one that immediate-mode drawing (engine/render/GL.h)
// draws with, taking the material as it stands at that moment. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/resources/Asset.h"

namespace engine {

class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other) = default;

    // The shader, or null (none set, or the one set was destroyed).
    std::shared_ptr<Shader> shader() const { return m_shader && m_shader->alive() ? m_shader : nullptr; }
    void shader(std::shared_ptr<Shader> value) { m_shader = std::move(value); }

    std::shared_ptr<Texture> mainTexture() const { return m_mainTexture && m_mainTexture->alive() ? m_mainTexture : nullptr; }
    void mainTexture(std::shared_ptr<Texture> value) { m_mainTexture = std::move(value); }

    // A named colour property of the shader ("_Color"); one never set reads as (0, 0, 0, 0).
    void SetColor(const std::string& name, const Color& value) { m_colors[name] = value; }
    Color GetColor(const std::string& name) const {
        auto found = m_colors.find(name);
        return found == m_colors.end() ? Color() : found->second;
    }

    // The placement of a named texture slot ("_MainTex"): offset (0, 0) and scale (1, 1) until set.
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& value) { m_offsets[name] = value; }
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& value) { m_scales[name] = value; }

    int passCount() const;
    // False, and nothing set, for a pass outside 0..passCount()-1.
    bool SetPass(int pass) const;

    std::shared_ptr<Asset> Clone() const override { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, Vector2> m_offsets;
    std::map<std::string, Vector2> m_scales;
    std::shared_ptr<Shader> m_shader;
    std::shared_ptr<Texture> m_mainTexture;
    std::map<std::string, Color> m_colors;
};

}  // namespace engine
