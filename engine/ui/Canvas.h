#pragma once
// Canvas: the root of an interface tree. A canvas in a screen-space mode covers the screen: its
// RectTransform is sized to the screen (divided by scaleFactor) and placed so that world x and y
// are screen pixels, scaled by scaleFactor about the screen's centre. That layout is taken when the
// canvas wakes, each frame in which it would change anything, and whenever ForceUpdateCanvases or a
// ray cast of the event system asks. It would change nothing while the canvas's settings, the
// screen's size, the canvas's RectTransform and its Transform are as the last layout left them and
// the canvas is a root of the scene (a canvas below some object is laid out each frame, as the
// object above may have moved).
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

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;

    RenderMode renderMode() const { return m_renderMode; }
    void renderMode(RenderMode value) {
        m_renderMode = value;
        m_bLayoutDirty = true;
    }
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
    // The active and enabled root canvases of the scene in drawing order: sorting order, then scene order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    void Awake() override;
    void Update() override;

private:
    // What a screen layout read and left, compared bit for bit.
    struct Placement {
        int rect = 0;  // instance id of the RectTransform
        int screenWidth = 0;
        int screenHeight = 0;
        Vector2 sizeDelta;
        Vector2 pivot;
        Vector3 localPosition;
        Vector3 localScale;
        Quaternion localRotation;
    };
    Placement Current(const RectTransform& rt) const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_scaleFactor = 1.0f;
    int m_sortingOrder = 0;
    // Set by the settings the layout reads, and while the last layout does not stand for the next.
    bool m_bLayoutDirty = true;
    Placement m_Placed;
    Ref<RectTransform> m_Rect;  // the object's first RectTransform, as long as it lives
};

}  // namespace engine
