#pragma once
// TPU_Notice (TPUIManager::Notice()): the notice strip, a short text that hides itself after
// 3 seconds of the game clock (UITimeHide on its root). Bound to "TPU_Notice" of the upper canvas,
// text "Image/Text". The game clock is the sum of the scaled frame times, so a notice lasts longer
// under a slow time scale and never ends while the clock is stopped.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

// Hides its object once the game clock passes the end time set by SetShow.
class UITimeHide : public Cloneable<UITimeHide> {
public:
    static constexpr int32_t kDefaultShowTime = 3;

    // Remembers the seconds; the object hides once the game clock is past now plus the seconds.
    void SetShow(int32_t seconds);
    // While active: past the end time the object hides and the component resets (3 s, end 0).
    void Update() override;

    int32_t m_ShowTime = kDefaultShowTime;
    float m_fEndTime = 0.0f;

    // The game clock: the mouse manager's sum of frame times, else the engine's scaled time.
    static float GameTime();
};

class TPU_Notice : public TPUIObject {
public:
    // Binds the text and the hide component (added when the root has none); a missing text is a
    // std::runtime_error naming it.
    void SetUIObject(Transform* root) override;
    // Shows or hides the strip; showing brings it to the front.
    void SetActive(bool bShow) override;
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_LOADING; }
    bool IsActive() const;
    // Sets the text and arms the hide for 3 seconds.
    void SetText(const std::string& text);
    const std::string& TEXT() const { return m_strText; }

private:
    Ref<Transform> m_Root;
    Ref<Text> m_Text;
    Ref<UITimeHide> m_UITimeHide;
    std::string m_strText;
    bool m_bActive = false;  // the shown state while no root is bound
};

}  // namespace ballpark
