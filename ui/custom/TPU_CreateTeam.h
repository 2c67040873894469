#pragma once
// TPU_CreateTeam: the widget over the create-team screen's template. It switches between the
// look-selection page ("ContentsGroup/MainContents") and the name-entry page
// ("ContentsGroup/BackNameContents") and reads the ace's name from the page's input
// ("ContentsGroup/BackNameContents/InputField_Name") in upper case.
//
//     widget.SetUIObject(groupRoot);     // name page hidden, input cleared
//     widget.SetPage(false);             // the name page, the input focused
//     std::string name = widget.CUR_INPUT_TEXT();
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_CreateTeam : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_CREATE_TEAM; }
    void Destroy() {}

    // The input's text in upper case (empty without an input).
    std::string CUR_INPUT_TEXT() const;
    // bFirst: the look-selection page; otherwise the name-entry page, its input focused.
    void SetPage(bool bFirst);
    // Focuses the input for typing; the engine's input field types at the end of its text.
    void ActivateInput();

    engine::InputField* INPUT() const { return m_AcePlayerBackName.get(); }
    GameObject* SELECT_LOOK_GROUP() const { return m_SelectLookGroup.get(); }
    GameObject* BACKNAME_GROUP() const { return m_BackNameGroup.get(); }

private:
    Ref<Transform> m_Root;
    Ref<engine::InputField> m_AcePlayerBackName;
    Ref<GameObject> m_SelectLookGroup;
    Ref<GameObject> m_BackNameGroup;
};

}  // namespace ballpark
