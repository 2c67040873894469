#pragma once
// WindowPhoto: the window's face renderer for the customisation system's player photos. For the
// picture the photo model wears the window's stand-in figure (WindowDressing::MakeFigure) at rest,
// dressed as a fielder from the card's photo part list (WindowOutfit: no part template ships, so
// the face is the figure's head, the cap its crown and brim); the scene alone is drawn through the
// face camera off screen (engine::SceneDrawer::DrawInto) into the camera's render texture, and the
// figure is taken off again, so the pooled body returns as it came. An OpenGL error is logged and
// draws nothing, so that photo stays a stand-in picture. The window's
// match run gives it to the customisation system while the window is open. Main thread only.
#include "ui/custom/FaceRenderOutlet.h"

namespace engine {
class SceneDrawer;
}

namespace ballpark::app {

class WindowPhoto : public FaceRenderOutlet {
public:
    explicit WindowPhoto(engine::SceneDrawer& drawer) : m_Drawer(drawer) {}

    bool RenderFace(const engine::Camera& camera, GameObject* model, const PlayerCard& card,
                    engine::RenderTexture& target) override;

private:
    engine::SceneDrawer& m_Drawer;
};

}  // namespace ballpark::app
