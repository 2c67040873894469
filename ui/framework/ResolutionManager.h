#pragma once
// ResolutionManager (TINFO::RES_MANAGER()): the screen's native size, remembered by the scene host
// right after it creates this first of all, and the scaled resolution a match mode draws at, chosen
// by the graphics quality option (0: 0.5, 1: 0.7, 2: 1.0, any other value: 0.5). The scaled size is
// each side times the scale in float32, converted toward zero. Applying a scale also releases the
// game camera's capture image and, at quality 1 or 2, switches the post-processing volume on; the
// native size switches it off (the match's ResolutionOutlet, when it lets its mode go).
//
// ScreenRatio: a component that gives the camera on its object the aspect 5:3 when it starts.
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "match/framework/ResolutionOutlet.h"

namespace ballpark {

class RenderScaleOutlet;

class ResolutionManager : public ResolutionOutlet {
public:
    static constexpr int32_t kDefaultWidth = 720;
    static constexpr int32_t kDefaultHeight = 1280;

    ResolutionManager() = default;
    ResolutionManager(int32_t width, int32_t height) : m_OriginWidth(width), m_OriginHeight(height) {}
    ~ResolutionManager() override = default;

    // Stores the native width and height of the screen.
    void SetOriginResolution(int32_t width, int32_t height) {
        m_OriginWidth = width;
        m_OriginHeight = height;
    }
    // Stores a scale without applying it.
    void SetResolutionScale(float fScale) { m_fScale = fScale; }
    // The scale of a quality option.
    static float ScaleOfQuality(int32_t quality);
    // Picks the quality's scale, stores it, sets the engine's quality level to the same number and
    // applies the scale.
    void ApplyResolutionScale(int32_t quality);
    // Applies the stored scale: the screen at the scaled size, full screen; the capture image
    // released; the post-processing volume on when the quality option is 1 or 2.
    void ApplyResolutionScale();
    // The screen back to the native size, full screen, with the post-processing volume off.
    void ApplyOriginalScale() override;

    // The cameras' side of a size change (borrowed; none headless or before the cameras exist).
    void RENDER_OUTLET(RenderScaleOutlet* outlet) { m_RenderOutlet = outlet; }
    // Forgets the outlet when it is that one (the cameras going before this).
    void ForgetRenderOutlet(const RenderScaleOutlet* outlet) {
        if (m_RenderOutlet == outlet) m_RenderOutlet = nullptr;
    }

    int32_t Width() const { return m_OriginWidth; }
    int32_t Height() const { return m_OriginHeight; }
    float Scale() const { return m_fScale; }

private:
    int32_t m_OriginWidth = kDefaultWidth;
    int32_t m_OriginHeight = kDefaultHeight;
    float m_fScale = 1.0f;
    RenderScaleOutlet* m_RenderOutlet = nullptr;
};

class ScreenRatio : public Cloneable<ScreenRatio> {
public:
    static constexpr float kAspect = 1.6666666f;
    void Start() override;
};

}  // namespace ballpark
