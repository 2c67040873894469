/*
 * Turns a quality number into a full-screen resolution scaled from the stored native size, and
 * back again. The scale is stored first and applied by the overload without arguments, which can
 * also run alone on a scale set earlier.
 */
#include "ui/framework/ResolutionManager.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "ui/framework/RenderScaleOutlet.h"

namespace ballpark {

float ResolutionManager::ScaleOfQuality(int32_t quality) {
    switch (quality) {
        case 1: return 0.7f;
        case 2: return 1.0f;
        default: return 0.5f;
    }
}

void ResolutionManager::ApplyResolutionScale(int32_t quality) {
    m_fScale = ScaleOfQuality(quality);
    engine::QualitySettings::SetQualityLevel(quality);
    ApplyResolutionScale();
}

void ResolutionManager::ApplyResolutionScale() {
    // At 0.7 the default 720 by 1280 becomes 504 by 896.
    const auto width = static_cast<int32_t>(m_fScale * static_cast<float>(m_OriginWidth));
    const auto height = static_cast<int32_t>(m_fScale * static_cast<float>(m_OriginHeight));
    // A side that comes to zero leaves the screen and the capture image as they were.
    if (width < 1 || height < 1) return;
    Screen::SetResolution(width, height, true);
    if (!m_RenderOutlet) return;
    m_RenderOutlet->ReleaseCaptureImage();
    // Read from the option, not from the argument of the other overload; other values leave the
    // volume's state alone.
    const uint8_t quality = GAME_OPTION_MANAGER::QUALITY();
    if (quality == 1 || quality == 2) m_RenderOutlet->SetPostProcessVolume(true);
}

void ResolutionManager::ApplyOriginalScale() {
    if (m_OriginWidth < 1 || m_OriginHeight < 1) return;
    Screen::SetResolution(m_OriginWidth, m_OriginHeight, true);
    if (m_RenderOutlet) m_RenderOutlet->SetPostProcessVolume(false);
}

void ScreenRatio::Start() {
    if (Camera* camera = gameObject()->GetComponent<Camera>()) camera->aspect(kAspect);
}

}  // namespace ballpark
