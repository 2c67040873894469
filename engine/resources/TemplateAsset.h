#pragma once
// Template assets: an object tree kept outside the scene (GameObject::CreateTemplate), handed out
// by the resources and the bundles and copied into the scene with Instantiate.
//
// Templates are made by code (TemplateAsset(name, root)) or read from ".tmpl" files, a data-only
// text form of our own. One line per item; two spaces of indentation per level; blank lines and
// lines starting with '#' are ignored:
//
//     object UIGroupShop
//       layer 5
//       object Title
//         active false
//         tag Header
//         position 0 120 0
//         rotation 0 0 90
//         scale 1 1 1
//         component TPU_Popup
//
// The first line is the one root "object"; an item belongs to the object one level above it.
// "component <Type>" adds a component by a name registered with RegisterComponent (only those: the
// file names data, never code). Anything else (an unknown keyword or type, a bad number, a jump in
// indentation, a second root) is an AssetFormatError with the line number.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

class TemplateAsset : public Asset {
public:
    // Takes a template root made by GameObject::CreateTemplate.
    TemplateAsset(std::string name, GameObject* root);

    // Builds the template of a ".tmpl" text (the factory of that asset type).
    static std::shared_ptr<TemplateAsset> Parse(const std::string& name, std::string_view text);

    using ComponentFactory = std::function<void(GameObject*)>;
    static void RegisterComponent(const std::string& type, ComponentFactory factory);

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
