#pragma once
// SyntheticTemplate: templates described as data — named objects, each optionally drawn by a skinned
// mesh renderer with its mesh name, blend shape names, material names (each a material of its own
// on the "Standard" shader, which it makes known) and bone names — for a client whose bundles ship
// no models. A bone name binds to the template's object of that name, or to a new child of the root
// so named. The built tree is an ordinary template asset, so what a dressing makes of it is a scene
// tree that a test (or a window) reads like any other; Dump prints such a tree.
//
//     engine::SyntheticTemplate::Add("ItemA/Body/1",
//         {"Body", {{"Body_1", {}, engine::SyntheticSkin{"Body_1", {"Bip001 Spine"}, {"Body_Number_L"}, {"Fat"}}}}});
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class TemplateAsset;

struct SyntheticSkin {
    std::string mesh;
    std::vector<std::string> bones;
    std::vector<std::string> materials;
    std::vector<std::string> blendShapes;
};

struct SyntheticObject {
    SyntheticObject(std::string objectName, std::vector<SyntheticObject> objectChildren = {},
                    std::optional<SyntheticSkin> objectSkin = std::nullopt, int objectLayer = 0)
        : name(std::move(objectName)), children(std::move(objectChildren)), skin(std::move(objectSkin)), layer(objectLayer) {}

    std::string name;
    std::vector<SyntheticObject> children;
    std::optional<SyntheticSkin> skin;
    int layer = 0;
};

class SyntheticTemplate {
public:
    // Builds the template and adds it to the built-in resources under the path (replacing one added
    // there before); the asset is returned too. An unsafe path throws std::invalid_argument.
    static std::shared_ptr<TemplateAsset> Add(const std::string& path, const SyntheticObject& root);
    // The object and everything below it, one object a line indented two spaces a level: its name
    // ("(inactive)" after it when hidden), then for a skinned renderer " mesh=NAME", " bones=A,B"
    // (a bone slot left empty shows as "-"), each material as " NAME[TEXTURE]" (the main texture's
    // name, empty without one) and each non-zero blend weight as " #INDEX=WEIGHT".
    static std::string Dump(const GameObject* root);
};

}  // namespace engine
