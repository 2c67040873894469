#pragma once
// TexturedPart: builds, under a parent object (a template's or a scene's), a named child drawn by a
// skinned mesh renderer with one material of its own, named, carrying a main texture ("_MainTex").
// It is the smallest tree a dressing step reads back: object name, renderer, first material's name
// and its main texture.
//
//     engine::TexturedPart::Add(figure, "eDPP_CAP", "M_Cap", capTexture);
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

class TexturedPart {
public:
    // The new child's renderer; the material has no shader. A null texture leaves the slot empty.
    static SkinnedMeshRenderer* Add(GameObject* parent, const std::string& name, const std::string& materialName,
                                    std::shared_ptr<Texture> mainTexture);
};

}  // namespace engine
