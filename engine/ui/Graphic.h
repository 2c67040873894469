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
// Image and RawImage are below; Text is in engine/ui/Text.h.
// material() is null unless one was set (the interface's default material is then implied). A
// material or texture that was destroyed reads as null. Main thread only.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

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
    // cast target, not below a canvas group that lets pointers through, and the point on its
    // rectangle.
    bool Raycast(const Vector2& screenPoint) const;

    // Marks the layout that the graphic's size takes part in for the frame's layout step
    // (engine/ui/Layout.h); the setters that change the size call it, and so do enabling and
    // disabling.
    void SetLayoutDirty();
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
};

// Image: a graphic that shows a sprite (none: a plain rectangle of its colour). A Filled image shows
// fillAmount (0 to 1) of its sprite, cut by fillMethod from fillOrigin.
enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Cloneable<Image, Graphic> {
public:
    Image() = default;
    std::shared_ptr<Sprite> sprite() const { return m_sprite && m_sprite->alive() ? m_sprite : nullptr; }
    void sprite(std::shared_ptr<Sprite> value);
    ImageType type() const { return m_type; }
    void type(ImageType value) { m_type = value; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void fillMethod(FillMethod value) { m_fillMethod = value; }
    // Clamped to 0..1 when set; NaN reads 0.
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);
    int fillOrigin() const { return m_fillOrigin; }
    void fillOrigin(int value) { m_fillOrigin = value; }
    bool fillClockwise() const { return m_fillClockwise; }
    void fillClockwise(bool value) { m_fillClockwise = value; }
    bool preserveAspect() const { return m_preserveAspect; }
    void preserveAspect(bool value) { m_preserveAspect = value; }
    // Sizes the element's RectTransform to the sprite's rectangle (nothing without a sprite).
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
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
