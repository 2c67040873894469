#pragma once
// World2Screen: the developer sample that measures a character's on-screen size and switches a
// shader's level of detail from the buttons of its scene.
//
// OnClick logs " Screen Height = {0}, Char Height = {1}, Rate = {2}": the screen height in pixels,
// the height in pixels of a 1.8-unit character standing at m_Object (depth difference included)
// and that height over the screen width. OnLickLOD1 and OnClickLOD2 set the shader's maximum level
// of detail to 100 and 200.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class World2Screen : public Cloneable<World2Screen> {
public:
    void Awake() override { useGUILayout(false); }
    // Takes the shader of m_ShaderObject's renderer's shared material (none when any is missing).
    void Start() override;

    void OnClick();
    void OnLickLOD1() { SetLOD(100); }
    void OnClickLOD2() { SetLOD(200); }

    Ref<Camera> m_Camera;
    Ref<GameObject> m_Object;
    Ref<GameObject> m_ShaderObject;
    std::shared_ptr<Shader> m_Shader;

private:
    void SetLOD(int lod);
};

}  // namespace ballpark
