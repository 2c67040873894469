#pragma once
// ResolutionManager (TINFO::RES_MANAGER()): screen resolution and quality scaling, created first of all
// by the scene host, which stores the screen's size as the base resolution. Headless there is no
// render scale or post-processing volume: applying the original scale sets the screen back to the
// base size (the match's ResolutionOutlet).
#include <cstdint>

#include "foundation/Engine.h"
#include "match/framework/ResolutionOutlet.h"

namespace ballpark {

class ResolutionManager : public ResolutionOutlet {
public:
    ResolutionManager() = default;
    ResolutionManager(int32_t width, int32_t height) : m_nWidth(width), m_nHeight(height) {}
    ~ResolutionManager() override = default;

    // Stores the base width and height of the screen.
    void SetOriginResolution(int32_t width, int32_t height) {
        m_nWidth = width;
        m_nHeight = height;
    }
    // The screen back to the base resolution, full screen; nothing before a base size is stored.
    void ApplyOriginalScale() override;

    int32_t Width() const { return m_nWidth; }
    int32_t Height() const { return m_nHeight; }

private:
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

}  // namespace ballpark
