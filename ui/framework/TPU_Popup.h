#pragma once
// TPU_Popup (TPUIManager::POPUP()): the client's one message box. A text and a popup case: the case
// chooses the buttons (OK only, or OK and cancel) and what OK or cancel does next (quit, start the
// download, go back to a screen, re-login, report a match error, or nothing). Showing a new message
// replaces the one on screen, except that a box whose case ends the session (a disconnect case, or
// one whose OK quits the application) is only replaced by another such box, so the quit box of the
// exception watcher stays.
//
// Bound to "UIGroupPopup" of the upper canvas:
//     MMUnchange/Dialog                       the box (560 x 340; 560 x 540 for the patch question)
//     MMUnchange/Dialog/NoticeText            the message
//     MMUnchange/Dialog/BtnGroup/ButtonOK     OK (eBTC_POPUP_OK), label child "Text"
//     MMUnchange/Dialog/BtnGroup/ButtonCancel cancel (eBTC_POPUP_CANCEL), label child "Text"
//     MMUnchange/GirlImage                    optional decoration, kept hidden
// Before it is bound (a manager without canvases) it keeps its text, case and shown state alone.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_Popup : public TPUIObject {
public:
    static constexpr uint32_t kGoTeamInfoOkString = 1100190;  // UI string
    static constexpr uint32_t kOkString = 100016;             // system strings
    static constexpr uint32_t kCancelString = 100017;
    static constexpr float kBoxWidth = 560.0f;
    static constexpr float kBoxHeight = 340.0f;
    static constexpr float kPatchBoxHeight = 540.0f;

    TPU_Popup() = default;
    ~TPU_Popup() override = default;

    // Binds the children above; a missing required child is a std::runtime_error naming its path.
    void SetUIObject(Transform* root) override;
    // Shows or hides the box and brings it to the last place among its siblings.
    void SetActive(bool bShow) override;
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_POPUP; }
    bool IsActive() const;
    bool IsShown() const { return IsActive(); }

    // Shows the text (already looked up by the caller) with the case's buttons and labels.
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase);
    // Runs the follow-up of the case for OK or cancel, then clears the case. The UI manager hides
    // the box first.
    void ProcessPopupCase(int32_t iButton);
    // Case to none and the box hidden, without follow-up.
    void ClosePopupCase();
    // Case to none; the box stays as it is.
    void ClearPopupCase() { m_ePopupCase = POPUP_CASE::ePC_NONE; }
    bool IsPopupCase(POPUP_CASE ePopupCase) const { return m_ePopupCase == ePopupCase; }
    bool IsPopupDisconnectCase() const { return IsDisconnectCase(m_ePopupCase); }
    POPUP_CASE PCASE() const { return m_ePopupCase; }

    void SetBtnStyle(POPUP_CASE ePopupCase);
    void SetBtnText(POPUP_CASE ePopupCase);
    // The box back to 560 x 340.
    void SetDefalutBoxSize();

    // The cases with the OK button only.
    static bool IsOkOnlyCase(POPUP_CASE ePopupCase);
    // The cases that mean the connection is over: 3, 4, 13, 74, 75, 78, 87.
    static bool IsDisconnectCase(POPUP_CASE ePopupCase);
    // The cases whose OK quits the application: 2, 3, 4, 8, 11.
    static bool IsQuitCase(POPUP_CASE ePopupCase);

    // What the box shows, and how many times it was shown.
    const std::string& NoticeText() const { return m_strNotice; }
    int ShowCount() const { return m_nShowCount; }

private:
    void SetBoxSize(float fHeight);

    Ref<Transform> m_Root;
    Ref<Text> m_Notice;
    POPUP_CASE m_ePopupCase = POPUP_CASE::ePC_NONE;
    Ref<GameObject> m_Btn_Ok;
    Ref<GameObject> m_Btn_Cancel;
    Ref<Text> m_Btn_Ok_Text;
    Ref<Text> m_Btn_Cancel_Text;
    Ref<GameObject> m_girlImage;
    Ref<RectTransform> m_BoxRt;

    std::string m_strNotice;
    bool m_bShown = false;  // the shown state while no root is bound
    int m_nShowCount = 0;
};

}  // namespace ballpark
