#pragma once
// Screen resolution and quality scaling, created first of all by the scene root.
// It keeps the screen size recorded at start-up and scales nothing.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class ResolutionManager {
public:
    ResolutionManager() = default;
    ResolutionManager(int32_t width, int32_t height) : m_nWidth(width), m_nHeight(height) {}
    virtual ~ResolutionManager() = default;

    int32_t Width() const { return m_nWidth; }
    int32_t Height() const { return m_nHeight; }

private:
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

}  // namespace ballpark
