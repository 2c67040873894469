#pragma once
// The two lists by which a low-quality stadium slims itself down; its scene objects call them.
// - MapLowDeleteList::Delete destroys the listed objects.
// - MapLowShaderList::Change gives the listed renderers' "Standard" materials the "Mobile/Diffuse"
//   shader (nothing changes when that shader is not available).
// Both empty their list afterwards.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class MapLowDeleteList : public Cloneable<MapLowDeleteList> {
public:
    MapLowDeleteList() = default;

    void Awake() override { useGUILayout(false); }
    // Destroys at once every listed object that still exists, then empties the list.
    void Delete();

    std::vector<Ref<GameObject>> m_DeleteList;  // scene setting
};

class MapLowShaderList : public Cloneable<MapLowShaderList> {
public:
    static constexpr const char* kFromShader = "Standard";
    static constexpr const char* kToShader = "Mobile/Diffuse";

    MapLowShaderList() = default;

    void Awake() override { useGUILayout(false); }
    // Every listed renderer that still exists: each shared material whose shader is named "Standard"
    // takes "Mobile/Diffuse", when that shader is found. Then the list is emptied.
    void Change();

    std::vector<Ref<Renderer>> m_ShaderList;  // scene setting
};

}  // namespace ballpark
