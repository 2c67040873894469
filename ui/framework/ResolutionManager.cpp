#include "ui/framework/ResolutionManager.h"

#include "engine/render/Screen.h"

namespace ballpark {

void ResolutionManager::ApplyOriginalScale() {
    if (m_nWidth < 1 || m_nHeight < 1) return;
    Screen::SetResolution(m_nWidth, m_nHeight, true);
}

}  // namespace ballpark
