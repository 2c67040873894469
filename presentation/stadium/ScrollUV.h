#pragma once
// ScrollUV: a texture strip of m_ItemCount items stacked vertically, shown one at a time: it waits on
// an item for m_fScrollWait seconds, then scrolls to the next over m_fScrollSpeed seconds (after the
// last item comes the first), starting on an item drawn at random. It steps once a frame, or once a
// fixed step with the fixed-update option, by the registry's step time. A strip of fewer than one item
// does not scroll.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "presentation/stadium/SCROLL_UV_STATUS.h"

namespace ballpark {

class ScrollUV : public Cloneable<ScrollUV> {
public:
    ScrollUV() { useGUILayout(false); }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetStatus(SCROLL_UV_STATUS eStatus) { m_eStatus = eStatus; }
    void UpdateStatus();

    int32_t m_ItemCount = 8;
    float m_fScrollSpeed = 3.0f;
    float m_fScrollWait = 1.0f;
    int32_t m_currItem = 0;
    CustomTimer m_Timer;
    Ref<Renderer> m_Render;
    SCROLL_UV_STATUS m_eStatus = SCROLL_UV_STATUS::eSCU_WAIT;
    std::string textureName = "_MainTex";
    Vector2 uvScale{1.0f, 1.0f};

private:
    void SetOffset(float y);
};

}  // namespace ballpark
