/*
 * Shows one of five panels, marks the look toggles and holds the name input of a customizing page.
 * SetUIObject resolves the panels, the input and four toggle groups once, and the other methods
 * work on those stored references. SetPage maps the screen's page to a panel index, while FillData
 * pushes the current look into the toggles and the input. No look values are kept here; the
 * toggles and the input are the only record of them.
 */
#include "ui/custom/TPU_CustomizingMain.h"

#include "engine/text/StringUtil.h"
#include "engine/ui/EventSystem.h"
#include "ui/custom/LookToggles.h"

namespace ballpark {

namespace {

// The order has to match UI_PAGE, because SetPage compares the array index with the enum value:
// entry 3 is SkinAndFaceGroup and E_SKIN is 3. SetUIObject reads one entry for each element of
// m_PageList, so the two lengths must stay equal.
constexpr const char* kPanels[] = {"MainGroup", "BackNameGroup", "BackNumberGroup", "SkinAndFaceGroup", "HairAndBeardGroup"};

using look_toggles::Bind;
using look_toggles::Mark;

}  // namespace

void TPU_CustomizingMain::SetUIObject(Transform* root) {
    m_RootObj = root;
    for (std::size_t i = 0; i < m_PageList.size(); ++i) {
        Transform* t = root ? root->Find(kPanels[i]) : nullptr;
        m_PageList[i] = t ? t->gameObject() : nullptr;
    }
    Transform* input = root ? root->Find("BackNameGroup/InputField_Name") : nullptr;
    m_Input_Name = input ? input->gameObject()->GetComponent<engine::InputField>() : nullptr;
    Bind(m_SkinList, root, "SkinAndFaceGroup/SkinGroup");
    Bind(m_FaceList, root, "SkinAndFaceGroup/FaceGroup");
    Bind(m_HairList, root, "HairAndBeardGroup/HairGroup");
    Bind(m_BeardList, root, "HairAndBeardGroup/BreadGroup");
}

void TPU_CustomizingMain::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

std::string TPU_CustomizingMain::CUR_INPUT_TEXT() const {
    const engine::InputField* field = m_Input_Name.get();
    return field ? engine::ToUpperInvariant(field->text()) : std::string();
}

GameObject* TPU_CustomizingMain::PAGE(UI_PAGE ePage) const {
    const auto i = static_cast<std::size_t>(ePage);
    // A negative value becomes a very large one in the unsigned cast, so this single comparison
    // covers both ends; E_MAX (5) also gives null.
    return i < m_PageList.size() ? m_PageList[i].get() : nullptr;
}

void TPU_CustomizingMain::SetPage(UI_CUSTOMIZING_PAGE ePage) {
    // E_MAX equals no index from 0 to 4, so a page without a panel here switches all five off.
    UI_PAGE shown = UI_PAGE::E_MAX;
    switch (ePage) {
        case UI_CUSTOMIZING_PAGE::E_MAIN: shown = UI_PAGE::E_MAIN; break;
        case UI_CUSTOMIZING_PAGE::E_BACKNAME: shown = UI_PAGE::E_BACKNAME; break;
        case UI_CUSTOMIZING_PAGE::E_BACKNO: shown = UI_PAGE::E_BACKNO; break;
        case UI_CUSTOMIZING_PAGE::E_SKIN: shown = UI_PAGE::E_SKIN; break;
        case UI_CUSTOMIZING_PAGE::E_HAIR: shown = UI_PAGE::E_HAIR; break;
        default: break;
    }
    for (std::size_t i = 0; i < m_PageList.size(); ++i)
        if (GameObject* panel = m_PageList[i].get()) panel->SetActive(i == static_cast<std::size_t>(shown));
    if (shown == UI_PAGE::E_BACKNAME) ActivateInput();
}

void TPU_CustomizingMain::FillData(int skinType, int faceIndex, int hairIndex, int beardIndex, const std::string& backName) {
    SelectSkin(skinType, faceIndex);
    Mark(m_HairList, hairIndex);
    Mark(m_BeardList, beardIndex);
    // Set without a change notification, so loading a stored name isn't taken for typing.
    if (engine::InputField* field = m_Input_Name.get()) field->SetTextWithoutNotify(backName);
}

// Marks skin and face only, so a skin change can be shown without touching hair, beard or a
// half-typed name.
void TPU_CustomizingMain::SelectSkin(int skinType, int faceIndex) {
    Mark(m_SkinList, skinType);
    Mark(m_FaceList, faceIndex);
}

void TPU_CustomizingMain::ActivateInput() {
    engine::InputField* field = m_Input_Name.get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (field && events) events->SetSelectedGameObject(field->gameObject());
}

}  // namespace ballpark
