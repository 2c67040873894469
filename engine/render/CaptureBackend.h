#pragma once
// CaptureBackend: what a camera's frame holds while the client runs without a window. The picture is
// a sketch of the camera's view: a plain sky-blue background with a white 5 x 5 dot at the
// projection (Camera::WorldToScreenPoint, scaled to the picture) of each visible object. An object is
// visible when it is active in the hierarchy, has an enabled Renderer, and projects between the
// camera's near and far planes inside its viewport. DescribeCameraView gives the same view as text:
// the camera's pose, field of view, planes and the visible objects with their picture positions.
//
//     engine::RenderTexture shot(640, 360);
//     engine::CaptureBackend::DrawCameraView(*camera, shot);
//     std::string data = engine::CaptureBackend::DescribeCameraView(*camera, 640, 360);
//
// Main thread only.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GameObject;
class RenderTexture;

class CaptureBackend {
public:
    struct VisibleObject {
        GameObject* object;
        // Pixel position in a picture of the asked size, x from the left and y from the top.
        int x;
        int y;
        float depth;
    };

    static constexpr int kDotSize = 5;

    static std::vector<VisibleObject> VisibleObjects(const Camera& camera, int width, int height);
    static void DrawCameraView(const Camera& camera, RenderTexture& target);
    static std::string DescribeCameraView(const Camera& camera, int width, int height);
};

}  // namespace engine
