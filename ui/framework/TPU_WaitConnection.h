#pragma once
// TPU_WaitConnection (TPUIManager::WAIT_CONNECT()): the waiting-for-connection overlay, shown while a
// lost connection is restored. While it is shown the match clock stands still: showing it applies
// the time scale eTS_STOP, and hiding it gives back the time scale in force when it was shown (only
// if this overlay stopped it). Bound to "WaitConnection" of the upper canvas: "WaitMsg" the main
// message; "StringListFiller" and "MsgView", a message list kept hidden.
// Before it is bound it keeps its shown state and message alone.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tables/TimeScaleOutlet.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_WaitConnection : public TPUIObject {
public:
    // The sibling index of the overlay on the upper canvas while it is shown.
    static constexpr int kSiblingIndex = 10001;

    // Binds the children; a missing "WaitMsg" is a std::runtime_error naming it.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bShow) override { SetActive(bShow, true); }
    // As SetActive, the time scale only changed when bUseTimeScale is true.
    void SetActive(bool bShow, bool bUseTimeScale);
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_WAIT_CONNECTION; }
    bool IsActive() const { return GetActive(); }
    bool GetActive() const;

    void SetMainMessage(const std::string& message);
    const std::string& MESSAGE() const { return m_strMessage; }

    void OnValueChange(int32_t /*iControl*/, bool /*bOn*/) {}
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) {}
    void OnUIEvent(int32_t /*eEvent*/, uint32_t /*uiParam*/) {}

private:
    Ref<Transform> m_Root;
    Ref<Text> m_WaitMessage;
    // The message list's filler and view; the list widgets are bound where they are built.
    Ref<GameObject> m_MsgListFiller;
    Ref<GameObject> m_MsgView;

    bool m_bActive = false;  // the shown state while no root is bound
    std::string m_strMessage;
    // The time scale found when the overlay stopped the clock, given back on hiding.
    bool m_bStoppedTimeScale = false;
    E_TIME_SCALE m_eFoundTimeScale = E_TIME_SCALE::eTS_NORMAL;
};

}  // namespace ballpark
