/*
 * Projects world points through the camera to log a character's size on screen, and caps the
 * detail level of one shader. Start resolves that shader once; until it finds one, SetLOD does
 * nothing.
 */
#include "presentation/camera/World2Screen.h"

#include "engine/log/Console.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"

namespace ballpark {

void World2Screen::Start() {
    GameObject* object = m_ShaderObject.get();
    Renderer* renderer = object ? object->GetComponent<Renderer>() : nullptr;
    std::shared_ptr<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    m_Shader = material ? material->shader() : nullptr;
}

void World2Screen::OnClick() {
    const Camera* camera = m_Camera.get();
    const GameObject* object = m_Object.get();
    if (!camera || !object) return;
    const Vector3 p = object->transform()->position();
    const float height =
        Vector3::Distance(camera->WorldToScreenPoint(p), camera->WorldToScreenPoint(p + Vector3(0.0f, 1.8f, 0.0f)));
    const float width = static_cast<float>(Screen::width());
    // The rate divides by the width, not the height: a 270-pixel figure on a 1080-pixel-wide
    // screen logs 0.25. A zero width logs 0 instead of dividing.
    Console::Log(Format(" Screen Height = {0}, Char Height = {1}, Rate = {2}", Screen::height(), height,
                        width > 0.0f ? height / width : 0.0f));
}

void World2Screen::SetLOD(int lod) {
    if (m_Shader) m_Shader->maximumLOD(lod);
}

}  // namespace ballpark
