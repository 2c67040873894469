#pragma once
// Canvas: the root of an interface tree. A canvas in a screen-space mode covers the screen: its
// RectTransform is sized to the screen (divided by scaleFactor) and placed so that world x and y
// are screen pixels, scaled by scaleFactor about the screen's centre. That layout is taken when the
// canvas wakes, each frame, and whenever ForceUpdateCanvases or a ray cast of the event system asks.
//
//     GameObject* ui = GameObject::Create("UpperUI");
//     auto* canvas = ui->AddComponent<engine::Canvas>();        // adds its RectTransform
//     canvas->renderMode(engine::RenderMode::ScreenSpaceCamera);
//     canvas->worldCamera(upperCamera);
//     ui->AddComponent<engine::GraphicRaycaster>();              // its elements take pointer hits
//
// Headless both screen modes lay out the same way (the camera only names the view the canvas is
// drawn in); a world-space canvas keeps the layout it is given and is not hit by screen ray casts.
// A canvas below another canvas is a nested one: it is laid out by its parent like any element.
// Main thread only.

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;

    RenderMode renderMode() const { return m_renderMode; }
    void renderMode(RenderMode value) { m_renderMode = value; }
    Camera* worldCamera() const { return m_worldCamera.get(); }
    void worldCamera(Camera* value) { m_worldCamera = value; }
    // > 0 and finite, else std::invalid_argument.
    float scaleFactor() const { return m_scaleFactor; }
    void scaleFactor(float value);
    // Higher orders are drawn over lower ones (and hit first).
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int value) { m_sortingOrder = value; }

    // No canvas above it.
    bool isRootCanvas() const;
    // The topmost canvas of its tree (itself for a root).
    Canvas* rootCanvas() const;
    // The nearest canvas on the object or above it, or null.
    static Canvas* Of(const GameObject* go);

    // A root canvas in a screen mode takes the screen layout now.
    void LayOutOnScreen();
    // Every active root canvas of the scene takes the screen layout.
    static void ForceUpdateCanvases();

    void Awake() override;
    void Update() override { LayOutOnScreen(); }

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_scaleFactor = 1.0f;
    int m_sortingOrder = 0;
};

}  // namespace engine
