#pragma once
// The UI component types that templates name (engine/resources/TemplateAsset.h), by their class
// names: RectTransform, Canvas, GraphicRaycaster, CanvasGroup, Image, Mask, RectMask2D, Shadow,
// Outline, RawImage, Text, Button, Toggle,
// ToggleGroup, Slider, InputField, ScrollRect, HorizontalLayoutGroup, VerticalLayoutGroup,
// GridLayoutGroup, ContentSizeFitter, LayoutElement, EventSystem, VideoPlayer. Their settings are
// their properties by name; enumerations by value name ("MiddleCenter"), object references by path
// below the template's root.
//
// An Image's "sprite" is {"atlas": path, "name": sprite name}, looked up through the sprite source
// when the template loads; a name the atlas lacks (or no source) is a load error naming both.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Sprite;
class TemplateSettings;

using TemplateTypeAdder = std::function<void(const std::string&, std::function<void(GameObject*, const TemplateSettings&)>)>;
// Adds the UI types (the template reader calls it once).
void RegisterUiTemplateTypes(const TemplateTypeAdder& add);

// Finds a sprite by atlas path and name; null when the atlas has no such sprite.
using SpriteSource = std::function<std::shared_ptr<Sprite>(const std::string& atlas, const std::string& name)>;
// The source belongs to the current client (EngineContext).
void SetTemplateSpriteSource(SpriteSource source);

}  // namespace engine
