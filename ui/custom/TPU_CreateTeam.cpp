/*
 * Binds a two-page section of a screen to template objects found by path, then shows one page at a
 * time. SetUIObject has to run first, because the other methods work through the references it
 * stores. A child that isn't found leaves its reference empty, and the methods then skip that part
 * instead of failing.
 */
#include "ui/custom/TPU_CreateTeam.h"

#include "engine/text/StringUtil.h"
#include "engine/ui/EventSystem.h"

namespace ballpark {

void TPU_CreateTeam::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* look = root ? root->Find("ContentsGroup/MainContents") : nullptr;
    Transform* name = root ? root->Find("ContentsGroup/BackNameContents") : nullptr;
    Transform* input = root ? root->Find("ContentsGroup/BackNameContents/InputField_Name") : nullptr;
    m_SelectLookGroup = look ? look->gameObject() : nullptr;
    m_BackNameGroup = name ? name->gameObject() : nullptr;
    m_AcePlayerBackName = input ? input->gameObject()->GetComponent<engine::InputField>() : nullptr;
    // Only the name page is switched off here; the look page keeps the template's own state until
    // SetPage is called.
    if (GameObject* page = m_BackNameGroup.get()) page->SetActive(false);
    if (engine::InputField* field = m_AcePlayerBackName.get()) field->text("");
}

void TPU_CreateTeam::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

std::string TPU_CreateTeam::CUR_INPUT_TEXT() const {
    const engine::InputField* field = m_AcePlayerBackName.get();
    return field ? engine::ToUpperInvariant(field->text()) : std::string();
}

void TPU_CreateTeam::SetPage(bool bFirst) {
    if (GameObject* page = m_SelectLookGroup.get()) page->SetActive(bFirst);
    if (GameObject* page = m_BackNameGroup.get()) page->SetActive(!bFirst);
    // The input is a child of the name page, so focus is requested only once that page is on.
    if (!bFirst) ActivateInput();
}

void TPU_CreateTeam::ActivateInput() {
    engine::InputField* field = m_AcePlayerBackName.get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (field && events) events->SetSelectedGameObject(field->gameObject());
}

}  // namespace ballpark
