#pragma once
// TPU_CustomizingMain: the customizing screen's main page (template child "Main"): the main menu
// and the four panels of the look (back name, back number, skin and face, hair and beard), with the
// name input and the look toggles. It only shows what the screen asks:
//
//     MainGroup, BackNameGroup, BackNumberGroup, SkinAndFaceGroup, HairAndBeardGroup   panels 0-4
//     BackNameGroup/InputField_Name                                                    the name
//     SkinAndFaceGroup/SkinGroup/Item{0-2}, SkinAndFaceGroup/FaceGroup/Item{0-9}       toggles
//     HairAndBeardGroup/HairGroup/Item{0-3}, HairAndBeardGroup/BreadGroup/Item{0-3}    toggles
//
// Marking a toggle goes without its notice, so filling the page sends no look change back.
#include <array>
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

// The customizing screen's pages.
#define ENUM_TYPE UI_CUSTOMIZING_PAGE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/custom/UI_CUSTOMIZING_PAGE.def"
#include "engine/enum/EnumDefine.inc"

class TPU_CustomizingMain : public TPUIObject {
public:
    // The panels, indexes into m_PageList.
    enum class UI_PAGE : int32_t { E_MAIN = 0, E_BACKNAME = 1, E_BACKNO = 2, E_SKIN = 3, E_HAIR = 4, E_MAX = 5 };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_CUSTOMIZING_MAIN; }
    void ClearData() {}

    // The input's text in upper case (empty without an input).
    std::string CUR_INPUT_TEXT() const;
    // The panel of the screen's page on, every other off (none for the equipment pages); the name
    // panel focuses its input.
    void SetPage(UI_CUSTOMIZING_PAGE ePage);
    void FillData(int skinType, int faceIndex, int hairIndex, int beardIndex, const std::string& backName);
    void SelectSkin(int skinType, int faceIndex);
    // Focuses the input; the engine's input field types at the end of its text.
    void ActivateInput();

    GameObject* PAGE(UI_PAGE ePage) const;
    engine::InputField* INPUT() const { return m_Input_Name.get(); }
    engine::Toggle* SKIN(int i) const { return m_SkinList.at(static_cast<std::size_t>(i)).get(); }
    engine::Toggle* FACE(int i) const { return m_FaceList.at(static_cast<std::size_t>(i)).get(); }
    engine::Toggle* HAIR(int i) const { return m_HairList.at(static_cast<std::size_t>(i)).get(); }
    engine::Toggle* BEARD(int i) const { return m_BeardList.at(static_cast<std::size_t>(i)).get(); }

private:
    Ref<Transform> m_RootObj;
    std::array<Ref<GameObject>, 5> m_PageList;
    std::array<Ref<engine::Toggle>, 3> m_SkinList;
    std::array<Ref<engine::Toggle>, 10> m_FaceList;
    std::array<Ref<engine::Toggle>, 4> m_HairList;
    std::array<Ref<engine::Toggle>, 4> m_BeardList;
    Ref<engine::InputField> m_Input_Name;
};

}  // namespace ballpark
