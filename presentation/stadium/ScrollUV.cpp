/*
 * Steps a vertical strip of items by moving a material's texture offset. Start scales the texture
 * to one item, picks the first item and arms the timer. After that UpdateStatus, reached from
 * Update or FixedUpdate according to one option, alternates between waiting and scrolling. Both
 * phases measure themselves on the same timer, so ACTIVE(true) goes with each change of phase.
 */
#include "presentation/stadium/ScrollUV.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void ScrollUV::Start() {
    m_Render = gameObject()->GetComponent<Renderer>();
    if (m_ItemCount < 1) return;
    uvScale.y = 1.0f / static_cast<float>(m_ItemCount);
    if (Renderer* render = m_Render.get())
        if (const auto& material = render->sharedMaterial()) material->SetTextureScale(textureName, uvScale);
    m_Timer.ACTIVE(true);
    // Whole items only: the draw never lands on the count itself.
    m_currItem = Random::Range(0, m_ItemCount);
    m_eStatus = SCROLL_UV_STATUS::eSCU_WAIT;
    // Item i rests at offset 1 - (i + 1) / count: with 8 items, item 0 is at 0.875 and item 7 at
    // 0.
    SetOffset(1.0f - static_cast<float>(m_currItem + 1) / static_cast<float>(m_ItemCount));
}

void ScrollUV::Update() {
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) UpdateStatus();
}

void ScrollUV::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) UpdateStatus();
}

void ScrollUV::SetOffset(float y) {
    if (Renderer* render = m_Render.get())
        if (const auto& material = render->sharedMaterial()) material->SetTextureOffset(textureName, Vector2(1.0f, y));
}

void ScrollUV::UpdateStatus() {
    if (m_ItemCount < 1) return;
    m_Timer.TIME(m_Timer.TIME() + R27_GLOBAL::UPDATE_TIME());
    const float count = static_cast<float>(m_ItemCount);
    switch (m_eStatus) {
        case SCROLL_UV_STATUS::eSCU_WAIT:
            if (m_Timer.TIME() > m_fScrollWait) {
                m_eStatus = SCROLL_UV_STATUS::eSCU_SCROLL;
                // The index moves on before the scroll begins, so during a scroll m_currItem is
                // the item being approached.
                m_currItem = m_currItem + 1 >= m_ItemCount ? 0 : m_currItem + 1;
                m_Timer.ACTIVE(true);
            }
            break;
        case SCROLL_UV_STATUS::eSCU_SCROLL:
            if (m_Timer.TIME() > m_fScrollSpeed) {
                m_eStatus = SCROLL_UV_STATUS::eSCU_WAIT;
                m_Timer.ACTIVE(true);
                SetOffset(1.0f - static_cast<float>(m_currItem + 1) / count);
            } else {
                // Going to item 3 of 8 runs the offset from 0.625 to 0.5. Going to item 0 starts
                // at 1, which a repeating texture shows the same as the 0 where item 7 rested. The
                // test on the speed keeps a zero duration from dividing.
                const float t = m_fScrollSpeed > 0.0f ? m_Timer.TIME() / m_fScrollSpeed : 1.0f;
                SetOffset(1.0f - Mathf::Lerp(static_cast<float>(m_currItem) / count,
                                             static_cast<float>(m_currItem + 1) / count, t));
            }
            break;
        default: LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 잘못된 값입니다.!!"); break;
    }
}

}  // namespace ballpark
