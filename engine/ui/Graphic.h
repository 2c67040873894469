#pragma once
// Graphic: the base of the interface elements that draw something (Image, RawImage, Text). A
// graphic is laid out by the RectTransform of its object and drawn in the nearest Canvas above it;
// with raycastTarget on it takes pointer hits of the event system (engine/ui/EventSystem.h).
//
//     auto* img = go->AddComponent<engine::Image>();
//     img->material(std::make_shared<engine::Material>(engine::Shader::Find("UI/Default")));
//     auto* raw = other->AddComponent<engine::RawImage>();
//     raw->texture(photo);
//
// material() is null unless one was set (the interface's default material is then implied). A
// material or texture that was destroyed reads as null. Main thread only.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return m_color; }
    void color(const Color& value) { m_color = value; }
    bool raycastTarget() const { return m_raycastTarget; }
    void raycastTarget(bool value) { m_raycastTarget = value; }
    std::shared_ptr<Material> material() const { return m_material && m_material->alive() ? m_material : nullptr; }
    void material(std::shared_ptr<Material> value) { m_material = std::move(value); }

    // The object's RectTransform, or null.
    RectTransform* rectTransform() const;
    // The nearest canvas on the object or above it, or null.
    Canvas* canvas() const;

    // Whether a pointer at this screen point hits the graphic: enabled on an active object, a ray
    // cast target, and the point on its rectangle.
    bool Raycast(const Vector2& screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
};

class Image : public Cloneable<Image, Graphic> {
public:
    Image() = default;
};

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    RawImage() = default;
    std::shared_ptr<Texture> texture() const { return m_texture && m_texture->alive() ? m_texture : nullptr; }
    void texture(std::shared_ptr<Texture> value) { m_texture = std::move(value); }

private:
    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
