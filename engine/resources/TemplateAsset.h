#pragma once
// Template assets: an object tree kept outside the scene (GameObject::CreateTemplate), handed out
// by the resources and the bundles and copied into the scene with Instantiate.
//
// Templates are made by code (TemplateAsset(name, root)) or read from ".template" files: JSON, data
// only. One object per JSON object; every key but "name" may be left out:
//
//     { "name": "UIGroupShop", "layer": 5,
//       "components": [ { "type": "RectTransform", "sizeDelta": [800, 600] } ],
//       "children": [
//         { "name": "Title", "active": false, "tag": "Header",
//           "position": [0, 120, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//           "components": [ { "type": "Text", "text": "Shop", "color": "#FFCC00FF" },
//                           { "type": "BTEvent", "BTEventString": "eBTC_NONE" } ] } ] }
//
// A component is named by a type registered with RegisterComponent (only those: the file names data,
// never code); the rest of its JSON object are its settings, which the type's factory reads through
// TemplateSettings. Settings that name other objects give their paths below the template's root
// ("Board/Lamp"); components are added after the whole tree is built (every RectTransform first,
// then the rest in depth-first order), so any object of the template and its rectangle can be named.
// A factory that needs another object's component (which a later object may only get further on)
// resolves it in Later, which runs once every component of the template is added. A setting the
// factory does not read is an error too (a typo never passes silently).
// Bad JSON, an unknown key or component type, a value of the wrong type, a missing name or an object
// path that names nothing is an AssetFormatError naming the template and the JSON path of the
// offending value ("/children/0/components/1/text"); nothing of the half-built tree is left.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The settings of one component in a template (or a JSON object nested in them). Getters with a
// fallback return it when the key is absent; getters without one make an absent key an error.
class TemplateSettings {
public:
    const std::string& type() const;
    // The object the component goes on, and the template's root.
    GameObject* self() const;
    GameObject* root() const;

    bool Has(const std::string& key) const;
    std::string String(const std::string& key) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    int Int(const std::string& key) const;
    int Int(const std::string& key, int fallback) const;
    float Float(const std::string& key) const;
    float Float(const std::string& key, float fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    // [x, y] and [x, y, z].
    Vector2 Vec2(const std::string& key, const Vector2& fallback) const;
    Vector3 Vec3(const std::string& key, const Vector3& fallback) const;
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
    Color ColorValue(const std::string& key, const Color& fallback) const;
    // A list of strings (empty when absent).
    std::vector<std::string> Strings(const std::string& key) const;
    // A list of numbers of any length (empty when absent).
    std::vector<float> Floats(const std::string& key) const;
    // A name from a list of names (an enumeration's value by name); its index.
    int Choice(const std::string& key, const std::vector<std::string_view>& names, int fallback) const;
    // The object at a path below the root ("" is the root); null when absent.
    GameObject* Object(const std::string& key) const;
    std::vector<GameObject*> Objects(const std::string& key) const;
    // Runs the step once every component of the template is added (in the order the steps were
    // given); a Fail inside it is a load error like any other, and nothing of the tree is kept.
    void Later(std::function<void()> step) const;

    // Nested settings objects.
    TemplateSettings Child(const std::string& key) const;
    std::vector<TemplateSettings> List(const std::string& key) const;

    // An AssetFormatError at that key of these settings.
    [[noreturn]] void Fail(const std::string& key, const std::string& why) const;

    // Made by the template reader (State is its own).
    struct State;
    TemplateSettings(std::shared_ptr<State> state, const void* json, std::string path)
        : m_state(std::move(state)), m_json(json), m_path(std::move(path)) {}

private:
    const void* Get(const std::string& key) const;  // marks the key read; null when absent
    std::shared_ptr<State> m_state;
    const void* m_json;  // the nlohmann::json object
    std::string m_path;  // JSON pointer of the object
};

class TemplateAsset : public Asset {
public:
    // Takes a template root made by GameObject::CreateTemplate.
    TemplateAsset(std::string name, GameObject* root);

    // Builds the template of a ".template" JSON text (the factory of that asset type).
    static std::shared_ptr<TemplateAsset> Parse(const std::string& name, std::string_view json);

    using ComponentFactory = std::function<void(GameObject*, const TemplateSettings&)>;
    // Registers (or replaces) a component type by name. The engine's UI types are registered from
    // the start (engine/ui/UiTemplateTypes.h).
    static void RegisterComponent(const std::string& type, ComponentFactory factory);
    static bool IsComponentRegistered(const std::string& type);

    // The template root; null once the scene has freed it (Scene::Reset).
    GameObject* root() const { return m_root.get(); }
    // A new scene object copied from the template; null when the template is gone.
    GameObject* Instantiate() const;

    // Templates do not change, so a copy of the asset shares the tree.
    std::shared_ptr<Asset> Clone() const override { return std::make_shared<TemplateAsset>(*this); }

private:
    Ref<GameObject> m_root;
};

}  // namespace engine
