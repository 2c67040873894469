#pragma once
// The developer panel widgets no screen creates: TPU_TimeControl (the current camera's name),
// TPU_LogString (a text list and two ping texts) and TPU_ReplayView (nothing bound); and FPS2, a
// label that empties its text when its scene starts and computes nothing. SetActive shows or hides a
// panel's root; DelayActive does the same for the first two and nothing for the replay view.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "tables/E_CAMERA_TYPE.h"
#include "ui/framework/StringListFiller.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class DeveloperPanel : public TPUIObject {
public:
    void SetActive(bool bActive) override;

protected:
    Ref<Transform> m_Root;
};

class TPU_TimeControl : public DeveloperPanel {
public:
    // Binds the text "Panel/CurrCamera".
    void SetUIObject(Transform* root) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TIME_CONTROL; }
    // Writes the camera type's name.
    void SetCurrCamera(E_CAMERA_TYPE eType);

private:
    Ref<engine::Text> m_CurrCamera;
};

class TPU_LogString : public DeveloperPanel {
public:
    // Binds "StringListFiller", "Image/PingText1" and "Image/PingText2".
    void SetUIObject(Transform* root) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_LOG_STRING; }
    void FillData() {}

private:
    Ref<StringListFiller> m_StringListFiller;
    Ref<engine::Text> m_PingText1;
    Ref<engine::Text> m_PingText2;
};

class TPU_ReplayView : public DeveloperPanel {
public:
    void SetUIObject(Transform* root) override { m_Root = root; }
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_REPLAY_VIEW; }
};

class FPS2 : public Cloneable<FPS2> {
public:
    bool m_bFixedUpdte = false;
    Ref<engine::Text> m_UILabel;
    float m_fDeltaTime = 0.0f;

    void Start() override;
};

}  // namespace ballpark
