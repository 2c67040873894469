/*
 * Works out which objects a camera sees and renders that list either as dots in a texture or as
 * text. VisibleObjects does the shared work: it walks the scene from its roots, projects each
 * candidate with the camera and scales the result from the viewport to the picture. Since both
 * outputs use it, a picture and a description of the same size agree. The scene and camera are
 * only read; the target's pixels are overwritten.
 */
#include "engine/render/CaptureBackend.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <sstream>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr std::uint8_t kBackground[4] = {135, 170, 205, 255};
constexpr std::uint8_t kDot[4] = {255, 255, 255, 255};

void Collect(GameObject* object, std::vector<GameObject*>& out) {
    // An inactive object ends the walk for its whole subtree, whereas a missing or disabled
    // renderer leaves out just the object itself and its children are still visited. Parents come
    // before their children in the output.
    if (!object->activeInHierarchy()) return;
    if (const Renderer* renderer = object->GetComponent<Renderer>(); renderer != nullptr && renderer->enabled())
        out.push_back(object);
    const Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), out);
}

}  // namespace

std::vector<CaptureBackend::VisibleObject> CaptureBackend::VisibleObjects(const Camera& camera, int width, int height) {
    std::vector<VisibleObject> visible;
    const Rect view = camera.pixelRect();
    // An empty viewport would make the divisions below divide by zero, and an empty picture has no
    // pixel to place an object on.
    if (view.width <= 0.0f || view.height <= 0.0f || width <= 0 || height <= 0) return visible;
    std::vector<GameObject*> candidates;
    for (GameObject* root : Scene::GetRootGameObjects()) Collect(root, candidates);
    for (GameObject* object : candidates) {
        if (object == camera.gameObject()) continue;
        const Vector3 p = camera.WorldToScreenPoint(object->transform()->position());
        // Written as a negated range test so that a NaN depth is rejected as well; the same holds
        // for u and v below.
        if (!(p.z >= camera.nearClipPlane() && p.z <= camera.farClipPlane())) continue;
        // Going through 0..1 lets the picture differ in size from the screen: pixel 480 of a 1920
        // wide viewport is u = 0.25, which is x = 160 in a 640 wide picture.
        const float u = (p.x - view.x) / view.width;
        const float v = (p.y - view.y) / view.height;
        if (!(u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)) continue;
        const int x = static_cast<int>(std::floor(u * width));
        const int y = static_cast<int>(std::floor((1.0f - v) * height));
        // The flip to a top-down y sends v = 0 to exactly height, one row past the end, so it is
        // pulled back to the last row.
        visible.push_back({object, x, std::min(y, height - 1), p.z});
    }
    return visible;
}

void CaptureBackend::DrawCameraView(const Camera& camera, RenderTexture& target) {
    const int width = target.width();
    const int height = target.height();
    std::vector<std::uint8_t>& pixels = target.pixels();
    // Pixels are four bytes each, stored row by row.
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (int c = 0; c < 4; ++c) pixels[i + c] = kBackground[c];
    constexpr int half = kDotSize / 2;
    for (const VisibleObject& seen : VisibleObjects(camera, width, height)) {
        // The dot is clipped at the picture's edges, which keeps the writes inside the buffer:
        // centred on x = 1 it covers columns 0 to 3.
        for (int y = std::max(seen.y - half, 0); y <= std::min(seen.y + half, height - 1); ++y)
            for (int x = std::max(seen.x - half, 0); x <= std::min(seen.x + half, width - 1); ++x)
                for (int c = 0; c < 4; ++c) pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = kDot[c];
    }
}

std::string CaptureBackend::DescribeCameraView(const Camera& camera, int width, int height) {
    std::ostringstream out;
    const Transform* t = camera.transform();
    const Vector3 position = t->position();
    const Vector3 euler = t->eulerAngles();
    out << "camera " << camera.gameObject()->name() << "\n";
    out << "position " << position.x << " " << position.y << " " << position.z << "\n";
    out << "rotation " << euler.x << " " << euler.y << " " << euler.z << "\n";
    out << "fieldOfView " << camera.fieldOfView() << "\n";
    out << "clipPlanes " << camera.nearClipPlane() << " " << camera.farClipPlane() << "\n";
    out << "picture " << width << " " << height << "\n";
    // Listed in scene walk order, not by depth.
    const std::vector<VisibleObject> visible = VisibleObjects(camera, width, height);
    out << "visible " << visible.size() << "\n";
    for (const VisibleObject& seen : visible)
        out << seen.object->name() << " " << seen.x << " " << seen.y << " " << seen.depth << "\n";
    return out.str();
}

}  // namespace engine
