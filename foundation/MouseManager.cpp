/*
 * Shows a touch effect where the pointer is released and hides it again after kTouchEffectSeconds.
 * Start caches the UI area's size, which UpdateTouchEffect needs for its positions; Update keeps a
 * clock by summing frame times.
 */
#include "foundation/MouseManager.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace ballpark {

void MouseManager::Start() {
    Rect area = m_rectTransform->rect();
    m_uiScreenSizeX = area.width;
    m_uiScreenSizeY = area.height;
}

void MouseManager::Update() {
    m_fGamePassDeltaTime += Time::deltaTime();
    m_bLeftDown = Input::GetMouseButtonDown(0);
    m_bLeftUp = Input::GetMouseButtonUp(0);
    if (m_bLeftDown) {
        m_vStartPos = Input::touchCount() > 0 ? Vector3(Input::GetTouch(0).position) : Input::mousePosition();
    } else if (!m_bLeftUp) {
        // A last time of 0 means that no hide is pending.
        if (m_fTouchLastTime != 0.0f && m_fTouchLastTime < m_fGamePassDeltaTime) {
            m_fTouchLastTime = 0.0f;
            if (m_touch_eff) m_touch_eff->SetActive(false);
        }
    }
    if (m_bLeftUp) UpdateTouchEffect();
}

void MouseManager::UpdateTouchEffect() {
    if (!m_touch_eff) return;
    Vector3 viewport = m_pUpperUiCam->ScreenToViewportPoint(Input::mousePosition());
    // Moves the origin from the corner to the centre: with width 1280, viewport x 0.75 gives 960 -
    // 640 = 320.
    m_vTempPos = Vector3(viewport.x * m_uiScreenSizeX - m_uiScreenSizeX * 0.5f,
                         viewport.y * m_uiScreenSizeY - m_uiScreenSizeY * 0.5f, viewport.z);
    m_touch_eff->transform()->localPosition(m_vTempPos);
    // Off and then on gives a fresh activation even when the effect is still showing.
    m_touch_eff->SetActive(false);
    m_touch_eff->SetActive(true);
    m_fTouchLastTime = m_fGamePassDeltaTime + kTouchEffectSeconds;
}

}  // namespace ballpark
