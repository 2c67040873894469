#pragma once
// TPU_PitchSetting: batting practice's pitch-settings panel, on the practice screen's child
// "SettingGroup", with the practice-complete banner "UIPraticeComplated" beside it. The panel keeps
// the pitching machine's options (STBALL_OPTION, its defaults at first) and slides in and out on its
// position tween; the arrow "ImgActive/Arrow" turns to 0 degrees once it has opened and to 180 once
// it has closed. The banner shows after the last pitch of a set and, 1.5 s of real time later,
// hides itself and asks the UI manager for the result popup (event 263).
//
//     setting.SetUIObject(groupRoot->Find("SettingGroup"));
//     setting.SetSettingPopup();                 // slides in; open once the slide has finished
//     setting.Create_PracticeCompleted();        // the banner, then event 263
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "match/modes/STBALL_OPTION.h"
#include "ui/framework/TPUIObject.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {

// The four setting groups of the panel, in the order of their controls (1071 to 1074).
#define ENUM_TYPE SETTING_GROUP
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/SETTING_GROUP.def"
#include "engine/enum/EnumDefine.inc"

class TPU_PitchSetting : public TPUIObject {
public:
    static constexpr float kResultPopupDelay = 1.5f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_PRACTICE_PITCH_SETTING; }

    // Slides the panel out when it is open, in when it is closed; the open flag turns when the
    // slide has finished.
    void SetSettingPopup();
    void OnFinished_Popup();
    // The practice-complete banner: shown, its tweens played from their start, and the timed step
    // that hides it and pushes event 263.
    void Create_PracticeCompleted();

    STBALL_OPTION& GetBallOption() { return m_BallOption; }
    const STBALL_OPTION& GetBallOption() const { return m_BallOption; }
    bool IS_ACTIVE_POPUP() const { return m_isActivePopUp; }
    GameObject* ROOT() const { return m_root.get(); }
    GameObject* PRACTICE_COMPLATED() const { return m_PracticeComplated.get(); }
    RectTransform* ARROW() const { return m_arrowRTr.get(); }

private:
    Ref<GameObject> m_root;
    Ref<UGUITweenRTPosition> m_TweenRTPosition;
    STBALL_OPTION m_BallOption;
    Ref<GameObject> m_PracticeComplated;
    Ref<UGUITweenRTPosition> m_tweenRTPosition;
    std::vector<Ref<UGUITweenAlpha>> m_arrTweenAlpha;
    Ref<RectTransform> m_arrowRTr;
    bool m_isActivePopUp = false;
    float m_fResultPopupDelay = kResultPopupDelay;
};

}  // namespace ballpark
