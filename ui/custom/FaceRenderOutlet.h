#pragma once
// FaceRenderOutlet: the renderer the customisation system photographs faces with. The window's
// (app/WindowPhoto.h) draws the scene through the face camera off screen and reads it back into the
// camera's render texture; the app gives it to the customisation system while the window is open
// (CustomizeSystem::FACE_RENDERER). Without one the photos are stand-in pictures.
#include "foundation/Engine.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

namespace ballpark {

class PlayerCard;

class FaceRenderOutlet {
public:
    virtual ~FaceRenderOutlet() = default;
    // The camera's view of the photo model (its body; none when it has none) of the card, drawn
    // into the target's pixels; false when nothing could be drawn (the reason is logged).
    virtual bool RenderFace(const engine::Camera& camera, GameObject* model, const PlayerCard& card,
                            engine::RenderTexture& target) = 0;
};

}  // namespace ballpark
